#include <gtest/gtest.h>

#include "platform/system/system.h"
#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"
#include "xlsx/xlsx_test_util.h"

using xlsx::Value;

namespace {

class XlsxObjects : public ::testing::Test {
protected:
    void SetUp() override {
        xlsx_test::WriteWorkbook(path, {{"fixed_input", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"},
                                        {"variable_input_result", ""}});
    }
    testing_support::TempDir dir;
    std::string path = dir.file("Batch.xlsx");
};

}  // namespace

TEST_F(XlsxObjects, NothingHandlesRaise91) {
    EXPECT_VB_ERROR(xlsx::Application().Workbooks(), xlsx::errObjectNotSet);
    EXPECT_VB_ERROR(xlsx::Application().Quit(), xlsx::errObjectNotSet);
    EXPECT_VB_ERROR(xlsx::Workbook().Worksheets("fixed_input"), xlsx::errObjectNotSet);
    EXPECT_VB_ERROR(xlsx::Workbook().Close(true), xlsx::errObjectNotSet);
    EXPECT_VB_ERROR(xlsx::Worksheet().Cells(1, 1), xlsx::errObjectNotSet);
    EXPECT_VB_ERROR(xlsx::Range().Value(), xlsx::errObjectNotSet);
    EXPECT_VB_ERROR(xlsx::Range().Value(Value(1)), xlsx::errObjectNotSet);
}

TEST_F(XlsxObjects, AttachFindsTheRunningInstanceUntilItQuits) {
    EXPECT_VB_ERROR(xlsx::Application::GetObject(), xlsx::errCannotCreate);
    xlsx::Application app = xlsx::Application::CreateObject();
    EXPECT_FALSE(app.Visible());  // an automation-started instance is hidden
    app.Visible(true);
    xlsx::Application attached = xlsx::Application::GetObject();
    EXPECT_TRUE(attached == app);
    EXPECT_TRUE(attached.Visible());
    attached.Quit();
    EXPECT_VB_ERROR(xlsx::Application::GetObject(), xlsx::errCannotCreate);
}

TEST_F(XlsxObjects, WorkbooksAndSheetsAreFoundByNameOrPathElseError9) {
    xlsx::Application app = xlsx::Application::CreateObject();
    EXPECT_VB_ERROR(app.Workbooks().Item(path), xlsx::errSubscript);
    xlsx::Workbook book = app.Workbooks().Open(path);
    EXPECT_TRUE(app.Workbooks().Open(dir.path().string() + "/./Batch.xlsx") == book);  // open already: the same one
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_TRUE(app.Workbooks().Item(path) == book);
    EXPECT_TRUE(app.Workbooks().Item("batch.xlsx") == book);
    EXPECT_EQ(book.Name(), "Batch.xlsx");
    EXPECT_EQ(book.FullName(), path);

    EXPECT_EQ(book.WorksheetCount(), 2);
    EXPECT_EQ(book.Worksheets("Variable_Input_Result").Name(), "variable_input_result");
    EXPECT_EQ(book.Worksheets(1).Name(), "fixed_input");
    EXPECT_VB_ERROR(book.Worksheets("variable_input"), xlsx::errSubscript);
    EXPECT_VB_ERROR(book.Worksheets(3), xlsx::errSubscript);
    EXPECT_VB_ERROR(app.Workbooks().Item("other.xlsx"), xlsx::errSubscript);
    app.Quit();
}

TEST_F(XlsxObjects, AClosedWorkbookIsDisconnectedAndAQuitApplicationUnavailable) {
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    xlsx::Worksheet sheet = book.Worksheets("fixed_input");
    xlsx::Range cell = sheet.Cells(1, 1);
    book.Close(false);
    EXPECT_EQ(app.Workbooks().Count(), 0);
    EXPECT_VB_ERROR(book.Worksheets("fixed_input"), xlsx::errDisconnected);
    EXPECT_VB_ERROR(sheet.Cells(1, 1), xlsx::errDisconnected);
    EXPECT_VB_ERROR(cell.Value(), xlsx::errDisconnected);
    EXPECT_VB_ERROR(cell.Value(Value(2)), xlsx::errDisconnected);

    book = app.Workbooks().Open(path);
    sheet = book.Worksheets("fixed_input");
    app.Quit();
    EXPECT_VB_ERROR(book.Save(), xlsx::errServerUnavailable);
    EXPECT_VB_ERROR(sheet.Cells(1, 1), xlsx::errServerUnavailable);
    EXPECT_VB_ERROR(cell.Value(), xlsx::errServerUnavailable);
    EXPECT_VB_ERROR(app.Workbooks(), xlsx::errServerUnavailable);
    EXPECT_VB_ERROR(app.Quit(), xlsx::errServerUnavailable);
}

// The batch's close: save and close the workbook, quit, release. A second
// close meets 462 on the workbook, then 91 on the released application.
TEST_F(XlsxObjects, ClosingTwiceAsTheBatchDoes) {
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    book.Worksheets("variable_input_result").Cells(4, 13).Value("4711");
    book.Close(true);
    app.Quit();
    app = xlsx::Application();

    EXPECT_VB_ERROR(book.Close(true), xlsx::errServerUnavailable);
    EXPECT_VB_ERROR(app.Quit(), xlsx::errObjectNotSet);

    app = xlsx::Application::CreateObject();
    book = app.Workbooks().Open(path);
    EXPECT_EQ(book.Worksheets("variable_input_result").Cells(4, 13).Value(), Value("4711"));
    app.Quit();
}

TEST_F(XlsxObjects, QuitDropsUnsavedChanges) {
    std::string original = testing_support::ReadFile(path);
    xlsx::Application app = xlsx::Application::CreateObject();
    app.Workbooks().Open(path).Worksheets(1).Cells(1, 1).Value(99);
    app.Quit();
    EXPECT_EQ(testing_support::ReadFile(path), original);
}

namespace {
std::string openedPath;
int RecordOpen(const std::string& p) {
    openedPath = p;
    return 42;
}
bool RecordStart(const std::string&) { return true; }
}  // namespace

TEST_F(XlsxObjects, OpeningForTheUserGoesToTheDesktopOpener) {
    sys::SetShellHookForTest(&RecordOpen, &RecordStart);
    EXPECT_EQ(xlsx::OpenForUser(path), 42);
    EXPECT_EQ(openedPath, path);
    sys::SetShellHookForTest(nullptr, nullptr);
}
