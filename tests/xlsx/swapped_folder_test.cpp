// A workbook in a team's folder, changed and saved over and over by one user while another
// member of the team swaps the saver's folder ("team/sub") for a link of its own to a private
// folder, again and again from a process of its own. Each save lands in the saver's folder or
// is refused naming "team/sub"; the private folder and its workbook stay byte for byte and
// right for right as they were. The member's workbook replaced by a copy, the leader's
// written in place, and the superuser's save with a system folder at the link's end.
//
// A workbook read while the saver's folder is another member's link to the saver's own private
// folder (reading follows every link), and saved once the folder is back: the save goes only
// into the very file that was read, so it is refused, naming the path, and nothing of the
// private workbook reaches the team's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file/whole_file.h"
#include "platform/xlsx/xlsx.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/stopped_save.h"
#include "support/swapped_folder.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::SwapScene;
using testing_support::TempDir;

const char kName[] = "book.xlsx";

// A workbook of one empty sheet, made as the system makes its own.
void NewBook(const std::string& path) { xlsx::CreateWorkbook(path, {{"fixed_input", {}, {}}}); }

TEST(XlsxSwappedFolder, SwapsOverAndOverFromAnotherMemberNeverReachThePrivateFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    constexpr int kSaves = 150;
    for (const testing_support::SwapSaver& s : testing_support::SwapSavers()) {
        SCOPED_TRACE(s.what);
        SwapScene scene(testing_support::TeamFolders()[0], *s.place, kName, s.file_owner, NewBook);
        TempDir home;
        const std::string state = testing_support::InPlaceSavesIn(home.path().string(), *s.saver);
        ASSERT_NE(state, "");
        // Opened before the swaps begin: a read follows every link, and opened meanwhile it could
        // be the private workbook. The saver's process (a fork of this one) has it open since.
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(scene.Saved());
        {
            testing_support::Swapper swapper(scene);
            ASSERT_TRUE(swapper.Running());
            EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
                const testing_support::StateHome home_of_saver(state);
                int last = 0;  // none told saved
                for (int i = 1; i <= kSaves; ++i) {
                    book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(1000 + i));
                    try {
                        book.Save();
                        last = 1000 + i;
                        EXPECT_TRUE(book.Saved());
                    } catch (const xlsx::SaveError& e) {
                        EXPECT_EQ(e.fault(), xlsx::SaveFault::ForeignLink) << e.description();
                        EXPECT_EQ(e.file().target, scene.Sub());
                        EXPECT_EQ(e.description(), "The workbook \"" + scene.Saved() + "\" could not be saved: \"" +
                                                       scene.Sub() + "\" is a link of another user in a shared folder.");
                        EXPECT_FALSE(book.Saved());
                    }
                }
                testing_support::WriteFile(state + "/last", std::to_string(last));
            }));
            EXPECT_GT(swapper.Stop(), 0);
        }
        app.Quit();
        EXPECT_EQ(scene.SaversFolderNow(), scene.Sub());
        const int last = std::stoi(ReadFile(state + "/last"));
        app = xlsx::Application::CreateObject();
        book = app.Workbooks().Open(scene.Saved());
        const xlsx::Value saved = book.Worksheets("fixed_input").Cells(2, 3).Value();
        if (last) EXPECT_EQ(saved, xlsx::Value(last));
        else EXPECT_TRUE(saved.IsEmpty());
        app.Quit();
        EXPECT_EQ(FolderListing(scene.Sub()), std::vector<std::string>{kName});
        struct stat st {};
        ASSERT_EQ(::stat(scene.Saved().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, s.file_owner->uid);
        EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
    }
}

// The saver's own private folder: what a read through the member's link finds there is the
// saver's to read, and must never reach the team's folder.
testing_support::PrivatePlace OwnPrivateFolder(const Account& saver) {
    return {"the saver's own private folder", &saver, 0700, 0600};
}

// The workbook made in the team's folder, and in the private folder with a private text in C3.
const char kPrivateText[] = "private: never in the team's workbook";
void TeamOrPrivateBook(const std::string& path) {
    NewBook(path);
    if (path.find("/private/") == std::string::npos) return;
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    book.Worksheets("fixed_input").Cells(3, 3).Value(xlsx::Value(kPrivateText));
    book.Save();
    app.Quit();
}

TEST(XlsxSwappedFolder, AWorkbookReadThroughAnotherMembersSwapIsSavedIntoNoOtherFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    for (const testing_support::SwapSaver& s : testing_support::SwapSavers()) {
        SCOPED_TRACE(s.what);
        const testing_support::PrivatePlace own = OwnPrivateFolder(*s.saver);
        SwapScene scene(testing_support::TeamFolders()[0], own, kName, s.file_owner, TeamOrPrivateBook);
        const std::string team_before = ReadFile(scene.Saved());
        // The member swaps the saver's folder for its link as the workbook is opened.
        ASSERT_TRUE(testing_support::RunAs(testing_support::kOtherMember, [&] { EXPECT_TRUE(scene.Swap()); }));
        EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
            xlsx::Application app = xlsx::Application::CreateObject();
            xlsx::Workbook book = app.Workbooks().Open(scene.Saved());
            EXPECT_EQ(book.Worksheets("fixed_input").Cells(3, 3).Value(), xlsx::Value(kPrivateText));
            // And back while the batch computes (whoever swaps changes nothing).
            EXPECT_TRUE(scene.Swap());
            book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(42));
            try {
                book.Save();
                ADD_FAILURE() << "saved";
            } catch (const xlsx::SaveError& e) {
                EXPECT_EQ(e.fault(), xlsx::SaveFault::Refused);
                EXPECT_EQ(e.file().fault, whole_file::Fault::NotTheFileRead);
                EXPECT_EQ(e.description(), "The workbook \"" + scene.Saved() +
                                               "\" could not be saved: the path no longer leads to the file that was read.");
            }
            EXPECT_FALSE(book.Saved());
            app.Quit();
        }));
        EXPECT_EQ(scene.SaversFolderNow(), scene.Sub());
        EXPECT_TRUE(ReadFile(scene.Saved()) == team_before) << "the team's workbook changed";
        EXPECT_EQ(FolderListing(scene.Sub()), std::vector<std::string>{kName});
        EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
    }
}

// The same while the member swaps over and over: workbooks opened and saved one after another,
// each read from whichever folder the name led to then. A save goes into the file its workbook
// was read from, or is refused (the link named, or the path); the team's workbook never holds
// the private text, and the private folder stays as it was.
TEST(XlsxSwappedFolder, OpensAndSavesWhileAnotherMemberSwapsNeverPutThePrivateWorkbookIntoTheTeams) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    constexpr int kRounds = 200;
    const testing_support::SwapSaver& s = testing_support::SwapSavers().front();
    const testing_support::PrivatePlace own = OwnPrivateFolder(*s.saver);
    SwapScene scene(testing_support::TeamFolders()[0], own, kName, s.file_owner, TeamOrPrivateBook);
    {
        testing_support::Swapper swapper(scene);
        ASSERT_TRUE(swapper.Running());
        EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
            int private_reads = 0;  // workbooks read that held the private text
            for (int i = 1; i <= kRounds; ++i) {
                xlsx::Application app = xlsx::Application::CreateObject();
                try {
                    xlsx::Workbook book = app.Workbooks().Open(scene.Saved());
                    if (book.Worksheets("fixed_input").Cells(3, 3).Value() == xlsx::Value(kPrivateText)) ++private_reads;
                    book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(i));
                    try {
                        book.Save();
                    } catch (const xlsx::SaveError& e) {
                        EXPECT_TRUE(e.fault() == xlsx::SaveFault::ForeignLink ||
                                    e.file().fault == whole_file::Fault::NotTheFileRead)
                            << e.description();
                    }
                } catch (const xlsx::OpenError& e) {
                    ADD_FAILURE() << e.description();
                }
                app.Quit();
            }
            std::printf("[ %d of %d workbooks read held the private text ]\n", private_reads, kRounds);
        }));
        EXPECT_GT(swapper.Stop(), 0);
    }
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(scene.Saved());
    EXPECT_TRUE(book.Worksheets("fixed_input").Cells(3, 3).Value().IsEmpty());
    app.Quit();
    EXPECT_EQ(FolderListing(scene.Sub()), std::vector<std::string>{kName});
    EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
}

}  // namespace
