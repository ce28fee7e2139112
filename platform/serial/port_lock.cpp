#include "platform/serial/port_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace serial {

namespace {

bool IsFolder(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The whole of a small file; false when it cannot be read.
bool ReadSmall(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    char buf[64];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (n < 0) return false;
    text.assign(buf, static_cast<std::size_t>(n));
    return true;
}

enum class LockContent { Gone, Unreadable, Pid };

// The process id in a lock file: ten characters of text, or (old programs) four bytes
// of a binary number.
LockContent ReadLockPid(const std::string& file, long& pid) {
    std::string text;
    if (!ReadSmall(file, text)) return errno == ENOENT ? LockContent::Gone : LockContent::Unreadable;
    const bool binary = text.size() == 4 && text.find_first_not_of(" 0123456789\n") != std::string::npos;
    if (binary) {
        int32_t v = 0;
        std::memcpy(&v, text.data(), sizeof v);
        pid = v;
        return pid > 0 ? LockContent::Pid : LockContent::Unreadable;
    }
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos || text[i] < '0' || text[i] > '9') return LockContent::Unreadable;
    pid = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && pid < 100000000; ++i) pid = pid * 10 + (text[i] - '0');
    if (text.find_first_not_of(" \n", i) != std::string::npos || pid <= 0) return LockContent::Unreadable;
    return LockContent::Pid;
}

// A process that may belong to another user counts as running as well.
bool Running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

bool Digits(const char* s) {
    if (!*s) return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

// Whether process pid has a file open that is the character device dev.
bool HoldsDevice(const std::string& pid, dev_t dev) {
    const std::string folder = "/proc/" + pid + "/fd";
    DIR* d = ::opendir(folder.c_str());
    if (!d) return false;  // gone, or another user's process
    bool found = false;
    while (const dirent* e = ::readdir(d)) {
        if (!Digits(e->d_name)) continue;
        struct stat st{};
        if (::stat((folder + "/" + e->d_name).c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == dev) {
            found = true;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

std::string LockDirectory() {
    if (const char* set = std::getenv("KYT_LOCK_DIR"); set && *set) return set;
    for (const char* folder : {"/var/lock", "/run/lock"})
        if (IsFolder(folder)) return folder;
    return {};
}

std::string LockFileName(const std::string& device) {
    std::string path = device;
    if (char* real = ::realpath(device.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    std::string name;
    if (path.rfind("/dev/", 0) == 0) {
        name = path.substr(5);
        for (char& c : name)
            if (c == '/') c = '_';
    } else {
        const auto slash = path.find_last_of('/');
        name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    return "LCK.." + name;
}

std::string ProgramName(long pid) {
    std::string name;
    if (!ReadSmall("/proc/" + std::to_string(pid) + "/comm", name)) return {};
    while (!name.empty() && (name.back() == '\n' || name.back() == '\0')) name.pop_back();
    return name;
}

bool FindHolder(const std::string& device, PortHolder& holder) {
    struct stat target{};
    if (::stat(device.c_str(), &target) != 0 || !S_ISCHR(target.st_mode)) return false;
    DIR* proc = ::opendir("/proc");
    if (!proc) return false;
    const std::string self = std::to_string(::getpid());
    bool found = false;
    while (const dirent* e = ::readdir(proc)) {
        if (!Digits(e->d_name) || self == e->d_name || !HoldsDevice(e->d_name, target.st_rdev)) continue;
        holder.pid = std::strtol(e->d_name, nullptr, 10);
        holder.name = ProgramName(holder.pid);
        found = true;
        break;
    }
    ::closedir(proc);
    return found;
}

bool PortLock::Acquire(const std::string& device, PortHolder& holder) {
    Release();
    const std::string folder = LockDirectory();
    if (folder.empty()) return true;
    const std::string file = folder + (folder.back() == '/' ? "" : "/") + LockFileName(device);
    // Three rounds: a lock that vanishes or is found stale is tried again.
    for (int round = 0; round < 3; ++round) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            char text[24];
            const int n = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(::getpid()));
            const bool written = ::write(fd, text, static_cast<std::size_t>(n)) == n;
            ::close(fd);
            if (!written) {
                ::unlink(file.c_str());
                return true;
            }
            file_ = file;
            return true;
        }
        if (errno != EEXIST) return true;  // folder closed to this user or read-only: no lock kept
        long pid = 0;
        switch (ReadLockPid(file, pid)) {
            case LockContent::Gone: continue;
            case LockContent::Unreadable:
                // Perhaps a lock being written this moment: never removed on a guess.
                holder = PortHolder{0, {}, file};
                return false;
            case LockContent::Pid:
                if (Running(pid)) {
                    holder = PortHolder{pid, ProgramName(pid), file};
                    return false;
                }
                // Left by a process that has ended.
                if (::unlink(file.c_str()) != 0 && errno != ENOENT) return true;
                break;
        }
    }
    return true;
}

void PortLock::Release() {
    if (file_.empty()) return;
    long pid = 0;
    if (ReadLockPid(file_, pid) == LockContent::Pid && pid == ::getpid()) ::unlink(file_.c_str());
    file_.clear();
}

}  // namespace serial
