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
#include <optional>
#include <string>
#include <thread>

#include "platform/file/access_list.h"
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

// Where the lock of a file lies and who must be able to use it: beside the file, where
// everyone who may replace the file can reach it; in a sticky folder, where only the file's
// owner may replace it and any other user could plant, hold or remove a file of that name,
// in a folder of this user's own, named by the shared folder and the file.
struct LockPlace {
    fs::path lock;  // empty: no lock to be had (error)
    int error = 0;
    bool own_folder = false;
    fs::path folder_path;   // the file's folder (its links followed)
    struct stat folder {};
    bool folder_known = false;
};

// A folder of this user's alone: its session's runtime folder where there is one, else one in
// the temporary folder; the same in every process of the user. Anything else found at that
// name (another user's, a link, one others may enter) is not taken.
std::string OwnLockFolder(int& error) {
    const uid_t me = ::geteuid();
    const std::string runtime = "/run/user/" + std::to_string(me);
    struct stat st;
    const bool session = ::lstat(runtime.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == me &&
                         (st.st_mode & 077) == 0;
    const std::string folder = session ? runtime + "/kyt-locks" : "/tmp/kyt-locks-" + std::to_string(me);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        return {};
    }
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me) {
        error = EACCES;
        return {};
    }
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        error = errno;
        return {};
    }
    return folder;
}

// A code of a name, the same in every process. Two names of one code would merely share a lock.
std::string Code(const std::string& name) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    char code[17];
    std::snprintf(code, sizeof code, "%016llx", static_cast<unsigned long long>(h));
    return code;
}

// The lock's name beside the file; a code of the file's name where that name leaves no room
// for ".kyt-lock" in the folder's longest name.
std::string LockName(const fs::path& folder, const std::string& name) {
    std::string lock = "." + name + ".kyt-lock";
    return lock.size() <= NameMax(folder.string()) ? lock : ".kyt-lock." + Code(name);
}

// The lock's name in this user's own folder: the shared folder's device and number, and the
// file's name (its code where that is too long).
std::string OwnLockName(const fs::path& own, const struct stat& folder, const std::string& name) {
    char where[64];
    std::snprintf(where, sizeof where, "%llx.%llx.", static_cast<unsigned long long>(folder.st_dev),
                  static_cast<unsigned long long>(folder.st_ino));
    std::string lock = where + name + ".kyt-lock";
    return lock.size() <= NameMax(own.string()) ? lock : where + Code(name) + ".kyt-lock";
}

LockPlace PlaceOf(const std::string& path) {
    LockPlace p;
    if (path.empty()) {  // no file: nothing to lock, and no lock file made where the program runs
        p.error = ENOENT;
        return p;
    }
    // The file's own folder, not that of a link to it: that folder decides who may replace it.
    const fs::path target = LinkEnd(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path();
    const std::string name = target.filename().string();
    p.folder_path = folder.empty() ? fs::path(".") : folder;
    p.folder_known = ::stat(p.folder_path.c_str(), &p.folder) == 0;
    if (p.folder_known && (p.folder.st_mode & S_ISVTX)) {
        p.own_folder = true;
        const std::string own = OwnLockFolder(p.error);
        if (!own.empty()) p.lock = fs::path(own) / OwnLockName(own, p.folder, name);
        return p;
    }
    p.lock = folder / LockName(folder, name);
    return p;
}

// Who may use the lock file beside a file: everyone who may replace that file, that is,
// write its folder (write and search), with read and write, as a network folder's lock wants:
// the folder's owner, group, others, and the users and groups its access list names. The
// lock file's own group (lock_group) is the folder's where this user may give it that group;
// else the folder's group gets an entry of its own.
AccessList LockAccess(const LockPlace& p, gid_t lock_group) {
    using Kind = AccessEntry::Kind;
    if (p.own_folder) return FromMode(0600);
    const uid_t me = ::geteuid();
    AccessList out{{Kind::Owner, 0, 6}};
    std::optional<AccessList> folder = AccessOf(p.folder_path.string());
    if (!folder) folder = FromMode(p.folder.st_mode);
    unsigned owning = 0, others = 0;
    auto user = [&](uid_t uid) {
        // The superuser needs no entry; this user is the lock file's owner.
        if (uid != 0 && uid != me && !Find(out, Kind::User, uid)) out.push_back({Kind::User, uid, 6});
    };
    auto group = [&](gid_t gid) {
        if (gid == lock_group) owning = 6;
        else if (!Find(out, Kind::Group, gid)) out.push_back({Kind::Group, gid, 6});
    };
    for (const AccessEntry& e : *folder) {
        if ((e.rights & 3) != 3) continue;
        switch (e.kind) {
            case Kind::Owner: user(p.folder.st_uid); break;
            case Kind::User: user(e.id); break;
            case Kind::OwningGroup: group(p.folder.st_gid); break;
            case Kind::Group: group(e.id); break;
            case Kind::Other: others = 6; break;
        }
    }
    out.push_back({Kind::OwningGroup, 0, owning});
    out.push_back({Kind::Other, 0, others});
    SortEntries(out);
    return out;
}

// Whether the lock file found is this user's own: a regular, empty file of this user with
// no other name. Only such a file is ever given a group or rights: anything else of that
// name (a user's file renamed or linked there) is used as it is.
bool Ours(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size == 0 && st.st_nlink == 1;
}

// Gives this user's lock file the group and rights it should have (one made by an earlier
// version may be too narrow, or too wide); where the file system keeps no access lists, the
// mode's three classes alone.
void Fit(int fd, const LockPlace& p, bool made_now) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !(made_now || Ours(st))) return;
    if (!p.own_folder && p.folder_known && st.st_gid != p.folder.st_gid &&
        ::fchown(fd, static_cast<uid_t>(-1), p.folder.st_gid) == 0)
        st.st_gid = p.folder.st_gid;
    const AccessList wanted = LockAccess(p, st.st_gid);
    const std::optional<AccessList> now = AccessOf(fd);
    if (now && *now == wanted) return;
    if (!now || !GiveAccess(fd, wanted)) {
        const mode_t mode = ModeOf(wanted);
        if ((st.st_mode & 07777) != mode) ::fchmod(fd, mode);
    }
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

// A new lock file, given its group and rights before anyone else can open it: made unnamed
// in its folder and linked under its name only then, so that no other user finds it while
// it is still the maker's alone. Where the file system makes no unnamed files (or the link
// cannot be made so), it is made under its name at once and fitted right after. -1 with
// errno EEXIST where a lock file is there already.
int MakeLock(const LockPlace& place) {
    const int fd = ::open(place.lock.parent_path().empty() ? "." : place.lock.parent_path().c_str(),
                          O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        Fit(fd, place, true);
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, place.lock.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd;
        const int e = errno;
        ::close(fd);
        errno = e;
        if (e == EEXIST) return -1;
    }
    const int named = ::open(place.lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (named >= 0) Fit(named, place, true);
    return named;
}

// The lock file, made when missing; never a link (in a shared folder another user could
// plant one) and nothing but a regular file.
int OpenLock(const LockPlace& place, int& error) {
    const fs::path& lock = place.lock;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = MakeLock(place);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
        bool writable = false;
        fd = OpenExisting(lock, writable);
        if (fd < 0 && errno == ENOENT) continue;  // taken away just now by someone else
        if (fd < 0) break;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            Fit(fd, place, false);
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

}  // namespace

std::string LockFile(const std::string& path) { return PlaceOf(path).lock.string(); }

UpdateResult Update(const std::string& path, const std::function<bool(std::string& content)>& change,
                    const std::function<void()>& check) {
    UpdateResult u;
    const LockPlace place = PlaceOf(path);
    u.lock.file = place.lock.string();
    u.lock.error = place.error;
    const int fd = place.lock.empty() ? -1 : OpenLock(place, u.lock.error);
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
