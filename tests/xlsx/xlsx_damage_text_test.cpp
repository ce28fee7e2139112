// Every kind of damage the workbook layer finds, in German and in English: a file that
// has it, the kind and fault it is refused with, and the text each language gives (in
// German the library's own text after the German words).
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <functional>

#include "platform/xlsx/xlsx.h"
#include "support/entry_twice.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"

using testing_support::ReadFile;
using testing_support::WriteFile;
using xlsx::Damage;
using xlsx::OpenFault;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The spreadsheet main namespace, put on the replacement root elements below (book, strings,
// chartsheet, worksheet) so that they carry the namespace of a good part and differ from it only
// in their element or content.
const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// The part that the damaged-sheet cases replace and that their expected texts name.
const std::string kSheet = "xl/worksheets/sheet1.xml";

// Entries of a two-sheet workbook: "fixed_input" with one row holding A1 = 7, and an empty
// "variable_input_result"; a non-empty list adds a shared-string part. The "<v>7</v>" here is the
// text StoredWithWrongChecksum alters.
Entries Good(const std::vector<std::string>& sharedStrings = {}) {
    return xlsx_test::WorkbookEntries({{"fixed_input", "<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>"},
                                       {"variable_input_result", ""}},
                                      sharedStrings);
}

// Takes the entries by value and swaps the content of each entry with that name. If no entry has
// the name, the entries come back unchanged, and that case's workbook would open and be reported
// as "opened".
Entries Replaced(Entries e, const std::string& name, const std::string& content) {
    for (auto& [n, c] : e)
        if (n == name) c = content;
    return e;
}

// Drops every entry with that name. An absent name leaves the entries as they were.
Entries Without(Entries e, const std::string& name) {
    std::erase_if(e, [&](const auto& p) { return p.first == name; });
    return e;
}

// The first sheet under a relationship id that no relationship has.
Entries WithSheetId(const std::string& id) {
    // Points the first sheet of xl/workbook.xml at another relationship id. The 11 replaced
    // characters are exactly r:id="rId1"; for "rId9" this gives r:id="rId9". If the text is
    // absent, find gives npos and replace throws std::out_of_range.
    Entries e = Good();
    for (auto& [n, content] : e)
        if (n == "xl/workbook.xml") content.replace(content.find("r:id=\"rId1\""), 11, "r:id=\"" + id + "\"");
    return e;
}

// Wraps rows in a worksheet of the main namespace, e.g. Sheet("<row r=\"0\"/>") for the bad-row
// case.
std::string Sheet(const std::string& sheetData) {
    return std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>" + sheetData + "</sheetData></worksheet>";
}

// One damaged file, the fault and kind it must be refused with, and the exact texts in both
// languages.
struct Case {
    const char* file;
    // Writes the damaged file at the path.
    std::function<void(const std::string&)> make;
    // Compared with e.damage().kind of the thrown OpenError.
    Damage kind;
    // Coarser than the kind: several kinds share NotZip, TooLarge or Damaged.
    OpenFault fault;
    // Exact expected texts. The English one must also equal reason() and appear inside
    // description().
    std::string de, en;
};

// Captures the entries by value, so each case owns its content after Cases() returns.
std::function<void(const std::string&)> Zip(Entries e) {
    return [e](const std::string& path) { xlsx_test::WriteZip(path, e); };
}

// The zip of the entries, changed as bytes.
std::function<void(const std::string&)> ZipBytes(Entries e, std::function<void(std::string&)> change) {
    // Writes a good zip first, then edits its raw bytes in place and writes them back, for damage
    // that the zip writer itself would not produce.
    return [e, change](const std::string& path) {
        xlsx_test::WriteZip(path, e);
        std::string bytes = ReadFile(path);
        change(bytes);
        WriteFile(path, bytes);
    };
}

// The first sheet stored, not deflated: a byte changed in its cell gives a wrong checksum.
void StoredWithWrongChecksum(const std::string& path) {
    // Built by hand instead of with WriteZip, because each entry has to be stored uncompressed.
    int err = 0;
    // ZIP_TRUNCATE replaces whatever file is already at the path.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // An ASSERT here only returns from this function. The test goes on and then reports the
    // missing refusal as a failure.
    ASSERT_NE(z, nullptr);
    // The buffers passed with freep 0 are not freed by libzip and are read at zip_close, so e must
    // outlive that call.
    const Entries e = Good();
    for (const auto& [name, content] : e) {
        const zip_int64_t i = zip_file_add(z, name.c_str(), zip_source_buffer(z, content.data(), content.size(), 0), 0);
        ASSERT_GE(i, 0);
        // ZIP_CM_STORE keeps the entry bytes literal, so "<v>7</v>" can be found in the archive
        // below; with deflate the find would miss it.
        ASSERT_EQ(zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
    std::string bytes = ReadFile(path);
    // Offset 3 skips "<v>" and lands on the '7'. Turning it into '8' keeps every size the same, so
    // only the stored CRC disagrees with the data.
    bytes[bytes.find("<v>7</v>") + 3] = '8';
    WriteFile(path, bytes);
}

std::vector<Case> Cases() {
    // Path of the workbook's relationships part, named in the id-twice texts.
    const std::string wbRels = "xl/_rels/workbook.xml.rels";
    // 40 << 20 = 41,943,040 spaces. That is below the 256 MB limit, so PartTooLarge is not hit,
    // but the spaces pack to far less than a 200th of that size.
    const std::string bomb(40u << 20, ' ');
    Entries ratio = Good();
    // The last entry is the second sheet, as the expected text shows. Whitespace put before
    // <sheetData> keeps its XML well formed, so only the ratio is at fault.
    ratio.back().second.insert(ratio.back().second.find("<sheetData>"), bomb);
    return {
        {"not_a_zip.xlsx", [](const std::string& p) { WriteFile(p, "Header;Value\n1;2\n"); }, Damage::Archive,
         OpenFault::NotZip, "kein Zip-Archiv", "Not a zip archive"},
        {"checksum.xlsx", StoredWithWrongChecksum, Damage::EntryUnreadable, OpenFault::NotZip,
         "der Eintrag " + kSheet + " ist nicht lesbar: Prüfsumme falsch", "entry " + kSheet + ": CRC error"},
        {"wrong_size.xlsx",
         ZipBytes(Good(), [](std::string& b) { xlsx_test::DeclareSize(b, "[Content_Types].xml", 10); }),
         Damage::EntryWrongSize, OpenFault::NotZip, "der Eintrag [Content_Types].xml hat eine falsche Größe",
         "entry [Content_Types].xml: wrong size"},
        {"twice.xlsx",
         [](const std::string& p) {
             // A complete good workbook first, so the only damage is the extra entry.
             xlsx_test::WriteZip(p, Good());
             // Adds a second entry with the same name "_rels/.rels", holding "<x/>".
             testing_support::AddEntryTwice(p, "_rels/.rels", "<x/>");
         },
         Damage::EntryTwice, OpenFault::Damaged, "das Archiv enthält den Eintrag _rels/.rels zweimal",
         "the archive holds the entry _rels/.rels twice"},
        {"file_too_large.xlsx",
         [](const std::string& p) {
             // Creates or empties the file before it is extended.
             WriteFile(p, "");
             // (256 << 20) + 1 = 268,435,457 bytes, one past the limit. Truncate extends the file
             // without writing data, so no disk space is used.
             ASSERT_EQ(::truncate(p.c_str(), (off_t{256} << 20) + 1), 0);  // sparse
         },
         Damage::FileTooLarge, OpenFault::TooLarge, "die Datei ist größer als 256 MB", "the file is larger than 256 MB"},
        {"part_too_large.xlsx",
         ZipBytes(Good(), [](std::string& b) { xlsx_test::DeclareSize(b, "xl/worksheets/sheet2.xml", 300u << 20); }),
         Damage::PartTooLarge, OpenFault::TooLarge, "ihr Teil xl/worksheets/sheet2.xml ist entpackt größer als 256 MB",
         "its part xl/worksheets/sheet2.xml unpacks to more than 256 MB"},
        {"ratio.xlsx", Zip(ratio), Damage::PartPackedTooTight, OpenFault::TooLarge,
         "ihr Teil xl/worksheets/sheet2.xml ist entpackt mehr als 200-mal so groß wie gepackt",
         "its part xl/worksheets/sheet2.xml unpacks to more than 200 times its packed size"},
        {"rels_not_xml.xlsx", Zip(Replaced(Good(), "_rels/.rels", "<Relationships")), Damage::PartNotXml,
         OpenFault::Damaged, "der Teil _rels/.rels ist kein lesbares XML (Error parsing start element tag)",
         "the part _rels/.rels is not readable XML (Error parsing start element tag)"},
        {"id_twice.xlsx",
         Zip(Replaced(Good(), wbRels,
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId1\" Type=\"t\" Target=\"a.xml\"/>"
                      "<Relationship Id=\"rId1\" Type=\"t\" Target=\"b.xml\"/></Relationships>")),
         Damage::RelationshipIdTwice, OpenFault::Damaged,
         "der Teil " + wbRels + " nennt die Beziehungskennung \"rId1\" zweimal",
         "the part " + wbRels + " gives the relationship id \"rId1\" twice"},
        {"no_workbook.xlsx", Zip(Without(Good(), "xl/workbook.xml")), Damage::NoWorkbookPart, OpenFault::Damaged,
         "sie hat keinen Arbeitsmappenteil", "it has no workbook part"},
        {"workbook_not_xml.xlsx", Zip(Replaced(Good(), "xl/workbook.xml", "<workbook><sheets></workbook>")),
         Damage::WorkbookNotXml, OpenFault::Damaged,
         "ihr Arbeitsmappenteil ist kein lesbares XML (Start-end tags mismatch)",
         "its workbook part is not readable XML (Start-end tags mismatch)"},
        {"workbook_other.xlsx", Zip(Replaced(Good(), "xl/workbook.xml", std::string("<book xmlns=\"") + kMain + "\"/>")),
         Damage::WorkbookOtherKind, OpenFault::Damaged, "ihr Arbeitsmappenteil ist von anderer Art",
         "its workbook part is of another kind"},
        {"strings_missing.xlsx", Zip(Without(Good({"a"}), "xl/sharedStrings.xml")), Damage::SharedStringsMissing,
         OpenFault::Damaged, "ihr Teil der gemeinsamen Texte fehlt", "its shared-string part is missing"},
        {"strings_not_xml.xlsx", Zip(Replaced(Good({"a"}), "xl/sharedStrings.xml", "<sst><si></sst>")),
         Damage::SharedStringsNotXml, OpenFault::Damaged,
         "ihr Teil der gemeinsamen Texte ist kein lesbares XML (Start-end tags mismatch)",
         "its shared-string part is not readable XML (Start-end tags mismatch)"},
        {"strings_other.xlsx",
         Zip(Replaced(Good({"a"}), "xl/sharedStrings.xml", std::string("<strings xmlns=\"") + kMain + "\"/>")),
         Damage::SharedStringsOtherKind, OpenFault::Damaged, "ihr Teil der gemeinsamen Texte ist von anderer Art",
         "its shared-string part is of another kind"},
        {"sheet_without_part.xlsx", Zip(WithSheetId("rId9")), Damage::SheetWithoutPart, OpenFault::Damaged, "das Blatt \"fixed_input\" hat keinen Teil",
         "the sheet \"fixed_input\" has no part"},
        {"sheet_part_missing.xlsx", Zip(Without(Good(), "xl/worksheets/sheet2.xml")), Damage::SheetPartMissing,
         OpenFault::Damaged, "der Teil des Blattes \"variable_input_result\" (xl/worksheets/sheet2.xml) fehlt",
         "the part of the sheet \"variable_input_result\" (xl/worksheets/sheet2.xml) is missing"},
        {"sheet_not_xml.xlsx", Zip(Replaced(Good(), kSheet, "<worksheet><sheetData a=></worksheet>")),
         Damage::SheetNotXml, OpenFault::Damaged,
         "das Blatt " + kSheet + " ist kein lesbares XML (Error parsing element attribute)",
         "the sheet " + kSheet + " is not readable XML (Error parsing element attribute)"},
        {"not_a_worksheet.xlsx", Zip(Replaced(Good(), kSheet, std::string("<chartsheet xmlns=\"") + kMain + "\"/>")),
         Damage::NotAWorksheet, OpenFault::Damaged, "der Teil " + kSheet + " ist kein Arbeitsblatt",
         "the part " + kSheet + " is not a worksheet"},
        {"namespaces.xlsx",
         Zip(Replaced(Good(), kSheet,
                      std::string("<x:worksheet xmlns:x=\"") + kMain + "\"><y:sheetData xmlns:y=\"" + kMain +
                          "\" xmlns:x=\"urn:other\"/></x:worksheet>")),
         Damage::PartNamespaces, OpenFault::Damaged, "die Namensräume des Teils " + kSheet + " sind nicht lesbar",
         "the namespaces of the part " + kSheet + " cannot be read"},
        {"no_cell_data.xlsx", Zip(Replaced(Good(), kSheet, std::string("<worksheet xmlns=\"") + kMain + "\"/>")),
         Damage::SheetWithoutCellData, OpenFault::Damaged, "das Blatt " + kSheet + " hat keine Zelldaten",
         "the sheet " + kSheet + " has no cell data"},
        {"bad_row.xlsx", Zip(Replaced(Good(), kSheet, Sheet("<row r=\"0\"/>"))), Damage::SheetBadRow,
         OpenFault::Damaged,
         "das Blatt " + kSheet + " hat eine ungültige Zeilennummer oder Zeilen in falscher Reihenfolge",
         "the sheet " + kSheet + " has a bad row number or rows out of order"},
        {"bad_reference.xlsx", Zip(Replaced(Good(), kSheet, Sheet("<row r=\"1\"><c r=\"1A\"/></row>"))),
         Damage::SheetBadCellReference, OpenFault::Damaged, "das Blatt " + kSheet + " hat einen ungültigen Zellbezug",
         "the sheet " + kSheet + " has a bad cell reference"},
        {"other_row.xlsx", Zip(Replaced(Good(), kSheet, Sheet("<row r=\"1\"><c r=\"A2\"/></row>"))),
         Damage::SheetCellInOtherRow, OpenFault::Damaged, "das Blatt " + kSheet + " hat die Zelle A2 in Zeile 1",
         "the sheet " + kSheet + " has the cell A2 in row 1"},
        {"bad_string.xlsx", Zip(Replaced(Good(), kSheet, Sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>"))),
         Damage::SheetBadSharedString, OpenFault::Damaged,
         "das Blatt " + kSheet + " hat eine Zelle mit ungültigem Verweis auf einen gemeinsamen Text",
         "the sheet " + kSheet + " has a cell with a bad shared-string index"},
        {"out_of_order.xlsx", Zip(Replaced(Good(), kSheet, Sheet("<row r=\"1\"><c r=\"B1\"/><c r=\"A1\"/></row>"))),
         Damage::SheetCellsOutOfOrder, OpenFault::Damaged, "das Blatt " + kSheet + " hat Zellen in falscher Reihenfolge",
         "the sheet " + kSheet + " has cells out of order"},
    };
}

}  // namespace

// Runs every file case through Open, then checks the kinds that only DamageText can be given, and
// finally that every kind was covered.
TEST(XlsxDamageText, EveryKindOfDamageIsNamedInBothLanguages) {
    testing_support::TempDir dir;
    const std::vector<Case> cases = Cases();
    // Collects the kinds of both tables for the coverage check at the end.
    std::vector<Damage> seen;
    // One application opens all the cases; none of them may leave a workbook open.
    xlsx::Application app = xlsx::Application::CreateObject();
    for (const Case& c : cases) {
        // Names the case's file in any failure inside this iteration.
        SCOPED_TRACE(c.file);
        const std::string path = dir.file(c.file);
        // A failed ASSERT inside make only leaves make. The loop continues, and Open then reports
        // on whatever file is there.
        c.make(path);
        try {
            // Must throw xlsx::OpenError. An exception of another type leaves the test body and
            // ends the whole test.
            app.Workbooks().Open(path);
            ADD_FAILURE() << "opened";
        } catch (const xlsx::OpenError& e) {
            EXPECT_EQ(e.fault(), c.fault);
            EXPECT_EQ(e.damage().kind, c.kind);
            // The second argument selects German when true and English when false.
            EXPECT_EQ(xlsx::DamageText(e.damage(), true), c.de);
            EXPECT_EQ(xlsx::DamageText(e.damage(), false), c.en);
            // The English text is also the error's reason and part of its description.
            EXPECT_EQ(e.reason(), c.en);
            EXPECT_NE(e.description().find(c.en), std::string::npos) << e.description();
        }
        // Recorded whether or not Open threw, so the coverage check counts the kind the case
        // lists.
        seen.push_back(c.kind);
    }
    // Ends the application before the checks that need no file.
    app.Quit();

    // The kinds no file reaches: an entry without a name (the zip library names every
    // entry it reads), and a part missing or unreadable after the archive was read through.
    struct Text {
        xlsx::DamageDetail d;
        std::string de, en;
    };
    // Damage::None gives an empty text in both languages.
    const Text texts[] = {
        {{Damage::EntryWithoutName, {}, "", 0}, "ein Eintrag hat keinen Namen", "an entry has no name"},
        {{Damage::PartMissing, {"xl/styles.xml"}, "", 0}, "der Teil xl/styles.xml fehlt",
         "the part xl/styles.xml is missing"},
        {{Damage::PartUnreadable, {"xl/styles.xml"}, "", 0}, "der Teil xl/styles.xml kann nicht gelesen werden",
         "the part xl/styles.xml cannot be read"},
        {{Damage::PartsTooLarge, {}, "", 0}, "ihre Teile sind entpackt zusammen größer als 256 MB",
         "its parts unpack to more than 256 MB together"},
        {{Damage::None, {}, "", 0}, "", ""},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(xlsx::DamageText(t.d, true), t.de);
        EXPECT_EQ(xlsx::DamageText(t.d, false), t.en);
        // The loop below walks every integer from None to SheetCellsOutOfOrder. It therefore
        // checks each kind only while the enum's values are consecutive and SheetCellsOutOfOrder
        // is the last of them.
        seen.push_back(t.d.kind);
    }
    // Every kind is in one of the two tables.
    for (int k = static_cast<int>(Damage::None); k <= static_cast<int>(Damage::SheetCellsOutOfOrder); ++k)
        EXPECT_NE(std::find(seen.begin(), seen.end(), static_cast<Damage>(k)), seen.end()) << k;
}

// The zip library's reasons in German, the cause named once and in German; another code
// gives "Zip-Fehler" and the library's text.
TEST(XlsxDamageText, TheZipLibrarysReasonsInGerman) {
    // Each libzip error code with the German words expected for it. ZIP_ER_INVAL stands for a code
    // without its own words, which gives "Zip-Fehler".
    const std::pair<int, const char*> rows[] = {
        {ZIP_ER_NOZIP, "kein Zip-Archiv"},
        {ZIP_ER_INCONS, "Zip-Archiv widersprüchlich"},
        {ZIP_ER_CRC, "Prüfsumme falsch"},
        {ZIP_ER_EOF, "vorzeitiges Dateiende"},
        {ZIP_ER_COMPRESSED_DATA, "gepackte Daten ungültig"},
        {ZIP_ER_ZLIB, "Fehler beim Entpacken"},
        {ZIP_ER_COMPNOTSUPP, "Packverfahren nicht unterstützt"},
        {ZIP_ER_ENCRNOTSUPP, "Verschlüsselungsverfahren nicht unterstützt"},
        {ZIP_ER_NOPASSWD, "verschlüsselt, kein Kennwort angegeben"},
        {ZIP_ER_WRONGPASSWD, "falsches Kennwort"},
        {ZIP_ER_MULTIDISK, "mehrteiliges Zip-Archiv nicht unterstützt"},
        {ZIP_ER_READ, "Lesefehler"},
        {ZIP_ER_SEEK, "Positionierfehler"},
        {ZIP_ER_EXISTS, "Datei existiert bereits"},
        {ZIP_ER_NOENT, "Datei nicht gefunden"},
        {ZIP_ER_INTERNAL, "interner Fehler"},
        {ZIP_ER_INVAL, "Zip-Fehler"},
    };
    for (const auto& [code, de] : rows) {
        // The same library text for every code, so only the code decides the German text.
        const xlsx::DamageDetail d{Damage::Archive, {}, "library text", code};
        // A known code gives only its German words, e.g. ZIP_ER_CRC gives "Prüfsumme falsch". The
        // other code gives "Zip-Fehler (library text)".
        EXPECT_EQ(xlsx::DamageText(d, true), code == ZIP_ER_INVAL ? "Zip-Fehler (library text)" : de) << code;
        // In English the library's own text is given unchanged, whatever the code.
        EXPECT_EQ(xlsx::DamageText(d, false), "library text") << code;
    }
}
