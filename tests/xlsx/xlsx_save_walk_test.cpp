// A workbook's save walks its path once: the walk that finds the file fit for the save is the
// one the save writes through. Another folder put in the place of the workbook's folder after
// that walk gets nothing, and the workbook the walk found gets the save, wherever its folder has
// gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file/whole_file.h"
#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using whole_file::Step;

void NewBook(const std::string& path) { xlsx::CreateWorkbook(path, {{"fixed_input", {}, {}}}); }

xlsx::Value CellOf(const std::string& path) {
    xlsx::Application app = xlsx::Application::CreateObject();
    const xlsx::Value v = app.Workbooks().Open(path).Worksheets("fixed_input").Cells(2, 3).Value();
    app.Quit();
    return v;
}

// At the first walk of a save, the workbook's folder "sub" moves to "sub.moved" and another
// folder "sub" with a workbook of the same name takes its place.
int gWalks = 0;
std::string gFolder;
bool gMoving = false;  // the other workbook's own save walks too

void MoveFolderAtFirstWalk(Step step, const std::string&) {
    if (step != Step::Walked || gMoving || gWalks++ > 0) return;
    gMoving = true;
    fs::rename(gFolder, gFolder + ".moved");
    fs::create_directory(gFolder);
    NewBook(gFolder + "/book.xlsx");
    gMoving = false;
}

TEST(XlsxSaveWalk, TheSaveWritesTheWorkbookItsOneWalkFound) {
    // How the save names the workbook: in its folder, through the user's own link to it, and
    // through the user's own link to its folder.
    static const struct {
        const char* what;
        const char* named;
    } kNamings[] = {{"the workbook's own name", "sub/book.xlsx"},
                    {"a link to the workbook", "link.xlsx"},
                    {"a link to its folder", "sublink/book.xlsx"}};
    for (const auto& c : kNamings) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        gFolder = dir.file("sub");
        fs::create_directory(gFolder);
        NewBook(gFolder + "/book.xlsx");
        fs::create_symlink("sub/book.xlsx", dir.file("link.xlsx"));
        fs::create_directory_symlink("sub", dir.file("sublink"));
        const std::string named = dir.file(c.named);

        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(named);
        book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(42));
        gWalks = 0;
        whole_file::SetStepHookForTest(MoveFolderAtFirstWalk);
        try {
            book.Save();
        } catch (const vb::VbError& e) {
            ADD_FAILURE() << e.description();
        }
        whole_file::SetStepHookForTest(nullptr);
        app.Quit();

        EXPECT_EQ(gWalks, 1);
        EXPECT_EQ(CellOf(gFolder + ".moved/book.xlsx"), xlsx::Value(42));
        EXPECT_TRUE(CellOf(gFolder + "/book.xlsx").IsEmpty());
    }
}

}  // namespace
