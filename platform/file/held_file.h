#pragma once
// The file layer's own: a file opened for a save and held by its lock from before it is read
// until after it is written, shared by the whole-file writer and the locked update.
#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file/locked_update.h"
#include "platform/file/resolved_path.h"
#include "platform/file/whole_file.h"

namespace whole_file {

// A file read to be written back: the folder it was read from and the file itself, as the read
// found them (device and inode).
struct FileRead {
    struct stat folder {};
    struct stat file {};
};

struct Held {
    ResolvedPath where;    // the path walked once: its last folder held, the name in it
    const FileRead* only = nullptr;  // where given, any other file the walk reaches is refused
    Result examined;       // the file meant (target), or why it is refused
    bool exists = false;   // false: there is no such file yet, nothing is open
    int fd = -1;           // the file open for writing, locked where lock.Held()
    struct stat st {};     // its status as opened
    LockResult lock;       // Busy: nothing is open
    int new_lock = -1;     // the lock of the file a save put in the name's place
    Held() = default;
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

// Walks path once (its links judged) and opens the file it leads to, in the folder the walk
// holds, for writing and takes its lock, until the lock is had on the file the name still
// leads to: other writers are waited for as long as their saves go on, one that holds the
// lock without progress (or a reader) a few seconds at most.
void Hold(const std::string& path, Held& h);

// Writes bytes to the held file (h.exists), or makes the file (no file yet): None, a fault,
// or raced (no fault) where another program made the file first; then nothing was written.
// A replace whose name holds another file by then writes nothing either: NotTheFileRead.
Result WriteHeld(Held& h, std::string_view bytes, bool& raced);

// Reads the held file whole (none past max_bytes: TooLarge): Missing where there is no file
// yet; the fault that refused the file or kept it out; a file this user may write but not
// read fails as such.
Result ReadHeld(const Held& h, std::size_t max_bytes, std::string& bytes);

// Removes the copies that interrupted writes of the resolved file left in its held folder.
void RemoveStaleCopiesOf(const ResolvedPath& where);

// Reads the open file fd (path names it in the result) whole, as Read reads a path: waiting
// for a save in place, never past max_bytes, only a regular file. The read's lock stays on fd.
Result ReadWhole(int fd, const std::string& path, std::size_t max_bytes, std::string& bytes);

// WriteMade, only into the file read: where the walk reaches another file (or the file through
// another folder), NotTheFileRead, and where it reaches none, System ENOENT, before make is
// asked; NotTheFileRead too where another file took the name before the copy could. After a
// write, left
// holds the file it left under the name (open O_PATH: the same file, or the copy put in its
// place), -1 where another program put another one there at once.
Result WriteBack(const std::string& path, const FileRead& read, const std::function<std::string_view()>& make,
                 int& left);

// After WriteHeld: reads what the name in the held folder holds, where it is the file the save
// wrote; where another program gave that file another name in the folder since, Moved (naming
// it); else Busy (another program put a file there since) or Missing.
Result ReadWritten(const Held& h, std::size_t max_bytes, std::string& bytes);

}  // namespace whole_file
