// Read, change and write a file whole under its lock: processes updating one file at the
// same moment lose nothing; an update waits for another one a few seconds and then gives up
// without writing; the lock file lies beside the file the links lead to, is never a link or
// anything but a regular file (such a thing in its place stops no update), and can be
// opened by whoever may replace the file.
#include "platform/file/locked_update.h"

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
    // The lock file stays; no copy is left.
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{".shared.txt.kyt-lock", "shared.txt"}));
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
        const whole_file::UpdateResult u = whole_file::Update(f, [&](std::string& content) {
            changed = true;
            content = "new\n";
            return true;
        });
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(u.lock.fault, whole_file::LockFault::Busy);
        EXPECT_EQ(u.lock.file, dir.file(".list.tsv.kyt-lock"));
        EXPECT_FALSE(changed);
        EXPECT_FALSE(u.Written());
        EXPECT_GE(waited, 300ms);
        // it gives up after its wait, not at the holder's leisure; a busy machine may add
        // seconds to the wait, never the holder's minutes
        EXPECT_LT(waited, 300ms + 20s);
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

TEST_F(LockedUpdate, ChangeAndCheckRunUnderTheLockAndNothingIsWrittenWithoutAChange) {
    TempDir dir;
    const std::string f = dir.file("settings.ini");
    const std::string lock = whole_file::LockFile(f);
    EXPECT_EQ(lock, dir.file(".settings.ini.kyt-lock"));
    bool locked_in_change = false, locked_in_check = false;
    std::string checked;
    whole_file::UpdateResult u = whole_file::Update(
        f,
        [&](std::string& content) {
            locked_in_change = !LockFree(lock);
            content = "[A]\r\nb=1\r\n";
            return true;
        },
        [&] {
            locked_in_check = !LockFree(lock);
            checked = ReadFile(f);
        });
    EXPECT_TRUE(u.Written());
    EXPECT_TRUE(locked_in_change);
    EXPECT_TRUE(locked_in_check);
    EXPECT_EQ(checked, "[A]\r\nb=1\r\n");
    EXPECT_TRUE(LockFree(lock));  // given back after the update

    // No change: nothing written, nothing checked; the lock given back all the same.
    bool check_called = false;
    u = whole_file::Update(
        f, [](std::string& content) { content = "never"; return false; }, [&] { check_called = true; });
    EXPECT_TRUE(u.lock);
    EXPECT_FALSE(u.changed);
    EXPECT_FALSE(u.Written());
    EXPECT_FALSE(check_called);
    EXPECT_EQ(ReadFile(f), "[A]\r\nb=1\r\n");
    EXPECT_TRUE(LockFree(lock));

    // A write that fails is not checked.
    fs::create_directory(dir.path() / "folder");
    u = whole_file::Update(
        dir.file("folder"), [](std::string& content) { content = "x"; return true; }, [&] { check_called = true; });
    EXPECT_TRUE(u.lock);
    EXPECT_TRUE(u.changed);
    EXPECT_EQ(u.write.fault, whole_file::Fault::NotRegular);
    EXPECT_FALSE(check_called);
}

// What another user may have put in the lock file's place is never opened as a lock file
// nor written through, and stops no update: the file is written whole without the lock.
TEST_F(LockedUpdate, ALockFileThatIsNoRegularFileIsPassedBy) {
    const struct {
        const char* what;
        void (*plant)(const TempDir& dir, const std::string& lock);
        int error;
    } cases[] = {
        {"a link to a file",
         [](const TempDir& d, const std::string& l) {
             WriteFile(d.file("victim"), "victim's");
             fs::create_symlink(d.file("victim"), l);
         },
         ELOOP},
        {"a link to nothing", [](const TempDir& d, const std::string& l) { fs::create_symlink(d.file("new"), l); },
         ELOOP},
        {"a FIFO", [](const TempDir&, const std::string& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); }, 0},
        {"a folder", [](const TempDir&, const std::string& l) { fs::create_directory(l); }, EISDIR},
    };
    for (const Account& me : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            const std::string f = dir.file("list.tsv");
            const std::string lock = dir.file(".list.tsv.kyt-lock");
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                WriteFile(f, "old\n");
                c.plant(dir, lock);
                const whole_file::UpdateResult u = testing_support::AppendLine(f, "new");
                EXPECT_EQ(u.lock.fault, whole_file::LockFault::Unusable);
                EXPECT_EQ(u.lock.error, c.error);
                EXPECT_EQ(u.lock.file, lock);
                EXPECT_TRUE(u.Written());
                EXPECT_EQ(ReadFile(f), "old\nnew\n");
                EXPECT_FALSE(fs::exists(dir.file("new")));
                if (fs::exists(dir.file("victim"))) EXPECT_EQ(ReadFile(dir.file("victim")), "victim's");
                fs::remove(lock);
                fs::remove(dir.file("victim"));
            }
        }));
    }
}

// The lock file of a file reached through a link lies beside that file, so that every path
// to it takes the same lock. Whoever may replace the file (write its folder, whatever the
// file's mode of the moment) can open it for reading and writing, whatever the creator's
// file-mode mask; in a sticky folder, where only the file's owner replaces it, the lock lies
// in a folder of the user's own, and nobody else may open it. This user's lock file of
// another mode (made by an earlier version) is given its mode again.
TEST_F(LockedUpdate, TheLockFileLiesBesideTheTargetAndFollowsTheFoldersPermissions) {
    const struct {
        mode_t folder, file, lock;  // file 0: none yet
    } cases[] = {{0700, 0, 0600},     {0750, 0, 0600},     {0770, 0, 0660},     {02770, 0, 0660},
                 {0703, 0, 0606},     {0777, 0, 0666},     {01777, 0, 0600},    {01770, 0, 0600},
                 {0770, 0660, 0660},  {0770, 0640, 0660},  {0777, 0664, 0666},  {0777, 0646, 0666},
                 {0777, 0666, 0666},  {01777, 0666, 0600}, {0755, 0666, 0600}};
    for (const Account& me : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            fs::create_directory(dir.path() / "real");
            fs::create_symlink("real/vzm_8261.ini", dir.path() / "link.ini");
            EXPECT_EQ(whole_file::LockFile(dir.file("link.ini")), dir.file("real/.vzm_8261.ini.kyt-lock"));
            ASSERT_TRUE(Appended(dir.file("link.ini"), "through the link"));
            EXPECT_EQ(FolderListing(dir.path() / "real"),
                      (std::vector<std::string>{".vzm_8261.ini.kyt-lock", "vzm_8261.ini"}));
            EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"link.ini", "real"}));

            // A creator with a narrow mask; the usual one back at the end, whatever fails.
            struct Mask {
                mode_t before = ::umask(077);
                ~Mask() { ::umask(before); }
            } mask;
            int n = 0;
            for (const auto& c : cases) {
                SCOPED_TRACE(std::to_string(c.folder) + " " + std::to_string(c.file));
                const fs::path folder = dir.path() / ("f" + std::to_string(++n));
                const std::string file = (folder / "list.tsv").string();
                fs::create_directory(folder);
                ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
                const std::string lock = whole_file::LockFile(file);
                EXPECT_EQ(lock == (folder / ".list.tsv.kyt-lock").string(), !(c.folder & S_ISVTX)) << lock;
                if (c.file) {
                    WriteFile(file, "");
                    ASSERT_EQ(::chmod(file.c_str(), c.file), 0);
                }
                ASSERT_TRUE(Appended(file, "x"));
                struct stat st;
                ASSERT_EQ(::lstat(lock.c_str(), &st), 0);
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_EQ(st.st_mode & 07777, c.lock);
                if (!c.file) continue;  // the file made now has the mask's mode
                const mode_t other = c.lock == 0600 ? 0644 : 0600;
                ASSERT_EQ(::chmod(lock.c_str(), other), 0);
                ASSERT_TRUE(Appended(file, "y"));
                ASSERT_EQ(::lstat(lock.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, c.lock);
                EXPECT_EQ(ReadFile(file), "x\ny\n");
            }
        }));
    }
}

// A file whose name leaves no room for the lock's suffix in the folder's longest name (255
// bytes) is updated all the same, under a lock of a short name of its own beside it, which
// every process takes: updates at the same moment lose nothing.
TEST_F(LockedUpdate, AFileOfALongNameHasALockOfAShortName) {
    ASSERT_EQ(::pathconf(fs::temp_directory_path().c_str(), _PC_NAME_MAX), 255);
    const struct {
        std::size_t laenge;
        bool eigener_name;  // ".<name>.kyt-lock" fits in 255 bytes
    } cases[] = {{245, true}, {246, false}, {255, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laenge);
        TempDir dir;
        const std::string name = std::string(c.laenge - 4, 'n') + ".ini";
        const std::string f = dir.file(name);
        const std::vector<int> codes = RunTogether(3, [&](int child) {
            return Appended(f, "line " + std::to_string(child)) ? 0 : 1;
        });
        EXPECT_EQ(codes, (std::vector<int>{0, 0, 0}));
        std::string text = ReadFile(f);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
        const std::vector<std::string> listing = FolderListing(dir.path());
        ASSERT_EQ(listing.size(), 2u);
        const std::string lock = listing[0] == name ? listing[1] : listing[0];
        EXPECT_EQ(whole_file::LockFile(f), dir.file(lock));
        if (c.eigener_name) {
            EXPECT_EQ(lock, "." + name + ".kyt-lock");
        } else {
            EXPECT_EQ(lock.rfind(".kyt-lock.", 0), 0u) << lock;
            EXPECT_EQ(lock.size(), 26u);
        }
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
