/*
 * Builds the ownership scenes for tests of links that one user plants in folders several users can
 * write. Each helper creates its folders, files and links as the calling process, then chowns and
 * chmods them into place. InEveryPlantedLink combines the fixed tables: for each team folder kind
 * and each planted link, it builds a fresh scene, runs save as the link's saver, and then checks
 * the private files, the link and the listings.
 */
#include "support/planted_link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "support/access_lists.h"
#include "support/temp_dir.h"

namespace testing_support {

namespace fs = std::filesystem;

void VictimAndSharedFolders(const fs::path& victim, const fs::path& shared, const Account& user,
                            const std::function<void()>& make) {
    // The parent goes to user first, so user's way into victim is its own.
    ASSERT_EQ(::chown(victim.parent_path().c_str(), user.uid, user.gid), 0);
    fs::create_directory(victim);
    // make runs before the ownership pass below, so everything it creates is handed to user too.
    make();
    ASSERT_EQ(::chown(victim.c_str(), user.uid, user.gid), 0);
    // lchown changes links themselves rather than their targets, so what a link leads to keeps its
    // owner.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(victim))
        ASSERT_EQ(::lchown(e.path().c_str(), user.uid, user.gid), 0) << e.path();
    fs::create_directory(shared);
    // 01777 makes the folder writable by all with the sticky bit set, while it stays owned by the
    // process that made it.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
}

void PlantLink(const std::string& target, const std::string& link) {
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), kSecondUser.uid, static_cast<gid_t>(-1)), 0);
}

const std::vector<TeamFolder>& TeamFolders() {
    static const std::vector<TeamFolder> folders{
        {"the team's group folder, 2770", 02770, ""},
        {"the team's group folder, 0770", 0770, ""},
        {"the leader's folder, opened by its access list", 0755, "u::rwx,u:1001:rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x"},
    };
    return folders;
}

const std::vector<PlantedLink>& PlantedLinks() {
    static const std::vector<PlantedLink> links{
        {"another member's link to a member's private file", &kOtherMember, &kMember, &kMember, false},
        {"a member's link to the superuser's private file", &kOtherMember, &kSuperuser, &kSuperuser, false},
        {"the member's own link", &kOtherMember, &kOtherMember, &kOtherMember, true},
        {"the folder owner's link", &kTeamLeader, &kMember, &kMember, true},
    };
    return links;
}

std::string PrivateFile(const fs::path& dir, const Account& account, const std::string& name,
                        const std::function<void(const std::string&)>& make) {
    // For uid 1001 the folder is private1001, so every account's file has the same name in a
    // folder of its own.
    const fs::path folder = dir / ("private" + std::to_string(account.uid));
    fs::create_directory(folder);
    const std::string file = (folder / name).string();
    make(file);
    EXPECT_EQ(::chown(folder.c_str(), account.uid, account.gid), 0);
    EXPECT_EQ(::chmod(folder.c_str(), 0700), 0);
    EXPECT_EQ(::chown(file.c_str(), account.uid, account.gid), 0);
    EXPECT_EQ(::chmod(file.c_str(), 0600), 0);
    return file;
}

void MakeTeamFolder(const fs::path& folder, const TeamFolder& kind) {
    fs::create_directory(folder);
    // An empty access list marks a group folder, owned by the team's group; otherwise the leader's
    // own group applies and the access list opens the folder.
    const bool group_folder = *kind.access == '\0';
    ASSERT_EQ(::chown(folder.c_str(), kTeamLeader.uid, group_folder ? kTeamGroup : kTeamLeader.gid), 0);
    ASSERT_EQ(::chmod(folder.c_str(), kind.mode), 0);
    if (!group_folder) SetAccess(folder.string(), kind.access);
}

void LinkOf(const Account& account, const std::string& target, const std::string& link) {
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), account.uid, account.gid), 0);
}

void FolderOf(const std::string& path, const Account& owner, gid_t group, mode_t mode) {
    fs::create_directory(path);
    ASSERT_EQ(::chown(path.c_str(), owner.uid, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

const std::vector<LinkToPrivateFolder>& LinksToPrivateFolders() {
    static const std::vector<LinkToPrivateFolder> links{
        {"another member's link", &kOtherMember, &kMember, false},
        {"another member's link, the superuser making", &kOtherMember, &kSuperuser, false},
        {"the leader's link", &kTeamLeader, &kMember, true},
        {"the user's own link", &kMember, &kMember, true},
    };
    return links;
}

bool InEveryPlantedLink(const std::string& name, const std::function<void(const std::string&)>& make,
                        const std::function<void(const PlantedLink&, const std::string& link)>& save) {
    // Handing files to other users needs the superuser; otherwise this returns true at once, so
    // the caller can skip.
    if (::geteuid() != 0) return true;
    const Account* everyone[] = {&kMember, &kOtherMember, &kTeamLeader, &kSuperuser};
    for (const TeamFolder& kind : TeamFolders()) {
        for (const PlantedLink& planted : PlantedLinks()) {
            SCOPED_TRACE(std::string(kind.what) + ": " + planted.what);
            // Three folder kinds by four links gives twelve scenes, each in its own temporary
            // folder.
            TempDir dir;
            ::chmod(dir.path().c_str(), 0755);
            std::map<const Account*, std::string> files, before;
            for (const Account* a : everyone) {
                files[a] = PrivateFile(dir.path(), *a, name, make);
                before[a] = ReadFile(files[a]);
            }
            MakeTeamFolder(dir.path() / "team", kind);
            const std::string link = dir.file("team/" + name);
            LinkOf(*planted.owner, files[planted.victim], link);

            EXPECT_TRUE(RunAs(*planted.saver, [&] { save(planted, link); }));

            for (const Account* a : everyone) {
                SCOPED_TRACE("the private file of user " + std::to_string(a->uid));
                // Only the victim of a followed link may differ; every other private file, and the
                // victim's where the link is refused, must match byte for byte.
                if (planted.followed && a == planted.victim) EXPECT_NE(ReadFile(files[a]), before[a]);
                else EXPECT_EQ(ReadFile(files[a]), before[a]);
                // Exactly one entry per private folder, so a save that leaves any other file
                // beside the target fails here.
                EXPECT_EQ(FolderListing(fs::path(files[a]).parent_path()), std::vector<std::string>{name});
            }
            struct stat st {};
            EXPECT_EQ(::lstat(link.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
            EXPECT_EQ(st.st_uid, planted.owner->uid);
            // The link must survive unchanged: still a link, owned as planted and leading to the
            // same file.
            EXPECT_EQ(fs::read_symlink(link), fs::path(files[planted.victim]));
            EXPECT_EQ(FolderListing(dir.path() / "team"), std::vector<std::string>{name});
        }
    }
    // false tells the caller that the scenes ran, as opposed to the true of a skip.
    return false;
}

}  // namespace testing_support
