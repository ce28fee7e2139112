#include "platform/file/replace_if_still.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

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

// A file system without the exchange: a look, then a rename.
Placed LookAndRename(int folder, const std::string& from, const std::string& to, const struct stat& was, Still still) {
    if (!Holds(folder, to, was, still)) return Placed::NotThere;
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? Placed::Replaced : Placed::Failed;
}

}  // namespace

Placed ReplaceIfStill(int folder, const std::string& from, const std::string& to, const struct stat& was,
                      Still still) {
    switch (ExchangeNames(folder, from, to)) {
    case Exchanged::Done: break;
    case Exchanged::Unsupported: return LookAndRename(folder, from, to, was, still);
    // Nothing under to: the file meant is gone.
    case Exchanged::Failed: return errno == ENOENT ? Placed::NotThere : Placed::Failed;
    }
    // The file meant goes; one that cannot be removed (a folder in a lock's place) gets its name
    // back, as anything else found there does.
    const bool meant = Holds(folder, from, was, still);
    if (meant && ::unlinkat(folder, from.c_str(), 0) == 0) return Placed::Replaced;
    const int e = errno;
    (void)ExchangeNames(folder, from, to);
    errno = e;
    return meant ? Placed::Failed : Placed::NotThere;
}

}  // namespace whole_file
