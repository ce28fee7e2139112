// How a save of an existing file goes where it cannot or must not replace the file by a copy:
// a copy refused, an access list that cannot be read or set-id bits the copy cannot keep, a
// file of two names: each is written in place, the file keeping its identity and every name
// the new content. A save leaves the process's other descriptors open; a growing save on a
// full disk leaves the file whole; a save kept out by readers says so, not that another
// program saves the file. Run as ordinary users where permissions matter.
//
// Not tested here (only a power cut shows them): the sync of the content written in place
// and the sync of its journal before the file is touched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file/access_list.h"
#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Account;
using testing_support::ReadFile;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::WriteFile;

const std::string kOld = std::string(3000, 'o') + "\n";
const std::string kNew = std::string(5000, 'n') + "\n";

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// A folder and file of the user (who may replace the file: it would be saved by a copy), with
// a state folder of the user's own for journals.
class SaveModes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directory(dir.path() / "state");
        ASSERT_EQ(::chmod(dir.file("state").c_str(), 0700), 0);
    }
    void TearDown() override {
        whole_file::SetCopyFailureForTest(0);
        whole_file::SetAccessReadFailureForTest(0);
        whole_file::SetModeDropForTest(0);
        whole_file::SetLockWaitForTest(0ms);
    }
    // A fresh folder of account's with its file holding kOld in mode.
    std::string UsersFile(const Account& account, const std::string& name, mode_t mode) {
        const fs::path folder = dir.path() / name;
        fs::create_directory(folder);
        const std::string file = (folder / "einseil1.dat").string();
        WriteFile(file, kOld);
        for (const std::string& p : {folder.string(), file, dir.file("state")})
            EXPECT_EQ(::chown(p.c_str(), account.uid, account.gid), 0);
        EXPECT_EQ(::chmod(file.c_str(), mode), 0);
        return file;
    }
    // Runs body as account with the journals in the state folder.
    bool As(const Account& account, const std::function<void()>& body) {
        return RunAs(account, [&] {
            ::setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);
            body();
        });
    }
    TempDir dir;
};

// The copy cannot be made (a folder that refuses new files), or the access list cannot be
// read: the file is written in place, its identity kept. Only a file system that keeps no
// access lists has none to copy, and another failure to make the copy fails the save.
TEST_F(SaveModes, ACopyOrAccessListRefusedFallsBackToInPlace) {
    const struct {
        const char* what;
        void (*fail)(int error);
        int error;
        bool saved;
        bool in_place;
    } cases[] = {
        {"copy refused: EACCES", whole_file::SetCopyFailureForTest, EACCES, true, true},
        {"copy refused: EPERM", whole_file::SetCopyFailureForTest, EPERM, true, true},
        {"copy fails: ENOSPC", whole_file::SetCopyFailureForTest, ENOSPC, false, false},
        {"access list unreadable: EIO", whole_file::SetAccessReadFailureForTest, EIO, true, true},
        {"access list unreadable: EACCES", whole_file::SetAccessReadFailureForTest, EACCES, true, true},
        {"no access lists: ENOTSUP", whole_file::SetAccessReadFailureForTest, ENOTSUP, true, false},
        {"none at all: 0", whole_file::SetCopyFailureForTest, 0, true, false},
    };
    int n = 0;
    for (const Account& user : testing_support::TestUsers()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", user " + std::to_string(user.uid));
            const std::string file = UsersFile(user, "f" + std::to_string(n++), 0640);
            const struct stat before = StatOf(file);
            EXPECT_TRUE(As(user, [&] {
                c.fail(c.error);
                const whole_file::Result r = whole_file::Write(file, kNew);
                c.fail(0);
                EXPECT_EQ(static_cast<bool>(r), c.saved) << r.Text();
                if (!c.saved) EXPECT_EQ(r.error, c.error);
            }));
            EXPECT_EQ(ReadFile(file), c.saved ? kNew : kOld);
            const struct stat after = StatOf(file);
            EXPECT_EQ(after.st_ino == before.st_ino, c.in_place || !c.saved);
            EXPECT_EQ(after.st_uid, user.uid);
            EXPECT_EQ(after.st_mode & 07777, 0640u);
            EXPECT_EQ(testing_support::FolderListing(fs::path(file).parent_path()),
                      std::vector<std::string>{"einseil1.dat"});
        }
    }
}

// Set-user and set-group bits the copy loses when it is given the access list: the file is
// written in place and keeps them; a copy that keeps them replaces the file.
TEST_F(SaveModes, SetIdBitsTheCopyCannotKeepAreKeptInPlace) {
    const struct {
        mode_t dropped;
        bool in_place;
    } cases[] = {{S_ISGID, true}, {S_ISUID, true}, {S_ISUID | S_ISGID, true}, {0, false}};
    const Account user = testing_support::BoundUser();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("dropped " + std::to_string(c.dropped));
        const std::string file = UsersFile(user, "f" + std::to_string(n++), 06775);
        const struct stat before = StatOf(file);
        ASSERT_EQ(before.st_mode & 07777, 06775u);
        EXPECT_TRUE(As(user, [&] {
            whole_file::SetModeDropForTest(c.dropped);
            EXPECT_TRUE(whole_file::Write(file, kNew));
            whole_file::SetModeDropForTest(0);
        }));
        EXPECT_EQ(ReadFile(file), kNew);
        const struct stat after = StatOf(file);
        EXPECT_EQ(after.st_mode & 07777, 06775u);
        EXPECT_EQ(after.st_ino == before.st_ino, c.in_place);
        EXPECT_EQ(testing_support::FolderListing(fs::path(file).parent_path()), std::vector<std::string>{"einseil1.dat"});
    }
}

// A file with a second name (a hard link, in the same folder or another): a save through
// either name gives both the new content; the file stays one file.
TEST_F(SaveModes, AFileOfTwoNamesKeepsTheNewContentUnderEveryName) {
    int n = 0;
    for (const Account& user : testing_support::TestUsers()) {
        for (const char* other : {"same folder", "other folder"}) {
            SCOPED_TRACE(std::string(other) + ", user " + std::to_string(user.uid));
            const std::string file = UsersFile(user, "f" + std::to_string(n++), 0640);
            const fs::path second_folder = std::string(other) == "same folder" ? fs::path(file).parent_path()
                                                                               : dir.path() / ("g" + std::to_string(n));
            fs::create_directories(second_folder);
            ASSERT_EQ(::chown(second_folder.c_str(), user.uid, user.gid), 0);
            const std::string second = (second_folder / "zweiter_name.dat").string();
            ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
            const struct stat before = StatOf(file);
            for (const std::string& through : {file, second}) {
                const std::string content = kNew + through;
                EXPECT_TRUE(As(user, [&] { EXPECT_TRUE(whole_file::Write(through, content)); }));
                EXPECT_EQ(ReadFile(file), content);
                EXPECT_EQ(ReadFile(second), content);
                const struct stat after = StatOf(file);
                EXPECT_EQ(after.st_ino, before.st_ino);
                EXPECT_EQ(after.st_nlink, 2u);
                EXPECT_EQ(StatOf(second).st_ino, before.st_ino);
            }
        }
    }
}

// Every descriptor the process has open: its number and the file it is.
struct Open {
    int fd;
    dev_t dev;
    ino_t ino;
    bool operator==(const Open& o) const { return fd == o.fd && dev == o.dev && ino == o.ino; }
};

std::vector<Open> OpenDescriptors() {
    std::vector<Open> open;
    for (int fd = 0; fd < 64; ++fd) {
        struct stat st;
        if (::fstat(fd, &st) == 0) open.push_back({fd, st.st_dev, st.st_ino});
    }
    return open;
}

// A save in each of its ways leaves every other descriptor of the process open and the same
// file, the lowest numbers too (a program's lock or database may be any of them).
TEST_F(SaveModes, ASaveLeavesTheProcessesOtherDescriptorsOpen) {
    const Account user = testing_support::BoundUser();
    const std::string file = UsersFile(user, "f", 0640);
    const std::string second = dir.file("f/zweiter_name.dat");
    const struct {
        const char* way;
        std::function<bool()> save;
    } ways[] = {
        {"a new file", [&] { return static_cast<bool>(whole_file::Write(dir.file("f/neu.dat"), kNew)); }},
        {"replaced by a copy", [&] { return static_cast<bool>(whole_file::Write(file, kNew + "copy")); }},
        {"in place (a copy refused)",
         [&] {
             whole_file::SetCopyFailureForTest(EACCES);
             const bool saved = static_cast<bool>(whole_file::Write(file, kNew + "in place"));
             whole_file::SetCopyFailureForTest(0);
             return saved;
         }},
        {"in place (two names)",
         [&] {
             if (::link(file.c_str(), second.c_str()) != 0) return false;
             const bool saved = static_cast<bool>(whole_file::Write(file, kNew + "two names"));
             return ::unlink(second.c_str()) == 0 && saved;
         }},
        {"an update", [&] {
             return whole_file::Update(file, 1 << 20, [](const whole_file::Result&, std::string& c) {
                        c = kNew + "update";
                        return true;
                    }).Written();
         }},
        {"a read", [&] {
             std::string bytes;
             return static_cast<bool>(whole_file::Read(file, 1 << 20, bytes));
         }},
    };
    EXPECT_TRUE(As(user, [&] {
        // The lowest numbers taken by files of the test's own, whatever was open before.
        const int keep_in = ::dup(0);
        std::vector<int> mine;
        for (int i = 0; i < 4; ++i) {
            const std::string name = dir.file("f/offen" + std::to_string(i));
            mine.push_back(::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
            ASSERT_GE(mine.back(), 0);
        }
        ASSERT_EQ(::dup2(mine[0], 0), 0);
        const std::vector<Open> before = OpenDescriptors();
        for (const auto& w : ways) {
            SCOPED_TRACE(w.way);
            EXPECT_TRUE(w.save());
            EXPECT_EQ(OpenDescriptors(), before);
        }
        if (keep_in >= 0) ::dup2(keep_in, 0);
        for (int fd : mine) ::close(fd);
        if (keep_in >= 0) ::close(keep_in);
    }));
}

// Who holds the file's lock and keeps a save out past the wait: a writer (another program
// saving it), or readers only (a user who may only read the file, a reader of its content).
// Only a writer's lock says the file is being saved.
TEST_F(SaveModes, ASaveKeptOutByReadersSaysAnotherProgramUsesTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    const Account writer{1001, 1001, {1001}}, reader{1002, 1002, {1002}};
    const std::string file = dir.file("einseil1.dat");
    WriteFile(file, kOld);
    ASSERT_EQ(::chown(file.c_str(), writer.uid, writer.gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    const struct {
        const char* holder;
        const Account* account;
        bool content_only;
        whole_file::Fault fault;
        const char* en;
        const char* de;
    } holders[] = {
        {"a writer's lock", &writer, false, whole_file::Fault::Busy, "another program is saving the file",
         "ein anderes Programm speichert die Datei gerade"},
        {"a reader's lock on the whole file", &reader, false, whole_file::Fault::InUse,
         "another program is using the file", "ein anderes Programm verwendet die Datei"},
        {"a reader of the content", &reader, true, whole_file::Fault::InUse, "another program is using the file",
         "ein anderes Programm verwendet die Datei"},
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.holder);
        std::unique_ptr<testing_support::HeldLock> whole;
        int content = -1;
        if (h.content_only) {
            content = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(content, 0);
            ASSERT_EQ(whole_file::FileLock(content, LOCK_SH | LOCK_NB | whole_file::kContent), 0);
        } else {
            whole = std::make_unique<testing_support::HeldLock>(file, *h.account);
            ASSERT_TRUE(whole->Held());
        }
        // The file's owner saves it: a copy where only the writers' lock is in the way, in
        // place (a second name) where the content's lock is.
        ASSERT_EQ(::link(file.c_str(), dir.file("zweiter_name.dat").c_str()), 0);
        EXPECT_TRUE(As(writer, [&] {
            whole_file::SetLockWaitForTest(20ms);
            const whole_file::Result r = whole_file::Write(file, kNew);
            EXPECT_EQ(r.fault, h.fault);
            EXPECT_EQ(r.Text(), h.en);
            EXPECT_EQ(whole_file::Reason(r, false), h.en);
            EXPECT_EQ(whole_file::Reason(r, true), h.de);
            const whole_file::UpdateResult u = whole_file::Update(file, 1 << 20, [](const whole_file::Result&, std::string& c) {
                c = kNew;
                return true;
            });
            EXPECT_FALSE(u.Written());
            EXPECT_EQ(u.lock.readers || u.write.fault == whole_file::Fault::InUse, h.fault == whole_file::Fault::InUse);
        }));
        ASSERT_EQ(::unlink(dir.file("zweiter_name.dat").c_str()), 0);
        EXPECT_EQ(ReadFile(file), kOld);
        if (content >= 0) ::close(content);
    }
}

// A tiny file system of its own that can be filled (mounting one needs the superuser).
class FullDisk : public SaveModes {
protected:
    void SetUp() override {
        SaveModes::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs the superuser";
        disk = dir.path() / "disk";
        fs::create_directory(disk);
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0)
            GTEST_SKIP() << "no tmpfs to mount: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
        SaveModes::TearDown();
    }
    // Fills the disk up to its last block or so.
    void Fill() {
        const int fd = ::open((disk / "fill").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    fs::path disk;
    bool mounted = false;
};

// An administrator's data folder on a full disk: a user's save that makes the file larger
// fails before it touches the file, which stays whole with its old content, also where the
// user may not read the file (then nothing could put the old content back).
TEST_F(FullDisk, AGrowingSaveOnAFullDiskLeavesTheFileWhole) {
    const Account user{1001, 1001, {1001}};
    const std::string old(16 * 1024, 'o');
    const std::string grown(160 * 1024, 'n');
    ASSERT_EQ(::chown(dir.file("state").c_str(), user.uid, user.gid), 0);  // the journals' folder
    for (const mode_t mode : {mode_t{0666}, mode_t{0662}}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const std::string file = (disk / "einseil1.dat").string();
        WriteFile(file, old);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        Fill();
        EXPECT_TRUE(As(user, [&] {
            const whole_file::Result r = whole_file::Write(file, grown);
            EXPECT_EQ(r.fault, whole_file::Fault::System);
            EXPECT_EQ(r.error, ENOSPC);
        }));
        EXPECT_EQ(ReadFile(file), old);
        EXPECT_EQ(StatOf(file).st_uid, 0u);
        ASSERT_EQ(::unlink((disk / "fill").c_str()), 0);
        // Room again: the save goes through, in place.
        EXPECT_TRUE(As(user, [&] { EXPECT_TRUE(whole_file::Write(file, grown)); }));
        EXPECT_EQ(ReadFile(file), grown);
        ASSERT_EQ(::unlink(file.c_str()), 0);
    }
}

}  // namespace
