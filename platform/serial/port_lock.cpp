#include "platform/serial/port_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <utility>

#include "platform/file/replace_if_still.h"
#include "platform/file/resolved_path.h"

namespace serial {

namespace {

bool IsFolder(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The whole of a small file; false when it cannot be read.
bool ReadSmall(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    char buf[64];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (n < 0) return false;
    text.assign(buf, static_cast<std::size_t>(n));
    return true;
}

// How long a lock file that names no process counts as one being written this moment.
constexpr long kFreshSeconds = 5;

// The process id of a lock file's text: ten characters with leading blanks, as serial
// programs write it, and whatever follows the digits ("  4711 termprog user\n"); or
// (old programs) four bytes of a binary number, told apart by their zero bytes (a
// process id never fills all four). -1 when the text names none.
long LockPid(const std::string& text) {
    if (text.size() == 4 && text.find('\0') != std::string::npos) {
        int32_t v = 0;
        std::memcpy(&v, text.data(), sizeof v);
        return v;
    }
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || text[i] < '0' || text[i] > '9') return -1;
    long pid = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        pid = pid * 10 + (text[i] - '0');
        // Beyond every process id (and stopped before the number could overflow): none.
        if (pid > 0x7fffffffL) return 0x7fffffffL + 1L;
    }
    return pid;
}

// A process that belongs to another user lives as well: the signal is refused, not missed.
// 0 and negative ids would name process groups, not a process.
bool Running(long pid) {
    if (pid <= 0 || pid > 0x7fffffffL) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A date ahead of now is no lock being written this moment: it would stop the port for
// as long as the clock that wrote it runs ahead.
bool Fresh(const struct stat& st) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long age = static_cast<long>(now.tv_sec - st.st_mtim.tv_sec);
    return age >= 0 && age < kFreshSeconds;
}

// The lock files the port locks of this process wrote and hold (device and inode): a
// lock naming this process that is none of them was left by an earlier process that had
// the same id.
class OwnLocks {
public:
    void Add(dev_t dev, ino_t ino) {
        std::lock_guard<std::mutex> hold(mutex_);
        files_.insert({dev, ino});
    }
    void Remove(dev_t dev, ino_t ino) {
        std::lock_guard<std::mutex> hold(mutex_);
        files_.erase({dev, ino});
    }
    bool Has(dev_t dev, ino_t ino) {
        std::lock_guard<std::mutex> hold(mutex_);
        return files_.count({dev, ino}) > 0;
    }

private:
    std::mutex mutex_;
    std::set<std::pair<dev_t, ino_t>> files_;
};

OwnLocks& Own() {
    static OwnLocks own;
    return own;
}

void (*before_removing_stale)(const std::string& file) = nullptr;

enum class LockState {
    Gone,        // no longer there
    NotALock,    // something other than a regular file
    Fresh,       // names no process, but may be one being written this moment
    Stale,       // names no live process, or names none and is no longer fresh
    Unreadable,  // cannot be read: whose it is cannot be shown, so it is held
    Live,        // names a live process (pid)
};

// What the entry at a lock file's place, name in the held lock folder, is (st: what was found
// there). Never opened through a link nor anything but a regular file, and never waited on.
LockState LookAtLock(int folder, const std::string& name, long& pid, struct stat& st) {
    pid = 0;
    st = {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? LockState::Gone : LockState::Stale;
    if (!S_ISREG(st.st_mode)) return LockState::NotALock;
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Gone, or replaced by a link meanwhile: looked at again.
        if (errno == ENOENT || errno == ELOOP) return LockState::Gone;
        return LockState::Unreadable;
    }
    // Replaced between the look and the opening: looked at again.
    struct stat opened{};
    if (::fstat(fd, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        ::close(fd);
        return LockState::Gone;
    }
    char buf[64];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (n < 0) return LockState::Unreadable;
    pid = LockPid(std::string(buf, static_cast<std::size_t>(n)));
    if (pid < 0) {  // empty, or no number: perhaps still being written
        pid = 0;
        return Fresh(st) ? LockState::Fresh : LockState::Stale;
    }
    // This process's id in a lock it did not write: the id was used again after a restart.
    if (pid == ::getpid()) return Own().Has(opened.st_dev, opened.st_ino) ? LockState::Live : LockState::Stale;
    return Running(pid) ? LockState::Live : LockState::Stale;
}

// A new lock file, name in the held folder: every user must read the process id, whatever this
// user's mask, and no one else may write it at any moment.
int MakeLock(int folder, const std::string& name) { return whole_file::CreateFileIn(folder, name, 0644); }

// Writes this process's id into the new lock file fd (MakeLock) and closes it; st: the file
// made. False (errno: why) where it was not written whole (a half-written lock would stop others
// until it grows old).
bool WriteOwnLock(int fd, struct stat& st) {
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(::getpid()));
    const bool written = whole_file::WriteAll(fd, text, static_cast<std::size_t>(n));
    const int why = errno;
    st = {};
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!written) errno = why;
    return written && known;
}

enum class TakeOver {
    Taken,        // the new lock lies under the lock's name, the stale one is gone
    Again,        // the stale lock is gone, or another one lies there now: looked at again
    NotRemoved,   // this user may not remove it (errno: why)
    Unsupported,  // no new lock could be made beside it: removed by its name instead
    NotWritten,   // the new lock could not be written (errno: why): nothing of it left, the stale one kept
};

// A name of this process's own for a new lock beside the lock file: LTMP.<pid>.<n>, as serial
// programs name theirs, n counting every name this process tried, so that no two takeovers (nor
// a name another program left) ever share one.
int CreateOwnBeside(int folder, std::string& own) {
    static std::atomic<unsigned> made{0};
    for (int tries = 0; tries < 100; ++tries) {
        own = "LTMP." + std::to_string(::getpid()) + "." + std::to_string(made.fetch_add(1));
        const int fd = MakeLock(folder, own);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Takes a stale lock (or what else lies in its place: stale, as looked at), name in the held
// folder, over with no moment in which the name is free: the new lock is written under a name
// of its own (CreateOwnBeside) and takes its name where it is still the stale one
// (whole_file::TakeOverIfStill). A live lock another program put there just before is left, or
// put back, and looked at again; the new lock goes, under whatever name it has by then.
TakeOver TakeOverStale(int folder, const std::string& name, const struct stat& stale, struct stat& taken) {
    std::string own;
    const int fd = CreateOwnBeside(folder, own);
    if (fd < 0) return TakeOver::Unsupported;
    if (!WriteOwnLock(fd, taken)) {
        const int why = errno ? errno : EIO;
        whole_file::RemoveIfStill(folder, own, taken);
        errno = why;
        return TakeOver::NotWritten;
    }
    const whole_file::TakeOver over = whole_file::TakeOverIfStill(folder, name, stale, own);
    if (over == whole_file::TakeOver::Done) return TakeOver::Taken;
    const int why = errno;
    whole_file::RemoveIfStill(folder, own, taken);
    errno = why;
    return over == whole_file::TakeOver::Other ? TakeOver::Again : TakeOver::NotRemoved;
}

// Why no lock was taken where the own lock could not be written whole.
std::string NotWrittenNote(const std::string& file, int error) {
    return "no lock: the lock file could not be written, " + file + ": " + std::strerror(error ? error : EIO);
}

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

void SetBeforeRemovingStaleLockHookForTest(void (*hook)(const std::string& file)) { before_removing_stale = hook; }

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

std::string UserName(uid_t uid) {
    passwd entry{};
    passwd* found = nullptr;
    char buf[4096];
    if (::getpwuid_r(uid, &entry, buf, sizeof buf, &found) == 0 && found && found->pw_name && *found->pw_name)
        return found->pw_name;
    return std::to_string(uid);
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
    note_.clear();
    const std::string folder = LockDirectory();
    if (folder.empty()) return true;
    // The folder walked once and held: whatever another user puts on its way later (its name
    // swapped for a link) changes nothing this lock makes, looks at or removes.
    whole_file::ResolvedPath where;
    whole_file::Resolve(folder + "/.", whole_file::Links::Judged, where);
    if (where.result.fault == whole_file::Fault::ForeignLink) {
        note_ = "no lock: another user's link on the way to the lock folder, " + where.result.target;
        return true;
    }
    if (!where.result || where.folder < 0) return true;  // missing or closed to this user: no lock kept
    const std::string name = LockFileName(device);
    const std::string file = folder + (folder.back() == '/' ? "" : "/") + name;
    // Three rounds: a lock that vanishes or is found stale is tried again.
    for (int round = 0; round < 3; ++round) {
        const int fd = MakeLock(where.folder, name);
        if (fd >= 0) {
            struct stat st{};
            if (WriteOwnLock(fd, st)) {
                Hold(file, name, where.folder, st);
                return true;
            }
            const int why = errno;
            whole_file::RemoveIfStill(where.folder, name, st);
            note_ = NotWrittenNote(file, why);
            return true;
        }
        if (errno != EEXIST) return true;  // folder closed to this user or read-only: no lock kept
        long pid = 0;
        struct stat st{};
        const LockState state = LookAtLock(where.folder, name, pid, st);
        switch (state) {
            case LockState::Gone: continue;
            case LockState::Live:
                holder = PortHolder{pid, ProgramName(pid), file};
                return false;
            case LockState::Fresh:
                holder = PortHolder{0, {}, file};
                return false;
            case LockState::Unreadable:
                // Never removed: it may be a live program's whose lock this user may not read.
                holder = PortHolder{0, {}, file, true, UserName(st.st_uid), st.st_mtim.tv_sec};
                return false;
            case LockState::NotALock:
            case LockState::Stale: {
                if (before_removing_stale) before_removing_stale(file);
                struct stat taken{};
                const TakeOver over = TakeOverStale(where.folder, name, st, taken);
                if (over == TakeOver::Taken) {
                    Hold(file, name, where.folder, taken);
                    return true;
                }
                if (over == TakeOver::Again) continue;
                if (over == TakeOver::NotWritten) {
                    note_ = NotWrittenNote(file, errno);
                    return true;
                }
                // Where no new lock could be written beside it: removed where it is still what
                // was looked at, and the lock made anew; gone or another one put there meanwhile
                // (another program took it away): tried again.
                errno = 0;
                if (over == TakeOver::Unsupported &&
                    (whole_file::RemoveIfStill(where.folder, name, st) || errno == 0 || errno == ENOENT))
                    continue;
                // Not this user's to remove: the port is used without a lock.
                note_ = (state == LockState::NotALock ? "no lock: not a lock file in its place, "
                                                      : "no lock: a stale lock file, ") +
                        file + ", cannot be removed";
                return true;
            }
        }
    }
    return true;
}

void PortLock::Hold(const std::string& file, const std::string& name, int& folder, const struct stat& st) {
    file_ = file;
    name_ = name;
    folder_ = std::exchange(folder, -1);
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    Own().Add(dev_, ino_);
}

void PortLock::Release() {
    if (file_.empty()) return;
    // Only the file this lock made, still naming this process: another program may have
    // taken the name over meanwhile.
    struct stat seen{};
    long pid = 0;
    auto own = [&](const std::string& name) {
        return LookAtLock(folder_, name, pid, seen) == LockState::Live && pid == ::getpid() && seen.st_dev == dev_ &&
               seen.st_ino == ino_;
    };
    if (!(own(name_) && whole_file::RemoveIfStill(folder_, name_, seen))) {
        // Another program's exchange of names may have given it another name in the folder: it
        // goes from there, still this lock's own.
        struct stat made{};
        made.st_dev = dev_;
        made.st_ino = ino_;
        const std::string now = whole_file::NameIn(folder_, made);
        if (!now.empty() && now != name_ && own(now)) whole_file::RemoveIfStill(folder_, now, seen);
    }
    Own().Remove(dev_, ino_);
    ::close(folder_);
    folder_ = -1;
    file_.clear();
    name_.clear();
}

}  // namespace serial
