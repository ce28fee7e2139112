/*
 * Tests the formula handling of the xlsx layer: shifting relative references, handing a shared
 * formula on when its anchor cell is overwritten or cleared, extracting the references and names a
 * formula reads, and dropping cached results on save. The workbook tests write a package from raw
 * sheet XML, open it through the Application, Workbook and Worksheet calls, change cells and save.
 * They then either search the saved sheet XML or reopen the file and read values back.
 */
#include <gtest/gtest.h>

#include "platform/xlsx/xlsx.h"
#include "platform/xlsx/xlsx_internal.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"

TEST(XlsxFormulaShift, RelativeReferencesMoveAbsoluteOnesStay) {
    // dRow and dColumn are added only to the unanchored parts of each reference. Shifting A1 up by
    // one would give row 0, so the whole result becomes #REF!. Quoted sheet names, string
    // literals, function names such as LOG10, exponents and table columns must come through
    // unchanged.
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
        // Streaming the input formula names the failing case, since the loop runs all cases under
        // one test.
        EXPECT_EQ(xlsx::detail::ShiftFormula(c.formula, c.dRow, c.dColumn), c.want) << c.formula;
    }
}

// A filled-down formula is stored once, in its first cell; overwriting that
// cell must leave the rest of the column with its formulas.
TEST(XlsxSharedFormula, OverwritingTheFirstCellHandsTheFormulaOn) {
    testing_support::TempDir dir;
    std::string path = dir.file("shared.xlsx");
    // B1 holds the shared formula with its ref B1:B3 and group si 0; B2 and B3 carry only the
    // group id and rely on B1's text.
    xlsx_test::WriteWorkbook(path, {{"s",
                                     "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" "
                                     "si=\"0\">A1*2</f><v>2</v></c></row>"
                                     "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>4</v></c></row>"
                                     "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>6</v></c></row>"}});
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    // Row 1, column 2 is B1, the group's anchor, so the formula must move to the next member.
    book.Worksheets("s").Cells(1, 2).Value("fixed");
    book.Save();
    // Sheet s is the only sheet, so it is stored as sheet1.xml.
    std::string xml = xlsx_test::ReadZip(path)["xl/worksheets/sheet1.xml"];
    // The cells it reads are unchanged: their results stay.
    EXPECT_NE(xml.find("<c r=\"B2\"><f t=\"shared\" si=\"0\" ref=\"B2:B3\">A2*2</f><v>4</v></c>"), std::string::npos)
        << xml;

    // Clearing the new anchor B2 hands the group on again, to B3 alone: its ref shrinks to the
    // single cell and its text is shifted by two rows from the original.
    book.Worksheets("s").Range("B2").ClearContents();
    book.Save();
    xml = xlsx_test::ReadZip(path)["xl/worksheets/sheet1.xml"];
    EXPECT_NE(xml.find("<c r=\"B3\"><f t=\"shared\" si=\"0\" ref=\"B3\">A3*2</f><v>6</v></c>"), std::string::npos) << xml;
    app.Quit();
}

namespace {

// A reference as "sheet|last|r1,c1:r2,c2|$ marks" for comparing.
std::string Describe(const xlsx::detail::FormulaDeps& deps) {
    // Rows and columns are 1-based and an uppercase letter marks a $ anchor. For example,
    // SUM($B$2:C$10) gives "||2,2:10,3|RCRc ", with both sheet fields empty because no sheet is
    // named.
    std::string out;
    for (const auto& r : deps.refs) {
        out += r.sheet + "|" + r.lastSheet + "|" + std::to_string(r.r1) + "," + std::to_string(r.c1) + ":" +
               std::to_string(r.r2) + "," + std::to_string(r.c2) + "|" + (r.absR1 ? "R" : "r") + (r.absC1 ? "C" : "c") +
               (r.absR2 ? "R" : "r") + (r.absC2 ? "C" : "c") + " ";
    }
    for (const auto& n : deps.names) out += "name:" + n + " ";
    // The anything flag is set for formulas whose reads cannot be listed, such as INDIRECT, OFFSET
    // or table references.
    if (deps.anything) out += "anything";
    return out;
}

}  // namespace

TEST(XlsxFormulaReferences, FindsEveryKindOfReferenceAndName) {
    struct Case { const char* formula; const char* want; };
    for (const Case& c : {
             // Whole columns expand to rows 1 to 1048576 and whole rows to columns 1 to 16384. A
             // Jan:Dez range fills both sheet fields. External [n] references, #REF!, LET
             // parameters and TRUE add nothing, while out-of-grid tokens such as XFE1 and A0 count
             // as names.
             Case{"A1*2", "||1,1:1,1|rcrc "},
             Case{"SUM($B$2:C$10)", "||2,2:10,3|RCRc "},
             Case{"SUM(B:B)+SUM($3:$4)", "||1,2:1048576,2|RcRc ||3,1:4,16384|RCRC "},
             Case{"Daten!A1+'Tab 2'!B2+'It''s'!C3", "Daten||1,1:1,1|rcrc Tab 2||2,2:2,2|rcrc It's||3,3:3,3|rcrc "},
             Case{"SUM(Jan:Dez!B2)+SUM('Jan:Dez'!C3)", "Jan|Dez|2,2:2,2|rcrc Jan|Dez|3,3:3,3|rcrc "},
             Case{"LOG10(A1)-1.5E+3+2", "||1,1:1,1|rcrc "},
             Case{"\"A1\"&B1&\"say \"\"C1\"\"\"", "||1,2:1,2|rcrc "},
             Case{"#REF!+Daten!#REF!+A2", "||2,1:2,1|rcrc "},
             Case{"[1]Daten!A1+'[2]Other sheet'!B2+C3", "||3,3:3,3|rcrc "},
             Case{"Leiterdaten*Faktor+TRUE", "name:Leiterdaten name:Faktor "},
             Case{"_xlfn.LET(_xlpm.x,A1,_xlpm.x*2)", "||1,1:1,1|rcrc "},
             Case{"INDIRECT(\"A\"&B1)", "||1,2:1,2|rcrc anything"},
             Case{"SUM(_xlfn.OFFSET(A1,1,1))", "||1,1:1,1|rcrc anything"},
             Case{"SUM(Tabelle1[Wert])", "anything"},
             Case{"XFD1048576+XFE1+A0", "||1048576,16384:1048576,16384|rcrc name:XFE1 name:A0 "},
             Case{"SUM(A1:INDEX(B:B,3))", "||1,1:1,1|rcrc ||1,2:1048576,2|RcRc "},
         }) {
        EXPECT_EQ(Describe(xlsx::detail::FormulaReferences(c.formula)), c.want) << c.formula;
    }
}

// A save drops a formula's cached result exactly when it reads a written cell,
// directly, through a range, a name, another sheet or another formula; every
// other formula keeps its result, which this layer then still reads.
TEST(XlsxStaleResults, OnlyFormulasReadingAWrittenCellLoseTheirResult) {
    // dropped means the saved cell must read back empty instead of its cached 100 + index.
    struct Case { const char* cell; const char* formula; bool dropped; };
    const std::vector<Case> cases = {
        {"A1", "in!B2", true},
        {"A2", "in!A1", false},
        {"A3", "SUM(in!A1:C3)", true},
        {"A4", "SUM(in!C3:D10)", false},
        {"A5", "SUM(in!B:B)", true},
        {"A6", "SUM(in!C:C)", false},
        {"A7", "SUM(in!2:2)", true},
        {"A8", "SUM(in!8:8)", false},
        {"A9", "'in'!B2*2", true},
        {"A10", "SUM(in:other!B2)", true},
        {"A11", "SUM(other:other!B2)", false},
        {"A12", "Eingang*2", true},
        {"A13", "Fest*2", false},
        {"A14", "A1+1", true},
        {"A15", "A30+1", true},  // reads a formula further down that reads the written cell
        {"A16", "INDIRECT(\"in!A1\")", true},
        {"A17", "[1]in!B2", false},
        {"A18", "SUM(Tabelle1[Wert])", true},
        {"A19", "Unbekannt*2", true},
        {"A20", "_xlfn.LET(_xlpm.x,in!A1,_xlpm.x*2)", false},
        {"A21", "\"in!B2\"", false},
        {"A22", "Lokal*2", false},  // the sheet's own name, not the workbook's
        {"A23", "PI()", false},
        {"A24", "SUM(in!F3)", true},  // cleared, though it held nothing
        {"A25", "GanzeSpalte", true},
        {"A30", "in!B2", true},
        {"A31", "A15", true},
    };
    std::string rows;
    // Each case is written to its own row, taken from the digits of its cell, with the cached
    // value 100 + i; a kept result therefore shows as exactly that number.
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string cell = cases[i].cell;
        std::string formula = cases[i].formula;
        // Quotes inside the formula become &quot; so the XML stays well formed, and the search
        // resumes after the six inserted characters.
        for (size_t at = 0; (at = formula.find('"', at)) != std::string::npos; at += 6) formula.replace(at, 1, "&quot;");
        rows += "<row r=\"" + cell.substr(1) + "\"><c r=\"" + cell + "\"><f>" + formula + "</f><v>" +
                std::to_string(100 + i) + "</v></c>";
        // Expected outcomes: B1 and B3 keep their results, while B2 is dropped because it reads
        // in!B2. The array C1:C2 reads in!B2 and is dropped whole, and D1 is dropped through C2.
        // E1 reads only in!A1 and keeps x1.
        if (cell == "A1") {  // a shared group: B1 reads in!B1, B2 in!B2, B3 in!B3
            rows += "<c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" si=\"0\">in!B1</f><v>1</v></c>"
                    "<c r=\"C1\"><f t=\"array\" ref=\"C1:C2\">in!B1:B2*2</f><v>2</v></c>"
                    "<c r=\"D1\"><f>C2+1</f><v>3</v></c>"
                    "<c r=\"E1\" t=\"str\"><f>\"x\"&amp;in!$A$1</f><v>x1</v></c>";
        }
        if (cell == "A2") rows += "<c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>4</v></c><c r=\"C2\"><v>5</v></c>";
        if (cell == "A3") rows += "<c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>6</v></c>";
        rows += "</row>";
    }
    testing_support::TempDir dir;
    std::string path = dir.file("stale.xlsx");
    // The sheets become sheet1 to sheet3 in this order. The sheet-local Lokal (localSheetId 1, the
    // zero-based position of calc) points at the unwritten A1, which is why A22 keeps its result.
    // GanzeSpalte reaches the written B2 only through the name Eingang.
    xlsx_test::WriteWorkbook(
        path,
        {{"in", "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c></row>"
                "<row r=\"2\"><c r=\"B2\"><v>2</v></c></row><row r=\"3\"><c r=\"C3\"><v>3</v></c></row>"},
         {"calc", rows},
         {"other", "<row r=\"2\"><c r=\"B2\"><v>9</v></c></row>"}},
        {},
        "<definedNames><definedName name=\"Eingang\">in!$B$2</definedName>"
        "<definedName name=\"Fest\">in!$A$1</definedName>"
        "<definedName name=\"Lokal\">in!$B$2</definedName>"
        "<definedName name=\"Lokal\" localSheetId=\"1\">in!$A$1</definedName>"
        "<definedName name=\"GanzeSpalte\">Eingang</definedName></definedNames>");

    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    // in!B2 is the only cell whose value changes. The F1:F5 range below held nothing, yet A24,
    // which reads F3, must still be dropped.
    book.Worksheets("in").Cells(2, 2).Value(20);
    book.Worksheets("in").Range("F1:F5").ClearContents();
    // Closing with true saves, which applies the drop rules written down in the case table.
    book.Close(true);

    auto saved = xlsx_test::ReadZip(path);
    // No formula reads the other sheet, so its XML must match byte for byte what the helper
    // generates.
    EXPECT_EQ(saved["xl/worksheets/sheet3.xml"], xlsx_test::WorkbookEntries({{"in", ""}, {"calc", ""}, {"other",
        "<row r=\"2\"><c r=\"B2\"><v>9</v></c></row>"}}).back().second);  // read by none: untouched
    // Recalculation on load lets the consuming program refill the results that were dropped.
    EXPECT_NE(saved["xl/workbook.xml"].find("fullCalcOnLoad=\"1\""), std::string::npos);
    const std::string& calc = saved["xl/worksheets/sheet2.xml"];
    // A dropped result loses only its <v> element; the formula text stays.
    EXPECT_NE(calc.find("<c r=\"A1\"><f>in!B2</f></c>"), std::string::npos) << calc;
    EXPECT_NE(calc.find("<c r=\"E1\" t=\"str\"><f>\"x\"&amp;in!$A$1</f><v>x1</v></c>"), std::string::npos) << calc;

    book = app.Workbooks().Open(path);
    xlsx::Worksheet ws = book.Worksheets("calc");
    for (size_t i = 0; i < cases.size(); ++i) {
        // Kept cells still yield their old cached number through this layer.
        xlsx::Value want = cases[i].dropped ? xlsx::Value() : xlsx::Value(static_cast<int>(100 + i));
        EXPECT_EQ(ws.Range(cases[i].cell).Value(), want) << cases[i].cell << " " << cases[i].formula;
    }
    struct Cell { const char* cell; xlsx::Value want; };
    for (const Cell& c : {Cell{"B1", xlsx::Value(1)}, Cell{"B2", xlsx::Value()}, Cell{"B3", xlsx::Value(6)},
                          Cell{"C1", xlsx::Value()}, Cell{"C2", xlsx::Value()}, Cell{"D1", xlsx::Value()},
                          Cell{"E1", xlsx::Value("x1")}}) {
        EXPECT_EQ(ws.Range(c.cell).Value(), c.want) << c.cell;
    }

    // A second save keeps what the first one kept.
    book.Worksheets("other").Cells(9, 9).Value(1);
    book.Close(true);
    book = app.Workbooks().Open(path);
    // Index 1 is A2 and index 10 is A11, giving 101 and 110.
    EXPECT_EQ(book.Worksheets("calc").Range("A2").Value(), xlsx::Value(101));
    EXPECT_EQ(book.Worksheets("calc").Range("A11").Value(), xlsx::Value(110));
    app.Quit();
}
