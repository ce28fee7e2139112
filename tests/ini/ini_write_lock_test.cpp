// The INI file's writes where its lock cannot be had or is shared by a group: a network
// folder without locks and a folder a group shares take every key, as the file's
// permissions allow.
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
#include "platform/ini/ini.h"
#include "support/as_user.h"
#include "support/lock_checks.h"
#include "support/moving_reader.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

using ini::GetPrivateProfileString;
using ini::WritePrivateProfileString;
using testing_support::Account;
using testing_support::RunAs;
using testing_support::TempDir;

int NoLockService(int, int) {
    errno = ENOLCK;
    return -1;
}

TEST(IniWriteLock, ANetworkFolderTakesEveryKey) {
    const struct {
        const char* what;
        int (*call)(int fd, int operation);
    } folders[] = {{"a lock on the whole file", testing_support::NetworkFolderLock}, {"no lock service", NoLockService}};
    for (const Account& me : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(me.uid));
        TempDir dir;
        ASSERT_EQ(::chown(dir.path().c_str(), me.uid, me.gid), 0);
        EXPECT_TRUE(RunAs(me, [&] {
            const std::string path = dir.file("vzm_8261.ini");
            for (const auto& f : folders) {
                SCOPED_TRACE(f.what);
                testing_support::LockCallForTest network(f.call);
                EXPECT_TRUE(WritePrivateProfileString("WUX", f.what, "1", path));
                EXPECT_TRUE(WritePrivateProfileString("WUX", "Druckvorschau", f.what, path));
                EXPECT_EQ(GetPrivateProfileString("WUX", f.what, "", path), "1");
                EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", path), f.what);
            }
        }));
    }
}

// Folder root:2000 0775, INI root:2000 0664: each member of the group writes keys, whatever
// the first one's mask.
TEST(IniWriteLock, EveryMemberOfTheFoldersGroupWritesKeys) {
    if (::geteuid() != 0) GTEST_SKIP() << "users of a group need the superuser";
    constexpr gid_t kGroup = 2000;
    const Account members[] = {{1001, 1001, {1001, kGroup}}, {1002, 1002, {1002, kGroup}}};
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::filesystem::path folder = dir.path() / "group";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
    const std::string path = (folder / "vzm_8261.ini").string();
    testing_support::WriteFile(path, "[WUX]\r\n");
    ASSERT_EQ(::chown(path.c_str(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    for (int round = 0; round < 2; ++round)
        for (const Account& m : members) {
            const std::string key = "Nutzer" + std::to_string(m.uid) + "_" + std::to_string(round);
            SCOPED_TRACE(key);
            EXPECT_TRUE(RunAs(m, [&] {
                ::umask(022);
                EXPECT_TRUE(WritePrivateProfileString("WUX", key, "1", path));
            }));
            EXPECT_EQ(GetPrivateProfileString("WUX", key, "", path), "1");
        }
}

// Users who share the INI file saving keys at the same moment lose none and are told of no
// failure: two members of a group's folder, the file shared with the group after its first
// save; two programs of the file's owner in a sticky folder, another user holding a file
// under the lock's name beside it.
TEST(IniWriteLock, UsersSharingTheFileSavingTogetherLoseNoKey) {
    if (::geteuid() != 0) GTEST_SKIP() << "users of a group need the superuser";
    constexpr gid_t kTeam = 2000;
    const Account first{1001, 1001, {1001, kTeam}}, second{1002, 1002, {1002, kTeam}}, third{1003, 1003, {1003, kTeam}};
    const struct {
        const char* what;
        mode_t folder;
        std::vector<Account> writers;
    } cases[] = {{"a group's folder", 02770, {second, third}}, {"a sticky folder", 01777, {first, first}}};
    constexpr int kKeys = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::filesystem::path folder = dir.path() / "shared";
        std::filesystem::create_directory(folder);
        // The group's folder is the first member's alone for the first saves.
        const bool shared_later = !(c.folder & S_ISVTX);
        ASSERT_EQ(::chown(folder.c_str(), shared_later ? first.uid : 0, shared_later ? first.gid : kTeam), 0);
        ASSERT_EQ(::chmod(folder.c_str(), shared_later ? 0700 : c.folder), 0);
        const std::string path = (folder / "vzm_8261.ini").string();
        EXPECT_TRUE(RunAs(first, [&] {
            ::umask(022);
            EXPECT_TRUE(WritePrivateProfileString("QLIM", "Fenster", "0,0,800,600", path));
            EXPECT_TRUE(WritePrivateProfileString("QLIM", "Vollbild", "0", path));
        }));
        if (shared_later) {
            ASSERT_EQ(::chown(folder.c_str(), first.uid, kTeam), 0);
            ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
            ASSERT_EQ(::chown(path.c_str(), first.uid, kTeam), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
        std::unique_ptr<testing_support::HeldLock> planted;
        if (c.folder & S_ISVTX) {
            planted = std::make_unique<testing_support::HeldLock>((folder / ".vzm_8261.ini.kyt-lock").string(), second);
            ASSERT_TRUE(planted->Held());
        }
        const std::vector<int> failed = testing_support::RunTogether(static_cast<int>(c.writers.size()), [&](int w) {
            if (!testing_support::Become(c.writers[w])) return 100;
            int failures = 0;
            for (int i = 0; i < kKeys; ++i)
                failures += WritePrivateProfileString("WUX", "k" + std::to_string(w) + "_" + std::to_string(i), "1", path) ? 0 : 1;
            return failures;
        });
        EXPECT_EQ(failed, std::vector<int>(c.writers.size(), 0));
        for (size_t w = 0; w < c.writers.size(); ++w)
            for (int i = 0; i < kKeys; ++i) {
                const std::string key = "k" + std::to_string(w) + "_" + std::to_string(i);
                EXPECT_EQ(GetPrivateProfileString("WUX", key, "missing", path), "1") << key;
            }
        EXPECT_EQ(GetPrivateProfileString("QLIM", "Fenster", "missing", path), "0,0,800,600");
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, first.uid);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
    }
}

// The file's lock held past the wait by a writer, or by a user who may only read the file:
// the key is not written, and only the writer is said to be writing it.
TEST(IniWriteLock, AKeyKeptOutByAReaderSaysAnotherProgramUsesTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "a reader of another user needs the superuser";
    const Account owner{1001, 1001, {1001}}, reader{1002, 1002, {1002}};
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string path = dir.file("vzm_8261.ini");
    testing_support::WriteFile(path, "[WUX]\nDruckvorschau=0\n");
    ASSERT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const struct {
        const Account* holder;
        ini::WriteFault fault;
        whole_file::Fault reason;
    } cases[] = {{&owner, ini::WriteFault::Busy, whole_file::Fault::None},
                 {&reader, ini::WriteFault::Failed, whole_file::Fault::InUse}};
    for (const auto& c : cases) {
        SCOPED_TRACE("held by user " + std::to_string(c.holder->uid));
        {
            testing_support::HeldLock held(path, *c.holder);
            ASSERT_TRUE(held.Held());
            EXPECT_TRUE(RunAs(owner, [&] {
                whole_file::SetLockWaitForTest(std::chrono::milliseconds(50));
                const ini::WriteResult r = ini::WriteProfileString("WUX", "Druckvorschau", "1", path);
                EXPECT_EQ(r.fault, c.fault);
                EXPECT_EQ(r.reason.fault, c.reason);
                if (c.reason != whole_file::Fault::None) EXPECT_EQ(r.reason.target, path);
            }));
        }
        // Nothing was written (read once the holder is gone: a writer's lock holds readers back).
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "", path), "0");
    }
}

// A member who may only read another member's settings file holds a reader's lock on its
// writers' byte and moves the file away and back every 100 ms in the team's folder. The owner's
// save of a key, with the program's own wait, is told that another program uses the file once
// that wait has passed (not before 2.5 s), long before the mover would end; nothing is written.
TEST(IniWriteLock, AKeyKeptOutByAReaderRenamingTheFileIsToldWithinTheProgramsOwnWait) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder and its members need the superuser";
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    const std::string settings = "[WUX]\nDruckvorschau=0\n";
    TempDir dir;
    const std::string path = testing_support::MembersFileInTeamFolder(dir.path(), "vzm_8261.ini", settings);
    ASSERT_NE(path, "");
    testing_support::MovingReader mover(testing_support::kOtherMember, path);
    ASSERT_TRUE(mover.Moving());
    EXPECT_TRUE(RunAs(testing_support::kMember, [&] {
        whole_file::SetLockWaitForTest(0ms);  // the program's own, whatever a test before left
        const auto began = Clock::now();
        const ini::WriteResult r = ini::WriteProfileString("WUX", "Druckvorschau", "1", path);
        const auto took = Clock::now() - began;
        EXPECT_EQ(r.fault, ini::WriteFault::Failed);
        EXPECT_EQ(r.reason.fault, whole_file::Fault::InUse);
        EXPECT_GE(took, 2500ms) << "refused before the wait had passed";
        EXPECT_LT(took, 20s) << "kept waiting by renames";
    }));
    EXPECT_EQ(mover.End(), 0);
    EXPECT_EQ(testing_support::ReadFile(path), settings);
}

}  // namespace
