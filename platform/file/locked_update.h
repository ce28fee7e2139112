#pragma once
// Files that other processes change too (the INI file, the user's own conductor list): read,
// changed and written whole with no other update of the same file in between, so that what
// another program saved meanwhile is never lost. The lock is an flock on a lock file beside
// the file (".<name>.kyt-lock", beside the end of the file's links; ".kyt-lock." and a code
// of the name where that name would be too long for the folder), which stays there for
// good: removing it could let two updates each lock a file of their own. An update waits a
// few seconds for another one; then it gives up and writes nothing. Updates by threads of one
// process exclude each other as well.
#include <chrono>
#include <functional>
#include <string>

#include "platform/file/whole_file.h"

namespace whole_file {

// Why an update did not get the lock of its file.
enum class LockFault {
    None,
    Busy,      // another update held it for longer than the wait
    Unusable,  // the lock file cannot be opened (error: errno) or is no regular file (error 0)
};

struct LockResult {
    LockFault fault = LockFault::None;
    int error = 0;
    std::string file;  // the lock file
    explicit operator bool() const { return fault == LockFault::None; }
};

struct UpdateResult {
    LockResult lock;       // without the lock nothing was read or written
    bool changed = false;  // change gave new content, and it was handed to Write
    Result write;          // that write's result
    bool Written() const { return lock && changed && write; }
};

// Under the lock of path's file: change reads the file as it is now and gives its new
// content (false: nothing is written); that content is written whole (Write); after a write,
// check (when given) reads back what was written, still under the lock.
UpdateResult Update(const std::string& path, const std::function<bool(std::string& content)>& change,
                    const std::function<void()>& check = {});

// The lock file of the file at path.
std::string LockFile(const std::string& path);

// Tests only: how long an update waits for the lock; zero restores the usual few seconds.
void SetLockWaitForTest(std::chrono::milliseconds wait);

}  // namespace whole_file
