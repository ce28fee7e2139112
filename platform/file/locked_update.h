#pragma once
// Files that other processes change too (the INI file, the user's own conductor list): read,
// changed and written whole with no other update of the same file in between, so that what
// another program saved meanwhile is never lost. The lock is the one on the file itself
// (whole_file.h): every user who may write the file can take it, whatever was done to its
// folder since, and no one else can hold it; nothing is left beside the file. A file not
// there yet is made only where no other program made it meanwhile, else the update reads and
// changes the file that program made. An update waits for other ones as long as they go
// on (saves one after another), a few seconds for one that holds the file without progress (or
// for a reader); then it gives up and writes nothing. Only a file system that gives no lock at
// all lets the update go ahead without it, writing the file whole all the same. Updates by
// threads of one process exclude each other as well.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/file/whole_file.h"

namespace whole_file {

// Why an update did not get the lock of its file.
enum class LockFault {
    None,
    Busy,      // another program held it for longer than the wait: nothing was read or written
    Unusable,  // the file system gives no lock (error: errno): the update went ahead without it
};

struct LockResult {
    LockFault fault = LockFault::None;
    int error = 0;
    std::string file;  // the file locked (the end of the path's links)
    bool readers = false;  // Busy: only readers' locks kept the update out, no writer's
    // Whether the lock let the update go ahead (held it, or could not be had at all).
    explicit operator bool() const { return fault != LockFault::Busy; }
    bool Held() const { return fault == LockFault::None; }
};

struct UpdateResult {
    LockResult lock;       // false (busy): nothing was read or written
    bool changed = false;  // change gave new content, and it was handed to the writer
    Result write;          // that write's result
    bool Written() const { return lock && changed && write; }
};

// Under the lock of path's file (or without it, see above): change is given the file as it is
// now, read from the file the lock is held on (read: None; Missing where there is no file yet;
// TooLarge past max_bytes; the fault that refuses the file), and gives its new content in
// content (false: nothing is written); that content is written whole (as Write does), only
// into the file it was read from (another file under the name since: NotTheFileRead). A file
// the write refuses (a link that may not be followed, a read-only file, no regular file) is
// neither read nor changed: write holds why. After a write, check (when given) is given what
// the file holds then, still under the lock.
UpdateResult Update(const std::string& path, std::size_t max_bytes,
                    const std::function<bool(const Result& read, std::string& content)>& change,
                    const std::function<void(const Result& read, const std::string& written)>& check = {});

// Tests only: how long an update or a read waits for the lock; zero restores the usual few
// seconds.
void SetLockWaitForTest(std::chrono::milliseconds wait);

}  // namespace whole_file
