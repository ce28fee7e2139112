// Who uses a shared file's lock file. Every user who may replace the file can use it: in a
// folder a group shares, the first member's lock file takes the folder's group and lets the
// group read and write it, and one an earlier version made that a member cannot open stops
// no save. In a sticky folder, where any user may put a file beside another's, no lock
// file there counts: the owner's programs use a lock of the owner's own, which nobody else
// may open. Run as ordinary users, for whom permissions bind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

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

TEST_F(LockFileUsers, EveryMemberOfTheFoldersGroupUsesTheLockFile) {
    constexpr gid_t kGroup = 2000;
    const Account first{1001, 1001, {1001, kGroup}}, second{1002, 1002, {1002, kGroup}};
    const fs::path folder = dir.path() / "group";
    fs::create_directory(folder);
    Own(folder, 0, kGroup, 0775);
    const std::string ini = (folder / "vzm_8261.ini").string(), lock = whole_file::LockFile(ini);
    WriteFile(ini, "");
    Own(ini, 0, kGroup, 0664);
    using whole_file::LockFault;

    // The first member's lock file is the group's, whatever that member's mask.
    EXPECT_TRUE(RunAs(first, [&] {
        ::umask(077);
        EXPECT_TRUE(AppendLine(ini, "first").lock.Held());
    }));
    ExpectOwner(lock, first.uid, kGroup, 0660);
    // The second member takes the same lock, also where the lock wants a descriptor open
    // for writing; a holder keeps that member out.
    Append(second, ini, "second", LockFault::None);
    whole_file::SetLockCallForTest(testing_support::NetworkFolderLock);
    Append(second, ini, "second, network folder", LockFault::None);
    whole_file::SetLockCallForTest(nullptr);
    {
        HeldLock held(ini);
        ASSERT_TRUE(held.Held());
        whole_file::SetLockWaitForTest(200ms);
        Append(second, ini, "second, while held", LockFault::Busy);
        whole_file::SetLockWaitForTest(0ms);
    }

    // A lock file an earlier version made (the first member's own group, readable by the
    // group only): the second member cannot open it and writes without it; the first
    // member's next update gives it the group's rights, and the lock is shared again.
    Own(lock, first.uid, first.gid, 0640);
    Append(second, ini, "second, an earlier lock file", LockFault::Unusable, EACCES);
    Append(first, ini, "first again", LockFault::None);
    ExpectOwner(lock, first.uid, kGroup, 0660);
    Append(second, ini, "second again", LockFault::None);
    EXPECT_EQ(ReadFile(ini),
              "first\nsecond\nsecond, network folder\nsecond, an earlier lock file\nfirst again\nsecond again\n");
}

TEST_F(LockFileUsers, InAStickyFolderNoLockFileBesideTheFileCounts) {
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
    // An update that waited for the held file beside would wait all of this; one that does
    // not wait is done in a fraction of it, however busy the machine.
    whole_file::SetLockWaitForTest(60s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(beside, "");
        Own(beside, c.lock_owner, c.lock_owner, c.mode);
        std::unique_ptr<HeldLock> held;
        if (c.held) held = std::make_unique<HeldLock>(beside, Account{c.lock_owner, c.lock_owner, {c.lock_owner}});
        if (c.held) ASSERT_TRUE(held->Held());
        EXPECT_TRUE(RunAs(owner, [&] {
            const auto start = std::chrono::steady_clock::now();
            const whole_file::UpdateResult u = AppendLine(list, c.what);
            EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
            EXPECT_TRUE(u.lock.Held()) << u.lock.file;
            EXPECT_TRUE(u.Written()) << u.write.Text();
        }));
        expected += std::string(c.what) + "\n";
        EXPECT_EQ(ReadFile(list), expected);
        ExpectOwner(beside, c.lock_owner, c.lock_owner, c.mode);
        fs::remove(beside);
    }

    // The owner's own lock, new or made wider by an earlier version, is one nobody else may
    // open, and so hold.
    const std::string own = testing_support::LockFileAs(owner, list);
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "an earlier lock file" : "a new lock file");
        if (earlier) Own(own, owner.uid, owner.gid, 0644);
        EXPECT_TRUE(RunAs(owner, [&] {
            ::umask(0);
            EXPECT_TRUE(AppendLine(list, "own").lock.Held());
        }));
        ExpectOwner(own, owner.uid, owner.gid, 0600);
        EXPECT_TRUE(RunAs(intruder, [&] {
            EXPECT_EQ(::open(own.c_str(), O_RDONLY), -1);
            EXPECT_EQ(errno, EACCES);
        }));
    }
}

}  // namespace
