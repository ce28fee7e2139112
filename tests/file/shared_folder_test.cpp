// Files users share, tried as ordinary users would: whoever may write a file shares its lock,
// so updates made at the same moment lose nothing (a group's folder, a folder shared by an
// access list, a sticky folder), whatever was done to the folder's rights since and whatever
// others put beside the file; a save keeps the file its owner's and keeps who may read and
// write it (owner, group, mode, access list and the file itself: where replacing it would
// change any of them, it is written in place), and a new file takes what its folder gives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file/access_list.h"
#include "platform/file/locked_update.h"
#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/interrupted_write.h"
#include "support/lock_checks.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Account;
using testing_support::AccessText;
using testing_support::AppendLine;
using testing_support::ReadFile;
using testing_support::RightsAs;
using testing_support::RunAs;
using testing_support::SetAccess;
using testing_support::WriteFile;

constexpr gid_t kTeam = 2000, kProject = 3000;
const Account kFirst{1001, 1001, {1001, kTeam}};
const Account kSecond{1002, 1002, {1002, kTeam}};
const Account kThird{1003, 1003, {1003, kTeam}};
const Account kOutsider{1004, 1004, {1004}};
const Account kProjectMember{1005, 1005, {1005, kProject}};

class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    }
    void TearDown() override { whole_file::SetLockWaitForTest(0ms); }

    // A folder (made when missing) or file of the owner with the mode.
    std::string Own(const std::string& name, uid_t uid, gid_t gid, mode_t mode, bool folder) {
        const fs::path p = dir.path() / name;
        if (folder) fs::create_directories(p);
        else if (!fs::exists(p)) WriteFile(p.string(), "");
        EXPECT_EQ(::chown(p.c_str(), uid, gid), 0);
        EXPECT_EQ(::chmod(p.c_str(), mode), 0);
        return p.string();
    }

    // Writers (one process each) appending lines at the same moment, each as its account;
    // every update is to be written.
    static void AppendTogether(const std::string& file, const std::vector<Account>& writers, int lines) {
        const std::vector<int> failed = testing_support::RunTogether(static_cast<int>(writers.size()), [&](int w) {
            if (!testing_support::Become(writers[w])) return 100;
            int failures = 0;
            for (int i = 0; i < lines; ++i)
                failures += AppendLine(file, Line(writers[w], i)).Written() ? 0 : 1;
            return failures;
        });
        EXPECT_EQ(failed, std::vector<int>(writers.size(), 0));
    }
    static std::string Line(const Account& a, int i) { return std::to_string(a.uid) + "-" + std::to_string(i); }

    // Every line the writers appended is in the file, once.
    static void ExpectAllLines(const std::string& file, const std::vector<Account>& writers, int lines) {
        std::multiset<std::string> have;
        std::istringstream in(ReadFile(file));
        for (std::string line; std::getline(in, line);) have.insert(line);
        for (const Account& a : writers)
            for (int i = 0; i < lines; ++i) EXPECT_EQ(have.count(Line(a, i)), 1u) << Line(a, i);
    }

    // What each of the accounts may do with the file.
    static std::map<uid_t, std::string> Rights(const std::string& file, const std::vector<Account>& accounts) {
        std::map<uid_t, std::string> rights;
        for (const Account& a : accounts) rights[a.uid] = RightsAs(a, file);
        return rights;
    }

    static void ExpectMode(const std::string& p, uid_t uid, gid_t gid, mode_t mode) {
        struct stat st;
        ASSERT_EQ(::lstat(p.c_str(), &st), 0) << p;
        EXPECT_EQ(st.st_uid, uid) << p;
        EXPECT_EQ(st.st_gid, gid) << p;
        EXPECT_EQ(st.st_mode & 07777, mode) << p;
    }
    static ino_t Inode(const std::string& p) {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    testing_support::TempDir dir;
};

const std::vector<Account> kEveryone{kFirst, kSecond, kThird, kOutsider, kProjectMember};

// A member saves the file a few times in a folder of the member's alone, with the usual mask,
// and shares folder and file with the group only afterwards: every member takes the file's
// own lock, whatever the folder was when the file was first saved, and the file stays the
// first member's, of the group, with its mode, the same file.
TEST_F(SharedFolder, AFileSharedWithTheGroupAfterItsFirstSaveKeepsItsMembersApart) {
    const std::string folder = Own("team", kFirst.uid, kFirst.gid, 0700, true);
    const std::string file = folder + "/vzm_8261.ini";
    EXPECT_TRUE(RunAs(kFirst, [&] {
        ::umask(022);
        EXPECT_TRUE(AppendLine(file, "first").lock.Held());
        EXPECT_TRUE(AppendLine(file, "first again").lock.Held());
    }));
    ExpectMode(file, kFirst.uid, kFirst.gid, 0644);
    ASSERT_EQ(::chown(folder.c_str(), kFirst.uid, kTeam), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
    ASSERT_EQ(::chown(file.c_str(), kFirst.uid, kTeam), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    const ino_t inode = Inode(file);
    AppendTogether(file, {kSecond, kThird}, 60);
    ExpectAllLines(file, {kSecond, kThird}, 60);
    ExpectMode(file, kFirst.uid, kTeam, 0664);
    EXPECT_EQ(Inode(file), inode);
    EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"vzm_8261.ini"});
}

// A folder and file of one user shared with another by access lists alone: the two saving
// at once lose nothing; the file stays its owner's with its list, and each may still save
// afterwards. The other user, who saved it, can take nothing from its owner.
TEST_F(SharedFolder, AFileSharedByAnAccessListKeepsItsUsersApart) {
    const std::string folder = Own("own", kFirst.uid, kFirst.gid, 0755, true);
    SetAccess(folder, "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x");
    const std::string file = Own("own/list.tsv", kFirst.uid, kFirst.gid, 0640, false);
    SetAccess(file, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::---");
    const std::string list = AccessText(file);
    const auto rights = Rights(file, kEveryone);
    AppendTogether(file, {kFirst, kSecond}, 60);
    ExpectAllLines(file, {kFirst, kSecond}, 60);
    EXPECT_EQ(Rights(file, kEveryone), rights);
    for (const Account& a : {kFirst, kSecond, kFirst, kSecond})
        EXPECT_TRUE(RunAs(a, [&] { EXPECT_TRUE(AppendLine(file, "after").Written()); }));
    ExpectMode(file, kFirst.uid, kFirst.gid, 0660);
    EXPECT_EQ(AccessText(file), list);
    EXPECT_TRUE(RunAs(kSecond, [&] {
        EXPECT_NE(::chmod(file.c_str(), 0600), 0);
        EXPECT_EQ(errno, EPERM);
    }));
}

// In a sticky folder only the owner may replace the file, and any other user may put a file
// under any name beside it: the owner's programs keep apart by the file's own lock, which
// nothing beside the file stops or delays, for a file already made and for one still to be
// made.
TEST_F(SharedFolder, InAStickyFolderTheOwnersProgramsKeepApartWhateverOthersPlant) {
    const std::string folder = Own("shared", 0, 0, 01777, true);
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "a file already made" : "a file still to be made");
        const std::string name = made ? "list.tsv" : "new.ini";
        const std::string file = folder + "/" + name, beside = folder + "/." + name + ".kyt-lock";
        if (made) Own("shared/" + name, kFirst.uid, kFirst.gid, 0644, false);
        testing_support::HeldLock planted(beside, kSecond);
        ASSERT_TRUE(planted.Held());
        // Anything in the way would make the update wait: with no wait it would be busy.
        whole_file::SetLockWaitForTest(1ms);
        EXPECT_TRUE(RunAs(kFirst, [&] {
            const whole_file::UpdateResult u = AppendLine(file, "first");
            EXPECT_TRUE(u.lock.Held()) << u.lock.file;
            EXPECT_TRUE(u.Written());
            EXPECT_EQ(u.lock.file, file);
        }));
        whole_file::SetLockWaitForTest(0ms);
        AppendTogether(file, {kFirst, kFirst}, 60);
        std::istringstream in(ReadFile(file));
        int lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        EXPECT_EQ(lines, 121);
        // Another program of the owner holding the file's lock keeps the owner's save out.
        testing_support::HeldLock held(file, kFirst);
        ASSERT_TRUE(held.Held());
        whole_file::SetLockWaitForTest(200ms);
        EXPECT_TRUE(RunAs(kFirst, [&] { EXPECT_EQ(AppendLine(file, "while held").lock.fault, whole_file::LockFault::Busy); }));
        whole_file::SetLockWaitForTest(0ms);
    }
}

// Whatever lies beside the file under the name a lock file once had (a user's file another
// member renamed there, a second name of a private file) is never opened nor changed.
TEST_F(SharedFolder, ASaveNeverChangesAFileBesideTheFile) {
    const std::string folder = Own("team", 0, kTeam, 02770, true);
    const std::string file = folder + "/vzm_8261.ini", lock = folder + "/.vzm_8261.ini.kyt-lock";
    const std::string secret = Own("private", kFirst.uid, kFirst.gid, 0700, true) + "/notes.txt";
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a second name of a private file" : "a private file renamed");
        fs::remove(lock);
        const std::string notes = linked ? secret : folder + "/notes.txt";
        WriteFile(notes, "");
        ASSERT_EQ(::chown(notes.c_str(), kFirst.uid, kFirst.gid), 0);
        ASSERT_EQ(::chmod(notes.c_str(), 0600), 0);
        if (linked) ASSERT_EQ(::link(notes.c_str(), lock.c_str()), 0);
        else EXPECT_TRUE(RunAs(kSecond, [&] { EXPECT_EQ(::rename(notes.c_str(), lock.c_str()), 0); }));
        EXPECT_TRUE(RunAs(kFirst, [&] { EXPECT_TRUE(AppendLine(file, "first").Written()); }));
        ExpectMode(lock, kFirst.uid, kFirst.gid, 0600);
        EXPECT_EQ(AccessText(lock), "user::rw-,group::---,other::---");
        EXPECT_EQ(RightsAs(kSecond, lock), "--");
    }
}

// A save keeps who may read and write the file, and whose it is: saved by its owner, the
// file keeps its list exactly; saved by another user, it is written in place and keeps its
// owner, group, mode, list and identity, with no entry handed to anyone, however often users
// save it in turn.
TEST_F(SharedFolder, ASaveKeepsTheFileItsOwnersAndEveryonesRightsToIt) {
    const struct {
        const char* what;
        const char* folder_list;  // of a folder of the first user
        gid_t group;
        mode_t mode;
        const char* list;  // of the file of the first user ("" for none beyond the mode)
        std::vector<Account> others;  // other users who may save it
    } cases[] = {
        {"a user named by the list", "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x", kFirst.gid, 0,
         "u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--", {kSecond}},
        {"a user named, the mask narrower than an entry", "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x", kFirst.gid, 0,
         "u::rw-,u:1002:rw-,u:1004:rwx,g::r--,m::rw-,o::---", {kSecond, kOutsider}},
        {"a group named", "u::rwx,g::r-x,g:2000:rwx,m::rwx,o::---", kFirst.gid, 0,
         "u::rw-,g::---,g:2000:rw-,m::rw-,o::---", {kThird, kSecond}},
        {"a member of the file's group, no list", "u::rwx,g::rwx,o::---", kTeam, 0660, "", {kSecond, kThird}},
        {"a member of the file's group, others may read", "u::rwx,g::rwx,o::r-x", kTeam, 0664, "", {kThird}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "own");
        const std::string folder = Own("own", kFirst.uid, kTeam, 0755, true);
        SetAccess(folder, c.folder_list);
        const std::string file = Own("own/list.tsv", kFirst.uid, c.group, c.mode ? c.mode : 0600, false);
        if (*c.list) SetAccess(file, c.list);
        const std::string list = AccessText(file);
        const auto rights = Rights(file, kEveryone);
        struct stat before;
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        EXPECT_TRUE(RunAs(kFirst, [&] { EXPECT_TRUE(AppendLine(file, "owner").Written()); }));
        EXPECT_EQ(AccessText(file), list);
        ExpectMode(file, kFirst.uid, c.group, before.st_mode & 07777);
        for (int round = 0; round < 3; ++round) {
            for (const Account& saver : c.others) {
                SCOPED_TRACE("saved by " + std::to_string(saver.uid));
                const ino_t inode = Inode(file);
                EXPECT_TRUE(RunAs(saver, [&] {
                    const whole_file::UpdateResult u = AppendLine(file, "saved");
                    EXPECT_TRUE(u.Written()) << u.write.Text();
                }));
                EXPECT_EQ(Inode(file), inode);
                EXPECT_EQ(AccessText(file), list);
                ExpectMode(file, kFirst.uid, c.group, before.st_mode & 07777);
                EXPECT_EQ(Rights(file, kEveryone), rights);
            }
            EXPECT_TRUE(RunAs(kFirst, [&] { EXPECT_TRUE(AppendLine(file, "owner").Written()); }));
            EXPECT_EQ(AccessText(file), list);
        }
        EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"list.tsv"});
    }
}

// Where a copy could not be given the file's access list, the file is written in place: it
// gets the new content and keeps its list, whoever saves it.
TEST_F(SharedFolder, AFileWhoseRightsACopyCannotTakeIsWrittenInPlace) {
    const std::string folder = Own("own", kFirst.uid, kFirst.gid, 0755, true);
    SetAccess(folder, "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x");
    const std::string file = Own("own/list.tsv", kFirst.uid, kFirst.gid, 0644, false);
    WriteFile(file, "old\n");
    SetAccess(file, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--");
    const std::string list = AccessText(file);
    const ino_t inode = Inode(file);
    struct Failure {
        Failure() { whole_file::SetAccessFailureForTest(ENOSPC); }
        ~Failure() { whole_file::SetAccessFailureForTest(0); }
    } failure;
    for (const Account& saver : {kFirst, kSecond}) {
        SCOPED_TRACE("saved by " + std::to_string(saver.uid));
        const std::string content = "new by " + std::to_string(saver.uid) + "\n";
        EXPECT_TRUE(RunAs(saver, [&] { EXPECT_TRUE(whole_file::Write(file, content)); }));
        EXPECT_EQ(ReadFile(file), content);
        EXPECT_EQ(AccessText(file), list);
        EXPECT_EQ(Inode(file), inode);
        ExpectMode(file, kFirst.uid, kFirst.gid, 0664);
        EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"list.tsv"});
    }
}

// What a save keeps is read from the file it locked, never again by its name: a file another
// program put under the name meanwhile (without the lock, as one on a file system without
// locks would) lends the saved file none of its rights. The two names are exchanged once the
// lock is had, and back before the copy takes the name (which it takes only from the file
// locked).
std::string gSwappedIn, gSwapTarget;
void SwapInAnotherFile(whole_file::Step step, const std::string&) {
    if ((step == whole_file::Step::Locked || step == whole_file::Step::CopyWritten) && !gSwappedIn.empty()) {
        ::renameat2(AT_FDCWD, gSwappedIn.c_str(), AT_FDCWD, gSwapTarget.c_str(), RENAME_EXCHANGE);
        if (step == whole_file::Step::CopyWritten) gSwappedIn.clear();
    }
}

TEST_F(SharedFolder, TheRightsASaveKeepsAreThoseOfTheFileItLocked) {
    const std::string folder = Own("own", kFirst.uid, kFirst.gid, 0755, true);
    const std::string file = Own("own/list.tsv", kFirst.uid, kFirst.gid, 0640, false);
    SetAccess(file, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::---");
    const std::string list = AccessText(file);
    const std::string other = Own("own/other.tsv", kFirst.uid, kFirst.gid, 0600, false);
    EXPECT_TRUE(RunAs(kFirst, [&] {
        gSwappedIn = other;
        gSwapTarget = file;
        whole_file::SetStepHookForTest(SwapInAnotherFile);
        const whole_file::Result r = whole_file::Write(file, "saved\n");
        whole_file::SetStepHookForTest(nullptr);
        EXPECT_TRUE(r) << r.Text();
    }));
    EXPECT_EQ(ReadFile(file), "saved\n");
    EXPECT_EQ(AccessText(file), list);
    ExpectMode(file, kFirst.uid, kFirst.gid, 0660);
}

// A new file takes what its folder gives new files: the process's mask, or the folder's
// default list, exactly as a file any other program makes there; the user the default list
// names may then save it.
TEST_F(SharedFolder, ANewFileTakesWhatItsFolderGivesNewFiles) {
    const struct {
        const char* what;
        const char* folder_default;  // "" for none
        mode_t mask;
    } cases[] = {
        {"the mask", "", 027},
        {"the mask, open to all", "", 0},
        {"a default list", "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::---", 022},
        {"a default list, a narrow mask", "u::rwx,u:1002:rw-,g::---,m::rwx,o::---", 077},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "private");
        const std::string folder = Own("private", kFirst.uid, kFirst.gid, 0700, true);
        SetAccess(folder, "u::rwx,u:1002:rwx,g::---,m::rwx,o::---");
        if (*c.folder_default) testing_support::SetDefaultAccess(folder, c.folder_default);
        const std::string made = folder + "/vzm_8261.ini", touched = folder + "/touched";
        EXPECT_TRUE(RunAs(kFirst, [&] {
            ::umask(c.mask);
            EXPECT_TRUE(whole_file::Write(made, "[QLIM]\n"));
            const int fd = ::open(touched.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            EXPECT_GE(fd, 0);
            ::close(fd);
        }));
        EXPECT_EQ(AccessText(made), AccessText(touched));
        if (*c.folder_default) {
            const std::string list = AccessText(made);
            EXPECT_TRUE(RunAs(kSecond, [&] { EXPECT_TRUE(AppendLine(made, "second").Written()); }));
            ExpectMode(made, kFirst.uid, kFirst.gid, [&] {
                struct stat st;
                ::stat(touched.c_str(), &st);
                return st.st_mode & 07777;
            }());
            EXPECT_EQ(AccessText(made), list);
        }
    }
}

// A file the user may write in a folder that does not let the user replace it is written in
// place: an administrator's data folder, another user's folder, another user's file in a
// sticky folder (that of the file's owner or of the folder's). It keeps its owner, group,
// mode and identity, nothing is left beside it, and its owner may still save it.
TEST_F(SharedFolder, AFileTheFolderDoesNotLetTheUserReplaceIsWrittenInPlace) {
    const struct {
        const char* what;
        mode_t folder_mode;
        uid_t folder_owner, file_owner;
        Account saver;
    } cases[] = {
        {"an administrator's folder", 0755, 0, 0, kFirst},
        {"another user's folder", 0755, kSecond.uid, kSecond.uid, kFirst},
        {"a sticky folder, another user's file", 01777, 0, kSecond.uid, kFirst},
        {"the saver's sticky folder, another user's file", 01777, kFirst.uid, kSecond.uid, kFirst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "other");
        const std::string folder = Own("other", c.folder_owner, c.folder_owner, c.folder_mode, true);
        const std::string file = Own("other/vzm_8261.ini", c.file_owner, c.file_owner, 0666, false);
        WriteFile(file, "[QLIM]\nold=1\n");
        const ino_t inode = Inode(file);
        EXPECT_TRUE(RunAs(c.saver, [&] {
            EXPECT_TRUE(whole_file::Target(file)) << whole_file::Target(file).Text();
            const whole_file::Result r = whole_file::Write(file, "[QLIM]\nnew=1\n");
            EXPECT_TRUE(r) << r.Text();
            EXPECT_TRUE(AppendLine(file, "a=1").Written());
        }));
        EXPECT_EQ(ReadFile(file), "[QLIM]\nnew=1\na=1\n");
        ExpectMode(file, c.file_owner, c.file_owner, 0666);
        EXPECT_EQ(Inode(file), inode);
        EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"vzm_8261.ini"});
        if (c.file_owner != 0) {
            const Account owner{c.file_owner, c.file_owner, {c.file_owner}};
            EXPECT_TRUE(RunAs(owner, [&] { EXPECT_TRUE(AppendLine(file, "b=1").Written()); }));
            ExpectMode(file, c.file_owner, c.file_owner, 0666);
        }
    }
}

// Where the user may replace the file, a save replaces it by a whole new one: a program that
// had it open goes on reading the old content to its end, never a mix of both. So for the
// user's own file in a sticky folder of another user, and for any user's file the superuser
// saves there; the file keeps its owner, group and mode.
TEST_F(SharedFolder, AFileTheUserMayReplaceIsReplacedByAWholeNewOne) {
    const Account superuser{0, 0, {0}};
    const struct {
        const char* what;
        Account owner, saver;
    } cases[] = {
        {"the user's own file in a sticky folder", kFirst, kFirst},
        {"another user's file, saved by the superuser", kSecond, superuser},
    };
    const std::string folder = Own("shared", kThird.uid, kThird.gid, 01777, true);
    const std::string old(20000, 'o'), now(30000, 'n');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = folder + "/list.tsv";
        WriteFile(file, old);
        Own("shared/list.tsv", c.owner.uid, c.owner.gid, 0640, false);
        const ino_t inode = Inode(file);
        EXPECT_TRUE(RunAs(c.saver, [&] {
            const int before = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(before, 0);
            const whole_file::Result r = whole_file::Write(file, now);
            EXPECT_TRUE(r) << r.Text();
            std::string read(old.size() + 10, '\0');
            const ssize_t n = ::pread(before, read.data(), read.size(), 0);
            read.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            EXPECT_EQ(read, old);
            ::close(before);
        }));
        EXPECT_EQ(ReadFile(file), now);
        EXPECT_NE(Inode(file), inode);
        ExpectMode(file, c.owner.uid, c.owner.gid, 0640);
        EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"list.tsv"});
        fs::remove(file);
    }
}

// A file its owner may write whose group the owner is not a member of (an administrator gave
// it that group): a copy could not have that group, so the owner's save writes it in place,
// and the group's members keep their right to write it.
TEST_F(SharedFolder, AFileOfAGroupItsOwnerCannotGiveKeepsItsGroup) {
    const std::string folder = Own("own", kFirst.uid, kFirst.gid, 0755, true);
    const std::string file = folder + "/list.tsv";
    WriteFile(file, "old\n");
    Own("own/list.tsv", kFirst.uid, kProject, 0664, false);
    const ino_t inode = Inode(file);
    EXPECT_TRUE(RunAs(kFirst, [&] {
        const whole_file::Result r = whole_file::Write(file, "owner\n");
        EXPECT_TRUE(r) << r.Text();
    }));
    EXPECT_EQ(ReadFile(file), "owner\n");
    ExpectMode(file, kFirst.uid, kProject, 0664);
    EXPECT_EQ(Inode(file), inode);
    EXPECT_EQ(RightsAs(kProjectMember, file), "rw");
    EXPECT_TRUE(RunAs(kProjectMember, [&] { EXPECT_TRUE(whole_file::Write(file, "member\n")); }));
    EXPECT_EQ(ReadFile(file), "member\n");
    ExpectMode(file, kFirst.uid, kProject, 0664);
    EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"list.tsv"});
}

// The copy a killed save of another user left beside the file stays, however freely the
// folder lets others remove it: only that user's own saves remove it.
TEST_F(SharedFolder, ACopyAnotherUsersKilledSaveLeftIsThatUsersToRemove) {
    const std::string folder = Own("open", 0, 0, 0777, true);
    const std::string file = folder + "/list.tsv";
    WriteFile(file, "old\n");
    Own("open/list.tsv", kSecond.uid, kSecond.gid, 0666, false);
    EXPECT_TRUE(RunAs(kSecond, [&] { EXPECT_FALSE(testing_support::KilledWrite(file, "killed\n").empty()); }));
    const std::vector<std::string> left = testing_support::FolderListing(folder);
    ASSERT_EQ(left.size(), 2u);
    const std::string copy = folder + "/" + left[0];
    ASSERT_EQ(left[0].rfind(".list.tsv.kyt-save.", 0), 0u) << left[0];
    EXPECT_TRUE(RunAs(kFirst, [&] {
        EXPECT_TRUE(whole_file::Write(file, "first\n"));
        whole_file::RemoveStaleCopies(file);
    }));
    EXPECT_EQ(ReadFile(file), "first\n");
    EXPECT_EQ(ReadFile(copy), "killed\n");
    EXPECT_TRUE(RunAs(kSecond, [&] { whole_file::RemoveStaleCopies(file); }));
    EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"list.tsv"});
    ExpectMode(file, kSecond.uid, kSecond.gid, 0666);
}

// Everyone who may write the file shares its lock, however they came by that right: the
// members of a group the folder's list names that the file belongs to, a user the folder's
// list names outside the folder's group, and a user who reaches the file through a link in
// another folder.
TEST_F(SharedFolder, EveryoneWhoMayWriteTheFileSharesItsLock) {
    const Account kProjectOnly{1006, 1006, {1006, kProject}};
    const struct {
        const char* what;
        const char* folder_list;
        gid_t file_group;
        Account maker, other;
        bool through_link;
    } cases[] = {
        {"the file's group, named by the folder's list", "u::rwx,g::rwx,g:3000:rwx,m::rwx,o::---", kProject,
         kFirst, kProjectOnly, false},
        {"a maker outside the folder's group", "u::rwx,g::rwx,u:1004:rwx,m::rwx,o::---", kTeam, kOutsider,
         kSecond, false},
        {"a link in another folder", "u::rwx,g::rwx,o::---", kTeam, kFirst, kSecond, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "team");
        const std::string folder = Own("team", 0, kTeam, 0770, true);
        SetAccess(folder, c.folder_list);
        const std::string file = Own("team/list.tsv", 0, c.file_group, 0666, false);
        std::string reached = file;
        if (c.through_link) {
            fs::remove_all(dir.path() / "home");
            const std::string home = Own("home", c.maker.uid, c.maker.gid, 0700, true);
            reached = home + "/list.tsv";
            fs::create_symlink(file, reached);
            ASSERT_EQ(::lchown(reached.c_str(), c.maker.uid, c.maker.gid), 0);
        }
        EXPECT_TRUE(RunAs(c.maker, [&] { EXPECT_TRUE(AppendLine(reached, "maker").lock.Held()); }));
        EXPECT_TRUE(RunAs(c.other, [&] {
            const whole_file::UpdateResult u = AppendLine(file, "other");
            EXPECT_TRUE(u.lock.Held()) << u.lock.file << ": " << u.lock.error;
        }));
        testing_support::HeldLock held(file, c.maker);
        ASSERT_TRUE(held.Held());
        whole_file::SetLockWaitForTest(200ms);
        EXPECT_TRUE(RunAs(c.other, [&] { EXPECT_EQ(AppendLine(file, "held").lock.fault, whole_file::LockFault::Busy); }));
        whole_file::SetLockWaitForTest(0ms);
        EXPECT_EQ(ReadFile(file), "maker\nother\n");
        ExpectMode(file, 0, c.file_group, 0666);
    }
}

}  // namespace
