// Data sets in a team's folder: a member who swaps a folder on another user's path for a link
// of its own to a private folder, once as the data set is opened or over and over, leads no
// write into the private folder: the engine opens the data set and its journal in the folder
// the walk judged. A link another member planted where the engine keeps a data set's journal,
// write-ahead log or shared-memory file refuses the data set, naming that link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "every_write.h"
#include "platform/dao/dao.h"
#include "platform/dao/dao_errors.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/swapped_folder.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::SwapScene;
using testing_support::TempDir;

dao::Workspace Ws() { return dao::DBEngine.Workspaces(0); }

const char kName[] = "kyt01.mdb";

using dao_test::MakeDataSet;

void AddRow(dao::Database& db, int16_t a) {
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("a").SetValue(a);
    rs.Update();
}

long Rows(const std::string& path) {
    dao::Database db = Ws().OpenDatabase(path);
    const long n = db.OpenRecordset("t").RecordCount();
    db.Close();
    return n;
}

const SwapScene* gScene = nullptr;
bool gSwapped = false;

whole_file::Step gSwapAt = whole_file::Step::DataSetOpening;

void SwapAsOpened(whole_file::Step step, const std::string&) {
    if (step == gSwapAt && !gSwapped) gSwapped = gScene->Swap();
}

// Swapped once the walk is done, before the engine opens the data set; and again after it is
// open, before its rows are written (its journal comes and goes meanwhile).
TEST(DaoSwappedFolder, ADataSetOpensAndWritesInTheFolderTheWalkJudged) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    for (const testing_support::TeamFolder& kind : testing_support::TeamFolders()) {
        for (const testing_support::SwapSaver& s : testing_support::SwapSavers()) {
            SCOPED_TRACE(std::string(kind.what) + ", " + s.what);
            SwapScene scene(kind, *s.place, kName, s.file_owner, MakeDataSet);
            EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
                gScene = &scene;
                gSwapped = false;
                whole_file::SetStepHookForTest(SwapAsOpened);
                dao::Database db = Ws().OpenDatabase(scene.Saved());
                whole_file::SetStepHookForTest(nullptr);
                EXPECT_TRUE(gSwapped);
                AddRow(db, 2);
                EXPECT_TRUE(scene.Swap());  // back again
                AddRow(db, 3);
                db.BeginTrans();
                EXPECT_TRUE(scene.Swap());
                AddRow(db, 4);
                db.CommitTrans();
                db.Close();
            }));
            EXPECT_EQ(scene.SaversFolderNow(), scene.Team() + "/planted");
            const std::string saved = scene.SaversFolderNow() + "/" + kName;
            EXPECT_EQ(Rows(saved), 4);
            EXPECT_EQ(FolderListing(scene.SaversFolderNow()), std::vector<std::string>{kName});
            EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
        }
    }
}

// A data set made while the folder is swapped once its path is walked: made, and given its
// first table, in the saver's folder; nothing in the private folder.
TEST(DaoSwappedFolder, ADataSetIsMadeInTheFolderTheWalkJudged) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    for (const testing_support::SwapSaver& s : testing_support::SwapSavers()) {
        SCOPED_TRACE(s.what);
        SwapScene scene(testing_support::TeamFolders()[0], *s.place, kName, nullptr, MakeDataSet);
        EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
            gScene = &scene;
            gSwapped = false;
            gSwapAt = whole_file::Step::Walked;
            whole_file::SetStepHookForTest(SwapAsOpened);
            try {
                MakeDataSet(scene.Saved());
            } catch (const vb::VbError& e) {
                ADD_FAILURE() << e.description();
            }
            whole_file::SetStepHookForTest(nullptr);
            gSwapAt = whole_file::Step::DataSetOpening;
            EXPECT_TRUE(gSwapped);
        }));
        EXPECT_EQ(scene.SaversFolderNow(), scene.Team() + "/planted");
        EXPECT_EQ(Rows(scene.SaversFolderNow() + "/" + kName), 1);
        EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
    }
}

// Over and over from the other member's process: each save either writes its row into the
// saver's data set or is refused naming "team/sub".
TEST(DaoSwappedFolder, SwapsOverAndOverFromAnotherMemberNeverReachThePrivateFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    constexpr int kSaves = 60;
    for (const testing_support::SwapSaver& s : testing_support::SwapSavers()) {
        SCOPED_TRACE(s.what);
        SwapScene scene(testing_support::TeamFolders()[0], *s.place, kName, s.file_owner, MakeDataSet);
        TempDir count;
        ASSERT_EQ(::chmod(count.path().c_str(), 0777), 0);
        {
            testing_support::Swapper swapper(scene);
            ASSERT_TRUE(swapper.Running());
            EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
                int saved = 0;
                for (int i = 0; i < kSaves; ++i) {
                    try {
                        dao::Database db = Ws().OpenDatabase(scene.Saved());
                        AddRow(db, static_cast<int16_t>(10 + i));
                        db.Close();
                        ++saved;
                    } catch (const dao::ReadOnlyError& e) {
                        EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::ForeignLink) << e.description();
                        EXPECT_EQ(e.file(), scene.Sub());
                    }
                }
                testing_support::WriteFile(count.file("saved"), std::to_string(saved));
            }));
            EXPECT_GT(swapper.Stop(), 0);
        }
        EXPECT_EQ(Rows(scene.Saved()), 1 + std::stol(ReadFile(count.file("saved"))));
        EXPECT_EQ(FolderListing(scene.Sub()), std::vector<std::string>{kName});
        EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
    }
}

// Another member's link where the engine keeps the journal, the write-ahead log or the
// shared-memory file: the data set is refused when opened, and a write after such a link was
// planted is refused, each naming the link; the link's target and the data set stay as they were.
TEST(DaoSwappedFolder, AJournalsNameThatIsAnotherMembersLinkIsNamedAndNothingIsWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's link needs the superuser";
    using testing_support::kMember;
    using testing_support::kOtherMember;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        for (const bool later : {false, true}) {
            SCOPED_TRACE(std::string(suffix) + (later ? ", planted once the data set is open" : ""));
            TempDir dir;
            ::chmod(dir.path().c_str(), 0755);
            const std::string notes = testing_support::PrivateFile(
                dir.path(), kOtherMember, "notes.txt", [](const std::string& p) {
                    testing_support::WriteFile(p, "private notes\n");
                });
            const std::string team = dir.file("team");
            testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
            const std::string data = team + "/stcas.mdb";
            MakeDataSet(data);
            ASSERT_EQ(::chown(data.c_str(), kMember.uid, testing_support::kTeamGroup), 0);
            const std::string link = data + suffix, before = ReadFile(data);
            auto plant = [&] { testing_support::LinkOf(kOtherMember, notes, link); };
            if (!later) plant();
            EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
                try {
                    dao::Database db = Ws().OpenDatabase(data);
                    EXPECT_TRUE(later) << "opened with the link in place";
                    db.Close();
                } catch (const dao::ReadOnlyError& e) {
                    EXPECT_FALSE(later) << e.description();
                    EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::ForeignLink);
                    EXPECT_EQ(e.file(), link);
                }
            }));
            if (later) {
                plant();
                EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
                    try {
                        dao::Database db = Ws().OpenDatabase(data);
                        AddRow(db, 2);
                        ADD_FAILURE() << "written with the link in place";
                    } catch (const dao::ReadOnlyError& e) {
                        EXPECT_EQ(e.reason(), dao::ReadOnlyError::Reason::ForeignLink);
                        EXPECT_EQ(e.file(), link);
                    }
                }));
            }
            EXPECT_EQ(ReadFile(data), before);
            EXPECT_EQ(ReadFile(notes), "private notes\n");
            struct stat st {};
            EXPECT_EQ(::lstat(link.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
        }
    }
}

}  // namespace
