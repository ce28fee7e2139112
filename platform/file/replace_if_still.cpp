#include "platform/file/replace_if_still.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace whole_file {

namespace {

bool Holds(int folder, const std::string& name, const struct stat& file) {
    struct stat now;
    return ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == file.st_dev &&
           now.st_ino == file.st_ino;
}

// A file system without the exchange: a look, then a rename.
Placed LookAndRename(int folder, const std::string& from, const std::string& to, const struct stat& was) {
    if (!Holds(folder, to, was)) return Placed::NotThere;
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? Placed::Replaced : Placed::Failed;
}

}  // namespace

Placed ReplaceIfStill(int folder, const std::string& from, const std::string& to, const struct stat& was) {
    switch (ExchangeNames(folder, from, to)) {
    case Exchanged::Done: break;
    case Exchanged::Unsupported: return LookAndRename(folder, from, to, was);
    // Nothing under to: the file meant is gone.
    case Exchanged::Failed: return errno == ENOENT ? Placed::NotThere : Placed::Failed;
    }
    if (Holds(folder, from, was)) {
        ::unlinkat(folder, from.c_str(), 0);
        return Placed::Replaced;
    }
    const int e = errno;
    (void)ExchangeNames(folder, from, to);
    errno = e;
    return Placed::NotThere;
}

}  // namespace whole_file
