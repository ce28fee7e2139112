// Workbooks whose XML names its elements with namespace prefixes, as several
// office suites and XML libraries write them: found by namespace and local
// name, and written back with the writer's prefixes.
#include <gtest/gtest.h>

#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"
#include "xlsx/xlsx_test_util.h"

using xlsx::Value;

namespace {

const std::string kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const std::string kPackageRel = "http://schemas.openxmlformats.org/package/2006/relationships";
const std::string kTypes = "http://schemas.openxmlformats.org/package/2006/content-types";

std::vector<std::pair<std::string, std::string>> PrefixedEntries(const std::string& sheetRoot = {}) {
    std::string sheet = sheetRoot.empty() ? "<x:worksheet xmlns:x=\"" + kMain + "\">" : sheetRoot;
    return {
        {"[Content_Types].xml",
         "<ct:Types xmlns:ct=\"" + kTypes +
             "\"><ct:Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<ct:Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<ct:Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<ct:Override PartName=\"/xl/worksheets/sheet1.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<ct:Override PartName=\"/xl/sharedStrings.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
             "<ct:Override PartName=\"/xl/calcChain.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/></ct:Types>"},
        {"_rels/.rels", "<ns0:Relationships xmlns:ns0=\"" + kPackageRel + "\"><ns0:Relationship Id=\"rId1\" Type=\"" +
                            kRel + "/officeDocument\" Target=\"xl/workbook.xml\"/></ns0:Relationships>"},
        {"xl/workbook.xml",
         "<x:workbook xmlns:x=\"" + kMain + "\" xmlns:rel=\"" + kRel +
             "\"><x:workbookPr/><o:sheets xmlns:o=\"urn:another\"><o:sheet name=\"decoy\" sheetId=\"9\" rel:id=\"rId9\"/>"
             "</o:sheets><x:sheets><x:sheet name=\"Daten\" sheetId=\"1\" rel:id=\"rId1\"/></x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<ns0:Relationships xmlns:ns0=\"" + kPackageRel + "\"><ns0:Relationship Id=\"rId1\" Type=\"" + kRel +
             "/worksheet\" Target=\"worksheets/sheet1.xml\"/><ns0:Relationship Id=\"rId2\" Type=\"" + kRel +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/><ns0:Relationship Id=\"rId3\" Type=\"" + kRel +
             "/calcChain\" Target=\"calcChain.xml\"/></ns0:Relationships>"},
        {"xl/worksheets/sheet1.xml",
         sheet + "<x:dimension ref=\"A1:D2\"/><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c>"
                 "<x:c r=\"B1\"><x:v>2.5</x:v></x:c><x:c r=\"C1\" t=\"inlineStr\"><x:is><x:t>inline</x:t></x:is></x:c>"
                 "<x:c r=\"D1\"><x:f>B1*2</x:f><x:v>5</x:v></x:c></x:row>"
                 // a second prefix for the same namespace, declared on the way
                 "<y:row r=\"2\" xmlns:y=\"" + kMain + "\"><y:c r=\"A2\" t=\"s\"><y:v>1</y:v></y:c></y:row>"
                 "</x:sheetData></x:worksheet>"},
        {"xl/sharedStrings.xml", "<s:sst xmlns:s=\"" + kMain +
                                     "\"><s:si><s:t>shared</s:t></s:si><s:si><s:r><s:t>rich</s:t></s:r>"
                                     "<s:r><s:t> text</s:t></s:r></s:si></s:sst>"},
        {"xl/calcChain.xml", "<calcChain xmlns=\"" + kMain + "\"><c r=\"D1\" i=\"1\"/></calcChain>"},
    };
}

}  // namespace

TEST(XlsxNamespaces, PrefixedElementsAreReadAndWrittenWithTheirPrefix) {
    testing_support::TempDir dir;
    std::string path = dir.file("prefixed.xlsx");
    xlsx_test::WriteZip(path, PrefixedEntries());

    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(path);
    ASSERT_EQ(book.WorksheetCount(), 1);  // the sheet list of another namespace is not the workbook's
    xlsx::Worksheet ws = book.Worksheets("Daten");
    struct Case { int32_t row, column; Value want; };
    for (const Case& c : {Case{1, 1, Value("shared")}, Case{1, 2, Value(2.5)}, Case{1, 3, Value("inline")},
                          Case{1, 4, Value(5)}, Case{2, 1, Value("rich text")}}) {
        EXPECT_EQ(ws.Cells(c.row, c.column).Value(), c.want) << c.row << "," << c.column;
    }

    ws.Cells(1, 4).Value(1);  // the formula goes, and with it the calculation chain
    ws.Cells(1, 5).Value("new");
    ws.Cells(3, 1).Value(3);
    book.Close(true);

    auto saved = xlsx_test::ReadZip(path);
    const std::string& sheet = saved["xl/worksheets/sheet1.xml"];
    EXPECT_NE(sheet.find("<x:c r=\"E1\" t=\"inlineStr\"><x:is><x:t>new</x:t></x:is></x:c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<x:row r=\"2\" xmlns:y=\"" + kMain + "\"><x:c r=\"A2\" t=\"s\"><x:v>1</x:v></x:c></x:row>"),
              std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<x:row r=\"3\"><x:c r=\"A3\"><x:v>3</x:v></x:c></x:row>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<x:dimension ref=\"A1:E3\"/>"), std::string::npos) << sheet;
    EXPECT_NE(saved["xl/workbook.xml"].find("<x:calcPr fullCalcOnLoad=\"1\"/></x:workbook>"), std::string::npos)
        << saved["xl/workbook.xml"];
    EXPECT_EQ(saved.count("xl/calcChain.xml"), 0u);
    EXPECT_EQ(saved["xl/_rels/workbook.xml.rels"].find("calcChain"), std::string::npos);
    EXPECT_EQ(saved["[Content_Types].xml"].find("calcChain"), std::string::npos);

    book = app.Workbooks().Open(path);
    ws = book.Worksheets("Daten");
    EXPECT_EQ(ws.Cells(1, 4).Value(), Value(1));
    EXPECT_EQ(ws.Cells(1, 5).Value(), Value("new"));
    EXPECT_EQ(ws.Cells(2, 1).Value(), Value("rich text"));
    EXPECT_EQ(ws.Cells(3, 1).Value(), Value(3));
    app.Quit();
}

// A sheet whose root element is not a worksheet of the spreadsheet namespace
// is refused, whatever its name says.
TEST(XlsxNamespaces, ASheetOfAnotherNamespaceIsRefused) {
    testing_support::TempDir dir;
    xlsx::Application app = xlsx::Application::CreateObject();
    for (const std::string& root : {std::string("<x:worksheet xmlns:x=\"urn:another\">"),
                                    std::string("<x:worksheet>"), std::string("<x:chartsheet xmlns:x=\"" + kMain + "\">")}) {
        std::string path = dir.file("other.xlsx");
        auto entries = PrefixedEntries(root);
        if (root.find("chartsheet") != std::string::npos) {
            std::string& xml = entries[4].second;
            xml.replace(xml.rfind("worksheet"), 9, "chartsheet");
        }
        xlsx_test::WriteZip(path, entries);
        std::string before = testing_support::ReadFile(path);
        EXPECT_VB_ERROR(app.Workbooks().Open(path), xlsx::errApplication);
        EXPECT_EQ(testing_support::ReadFile(path), before);
    }
    app.Quit();
}
