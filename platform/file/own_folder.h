#pragma once
// A folder of the user's own, for what the program keeps for itself (the save journals, Qt's
// own settings): reached by the walk (resolved_path.h), links above it judged as a save
// judges them, and taken only where no one but the user and the superuser could change where
// its path leads: no folder on the way that another user owns, or that others may write
// (sticky folders aside, where the name passed is the user's or the superuser's). The folder
// given and the folders below it are entered name by name, never through a link, each the
// user's and writable by no one else. Everything done in it afterwards is done in the folder
// held, never by its path.
#include <sys/types.h>

#include <string>
#include <vector>

namespace whole_file {

struct OwnFolder {
    OwnFolder() = default;
    ~OwnFolder();
    OwnFolder(OwnFolder&& other) noexcept;
    OwnFolder& operator=(OwnFolder&& other) noexcept;
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    int Release();  // the descriptor, no longer closed by this object

    int fd = -1;       // the last folder, open for reading, listing and syncing
    std::string path;  // its text: for messages and tests
};

// Where the user keeps what an XDG variable names (XDG_STATE_HOME, XDG_CONFIG_HOME): base is
// the variable's absolute folder, which is the user's own to make (own_base); else the home
// folder ($HOME, else the account's), with the folders standing in for it below (in_home, as
// ".local", "state"). base "" where there is none.
struct UserFolder {
    std::string base;
    bool own_base = false;
    std::vector<std::string> below;
};
UserFolder UserFolderOf(const char* variable, const std::vector<std::string>& in_home);

// Holds base (an absolute path) and the folders below it named by below, one in the next:
// where make says so, each missing one is made (0700), base itself only where make_base says
// so too. The last folder must not have the mode bits closed (its group's and others'); where
// close says so, it is closed to them instead (the journals' folder is the user's alone).
// False where there is no such folder (out untouched).
bool HoldOwnFolder(const std::string& base, bool make_base, const std::vector<std::string>& below, bool make,
                   mode_t closed, bool close, OwnFolder& out);

}  // namespace whole_file
