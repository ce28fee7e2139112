// Workbooks made by another program (openpyxl): the layer reads them, writes
// a batch's results, and the other program finds its values, styles and
// formulas; a spreadsheet program converts the result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"

namespace fs = std::filesystem;
using xlsx::Value;

namespace {

class XlsxInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (xlsx_test::PythonWithOpenpyxl().empty()) GTEST_SKIP() << "python3 with openpyxl is not installed";
        ASSERT_EQ(xlsx_test::RunScript("make_workbook.py", "'" + path + "'"), 0);
        fs::copy_file(path, original);
    }

    // What a transient batch does: read inputs, write a header, clear the
    // result block, write the block, save.
    void RunBatch() {
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(path);
        xlsx::Worksheet fixed = book.Worksheets("fixed_input");
        EXPECT_EQ(fixed.Cells(1, 1).Value(), Value("Title"));
        EXPECT_EQ(fixed.Cells(2, 2).Value(), Value(1));
        EXPECT_EQ(fixed.Cells(5, 2).Value(), Value(6));  // cached formula result
        EXPECT_EQ(fixed.Cells(2, 4).Value(), Value("12"));
        EXPECT_EQ(fixed.Cells(3, 4).Value(), Value::Boolean(true));
        EXPECT_EQ(fixed.Cells(4, 4).Value(), Value::Error("#DIV/0!"));
        EXPECT_EQ(fixed.Cells(6, 4).Value(), Value("Grüße °C"));
        EXPECT_TRUE(fixed.Cells(1, 2).Value().IsEmpty());  // inside the merged title

        fixed.Cells(2, 2).Value(10);
        fixed.Cells(5, 3).Value(99);  // replaces a formula
        fixed.Cells(1, 5).Value(" <a & b> ");
        fixed.Cells(2, 5).Value(Value::Boolean(false));
        fixed.Cells(3, 5).Value("0123");

        xlsx::Worksheet result = book.Worksheets("variable_input_result");
        result.Cells(2, 14).Value("TATL after 50% PATL Preload");
        xlsx::Range block = result.Range("M4").Resize(2000, 21);
        block.Values(xlsx::Array2D(2000, 21));
        xlsx::Array2D table(2000, 21);
        for (int32_t i = 1; i <= 2000; ++i) {
            if (i == 7) continue;  // a row without results
            table(i, 1) = i == 1 ? Value("1234") : Value("row " + std::to_string(i));
            for (int32_t j = 2; j <= 21; ++j) table(i, j) = Value(double(i + j - 1));
        }
        table(1, 2) = 250.5;
        block.Values(table);
        book.Close(true);
        app.Quit();
    }

    testing_support::TempDir dir;
    std::string path = dir.file("transient.xlsx");
    std::string original = dir.file("original.xlsx");
};

}  // namespace

TEST_F(XlsxInterop, AnotherProgramReadsTheValuesAndFindsStylesAndFormulasIntact) {
    RunBatch();
    EXPECT_EQ(xlsx_test::RunScript("check_workbook.py", "'" + path + "' '" + original + "'"), 0);
}

TEST_F(XlsxInterop, TheSavedWorkbookConvertsWithLibreOffice) {
    std::string office;
    for (const char* candidate : {"libreoffice", "soffice"}) {
        if (std::system((std::string("command -v ") + candidate + " >/dev/null 2>&1").c_str()) == 0) {
            office = candidate;
            break;
        }
    }
    if (office.empty()) GTEST_SKIP() << "LibreOffice is not installed";
    RunBatch();
    std::string profile = "file://" + dir.file("profile");
    std::string cmd = office + " -env:UserInstallation=" + profile + " --headless --convert-to csv --outdir '" +
                      dir.path().string() + "' '" + path + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string csv = testing_support::ReadFile(dir.file("transient.csv"));
    ASSERT_FALSE(csv.empty());
    // The first sheet, recalculated on load: the sum follows the written input.
    EXPECT_NE(csv.find("Title"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Value 1,10,,12"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",15,99"), std::string::npos) << csv;
    EXPECT_NE(csv.find(" <a & b> "), std::string::npos) << csv;
}
