#include "platform/file/resolved_path.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/file/access_list.h"
#include "platform/file/replace_if_still.h"

namespace whole_file {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the system allows on one path
// How often a folder the walk made (or found made) may be gone again before the walk enters
// it: past this, the walk gives up.
constexpr int kMaxVanished = 100;

std::atomic<void (*)(int, const char*)> folderMadeHook{nullptr};
std::atomic<void (*)(int, const char*)> nameTakenHook{nullptr};

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int OpenAt(int at, const char* name, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::openat(at, name, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The folder the walk stands in, held, and the folders it came through, held too: ".." goes
// back to the folder the walk came from, never to whatever folder another user has moved this
// one into meanwhile. All given back when the walk ends.
class Folder {
public:
    ~Folder() {
        Reset(-1);
        for (const int fd : above_) ::close(fd);
    }
    // Another folder, and none above it (the walk starts anew there).
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        for (const int up : above_) ::close(up);
        above_.clear();
        fd_ = fd;
    }
    // Into the folder fd below this one.
    void Enter(int fd) {
        above_.push_back(fd_);
        fd_ = fd;
    }
    // Back up: the folder the walk came from, or where it began above its start ("..").
    bool Leave() {
        if (above_.empty()) {
            const int up = OpenAt(fd_, "..", O_PATH | O_DIRECTORY);
            if (up < 0) return false;
            ::close(fd_);
            fd_ = up;
            return true;
        }
        ::close(fd_);
        fd_ = above_.back();
        above_.pop_back();
        return true;
    }
    int Get() const { return fd_; }
    // Whether ".." leads above where the walk began.
    bool AtStart() const { return above_.empty(); }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
    std::vector<int> above_;
};

// What the link open as fd leads to.
bool ReadLink(int fd, std::string& to) {
    char buffer[PATH_MAX + 1];
    const ssize_t n = ::readlinkat(fd, "", buffer, sizeof buffer);
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) >= sizeof buffer) {
        errno = ENAMETOOLONG;
        return false;
    }
    to.assign(buffer, static_cast<std::size_t>(n));
    return true;
}

// The held folder's name as the system gives it now, else its text.
std::string NameOfHeld(int folder, const std::string& text) {
    char buffer[PATH_MAX + 1];
    const std::string proc = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t n = ::readlink(proc.c_str(), buffer, sizeof buffer);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer || buffer[0] != '/') return text;
    return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace

ResolvedPath::~ResolvedPath() {
    if (folder >= 0) ::close(folder);
}

ResolvedPath::ResolvedPath(ResolvedPath&& other) noexcept { *this = std::move(other); }

ResolvedPath& ResolvedPath::operator=(ResolvedPath&& other) noexcept {
    if (this == &other) return *this;
    if (folder >= 0) ::close(folder);
    result = std::move(other.result);
    folder = std::exchange(other.folder, -1);
    missing = other.missing;
    name = std::move(other.name);
    path = std::move(other.path);
    exists = other.exists;
    slash = other.slash;
    st = other.st;
    shared_folder = std::move(other.shared_folder);
    swappable = std::move(other.swappable);
    return *this;
}

std::string ResolvedPath::FolderText() const {
    const fs::path p(path);
    if (name.empty()) return path;
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

std::string ResolvedPath::Beside(const std::string& other) const { return (fs::path(FolderText()) / other).string(); }

bool OthersMayWrite(const struct stat& folder) { return (folder.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0; }

namespace {

bool OthersMaySwapFor(uid_t me, const struct stat& folder, const struct stat& name) {
    const auto trusted = [me](uid_t id) { return id == me || id == 0; };
    if (!trusted(folder.st_uid)) return true;
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0) return false;
    return (folder.st_mode & S_ISVTX) == 0 || !trusted(name.st_uid);
}

bool OthersMayChangeFor(uid_t me, const struct stat& st) {
    return (st.st_uid != me && st.st_uid != 0) || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

bool OthersMaySwap(const struct stat& folder, const struct stat& name) {
    return OthersMaySwapFor(::geteuid(), folder, name);
}

bool OthersMayChange(const struct stat& st) { return OthersMayChangeFor(::geteuid(), st); }

// In a folder other users may write, only a link of this user or of the folder's owner is
// followed, as the kernel rules for links in sticky folders: we follow links ourselves, so its
// rule never applies, and a link another member planted there would lead our write to any file
// we may write (the superuser's too).
bool MayFollow(const struct stat& link, const struct stat& folder) {
    return link.st_uid == ::geteuid() || !OthersMayWrite(folder) || link.st_uid == folder.st_uid;
}

int OpenFolder(int folder) { return OpenAt(folder, ".", O_RDONLY | O_DIRECTORY); }

namespace {

// The walk of Resolve and MakeFolders: make, where given, is the mode of each folder the walk
// makes where a name is missing (then every name is a folder to enter, the last one too).
void Walk(const std::string& path, Links links, const mode_t* make, ResolvedPath& out) {
    out = ResolvedPath();
    if (path.empty()) {
        out.result = {Fault::System, ENOENT, path};
        return;
    }
    auto fail = [&out, &path](Fault f, int error, std::string target) {
        out = ResolvedPath();
        out.result = {f, error, target.empty() ? path : std::move(target)};
    };
    std::vector<fs::path> rest;  // the names still to walk, the next one last
    auto push = [&rest](const fs::path& names) {
        const std::vector<fs::path> in_order(names.begin(), names.end());
        rest.insert(rest.end(), in_order.rbegin(), in_order.rend());
    };
    const fs::path whole(path);
    Folder dir;
    fs::path done = whole.is_absolute() ? fs::path("/") : fs::path();
    std::string shared, swappable;
    struct stat here;  // the folder the walk stands in
    // Notes the folder the walk stands in where others may write it.
    auto stand = [&dir, &done, &shared, &here](const struct stat* known) {
        if (known) here = *known;
        else if (::fstat(dir.Get(), &here) != 0) return false;
        if (OthersMayWrite(here)) shared = done.empty() ? std::string(".") : done.string();
        return true;
    };
    // Notes the folder the walk stands in where someone else could swap the name passed there.
    const uid_t me = ::geteuid();
    auto pass = [&done, &swappable, &here, me](const struct stat& name) {
        if (OthersMaySwapFor(me, here, name)) swappable = done.empty() ? std::string(".") : done.string();
    };
    dir.Reset(OpenAt(AT_FDCWD, whole.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY));
    if (dir.Get() < 0 || !stand(nullptr)) return fail(Fault::System, errno, {});
    push(whole.relative_path());
    bool remade = false;  // the name next is one the walk has just made
    for (int hops = 0, vanished = 0; !rest.empty();) {
        const fs::path name = std::move(rest.back());
        rest.pop_back();
        if (name.empty() || name == ".") continue;
        // A name followed by "/." is a folder to enter; one followed by "/" alone is the last
        // name, and can only be a folder, as the system's own lookup takes them.
        const bool last = !make && std::all_of(rest.begin(), rest.end(), [](const fs::path& n) { return n.empty(); });
        const bool slash = last && !rest.empty();
        if (name == "..") {
            const bool above_start = dir.AtStart();
            const struct stat left = here;
            if (!dir.Leave()) return fail(Fault::System, errno, {});
            done /= name;
            if (!stand(nullptr)) return fail(Fault::System, errno, {});
            // Above the folder the walk began in, ".." is whatever folder that one lies in now:
            // taken only where no one else could have moved it there. A move into another
            // folder asks for the right to write both: the folder itself (its ".." changes) and
            // the one it goes into, sticky or not (the sticky bit guards only what leaves a
            // folder). Each ".." so taken is judged, so a move of any folder passed is seen.
            if (above_start && OthersMayChangeFor(me, here) && OthersMayChangeFor(me, left))
                return fail(Fault::OthersFolder, 0, NameOfHeld(dir.Get(), done.string()));
            continue;
        }
        const int fd = OpenAt(dir.Get(), name.c_str(), O_PATH | O_NOFOLLOW);
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            const int e = errno;
            if (fd >= 0) ::close(fd);
            if (e != ENOENT) return fail(Fault::System, e, {});
            if (make) {
                // Made here, in the folder held; one another program made meanwhile is as
                // good: either way the name is walked again and judged as it stands.
                if (remade && ++vanished > kMaxVanished) return fail(Fault::System, ENOENT, (done / name).string());
                if (::mkdirat(dir.Get(), name.c_str(), *make) != 0 && errno != EEXIST)
                    return fail(Fault::System, errno, (done / name).string());
                if (auto hook = folderMadeHook.load()) hook(dir.Get(), name.c_str());
                remade = true;
                rest.push_back(name);
                continue;
            }
            // Not there: the file to make, or a folder on the way missing (the write fails).
            out.path = (done / name).string();
            for (; !rest.empty(); rest.pop_back()) out.path = (fs::path(out.path) / rest.back()).string();
            out.shared_folder = shared;
            out.swappable = swappable;
            if (last) {
                out.folder = dir.Release();
                out.name = name.string();
                out.slash = slash;
            } else {
                out.missing = ENOENT;
            }
            out.result = {Fault::None, 0, out.path};
            return;
        }
        remade = false;
        pass(st);
        if (S_ISLNK(st.st_mode)) {
            struct stat folder;
            if (links == Links::Judged && (::fstat(dir.Get(), &folder) != 0 || !MayFollow(st, folder))) {
                ::close(fd);
                return fail(Fault::ForeignLink, 0, (done / name).string());
            }
            std::string to;
            const bool read = ReadLink(fd, to);
            const int e = errno;
            ::close(fd);
            if (!read) return fail(Fault::System, e, {});
            if (++hops > kMaxLinks) return fail(Fault::System, ELOOP, {});
            const fs::path target(to);
            if (target.is_absolute()) {
                dir.Reset(OpenAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY));
                done = "/";
                if (dir.Get() < 0 || !stand(nullptr)) return fail(Fault::System, errno, {});
            }
            // The link's own trailing names ("dir/") keep what follows a folder.
            push(target.relative_path());
            continue;
        }
        if (slash && !S_ISDIR(st.st_mode)) {
            ::close(fd);
            return fail(Fault::System, ENOTDIR, {});
        }
        if (last) {
            ::close(fd);
            out.folder = dir.Release();
            out.name = name.string();
            out.path = (done / name).string();
            out.exists = true;
            out.st = st;
            out.shared_folder = shared;
            out.swappable = swappable;
            out.result = {Fault::None, 0, out.path};
            return;
        }
        if (!S_ISDIR(st.st_mode)) {
            ::close(fd);
            return fail(Fault::System, ENOTDIR, make ? (done / name).string() : std::string());
        }
        dir.Enter(fd);
        done /= name;
        stand(&st);
    }
    // The path ends at a folder.
    struct stat st;
    if (::fstat(dir.Get(), &st) != 0) return fail(Fault::System, errno, {});
    out.path = done.empty() ? std::string(".") : done.string();
    out.folder = dir.Release();
    out.exists = true;
    out.st = st;
    out.shared_folder = shared;
    out.swappable = swappable;
    out.result = {Fault::None, 0, out.path};
}

}  // namespace

void Resolve(const std::string& path, Links links, ResolvedPath& out) { Walk(path, links, nullptr, out); }

void MakeFolders(const std::string& path, mode_t mode, ResolvedPath& out) { Walk(path, Links::Judged, &mode, out); }

void SetFolderMadeHookForTest(void (*hook)(int folder, const char* name)) { folderMadeHook.store(hook); }

void SetBeforeNameTakenHookForTest(void (*hook)(int folder, const char* name)) { nameTakenHook.store(hook); }

int CreateFileIn(int folder, const std::string& name, std::optional<mode_t> mode) {
    const int fd = OpenAt(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (mode ? ::fchmod(fd, *mode) == 0 : GiveMadeRights(folder, fd, 0666)) return fd;
    // Only the file made here goes.
    const int e = errno;
    struct stat made;
    if (::fstat(fd, &made) == 0) RemoveIfStill(folder, name, made);
    ::close(fd);
    errno = e;
    return -1;
}

bool RemoveIfStill(int folder, const std::string& name, const struct stat& file) {
    struct stat now;
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !Same(now, file)) return false;
    if (auto hook = nameTakenHook.load()) hook(folder, name.c_str());
    return RemoveMovedAside(folder, name, file);
}

TakeOver TakeOverIfStill(int folder, const std::string& name, const struct stat& old, const std::string& fresh) {
    if (auto hook = nameTakenHook.load()) hook(folder, name.c_str());
    switch (ReplaceIfStill(folder, fresh, name, old, Still::Unwritten)) {
    case Placed::Replaced: return TakeOver::Done;
    case Placed::NotThere: return TakeOver::Other;
    case Placed::Failed: break;
    }
    return TakeOver::Refused;
}

std::string ThroughProc(int folder) {
    const std::string name = "/proc/self/fd/" + std::to_string(folder);
    struct stat through, held;
    if (::stat(name.c_str(), &through) != 0 || ::fstat(folder, &held) != 0 || through.st_dev != held.st_dev ||
        through.st_ino != held.st_ino)
        return {};
    return name;
}

}  // namespace whole_file
