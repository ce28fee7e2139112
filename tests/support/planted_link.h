#pragma once
// For the tests of another user's link in a folder other users may write.
//
// A folder all users write: the victim's folder and file, which the user a test runs as may
// write, and the shared folder beside it, where the link is planted.
//
// A team's folder: accounts that share a group (each with it among their supplementary
// groups), the folders they write together, and the links one member can plant there under
// the name of a file another saves, leading to a member's private file or to the superuser's.
// Made by the superuser: no one else can plant another user's link.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/as_user.h"

namespace testing_support {

// The folder victim with what make puts in it, all of it user's (and user's way into it), and
// the folder shared, sticky and writable by all users, the superuser's (as the common
// application-data folder is).
void VictimAndSharedFolders(const std::filesystem::path& victim, const std::filesystem::path& shared,
                            const Account& user, const std::function<void()>& make);

// A link at link leading to target, of another user than the one a test runs as and than
// the shared folder's owner.
void PlantLink(const std::string& target, const std::string& link);

// The team's group and its members; the leader owns the team's folders.
inline constexpr gid_t kTeamGroup = 1100;
inline const Account kMember{1001, 1001, {1001, kTeamGroup}};
inline const Account kOtherMember{1002, 1002, {1002, kTeamGroup}};
inline const Account kTeamLeader{1003, 1003, {1003, kTeamGroup}};
inline const Account kSuperuser{0, 0, {}};

// A folder other users may write that is neither sticky nor writable by all.
struct TeamFolder {
    const char* what;
    mode_t mode;
    const char* access;  // the access list it is given ("" for none)
};

// The team's folders: of the team's group, 2770 and 0770; the leader's own folder (0755) that
// its access list opens to both members for writing.
const std::vector<TeamFolder>& TeamFolders();

// A link planted in a team's folder under the name of a file, and who saves through it.
struct PlantedLink {
    const char* what;
    const Account* owner;   // whose link it is
    const Account* saver;   // who saves through it
    const Account* victim;  // whose private file it leads to
    bool followed;          // the save goes through to that file (else it is refused)
};

// Another member's link to a member's private file and to the superuser's (saved by the
// superuser's program): refused. The planting member's own link and the folder owner's link:
// followed.
const std::vector<PlantedLink>& PlantedLinks();

// The folder of account, open to account alone (0700), in dir (named "private" and the user
// number), with the file name in it, made by make and account's alone (0600); its path.
std::string PrivateFile(const std::filesystem::path& dir, const Account& account, const std::string& name,
                        const std::function<void(const std::string&)>& make);

// Makes the team's folder at folder, the leader's, of the kind.
void MakeTeamFolder(const std::filesystem::path& folder, const TeamFolder& kind);

// A link at link leading to target, of account.
void LinkOf(const Account& account, const std::string& target, const std::string& link);

// A folder at path, of owner and group, with mode.
void FolderOf(const std::string& path, const Account& owner, gid_t group, mode_t mode);

// A link in a team's folder to a private folder of the one who makes something through it.
struct LinkToPrivateFolder {
    const char* what;
    const Account* owner;  // whose link it is
    const Account* maker;  // who makes something through it (its private folder the link's end)
    bool followed;         // the link is followed (else refused, naming it)
};

// Another member's link (a member and the superuser making): refused; the leader's link and
// the maker's own: followed.
const std::vector<LinkToPrivateFolder>& LinksToPrivateFolders();

// For every team's folder and every planted link: a fresh scene (the private file name of
// every member and of the superuser, made by make; the team's folder holding the link name to
// the victim's), save run as the saver with the link's path; then, checked as the superuser:
// every private file byte for byte as before but the one a followed link leads to, which
// changed; the link as it was (its owner and what it leads to); nothing left beside any of
// them. Skipped (true) where the test does not run as the superuser.
bool InEveryPlantedLink(const std::string& name, const std::function<void(const std::string&)>& make,
                        const std::function<void(const PlantedLink&, const std::string& link)>& save);

}  // namespace testing_support
