#include "platform/file/locked_update.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/file/lock_call.h"

namespace whole_file {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kLockWait{3000};
constexpr std::chrono::milliseconds kPoll{5};

std::atomic<std::chrono::milliseconds::rep> lockWaitForTest{0};

std::chrono::milliseconds LockWait() {
    const auto test = lockWaitForTest.load();
    return test > 0 ? std::chrono::milliseconds(test) : kLockWait;
}

// The folder of the lock file and the file it locks, as far as they decide who may replace
// that file and so who must be able to use its lock file.
struct Place {
    struct stat folder {};
    struct stat file {};
    bool folder_known = false;
    bool file_exists = false;
    bool Sticky() const { return folder_known && (folder.st_mode & S_ISVTX); }
};

Place PlaceOf(const fs::path& lock, const std::string& path) {
    Place p;
    const fs::path folder = lock.has_parent_path() ? lock.parent_path() : fs::path(".");
    p.folder_known = ::stat(folder.c_str(), &p.folder) == 0;
    const Result r = Target(path);
    p.file_exists = !r.target.empty() && ::stat(r.target.c_str(), &p.file) == 0;
    return p;
}

// The lock file's group and mode. Whoever may replace the file (write its folder and, when
// it exists, the file) opens the lock file for reading and writing, as a network folder's
// lock wants: the group of the file (of the folder for a file still to be made) and its
// members' rights, the others' rights likewise. In a sticky folder only the file's owner
// and the folder's replace the file, so nobody else may open the lock file there.
struct LockOwner {
    gid_t group = static_cast<gid_t>(-1);
    mode_t mode = 0600;
};

LockOwner WantedOwner(const Place& p) {
    LockOwner o;
    if (!p.folder_known || p.Sticky()) return o;
    o.group = p.file_exists ? p.file.st_gid : p.folder.st_gid;
    auto may_write = [&p](mode_t bit) { return (p.folder.st_mode & bit) && (!p.file_exists || (p.file.st_mode & bit)); };
    if (may_write(S_IWGRP)) o.mode |= 0060;
    if (may_write(S_IWOTH)) o.mode |= 0006;
    return o;
}

// Gives this user's lock file the group and mode it should have (one made by an earlier
// version may be too narrow, or too wide for a sticky folder). Where this user may not give
// it that group, a new lock file gives its own group no rights and an existing one keeps
// the rights its group has.
void Fit(int fd, const LockOwner& wanted, bool created) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) return;
    mode_t mode = wanted.mode;
    if (wanted.group != static_cast<gid_t>(-1) && st.st_gid != wanted.group &&
        ::fchown(fd, static_cast<uid_t>(-1), wanted.group) != 0)
        mode = (mode & ~0070) | (created ? 0 : st.st_mode & 0070);
    if ((st.st_mode & 07777) != mode) ::fchmod(fd, mode);
}

// A lock file in a sticky folder that belongs to none of those who may replace the file
// there: another user's, which must neither stop nor delay this user's save.
bool Foreign(const Place& p, const struct stat& lock) {
    if (!p.Sticky() || lock.st_uid == ::geteuid() || lock.st_uid == p.folder.st_uid) return false;
    return !p.file_exists || lock.st_uid != p.file.st_uid;
}

constexpr int kOpenExisting = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;  // never a link; a FIFO never blocks

// Opens an existing lock file: for reading and writing where this user may, else for
// reading, which a local lock takes as well.
int OpenExisting(const fs::path& lock, bool& writable) {
    int fd = ::open(lock.c_str(), O_RDWR | kOpenExisting);
    writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) fd = ::open(lock.c_str(), O_RDONLY | kOpenExisting);
    return fd;
}

// The lock file open for reading only, open for writing too once its mode lets this user:
// the same file, else the descriptor as it was.
int Writable(const fs::path& lock, int fd) {
    const int again = ::open(lock.c_str(), O_RDWR | kOpenExisting);
    struct stat was, is;
    if (again >= 0 && ::fstat(fd, &was) == 0 && ::fstat(again, &is) == 0 && was.st_dev == is.st_dev &&
        was.st_ino == is.st_ino) {
        ::close(fd);
        return again;
    }
    if (again >= 0) ::close(again);
    return fd;
}

// The lock file, created when missing; never a link (in a shared folder another user could
// plant one), nothing but a regular file, and never another user's in a sticky folder.
int OpenLock(const fs::path& lock, const Place& place, int& error) {
    const LockOwner wanted = WantedOwner(place);
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, wanted.mode);
        if (fd >= 0) {
            Fit(fd, wanted, true);  // the group, and what the process's mask took away
            return fd;
        }
        if (errno != EEXIST) break;
        bool writable = false;
        fd = OpenExisting(lock, writable);
        if (fd < 0 && errno == ENOENT) continue;  // taken away just now by someone else
        if (fd < 0) break;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !Foreign(place, st)) {
            Fit(fd, wanted, false);
            return writable ? fd : Writable(lock, fd);
        }
        ::close(fd);
        error = 0;
        return -1;
    }
    error = errno;
    return -1;
}

// Takes the lock on fd, polling so that the wait has a limit. Only another holder makes it
// wait; any other answer (a network folder's EBADF or ENOLCK, ...) is a lock not to be had.
LockFault Take(int fd, int& error) {
    const auto until = std::chrono::steady_clock::now() + LockWait();
    while (LockCall(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            error = errno;
            return LockFault::Unusable;
        }
        if (std::chrono::steady_clock::now() >= until) return LockFault::Busy;
        std::this_thread::sleep_for(kPoll);
    }
    return LockFault::None;
}

// The lock's name for a file whose name leaves no room for ".kyt-lock" in the folder's
// longest name: a code of the file's name, the same in every process. Two names of one code
// would merely share a lock.
std::string LockName(const fs::path& folder, const std::string& name) {
    std::string lock = "." + name + ".kyt-lock";
    const long name_max = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (lock.size() <= (name_max > 0 ? static_cast<std::size_t>(name_max) : 255)) return lock;
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    char code[17];
    std::snprintf(code, sizeof code, "%016llx", static_cast<unsigned long long>(h));
    return ".kyt-lock." + std::string(code);
}

}  // namespace

std::string LockFile(const std::string& path) {
    const Result r = Target(path);
    const fs::path target = r.target.empty() ? fs::path(path) : fs::path(r.target);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path();
    return (folder / LockName(folder, target.filename().string())).string();
}

UpdateResult Update(const std::string& path, const std::function<bool(std::string& content)>& change,
                    const std::function<void()>& check) {
    UpdateResult u;
    u.lock.file = LockFile(path);
    const int fd = OpenLock(u.lock.file, PlaceOf(u.lock.file, path), u.lock.error);
    // Closing the file gives the lock back, whatever change or check throws.
    struct Closer {
        int fd;
        ~Closer() {
            if (fd >= 0) ::close(fd);
        }
    } closer{fd};
    if (fd < 0) u.lock.fault = LockFault::Unusable;
    else u.lock.fault = Take(fd, u.lock.error);
    // A lock that cannot be had for any reason but another writer holding it stops no save:
    // the file is written whole all the same, as its permissions allow.
    if (u.lock.fault == LockFault::Busy) return u;
    std::string content;
    u.changed = change(content);
    if (u.changed) u.write = Write(path, content);
    if (u.Written() && check) check();
    return u;
}

void SetLockWaitForTest(std::chrono::milliseconds wait) { lockWaitForTest.store(wait.count()); }

}  // namespace whole_file
