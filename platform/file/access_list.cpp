#include "platform/file/access_list.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/file/resolved_path.h"

namespace whole_file {

namespace {

std::atomic<int> failureForTest{0};
std::atomic<int> readFailureForTest{0};

}  // namespace

bool CopyAccess(int from, int to) {
    acl_t acl = nullptr;
    if (const int e = readFailureForTest.load()) errno = e;
    else acl = acl_get_fd(from);
    // Only a file system that keeps no lists has none to give; a list that cannot be read is
    // not given.
    if (!acl) return errno == ENOTSUP || errno == ENOSYS;
    int result = -1;
    if (const int e = failureForTest.load()) errno = e;
    else result = acl_set_fd(to, acl);
    const int e = errno;
    acl_free(acl);
    errno = e;
    return result == 0;
}

namespace {

// The process's mask, read where the system shows it: setting it to read it would change it
// for the other threads meanwhile. Without that, it is set narrower for a moment only, never
// wider (threads here reading it so are kept apart).
mode_t ProcessMask() {
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char buffer[4096];
        std::size_t have = 0;
        for (ssize_t n; have < sizeof buffer - 1 && (n = ::read(fd, buffer + have, sizeof buffer - 1 - have)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            have += static_cast<std::size_t>(n);
        }
        ::close(fd);
        buffer[have] = '\0';
        if (const char* at = std::strstr(buffer, "\nUmask:")) {
            char* end = nullptr;
            const unsigned long mask = std::strtoul(at + 7, &end, 8);
            if (end != at + 7) return static_cast<mode_t>(mask & 0777);
        }
    }
    static std::mutex asking;
    const std::lock_guard<std::mutex> one(asking);
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

// Leaves the entry only the rights among bits (4 read, 2 write, 1 execute).
bool Narrow(acl_entry_t entry, unsigned bits) {
    acl_permset_t set;
    if (acl_get_permset(entry, &set) != 0) return false;
    for (const acl_perm_t perm : {ACL_READ, ACL_WRITE, ACL_EXECUTE})
        if (!(bits & perm) && acl_delete_perm(set, perm) != 0) return false;
    return acl_set_permset(entry, set) == 0;
}

// The folder's default list under mode, as the system gives it a file made there: the owner's
// entry under the owner's bits, the mask (or the group's entry, where there is no mask) under
// the group's bits, the others' entry under the others' bits; named entries as they are.
bool UnderMode(acl_t acl, mode_t mode) {
    acl_entry_t entry, group = nullptr;
    bool masked = false;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        if (acl_get_tag_type(entry, &tag) != 0) return false;
        bool ok = true;
        switch (tag) {
            case ACL_USER_OBJ: ok = Narrow(entry, (mode >> 6) & 7); break;
            case ACL_MASK:
                masked = true;
                ok = Narrow(entry, (mode >> 3) & 7);
                break;
            case ACL_GROUP_OBJ: group = entry; break;
            case ACL_OTHER: ok = Narrow(entry, mode & 7); break;
            default: break;
        }
        if (!ok) return false;
    }
    return masked || !group || Narrow(group, (mode >> 3) & 7);
}

}  // namespace

bool GiveMadeRights(int folder, int fd, mode_t mode) {
    // Without the system's view of the held folder its default list cannot be read: the file
    // stays this user's alone, which gives no one a right the folder would not.
    const std::string through = ThroughProc(folder);
    if (through.empty()) return true;
    acl_t acl = acl_get_file(through.c_str(), ACL_TYPE_DEFAULT);
    if (!acl && errno != ENOTSUP && errno != ENOSYS) return false;
    if (!acl || acl_entries(acl) <= 0) {
        if (acl) acl_free(acl);
        return ::fchmod(fd, mode & ~ProcessMask() & 07777) == 0;
    }
    const bool given = UnderMode(acl, mode) && acl_set_fd(fd, acl) == 0;
    const int e = errno;
    acl_free(acl);
    errno = e;
    return given;
}

void SetAccessFailureForTest(int error) { failureForTest.store(error); }

void SetAccessReadFailureForTest(int error) { readFailureForTest.store(error); }

}  // namespace whole_file
