// Data sets reached through links planted in a team's folder (writable by its group, or opened
// by an access list): another member's link leads no write of a member's program, nor of the
// superuser's, into the database it names. The database opens for reading through it; every
// write is refused with 3027 naming the link, and the file stays byte for byte as it was. The
// planting member's own link and the folder owner's are written through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "every_write.h"
#include "platform/dao/dao.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

using dao_test::MakeDataSet;

// Each write refused with 3027 naming link, the data set still readable and as it was.
void ExpectEveryWriteRefused(dao::Database& db, const std::string& link) {
    for (const dao_test::Write& w : dao_test::EveryWrite()) {
        SCOPED_TRACE(w.what);
        try {
            w.write(db);
            ADD_FAILURE() << "written through another member's link";
        } catch (const dao::ReadOnlyError& e) {
            EXPECT_EQ(e.number(), dao::errReadOnly);
            EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::ForeignLink);
            EXPECT_EQ(e.file(), link);
            EXPECT_EQ(e.description(), "Cannot update. Database or object is read-only: '" + link +
                                           "' is a link of another user in a shared folder.");
        }
    }
    auto rs = db.OpenRecordset("t");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("a").Value().ToInteger(), 1);
}

TEST(DaoPlantedLink, ADataSetIsWrittenThroughAPlantedLinkOnlyWhereItIsTheUsersOrTheFolderOwners) {
    const bool skipped = testing_support::InEveryPlantedLink(
        "kyt01.mdb", MakeDataSet, [](const testing_support::PlantedLink& planted, const std::string& link) {
            dao::Database db = Ws().OpenDatabase(link);
            if (planted.followed) {
                dao_test::EveryWrite().front().write(db);
                EXPECT_EQ(db.OpenRecordset("t").RecordCount(), 2);
            } else {
                ExpectEveryWriteRefused(db, link);
            }
            db.Close();
        });
    if (skipped) GTEST_SKIP() << "links of another user need the superuser";
}

// A folder of the path that is another member's link: the data set opens for reading only,
// and no new one is made through it. A journal planted beside a data set in a team's folder,
// a link to a member's private file: refused, and neither file changes.
TEST(DaoPlantedLink, AFolderLinkOrAJournalLinkOfAnotherMemberIsNotWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    using testing_support::kMember;
    using testing_support::kOtherMember;
    const testing_support::TeamFolder& kind = testing_support::TeamFolders().front();
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string own = testing_support::PrivateFile(dir.path(), kMember, "kyt01.mdb", MakeDataSet);
    const std::string notes = (fs::path(own).parent_path() / "notes.txt").string();
    testing_support::WriteFile(notes, "private notes\n");
    ASSERT_EQ(::chown(notes.c_str(), kMember.uid, kMember.gid), 0);
    const std::string team = dir.file("team");
    testing_support::MakeTeamFolder(team, kind);
    const std::string shared = team + "/stcas.mdb";
    MakeDataSet(shared);
    ASSERT_EQ(::chown(shared.c_str(), testing_support::kTeamLeader.uid, testing_support::kTeamGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0660), 0);
    testing_support::LinkOf(kOtherMember, fs::path(own).parent_path().string(), team + "/folder");
    testing_support::LinkOf(kOtherMember, notes, shared + "-journal");
    const std::string before_own = ReadFile(own), before_shared = ReadFile(shared);

    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        dao::Database db = Ws().OpenDatabase(team + "/folder/kyt01.mdb");
        ExpectEveryWriteRefused(db, team + "/folder");
        db.Close();
        try {
            Ws().CreateDatabase(team + "/folder/new.mdb");
            ADD_FAILURE() << "made through another member's link";
        } catch (const dao::ReadOnlyError& e) {
            EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::ForeignLink);
            EXPECT_EQ(e.file(), team + "/folder");
        }
        // The engine takes no journal through a link: the data set is not even read.
        EXPECT_THROW(
            {
                dao::Database beside = Ws().OpenDatabase(shared);
                dao_test::EveryWrite().front().write(beside);
            },
            vb::VbError);
    }));
    EXPECT_EQ(ReadFile(own), before_own);
    EXPECT_EQ(ReadFile(shared), before_shared);
    EXPECT_EQ(ReadFile(notes), "private notes\n");
    EXPECT_EQ(FolderListing(fs::path(own).parent_path()), (std::vector<std::string>{"kyt01.mdb", "notes.txt"}));
    EXPECT_EQ(FolderListing(team), (std::vector<std::string>{"folder", "stcas.mdb", "stcas.mdb-journal"}));
}

}  // namespace
