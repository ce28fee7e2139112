// Files users share, tried as ordinary users would: whoever may replace a file shares its
// lock, so updates made at the same moment lose nothing (a group's folder, a folder shared
// by an access list, a sticky folder where only the owner's programs count); the lock never
// changes anything but its own empty lock file; a save keeps who may read and write the file
// (owner, group, mode and access list), and a new file takes what its folder gives new files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

    testing_support::TempDir dir;
};

const std::vector<Account> kEveryone{kFirst, kSecond, kThird, kOutsider, kProjectMember};

// A member saves the file a few times, with the usual mask, and shares it with the group only
// afterwards: the lock file follows the folder, not the file's mode of the moment, so every
// member keeps to it.
TEST_F(SharedFolder, AFileSharedWithTheGroupAfterItsFirstSaveKeepsItsMembersApart) {
    const std::string folder = Own("team", 0, kTeam, 02770, true);
    const std::string file = folder + "/vzm_8261.ini";
    EXPECT_TRUE(RunAs(kFirst, [&] {
        ::umask(022);
        EXPECT_TRUE(AppendLine(file, "first").lock.Held());
        EXPECT_TRUE(AppendLine(file, "first again").lock.Held());
    }));
    ExpectMode(file, kFirst.uid, kTeam, 0644);
    ExpectMode(whole_file::LockFile(file), kFirst.uid, kTeam, 0660);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    AppendTogether(file, {kSecond, kThird}, 60);
    ExpectAllLines(file, {kSecond, kThird}, 60);
}

// A folder and file of one user shared with another by access lists alone: the two saving
// at once lose nothing, and each may still save afterwards.
TEST_F(SharedFolder, AFileSharedByAnAccessListKeepsItsUsersApart) {
    const std::string folder = Own("own", kFirst.uid, kFirst.gid, 0755, true);
    SetAccess(folder, "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x");
    const std::string file = Own("own/list.tsv", kFirst.uid, kFirst.gid, 0644, false);
    SetAccess(file, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--");
    const auto rights = Rights(file, kEveryone);
    AppendTogether(file, {kFirst, kSecond}, 60);
    ExpectAllLines(file, {kFirst, kSecond}, 60);
    EXPECT_EQ(Rights(file, kEveryone), rights);
    for (const Account& a : {kFirst, kSecond, kFirst})
        EXPECT_TRUE(RunAs(a, [&] { EXPECT_TRUE(AppendLine(file, "after").Written()); }));
}

// In a sticky folder only the owner may replace the file, and any other user may put a file
// under the lock's name beside it: the owner's programs keep apart by a lock of the owner's
// own, which another user's file there neither stops nor delays, for a file already made
// and for one still to be made.
TEST_F(SharedFolder, InAStickyFolderTheOwnersProgramsKeepApartWhateverOthersPlantBesideTheFile) {
    const std::string folder = Own("shared", 0, 0, 01777, true);
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "a file already made" : "a file still to be made");
        const std::string name = made ? "list.tsv" : "new.ini";
        const std::string file = folder + "/" + name, beside = folder + "/." + name + ".kyt-lock";
        if (made) Own("shared/" + name, kFirst.uid, kFirst.gid, 0644, false);
        testing_support::HeldLock planted(beside, kSecond);
        ASSERT_TRUE(planted.Held());
        ExpectMode(beside, kSecond.uid, kSecond.gid, 0600);
        // An update that waited for the planted lock would wait all of this; one that does
        // not wait is done in a fraction of it, however busy the machine.
        whole_file::SetLockWaitForTest(60s);
        EXPECT_TRUE(RunAs(kFirst, [&] {
            const auto start = std::chrono::steady_clock::now();
            const whole_file::UpdateResult u = AppendLine(file, "first");
            EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
            EXPECT_TRUE(u.lock.Held()) << u.lock.file;
            EXPECT_TRUE(u.Written());
            EXPECT_NE(u.lock.file, beside);
        }));
        AppendTogether(file, {kFirst, kFirst}, 60);
        std::istringstream in(ReadFile(file));
        int lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        EXPECT_EQ(lines, 121);
        // The owner's lock is one no other user may open, and so hold.
        const std::string own = testing_support::LockFileAs(kFirst, file);
        ExpectMode(own, kFirst.uid, kFirst.gid, 0600);
        ExpectMode(fs::path(own).parent_path().string(), kFirst.uid, kFirst.gid, 0700);
        EXPECT_TRUE(RunAs(kSecond, [&] { EXPECT_EQ(::open(own.c_str(), O_RDONLY), -1); }));
        // Another process of the owner holding it keeps the owner's save out.
        testing_support::HeldLock held(own, kFirst);
        ASSERT_TRUE(held.Held());
        whole_file::SetLockWaitForTest(200ms);
        EXPECT_TRUE(RunAs(kFirst, [&] { EXPECT_EQ(AppendLine(file, "while held").lock.fault, whole_file::LockFault::Busy); }));
        whole_file::SetLockWaitForTest(0ms);
    }
}

// Whatever else lies under the lock's name (a user's file another member renamed there, a
// second name of a private file) is used as it is: its mode, group and content stay.
TEST_F(SharedFolder, TheLockNeverChangesAFileThatIsNotItsOwnEmptyLockFile) {
    const std::string folder = Own("team", 0, kTeam, 02770, true);
    const std::string file = folder + "/vzm_8261.ini", lock = whole_file::LockFile(file);
    const std::string secret = Own("private", kFirst.uid, kFirst.gid, 0700, true) + "/notes.txt";
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a second name of a private file" : "a private file renamed");
        fs::remove(lock);
        const std::string notes = linked ? secret : folder + "/notes.txt";
        WriteFile(notes, "private notes");
        ASSERT_EQ(::chown(notes.c_str(), kFirst.uid, kFirst.gid), 0);
        ASSERT_EQ(::chmod(notes.c_str(), 0600), 0);
        if (linked) ASSERT_EQ(::link(notes.c_str(), lock.c_str()), 0);
        else EXPECT_TRUE(RunAs(kSecond, [&] { EXPECT_EQ(::rename(notes.c_str(), lock.c_str()), 0); }));
        EXPECT_TRUE(RunAs(kFirst, [&] { EXPECT_TRUE(AppendLine(file, "first").Written()); }));
        ExpectMode(lock, kFirst.uid, kFirst.gid, 0600);
        EXPECT_EQ(ReadFile(lock), "private notes");
        EXPECT_EQ(RightsAs(kSecond, lock), "--");
    }
}

// A save keeps who may read and write the file: saved by its owner, the file keeps its list
// exactly; saved by another user, whom the system does not let give it back, the file keeps
// every user's and group's rights; and the owner may save it again.
TEST_F(SharedFolder, ASaveKeepsEveryonesRightsToTheFile) {
    const struct {
        const char* what;
        const char* folder_list;  // of a folder of the first user
        gid_t group;
        mode_t mode;
        const char* list;  // of the file of the first user ("" for none beyond the mode)
        Account other;     // another user who may save it
    } cases[] = {
        {"a user named by the list", "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x", kFirst.gid, 0, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--", kSecond},
        {"a user named, the mask narrower than an entry", "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x", kFirst.gid, 0,
         "u::rw-,u:1002:rw-,u:1004:rwx,g::r--,m::rw-,o::---", kSecond},
        {"a group named", "u::rwx,g::r-x,g:2000:rwx,m::rwx,o::---", kFirst.gid, 0, "u::rw-,g::---,g:2000:rw-,m::rw-,o::---", kThird},
        {"a member of the file's group, no list", "u::rwx,g::rwx,o::---", kTeam, 0660, "", kSecond},
        {"a member of the file's group, others may read", "u::rwx,g::rwx,o::r-x", kTeam, 0664, "", kThird},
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
        for (const Account& saver : {c.other, kFirst, c.other}) {
            SCOPED_TRACE("saved by " + std::to_string(saver.uid));
            EXPECT_TRUE(RunAs(saver, [&] {
                const whole_file::UpdateResult u = AppendLine(file, "saved");
                EXPECT_TRUE(u.Written()) << u.write.Text();
            }));
            EXPECT_EQ(Rights(file, kEveryone), rights) << AccessText(file);
        }
    }
}

// Where the file's access list cannot be given to its new content, the save is refused with
// the reason, and the file stays as it was, its list too, nothing left beside it.
TEST_F(SharedFolder, ASaveThatCannotKeepTheFilesRightsIsRefused) {
    const std::string folder = Own("own", kFirst.uid, kFirst.gid, 0755, true);
    SetAccess(folder, "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x");
    const std::string file = Own("own/list.tsv", kFirst.uid, kFirst.gid, 0644, false);
    WriteFile(file, "old\n");
    SetAccess(file, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--");
    const std::string list = AccessText(file);
    struct Failure {
        Failure() { whole_file::SetAccessFailureForTest(ENOSPC); }
        ~Failure() { whole_file::SetAccessFailureForTest(0); }
    } failure;
    for (const Account& saver : {kFirst, kSecond}) {
        SCOPED_TRACE("saved by " + std::to_string(saver.uid));
        EXPECT_TRUE(RunAs(saver, [&] {
            const whole_file::Result r = whole_file::Write(file, "new\n");
            EXPECT_EQ(r.fault, whole_file::Fault::RightsNotKept);
            EXPECT_EQ(r.error, ENOSPC);
            EXPECT_EQ(r.target, file);
            EXPECT_EQ(whole_file::Reason(r, true), "die Zugriffsrechte der Datei ließen sich nicht übernehmen: "
                                                   "kein Speicherplatz mehr (No space left on device)");
            EXPECT_EQ(whole_file::Reason(r, false), "the file's access rights could not be kept: No space left on device");
        }));
        EXPECT_EQ(ReadFile(file), "old\n");
        EXPECT_EQ(AccessText(file), list);
        ExpectMode(file, kFirst.uid, kFirst.gid, 0664);
        EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"list.tsv"});
    }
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
        if (*c.folder_default)
            EXPECT_TRUE(RunAs(kSecond, [&] { EXPECT_TRUE(AppendLine(made, "second").Written()); }));
    }
}

// A file the user may write in a folder that does not let the user replace it stays whole,
// and the refusal names the folder and why.
TEST_F(SharedFolder, AFolderThatDoesNotLetTheUserReplaceTheFileIsNamed) {
    const struct {
        const char* what;
        mode_t folder_mode;
        uid_t folder_owner;
    } cases[] = {
        {"another user's folder", 0755, kSecond.uid},
        {"a sticky folder, another user's file", 01777, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "other");
        const std::string folder = Own("other", c.folder_owner, c.folder_owner, c.folder_mode, true);
        const std::string file = Own("other/vzm_8261.ini", kSecond.uid, kSecond.gid, 0666, false);
        WriteFile(file, "[QLIM]\n");
        EXPECT_TRUE(RunAs(kFirst, [&] {
            const whole_file::Result r = whole_file::Write(file, "changed");
            EXPECT_EQ(r.fault, whole_file::Fault::FolderRefuses);
            EXPECT_EQ(r.target, file);
            EXPECT_EQ(whole_file::Reason(r, true), "der Ordner „" + folder + "“ lässt diesen Benutzer keine Dateien darin ersetzen");
            EXPECT_EQ(whole_file::Reason(r, false), "the folder \"" + folder + "\" does not let this user replace files in it");
            EXPECT_EQ(whole_file::Target(file).fault, whole_file::Fault::FolderRefuses);
        }));
        EXPECT_EQ(ReadFile(file), "[QLIM]\n");
        EXPECT_EQ(testing_support::FolderListing(folder), std::vector<std::string>{"vzm_8261.ini"});
    }
}

// Everyone the folder lets write it shares the lock, however they came by that right and
// whoever made the lock file: the members of a group its list names that the file belongs
// to, the folder's group where the lock file's maker is outside it, and the users of the
// file's own folder where the program reaches the file through a link in another folder.
TEST_F(SharedFolder, TheLockFileLetsEveryoneWhoMayWriteTheFolderUseIt) {
    const Account kProjectOnly{1006, 1006, {1006, kProject}};
    const struct {
        const char* what;
        const char* folder_list;
        gid_t file_group;
        Account maker, other;
        bool through_link;
        const char* outsiders_rights;  // to the lock file
    } cases[] = {
        {"the file's group, named by the folder's list", "u::rwx,g::rwx,g:3000:rwx,m::rwx,o::---", kProject,
         kFirst, kProjectOnly, false, "--"},
        {"a maker outside the folder's group", "u::rwx,g::rwx,u:1004:rwx,m::rwx,o::---", kTeam, kOutsider,
         kSecond, false, "rw"},
        {"a link in another folder", "u::rwx,g::rwx,o::---", kTeam, kFirst, kSecond, true, "--"},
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
        EXPECT_EQ(RightsAs(kOutsider, whole_file::LockFile(file)), c.outsiders_rights);
        testing_support::HeldLock held(whole_file::LockFile(file), c.maker);
        ASSERT_TRUE(held.Held());
        whole_file::SetLockWaitForTest(200ms);
        EXPECT_TRUE(RunAs(c.other, [&] { EXPECT_EQ(AppendLine(file, "held").lock.fault, whole_file::LockFault::Busy); }));
        whole_file::SetLockWaitForTest(0ms);
    }
}

}  // namespace
