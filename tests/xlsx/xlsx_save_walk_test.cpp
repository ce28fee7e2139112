// A workbook's save walks its path once: the walk that finds the file fit for the save is the
// one the save writes through. Another folder put in the place of the workbook's folder after
// that walk gets nothing, and the workbook the walk found gets the save, wherever its folder has
// gone.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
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

// Between the open and the save, the workbook's path comes to lead to another file, or to the
// same file through another folder: the save writes nothing into it and is refused, naming the
// path; the workbook read (where it is still there) and the other file stay as they were, and
// nothing is left beside them. A workbook gone is not made anew from what was read.
TEST(XlsxSaveWalk, AWorkbookWhosePathLeadsToAnotherFileNowIsNotSaved) {
    static const struct {
        const char* what;
        void (*change)(const std::string& dir);  // dir holds sub/book.xlsx, read and changed
        const char* other;                        // the file the path leads to now ("": none)
        const char* read;                         // where the workbook read is now ("": gone)
    } kCases[] = {
        {"another program saved it, by a copy renamed over it",
         [](const std::string& d) { NewBook(d + "/other.xlsx"); fs::rename(d + "/other.xlsx", d + "/sub/book.xlsx"); },
         "sub/book.xlsx", ""},
        {"moved away, another workbook put in its place",
         [](const std::string& d) { fs::rename(d + "/sub/book.xlsx", d + "/moved.xlsx"); NewBook(d + "/sub/book.xlsx"); },
         "sub/book.xlsx", "moved.xlsx"},
        {"its folder moved away, another folder with a workbook put in its place",
         [](const std::string& d) {
             fs::rename(d + "/sub", d + "/sub.moved");
             fs::create_directory(d + "/sub");
             NewBook(d + "/sub/book.xlsx");
         },
         "sub/book.xlsx", "sub.moved/book.xlsx"},
        {"its folder replaced by a link to another folder with a workbook",
         [](const std::string& d) {
             fs::rename(d + "/sub", d + "/sub.moved");
             fs::create_directory(d + "/elsewhere");
             NewBook(d + "/elsewhere/book.xlsx");
             fs::create_directory_symlink("elsewhere", d + "/sub");
         },
         "elsewhere/book.xlsx", "sub.moved/book.xlsx"},
        {"its folder moved away, another folder with a second name of the very workbook put in its place",
         [](const std::string& d) {
             fs::create_directory(d + "/other");
             fs::create_hard_link(d + "/sub/book.xlsx", d + "/other/book.xlsx");
             fs::rename(d + "/sub", d + "/sub.moved");
             fs::rename(d + "/other", d + "/sub");
         },
         "sub/book.xlsx", "sub.moved/book.xlsx"},
        {"removed", [](const std::string& d) { fs::remove(d + "/sub/book.xlsx"); }, "", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string d = dir.path().string();
        fs::create_directory(d + "/sub");
        const std::string path = d + "/sub/book.xlsx";
        NewBook(path);
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(path);
        book.Worksheets("fixed_input").Cells(2, 3).Value(xlsx::Value(42));
        c.change(d);
        const std::string other = *c.other ? testing_support::ReadFile(d + "/" + c.other) : "";
        const std::string read = *c.read ? testing_support::ReadFile(d + "/" + c.read) : "";
        const auto listing = testing_support::FolderListing(d + "/sub");
        try {
            book.Save();
            ADD_FAILURE() << "saved";
        } catch (const xlsx::SaveError& e) {
            const std::string why = *c.other ? "the path no longer leads to the file that was read"
                                             : std::string(std::strerror(ENOENT));
            EXPECT_EQ(e.description(), "The workbook \"" + path + "\" could not be saved: " + why + ".");
        }
        EXPECT_FALSE(book.Saved());
        app.Quit();
        if (*c.other) EXPECT_TRUE(testing_support::ReadFile(d + "/" + c.other) == other);
        if (*c.read) EXPECT_TRUE(testing_support::ReadFile(d + "/" + c.read) == read);
        EXPECT_EQ(testing_support::FolderListing(d + "/sub"), listing);
    }
}

}  // namespace
