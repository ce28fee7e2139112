// Folders the program makes and files it makes in them, in the folders a walk holds: each
// missing folder made name by name where the walk stands, links judged as a save judges them
// (another member's link refuses, naming it, and nothing is made past it), a folder or link
// another program puts there meanwhile taken as it stands; a new file made only under a name
// that is free, never through a link; a name removed only where it is still the file meant.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file/resolved_path.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/repeated.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

unsigned Mode(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

mode_t Mask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Makes a file in the folder the walk holds and closes it: true where made.
bool FileMadeIn(const whole_file::ResolvedPath& where, const std::string& name) {
    const int fd = whole_file::CreateFileIn(where.folder, name);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

TEST(MadeFolders, EveryMissingFolderIsMadeWhereTheWalkStandsAndTheLastOneIsHeld) {
    TempDir dir;
    const std::string d = dir.path().string();
    fs::create_directories(dir.path() / "there/real");
    fs::create_symlink("real", dir.path() / "there/own");         // the user's own link to a folder
    fs::create_symlink("gone/deeper", dir.path() / "there/ahead");  // and to one not there yet
    const struct {
        const char* path;
        mode_t mode;
        const char* reached;  // the folder made last, under the test's folder
        std::vector<const char*> made;  // every folder made, under the test's folder
    } cases[] = {
        {"a/b/c", 0777, "a/b/c", {"a", "a/b", "a/b/c"}},
        {"there/x/y", 0777, "there/x/y", {"there/x", "there/x/y"}},
        {"there/./p//q/", 0777, "there/p/q", {"there/p", "there/p/q"}},
        {"there/../r/s", 0700, "r/s", {"r", "r/s"}},
        {"there/own/m", 0777, "there/real/m", {"there/real/m"}},
        {"there/ahead/n", 0777, "there/gone/deeper/n", {"there/gone", "there/gone/deeper", "there/gone/deeper/n"}},
        {"there/real", 0777, "there/real", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        whole_file::ResolvedPath where;
        whole_file::MakeFolders(d + "/" + c.path, c.mode, where);
        ASSERT_TRUE(where.result) << where.result.Text();
        EXPECT_EQ(fs::path(where.path).lexically_normal(), d + "/" + c.reached);
        EXPECT_TRUE(where.exists);
        EXPECT_EQ(where.name, "");
        for (const char* made : c.made) EXPECT_EQ(Mode(d + "/" + made), c.mode & ~Mask()) << made;
        // The folder held is the one reached: a file made in it is there.
        ASSERT_TRUE(FileMadeIn(where, "f"));
        EXPECT_TRUE(fs::is_regular_file(d + "/" + c.reached + "/f"));
    }
    // The links as they were.
    EXPECT_EQ(fs::read_symlink(dir.path() / "there/own"), "real");
    EXPECT_EQ(fs::read_symlink(dir.path() / "there/ahead"), "gone/deeper");
}

// A file in the place of a folder, also at a link's end, and a folder that may not be made:
// refused, naming the name, and nothing made past it.
TEST(MadeFolders, ANameThatIsNoFolderOrAFolderThatCannotBeMadeRefusesNamingIt) {
    TempDir dir;
    const std::string d = dir.path().string();
    testing_support::WriteFile(d + "/file", "kept");
    fs::create_symlink("file", dir.path() / "to_file");
    const struct {
        const char* path;
        const char* named;
    } cases[] = {{"file/sub", "file"}, {"file", "file"}, {"to_file/sub/deeper", "file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        whole_file::ResolvedPath where;
        whole_file::MakeFolders(d + "/" + c.path, 0777, where);
        EXPECT_EQ(where.result.fault, whole_file::Fault::System);
        EXPECT_EQ(where.result.error, ENOTDIR);
        EXPECT_EQ(where.result.target, d + "/" + c.named);
        EXPECT_EQ(where.folder, -1);
    }
    EXPECT_EQ(ReadFile(d + "/file"), "kept");
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"file", "to_file"}));
    // A folder the user may not write (the superuser may: an ordinary user's case).
    const Account user = testing_support::BoundUser();
    fs::create_directory(dir.path() / "closed");
    ASSERT_EQ(::chown((dir.path() / "closed").c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod((dir.path() / "closed").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(d.c_str(), 0755), 0);
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        whole_file::ResolvedPath where;
        whole_file::MakeFolders(d + "/closed/a/b", 0777, where);
        EXPECT_EQ(where.result.fault, whole_file::Fault::System);
        EXPECT_EQ(where.result.error, EACCES);
        EXPECT_EQ(where.result.target, d + "/closed/a");
    }));
    EXPECT_TRUE(FolderListing(dir.path() / "closed").empty());
}

// In a team's folder: another member's link, on the way or as the last name, to a private
// folder of the user's (or of the superuser's) refuses, naming the link, and nothing is made
// in the folder it leads to; the leader's link and the user's own are followed.
TEST(MadeFolders, AnotherMembersLinkRefusesNamingItAndNothingIsMadeWhereItLeads) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    for (const testing_support::TeamFolder& kind : testing_support::TeamFolders()) {
        for (const auto& l : testing_support::LinksToPrivateFolders()) {
            for (const char* below : {"/kyt/print", ""}) {
                SCOPED_TRACE(std::string(kind.what) + ", " + l.what + ", below it: " + below);
                TempDir dir;
                ::chmod(dir.path().c_str(), 0755);
                const std::string file = testing_support::PrivateFile(
                    dir.path(), *l.maker, "notes.txt", [](const std::string& p) { testing_support::WriteFile(p, "n"); });
                const fs::path own = fs::path(file).parent_path();
                testing_support::MakeTeamFolder(dir.path() / "team", kind);
                const std::string link = dir.file("team/link");
                testing_support::LinkOf(*l.owner, own.string(), link);
                EXPECT_TRUE(testing_support::RunAs(*l.maker, [&] {
                    whole_file::ResolvedPath where;
                    whole_file::MakeFolders(link + below, 0777, where);
                    if (l.followed) {
                        EXPECT_TRUE(where.result) << where.result.Text();
                        EXPECT_EQ(where.path, own.string() + below);
                        return;
                    }
                    EXPECT_EQ(where.result.fault, whole_file::Fault::ForeignLink);
                    EXPECT_EQ(where.result.target, link);
                    EXPECT_EQ(where.folder, -1);
                }));
                const std::vector<std::string> left = l.followed && *below ? std::vector<std::string>{"kyt", "notes.txt"}
                                                                           : std::vector<std::string>{"notes.txt"};
                EXPECT_EQ(FolderListing(own), left);
                EXPECT_EQ(FolderListing(dir.path() / "team"), std::vector<std::string>{"link"});
                EXPECT_EQ(fs::read_symlink(link), own);
            }
        }
    }
}

// Another member keeps putting a link to the user's private folder where the user's folder is
// to be made, and taking it away: whenever the walk meets the link, made meanwhile, it is
// refused naming it; whenever it meets no name, the folder it makes is its own. The private
// folder never gets a folder.
TEST(MadeFolders, ALinkPutInTheFoldersPlaceMeanwhileIsJudgedAsItStands) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    using testing_support::kMember;
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string file = testing_support::PrivateFile(
        dir.path(), kMember, "notes.txt", [](const std::string& p) { testing_support::WriteFile(p, "n"); });
    const std::string own = fs::path(file).parent_path().string();
    testing_support::MakeTeamFolder(dir.path() / "team", testing_support::TeamFolders()[0]);
    const std::string print = dir.file("team/print");
    testing_support::Repeated planting(testing_support::kOtherMember, [&] {
        (void)::symlink(own.c_str(), print.c_str());
        (void)::unlink(print.c_str());
        return true;
    });
    ASSERT_TRUE(planting.Running());
    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        for (int i = 0; i < 400; ++i) {
            whole_file::ResolvedPath where;
            whole_file::MakeFolders(print + "/jobs", 0777, where);
            if (where.result.fault == whole_file::Fault::ForeignLink) {
                EXPECT_EQ(where.result.target, print);
                continue;
            }
            ASSERT_TRUE(where.result) << where.result.Text();
            EXPECT_EQ(where.path, print + "/jobs");
            struct stat held;
            ASSERT_EQ(::fstat(where.folder, &held), 0);
            EXPECT_EQ(held.st_uid, kMember.uid);
            // Taken away again, so that the next walk meets the race anew.
            const int team = ::open(dir.file("team").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::unlinkat(team, "print/jobs", AT_REMOVEDIR);
            ::unlinkat(team, "print", AT_REMOVEDIR);
            ::close(team);
        }
    }));
    EXPECT_GT(planting.Stop(), 0);
    EXPECT_EQ(FolderListing(own), std::vector<std::string>{"notes.txt"});
}

// How often the folder just made was taken away again, and after how many times the racer
// stops (far past any bound the walk keeps), so that a walk without one still ends.
std::atomic<int> gRemoved{0};
constexpr int kRacerGivesUp = 100000;

void RemoveTheFolderJustMade(int folder, const char* name) {
    if (gRemoved < kRacerGivesUp && ::unlinkat(folder, name, AT_REMOVEDIR) == 0) ++gRemoved;
}

// A racer that removes each folder as soon as it is made keeps the walk from entering it: the
// walk gives up after a bounded number of tries, naming the folder, instead of making it again
// for as long as the racer goes on.
TEST(MadeFolders, AFolderRemovedEachTimeItIsMadeIsGivenUpOn) {
    TempDir dir;
    gRemoved = 0;
    whole_file::SetFolderMadeHookForTest(RemoveTheFolderJustMade);
    whole_file::ResolvedPath where;
    whole_file::MakeFolders(dir.file("print/jobs"), 0777, where);
    whole_file::SetFolderMadeHookForTest(nullptr);
    EXPECT_EQ(where.result.fault, whole_file::Fault::System);
    EXPECT_EQ(where.result.error, ENOENT);
    EXPECT_EQ(where.result.target, dir.file("print"));
    EXPECT_EQ(where.folder, -1);
    EXPECT_GE(gRemoved.load(), 2);
    EXPECT_LE(gRemoved.load(), 1000) << "the walk made the folder again as long as the racer went on";
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{});
}

TEST(FileInHeldFolder, IsMadeOnlyUnderAFreeNameAndNeverThroughALink) {
    TempDir dir;
    const std::string d = dir.path().string();
    testing_support::WriteFile(d + "/there", "kept");
    fs::create_symlink("there", dir.path() / "to_there");
    fs::create_symlink("missing", dir.path() / "to_missing");
    whole_file::ResolvedPath where;
    whole_file::MakeFolders(d, 0777, where);
    ASSERT_TRUE(where.result);
    const int fd = whole_file::CreateFileIn(where.folder, "new");
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "x", 1), 1);
    EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    ::close(fd);
    EXPECT_EQ(ReadFile(d + "/new"), "x");
    EXPECT_EQ(Mode(d + "/new"), 0666u & ~Mask());
    for (const char* name : {"there", "to_there", "to_missing", "new"}) {
        SCOPED_TRACE(name);
        errno = 0;
        EXPECT_EQ(whole_file::CreateFileIn(where.folder, name), -1);
        EXPECT_EQ(errno, EEXIST);
    }
    EXPECT_EQ(ReadFile(d + "/there"), "kept");
    EXPECT_EQ(ReadFile(d + "/new"), "x");
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"new", "there", "to_missing", "to_there"}));
}

// The name removed only where it is still the file made: another file or a link put under it
// meanwhile stays.
TEST(FileInHeldFolder, IsRemovedOnlyWhereTheNameIsStillThatFile) {
    TempDir dir;
    const std::string d = dir.path().string();
    whole_file::ResolvedPath where;
    whole_file::MakeFolders(d, 0777, where);
    ASSERT_TRUE(where.result);
    // The file made stays open, so that no file put under its name later can have its number.
    struct stat job {};
    const int fd = whole_file::CreateFileIn(where.folder, "job.pdf");
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fstat(fd, &job), 0);
    testing_support::WriteFile(d + "/other", "someone else's");
    fs::rename(d + "/other", d + "/job.pdf");
    EXPECT_FALSE(whole_file::RemoveIfStill(where.folder, "job.pdf", job));
    EXPECT_EQ(ReadFile(d + "/job.pdf"), "someone else's");
    fs::remove(d + "/job.pdf");
    fs::create_symlink("elsewhere", d + "/job.pdf");
    EXPECT_FALSE(whole_file::RemoveIfStill(where.folder, "job.pdf", job));
    EXPECT_TRUE(fs::is_symlink(d + "/job.pdf"));
    fs::remove(d + "/job.pdf");
    ::close(fd);
    struct stat again {};
    const int next = whole_file::CreateFileIn(where.folder, "job.pdf");
    ASSERT_GE(next, 0);
    ASSERT_EQ(::fstat(next, &again), 0);
    ::close(next);
    EXPECT_TRUE(whole_file::RemoveIfStill(where.folder, "job.pdf", again));
    EXPECT_TRUE(FolderListing(dir.path()).empty());
}

// A name taken over in one step: fresh is put under it and the old file removed only where what
// lay there is still the old file, not written since; whatever was put there at the last moment,
// or the old file written into, stays under the name (fresh under its own), and a name gone
// meanwhile is not made anew.
TEST(FileInHeldFolder, IsTakenOverOnlyWhereTheNameIsStillTheOldFile) {
    struct Case {
        const char* what;
        const char* at_last_moment;  // "" nothing, "other" another file put there, "gone" removed
        bool written_since;
        whole_file::TakeOver result;
        const char* under_name;  // what the name holds afterwards; nullptr: nothing
    };
    const Case cases[] = {
        {"still the old file", "", false, whole_file::TakeOver::Done, "fresh"},
        {"another file put there at the last moment", "other", false, whole_file::TakeOver::Other, "another's"},
        {"the old file written since", "", true, whole_file::TakeOver::Other, "old, written again"},
        {"gone at the last moment", "gone", false, whole_file::TakeOver::Other, nullptr},
    };
    static std::string path, moment;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string d = dir.path().string();
        whole_file::ResolvedPath where;
        whole_file::MakeFolders(d, 0777, where);
        ASSERT_TRUE(where.result);
        WriteFile(d + "/LCK..x", "old");
        WriteFile(d + "/fresh", "fresh");
        // Held open, so that no file put under the name later can have its number.
        const int old_fd = ::open((d + "/LCK..x").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(old_fd, 0);
        struct stat old {};
        ASSERT_EQ(::fstat(old_fd, &old), 0);
        if (c.written_since) WriteFile(d + "/LCK..x", "old, written again");  // the same file, longer
        path = d + "/LCK..x";
        moment = c.at_last_moment;
        whole_file::SetBeforeNameTakenHookForTest([](int, const char* name) {
            if (std::string(name) != "LCK..x") return;
            if (moment == "other") {
                WriteFile(path + ".other", "another's");
                fs::rename(path + ".other", path);
            }
            if (moment == "gone") fs::remove(path);
            moment.clear();
        });
        const whole_file::TakeOver result = whole_file::TakeOverIfStill(where.folder, "LCK..x", old, "fresh");
        whole_file::SetBeforeNameTakenHookForTest(nullptr);
        ::close(old_fd);
        EXPECT_EQ(result, c.result);
        if (c.under_name) EXPECT_EQ(ReadFile(d + "/LCK..x"), c.under_name);
        else EXPECT_FALSE(fs::exists(d + "/LCK..x"));
        const bool done = c.result == whole_file::TakeOver::Done;
        EXPECT_EQ(fs::exists(d + "/fresh"), !done);
        if (!done) EXPECT_EQ(ReadFile(d + "/fresh"), "fresh");
        EXPECT_EQ(FolderListing(dir.path()).size(), (c.under_name ? 1u : 0u) + (done ? 0u : 1u));
    }
}

}  // namespace
