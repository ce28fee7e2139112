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

// Whoever may replace a file in its folder (a write renames a copy into it) must be able
// to open its lock file, which needs read permission only.
mode_t LockMode(const fs::path& folder) {
    mode_t mode = 0600;
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0) {
        if (st.st_mode & S_IWGRP) mode |= 0040;
        if (st.st_mode & S_IWOTH) mode |= 0004;
    }
    return mode;
}

// The lock file, created when missing; never a link (in a shared folder another user could
// plant one) and never anything but a regular file.
int OpenLock(const fs::path& lock, int& error) {
    const fs::path folder = lock.has_parent_path() ? lock.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 3; ++attempt) {
        const mode_t mode = LockMode(folder);
        int fd = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::fchmod(fd, mode);  // the process's mask would narrow it
            return fd;
        }
        if (errno != EEXIST) break;
        fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) continue;  // taken away just now by someone else
        if (fd < 0) break;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
        ::close(fd);
        error = 0;
        return -1;
    }
    error = errno;
    return -1;
}

// Takes the lock on fd, polling so that the wait has a limit.
LockFault Take(int fd, int& error) {
    const auto until = std::chrono::steady_clock::now() + LockWait();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
    const int fd = OpenLock(u.lock.file, u.lock.error);
    if (fd < 0) {
        u.lock.fault = LockFault::Unusable;
        return u;
    }
    // Closing the file gives the lock back, whatever change or check throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    u.lock.fault = Take(fd, u.lock.error);
    if (!u.lock) return u;
    std::string content;
    u.changed = change(content);
    if (u.changed) u.write = Write(path, content);
    if (u.Written() && check) check();
    return u;
}

void SetLockWaitForTest(std::chrono::milliseconds wait) { lockWaitForTest.store(wait.count()); }

}  // namespace whole_file
