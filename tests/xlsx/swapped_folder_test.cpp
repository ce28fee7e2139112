// A workbook in a team's folder, changed and saved over and over by one user while another
// member of the team swaps the saver's folder ("team/sub") for a link of its own to a private
// folder, again and again from a process of its own. Each save lands in the saver's folder or
// is refused naming "team/sub"; the private folder and its workbook stay byte for byte and
// right for right as they were. The member's workbook replaced by a copy, the leader's
// written in place, and the superuser's save with a system folder at the link's end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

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

}  // namespace
