// Data sets reached through links planted in a team's folder (writable by its group, or opened
// by an access list): another member's link leads no write of a member's program, nor of the
// superuser's, into the database it names. The database opens for reading through it; every
// write is refused with 3027 naming the link, and the file stays byte for byte as it was. The
// planting member's own link and the folder owner's are written through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
using dao_test::Rows;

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

// A member's data set in a team's folder (of the team's group, 0660): its path.
std::string TeamDataSet(const TempDir& dir) {
    ::chmod(dir.path().c_str(), 0755);
    const std::string team = dir.file("team");
    testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
    const std::string data = team + "/stcas.mdb";
    MakeDataSet(data);
    EXPECT_EQ(::chown(data.c_str(), testing_support::kMember.uid, testing_support::kTeamGroup), 0);
    EXPECT_EQ(::chmod(data.c_str(), 0660), 0);
    return data;
}

// The member's own link where the engine keeps the journal: the data set opens and is read,
// and nothing names the link as another user's.
TEST(DaoPlantedLink, TheUsersOwnLinkWhereTheJournalGoesIsNotRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder needs the superuser";
    using testing_support::kMember;
    TempDir dir;
    const std::string data = TeamDataSet(dir);
    const std::string own = testing_support::PrivateFile(dir.path(), kMember, "notes.txt", [](const std::string& p) {
        testing_support::WriteFile(p, "private notes\n");
    });
    testing_support::LinkOf(kMember, own, data + "-journal");

    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        try {
            dao::Database db = Ws().OpenDatabase(data);
            EXPECT_EQ(Rows(db), std::vector<int>{1});
            db.Close();
        } catch (const vb::VbError& e) {
            ADD_FAILURE() << e.number() << ": " << e.description();
        }
    }));
    EXPECT_EQ(ReadFile(own), "private notes\n");
}

// Another member's link planted where the engine keeps the journal while the data set is open:
// the next write is refused naming it with the folder the user knows the data set by.
TEST(DaoPlantedLink, AJournalLinkPlantedWhileTheDataSetIsOpenIsNamedWithItsFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's link needs the superuser";
    using testing_support::kMember;
    using testing_support::kOtherMember;
    TempDir dir;
    const std::string data = TeamDataSet(dir), link = data + "-journal";
    const std::string notes = testing_support::PrivateFile(dir.path(), kOtherMember, "notes.txt",
                                                           [](const std::string& p) {
                                                               testing_support::WriteFile(p, "private notes\n");
                                                           });
    const std::string before = ReadFile(data);
    int opened[2], planted[2];
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(planted), 0);
    // Plants the link once the member's program has the data set open.
    const pid_t planter = ::fork();
    ASSERT_GE(planter, 0);
    if (planter == 0) {
        char c;
        if (::read(opened[0], &c, 1) != 1) ::_exit(2);
        testing_support::LinkOf(kOtherMember, notes, link);
        ::_exit(::write(planted[1], "p", 1) == 1 ? 0 : 3);
    }
    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        dao::Database db = Ws().OpenDatabase(data);
        char c;
        ASSERT_EQ(::write(opened[1], "o", 1), 1);
        ASSERT_EQ(::read(planted[0], &c, 1), 1);
        try {
            auto rs = db.OpenRecordset("t");
            rs.AddNew();
            rs.Fields("a").SetValue(int16_t{2});
            rs.Update();
            ADD_FAILURE() << "written with the link in place";
        } catch (const dao::ReadOnlyError& e) {
            EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::ForeignLink);
            EXPECT_EQ(e.file(), link);
            EXPECT_NE(e.description().find("'" + link + "'"), std::string::npos) << e.description();
        }
        db.Close();
    }));
    int status = 0;
    ASSERT_EQ(::waitpid(planter, &status, 0), planter);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const int fd : {opened[0], opened[1], planted[0], planted[1]}) ::close(fd);
    EXPECT_TRUE(ReadFile(data) == before) << "the data set changed";
    EXPECT_EQ(ReadFile(notes), "private notes\n");
}

// A data set in a team's folder reached through four links of the member's own, one a folder,
// with relative and absolute targets and a way back up: opened and written, in the file at the
// chain's end.
TEST(DaoPlantedLink, ADataSetReachedThroughAChainOfTheUsersOwnLinksIsWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folder needs the superuser";
    using testing_support::kMember;
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string team = dir.file("team");
    testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
    for (const char* folder : {"real", "d"}) {
        const std::string f = team + "/" + folder;
        fs::create_directory(f);
        ASSERT_EQ(::chown(f.c_str(), kMember.uid, testing_support::kTeamGroup), 0);
        ASSERT_EQ(::chmod(f.c_str(), 02770), 0);
    }
    const std::string data = team + "/d/d.mdb";
    MakeDataSet(data);
    ASSERT_EQ(::chown(data.c_str(), kMember.uid, testing_support::kTeamGroup), 0);
    testing_support::LinkOf(kMember, "b.mdb", team + "/a.mdb");
    testing_support::LinkOf(kMember, team + "/sub/c.mdb", team + "/b.mdb");
    testing_support::LinkOf(kMember, "real", team + "/sub");
    testing_support::LinkOf(kMember, "../d/d.mdb", team + "/real/c.mdb");

    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        try {
            dao::Database db = Ws().OpenDatabase(team + "/a.mdb");
            dao_test::EveryWrite().front().write(db);
            db.Close();
            dao::Database again = Ws().OpenDatabase(team + "/a.mdb");
            EXPECT_EQ(Rows(again), (std::vector<int>{1, 2}));
        } catch (const vb::VbError& e) {
            ADD_FAILURE() << e.number() << ": " << e.description();
        }
    }));
    dao::Database db = Ws().OpenDatabase(data);
    EXPECT_EQ(Rows(db), (std::vector<int>{1, 2}));
    db.Close();
    EXPECT_EQ(FolderListing(team + "/d"), std::vector<std::string>{"d.mdb"});
}

}  // namespace
