// A file moved beside a data set keeps the rights it had where it was written, and the content
// its writers gave it. A member who may only read the data set writes a crafted journal or
// write-ahead log into a file of the data set's owner (or of the superuser) that the team's group
// may write, in another folder of the same disk, and moves it to the journal's name: its owner
// may write the data set, but so may the member write the file, and it is never used. A real hot
// journal of another data set, moved beside this one, is never played, nor a write-ahead log
// beside a data set that keeps a rollback journal. A save of the program cut off still leaves a
// journal the next writer rolls back: the owner's, a member's who may write the data set, and
// the superuser's (whose journal is the data set owner's).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "platform/dao/held_folder_vfs.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using dao_test::EngineRows;
using dao_test::ExpectEveryWriteRefused;
using dao_test::FileOf;
using dao_test::kNoMember;
using dao_test::Make;
using dao_test::Reason;
using dao_test::Rows;
using dao_test::Scene;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kSuperuser;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

// The journal bytes with the identity of the data set at path where the program keeps it in a
// journal it makes (after the first header's 28 bytes: "kyt-held", the data set's inode, its
// birth time's seconds and nanoseconds, big-endian): what anyone who may read the data set's
// status can write.
std::string StampedFor(std::string journal, const std::string& path) {
    struct statx sx {};
    EXPECT_EQ(::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &sx), 0);
    const bool born = sx.stx_mask & STATX_BTIME;
    std::string stamp = "kyt-held";
    const auto put = [&](std::uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) stamp += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put(sx.stx_ino, 8);
    put(born ? static_cast<std::uint64_t>(sx.stx_btime.tv_sec) : 0, 8);
    put(born ? sx.stx_btime.tv_nsec : 0, 4);
    EXPECT_GE(journal.size(), 56u);
    journal.replace(28, stamp.size(), stamp);
    return journal;
}

// The bytes of a write-ahead log made for a copy of the data set at path in write-ahead-log mode,
// whose rows it changed to 666 and 667, left by a writer that ended without its checkpoint.
// Beside the data set, the engine itself reads those rows: checked on a second copy.
std::string PlantedLog(const std::string& path, const fs::path& scratch) {
    fs::create_directories(scratch / "made");
    fs::create_directories(scratch / "check");
    const std::string copy = (scratch / "made/d.mdb").string(), check = (scratch / "check/d.mdb").string();
    fs::copy_file(path, copy);
    const pid_t writer = ::fork();
    if (writer == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) ::_exit(3);
        if (sqlite3_exec(db,
                         "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                         "UPDATE t SET a = 666; INSERT INTO t VALUES (667)",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            ::_exit(4);
        ::_exit(0);  // no close: no checkpoint
    }
    int status = 0;
    EXPECT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string log = ReadFile(copy + "-wal");
    fs::copy_file(path, check);
    EXPECT_EQ(ReadFile(check).substr(18, 2), std::string("\x01\x01", 2)) << "the data set keeps a rollback journal";
    testing_support::WriteFile(check + "-wal", log);
    const std::vector<int> rows = EngineRows(check);
    EXPECT_TRUE(rows.size() >= 2 && rows.front() == 666 && rows.back() == 667) << "no log that would plant rows";
    return log;
}

// A member who may only read the owner's data set in a sticky folder all may write writes a
// crafted journal or write-ahead log into a file of the owner's that the team's group may write,
// in the team's folder, and moves it beside the data set. The journal even carries the data
// set's identity. Neither is used, whoever opens the data set: its rows stay as they were, and
// every write is refused naming the file and that others may write it.
TEST(DaoMovedJournal, AFileOthersMayWriteMovedBesideTheDataSetIsNeverUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's file needs the superuser";
    const struct {
        const char* what;
        const Account* owner;  // of the data set and of the notes
        const char* suffix;
        const char* by;
    } cases[] = {
        {"a crafted journal in the owner's notes", &kMember, "-journal", testing_support::kFirstUserName},
        {"a crafted write-ahead log in the owner's notes", &kMember, "-wal", testing_support::kFirstUserName},
        {"a crafted journal in the superuser's notes", &kSuperuser, "-journal", "root"},
        {"a crafted write-ahead log in the superuser's notes", &kSuperuser, "-wal", "root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const Scene scene{"", &kSuperuser, 0, 01777, c.owner, kTeamGroup, 0644, c.owner};
        const std::string data = Make(scene, dir.path() / "shared");
        const fs::path team = dir.path() / "team";
        fs::create_directory(team);
        ASSERT_EQ(::chown(team.c_str(), kTeamLeader.uid, kTeamGroup), 0);
        ASSERT_EQ(::chmod(team.c_str(), 02770), 0);
        const std::string notes = (team / "notes").string(), moved = data + c.suffix;
        FileOf(*c.owner, notes, "notes of the data set's owner", 0660);
        ASSERT_EQ(::chown(notes.c_str(), c.owner->uid, kTeamGroup), 0);
        const std::string crafted = std::string(c.suffix) == "-journal"
                                        ? StampedFor(dao_test::PlantedJournal(data, dir.path() / "scratch"), data)
                                        : PlantedLog(data, dir.path() / "scratch");
        const std::string before = ReadFile(data);

        ASSERT_TRUE(testing_support::RunAs(kOtherMember, [&] {
            const int fd = ::open(notes.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            ASSERT_GE(fd, 0) << std::strerror(errno);
            ASSERT_EQ(::write(fd, crafted.data(), crafted.size()), static_cast<ssize_t>(crafted.size()));
            ::close(fd);
            ASSERT_EQ(::rename(notes.c_str(), moved.c_str()), 0) << std::strerror(errno);
        }));
        struct stat st;
        ASSERT_EQ(::stat(moved.c_str(), &st), 0);
        ASSERT_EQ(st.st_uid, c.owner->uid) << "the moved file is the owner's";

        EXPECT_TRUE(dao_test::WithinItsWait(*c.owner, [&] {
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            ExpectEveryWriteRefused(db, moved, Reason::LeftoverOthersMayWrite, c.by);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            db.Close();
        }));
        EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
        EXPECT_TRUE(ReadFile(moved) == crafted) << "the moved file changed";
        EXPECT_FALSE(fs::exists(data + "-shm"));
    }
}

// A real journal of another data set, moved beside this one by a member who may write both
// folders, is not this data set's own: the one the program made for the other data set, and one
// the engine's own tool left (this data set written last an hour before it was moved). Nor is a
// write-ahead log, the owner's own, beside a data set that keeps a rollback journal. Neither is
// used: the rows stay, the data set stays whole, and every write is refused naming the file.
TEST(DaoMovedJournal, AJournalOfAnotherDataSetMovedBesideItIsNeverPlayed) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's members need the superuser";
    enum class Left { ProgramsJournal, ToolsJournal, OwnersLog };
    const struct {
        const char* what;
        Left left;
        Reason reason;
        const char* by;
    } cases[] = {
        {"the journal the program made for another data set", Left::ProgramsJournal, Reason::JournalNotItsOwn,
         testing_support::kSecondUserName},
        {"the journal the engine's own tool made for another data set", Left::ToolsJournal, Reason::JournalNotItsOwn,
         testing_support::kSecondUserName},
        {"the owner's write-ahead log beside a data set that keeps a rollback journal", Left::OwnersLog,
         Reason::WalNotItsOwn, testing_support::kFirstUserName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const Scene scene{"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, &kMember};
        const std::string data = Make(scene, dir.path() / "shared");
        const std::string other = Make(scene, dir.path() / "other");
        ASSERT_EQ(dao_test::Engine(data, "INSERT INTO t VALUES (2)"), SQLITE_OK);
        std::string moved, from;
        if (c.left == Left::OwnersLog) {
            moved = data + "-wal";
            from = (dir.path() / "other/log").string();
            FileOf(kMember, from, PlantedLog(data, dir.path() / "scratch"), 0644);
            ASSERT_EQ(::chown(from.c_str(), kMember.uid, kTeamGroup), 0);
        } else {
            moved = data + "-journal";
            from = other + "-journal";
            const char* vfs = c.left == Left::ProgramsJournal ? dao::detail::HeldFolderVfs() : nullptr;
            ASSERT_TRUE(dao_test::LeaveHotJournal(other, &kOtherMember, "UPDATE t SET a = 5", vfs));
        }
        // This data set was written last an hour ago.
        const struct timespec an_hour_ago[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, data.c_str(), an_hour_ago, 0), 0);
        const std::string left = ReadFile(from), before = ReadFile(data);
        ASSERT_TRUE(testing_support::RunAs(kOtherMember, [&] {
            ASSERT_EQ(::rename(from.c_str(), moved.c_str()), 0) << std::strerror(errno);
        }));

        EXPECT_TRUE(dao_test::WithinItsWait(kMember, [&] {
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), (std::vector<int>{1, 2}));
            ExpectEveryWriteRefused(db, moved, c.reason, c.by);
            db.Close();
        }));
        EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
        EXPECT_TRUE(ReadFile(moved) == left) << "the moved file changed";
        EXPECT_EQ(EngineRows("file:" + data + "?immutable=1"), (std::vector<int>{1, 2}));
    }
}

// A save through the program cut off leaves a journal with the data set's owner, group and mode
// (the superuser's is given to the data set's owner), in the team's folder whose files take their
// maker's group: the next user who may write the data set rolls it back. So does the save of a
// writer whom the data set's access list names, or whom its bits for all let write, in a folder
// whose default list would let a user write who may not write the data set: its journal has no
// group write for a group not the data set's, the data set's list only where its group is the data
// set's, and never the folder's default list.
TEST(DaoMovedJournal, ASaveOfTheProgramCutOffIsStillRolledBack) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's members need the superuser";
    // The folder's lists where one is given: the named writer and whoever its group is let in, and
    // by default an account with no right to the data set.
    constexpr const char* kFolderList = "u::rwx,u:1004:rwx,g::rwx,m::rwx,o::---";
    constexpr const char* kFolderDefault = "u::rwx,u:1009:rw-,g::rwx,m::rwx,o::---";
    const struct {
        const char* what;
        const Account* writer;  // nullptr: the superuser, this test's own user
        const Account* reader;
        mode_t mode;            // the data set's
        uid_t journal_owner;
        mode_t folder = 0770;   // the team's folder's
        const char* list = nullptr;  // the data set's access list
        bool folder_lists = false;   // the folder has kFolderList and kFolderDefault
        gid_t journal_group = kTeamGroup;
        mode_t journal_mode = 0;     // 0: the data set's
        const Account* folder_owner = &kSuperuser;
    } cases[] = {
        {"the owner's save, rolled back by a member the group lets write", &kMember, &kOtherMember, 0664, kMember.uid},
        {"a member's save, rolled back by the owner", &kOtherMember, &kMember, 0664, kOtherMember.uid},
        {"the superuser's save, rolled back by the owner", nullptr, &kMember, 0644, kMember.uid},
        // Where only a file's owner may remove it, the member's rollback cannot remove the
        // owner's journal: it is emptied instead, and no longer hot.
        {"the owner's save in a sticky folder, rolled back by a member", &kMember, &kOtherMember, 0664, kMember.uid,
         01770},
        {"a member's save in a sticky folder, rolled back by the owner", &kOtherMember, &kMember, 0664,
         kOtherMember.uid, 01770},
        // Nor may a member remove it from a folder it may not write: emptied likewise.
        {"the owner's save in its folder, rolled back by a member who may not write the folder", &kMember,
         &kOtherMember, 0664, kMember.uid, 02750, nullptr, false, kTeamGroup, 0, &kMember},
        // A journal only its writer may write: rolled back by that writer.
        {"the save of a user the data set's list names, in a folder of no group of its",
         &kNoMember, &kNoMember, 0664, kNoMember.uid, 0770, "u::rw-,u:1004:rw-,g::rw-,m::rw-,o::r--", true,
         kNoMember.gid, 0644},
        {"the save of a member the data set's list names, its group let read only",
         &kOtherMember, &kOtherMember, 0664, kOtherMember.uid, 02770, "u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--", true},
        {"the save of a user the data set lets write as one of all, rolled back by the owner", &kNoMember, &kMember,
         0666, kNoMember.uid, 0777, nullptr, true, kNoMember.gid, 0646},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const Scene scene{"", c.folder_owner, kTeamGroup, c.folder, &kMember, kTeamGroup, c.mode, c.reader};
        const std::string data = Make(scene, dir.path() / "shared"), journal = data + "-journal";
        if (c.list) testing_support::SetAccess(data, c.list);
        if (c.folder_lists) {
            testing_support::SetAccess((dir.path() / "shared").string(), kFolderList);
            testing_support::SetDefaultAccess((dir.path() / "shared").string(), kFolderDefault);
            ASSERT_EQ(::chmod((dir.path() / "shared").c_str(), c.folder), 0);
        }
        const std::string list_before = testing_support::AccessText(data);
        ASSERT_TRUE(dao_test::LeaveHotJournal(data, c.writer, "UPDATE t SET a = 5", dao::detail::HeldFolderVfs()));
        ASSERT_EQ(EngineRows("file:" + data + "?immutable=1"), std::vector<int>{5}) << "the save never reached the file";
        // The data set's last write dated before the journal's, as a power cut that lost it
        // leaves it, or a save that went on writing its journal after its last write of the data set.
        const struct timespec an_hour_ago[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, data.c_str(), an_hour_ago, 0), 0);
        struct stat st;
        ASSERT_EQ(::stat(journal.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.journal_owner);
        EXPECT_EQ(st.st_gid, c.journal_group);
        EXPECT_EQ(st.st_mode & 07777, c.journal_mode ? c.journal_mode : c.mode);
        // The data set's list where the journal's group is the data set's; else none (no mask).
        if (c.list && c.journal_group == kTeamGroup) EXPECT_EQ(testing_support::AccessText(journal), list_before);
        else EXPECT_EQ(testing_support::AccessText(journal).find("mask"), std::string::npos);
        // The engine's own tool rolls it back as well: what the program adds to the journal is not
        // in its way.
        const fs::path copy = dir.path() / "copy";
        fs::create_directory(copy);
        fs::copy_file(data, copy / "d.mdb");
        fs::copy_file(journal, copy / "d.mdb-journal");
        EXPECT_EQ(dao_test::Engine((copy / "d.mdb").string(), "SELECT count(*) FROM t"), SQLITE_OK);
        EXPECT_EQ(EngineRows((copy / "d.mdb").string()), std::vector<int>{1});
        EXPECT_FALSE(fs::exists(copy / "d.mdb-journal"));

        EXPECT_TRUE(dao_test::WithinItsWait(*c.reader, [&] {
            try {
                dao::Database db = Ws().OpenDatabase(data);
                EXPECT_EQ(Rows(db), std::vector<int>{1});
                // and saves after it, through a journal of its own or the one emptied
                {
                    auto rs = db.OpenRecordset("t");
                    rs.Edit();
                    rs.Fields("a").SetValue(int16_t{2});
                    rs.Update();
                }
                EXPECT_EQ(Rows(db), std::vector<int>{2});
                db.Close();
            } catch (const vb::VbError& e) {
                ADD_FAILURE() << e.number() << ": " << e.description();
            }
        }));
        // The reader, a member of the folder's group, may not remove another's journal from a
        // sticky folder, nor any from one its group may not write.
        const bool kept = (c.folder & S_ISVTX) || !(c.folder & S_IWGRP);
        if (kept && fs::exists(journal)) EXPECT_EQ(fs::file_size(journal), 0u);
        else EXPECT_FALSE(fs::exists(journal));
        EXPECT_EQ(dao_test::Check(data), "ok");
        EXPECT_EQ(EngineRows(data), std::vector<int>{2});
    }
}

}  // namespace

namespace {

// The identity a journal of the program carries, in the bytes where StampedFor puts it: the data
// set's inode (8 bytes) and its birth time (12 bytes), as the program wrote them or as the data
// set at path has them.
enum class Part { Inode, Birth };
std::string WithPartOf(std::string journal, Part part, const std::string& path) {
    const std::string theirs = StampedFor(journal, path);
    const std::size_t at = part == Part::Inode ? 36 : 44, size = part == Part::Inode ? 8 : 12;
    journal.replace(at, size, theirs.substr(at, size));
    return journal;
}

// A journal the program made for a data set is played only beside a data set of the same inode
// and birth time: beside a copy of that data set whose inode number or birth time alone is the
// same, it is not (a data set restored under the same inode number; a file system without birth
// times, where the inode alone tells them apart). Beside the copy it was written for, it is.
TEST(DaoMovedJournal, AStampedJournalIsPlayedOnlyWhereInodeAndBirthTimeAreBothTheDataSets) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's members need the superuser";
    const struct {
        const char* what;
        bool inode, birth;  // the copy's own in the stamp, else the data set's it was written for
        bool played;
    } cases[] = {
        {"the copy's inode number, the data set's birth time", true, false, false},
        {"the data set's inode number, the copy's birth time", false, true, false},
        {"the copy's inode number and birth time", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const Scene scene{"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0664, &kMember};
        const std::string data = Make(scene, dir.path() / "shared");
        const std::string copy = Make(scene, dir.path() / "copy");
        ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5", dao::detail::HeldFolderVfs()));
        struct statx born {};
        ASSERT_EQ(::statx(AT_FDCWD, copy.c_str(), 0, STATX_BTIME, &born), 0);
        if (!(born.stx_mask & STATX_BTIME)) GTEST_SKIP() << "the file system keeps no birth times";
        // The copy: the data set as the cut-off save left it, in a file of its own.
        fs::copy_file(data, copy, fs::copy_options::overwrite_existing);
        std::string journal = ReadFile(data + "-journal");
        if (c.inode) journal = WithPartOf(journal, Part::Inode, copy);
        if (c.birth) journal = WithPartOf(journal, Part::Birth, copy);
        FileOf(kOtherMember, copy + "-journal", journal, 0664);
        ASSERT_EQ(::chown((copy + "-journal").c_str(), kOtherMember.uid, kTeamGroup), 0);
        const std::string before = ReadFile(copy);

        EXPECT_TRUE(dao_test::WithinItsWait(kMember, [&] {
            dao::Database db = Ws().OpenDatabase(copy);
            if (c.played) {
                EXPECT_EQ(Rows(db), std::vector<int>{1});
            } else {
                EXPECT_EQ(Rows(db), std::vector<int>{5});
                ExpectEveryWriteRefused(db, copy + "-journal", Reason::JournalNotItsOwn);
            }
            db.Close();
        }));
        if (c.played) {
            EXPECT_FALSE(fs::exists(copy + "-journal"));
            EXPECT_EQ(dao_test::Check(copy), "ok");
        } else {
            EXPECT_TRUE(ReadFile(copy) == before) << "the copy changed";
        }
    }
}

}  // namespace
