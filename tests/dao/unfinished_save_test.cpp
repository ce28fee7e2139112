// A save cut off leaves a hot journal that must be rolled back before anyone reads the data set.
// A reader who may not write the data set cannot do that: the open is refused naming the journal,
// whose it is, and that a user who may write the data set must open it first; nothing changes.
// The owner, who may write the data set but not the journal, is told that the journal stops them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hot_journal.h"
#include "planted_journal.h"
#include "platform/dao/dao.h"
#include "platform/dao/held_folder_vfs.h"
#include "support/as_user.h"
#include "support/own_accounts.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

using dao_test::Make;
using dao_test::Rows;
using dao_test::Scene;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::ReadFile;
using testing_support::TempDir;

using dao_test::kNoMember;

TEST(DaoUnfinishedSave, AReaderWhoCannotRollBackASaveCutOffIsToldWhoseSaveAwaitsAndWhoMustOpenItFirst) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's journal needs the superuser";
    const struct {
        const char* what;
        const Account* reader;
        mode_t journal_mode;  // 0: as the writer left it
        bool may_write;       // the reader may write the data set: told that the journal stops them
    } cases[] = {
        {"a reader who may not write the data set", &kNoMember, 0, false},
        {"the owner, who may not write the journal", &kMember, 0644, true},
        {"the owner, who may not even read the journal", &kMember, 0600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        // The member's data set in the team's folder all may read (its files the team's); the other
        // member may write it, no one else.
        const Scene scene{"", &kTeamLeader, kTeamGroup, 02775, &kMember, kTeamGroup, 0664, c.reader};
        const std::string data = Make(scene, dir.path() / "shared"), journal = data + "-journal";
        ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5", dao::detail::HeldFolderVfs()));
        if (c.journal_mode) ASSERT_EQ(::chmod(journal.c_str(), c.journal_mode), 0);
        const std::string data_before = ReadFile(data), journal_before = ReadFile(journal);

        EXPECT_TRUE(testing_support::RunAs(*c.reader, [&] {
            try {
                dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
                ADD_FAILURE() << "read with a save cut off awaiting: " << Rows(db).size() << " rows";
            } catch (const dao::UnfinishedSaveError& e) {
                EXPECT_EQ(e.number(), dao::errCannotOpenFile);
                EXPECT_EQ(e.file(), data);
                EXPECT_EQ(e.journal(), journal);
                EXPECT_EQ(e.by(), testing_support::kSecondUserName);
                EXPECT_NE(e.description().find("'" + journal + "'"), std::string::npos) << e.description();
                EXPECT_NE(e.description().find("may write the database"), std::string::npos) << e.description();
                EXPECT_EQ(e.description().find("exclusively"), std::string::npos) << e.description();
                EXPECT_EQ(e.may_write_database(), c.may_write);
                const std::string stops =
                    c.may_write ? "This user may write the database, but not that journal: the user '" +
                                      std::string(testing_support::kSecondUserName) +
                                      "', or another user who may write the journal, must open the database first."
                                : std::string("must be rolled back by a user who may write the database. Such a user "
                                              "must open the database first.");
                EXPECT_NE(e.description().find(stops), std::string::npos) << e.description();
            } catch (const vb::VbError& e) {
                ADD_FAILURE() << e.number() << ": " << e.description();
            }
        }));
        EXPECT_TRUE(ReadFile(data) == data_before) << "the data set changed";
        EXPECT_TRUE(ReadFile(journal) == journal_before) << "the journal changed";

        // The writer rolls it back; then the reader reads the rows as they were before the save.
        EXPECT_TRUE(testing_support::RunAs(kOtherMember, [&] {
            dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
        }));
        EXPECT_TRUE(testing_support::RunAs(*c.reader, [&] {
            dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
        }));
    }
}

// A member's save through the layer, cut off: its journal has the data set's mode, whatever the
// member's mask, so that every other user who may write the data set can roll it back.
TEST(DaoUnfinishedSave, AJournalIsMadeWithTheDataSetsModeSoThatEveryWriterCanRollItBack) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's members need the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const Scene scene{"", &kTeamLeader, kTeamGroup, 02770, &kMember, kTeamGroup, 0660, &kTeamLeader};
    const std::string data = Make(scene, dir.path() / "shared"), journal = data + "-journal";
    ASSERT_TRUE(dao_test::LeaveHotJournal(data, &kOtherMember, "UPDATE t SET a = 5", dao::detail::HeldFolderVfs()));
    struct stat st;
    ASSERT_EQ(::stat(journal.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    EXPECT_EQ(st.st_gid, kTeamGroup);
    EXPECT_TRUE(testing_support::RunAs(kTeamLeader, [&] {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(data);
        EXPECT_EQ(Rows(db), std::vector<int>{1});
    }));
    EXPECT_FALSE(std::filesystem::exists(journal));
}

}  // namespace
