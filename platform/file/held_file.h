#pragma once
// The file layer's own: a file opened for a save and held by its lock from before it is read
// until after it is written, shared by the whole-file writer and the locked update.
#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file/locked_update.h"
#include "platform/file/resolved_path.h"
#include "platform/file/whole_file.h"

namespace whole_file {

struct Held {
    ResolvedPath where;    // the path walked once: its last folder held, the name in it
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
Result WriteHeld(Held& h, std::string_view bytes, bool& raced);

// Reads the held file whole (none past max_bytes: TooLarge): Missing where there is no file
// yet; the fault that refused the file or kept it out; a file this user may write but not
// read fails as such.
Result ReadHeld(const Held& h, std::size_t max_bytes, std::string& bytes);

// Removes the copies that interrupted writes of the resolved file left in its held folder.
void RemoveStaleCopiesOf(const ResolvedPath& where);

// After WriteHeld: reads what the name in the held folder holds, where it is the file the save
// wrote (else Busy: another program put a file there since).
Result ReadWritten(const Held& h, std::size_t max_bytes, std::string& bytes);

}  // namespace whole_file
