// Workbooks made from nothing: the sheets in their order, cells written and saved through
// the usual path, column widths, input fill and bold rows as another program reads them;
// an existing file is never replaced.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"
#include "xlsx/xlsx_test_util.h"

namespace fs = std::filesystem;
using xlsx::Value;

namespace {

const std::vector<xlsx::NewSheet> kSheets{
    {"fixed_input", {{1, 1, 40, false}, {3, 3, 12, true}}, {1}},
    {"Notes & <more>", {}, {}},
};

TEST(XlsxNewWorkbook, SheetsInOrderWrittenAndSaved) {
    testing_support::TempDir dir;
    const std::string path = dir.file("neu.xlsx");
    xlsx::CreateWorkbook(path, kSheets);

    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    ASSERT_EQ(book.WorksheetCount(), 2);
    EXPECT_EQ(book.Worksheets(1).Name(), "fixed_input");
    EXPECT_EQ(book.Worksheets(2).Name(), "Notes & <more>");
    EXPECT_TRUE(book.Worksheets(1).Range("A1").Value().IsEmpty());
    book.Worksheets("fixed_input").Range("A1").Value(Value("Überschrift"));
    book.Worksheets("fixed_input").Range("C5").Value(Value(0.1188));
    book.Worksheets("fixed_input").Range("D5").Value(Value("Hinweis"));
    book.Close(true);

    book = app.Workbooks().Open(path);
    EXPECT_EQ(book.Worksheets(1).Range("A1").Value(), Value("Überschrift"));
    EXPECT_EQ(book.Worksheets(1).Range("C5").Value(), Value(0.1188));
    book.Close();
    app.Quit();

    if (xlsx_test::PythonWithOpenpyxl().empty()) GTEST_SKIP() << "python3 with openpyxl is not installed";
    EXPECT_EQ(xlsx_test::RunScript("check_new_workbook.py", "'" + path + "'"), 0);
}

TEST(XlsxNewWorkbook, RefusesAnExistingFileAMissingFolderAndNoSheets) {
    testing_support::TempDir dir;
    const std::string path = dir.file("da.xlsx");
    testing_support::WriteFile(path, "keep me");
    EXPECT_VB_ERROR(xlsx::CreateWorkbook(path, kSheets), xlsx::errApplication);
    EXPECT_EQ(testing_support::ReadFile(path), "keep me");
    EXPECT_VB_ERROR(xlsx::CreateWorkbook(dir.file("fehlt/neu.xlsx"), kSheets), xlsx::errApplication);
    EXPECT_VB_ERROR(xlsx::CreateWorkbook(dir.file("leer.xlsx"), {}), xlsx::errApplication);
    EXPECT_FALSE(fs::exists(dir.file("leer.xlsx")));
    EXPECT_FALSE(fs::exists(dir.file("fehlt")));
}

}  // namespace
