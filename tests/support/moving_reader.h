#pragma once
// A user who may only read a file, in a folder that lets it rename the file (a team's folder of
// its group), holds a reader's lock on the file's writers' byte (lock_call.h) and renames the
// file to "<name>.mv" and back every 100 ms, from a process of its own: no byte of the file is
// written, yet its change time changes at every rename.
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "support/as_user.h"

namespace testing_support {

// In dir (opened to all: 0755), the team's folder "team" (the leader's, of the team's group,
// 2770; planted_link.h) and in it the file name of kMember holding content (0644, the team's
// group), which kOtherMember may read and, in the team's folder, rename: its path.
std::string MembersFileInTeamFolder(const std::filesystem::path& dir, const std::string& name,
                                    const std::string& content);

class MovingReader {
public:
    // Starts as account on the file at path; it goes on until End (25 s at most, far past any
    // wait of a save, so that a save kept waiting by it shows as one that took that long).
    MovingReader(const Account& account, const std::string& path);
    ~MovingReader();
    MovingReader(const MovingReader&) = delete;
    MovingReader& operator=(const MovingReader&) = delete;
    // It holds the lock and has moved the file away and back once.
    bool Moving() const { return moving_; }
    // Stops it, the file under its name again: 0 where it went on as told until then (1: it
    // could not open the file, 2: it could open it for writing, 3: no lock, 4: a rename failed).
    int End();

private:
    pid_t child_ = -1;
    int stop_ = -1;  // closing it stops the process
    bool moving_ = false;
    int code_ = -1;
};

}  // namespace testing_support
