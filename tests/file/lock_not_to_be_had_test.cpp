// A lock that cannot be had for any reason but another writer holding it stops no update.
// A network folder's lock is one on the whole file, which an exclusive lock takes only
// through a descriptor open for writing: the file is opened so, and the lock is held there
// as anywhere. Where the file system has no lock to give (no lock service, no such call),
// the file is written whole without it, all or nothing as ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/lock_checks.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::AppendLine;
using testing_support::FolderListing;
using testing_support::LockCallForTest;
using testing_support::LockFree;
using testing_support::NetworkFolderLock;
using testing_support::ReadFile;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::TestUsers;
using testing_support::WriteFile;

TEST(LockNotToBeHad, ANetworkFolderLockIsHeldThroughADescriptorOpenForWriting) {
    LockCallForTest network(NetworkFolderLock);
    for (const Account& me : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            const std::string f = dir.file("vzm_8261.ini");
            WriteFile(f, "");
            // The file as this user made it, and after it was made read-only and writable again.
            for (const bool again : {false, true}) {
                SCOPED_TRACE(again ? "made writable again" : "as made");
                if (again) ASSERT_EQ(::chmod(f.c_str(), 0400), 0);
                if (again) ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
                bool held_in_change = false;
                const whole_file::UpdateResult u =
                    whole_file::Update(f, 1 << 20, [&](const whole_file::Result&, std::string& content) {
                    held_in_change = !LockFree(f);
                    content += "line\n";
                    return true;
                });
                EXPECT_TRUE(u.lock.Held()) << u.lock.error;
                EXPECT_TRUE(held_in_change);
                EXPECT_TRUE(u.Written());
            }
            EXPECT_EQ(ReadFile(f), "line\nline\n");
            // Processes at the same moment lose nothing there either.
            const std::vector<int> failed = testing_support::RunTogether(3, [&](int child) {
                int failures = 0;
                for (int i = 0; i < 10; ++i) {
                    const whole_file::UpdateResult u = AppendLine(f, std::to_string(child) + "/" + std::to_string(i));
                    failures += u.lock.Held() && u.Written() ? 0 : 1;
                }
                return failures;
            });
            EXPECT_EQ(failed, std::vector<int>(3, 0));
            const std::string text = ReadFile(f);
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);
        }));
    }
}

int gAnswer = 0;  // the error the lock call below gives

int NoLockToGive(int, int) {
    errno = gAnswer;
    return -1;
}

// The file is written whole (no copy left beside it) and its read-back check still runs;
// the lock's answer is kept for whoever wants to know.
TEST(LockNotToBeHad, AFileSystemWithoutTheLockIsWrittenWholeWithoutIt) {
    LockCallForTest none(NoLockToGive);
    const struct {
        const char* what;
        int error;
    } answers[] = {
        {"no lock service", ENOLCK},   {"no such operation", EOPNOTSUPP}, {"no such call", ENOSYS},
        {"an invalid lock", EINVAL},   {"a read-only descriptor", EBADF}, {"an input/output error", EIO},
        {"denied", EACCES},            {"not permitted", EPERM},
    };
    for (const Account& me : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            const std::string f = dir.file("seildb_eigene_leiter.tsv");
            WriteFile(f, "");
            std::string expected;
            for (const auto& a : answers) {
                SCOPED_TRACE(a.what);
                gAnswer = a.error;
                bool checked = false;
                const whole_file::UpdateResult u = whole_file::Update(
                    f, 1 << 20,
                    [&](const whole_file::Result&, std::string& content) {
                        content += std::string(a.what) + "\n";
                        return true;
                    },
                    [&](const whole_file::Result&, const std::string&) { checked = true; });
                expected += std::string(a.what) + "\n";
                EXPECT_TRUE(u.lock);
                EXPECT_EQ(u.lock.fault, whole_file::LockFault::Unusable);
                EXPECT_EQ(u.lock.error, a.error);
                EXPECT_TRUE(u.Written()) << u.write.Text();
                EXPECT_TRUE(checked);
                EXPECT_EQ(ReadFile(f), expected);
                EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"seildb_eigene_leiter.tsv"}));
            }
        }));
    }
}

}  // namespace

namespace {

// A file system whose lock refuses the far range of the gate (as one with 32-bit lock offsets
// would) but locks the content: a save in place goes ahead without the gate, and the content's
// lock still keeps readers and the save apart.
int NoGate(int fd, int operation) {
    if (operation & whole_file::kGate) {
        errno = EINVAL;
        return -1;
    }
    return whole_file::FileLock(fd, operation);
}

TEST(LockNotToBeHad, WithoutTheGatesRangeTheContentsLockStillKeepsReadersAndSavesApart) {
    LockCallForTest no_gate(NoGate);
    for (const Account& me : TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            ::setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);
            const std::string f = dir.file("book.xlsx");
            WriteFile(f, "old");
            // A second name: the save goes in place.
            ASSERT_EQ(::link(f.c_str(), dir.file("second.xlsx").c_str()), 0);
            EXPECT_TRUE(whole_file::Write(f, "new"));
            std::string bytes;
            EXPECT_TRUE(whole_file::Read(f, 100, bytes));
            EXPECT_EQ(bytes, "new");
            const int reader = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(reader, 0);
            ASSERT_EQ(whole_file::FileLock(reader, LOCK_SH | LOCK_NB | whole_file::kContent), 0);
            whole_file::SetLockWaitForTest(std::chrono::milliseconds(20));
            // Kept out (who holds it the stand-in cannot say: readers or a writer).
            const whole_file::Result kept = whole_file::Write(f, "kept out");
            EXPECT_TRUE(kept.fault == whole_file::Fault::InUse || kept.fault == whole_file::Fault::Busy) << kept.Text();
            ::close(reader);
            whole_file::SetLockWaitForTest(std::chrono::milliseconds(0));
            EXPECT_EQ(ReadFile(f), "new");
        }));
    }
}

}  // namespace
