// Links planted in a team's folder (writable by its group, or opened to others by an access
// list, neither sticky nor writable by all): a member's link leads no other member's save, nor
// the superuser's, into a file it did not mean to write. The save is refused naming the link,
// in both languages; the link and the file it leads to stay byte for byte as they were. The
// planting member's own links and the folder owner's are followed, and reading through any
// link stays possible. Tried as ordinary users sharing a group, and as the superuser.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::TempDir;

const char kNotes[] = "private notes\n";

void Notes(const std::string& path) { testing_support::WriteFile(path, kNotes); }

// A write refused for the link named link: its reason in both languages, and the same answer
// for the target a write would have.
void ExpectRefused(const whole_file::Result& r, const std::string& path, const std::string& link) {
    EXPECT_EQ(r.fault, whole_file::Fault::ForeignLink);
    EXPECT_EQ(r.target, link);
    EXPECT_EQ(whole_file::Reason(r, true), "eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner");
    EXPECT_EQ(whole_file::Reason(r, false), "a link of another user in a shared folder");
    EXPECT_EQ(whole_file::Target(path).fault, whole_file::Fault::ForeignLink);
    EXPECT_EQ(whole_file::LinkFree(path).target, link);
}

TEST(TeamFolderLinks, APlantedLinkIsFollowedOnlyWhereItIsTheSaversOrTheFolderOwners) {
    const bool skipped = testing_support::InEveryPlantedLink(
        "notes.txt", Notes, [](const testing_support::PlantedLink& planted, const std::string& link) {
            const whole_file::Result r = whole_file::Write(link, "saved through the link");
            if (planted.followed) {
                EXPECT_TRUE(r) << r.Text();
                EXPECT_EQ(ReadFile(link), "saved through the link");
            } else {
                ExpectRefused(r, link, link);
            }
            // Reading through it stays possible.
            std::string bytes;
            EXPECT_TRUE(whole_file::Read(link, 1000, bytes));
            EXPECT_EQ(bytes, planted.followed ? "saved through the link" : kNotes);
        });
    if (skipped) GTEST_SKIP() << "links of another user need the superuser";
}

// The same rule at every link on the way: a link of another member anywhere in a chain (the
// saver's own link leading to it), a folder of the path that is another member's link, and a
// link to a file not there yet. The saver's own links among the folders are followed.
TEST(TeamFolderLinks, EveryLinkOnTheWayIsJudgedInItsOwnFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    using testing_support::kMember;
    using testing_support::kOtherMember;
    for (const testing_support::TeamFolder& kind : testing_support::TeamFolders()) {
        for (const Account* saver : {&kMember, &testing_support::kSuperuser}) {
            SCOPED_TRACE(std::string(kind.what) + ", saved by user " + std::to_string(saver->uid));
            TempDir dir;
            ::chmod(dir.path().c_str(), 0755);
            const std::string file = testing_support::PrivateFile(dir.path(), *saver, "notes.txt", Notes);
            const fs::path own = fs::path(file).parent_path();
            testing_support::MakeTeamFolder(dir.path() / "team", kind);
            const std::string team = dir.file("team");
            const std::string missing = (own / "new.txt").string();
            // The other member's links: to the private file, to a name not there yet, to the folder.
            testing_support::LinkOf(kOtherMember, file, team + "/planted");
            testing_support::LinkOf(kOtherMember, missing, team + "/planted.new");
            testing_support::LinkOf(kOtherMember, own.string(), team + "/folder");
            // The saver's own: a link in the private folder to the planted one; a folder link in the team's.
            testing_support::LinkOf(*saver, team + "/planted", (own / "mine").string());
            testing_support::LinkOf(*saver, own.string(), team + "/my_folder");
            const struct {
                std::string path;
                std::string refused;  // the link named ("" where the write goes through)
            } cases[] = {
                {team + "/planted.new", team + "/planted.new"},
                {(own / "mine").string(), team + "/planted"},
                {team + "/folder/notes.txt", team + "/folder"},
                {team + "/my_folder/notes.txt", ""},
            };
            EXPECT_TRUE(testing_support::RunAs(*saver, [&] {
                for (const auto& c : cases) {
                    SCOPED_TRACE(c.path);
                    const whole_file::Result r = whole_file::Write(c.path, "saved");
                    if (c.refused.empty()) {
                        EXPECT_TRUE(r) << r.Text();
                        EXPECT_EQ(ReadFile(file), "saved");
                        EXPECT_EQ(whole_file::LinkFree(c.path).target, file);
                        continue;
                    }
                    ExpectRefused(r, c.path, c.refused);
                    EXPECT_FALSE(fs::exists(missing));
                    EXPECT_EQ(ReadFile(file), kNotes);
                    if (c.path != team + "/planted.new") EXPECT_EQ(ReadFile(c.path), kNotes);  // read through it
                }
            }));
            EXPECT_EQ(FolderListing(own), (std::vector<std::string>{"mine", "notes.txt"}));
            EXPECT_EQ(FolderListing(team), (std::vector<std::string>{"folder", "my_folder", "planted", "planted.new"}));
            for (const char* name : {"planted", "planted.new", "folder"}) {
                struct stat st {};
                ASSERT_EQ(::lstat((team + "/" + name).c_str(), &st), 0);
                EXPECT_TRUE(S_ISLNK(st.st_mode));
                EXPECT_EQ(st.st_uid, kOtherMember.uid);
            }
        }
    }
}

// A folder only its owner may write, whatever its group: a link of another user there is
// followed; one that its group may write counts as a team's folder, even where the group is
// the owner's own (who else is in it cannot be known for sure).
TEST(TeamFolderLinks, OnlyAFolderNoOneButItsOwnerMayWriteFollowsAnotherUsersLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    using testing_support::kMember;
    const struct {
        mode_t mode;
        bool followed;
    } cases[] = {{0755, true}, {02755, true}, {0775, false}, {0570, false}, {0757, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TempDir dir;
        ::chmod(dir.path().c_str(), 0755);
        const std::string file = testing_support::PrivateFile(dir.path(), kMember, "notes.txt", Notes);
        const fs::path folder = dir.path() / "own";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), kMember.uid, kMember.gid), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        const std::string link = (folder / "link").string();
        testing_support::LinkOf(testing_support::kOtherMember, file, link);
        EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
            const whole_file::Result r = whole_file::Write(link, "saved");
            if (c.followed) EXPECT_TRUE(r) << r.Text();
            else ExpectRefused(r, link, link);
        }));
        EXPECT_EQ(ReadFile(file), c.followed ? "saved" : kNotes);
    }
}

}  // namespace
