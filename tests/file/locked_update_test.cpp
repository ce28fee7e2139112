// Read, change and write a file whole under its lock: processes updating one file at the
// same moment lose nothing, whether they find it or make it; an update waits for another one
// a few seconds and then gives up without writing; the lock is the one on the file the links
// lead to, and nothing is left beside the file.
#include "platform/file/locked_update.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/file/lock_call.h"
#include "support/as_user.h"
#include "support/lock_checks.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Account;
using testing_support::FolderListing;
using testing_support::HeldLock;
using testing_support::LockFree;
using testing_support::ReadFile;
using testing_support::RunAs;
using testing_support::RunTogether;
using testing_support::TempDir;
using testing_support::TestUsers;
using testing_support::WriteFile;

// The lock's wait for one test.
class LockedUpdate : public ::testing::Test {
protected:
    void TearDown() override { whole_file::SetLockWaitForTest(0ms); }
};

// Appends a line to the file as it is now; whether it was written.
bool Appended(const std::string& path, const std::string& line) {
    return testing_support::AppendLine(path, line).Written();
}

TEST_F(LockedUpdate, UpdatesOfProcessesAtTheSameMomentLoseNothing) {
    TempDir dir;
    const std::string f = dir.file("shared.txt");
    constexpr int kProcesses = 4, kUpdates = 25;
    auto line = [](int child, int i) { return "process " + std::to_string(child) + " update " + std::to_string(i); };
    const std::vector<int> failed = RunTogether(kProcesses, [&](int child) {
        int failures = 0;
        for (int i = 0; i < kUpdates; ++i) failures += Appended(f, line(child, i)) ? 0 : 1;
        return failures;
    });
    EXPECT_EQ(failed, std::vector<int>(kProcesses, 0));
    const std::string text = ReadFile(f);
    for (int child = 0; child < kProcesses; ++child)
        for (int i = 0; i < kUpdates; ++i) EXPECT_NE(text.find(line(child, i) + "\n"), std::string::npos) << line(child, i);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kProcesses * kUpdates);
    // Nothing is left beside the file.
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"shared.txt"}));
}

TEST_F(LockedUpdate, AnUpdateWaitsForAnotherProcessAFewSecondsThenGivesUp) {
    TempDir dir;
    const std::string f = dir.file("list.tsv");
    WriteFile(f, "old\n");
    whole_file::SetLockWaitForTest(300ms);
    {
        HeldLock held(f);
        ASSERT_TRUE(held.Held());
        bool changed = false;
        const auto start = std::chrono::steady_clock::now();
        const whole_file::UpdateResult u = whole_file::Update(f, 1 << 20, [&](const whole_file::Result&, std::string& content) {
            changed = true;
            content = "new\n";
            return true;
        });
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(u.lock.fault, whole_file::LockFault::Busy);
        EXPECT_EQ(u.lock.file, f);
        EXPECT_FALSE(changed);
        EXPECT_FALSE(u.Written());
        EXPECT_GE(waited, 300ms);
        EXPECT_LT(waited, 60s);
        EXPECT_EQ(ReadFile(f), "old\n");
    }
    // A holder that lets go within the wait is waited for (a wait far longer than the
    // holder's 200 ms, however late a busy machine lets it go).
    whole_file::SetLockWaitForTest(60s);
    auto held = std::make_unique<HeldLock>(f);
    ASSERT_TRUE(held->Held());
    std::thread release([&held] {
        std::this_thread::sleep_for(200ms);
        held.reset();
    });
    EXPECT_TRUE(Appended(f, "after the wait"));
    release.join();
    EXPECT_EQ(ReadFile(f), "old\nafter the wait\n");
}

// A reader's lock (on the content, as whole_file::Read takes it) keeps out no update that
// replaces the file: it goes ahead at once, and the reader goes on reading what it opened.
TEST_F(LockedUpdate, AReaderKeepsOutNoUpdateThatReplacesTheFile) {
    TempDir dir;
    const std::string f = dir.file("list.tsv");
    WriteFile(f, "old\n");
    const int reader = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(whole_file::FileLock(reader, LOCK_SH | LOCK_NB | whole_file::kContent), 0);
    // Had the reader's lock been in the way, the update would have found the file busy.
    whole_file::SetLockWaitForTest(1ms);
    const whole_file::UpdateResult u = testing_support::AppendLine(f, "new");
    EXPECT_TRUE(u.lock.Held());
    EXPECT_TRUE(u.Written()) << u.write.Text();
    EXPECT_EQ(ReadFile(f), "old\nnew\n");
    char buffer[16];
    EXPECT_EQ(::pread(reader, buffer, sizeof buffer, 0), 4);
    EXPECT_EQ(std::string(buffer, 4), "old\n");
    ::close(reader);
}

TEST_F(LockedUpdate, ChangeAndCheckRunUnderTheLockAndNothingIsWrittenWithoutAChange) {
    TempDir dir;
    const std::string f = dir.file("settings.ini"), lock = f;
    WriteFile(f, "");
    bool locked_in_change = false, locked_in_check = false;
    std::string checked, given;
    whole_file::Result read_back;
    whole_file::UpdateResult u = whole_file::Update(
        f, 1 << 20,
        [&](const whole_file::Result& read, std::string& content) {
            locked_in_change = !LockFree(lock);
            EXPECT_TRUE(read) << read.Text();
            given = content;
            content = "[A]\r\nb=1\r\n";
            return true;
        },
        [&](const whole_file::Result& read, const std::string& written) {
            locked_in_check = !LockFree(lock);
            read_back = read;
            checked = written;
        });
    EXPECT_TRUE(u.Written());
    EXPECT_TRUE(locked_in_change);
    EXPECT_TRUE(locked_in_check);
    EXPECT_EQ(given, "");
    EXPECT_TRUE(read_back) << read_back.Text();
    EXPECT_EQ(checked, "[A]\r\nb=1\r\n");
    EXPECT_TRUE(LockFree(lock));  // given back after the update

    // No change: nothing written, nothing checked; the lock given back all the same. The change
    // is given what the file holds.
    bool check_called = false;
    u = whole_file::Update(
        f, 1 << 20,
        [&](const whole_file::Result&, std::string& content) {
            given = content;
            content = "never";
            return false;
        },
        [&](const whole_file::Result&, const std::string&) { check_called = true; });
    EXPECT_TRUE(u.lock);
    EXPECT_FALSE(u.changed);
    EXPECT_FALSE(u.Written());
    EXPECT_FALSE(check_called);
    EXPECT_EQ(given, "[A]\r\nb=1\r\n");
    EXPECT_EQ(ReadFile(f), "[A]\r\nb=1\r\n");
    EXPECT_TRUE(LockFree(lock));

    // A file past the limit is given as too large, and nothing of it.
    u = whole_file::Update(f, 4, [&](const whole_file::Result& read, std::string& content) {
        EXPECT_EQ(read.fault, whole_file::Fault::TooLarge);
        given = content;
        return false;
    });
    EXPECT_EQ(given, "");

    // A file the write refuses is neither read nor changed, nor checked; a missing file is told
    // as missing.
    fs::create_directory(dir.path() / "folder");
    bool change_called = false;
    u = whole_file::Update(
        dir.file("folder"), 1 << 20,
        [&](const whole_file::Result&, std::string& content) {
            change_called = true;
            content = "x";
            return true;
        },
        [&](const whole_file::Result&, const std::string&) { check_called = true; });
    EXPECT_TRUE(u.lock);
    EXPECT_FALSE(u.changed);
    EXPECT_EQ(u.write.fault, whole_file::Fault::NotRegular);
    EXPECT_FALSE(change_called);
    EXPECT_FALSE(check_called);
    u = whole_file::Update(dir.file("new.ini"), 1 << 20, [](const whole_file::Result& read, std::string& content) {
        EXPECT_EQ(read.fault, whole_file::Fault::Missing);
        content = "made";
        return true;
    });
    EXPECT_TRUE(u.Written());
    EXPECT_EQ(ReadFile(dir.file("new.ini")), "made");
}

// What anyone put where a lock file once lay beside the file (a link, a FIFO, a folder) is
// never opened nor written through, and neither stops nor delays an update.
TEST_F(LockedUpdate, NothingBesideTheFileIsOpenedOrCounts) {
    const struct {
        const char* what;
        void (*plant)(const TempDir& dir, const std::string& beside);
    } cases[] = {
        {"a link to a file",
         [](const TempDir& d, const std::string& l) {
             WriteFile(d.file("victim"), "victim's");
             fs::create_symlink(d.file("victim"), l);
         }},
        {"a link to nothing", [](const TempDir& d, const std::string& l) { fs::create_symlink(d.file("new"), l); }},
        {"a FIFO", [](const TempDir&, const std::string& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); }},
        {"a folder", [](const TempDir&, const std::string& l) { fs::create_directory(l); }},
    };
    whole_file::SetLockWaitForTest(1ms);
    for (const Account& me : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            const std::string f = dir.file("list.tsv");
            const std::string beside = dir.file(".list.tsv.kyt-lock");
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                WriteFile(f, "old\n");
                c.plant(dir, beside);
                const whole_file::UpdateResult u = testing_support::AppendLine(f, "new");
                EXPECT_EQ(u.lock.fault, whole_file::LockFault::None);
                EXPECT_EQ(u.lock.file, f);
                EXPECT_TRUE(u.Written());
                EXPECT_EQ(ReadFile(f), "old\nnew\n");
                EXPECT_FALSE(fs::exists(dir.file("new")));
                if (fs::exists(dir.file("victim"))) EXPECT_EQ(ReadFile(dir.file("victim")), "victim's");
                fs::remove(beside);
                fs::remove(dir.file("victim"));
            }
        }));
    }
}

// Every path to a file takes the one lock of the file its links lead to: a holder of the
// file's lock keeps out an update through a link. The file keeps its mode; a new one takes
// the creator's mask; nothing is left in either folder.
TEST_F(LockedUpdate, TheLockIsTheOneOfTheFileTheLinksLeadTo) {
    for (const Account& me : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            fs::create_directory(dir.path() / "real");
            fs::create_symlink("real/vzm_8261.ini", dir.path() / "link.ini");
            struct Mask {
                mode_t before = ::umask(027);
                ~Mask() { ::umask(before); }
            } mask;
            ASSERT_TRUE(Appended(dir.file("link.ini"), "through the link"));
            struct stat st;
            ASSERT_EQ(::lstat(dir.file("real/vzm_8261.ini").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            ASSERT_EQ(::chmod(dir.file("real/vzm_8261.ini").c_str(), 0664), 0);
            {
                HeldLock held(dir.file("real/vzm_8261.ini"));
                ASSERT_TRUE(held.Held());
                whole_file::SetLockWaitForTest(100ms);
                EXPECT_EQ(testing_support::AppendLine(dir.file("link.ini"), "x").lock.fault,
                          whole_file::LockFault::Busy);
                whole_file::SetLockWaitForTest(0ms);
            }
            ASSERT_TRUE(Appended(dir.file("link.ini"), "again"));
            ASSERT_EQ(::lstat(dir.file("real/vzm_8261.ini").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0664u);
            EXPECT_EQ(ReadFile(dir.file("real/vzm_8261.ini")), "through the link\nagain\n");
            EXPECT_EQ(FolderListing(dir.path() / "real"), (std::vector<std::string>{"vzm_8261.ini"}));
            EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"link.ini", "real"}));
        }));
    }
}

// A file of the folder's longest name (255 bytes) is updated by processes at the same moment
// all the same, whether they make it or find it.
TEST_F(LockedUpdate, AFileOfTheLongestNameIsUpdatedTogether) {
    ASSERT_EQ(::pathconf(fs::temp_directory_path().c_str(), _PC_NAME_MAX), 255);
    for (const std::size_t laenge : {245u, 246u, 255u}) {
        SCOPED_TRACE(laenge);
        TempDir dir;
        const std::string name = std::string(laenge - 4, 'n') + ".ini";
        const std::string f = dir.file(name);
        for (int round = 0; round < 2; ++round) {
            const std::vector<int> codes = RunTogether(3, [&](int child) {
                return Appended(f, "line " + std::to_string(child)) ? 0 : 1;
            });
            EXPECT_EQ(codes, (std::vector<int>{0, 0, 0}));
        }
        std::string text = ReadFile(f);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
        EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{name});
    }
}

}  // namespace

namespace {

// An update of no file at all (a settings file not yet named) writes nothing and leaves no
// lock file in the folder the program runs in.
TEST(LockedUpdateOfNoFile, LeavesNothingWhereTheProgramRuns) {
    TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const whole_file::UpdateResult u = testing_support::AppendLine("", "line");
    fs::current_path(before);
    EXPECT_FALSE(u.Written());
    EXPECT_EQ(u.lock.fault, whole_file::LockFault::Unusable);
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{});
}

}  // namespace
