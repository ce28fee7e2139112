#pragma once
// A folder on another user's save path swapped for a link while the save runs: in a team's
// folder, a member exchanges the saver's folder "team/sub" with a link of its own to a private
// folder, atomically (a rename that exchanges the two names), once at a chosen step of the
// save or over and over from a process of its own. The private folder and its files must stay
// byte for byte and right for right as they were, with nothing left in them.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/repeated.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"

namespace testing_support {

// The private place the planted link leads to.
struct PrivatePlace {
    const char* what;
    const Account* owner;  // whose folder and file it is
    mode_t folder_mode;
    mode_t file_mode;
};

// A member's own private folder (0700, its file 0600), and a system folder of the superuser
// (0755, its file 0644).
inline const PrivatePlace kMembersPrivateFolder{"a member's private folder", &kOtherMember, 0700, 0600};
inline const PrivatePlace kSystemFolder{"a system folder", &kSuperuser, 0755, 0644};

// Who saves, whose the file in "team/sub" is, and where the planted link leads: a member's own
// file (replaced by a copy), the leader's file (written in place, as the member may not give a
// copy its owner), and the superuser's save with a system folder at the link's end.
struct SwapSaver {
    const char* what;
    const Account* saver;
    const Account* file_owner;
    const PrivatePlace* place;
};
const std::vector<SwapSaver>& SwapSavers();

class SwapScene {
public:
    // In a fresh folder (0755): the team's folder of kind, the saver's folder "team/sub" in it
    // (the member's, of the team's group, 2770), the file name in it made by make where
    // file_owner is given (of that owner and the team's group, 0660; none: a file to make), the
    // private place with a file of the same name made by make, and the link "team/planted" of
    // another member leading to the private folder.
    SwapScene(const TeamFolder& kind, const PrivatePlace& place, const std::string& name,
              const Account* file_owner, const std::function<void(const std::string&)>& make);

    const std::string& Team() const { return team_; }
    std::string Sub() const { return team_ + "/sub"; }
    // The file the saver names: "team/sub/<name>".
    std::string Saved() const { return Sub() + "/" + name_; }
    // The saver's folder as it is named now: "team/sub", or "team/planted" after an odd count of
    // exchanges.
    std::string SaversFolderNow() const;
    const std::string& Private() const { return private_; }

    // Exchanges "team/sub" and the link; true where done. Run by whoever swaps.
    bool Swap() const;
    // Puts the saver's folder back under "team/sub".
    void SwapBack() const;

    // Every name in the private folder with its kind, owner, group, mode and bytes.
    std::string PrivateNow() const;
    // As it was made.
    const std::string& PrivateBefore() const { return before_; }

private:
    TempDir dir_;
    std::string team_, private_, name_, before_;
};

// A member exchanging "team/sub" and the link over and over, as another user, from its own
// process, until this object goes; then the saver's folder is put back under "team/sub".
class Swapper {
public:
    explicit Swapper(const SwapScene& scene);
    ~Swapper();
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;
    bool Running() const { return swapping_.Running(); }
    // Stops the swapping; the count of exchanges made (-1 where the process failed).
    long Stop();

private:
    const SwapScene& scene_;
    Repeated swapping_;
    long swaps_ = -1;
};

}  // namespace testing_support
