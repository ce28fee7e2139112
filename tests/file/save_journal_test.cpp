// The journals of saves written in place lie in a folder of the user's own: one the user's
// state folder holds, made closed to everyone else; a folder another user made or may write
// is not taken. A journal is read only whole, of its format, and for the file it was written
// for; what the file holds against it is judged as the save writes.
#include "platform/file/save_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/repeated.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::WriteFile;

// XDG_STATE_HOME (and HOME) as given for the lifetime of this object.
class StateHome {
public:
    StateHome(const char* state, const char* home) {
        Keep("XDG_STATE_HOME", state, state_);
        Keep("HOME", home, home_);
    }
    ~StateHome() {
        Restore("XDG_STATE_HOME", state_);
        Restore("HOME", home_);
    }

private:
    struct Kept {
        bool was = false;
        std::string value;
    };
    static void Keep(const char* name, const char* value, Kept& kept) {
        const char* now = std::getenv(name);
        kept = {now != nullptr, now ? now : ""};
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    static void Restore(const char* name, const Kept& kept) {
        if (kept.was) ::setenv(name, kept.value.c_str(), 1);
        else ::unsetenv(name);
    }
    Kept state_, home_;
};

mode_t ModeOf(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SaveJournal, LiesInAFolderOfTheUsersOwn) {
    const Account user = testing_support::BoundUser();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    for (const char* name : {"home", "state", "open", "others"}) fs::create_directory(dir.path() / name);
    if (::geteuid() == 0) {
        for (const char* name : {"home", "state", "open"})
            ASSERT_EQ(::chown(dir.file(name).c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chown(dir.file("others").c_str(), testing_support::kSecondUser.uid, testing_support::kSecondUser.gid), 0);
    }
    ASSERT_EQ(::chmod(dir.file("home").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.file("open").c_str(), 0777), 0);
    EXPECT_TRUE(RunAs(user, [&] {
        {
            // The home folder's ~/.local/state, made where missing; the journals' folder closed.
            StateHome env(nullptr, dir.file("home").c_str());
            EXPECT_EQ(whole_file::JournalFolder(false), "");
            EXPECT_FALSE(fs::exists(dir.file("home/.local")));
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("home/.local/state/kyt-saves"));
            EXPECT_EQ(ModeOf(dir.file("home/.local/state/kyt-saves")), 0700u);
            EXPECT_EQ(whole_file::JournalFolder(false), dir.file("home/.local/state/kyt-saves"));
        }
        {
            // XDG_STATE_HOME first; a journals' folder opened since is closed again.
            StateHome env(dir.file("state").c_str(), dir.file("home").c_str());
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("state/kyt-saves"));
            for (const mode_t opened : {0755u, 0750u, 0705u, 0710u}) {
                SCOPED_TRACE(opened);
                ASSERT_EQ(::chmod(dir.file("state/kyt-saves").c_str(), opened), 0);
                EXPECT_EQ(whole_file::JournalFolder(false), "");
                EXPECT_EQ(whole_file::JournalFolder(true), dir.file("state/kyt-saves"));
                EXPECT_EQ(ModeOf(dir.file("state/kyt-saves")), 0700u);
            }
        }
        {
            // A state folder not given as an absolute path counts as none given.
            StateHome env("no-such-folder/state", dir.file("home").c_str());
            EXPECT_EQ(whole_file::JournalFolder(true), dir.file("home/.local/state/kyt-saves"));
        }
        // A state folder others may write, or another user's, is not taken; nor a link.
        for (const char* name : {"open", "others"}) {
            SCOPED_TRACE(name);
            if (::geteuid() != 0 && std::string(name) == "others") continue;
            StateHome env(dir.file(name).c_str(), nullptr);
            EXPECT_EQ(whole_file::JournalFolder(true), "");
            EXPECT_FALSE(fs::exists(dir.file(name) + "/kyt-saves"));
        }
        fs::create_directory_symlink(dir.file("state"), dir.file("state/link"));
        StateHome env(dir.file("state/link").c_str(), nullptr);
        EXPECT_EQ(whole_file::JournalFolder(true), "");
    }));
}

// The superuser started with another user's home folder (as sudo leaves it) takes no folder of
// that user for its journals, not even one ready made: that user could change what the next
// start writes into the superuser's files.
TEST(SaveJournal, TheSuperuserTakesNoFolderOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's home folder needs the superuser";
    const Account user = testing_support::kFirstUser;
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string home = dir.file("home");
    fs::create_directories(home + "/.local/state/kyt-saves");
    for (const std::string& p : {home, home + "/.local", home + "/.local/state", home + "/.local/state/kyt-saves"}) {
        ASSERT_EQ(::chown(p.c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chmod(p.c_str(), 0700), 0);
    }
    for (const bool by_state : {false, true}) {
        SCOPED_TRACE(by_state ? "XDG_STATE_HOME" : "HOME");
        StateHome env(by_state ? (home + "/.local/state").c_str() : nullptr, home.c_str());
        EXPECT_EQ(whole_file::JournalFolder(false), "");
        EXPECT_EQ(whole_file::JournalFolder(true), "");
    }
    EXPECT_EQ(testing_support::FolderListing(home + "/.local/state/kyt-saves"), std::vector<std::string>{});
}

// The way to the state folder is judged as a save walks it: the journals' folder is taken only
// where no one but the user and the superuser could swap a name on the way. Each row: how the
// state folder is reached, and whether it is taken (and so made).
TEST(SaveJournal, IsTakenOnlyWhereNoOneElseCanSwapAFolderOnTheWay) {
    if (::geteuid() != 0) GTEST_SKIP() << "folders of several users need the superuser";
    using testing_support::kMember;
    using testing_support::kOtherMember;
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const auto folder = [&](const std::string& name, const Account& owner, gid_t group, mode_t mode) {
        fs::create_directory(dir.path() / name);
        ASSERT_EQ(::chown(dir.file(name).c_str(), owner.uid, group), 0);
        ASSERT_EQ(::chmod(dir.file(name).c_str(), mode), 0);
    };
    folder("sticky", testing_support::kSuperuser, 0, 01777);  // as /tmp
    folder("sticky/own", kMember, kMember.gid, 0700);
    folder("sticky/others", kOtherMember, kOtherMember.gid, 0755);
    folder("team", testing_support::kTeamLeader, testing_support::kTeamGroup, 02770);
    folder("leaders", testing_support::kTeamLeader, testing_support::kTeamLeader.gid, 0755);
    folder("own", kMember, kMember.gid, 0755);
    for (const char* name : {"sticky/others/own", "team/own", "leaders/own", "own/real", "own/aim"})
        folder(name, kMember, kMember.gid, 0700);
    testing_support::LinkOf(kMember, dir.file("own/real"), dir.file("sticky/own/link"));
    testing_support::LinkOf(kOtherMember, dir.file("own/aim"), dir.file("sticky/planted"));
    const struct {
        const char* state;  // XDG_STATE_HOME below the test's folder
        bool taken;
        const char* made;  // where the state folder is then
    } rows[] = {
        {"sticky/own/state", true, "sticky/own/state"},
        {"sticky/own/link/state", true, "own/real/state"},  // the user's own link
        {"sticky/planted/state", false, "own/aim/state"},   // another user's link
        {"sticky/others/own/state", false, "sticky/others/own/state"},  // in another user's folder
        {"team/own/state", false, "team/own/state"},        // in a folder the team may write
        {"leaders/own/state", false, "leaders/own/state"},  // in another user's folder
    };
    EXPECT_TRUE(RunAs(kMember, [&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.state);
            StateHome env(dir.file(row.state).c_str(), nullptr);
            EXPECT_EQ(whole_file::JournalFolder(true), row.taken ? dir.file(row.state) + "/kyt-saves" : "");
            EXPECT_EQ(fs::is_directory(dir.file(row.made) + "/kyt-saves"), row.taken);
            EXPECT_EQ(fs::exists(dir.file(row.made)), row.taken);
        }
    }));
}

// The state folder lies in a team's folder, and another member swaps it for a link of theirs
// in a loop, to the user's private folder and to a folder of their own the user may write,
// while the user saves a file in place over and over: every save goes through (without a
// journal: the way to the state folder can be swapped), and nothing is made in either folder.
TEST(SaveJournal, AStateFolderSwappedForAMembersLinkGetsNoJournalAnywhere) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    using testing_support::kMember;
    using testing_support::kOtherMember;
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string own = fs::path(testing_support::PrivateFile(dir.path(), kMember, "notes.txt", [](const std::string& p) {
                                         WriteFile(p, "n");
                                     })).parent_path().string();
    testing_support::MakeTeamFolder(dir.path() / "team", testing_support::TeamFolders()[0]);
    const std::string state = dir.file("team/state");
    fs::create_directory(state);
    ASSERT_EQ(::chown(state.c_str(), kMember.uid, kMember.gid), 0);
    ASSERT_EQ(::chmod(state.c_str(), 0700), 0);
    const std::string theirs = dir.file("theirs");
    fs::create_directory(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), kOtherMember.uid, testing_support::kTeamGroup), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 02770), 0);
    // A file of the superuser's that all may write, in its folder: saved in place.
    fs::create_directory(dir.path() / "data");
    const std::string file = dir.file("data/list.txt");
    WriteFile(file, "start\n");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    int turn = 0;
    testing_support::Repeated swapping(kOtherMember, [&] {
        const std::string away = state + ".away" + std::to_string(++turn);
        if (::rename(state.c_str(), away.c_str()) != 0) return true;
        (void)::symlink((turn % 2 ? own : theirs).c_str(), state.c_str());
        (void)::unlink(state.c_str());
        // Where the user made a state folder anew meanwhile, that one is taken away next.
        if (::rename(away.c_str(), state.c_str()) != 0) (void)::rmdir(away.c_str());
        return true;
    });
    ASSERT_TRUE(swapping.Running());
    EXPECT_TRUE(RunAs(kMember, [&] {
        StateHome env(state.c_str(), nullptr);
        for (int i = 0; i < 1000; ++i) {
            const whole_file::Result saved = whole_file::Write(file, "save " + std::to_string(i) + "\n");
            ASSERT_TRUE(saved) << saved.Text();
        }
    }));
    EXPECT_GT(swapping.Stop(), 0);
    EXPECT_EQ(testing_support::ReadFile(file), "save 999\n");
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "saved in place";
    EXPECT_EQ(testing_support::FolderListing(own), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(testing_support::FolderListing(theirs), std::vector<std::string>{});
    EXPECT_EQ(testing_support::FolderListing(dir.path() / "team"), std::vector<std::string>{"state"});
    EXPECT_EQ(testing_support::FolderListing(state), std::vector<std::string>{});
}

// A state folder of this process's own, for the journals of the tests below.
class JournalOfAFile : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(dir.path() / "state");
        ASSERT_EQ(::chmod(dir.file("state").c_str(), 0700), 0);
        file = dir.file("list.tsv");
        WriteFile(file, "old\n");
        fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::fstat(fd, &st), 0);
    }
    void TearDown() override {
        if (fd >= 0) ::close(fd);
    }
    std::vector<std::string> Listing() { return testing_support::FolderListing(dir.file("state/kyt-saves")); }

    TempDir dir;
    StateHome env{dir.file("state").c_str(), nullptr};
    std::string file;
    int fd = -1;
    struct stat st {};
};

// The journals' folder as the last save held it is taken again only while its path still
// leads to it and it is the user's alone: moved away and made anew, the new one takes the
// journal; put back as a link of the user's own, none is written; opened to others, it is
// closed again.
TEST_F(JournalOfAFile, AFolderChangedSinceTheLastJournalIsJudgedAnew) {
    const std::string journals = dir.file("state/kyt-saves"), away = dir.file("away");
    ASSERT_NE(whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path, "");
    ASSERT_EQ(::rename(journals.c_str(), away.c_str()), 0);
    const whole_file::JournalFile anew = whole_file::WriteJournal(file, fd, st, "old\n", "newer\n");
    EXPECT_EQ(anew.path, journals + "/" + testing_support::FolderListing(away).front());
    EXPECT_EQ(Listing(), testing_support::FolderListing(away));
    fs::remove_all(journals);
    fs::create_directory_symlink(away, journals);
    EXPECT_EQ(whole_file::WriteJournal(file, fd, st, "old\n", "newest\n").path, "");
    ASSERT_EQ(::unlink(journals.c_str()), 0);
    ASSERT_EQ(::rename(away.c_str(), journals.c_str()), 0);
    ASSERT_NE(whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path, "");
    ASSERT_EQ(::chmod(journals.c_str(), 0755), 0);
    ASSERT_NE(whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path, "");
    EXPECT_EQ(ModeOf(journals), 0700u);
    whole_file::Journal j;
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_EQ(j.new_bytes, "new\n");
}

// Read back as written: the old content, the new one and the file's path, whatever bytes they
// hold; the journal is the file's under its device and number.
TEST_F(JournalOfAFile, HoldsTheOldAndTheNewContent) {
    const std::string old_bytes("old\0\nline\n", 10), new_bytes = std::string("new\n") + std::string(70000, '\0') + "x";
    const std::string journal = whole_file::WriteJournal(file, fd, st, old_bytes, new_bytes).path;
    ASSERT_NE(journal, "");
    EXPECT_EQ(Listing(), std::vector<std::string>{fs::path(journal).filename().string()});
    whole_file::Journal j;
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_EQ(j.file.path, journal);
    EXPECT_EQ(j.target, file);
    EXPECT_EQ(j.old_bytes, old_bytes);
    EXPECT_EQ(j.new_bytes, new_bytes);
    EXPECT_TRUE(whole_file::JournalLeft(st));
    // A relative path is kept as the folder it was meant in gives it.
    const fs::path here = fs::current_path();
    fs::current_path(dir.path());
    ASSERT_NE(whole_file::WriteJournal("list.tsv", fd, st, "a", "b").path, "");
    fs::current_path(here);
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_EQ(j.target, file);
}

// Two files of one number on two file systems (the device alone differs): each keeps its own
// journal, and neither is taken for the other's.
TEST_F(JournalOfAFile, TwoFilesOfOneNumberOnTwoFileSystemsKeepTheirJournalsApart) {
    struct stat other = st;
    other.st_dev = st.st_dev ^ 0x10;
    ASSERT_NE(whole_file::WriteJournal(file, fd, st, "old", "this file's").path, "");
    EXPECT_FALSE(whole_file::JournalLeft(other));
    ASSERT_NE(whole_file::WriteJournal(file, fd, other, "old", "the other's").path, "");
    EXPECT_EQ(Listing().size(), 2u);
    whole_file::Journal j;
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_EQ(j.new_bytes, "this file's");
    ASSERT_TRUE(whole_file::JournalOf(fd, other, j));
    EXPECT_EQ(j.new_bytes, "the other's");
    EXPECT_EQ(Listing().size(), 2u);
}

// Under a file's name a journal written for another file (another number that names it alike
// is not possible; the same number with another birth time is a new file), one of the older
// format, one cut off while it was written: none is applied, each is removed.
TEST_F(JournalOfAFile, OnlyAWholeJournalOfThisFormatForThisVeryFileIsRead) {
    const std::string journal = whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path;
    ASSERT_NE(journal, "");
    const std::string written = testing_support::ReadFile(journal);
    whole_file::Journal j;

    // A file made later that got the number again (its birth time tells it apart).
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::string later = dir.file("later.tsv");
    WriteFile(later, "old\n");
    const int later_fd = ::open(later.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(later_fd, 0);
    struct statx a, b;
    const bool births = ::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &a) == 0 &&
                        ::statx(later_fd, "", AT_EMPTY_PATH, STATX_BTIME, &b) == 0 && (a.stx_mask & STATX_BTIME) &&
                        (b.stx_mask & STATX_BTIME) &&
                        (a.stx_btime.tv_sec != b.stx_btime.tv_sec || a.stx_btime.tv_nsec != b.stx_btime.tv_nsec);
    if (births) {
        EXPECT_FALSE(whole_file::JournalOf(later_fd, st, j));
        EXPECT_EQ(j.new_bytes, "");
        EXPECT_EQ(Listing(), std::vector<std::string>{});
    }
    ::close(later_fd);

    // The format's line, the record of the save's writes, then the line of numbers.
    const std::size_t record = written.find('\n') + 1, at = written.find('\n', record) + 1;
    const std::string numbers = written.substr(at, written.find('\n', at) - at + 1);
    auto record_with = [&](std::size_t offset, const std::string& text) {
        std::string t = written;
        t.replace(record + offset, text.size(), text);
        return t;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases{
        {"of another device", [&] {
             std::string t = written;
             t.replace(at, numbers.find(' '), std::to_string(st.st_dev + 1));
             return t;
         }()},
        {"of another number", [&] {
             std::string t = written;
             const std::size_t ino = at + numbers.find(' ') + 1;
             t.replace(ino, numbers.find(' ', numbers.find(' ') + 1) - numbers.find(' ') - 1, std::to_string(st.st_ino + 1));
             return t;
         }()},
        {"cut off", written.substr(0, written.size() - 1)},
        {"longer than it says", written + "more"},
        {"of the first format", "kyt save journal 1\n" + file + "\n4\nnew\n"},
        {"of the second format (no record of the save's writes)", "kyt save journal 2\n" + written.substr(at)},
        {"a number that is none", written.substr(0, at) + "x" + written.substr(at)},
        {"a record's state that is none", record_with(37, "x")},
        {"a record's number that is none", record_with(39, "x")},
        {"a record of another length", written.substr(0, at - 2) + written.substr(at - 1)},
        {"something else", "something else\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(journal, c.text);
        EXPECT_FALSE(whole_file::JournalOf(fd, st, j));
        EXPECT_EQ(j.new_bytes, "");
        EXPECT_EQ(Listing(), std::vector<std::string>{});
    }
    WriteFile(journal, written);
    EXPECT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_EQ(j.new_bytes, "new\n");
}

// A part of a journal whose writing was cut off goes; one that a running save is writing
// (it holds its lock) stays.
TEST_F(JournalOfAFile, PartsOfJournalsGoOnlyWhereNoSaveWritesThem) {
    ASSERT_NE(whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path, "");
    const std::string journal = Listing().front();
    const std::string cut = dir.file("state/kyt-saves/" + journal + ".part1"),
                      running = dir.file("state/kyt-saves/" + journal + ".part2");
    WriteFile(cut, "kyt save journal 2\n");
    WriteFile(running, "kyt save journal 2\n");
    const int writer = ::open(running.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    whole_file::Journal j;
    EXPECT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_EQ(Listing(), (std::vector<std::string>{journal, journal + ".part2"}));
    WriteFile(cut, "");
    EXPECT_EQ(whole_file::LeftJournals().size(), 1u);
    EXPECT_EQ(Listing(), (std::vector<std::string>{journal, journal + ".part2"}));
    ::close(writer);
    EXPECT_EQ(whole_file::LeftJournals().size(), 1u);
    EXPECT_EQ(Listing(), std::vector<std::string>{journal});
}

// The descriptors of this process a program started now would inherit (not closed on exec).
std::vector<int> InheritedDescriptors() {
    std::vector<int> open;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) open.push_back(fd);
    }
    std::sort(open.begin(), open.end());
    return open;
}

// While the journals' folder is read for its names (the journals left, a file's own journal),
// no descriptor of it is open that a program another thread starts meanwhile would inherit.
TEST_F(JournalOfAFile, TheFolderReadForItsNamesIsNeverHandedToAProgramStarted) {
    ASSERT_NE(whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path, "");
    static std::vector<int> before;
    static std::vector<std::vector<int>> during;
    before = InheritedDescriptors();
    during.clear();
    whole_file::SetJournalNamesReadHookForTest([] { during.push_back(InheritedDescriptors()); });
    EXPECT_EQ(whole_file::LeftJournals().size(), 1u);
    whole_file::Journal j;
    EXPECT_TRUE(whole_file::JournalOf(fd, st, j));
    whole_file::SetJournalNamesReadHookForTest(nullptr);
    ASSERT_EQ(during.size(), 2u);
    for (const std::vector<int>& open : during) EXPECT_EQ(open, before);
}

// The record of a save's writes read back: the file's stamp as the save found it; while a
// write goes on, that stamp and that a write follows (its own stamp is not known yet); after
// it, the stamp it left. A record from before the system started again is not trusted.
TEST_F(JournalOfAFile, TheRecordOfTheSavesWritesIsReadBack) {
    const whole_file::JournalFile journal = whole_file::WriteJournal(file, fd, st, "old\n", "new content\n");
    ASSERT_NE(journal.path, "");
    struct stat found, written;
    ASSERT_EQ(::fstat(fd, &found), 0);
    whole_file::Journal j;
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_TRUE(j.left == whole_file::StampOf(found));
    EXPECT_TRUE(j.left_known);
    {
        whole_file::SaveProgress progress(fd, journal);
        progress.Writing();
        ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
        EXPECT_TRUE(j.left == whole_file::StampOf(found));
        EXPECT_FALSE(j.left_known);
        ASSERT_EQ(::pwrite(fd, "new content\n", 12, 0), 12);
        progress.Written();
    }
    ASSERT_EQ(::fstat(fd, &written), 0);
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_TRUE(j.left == whole_file::StampOf(written));
    EXPECT_FALSE(j.left == whole_file::StampOf(found));
    EXPECT_TRUE(j.left_known);
    EXPECT_EQ(j.old_bytes, "old\n");
    EXPECT_EQ(j.new_bytes, "new content\n");
    whole_file::SetBootForTest("the system's next start");
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    whole_file::SetBootForTest("");
    EXPECT_TRUE(j.left == whole_file::StampOf(written));
    EXPECT_FALSE(j.left_known);
}

// A start of the program while a save writes its journal (the part not yet under its name)
// leaves that part: the save holds its lock until it is the journal.
bool gPartStayed = false;

void StartWhileThePartIsWritten(const std::string& part) {
    whole_file::RemoveStaleJournals();
    gPartStayed = fs::exists(part);
}

TEST_F(JournalOfAFile, AStartLeavesAJournalBeingWritten) {
    gPartStayed = false;
    whole_file::SetJournalPartHookForTest(StartWhileThePartIsWritten);
    const std::string journal = whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path;
    whole_file::SetJournalPartHookForTest(nullptr);
    EXPECT_TRUE(gPartStayed);
    ASSERT_NE(journal, "");
    EXPECT_EQ(Listing(), std::vector<std::string>{fs::path(journal).filename().string()});
    whole_file::Journal j;
    ASSERT_TRUE(whole_file::JournalOf(fd, st, j));
    EXPECT_EQ(j.new_bytes, "new\n");
}

// The journals of the folder, each with its file; those that can tell nothing go, and what
// is not a journal stays.
TEST_F(JournalOfAFile, TheFolderListsEachJournalWithItsFile) {
    const std::string second = dir.file("second.tsv");
    WriteFile(second, "old\n");
    struct stat st2;
    ASSERT_EQ(::stat(second.c_str(), &st2), 0);
    ASSERT_NE(whole_file::WriteJournal(file, fd, st, "old\n", "new\n").path, "");
    ASSERT_NE(whole_file::WriteJournal(second, fd, st2, "old\n", "new\n").path, "");
    WriteFile(dir.file("state/kyt-saves/1.2.kyt-journal"), "kyt save journal 1\n" + file + "\n4\nnew\n");
    WriteFile(dir.file("state/kyt-saves/notes.txt"), "mine\n");
    std::vector<whole_file::LeftJournal> left = whole_file::LeftJournals();
    std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.target < b.target; });
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].target, file);
    EXPECT_EQ(left[0].dev, st.st_dev);
    EXPECT_EQ(left[0].ino, st.st_ino);
    EXPECT_EQ(left[1].target, second);
    EXPECT_EQ(left[1].ino, st2.st_ino);
    EXPECT_EQ(Listing().size(), 3u);
    EXPECT_FALSE(fs::exists(dir.file("state/kyt-saves/1.2.kyt-journal")));
}

// What a file holds against a save's old and new content, built by hand from how the save
// writes: the first half, then the rest, then the end cut; a kill stops it anywhere, a power
// cut keeps any page old or new, and the size of a growing file without the bytes (zeros).
TEST(SaveLeft, TellsTheSavesOwnStatesFromAnyOther) {
    using whole_file::SaveLeft;
    std::string grow_old, grow_new;
    for (int i = 0; i < 3 * 4096 + 17; ++i) grow_old.push_back(static_cast<char>('a' + i % 23));
    for (int i = 0; i < 5 * 4096 + 5; ++i) grow_new.push_back(static_cast<char>('A' + i % 19));
    struct Contents {
        const char* what;
        std::string old_bytes, new_bytes;
    };
    const std::vector<Contents> saves{{"growing", grow_old, grow_new},
                                      {"shrinking", grow_new, grow_old},
                                      {"one byte longer", "key=1\n", "key=12\n"},
                                      {"from nothing", "", "key=1\n"},
                                      {"to nothing", "key=1\n", ""}};
    for (const Contents& s : saves) {
        SCOPED_TRACE(s.what);
        const std::string& o = s.old_bytes;
        const std::string& n = s.new_bytes;
        EXPECT_EQ(whole_file::WhatSaveLeft(o, n, o), SaveLeft::Old);
        EXPECT_EQ(whole_file::WhatSaveLeft(o, n, n), SaveLeft::New);
        // Killed after any number of bytes: the new ones up to there, the old ones after; a
        // shrinking file keeps its old length until its end is cut.
        for (std::size_t k = 0; k <= n.size(); ++k) {
            std::string now = n.substr(0, k);
            if (k < o.size()) now += o.substr(k);
            const SaveLeft left = whole_file::WhatSaveLeft(o, n, now);
            EXPECT_TRUE(left == SaveLeft::Partly || (now == o && left == SaveLeft::Old) ||
                        (now == n && left == SaveLeft::New))
                << k;
        }
    }
    auto page = [](const std::string& from, std::size_t p) { return from.substr(p * 4096, 4096); };
    // A power cut: pages of either, the size of a growing file without its last bytes.
    const std::string mixed = page(grow_new, 0) + page(grow_old, 1) + page(grow_new, 2) + grow_old.substr(3 * 4096) +
                              grow_new.substr(3 * 4096 + 17);
    const std::string short_end = grow_new.substr(0, 4 * 4096);
    const std::string zeros = grow_new.substr(0, 4 * 4096) + std::string(4096 + 5, '\0');
    const std::string old_head_new_tail = grow_old + grow_new.substr(grow_old.size());
    for (const std::string* now : {&mixed, &short_end, &zeros, &old_head_new_tail}) {
        SCOPED_TRACE(now - &mixed);
        EXPECT_EQ(whole_file::WhatSaveLeft(grow_old, grow_new, *now), SaveLeft::Partly);
    }
    // A shrinking file: the new content not yet cut to its end, pages mixed.
    EXPECT_EQ(whole_file::WhatSaveLeft(grow_new, grow_old, grow_old + grow_new.substr(grow_old.size())), SaveLeft::Partly);
    EXPECT_EQ(whole_file::WhatSaveLeft(grow_new, grow_old, page(grow_new, 0) + page(grow_old, 1) + grow_new.substr(2 * 4096)),
              SaveLeft::Partly);

    // Anything else: another user's save since, an administrator's cut, another file.
    std::string one_byte = grow_old;
    one_byte[5000] = '#';
    std::string zero_inside = grow_new;
    zero_inside[100] = '\0';
    std::string shifted = grow_old;
    shifted.insert(4000, "key=b\n");
    struct Other {
        const char* what;
        std::string old_bytes, new_bytes, now;
    };
    const std::vector<Other> others{
        {"another key added to the old", grow_old, grow_new, grow_old + "key=b\n"},
        {"a line put in", grow_old, grow_new, shifted},
        {"one byte neither", grow_old, grow_new, one_byte},
        {"a zero before the old end", grow_old, grow_new, zero_inside},
        {"emptied", grow_old, grow_new, ""},
        {"cut short of the old end", grow_old, grow_new, grow_old.substr(0, grow_old.size() - 1)},
        {"longer than the new", grow_old, grow_new, grow_new + "x"},
        {"zeros past the new end", grow_old, grow_new, grow_new + std::string(10, '\0')},
        {"shrinking, cut between the two ends", grow_new, grow_old, grow_new.substr(0, grow_old.size() + 1)},
        {"shrinking, emptied", grow_new, grow_old, ""},
        {"shrinking, zeros at the old end", grow_new, grow_old,
         grow_old + std::string(grow_new.size() - grow_old.size(), '\0')},
        {"another content of the new length", "key=1\n", "key=2\n", "kez=3\n"},
    };
    for (const Other& c : others) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(whole_file::WhatSaveLeft(c.old_bytes, c.new_bytes, c.now), SaveLeft::Other);
    }
}

// Whether a cut-off save is completed: on the old content only where the file has the stamp
// the save left (nobody wrote it since: another's saves may have put the same bytes back); on
// a mix of its two contents unless the file is known to be written since the save's last
// write; never on the new content or anything else. Each part of the stamp counts.
TEST(SaveLeft, ACutOffSaveIsCompletedOnlyOnAFileNobodyWroteSince) {
    whole_file::Journal j;
    j.old_bytes = "key=1\nname=a\n";
    j.new_bytes = "key=22\nname=bb\n";
    j.left = {1700000000, 123456789, 1690000000, 5, 13};
    struct stat same {};
    same.st_ctim = {1700000000, 123456789};
    same.st_mtim = {1690000000, 5};
    same.st_size = 13;
    std::vector<struct stat> since(4, same);
    since[0].st_ctim.tv_sec += 1;
    since[1].st_ctim.tv_nsec += 1;
    since[2].st_mtim.tv_nsec += 1;
    since[3].st_size += 1;
    struct Row {
        const char* what;
        std::string now;
        bool same_known, same_unknown, since_known, since_unknown;
    };
    const std::vector<Row> rows{
        {"the old content", j.old_bytes, true, true, false, false},
        {"the new one over its first 7 bytes", "key=22\name=a\n", true, true, false, true},
        {"the new one", j.new_bytes, false, false, false, false},
        {"another content", "key=1\nname=c\n", false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (const bool known : {true, false}) {
            SCOPED_TRACE(known ? "the save's last stamp known" : "cut off in a write, or the system started since");
            j.left_known = known;
            EXPECT_EQ(whole_file::ToComplete(j, same, r.now), known ? r.same_known : r.same_unknown);
            for (std::size_t i = 0; i < since.size(); ++i)
                EXPECT_EQ(whole_file::ToComplete(j, since[i], r.now), known ? r.since_known : r.since_unknown) << i;
        }
    }
}

}  // namespace
