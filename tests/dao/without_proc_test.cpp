// Without a way into a held folder (the system's view of a program's open files, /proc, not
// there: simulated), the engine opens a data set and its journals by the data set's path. A data
// set in a folder others may write, or reached through one (a sticky folder on the way, the
// user's own link into a team's folder), is then opened for reading only, as it stands: every
// write, and a new data set made there, is refused with 3027 naming that folder, and nothing
// changes. A data set in a folder no other user may write is read and written by its path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "platform/dao/held_folder_vfs.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderListing;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kTeamLeader;
using testing_support::kTeamGroup;
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

using dao_test::Rows;

class DaoWithoutProc : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "a team's folder needs the superuser";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    }
    void TearDown() override { dao::detail::SetNoProcForTest(false); }

    // Runs body as the member, without /proc.
    static bool AsMemberWithoutProc(const std::function<void()>& body) {
        dao::detail::SetNoProcForTest(true);
        const bool ok = testing_support::RunAs(kMember, body);
        dao::detail::SetNoProcForTest(false);
        return ok;
    }

    // A folder of owner's with mode, made in the test's folder.
    std::string Folder(const std::string& name, uid_t owner, gid_t group, mode_t mode) {
        const std::string folder = dir.file(name);
        fs::create_directories(folder);
        EXPECT_EQ(::chown(folder.c_str(), owner, group), 0);
        EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
        return folder;
    }

    // The member's data set at path.
    static void MembersDataSet(const std::string& path) {
        dao_test::MakeDataSet(path);
        EXPECT_EQ(::chown(path.c_str(), kMember.uid, kTeamGroup), 0);
        EXPECT_EQ(::chmod(path.c_str(), 0660), 0);
    }

    TempDir dir;
};

TEST_F(DaoWithoutProc, ADataSetInOrReachedThroughAFolderOthersMayWriteIsOnlyRead) {
    const std::string team = dir.file("team");
    testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
    MembersDataSet(team + "/d.mdb");
    const std::string sticky = Folder("sticky", 0, 0, 01777);
    Folder("sticky/own", kMember.uid, kMember.gid, 0700);
    MembersDataSet(sticky + "/own/d.mdb");
    Folder("private", kMember.uid, kMember.gid, 0700);
    testing_support::LinkOf(kMember, team, dir.file("private/to-team"));
    const struct {
        const char* what;
        std::string path;
        std::string folder;  // the folder others may write named
    } places[] = {
        {"in a team's folder", team + "/d.mdb", team},
        {"in the member's own folder in a sticky folder", sticky + "/own/d.mdb", sticky},
        {"through the member's own link into a team's folder", dir.file("private/to-team/d.mdb"), team},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        const fs::path folder = fs::path(place.path).parent_path();
        const std::string before = ReadFile(place.path);
        const std::vector<std::string> listing = FolderListing(folder);
        EXPECT_TRUE(AsMemberWithoutProc([&] {
            auto refused = [&](const std::string& file, const std::function<void()>& write) {
                try {
                    write();
                    ADD_FAILURE() << "written by its path";
                } catch (const dao::ReadOnlyError& e) {
                    EXPECT_EQ(e.number(), dao::errReadOnly);
                    EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::SharedFolder) << e.description();
                    EXPECT_EQ(e.file(), file);
                    EXPECT_EQ(e.folder(), place.folder);
                    EXPECT_NE(e.description().find("'" + place.folder + "'"), std::string::npos) << e.description();
                } catch (const vb::VbError& e) {
                    ADD_FAILURE() << e.number() << ": " << e.description();
                }
            };
            dao::Database db = Ws().OpenDatabase(place.path);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            for (const dao_test::Write& w : dao_test::EveryWrite()) {
                SCOPED_TRACE(w.what);
                refused(place.path, [&] { w.write(db); });
            }
            refused(place.path, [&] { db.BeginTrans(); });
            db.Close();
            const std::string made = (folder / "new.mdb").string();
            refused(made, [&] { Ws().CreateDatabase(made); });
        }));
        EXPECT_TRUE(ReadFile(place.path) == before) << "the data set changed";
        EXPECT_EQ(FolderListing(folder), listing);
    }
}

// Walked from the current folder, the member's: only the folders on the path count.
TEST_F(DaoWithoutProc, ADataSetInAFolderNoOtherUserMayWriteIsWrittenByItsPath) {
    Folder("own", kMember.uid, kMember.gid, 0755);
    MembersDataSet(dir.file("own/d.mdb"));
    EXPECT_TRUE(AsMemberWithoutProc([&] {
        ASSERT_EQ(::chdir(dir.path().c_str()), 0);
        try {
            dao::Database db = Ws().OpenDatabase("own/d.mdb");
            dao_test::EveryWrite().front().write(db);
            db.Close();
            dao::Database again = Ws().OpenDatabase("own/d.mdb");
            EXPECT_EQ(Rows(again), (std::vector<int>{1, 2}));
            again.Close();
            Ws().CreateDatabase("own/new.mdb").Close();
        } catch (const vb::VbError& e) {
            ADD_FAILURE() << e.number() << ": " << e.description();
        }
    }));
    EXPECT_EQ(FolderListing(dir.file("own")), (std::vector<std::string>{"d.mdb", "new.mdb"}));
}

// A save of another member who may write the data set, cut off, left its hot journal: without
// /proc the data set in the team's folder is read as it stands, by whatever path it is reached
// (".." too, from the member's own folder in the team's folder), the journal is never played, and
// every write is refused naming the team's folder.
TEST_F(DaoWithoutProc, AJournalBesideADataSetInAFolderOthersMayWriteIsNeverPlayed) {
    const std::string team = Folder("team", kTeamLeader.uid, kTeamGroup, 02770);
    Folder("team/own", kMember.uid, kTeamGroup, 0700);
    const std::string data = team + "/d.mdb", journal = data + "-journal";
    MembersDataSet(data);
    ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5"));
    const std::string data_before = ReadFile(data), journal_before = ReadFile(journal);
    const std::vector<int> as_it_stands = dao_test::EngineRows("file:" + data + "?immutable=1");
    ASSERT_EQ(as_it_stands, std::vector<int>{5}) << "the save never reached the file";
    const struct {
        const char* what;
        std::string path;
    } paths[] = {
        {"by its path", data},
        {"through the member's own folder and back", team + "/own/../d.mdb"},
        {"from the member's own folder in it", "../d.mdb"},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(AsMemberWithoutProc([&] {
            ASSERT_EQ(::chdir((team + "/own").c_str()), 0);
            dao::Database db = Ws().OpenDatabase(p.path);
            EXPECT_EQ(Rows(db), as_it_stands);
            try {
                dao_test::EveryWrite().front().write(db);
                ADD_FAILURE() << "written by its path";
            } catch (const dao::ReadOnlyError& e) {
                EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::SharedFolder) << e.description();
            }
            db.Close();
        }));
        EXPECT_TRUE(ReadFile(data) == data_before) << "the data set changed";
        EXPECT_TRUE(ReadFile(journal) == journal_before) << "the journal changed";
    }
}

// A data set opened by its path has what lies beside it judged as in a held folder, its own: a
// crafted journal of the member's own, hard-linked from its notes where the journal goes, has a
// second name and is never played.
TEST_F(DaoWithoutProc, WhatLiesBesideADataSetOpenedByItsPathIsJudgedToo) {
    Folder("own", kMember.uid, kMember.gid, 0755);
    const std::string data = dir.file("own/d.mdb"), notes = dir.file("own/notes"), journal = data + "-journal";
    MembersDataSet(data);
    const std::string crafted = dao_test::PlantedJournal(data, dir.path() / "scratch");
    dao_test::FileOf(kMember, notes, crafted, 0600);
    ASSERT_EQ(::link(notes.c_str(), journal.c_str()), 0);
    const std::string before = ReadFile(data);
    EXPECT_TRUE(AsMemberWithoutProc([&] {
        // Walked from the test's folder: the temporary folder it lies in is one others may write.
        ASSERT_EQ(::chdir(dir.path().c_str()), 0);
        dao::Database db = Ws().OpenDatabase("own/d.mdb");
        EXPECT_EQ(Rows(db), std::vector<int>{1});
        dao_test::ExpectEveryWriteRefused(db, "own/d.mdb-journal", dao::ReadOnlyError::Reason::LeftoverMoreNames,
                                          testing_support::kFirstUserName);
        EXPECT_EQ(Rows(db), std::vector<int>{1});
        db.Close();
    }));
    EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
    EXPECT_TRUE(ReadFile(notes) == crafted) << "the notes changed";
}

}  // namespace
