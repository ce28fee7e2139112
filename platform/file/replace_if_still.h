#pragma once
// A new file given a name only where that name still holds the file meant to be replaced. The
// two names, in one held folder, are exchanged in one step, and what came out under the new
// file's name is looked at: the file meant is removed (as a rename over it would remove it);
// any other file (another program's save renamed over the name meanwhile, another user's file
// put there by an exchange of two names) gets its name back, and nothing of it is lost. A
// rename alone would replace whatever the name holds by then. On a file system without the
// exchange (some network folders) the name is looked at and then renamed over: a file put
// there between the two is replaced.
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

// Gives the file named from in folder the name to, where to still holds the file was. NotThere:
// to holds what it held (put back), from the new file again; where another program moved names
// meanwhile, as it left them.
Placed ReplaceIfStill(int folder, const std::string& from, const std::string& to, const struct stat& was,
                      Still still = Still::SameFile);

}  // namespace whole_file
