/*
 * Checks how the xlsx layer reads cell values from packages written by hand, how it writes single
 * values, blocks and clears, and what a save changes in the package. Each test writes a package
 * into the fixture's temporary folder, either with WriteWorkbook or with edited WorkbookEntries.
 * It then opens the package through the fixture's Application, acts on cells, and checks values
 * through the layer or the saved parts through ReadZip. Reopen closes without saving and opens the
 * file again, so the values it shows come only from what a Save wrote.
 */
#include <gtest/gtest.h>

#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"
#include "xlsx/xlsx_test_util.h"

using xlsx::Value;
using xlsx_test::ReadZip;
using xlsx_test::WriteWorkbook;

namespace {

class XlsxCells : public ::testing::Test {
protected:
    // Every test gets a fresh application. TearDown quits it unless it is already nothing.
    void SetUp() override { app = xlsx::Application::CreateObject(); }
    void TearDown() override {
        if (!app.IsNothing()) app.Quit();
    }
    // Drops unsaved changes and reads the file again, so only saved content reaches the returned
    // workbook, which also replaces book.
    xlsx::Workbook Reopen() {
        book.Close(false);
        book = app.Workbooks().Open(path);
        return book;
    }
    // dir is declared before path, so it is already built when path is initialised from it;
    // swapping the two members would break that.
    testing_support::TempDir dir;
    std::string path = dir.file("book.xlsx");
    xlsx::Application app;
    xlsx::Workbook book;
};

}  // namespace

TEST_F(XlsxCells, ReadsEveryKindOfValueAsAnotherProgramStoredIt) {
    // B2's t="n" with 1E-3 reads as 0.001, C2 and D2 are booleans, and E2 is an error value. The
    // row without r follows row 3, so its cells are A4 and B4.
    WriteWorkbook(path,
                  {{"fixed_input",
                    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                    "<c r=\"C1\" t=\"inlineStr\"><is><t>inline</t></is></c><c r=\"D1\" t=\"s\"><v>2</v></c></row>"
                    "<row r=\"2\"><c r=\"A2\"><v>1.5</v></c><c r=\"B2\" t=\"n\"><v>1E-3</v></c>"
                    "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" t=\"b\"><v>0</v></c><c r=\"E2\" t=\"e\"><v>#N/A</v></c></row>"
                    "<row r=\"3\"><c r=\"A3\"><f>SUM(A2:B2)</f><v>1.501</v></c>"
                    "<c r=\"B3\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c><c r=\"C3\"><f>A2*2</f></c>"
                    "<c r=\"D3\" s=\"1\"/><c r=\"E3\" t=\"s\"><v>3</v></c></row>"
                    // cells without references count on from the previous one
                    "<row><c><v>7</v></c><c t=\"inlineStr\"><is><t>second</t></is></c></row>"}},
                  {"Leitertemperatur", "<r><t>rich </t></r><r><rPr><b/></rPr><t>text</t></r><rPh><t>x</t></rPh>",
                   "line_x000D_break", "12"});
    book = app.Workbooks().Open(path);
    xlsx::Worksheet ws = book.Worksheets("fixed_input");
    struct Case { int32_t row, column; Value want; };
    // Shared-string index 0 is the first table text. Index 1 joins its rich-text runs into "rich
    // text" and leaves out the rPh element. Index 2 decodes _x000D_ to a carriage return, and
    // index 3 stays the text "12" rather than becoming a number.
    for (const Case& c : {Case{1, 1, Value("Leitertemperatur")}, Case{1, 2, Value("rich text")},
                          Case{1, 3, Value("inline")}, Case{1, 4, Value("line\rbreak")},
                          Case{2, 1, Value(1.5)}, Case{2, 2, Value(0.001)}, Case{2, 3, Value::Boolean(true)},
                          Case{2, 4, Value::Boolean(false)}, Case{2, 5, Value::Error("#N/A")},
                          Case{3, 1, Value(1.501)}, Case{3, 2, Value("ab")}, Case{3, 3, Value()},
                          Case{3, 4, Value()}, Case{3, 5, Value("12")}, Case{3, 6, Value()},
                          Case{4, 1, Value(7)}, Case{4, 2, Value("second")}, Case{9, 9, Value()}}) {
        // C3 has a formula without a cached value, D3 has only a style, and F3 and (9,9) have no
        // cell at all; each reads as an empty value.
        EXPECT_EQ(ws.Cells(c.row, c.column).Value(), c.want) << c.row << "," << c.column;
    }
}

// nan, inf and -Infinity are not finite and read as #NUM!, while the largest finite double in E1
// survives as a number.
TEST_F(XlsxCells, NumberCellsThatAreNoFiniteNumberReadAsTheNumberError) {
    WriteWorkbook(path, {{"fixed_input",
                          "<row r=\"1\"><c r=\"A1\"><v>nan</v></c><c r=\"B1\"><v>inf</v></c>"
                          "<c r=\"C1\"><v>-Infinity</v></c><c r=\"D1\"><v>1e400</v></c>"
                          "<c r=\"E1\"><v>1.7976931348623157e308</v></c></row>"}});
    book = app.Workbooks().Open(path);
    xlsx::Worksheet ws = book.Worksheets("fixed_input");
    for (int32_t column = 1; column <= 3; ++column)
        EXPECT_EQ(ws.Cells(1, column).Value(), Value::Error("#NUM!")) << column;
    EXPECT_EQ(ws.Cells(1, 4).Value(), Value("1e400"));  // out of range: kept as its text
    EXPECT_EQ(ws.Cells(1, 5).Value(), Value(1.7976931348623157e308));
}

TEST_F(XlsxCells, WrittenValuesSurviveSaveAndReopen) {
    WriteWorkbook(path, {{"variable_input_result", "<row r=\"3\"><c r=\"B3\"><v>1</v></c></row>"}});
    book = app.Workbooks().Open(path);
    xlsx::Worksheet ws = book.Worksheets("variable_input_result");
    // Each value probes the round trip. 16.700000762939453 needs every digit kept, and "62,5" must
    // stay text. The _x0041_ text must come back as written despite the _xHHHH_ decoding the
    // reader applies, and markup characters, tabs and line breaks must return unchanged.
    const std::vector<Value> values = {Value(0.1),
                                       Value(1e300),
                                       Value(-2.5),
                                       Value(123456789012345.0),
                                       Value(16.700000762939453),
                                       Value("62,5"),
                                       Value("  leading and trailing  "),
                                       Value("<a & b> \"quoted\""),
                                       Value("two\r\nlines\ttab"),
                                       Value("_x0041_ stays literal"),
                                       Value("Grüße °C"),
                                       Value::Boolean(true),
                                       Value::Error("#DIV/0!")};
    // Written in no particular order: the file must still hold rows and cells in order.
    for (size_t i = values.size(); i-- > 0;) ws.Cells(static_cast<int32_t>(10 - i % 3), static_cast<int32_t>(i + 1)).Value(values[i]);
    ws.Cells(3, 2).Value("");  // entering nothing empties the cell
    // Writing marks the workbook unsaved, and Save clears the mark.
    EXPECT_FALSE(book.Saved());
    book.Save();
    EXPECT_TRUE(book.Saved());

    ws = Reopen().Worksheets("variable_input_result");
    // Values are read after Reopen, so they come from the file and not from the session.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(ws.Cells(static_cast<int32_t>(10 - i % 3), static_cast<int32_t>(i + 1)).Value(), values[i]) << i;
    EXPECT_TRUE(ws.Cells(3, 2).Value().IsEmpty());

    // The loop wrote i = 12 down to 0 at row 10 - i % 3, column i + 1: i = 12 went to M10, 1 to
    // B9, 2 to C8 and 3 to D10. The data thus spans rows 8 to 10 and columns A to M, and with B3
    // emptied the dimension is A8:M10.
    std::string xml = ReadZip(path)["xl/worksheets/sheet1.xml"];
    EXPECT_LT(xml.find("<row r=\"8\""), xml.find("<row r=\"9\""));
    EXPECT_LT(xml.find("<row r=\"9\""), xml.find("<row r=\"10\""));
    EXPECT_LT(xml.find("r=\"A10\""), xml.find("r=\"D10\""));
    EXPECT_NE(xml.find("<dimension ref=\"A8:M10\"/>"), std::string::npos) << xml.substr(0, 300);
}

TEST_F(XlsxCells, AddressesBlocksAndTheirLimits) {
    WriteWorkbook(path, {{"s", ""}});
    book = app.Workbooks().Open(path);
    xlsx::Worksheet ws = book.Worksheets("s");
    // Address gives absolute references, and lower-case input is accepted. AH is column 34, so 10
    // columns end at 43, which is AQ; 10000 rows from row 5 end at 10004.
    EXPECT_EQ(ws.Range("A5:U2004").Address(), "$A$5:$U$2004");
    EXPECT_EQ(ws.Range("ah5").Resize(10000, 10).Address(), "$AH$5:$AQ$10004");
    // M is column 13, so 21 columns end at 33, which is AG; 2000 rows from row 4 end at 2003.
    EXPECT_EQ(ws.Range("$M$4").Resize(2000, 21).Address(), "$M$4:$AG$2003");
    // Corner cells given bottom-right first yield the same block as the Resize above.
    EXPECT_EQ(ws.Range(ws.Cells(2003, 33), ws.Cells(4, 13)).Address(), "$M$4:$AG$2003");
    EXPECT_EQ(ws.Cells(7, 2).Address(), "$B$7");
    // Rejected texts include empty or half references, row 0, and column XFE, one past the last
    // column XFD. Also rejected are row 1048577, one past the last row, three corners, and an
    // inner space.
    for (const char* bad : {"", "A", "5", "A0", "XFE1", "A1:", ":B2", "A1048577", "A1:B2:C3", "A 1"})
        EXPECT_VB_ERROR(ws.Range(bad), xlsx::errApplication);
    EXPECT_VB_ERROR(ws.Cells(0, 1), xlsx::errApplication);
    EXPECT_VB_ERROR(ws.Cells(1, 16385), xlsx::errApplication);
    // Row 1048576 itself is valid, but a block two rows high from it would pass the last row.
    EXPECT_VB_ERROR(ws.Cells(1048576, 1).Resize(2, 1), xlsx::errApplication);
    // A range of several cells has no single Value; blocks go through Values.
    EXPECT_VB_ERROR(ws.Range("A1:B2").Value(), vb::errTypeMismatch);
}

TEST_F(XlsxCells, BlockWritesReadsAndClears) {
    WriteWorkbook(path, {{"s",
                          "<row r=\"4\"><c r=\"M4\" s=\"2\" t=\"inlineStr\"><is><t>old</t></is></c>"
                          "<c r=\"N4\"><v>5</v></c></row><row r=\"9\"><c r=\"Z9\"><v>9</v></c></row>"}});
    book = app.Workbooks().Open(path);
    xlsx::Worksheet ws = book.Worksheets("s");
    // M4 resized to 3 rows by 2 columns covers M4:N6.
    xlsx::Range block = ws.Range("M4").Resize(3, 2);

    xlsx::Array2D small(2, 1);
    small(1, 1) = "a";
    small(2, 1) = 2.0;
    block.Values(small);  // cells beyond a smaller array get #N/A
    xlsx::Array2D got = block.Values();
    ASSERT_EQ(got.Rows(), 3);
    ASSERT_EQ(got.Columns(), 2);
    EXPECT_EQ(got(1, 1), Value("a"));
    EXPECT_EQ(got(2, 1), Value(2.0));
    EXPECT_EQ(got(3, 1), Value::Error("#N/A"));
    EXPECT_EQ(got(1, 2), Value::Error("#N/A"));

    block.Value(Value(1.0));  // one value fills the block
    // (6, 14) is N6, the block's bottom-right cell.
    EXPECT_EQ(ws.Cells(6, 14).Value(), Value(1.0));

    // The batches clear with an array of empty texts; formats stay, values go.
    ws.Range("M4").Resize(10000, 14).Values(xlsx::Array2D(10000, 14));
    // Rows 4 to 10003 and columns 13 to 26 cover Z9, column 26, as well as the earlier block.
    for (auto [r, c] : {std::pair{4, 13}, std::pair{4, 14}, std::pair{6, 14}, std::pair{9, 26}})
        EXPECT_TRUE(ws.Cells(r, c).Value().IsEmpty()) << r << "," << c;
    book.Save();
    std::string xml = ReadZip(path)["xl/worksheets/sheet1.xml"];
    // After the save, M4 keeps its cell with style 2 but no value. N4 and Z9, which had no style,
    // vanish from the sheet part.
    EXPECT_NE(xml.find("<c r=\"M4\" s=\"2\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("N4"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Z9"), std::string::npos) << xml;

    ws.Cells(1, 1).Value("x");
    // ClearContents empties a single cell, just as writing an empty array empties a block.
    ws.Range("A1").ClearContents();
    EXPECT_TRUE(ws.Cells(1, 1).Value().IsEmpty());
}

TEST_F(XlsxCells, SavingMarksFormulasForRecalculationAndKeepsOtherPartsByteForByte) {
    WriteWorkbook(path,
                  {{"fixed_input", "<row r=\"1\"><c r=\"A1\"><v>2</v></c><c r=\"B1\"><f>A1*2</f><v>4</v></c></row>"},
                   {"other", "<row r=\"1\"><c r=\"A1\"><f>fixed_input!B1</f><v>4</v></c></row>"}},
                  {"shared"}, "<calcPr calcId=\"191029\"/><extLst/>");
    // before holds every part as first written, for the byte-for-byte comparison after the save.
    auto before = ReadZip(path);
    book = app.Workbooks().Open(path);
    EXPECT_EQ(book.Worksheets("other").Cells(1, 1).Value(), Value(4));
    // The sheet name matches regardless of case: FIXED_INPUT finds fixed_input.
    book.Worksheets("FIXED_INPUT").Cells(1, 1).Value(5);
    // Close(true) saves before closing.
    book.Close(true);

    auto after = ReadZip(path);
    // The content-types part stays the first entry of the rewritten zip.
    EXPECT_EQ(xlsx_test::ZipNames(path).front(), "[Content_Types].xml");
    for (const char* same : {"[Content_Types].xml", "_rels/.rels", "xl/_rels/workbook.xml.rels",
                             "xl/sharedStrings.xml"})
        EXPECT_EQ(after[same], before[same]) << same;
    // calcPr gains fullCalcOnLoad="1", asking for a full recalculation on load, and the extLst
    // that followed it keeps its place.
    EXPECT_NE(after["xl/workbook.xml"].find("<calcPr calcId=\"191029\" fullCalcOnLoad=\"1\"/><extLst"),
              std::string::npos)
        << after["xl/workbook.xml"];
    // The formula stays; its stale result goes, and so does the result of
    // the other sheet's formula that reads it.
    EXPECT_NE(after["xl/worksheets/sheet1.xml"].find("<c r=\"B1\"><f>A1*2</f></c>"), std::string::npos)
        << after["xl/worksheets/sheet1.xml"];
    EXPECT_NE(after["xl/worksheets/sheet2.xml"].find("<c r=\"A1\"><f>fixed_input!B1</f></c>"), std::string::npos)
        << after["xl/worksheets/sheet2.xml"];
}

TEST_F(XlsxCells, OverwritingAFormulaDropsTheCalculationChain) {
    auto entries = xlsx_test::WorkbookEntries({{"s", "<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>2</v></c></row>"}});
    // By the order WorkbookEntries returns, entries[0] is the content-types part and entries[3]
    // the workbook relationships. The chain is declared in both and added as a part of its own.
    entries[0].second.insert(entries[0].second.find("</Types>"),
                             "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/"
                             "vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
    entries[3].second.insert(entries[3].second.find("</Relationships>"),
                             "<Relationship Id=\"rIdC\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                             "2006/relationships/calcChain\" Target=\"calcChain.xml\"/>");
    entries.emplace_back("xl/calcChain.xml", "<calcChain><c r=\"A1\" i=\"1\"/></calcChain>");
    xlsx_test::WriteZip(path, entries);

    book = app.Workbooks().Open(path);
    book.Worksheets("s").Cells(2, 1).Value(1);  // no formula touched: the chain stays valid
    book.Save();
    // Writing A2 touches no formula, so the chain is kept.
    EXPECT_EQ(ReadZip(path).count("xl/calcChain.xml"), 1u);

    book.Worksheets("s").Cells(1, 1).Value(3);
    book.Save();
    auto after = ReadZip(path);
    // Overwriting A1's formula removes the chain part together with its content-type override and
    // its relationship, so no reference to a missing part remains.
    EXPECT_EQ(after.count("xl/calcChain.xml"), 0u);
    EXPECT_EQ(after["[Content_Types].xml"].find("calcChain"), std::string::npos);
    EXPECT_EQ(after["xl/_rels/workbook.xml.rels"].find("calcChain"), std::string::npos);
    // The reopened file reads A1 as 3, now a plain value.
    EXPECT_EQ(Reopen().Worksheets("s").Cells(1, 1).Value(), Value(3));
}

// A sheet whose relationship carries the chain's type is none the layer reads; dropping
// the chain on a save takes the chain's own relationship and leaves the sheet's, so
// the saved file opens again with the same sheets.
TEST_F(XlsxCells, DroppingTheCalculationChainKeepsASheetsRelationshipOfTheSameType) {
    // missing.xml names no part, and calcChain.xml names the chain itself. In both rounds sheet
    // 2's relationship carries the chain's type, so s is the only worksheet the layer reads.
    for (const char* sheetTarget : {"missing.xml", "calcChain.xml"}) {
        auto entries = xlsx_test::WorkbookEntries(
            {{"s", "<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>2</v></c></row>"}, {"other", ""}});
        std::string& rels = entries[3].second;
        const std::string worksheet = "relationships/worksheet\" Target=\"worksheets/sheet2.xml\"";
        ASSERT_NE(rels.find(worksheet), std::string::npos) << rels;
        // Retypes the second sheet's relationship rId2 from worksheet to calcChain, keeping its
        // Id.
        rels.replace(rels.find(worksheet), worksheet.size(),
                     std::string("relationships/calcChain\" Target=\"") + sheetTarget + "\"");
        rels.insert(rels.find("</Relationships>"),
                    "<Relationship Id=\"rIdC\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                    "2006/relationships/calcChain\" Target=\"calcChain.xml\"/>");
        entries.emplace_back("xl/calcChain.xml", "<calcChain><c r=\"A1\" i=\"1\"/></calcChain>");
        xlsx_test::WriteZip(path, entries);

        book = app.Workbooks().Open(path);
        EXPECT_EQ(book.WorksheetCount(), 1) << sheetTarget;
        book.Worksheets("s").Cells(1, 1).Value(3);
        book.Save();
        auto after = ReadZip(path);
        EXPECT_EQ(after.count("xl/calcChain.xml"), 0u) << sheetTarget;
        // The save removes rIdC, the chain's own relationship, but keeps rId2, the retyped one
        // that shares the chain's type.
        EXPECT_EQ(after["xl/_rels/workbook.xml.rels"].find("rIdC"), std::string::npos) << sheetTarget;
        EXPECT_NE(after["xl/_rels/workbook.xml.rels"].find("Id=\"rId2\""), std::string::npos) << sheetTarget;
        xlsx::Workbook again = Reopen();
        EXPECT_EQ(again.WorksheetCount(), 1) << sheetTarget;
        EXPECT_EQ(again.Worksheets("s").Cells(1, 1).Value(), Value(3)) << sheetTarget;
        again.Close();
        // book is emptied once its workbook has been closed through again, before the next round
        // writes the file anew.
        book = xlsx::Workbook();
    }
}

TEST_F(XlsxCells, NewCellsTakeTheirColumnsFormat) {
    WriteWorkbook(path, {{"s", "", "<cols><col min=\"2\" max=\"4\" width=\"12\" style=\"3\" customWidth=\"1\"/></cols>"}});
    book = app.Workbooks().Open(path);
    book.Worksheets("s").Cells(5, 3).Value(1.25);
    book.Worksheets("s").Cells(5, 5).Value(2);
    book.Save();
    std::string xml = ReadZip(path)["xl/worksheets/sheet1.xml"];
    // Columns 2 to 4 carry style 3, so C5 (column 3) is saved with s="3", while E5 lies outside
    // and gets no style.
    EXPECT_NE(xml.find("<c r=\"C5\" s=\"3\"><v>1.25</v></c><c r=\"E5\"><v>2</v></c>"), std::string::npos) << xml;
}

TEST_F(XlsxCells, AnUnchangedWorkbookIsNotRewrittenAndUnsavedChangesCanBeDropped) {
    WriteWorkbook(path, {{"s", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"}});
    std::string original = testing_support::ReadFile(path);
    book = app.Workbooks().Open(path);
    // Saving with nothing changed leaves the file byte for byte. A change followed by Close(false)
    // leaves it unchanged as well.
    book.Save();
    EXPECT_EQ(testing_support::ReadFile(path), original);
    book.Worksheets("s").Cells(1, 1).Value(2);
    book.Close(false);
    EXPECT_EQ(testing_support::ReadFile(path), original);
}

// A shared-string cell with an empty value is an empty cell, as other readers
// take it, not the table's first string.
TEST_F(XlsxCells, AnEmptySharedStringValueIsAnEmptyCell) {
    WriteWorkbook(path,
                  {{"s", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v/></c><c r=\"B1\" t=\"s\"><v></v></c>"
                         "<c r=\"C1\" t=\"s\"><v>1</v></c></row>"}},
                  {"first", "second"});
    book = app.Workbooks().Open(path);
    xlsx::Worksheet ws = book.Worksheets("s");
    // A1 with <v/> and B1 with <v></v> read as empty, while C1's index 1 picks the second string.
    EXPECT_EQ(ws.Cells(1, 1).Value(), Value());
    EXPECT_EQ(ws.Cells(1, 2).Value(), Value());
    EXPECT_EQ(ws.Cells(1, 3).Value(), Value("second"));
}

// ISO dates read as the serial number a date cell holds (days from
// 30 December 1899, one less before March 1900; from 1 January 1904 in a 1904
// workbook); values by datetime arithmetic, cross-checked with openpyxl's
// to_excel.
TEST_F(XlsxCells, IsoDateCellsReadAsTheirSerialNumbers) {
    // in1900 and in1904 hold the expected value under each date system; a text value means the
    // cell keeps its text.
    struct Case { const char* text; Value in1900, in1904; };
    // 2024-03-15 is serial 45366 in the 1900 system and 1462 days less, 43904, in the 1904 system;
    // 12:30:15.25 alone is 45015.25 / 86400 = 0.521009837962963. 1900-02-28 is 59 and 1900-03-01
    // is 61, leaving 60 for the 29 February the 1900 system counts. Dates before 1904 stay text in
    // a 1904 workbook. 1899-12-31, the impossible 2023-02-29, hour 24 and an offset other than Z
    // stay text in both systems.
    const std::vector<Case> cases = {
        {"2024-03-15T12:30:00", Value(45366.520833333336), Value(43904.520833333336)},
        {"2024-03-15", Value(45366), Value(43904)},
        {"2024-02-29T23:59:59.5", Value(45351.999994212965), Value(45351.999994212965 - 1462)},
        {"2024-03-15T12:30:00Z", Value(45366.520833333336), Value(43904.520833333336)},
        {"2024-03-15T12:30", Value(45366.520833333336), Value(43904.520833333336)},
        {"1900-03-01", Value(61), Value("1900-03-01")},
        {"1900-02-28", Value(59), Value("1900-02-28")},
        {"1900-01-01", Value(1), Value("1900-01-01")},
        {"12:30:15.25", Value(0.521009837962963), Value(0.521009837962963)},
        {"1899-12-31", Value("1899-12-31"), Value("1899-12-31")},
        {"2023-02-29", Value("2023-02-29"), Value("2023-02-29")},
        {"2024-03-15T24:00:00", Value("2024-03-15T24:00:00"), Value("2024-03-15T24:00:00")},
        {"2024-03-15T12:30:00+01:00", Value("2024-03-15T12:30:00+01:00"), Value("2024-03-15T12:30:00+01:00")},
        {"15.03.2024", Value("15.03.2024"), Value("15.03.2024")},
    };
    std::string rows;
    for (size_t i = 0; i < cases.size(); ++i)
        rows += "<row r=\"" + std::to_string(i + 1) + "\"><c r=\"A" + std::to_string(i + 1) + "\" t=\"d\"><v>" +
                cases[i].text + "</v></c></row>";
    for (bool date1904 : {false, true}) {
        // date1904 in workbookPr switches the workbook to the 1904 system.
        WriteWorkbook(path, {{"s", rows}}, {}, date1904 ? "<workbookPr date1904=\"1\"/>" : "");
        book = app.Workbooks().Open(path);
        for (size_t i = 0; i < cases.size(); ++i) {
            Value got = book.Worksheets("s").Cells(static_cast<int32_t>(i + 1), 1).Value();
            const Value& want = date1904 ? cases[i].in1904 : cases[i].in1900;
            // Numbers are compared within a few ulps because the serials come from division; texts
            // are compared exactly.
            if (want.IsNumber()) {
                ASSERT_TRUE(got.IsNumber()) << cases[i].text;
                EXPECT_DOUBLE_EQ(got.number(), want.number()) << cases[i].text << " 1904: " << date1904;
            } else {
                EXPECT_EQ(got, want) << cases[i].text << " 1904: " << date1904;
            }
        }
        // Closed unsaved, because the second round writes and opens the same path again.
        book.Close(false);
    }
}
