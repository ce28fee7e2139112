#pragma once
// Files that other processes change too (the INI file, the user's own conductor list): read,
// changed and written whole with no other update of the same file in between, so that what
// another program saved meanwhile is never lost. The lock is an flock on a lock file, which
// stays there for good: removing it could let two updates each lock a file of their own.
// It lies beside the file (".<name>.kyt-lock", beside the end of the file's links;
// ".kyt-lock." and a code of the name where that name would be too long for the folder), and
// everyone who may replace the file, that is, write its folder (by the folder's owner, group,
// others and access list), may open it for reading and writing (a network folder's lock wants
// a descriptor open for writing). In a sticky folder only the file's owner may replace the
// file, and any other user could plant, hold or remove a file beside it: there the lock lies
// in a folder of this user's own, named by the folder and the file, and keeps this user's
// programs apart. Only this user's own empty lock file is ever given a group or rights. An
// update waits a few seconds for another one; then it gives up and writes nothing. The lock
// only keeps writers apart: a lock that cannot be had for any other reason (a lock file that
// cannot be opened or is no regular file, a file system that refuses the lock) stops no
// update, which then writes the file whole without it. Updates by threads of one process
// exclude each other as well.
#include <chrono>
#include <functional>
#include <string>

#include "platform/file/whole_file.h"

namespace whole_file {

// Why an update did not get the lock of its file.
enum class LockFault {
    None,
    Busy,      // another update held it for longer than the wait: nothing was read or written
    Unusable,  // not to be had (error: errno; 0 for a lock file that is no regular file):
               // the update went ahead without it
};

struct LockResult {
    LockFault fault = LockFault::None;
    int error = 0;
    std::string file;  // the lock file
    // Whether the lock let the update go ahead (held it, or could not be had at all).
    explicit operator bool() const { return fault != LockFault::Busy; }
    bool Held() const { return fault == LockFault::None; }
};

struct UpdateResult {
    LockResult lock;       // false (busy): nothing was read or written
    bool changed = false;  // change gave new content, and it was handed to Write
    Result write;          // that write's result
    bool Written() const { return lock && changed && write; }
};

// Under the lock of path's file (or without it, see above): change reads the file as it is
// now and gives its new content (false: nothing is written); that content is written whole
// (Write); after a write, check (when given) reads back what was written, still under the
// lock.
UpdateResult Update(const std::string& path, const std::function<bool(std::string& content)>& change,
                    const std::function<void()>& check = {});

// The lock file of the file at path.
std::string LockFile(const std::string& path);

// Tests only: how long an update waits for the lock; zero restores the usual few seconds.
void SetLockWaitForTest(std::chrono::milliseconds wait);

}  // namespace whole_file
