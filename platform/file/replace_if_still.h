#pragma once
// A new file given a name only where that name still holds the file meant to be replaced. The
// two names, in one held folder, are exchanged in one step, and what came out under the new
// file's name is looked at: the file meant is removed (as a rename over it would remove it);
// any other file (another program's save renamed over the name meanwhile, another user's file
// put there by an exchange of two names) gets its name back, and nothing of it is lost. A
// rename alone would replace whatever the name holds by then. On a file system without the
// exchange (some network folders) the name is looked at and then renamed over: a file put
// there between the two is replaced. Where other programs' exchanges move the new file on from
// the name it was given, it is fetched back under its own name: refused, it is under no other
// name.
#include <sys/stat.h>

#include <string>

#include "platform/file/exchange.h"  // SetExchangeFailureForTest

namespace whole_file {

enum class Placed {
    Replaced,  // the name holds the new file, and the file meant is gone
    NotThere,  // the name held another file, or none: it holds that again (see below)
    Failed,    // the exchange (or rename), or the removal of the file meant, failed, errno set: nothing changed
};

// What the file meant must still be for the new file to take its name.
enum class Still {
    SameFile,   // the same file (device and inode)
    Unwritten,  // that, and a regular file also not written since (its size and modification time)
};

// Gives the file named from in folder the name to, where to still holds the file was. NotThere
// (and Failed): from holds the new file again, fetched back from wherever another program's
// exchanges of names took it, and to what it held (put back; where another program moved names
// meanwhile, each other file under a name of the folder's as it left them).
Placed ReplaceIfStill(int folder, const std::string& from, const std::string& to, const struct stat& was,
                      Still still = Still::SameFile);

// Removes name from the held folder only where what it removes is file (device and inode): the
// name is first moved aside under a name of this process's own (".kyt-gone.<pid>.<n>") and what
// was moved is looked at there; anything else (another program exchanged another file into the
// name since the caller looked) gets its name back. True where removed; false with errno set
// where the move or the removal failed, errno 0 where another file lay there. A file system
// that cannot move a name without replacing one removes it by its name.
bool RemoveMovedAside(int folder, const std::string& name, const struct stat& file);

// The name file (device and inode) has in the held folder now, from the folder's listing; ""
// where it has none there, or the folder may not be read.
std::string NameIn(int folder, const struct stat& file);

}  // namespace whole_file
