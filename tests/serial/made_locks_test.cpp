// The lock files of the serial ports in a lock folder shared by an access list whose default
// list lets another member write: that member, watching the folder and opening every new file
// for writing the moment it appears, gets no write to a lock file or to the lock written under a
// name of its own to take a stale one over; every user may read the lock while it is held.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/serial/port_lock.h"
#include "serial/other_program.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/temp_dir.h"
#include "support/write_watcher.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;

const Account kOwner{1001, 1001, {1001}};
const Account kWatcher{1002, 1002, {1002}};

// A stale lock of an ended process, as a serial program writes one: made for its owner alone
// and only then opened to readers, so that the watcher gets no descriptor to it either.
void PlantStaleLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%10ld\n", testing_support::EndedProcess());
    EXPECT_EQ(::write(fd, text, static_cast<std::size_t>(n)), n);
    EXPECT_EQ(::fchmod(fd, 0644), 0);
    ::close(fd);
}

TEST(MadeLocks, AMemberWatchingTheLockFolderGetsNoWriteToALockWhileItIsMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of one user watched by another needs the superuser";
    constexpr int kRounds = 40;
    const struct {
        const char* what;
        mode_t mode;
    } folders[] = {{"a folder shared by a list", 0770}, {"a sticky folder shared by a list", 01770}};
    const char* device = "/dev/ttyKYTmade0";
    for (const auto& f : folders) {
        for (const bool stale : {false, true}) {
            SCOPED_TRACE(std::string(f.what) + (stale ? ", a stale lock taken over" : ", a lock made"));
            testing_support::TempDir dir;
            ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
            const std::string folder = dir.file("lock");
            fs::create_directory(folder);
            ASSERT_EQ(::chown(folder.c_str(), kOwner.uid, kOwner.gid), 0);
            ASSERT_EQ(::chmod(folder.c_str(), f.mode), 0);
            testing_support::SetAccess(folder, "u::rwx,u:1002:rwx,g::rwx,m::rwx,o::---");
            testing_support::SetDefaultAccess(folder, "u::rwx,u:1002:rwx,g::---,m::rwx,o::---");
            const std::string lock = folder + "/" + serial::LockFileName(device);
            testing_support::WriteWatcher watcher(folder, kWatcher);
            ASSERT_TRUE(watcher.ok());
            EXPECT_TRUE(testing_support::RunAs(kOwner, [&] {
                ::setenv("KYT_LOCK_DIR", folder.c_str(), 1);
                for (int i = 0; i < kRounds; ++i) {
                    if (stale) PlantStaleLock(lock);
                    serial::PortLock taken;
                    serial::PortHolder holder;
                    ASSERT_TRUE(taken.Acquire(device, holder));
                    ASSERT_EQ(taken.File(), lock);
                    EXPECT_EQ(taken.Note(), "");
                }
            }));
            const auto got = watcher.Stop();
            EXPECT_GE(watcher.tried(), kRounds / 2) << "the watcher saw too few of the locks made";
            EXPECT_TRUE(got.empty()) << "write descriptors to " << got.size() << " lock files";
            EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{});
            // While held, the lock is every user's to read and its owner's alone to write.
            EXPECT_TRUE(testing_support::RunAs(kOwner, [&] {
                ::setenv("KYT_LOCK_DIR", folder.c_str(), 1);
                if (stale) PlantStaleLock(lock);
                serial::PortLock taken;
                serial::PortHolder holder;
                ASSERT_TRUE(taken.Acquire(device, holder));
                EXPECT_EQ(testing_support::AccessText(lock), "user::rw-,user:1002:rwx,group::---,mask::r--,other::r--");
            }));
        }
    }
}

}  // namespace
