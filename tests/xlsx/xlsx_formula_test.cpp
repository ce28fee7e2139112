#include <gtest/gtest.h>

#include "platform/xlsx/xlsx.h"
#include "platform/xlsx/xlsx_internal.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"

TEST(XlsxFormulaShift, RelativeReferencesMoveAbsoluteOnesStay) {
    struct Case { const char* formula; int32_t dRow, dColumn; const char* want; };
    for (const Case& c : {Case{"A1*2", 1, 0, "A2*2"},
                          Case{"$A$1+A$1+$A1", 2, 3, "$A$1+D$1+$A3"},
                          Case{"SUM(B2:B4)", 1, 1, "SUM(C3:C5)"},
                          Case{"'fixed input'!B5&\"A1\"", 1, 0, "'fixed input'!B6&\"A1\""},
                          Case{"LOG10(A1)+Sheet1!A1", 0, 1, "LOG10(B1)+Sheet1!B1"},
                          Case{"A1-1.5E+3", 1, 0, "A2-1.5E+3"},
                          Case{"A1", -1, 0, "#REF!"},
                          Case{"Table1[Col A1]+A1", 1, 0, "Table1[Col A1]+A2"},
                          Case{"IF(A1>0,\"it's \"\"A1\"\"\",B1)", 1, 0, "IF(A2>0,\"it's \"\"A1\"\"\",B2)"}}) {
        EXPECT_EQ(xlsx::detail::ShiftFormula(c.formula, c.dRow, c.dColumn), c.want) << c.formula;
    }
}

// A filled-down formula is stored once, in its first cell; overwriting that
// cell must leave the rest of the column with its formulas.
TEST(XlsxSharedFormula, OverwritingTheFirstCellHandsTheFormulaOn) {
    testing_support::TempDir dir;
    std::string path = dir.file("shared.xlsx");
    xlsx_test::WriteWorkbook(path, {{"s",
                                     "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" "
                                     "si=\"0\">A1*2</f><v>2</v></c></row>"
                                     "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>4</v></c></row>"
                                     "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>6</v></c></row>"}});
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    book.Worksheets("s").Cells(1, 2).Value("fixed");
    book.Save();
    std::string xml = xlsx_test::ReadZip(path)["xl/worksheets/sheet1.xml"];
    EXPECT_NE(xml.find("<c r=\"B2\"><f t=\"shared\" si=\"0\" ref=\"B2:B3\">A2*2</f></c>"), std::string::npos) << xml;

    book.Worksheets("s").Range("B2").ClearContents();
    book.Save();
    xml = xlsx_test::ReadZip(path)["xl/worksheets/sheet1.xml"];
    EXPECT_NE(xml.find("<c r=\"B3\"><f t=\"shared\" si=\"0\" ref=\"B3\">A3*2</f></c>"), std::string::npos) << xml;
    app.Quit();
}
