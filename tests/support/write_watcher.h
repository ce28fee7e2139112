#pragma once
// Another user who watches a folder and opens every file that appears in it for writing, the
// moment it appears and again each time its rights change, keeping every descriptor it gets:
// what a member of a shared folder could do to a file another user's program is making there.
// A forked child as the account; bounded in the descriptors it keeps and in time, and waited
// for.
#include <sys/types.h>

#include <set>
#include <string>

#include "support/as_user.h"

namespace testing_support {

class WriteWatcher {
public:
    // Watches folder as account; the watch is set when the constructor returns (ok() false where
    // the child could not become account or watch the folder).
    WriteWatcher(const std::string& folder, const Account& account);
    ~WriteWatcher();
    WriteWatcher(const WriteWatcher&) = delete;
    WriteWatcher& operator=(const WriteWatcher&) = delete;

    bool ok() const { return ok_; }
    // Ends the watch, once every event so far is handled: the files (device and number) the
    // watcher got a write descriptor to; tried() then tells how many names it saw appear.
    std::set<std::pair<dev_t, ino_t>> Stop();
    int tried() const { return tried_; }

private:
    pid_t pid_ = -1;
    int stop_ = -1;    // closed: the child ends
    int result_ = -1;  // what the child got
    bool ok_ = false;
    int tried_ = 0;
};

}  // namespace testing_support
