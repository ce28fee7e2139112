// A data set reached through another member's link in a team's folder is opened for reading
// only, as the file stands: a hot journal a killed writer left beside the file is not rolled
// back (neither the file nor its journal changes), a file in WAL mode gets no "-wal" or "-shm"
// beside it, and every write is refused with 3027 naming the link. The member reading it may
// write the file and its folder: only the way the data set is opened keeps them as they are.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "every_write.h"
#include "hot_journal.h"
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
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

using dao_test::Engine;
using dao_test::MakeDataSet;
using dao_test::Rows;

// The bytes of every file in a folder, by name.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : FolderListing(folder)) files[name] = ReadFile((folder / name).string());
    return files;
}

// A member's data set in the member's private folder, and another member's link to it in a
// team's folder (the team's group folder, 2770).
class ForeignLinkReadOnly : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        own = testing_support::PrivateFile(dir.path(), kMember, "kyt01.mdb", MakeDataSet);
        folder = fs::path(own).parent_path();
        const std::string team = dir.file("team");
        testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
        link = team + "/stcas.mdb";
        testing_support::LinkOf(kOtherMember, own, link);
    }

    // As the member: opens the data set through the link and reads its row; while it is open,
    // the member's folder holds just the names listed; every write is refused, naming the
    // link. Then, as the superuser: every file in the folder byte for byte as before.
    void ReadThroughTheLink(const std::vector<std::string>& names) {
        const std::map<std::string, std::string> before = FilesIn(folder);
        ASSERT_EQ(FolderListing(folder), names);
        EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
            dao::Database db = Ws().OpenDatabase(link);
            auto rs = db.OpenRecordset("t");
            EXPECT_EQ(rs.RecordCount(), 1);
            EXPECT_EQ(rs.Fields("a").Value().ToInteger(), 1);
            rs.Close();
            EXPECT_EQ(FolderListing(folder), names) << "made beside the data set while it is open";
            for (const dao_test::Write& w : dao_test::EveryWrite()) {
                SCOPED_TRACE(w.what);
                try {
                    w.write(db);
                    ADD_FAILURE() << "written through another member's link";
                } catch (const dao::ReadOnlyError& e) {
                    EXPECT_EQ(e.number(), 3027);
                    EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::ForeignLink);
                    EXPECT_EQ(e.file(), link);
                }
            }
            EXPECT_EQ(FolderListing(folder), names);
            db.Close();
        }));
        EXPECT_EQ(FolderListing(folder), names);
        const std::map<std::string, std::string> after = FilesIn(folder);
        for (const auto& [name, bytes] : before) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << "changed";
        }
    }

    TempDir dir;
    std::string own, link;
    fs::path folder;
};

// A writer of the member's killed in the middle of a transaction (in rollback-journal mode,
// its cache too small for what it wrote, so that its uncommitted pages are in the file) leaves
// a hot journal, as the engine itself says: opened read-only, it refuses to read without a
// rollback. Read through the link, the committed row is read, and neither the file nor its
// journal changes.
TEST_F(ForeignLinkReadOnly, AHotJournalBesideTheDataSetIsNotRolledBack) {
    ASSERT_EQ(Engine(own, "CREATE TABLE pad(b BLOB)"), SQLITE_OK);
    const std::string committed = ReadFile(own);
    ASSERT_TRUE(dao_test::LeaveHotJournal(own, &kMember));
    ASSERT_TRUE(fs::exists(own + "-journal"));
    ASSERT_NE(ReadFile(own), committed) << "the writer's pages never reached the file";
    // The engine's word on it, asked of a copy.
    const fs::path copy = dir.path() / "copy";
    fs::create_directory(copy);
    fs::copy_file(own, copy / "kyt01.mdb");
    fs::copy_file(own + "-journal", copy / "kyt01.mdb-journal");
    EXPECT_EQ(Engine((copy / "kyt01.mdb").string(), "SELECT count(*) FROM t", SQLITE_OPEN_READONLY),
              SQLITE_READONLY_ROLLBACK);

    ReadThroughTheLink({"kyt01.mdb", "kyt01.mdb-journal"});
}

// A data set in WAL mode, closed cleanly (no "-wal" or "-shm" beside it): read through the
// link, it gets neither.
TEST_F(ForeignLinkReadOnly, ADataSetInWalModeGetsNoWalOrShmFileBesideIt) {
    ASSERT_EQ(Engine(own, "PRAGMA journal_mode = WAL"), SQLITE_OK);
    const std::string header = ReadFile(own).substr(18, 2);
    ASSERT_EQ(header, std::string("\x02\x02", 2)) << "not in WAL mode";

    ReadThroughTheLink({"kyt01.mdb"});
}

// A data set as it was made: read through the link, every write refused naming it.
TEST_F(ForeignLinkReadOnly, EveryWriteThroughTheLinkIsRefusedNamingIt) { ReadThroughTheLink({"kyt01.mdb"}); }

// A text file of the member's behind the link: refused as what it is, no database (3343), not
// as the link it is reached through.
TEST_F(ForeignLinkReadOnly, AFileThatIsNoDatabaseIsRefusedByItsKind) {
    testing_support::WriteFile(own, "private notes\n");
    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        try {
            Ws().OpenDatabase(link);
            ADD_FAILURE() << "opened";
        } catch (const dao::ReadOnlyError& e) {
            ADD_FAILURE() << e.description();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), dao::errUnrecognizedFormat);
            EXPECT_EQ(e.description(), "Unrecognized database format '" + link + "'. The file is not a database.");
        }
    }));
    EXPECT_EQ(ReadFile(own), "private notes\n");
}

// A data set whose folder's and file's names hold what a URI gives a meaning ('#', '?', '%'),
// reached through another member's link: opened for reading only, by its name in the held
// folder and, without a way into it, by its path, it is that file that is read, not one whose
// name ends before such a character.
TEST(ForeignLinkReadOnlyNames, ADataSetWhosePathHoldsAUrisSignsOpensThatFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const fs::path folder = dir.path() / "private1001" / "a#b?c%41d";
    fs::create_directories(folder);
    const std::string file = (folder / "x#y?z%25w.mdb").string();
    // The names a URI would end the path at, each a data set of another row.
    for (const fs::path& p : {fs::path(file), folder / "x", dir.path() / "private1001" / "a"}) {
        MakeDataSet(p.string());
        ASSERT_EQ(dao_test::Engine(p.string(), p == fs::path(file) ? "UPDATE t SET a = 7" : "UPDATE t SET a = 9"),
                  SQLITE_OK);
    }
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir.path() / "private1001"))
        ASSERT_EQ(::chown(e.path().c_str(), kMember.uid, kMember.gid), 0);
    ASSERT_EQ(::chown((dir.path() / "private1001").c_str(), kMember.uid, kMember.gid), 0);
    const std::string team = dir.file("team");
    testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
    const std::string link = team + "/stcas.mdb";
    testing_support::LinkOf(kOtherMember, file, link);
    const std::map<std::string, std::string> before = FilesIn(folder);

    for (const bool no_proc : {false, true}) {
        SCOPED_TRACE(no_proc ? "by its path" : "in the held folder");
        dao::detail::SetNoProcForTest(no_proc);
        EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
            try {
                dao::Database db = Ws().OpenDatabase(link);
                EXPECT_EQ(Rows(db), std::vector<int>{7});
                db.Close();
            } catch (const vb::VbError& e) {
                ADD_FAILURE() << e.number() << ": " << e.description();
            }
        }));
        dao::detail::SetNoProcForTest(false);
    }
    EXPECT_TRUE(FilesIn(folder) == before) << "changed";
}

}  // namespace
