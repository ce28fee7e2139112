// A relative path's leading ".." leads to the folder the working folder lies in now. A member
// who may move the user's working folder (in a team's folder) moves it into a folder of its
// own, where its link under "notes.txt" leads to a private file, or into a sticky folder all
// users write, where its own "notes.txt" lies: "../notes.txt" is refused, naming the folder
// reached, and the private file and the member's stay as they were. A ".." is taken only where
// no user but the saver and the superuser could have moved the working folder there: a folder
// moves into another only for one who may write both.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kSuperuser;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::ReadFile;
using testing_support::TempDir;

// The working folder as it was, back when this object ends.
class WorkingFolderKept {
public:
    WorkingFolderKept() : fd_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~WorkingFolderKept() {
        if (fd_ >= 0 && ::fchdir(fd_) == 0) ::close(fd_);
    }
    WorkingFolderKept(const WorkingFolderKept&) = delete;
    WorkingFolderKept& operator=(const WorkingFolderKept&) = delete;

private:
    int fd_;
};

}  // namespace

TEST(WorkingFolderMoved, ALeadingDotDotIsTakenOnlyWhereNoOneElseCouldHaveMovedTheWorkingFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    const struct {
        const char* what;
        const char* parent;  // where the working folder lies when the save runs
        mode_t mode;         // the working folder's
        bool theirs;         // the working folder another member's (else the saver's)
        bool refused;
    } cases[] = {
        {"moved by a member into a folder of its own", "theirs", 02770, false, true},
        {"moved by a member into a sticky folder all users write, beside its own notes", "sticky", 02770, false,
         true},
        {"in the team's folder, where a member may move it", "team", 02770, false, true},
        {"another member's, in the team's folder: its owner may move it", "team", 0755, true, true},
        {"in the team's folder, closed to the team: no one else may move it", "team", 0700, false, false},
        {"in a folder of the saver's own", "own", 02770, false, false},
    };
    for (const Account* saver : {&kMember, &kSuperuser}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(saver == &kMember ? "a member: " : "the superuser: ") + c.what);
            TempDir dir;
            ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
            const std::string secret = testing_support::PrivateFile(
                dir.path(), *saver, "notes.txt", [](const std::string& p) { testing_support::WriteFile(p, "mine\n"); });
            testing_support::FolderOf(dir.file("team"), kTeamLeader, kTeamGroup, 02770);
            testing_support::FolderOf(dir.file("theirs"), kOtherMember, kOtherMember.gid, 0755);
            testing_support::FolderOf(dir.file("own"), *saver, saver->gid, 0755);
            testing_support::FolderOf(dir.file("sticky"), kSuperuser, 0, 01777);
            testing_support::LinkOf(kOtherMember, secret, dir.file("theirs/notes.txt"));
            const std::string members = dir.file("sticky/notes.txt");
            ASSERT_TRUE(testing_support::RunAs(kOtherMember, [&] {
                testing_support::WriteFile(members, "the member's\n");
                ASSERT_EQ(::chmod(members.c_str(), 0666), 0);
            }));
            // The saver's working folder (its group's to write, as the team's folders are, unless closed); the
            // member moves it from the team's folder into its own.
            const std::string work = dir.file(std::string(c.parent) + "/work");
            const bool moved = std::string(c.parent) == "theirs" || std::string(c.parent) == "sticky";
            testing_support::FolderOf(moved ? dir.file("team/work") : work, c.theirs ? kOtherMember : *saver, kTeamGroup,
                                      c.mode);
            if (moved) fs::rename(dir.file("team/work"), work);
            EXPECT_TRUE(testing_support::RunAs(*saver, [&] {
                const WorkingFolderKept kept;
                ASSERT_EQ(::chdir(work.c_str()), 0);
                const whole_file::Result r = whole_file::Write("../notes.txt", "saved\n");
                if (!c.refused) {
                    EXPECT_TRUE(r) << r.Text();
                    EXPECT_EQ(ReadFile(dir.file(std::string(c.parent) + "/notes.txt")), "saved\n");
                    return;
                }
                EXPECT_EQ(r.fault, whole_file::Fault::OthersFolder);
                EXPECT_EQ(r.target, dir.file(c.parent));
                EXPECT_EQ(whole_file::ReasonNamed(r, false),
                          "\"" + dir.file(c.parent) + "\" is a folder another user may change");
            }));
            EXPECT_EQ(ReadFile(secret), "mine\n");
            EXPECT_EQ(fs::read_symlink(dir.file("theirs/notes.txt")), secret);
            EXPECT_EQ(ReadFile(members), "the member's\n");
            if (c.refused) EXPECT_FALSE(fs::exists(dir.file("team/notes.txt")));
        }
    }
}

// A ".." within the path, below the working folder, goes back the way the walk came, wherever
// the working folder lies; and one above a working folder of the user's own is taken.
TEST(WorkingFolderMoved, DotDotBelowTheStartAndAboveAFolderOfTheUsersOwnStillWork) {
    TempDir dir;
    fs::create_directories(dir.path() / "own/work/sub");
    const WorkingFolderKept kept;
    ASSERT_EQ(::chdir(dir.file("own/work").c_str()), 0);
    ASSERT_TRUE(whole_file::Write("sub/../a.txt", "a\n"));
    ASSERT_TRUE(whole_file::Write("../b.txt", "b\n"));
    ASSERT_TRUE(whole_file::Write("../work/../c.txt", "c\n"));
    EXPECT_EQ(ReadFile(dir.file("own/work/a.txt")), "a\n");
    EXPECT_EQ(ReadFile(dir.file("own/b.txt")), "b\n");
    EXPECT_EQ(ReadFile(dir.file("own/c.txt")), "c\n");
}
