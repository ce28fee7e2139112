/*
 * Sets and reads POSIX access lists through libacl, and checks rights as a given account by
 * forking a child that takes on that account and sends its answer back through a pipe. RightsText
 * joins owner, group, mode bits and AccessText's list into one string, so two files compare with a
 * single equality. ExpectRightsAsBefore loops over test users, umasks and default lists, builds a
 * fresh folder for each case, runs prepare and then make under RunAs, and compares each named pair
 * through RightsText.
 */
#include "support/access_lists.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "platform/file/locked_update.h"
#include "support/temp_dir.h"

namespace testing_support {

namespace {

// Parses text into a list and applies it as type; a list that does not parse ends this helper with
// a fatal assertion before any set is tried, and a refused set is a non-fatal failure that names
// errno.
void Set(const std::string& path, const std::string& text, acl_type_t type) {
    acl_t acl = acl_from_text(text.c_str());
    ASSERT_NE(acl, nullptr) << text;
    EXPECT_EQ(acl_set_file(path.c_str(), type, acl), 0) << path << ": " << text << ": " << std::strerror(errno);
    acl_free(acl);
}

// What body gives, worked out by a child process of account.
std::string AsAccount(const Account& account, const std::function<std::string()>& body) {
    // The child writes its whole answer into the pipe and exits; the parent reads until end of
    // file, which comes once the child's write end closes at its exit, so a long answer is
    // gathered in 512-byte pieces.
    int out[2];
    if (::pipe(out) != 0) return "pipe failed";
    const pid_t child = ::fork();
    // The child closes its read end and ends with _exit, which skips atexit handlers and static
    // destructors in its copy of the process.
    if (child == 0) {
        ::close(out[0]);
        const std::string text = Become(account) ? body() : "could not become the user";
        const ssize_t n = ::write(out[1], text.data(), text.size());
        ::_exit(n == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    // The child is reaped so that it does not linger; its exit status is not looked at, because
    // the text alone is the result.
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

}  // namespace

void SetAccess(const std::string& path, const std::string& text) { Set(path, text, ACL_TYPE_ACCESS); }

void SetDefaultAccess(const std::string& folder, const std::string& text) { Set(folder, text, ACL_TYPE_DEFAULT); }

// On failure this returns a text starting with "no list:" instead of a list, so a comparison of
// two files still shows why one side failed.
std::string AccessText(const std::string& path) {
    acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (!acl) return std::string("no list: ") + std::strerror(errno);
    // The list is comma separated with no prefix, and ids are printed as numbers, so the text does
    // not depend on the machine's user database.
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string s = text ? text : "";
    acl_free(text);
    acl_free(acl);
    return s;
}

// Each right is checked by access(2) in the child under the account's ids; for example, a file the
// account may read but not write gives "r-".
std::string RightsAs(const Account& account, const std::string& path) {
    return AsAccount(account, [&] {
        return std::string(::access(path.c_str(), R_OK) == 0 ? "r" : "-") + (::access(path.c_str(), W_OK) == 0 ? "w" : "-");
    });
}

std::string RightsText(const std::string& path) {
    struct stat st {};
    // lstat describes a symbolic link itself, not its target.
    if (::lstat(path.c_str(), &st) != 0) return path + ": " + std::strerror(errno);
    char mode[8];
    // Only the permission, set-id and sticky bits are kept, as four octal digits: a mode of
    // 0100644 gives "0644".
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " + mode + " " + AccessText(path);
}

void ExpectRightsAsBefore(const std::function<void(const std::string& folder)>& prepare,
                          const std::function<void(const std::string& folder)>& make,
                          const std::vector<SameRights>& pairs) {
    const mode_t masks[] = {022, 002, 077};
    // An empty string means that no default list is set on the folder.
    const char* defaults[] = {"", "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::---", "u::rwx,g::r-x,g:1100:rw-,m::r-x,o::r--",
                              "u::rw-,g::r--,o::r--"};
    for (const Account& user : TestUsers()) {
        for (const mode_t mask : masks) {
            for (const char* list : defaults) {
                // The trace names the case, so a failing comparison tells which user, mask and
                // list broke it; mask 022 prints as "0" + "2" + "2" from its two octal digits.
                SCOPED_TRACE("user " + std::to_string(user.uid) + ", mask 0" + std::to_string(mask >> 3) +
                             std::to_string(mask & 7) + ", default list \"" + list + "\"");
                TempDir dir;
                // The temporary folder is opened to 0755 so that the ordinary user can reach made
                // inside it.
                ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
                const std::string folder = dir.file("made");
                ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
                // Under the superuser the folder is handed to the test user, so that make can
                // create files there after rights are dropped; otherwise it already belongs to the
                // running user.
                if (::geteuid() == 0) ASSERT_EQ(::chown(folder.c_str(), user.uid, user.gid), 0);
                if (*list) SetDefaultAccess(folder, list);
                // prepare runs with this process's own rights, before any switch to the user.
                prepare(folder);
                EXPECT_TRUE(RunAs(user, [&] {
                    // Run in this process where it is the user: its mask is given back.
                    const struct Mask {
                        mode_t kept;
                        ~Mask() { ::umask(kept); }
                    } kept{::umask(mask)};
                    // The reference file "any" is made by open(2) with 0666 under the same mask
                    // and default list, so it carries the rights a plain new file gets there;
                    // O_EXCL fails if it already exists.
                    const int fd = ::open((folder + "/any").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                    ASSERT_GE(fd, 0);
                    ::close(fd);
                    make(folder);
                }));
                // Each pair is compared by its whole RightsText, so owner, group, mode and list
                // must all match.
                for (const SameRights& pair : pairs)
                    EXPECT_EQ(RightsText(folder + "/" + pair.made), RightsText(folder + "/" + pair.before))
                        << pair.made;
            }
        }
    }
}

}  // namespace testing_support
