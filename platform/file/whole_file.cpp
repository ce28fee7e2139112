#include "platform/file/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <utility>

#include "platform/file/access_list.h"
#include "platform/file/lock_call.h"

namespace whole_file {

namespace fs = std::filesystem;

namespace {

std::atomic<void (*)(const std::string&)> beforeRenameHook{nullptr};

Result Failed(Fault f, int error, std::string target = {}) { return {f, error, std::move(target)}; }

fs::path Folder(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The copy beside a file: ".<name>.kyt-save." then a random part and a check code made
// from the file's name and that part. A user's file that merely looks alike (a backup
// named ".book.xlsx.kyt-save.backup") lacks the code. A file whose name leaves no room for
// that in the folder's longest name gets a copy without its name (".kyt-save." and the two
// parts); the code, made from the whole name all the same, still binds it to that file.
constexpr std::size_t kRandomChars = 10;
constexpr std::size_t kCheckChars = 6;
constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kShortPrefix[] = ".kyt-save.";

std::string CopyPrefix(const fs::path& target) { return "." + target.filename().string() + ".kyt-save."; }

std::string CheckCode(const std::string& prefix, std::string_view random) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a, with a text of this helper's own
    auto mix = [&h](std::string_view s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;
    };
    mix("kyt whole-file copy");
    mix(prefix);
    mix(random);
    std::string code;
    for (std::size_t i = 0; i < kCheckChars; ++i, h /= 62) code.push_back(kAlphabet[h % 62]);
    return code;
}

bool IsOurCopyName(const std::string& name, const std::string& prefix) {
    for (const std::string_view start : {std::string_view(prefix), std::string_view(kShortPrefix)}) {
        if (name.size() != start.size() + kRandomChars + kCheckChars || name.compare(0, start.size(), start) != 0)
            continue;
        const std::string_view random(name.data() + start.size(), kRandomChars);
        if (name.compare(start.size() + kRandomChars, kCheckChars, CheckCode(prefix, random)) == 0) return true;
    }
    return false;
}

std::string NewCopyName(const fs::path& target, std::size_t name_max) {
    // Drawn afresh each time: forked workers must not repeat their parent's names.
    std::random_device rng;
    const std::string prefix = CopyPrefix(target);
    std::string random;
    for (std::size_t i = 0; i < kRandomChars; ++i) random.push_back(kAlphabet[rng() % 62]);
    const bool fits = prefix.size() + kRandomChars + kCheckChars <= name_max;
    return (Folder(target) / ((fits ? prefix : kShortPrefix) + random + CheckCode(prefix, random))).string();
}

// A regular file with no other name, belonging to this user.
bool OnlyOurs(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid(); }

// A new copy, locked for as long as it is open (a cleaner keeps its hands off a locked
// copy). A cleaner may take a copy away between its creation and the lock: then it is no
// longer linked and a new one is made. Where the file system has no lock to give (a network
// folder without one), the copy is written unlocked: no cleaner can lock it there either, so
// none takes it away, and the write must not fail for a lock the file does not need. The
// copy of a new file is made as any program makes a file (0666), so that it takes the mask
// or the folder's default access list; that of an existing file is the user's alone until
// it has the file's rights.
int CreateCopy(const fs::path& target, mode_t mode, std::string& name, int& error) {
    const std::size_t name_max = NameMax(Folder(target).string());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NewCopyName(target, name_max);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = errno;
            return -1;
        }
        struct stat st;
        const bool taken_by_cleaner = LockCall(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken_by_cleaner && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    error = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& folder) {
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Whether the link (its own status in st) may be followed. In a folder other users may
// write (world-writable or sticky) only a link of this user or of the folder's owner is,
// as the kernel rules for links in sticky folders: we follow links ourselves, so its rule
// never applies, and a link planted there would lead our write to any file we may write.
bool MayFollow(const fs::path& link, const struct stat& st) {
    if (st.st_uid == ::geteuid()) return true;
    struct stat folder;
    if (::stat(Folder(link).c_str(), &folder) != 0) return false;
    return (folder.st_mode & (S_ISVTX | S_IWOTH)) == 0 || st.st_uid == folder.st_uid;
}

// The end of path's chain of links in target (a missing file there is fine). Fails on a
// loop (System) or on a link that may not be followed (ForeignLink, naming that link).
Result FollowLinks(fs::path& target) {
    const std::string path = target.string();
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {Fault::None, 0, target.string()};
        if (!MayFollow(target, st)) return Failed(Fault::ForeignLink, 0, target.string());
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return Failed(Fault::System, ec.value(), path);
        target = next.is_absolute() ? next : Folder(target) / next;
    }
    return Failed(Fault::System, ELOOP, path);
}

// Whether the file's folder does not let this user replace the file (st): the folder may
// not be written, or it is sticky and neither it nor the file is this user's. The file
// itself may be written, but a whole write puts a new file in its place.
bool FolderRefuses(const fs::path& target, const struct stat& st) {
    const fs::path folder = Folder(target);
    struct stat fst;
    if (::stat(folder.c_str(), &fst) != 0) return false;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES) return true;
    const uid_t me = ::geteuid();
    return me != 0 && (fst.st_mode & S_ISVTX) && st.st_uid != me && fst.st_uid != me;
}

// The rights this user has to the file now (4 read, 2 write, 1 execute), which it keeps
// when a save makes the file its own.
unsigned OwnRights(const fs::path& target) {
    unsigned rights = 0;
    for (const auto& [bit, mode] : {std::pair{4u, R_OK}, std::pair{2u, W_OK}, std::pair{1u, X_OK}})
        if (::faccessat(AT_FDCWD, target.c_str(), mode, AT_EACCESS) == 0) rights |= bit;
    return rights;
}

// Gives the copy (fd) the old file's owner, group, mode and access list; where the system
// does not let the copy have the old owner or group, the former owner and group keep their
// rights through entries of the list. 0, or the error that stops the save.
int KeepRights(int fd, const fs::path& target, const struct stat& old) {
    // The owner first: a change of owner clears the set-id bits the mode puts back.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    struct stat now;
    if (::fstat(fd, &now) != 0) return errno;
    ::fchmod(fd, old.st_mode & 07777);
    // By its name: this user may write the file without being allowed to read it. A file
    // system that keeps no access lists has the mode alone, given above.
    const bool handed = now.st_uid != old.st_uid || now.st_gid != old.st_gid;
    if (!handed) {
        if (CopyAccess(target.string(), fd)) return 0;
        return errno == ENOTSUP || errno == ENOSYS ? 0 : (errno ? errno : EIO);
    }
    std::optional<AccessList> list = AccessOf(target.string());
    if (!list) return errno == ENOTSUP || errno == ENOSYS ? 0 : (errno ? errno : EIO);
    *list = Handed(*list, old.st_uid, old.st_gid, now.st_uid, now.st_gid, OwnRights(target));
    return GiveAccess(fd, *list) ? 0 : (errno ? errno : EIO);
}

// Target, and the file's status when there is one (exists false for a missing file).
Result Examine(const std::string& path, struct stat& st, bool& exists) {
    exists = false;
    fs::path target = path;
    // Renaming over the link would leave the file it leads to unchanged.
    if (Result r = FollowLinks(target); !r) return r;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return {Fault::None, 0, target.string()};
        return Failed(Fault::System, errno, target.string());
    }
    exists = true;
    if (!S_ISREG(st.st_mode)) return Failed(Fault::NotRegular, 0, target.string());
    // The rename would succeed in a writable folder: a file without any write bit (which
    // binds the superuser too, as a read-only attribute does) or one this user may not
    // write stays as it is.
    if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return Failed(Fault::ReadOnly, 0, target.string());
    if (FolderRefuses(target, st)) return Failed(Fault::FolderRefuses, 0, target.string());
    return {Fault::None, 0, target.string()};
}

// RemoveStaleCopies for the file its links lead to.
void RemoveStaleCopiesOf(const fs::path& target) {
    std::error_code ec;
    const std::string prefix = CopyPrefix(target);
    for (fs::directory_iterator it(Folder(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsOurCopyName(name, prefix)) continue;
        struct stat st;
        if (::lstat(it->path().c_str(), &st) != 0 || !OnlyOurs(st)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A write still running holds the copy's lock; one nobody holds was left by a write
        // that never finished. The file opened must be the one looked at.
        struct stat opened;
        if (::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev &&
            OnlyOurs(opened) && LockCall(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

}  // namespace

std::string Result::Text() const {
    switch (fault) {
        case Fault::None: return {};
        case Fault::NotRegular: return "not a regular file";
        case Fault::ForeignLink: return "a link of another user in a shared folder";
        case Fault::ReadOnly: return "read-only";
        case Fault::FolderRefuses:
            return "the folder \"" + Folder(target).string() + "\" does not let this user replace files in it";
        case Fault::RightsNotKept:
            return std::string("the file's access rights could not be kept: ") + std::strerror(error ? error : EIO);
        case Fault::TooLarge: return "too large";
        case Fault::Missing: return std::strerror(ENOENT);
        case Fault::System: return std::strerror(error ? error : EIO);
    }
    return {};
}

std::size_t NameMax(const std::string& folder) {
    const long n = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : 255;
}

std::string LinkEnd(const std::string& path) {
    fs::path target = path;
    return FollowLinks(target) ? target.string() : path;
}

Result Target(const std::string& path) {
    struct stat st;
    bool exists;
    return Examine(path, st, exists);
}

Result Write(const std::string& path, std::string_view bytes) {
    struct stat old;
    bool existed;
    Result r = Examine(path, old, existed);
    if (!r) return r;
    const fs::path target = r.target;
    RemoveStaleCopiesOf(target);

    std::string copy;
    int error = 0;
    const int fd = CreateCopy(target, existed ? 0600 : 0666, copy, error);
    if (fd < 0) return Failed(Fault::System, error, r.target);
    // The lock lives in a duplicate until the copy has its final name (closed on exec, as
    // the copy's own descriptor: a program started meanwhile must not hold it).
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    auto fail = [&](int e) {
        ::unlink(copy.c_str());
        if (lock >= 0) ::close(lock);
        return Failed(Fault::System, e ? e : EIO, r.target);
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        const int e = errno;
        ::close(fd);
        return fail(e);
    }
    if (existed) {
        if (const int e = KeepRights(fd, target, old); e != 0) {
            ::close(fd);
            ::unlink(copy.c_str());
            if (lock >= 0) ::close(lock);
            return Failed(Fault::RightsNotKept, e, r.target);
        }
    }
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(e);
    }
    if (::close(fd) != 0) return fail(errno);
    if (auto hook = beforeRenameHook.load()) hook(copy);
    if (::rename(copy.c_str(), target.c_str()) != 0) return fail(errno);
    if (lock >= 0) ::close(lock);
    SyncFolder(Folder(target));
    return r;
}

void RemoveStaleCopies(const std::string& path) {
    if (path.empty()) return;
    fs::path target(path);
    if (FollowLinks(target)) RemoveStaleCopiesOf(target);
}

Result Read(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    bytes.clear();
    // Without blocking: a FIFO in the file's place would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Failed(errno == ENOENT ? Fault::Missing : Fault::System, errno, path);
    struct stat st;
    Result r{Fault::None, 0, path};
    if (::fstat(fd, &st) != 0) r = Failed(Fault::System, errno, path);
    else if (!S_ISREG(st.st_mode)) r = Failed(Fault::NotRegular, 0, path);
    else if (static_cast<std::size_t>(st.st_size) > max_bytes) r = Failed(Fault::TooLarge, 0, path);
    if (r) {
        // Read to the end, whatever the size said, but never past the limit.
        char buffer[65536];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r = Failed(Fault::System, errno, path);
                break;
            }
            if (n == 0) break;
            if (bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
                r = Failed(Fault::TooLarge, 0, path);
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (!r) bytes.clear();
    return r;
}

bool WriteAll(int fd, const void* data, std::size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return false;
        if (k == 0) {
            errno = EIO;
            return false;
        }
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

void SetBeforeRenameHookForTest(void (*hook)(const std::string& copy)) { beforeRenameHook.store(hook); }

}  // namespace whole_file
