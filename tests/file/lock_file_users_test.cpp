// Who uses a shared file's lock: the lock is on the file itself, so every user who may write
// the file takes the same one, whatever mask made the file, and nothing is left beside it. A
// user who may only read the file can hold no writer's lock; a reader's lock makes a save
// wait and then tells it. No file beside the file counts, whoever put it there. Run as
// ordinary users, for whom permissions bind.
#include <fcntl.h>
#include <sys/file.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/lock_checks.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Account;
using testing_support::AppendLine;
using testing_support::HeldLock;
using testing_support::ReadFile;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::WriteFile;

class LockFileUsers : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    }
    void TearDown() override {
        whole_file::SetLockWaitForTest(0ms);
        whole_file::SetLockCallForTest(nullptr);
    }
    // A file or folder of the owner with the mode.
    static void Own(const fs::path& p, uid_t uid, gid_t gid, mode_t mode) {
        ASSERT_EQ(::chown(p.c_str(), uid, gid), 0);
        ASSERT_EQ(::chmod(p.c_str(), mode), 0);
    }
    static void ExpectOwner(const std::string& p, uid_t uid, gid_t gid, mode_t mode) {
        struct stat st;
        ASSERT_EQ(::lstat(p.c_str(), &st), 0) << p;
        EXPECT_EQ(st.st_uid, uid);
        EXPECT_EQ(st.st_gid, gid);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    // Appends line as account; the update's lock is to be as expected.
    static void Append(const Account& account, const std::string& file, const std::string& line,
                       whole_file::LockFault fault, int error = 0) {
        SCOPED_TRACE("user " + std::to_string(account.uid) + ": " + line);
        EXPECT_TRUE(RunAs(account, [&] {
            const whole_file::UpdateResult u = AppendLine(file, line);
            EXPECT_EQ(u.lock.fault, fault);
            if (fault == whole_file::LockFault::Unusable) EXPECT_EQ(u.lock.error, error);
            EXPECT_EQ(u.Written(), fault != whole_file::LockFault::Busy) << u.write.Text();
        }));
    }

    TempDir dir;
};

TEST_F(LockFileUsers, EveryUserWhoMayWriteTheFileTakesItsOneLock) {
    constexpr gid_t kGroup = 2000;
    const Account first{1001, 1001, {1001, kGroup}}, second{1002, 1002, {1002, kGroup}};
    const Account reader{1003, 1003, {1003}};
    const fs::path folder = dir.path() / "group";
    fs::create_directory(folder);
    Own(folder, 0, kGroup, 0775);
    const std::string ini = (folder / "vzm_8261.ini").string();
    WriteFile(ini, "");
    Own(ini, 0, kGroup, 0664);
    using whole_file::LockFault;

    // Whatever the first member's mask, the second member takes the same lock, also where
    // the lock wants a descriptor open for writing; a holder keeps that member out.
    EXPECT_TRUE(RunAs(first, [&] {
        ::umask(077);
        EXPECT_TRUE(AppendLine(ini, "first").lock.Held());
    }));
    Append(second, ini, "second", LockFault::None);
    whole_file::SetLockCallForTest(testing_support::NetworkFolderLock);
    Append(second, ini, "second, network folder", LockFault::None);
    whole_file::SetLockCallForTest(nullptr);
    {
        HeldLock held(ini, first);
        ASSERT_TRUE(held.Held());
        whole_file::SetLockWaitForTest(200ms);
        Append(second, ini, "second, while held", LockFault::Busy);
        whole_file::SetLockWaitForTest(0ms);
    }
    // A user who may only read the file holds a reader's lock at most: the writer waits and
    // is told; let go, the save goes through. That user can take no writer's lock at all.
    {
        HeldLock read(ini, reader);
        ASSERT_TRUE(read.Held());
        whole_file::SetLockWaitForTest(200ms);
        Append(second, ini, "second, while read", LockFault::Busy);
        whole_file::SetLockWaitForTest(0ms);
    }
    EXPECT_TRUE(RunAs(reader, [&] {
        const int fd = ::open(ini.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(whole_file::FileLock(fd, LOCK_EX | LOCK_NB), -1);
        EXPECT_EQ(errno, EBADF);
        ::close(fd);
    }));
    Append(second, ini, "second again", LockFault::None);
    ExpectOwner(ini, 0, kGroup, 0664);
    EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"vzm_8261.ini"});
    EXPECT_EQ(ReadFile(ini), "first\nsecond\nsecond, network folder\nsecond again\n");
}

TEST_F(LockFileUsers, InAStickyFolderNoFileBesideTheFileCounts) {
    const Account owner = testing_support::kFirstUser, intruder = testing_support::kSecondUser;
    const fs::path shared = dir.path() / "shared";
    fs::create_directory(shared);
    Own(shared, 0, 0, 01777);  // the folder's owner is the superuser, as for /tmp
    const std::string list = (shared / "list.tsv").string(), beside = (shared / ".list.tsv.kyt-lock").string();
    WriteFile(list, "");
    Own(list, owner.uid, owner.gid, 0644);
    const struct {
        const char* what;
        uid_t lock_owner;
        mode_t mode;
        bool held;
    } cases[] = {
        {"another user's, planted for none but its owner", intruder.uid, 0600, false},
        {"another user's, held", intruder.uid, 0644, true},
        {"another user's, anyone's to write, held", intruder.uid, 0666, true},
        {"the file owner's, held", owner.uid, 0600, true},
        {"the folder owner's, held", 0, 0644, true},
    };
    std::string expected;
    // A lock in the way would make the update wait: with no wait at all it would be busy.
    whole_file::SetLockWaitForTest(1ms);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(beside, "");
        Own(beside, c.lock_owner, c.lock_owner, c.mode);
        std::unique_ptr<HeldLock> held;
        if (c.held) held = std::make_unique<HeldLock>(beside, Account{c.lock_owner, c.lock_owner, {c.lock_owner}});
        if (c.held) ASSERT_TRUE(held->Held());
        EXPECT_TRUE(RunAs(owner, [&] {
            const whole_file::UpdateResult u = AppendLine(list, c.what);
            EXPECT_TRUE(u.lock.Held()) << u.lock.file;
            EXPECT_TRUE(u.Written()) << u.write.Text();
        }));
        expected += std::string(c.what) + "\n";
        EXPECT_EQ(ReadFile(list), expected);
        ExpectOwner(beside, c.lock_owner, c.lock_owner, c.mode);
        ExpectOwner(list, owner.uid, owner.gid, 0644);
        fs::remove(beside);
    }
}

}  // namespace
