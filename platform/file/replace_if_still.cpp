#include "platform/file/replace_if_still.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/file/resolved_path.h"

namespace whole_file {

namespace {

bool Holds(int folder, const std::string& name, const struct stat& file, Still still) {
    struct stat now;
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != file.st_dev ||
        now.st_ino != file.st_ino)
        return false;
    return still == Still::SameFile || !S_ISREG(now.st_mode) ||
           (now.st_size == file.st_size && now.st_mtim.tv_sec == file.st_mtim.tv_sec &&
            now.st_mtim.tv_nsec == file.st_mtim.tv_nsec);
}

// Whether name in the folder is file (device and inode).
bool Lies(int folder, const std::string& name, const struct stat& file) {
    return Holds(folder, name, file, Still::SameFile);
}

// How often fresh is fetched back from names another program keeps exchanging.
constexpr int kFetches = 1000;

// Brings fresh, which an exchange gave the name to, back under from: wherever another
// program's exchanges of names have taken it since (to, or a name of its own in the folder),
// that name and from are exchanged, until from holds it. Each exchange gives every other file a
// name again; none is removed. A listing read while names move may miss it, and a name found
// may hold another file by the exchange: looked for again. False where that never ends, or an
// exchange is refused for another reason than a name gone meanwhile.
bool BackUnder(int folder, const std::string& from, const std::string& to, const struct stat& fresh) {
    for (int fetch = 0; fetch < kFetches; ++fetch) {
        if (Lies(folder, from, fresh)) return true;
        const std::string now = Lies(folder, to, fresh) ? to : NameIn(folder, fresh);
        if (now.empty()) continue;
        if (ExchangeNames(folder, from, now) == Exchanged::Failed && errno != ENOENT) return false;
    }
    return Lies(folder, from, fresh);
}

// A file system without the exchange: a look, then a rename.
Placed LookAndRename(int folder, const std::string& from, const std::string& to, const struct stat& was, Still still) {
    if (!Holds(folder, to, was, still)) return Placed::NotThere;
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? Placed::Replaced : Placed::Failed;
}

}  // namespace

std::string NameIn(int folder, const struct stat& file) {
    const int fd = OpenFolder(folder);
    if (fd < 0) return {};
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return {};
    }
    std::string found;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_ino != file.st_ino || !Lies(folder, entry->d_name, file)) continue;
        found = entry->d_name;
        break;
    }
    ::closedir(listing);
    return found;
}

Placed ReplaceIfStill(int folder, const std::string& from, const std::string& to, const struct stat& was,
                      Still still) {
    struct stat fresh;
    if (::fstatat(folder, from.c_str(), &fresh, AT_SYMLINK_NOFOLLOW) != 0) return Placed::Failed;
    switch (ExchangeNames(folder, from, to)) {
    case Exchanged::Done: break;
    case Exchanged::Unsupported: return LookAndRename(folder, from, to, was, still);
    // Nothing under to: the file meant is gone.
    case Exchanged::Failed: return errno == ENOENT ? Placed::NotThere : Placed::Failed;
    }
    // The file meant goes; one that cannot be removed (a folder in a lock's place) gets its name
    // back, as anything else found there does. The new file is fetched back under its own name
    // wherever another program's exchanges took it, never left under a name it never had.
    const bool meant = Holds(folder, from, was, still);
    if (meant && ::unlinkat(folder, from.c_str(), 0) == 0) return Placed::Replaced;
    const int e = errno;
    (void)BackUnder(folder, from, to, fresh);
    errno = e;
    return meant ? Placed::Failed : Placed::NotThere;
}

bool RemoveMovedAside(int folder, const std::string& name, const struct stat& file) {
    static std::atomic<unsigned> asides{0};
    const std::string aside =
        ".kyt-gone." + std::to_string(::getpid()) + "." + std::to_string(asides.fetch_add(1));
    if (::renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system that cannot refuse to replace a name: removed by its name, as looked at.
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return ::unlinkat(folder, name.c_str(), 0) == 0;
        return false;
    }
    if (Lies(folder, aside, file)) {
        if (::unlinkat(folder, aside.c_str(), 0) == 0) return true;
    } else {
        errno = 0;  // another file: not this one's to remove
    }
    // Back under its name; with the name free, another program's exchange of it cannot happen
    // meanwhile.
    const int e = errno;
    (void)::renameat2(folder, aside.c_str(), folder, name.c_str(), RENAME_NOREPLACE);
    errno = e;
    return false;
}

}  // namespace whole_file
