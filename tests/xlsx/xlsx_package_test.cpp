// The zip container as other programs write it, and as a hostile file may:
// parts that unpack far beyond a real workbook, stored entries, local headers
// that leave the sizes to a data descriptor.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/xlsx/xlsx.h"
#include "support/temp_dir.h"
#include "xlsx/workbook_files.h"
#include "xlsx/xlsx_test_util.h"

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;
using xlsx::Value;

namespace {

uint32_t Crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A zip of stored entries whose local headers carry zero sizes and CRC, the
// real ones following each entry in a data descriptor that only the central
// directory announces (as some streaming writers make it).
std::string StreamedZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out, central;
    for (const auto& [name, data] : entries) {
        uint32_t offset = static_cast<uint32_t>(out.size());
        uint32_t crc = Crc32(data), size = static_cast<uint32_t>(data.size());
        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, 0);       // stored
        Put32(out, 0x00210000);
        Put32(out, 0);
        Put32(out, 0);
        Put32(out, 0);
        Put16(out, static_cast<uint32_t>(name.size()));
        Put16(out, 0);
        out += name;
        out += data;
        Put32(out, 0x08074b50);
        Put32(out, crc);
        Put32(out, size);
        Put32(out, size);

        Put32(central, 0x02014b50);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, 0x0008);
        Put16(central, 0);
        Put32(central, 0x00210000);
        Put32(central, crc);
        Put32(central, size);
        Put32(central, size);
        Put16(central, static_cast<uint32_t>(name.size()));
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put32(central, 0);
        Put32(central, offset);
        central += name;
    }
    uint32_t centralOffset = static_cast<uint32_t>(out.size());
    out += central;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put32(out, static_cast<uint32_t>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

// Sets the uncompressed size an entry declares in the central directory.
void DeclareSize(std::string& zip, const std::string& name, uint32_t size) {
    size_t at = zip.find(std::string("PK\x01\x02", 4));
    while (at != std::string::npos && zip.compare(at + 46, name.size(), name) != 0)
        at = zip.find(std::string("PK\x01\x02", 4), at + 4);
    ASSERT_NE(at, std::string::npos) << name;
    std::string field;
    Put32(field, size);
    zip.replace(at + 24, 4, field);
}

std::vector<xlsx_test::Sheet> OneSheet() {
    return {{"fixed_input", "<row r=\"1\"><c r=\"A1\"><v>42</v></c></row>"}};
}

std::map<std::string, zip_uint16_t> Methods(const std::string& path) {
    std::map<std::string, zip_uint16_t> out;
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        out[st.name] = st.comp_method;
    }
    zip_discard(z);
    return out;
}

}  // namespace

// A small file must not unpack into gigabytes: the limits hold while the part
// is inflated, whatever size it declares.
TEST(XlsxPackage, PartsBeyondTheUnpackLimitsAreRefusedAndLeftUntouched) {
    testing_support::TempDir dir;
    auto entries = xlsx_test::WorkbookEntries(OneSheet());
    struct Case { std::string name; std::string content; const char* why; };
    std::vector<Case> cases;

    // 40 MB of blanks inside the sheet pack to a few tens of kilobytes.
    auto bomb = entries;
    bomb.back().second.insert(bomb.back().second.find("<sheetData>"), std::string(40u << 20, ' '));
    xlsx_test::WriteZip(dir.file("ratio.xlsx"), bomb);
    cases.push_back({"ratio.xlsx", ReadFile(dir.file("ratio.xlsx")), "unpacks to more than 200 times its packed size"});

    // The same bomb declaring a harmless size: counted while inflating.
    std::string understated = cases.back().content;
    DeclareSize(understated, "xl/worksheets/sheet1.xml", 1000);
    cases.push_back({"understated.xlsx", understated, "unpacks to more than 200 times its packed size"});

    // A part declaring more than the size limit is refused before inflating.
    xlsx_test::WriteZip(dir.file("declared.xlsx"), entries);
    std::string declared = ReadFile(dir.file("declared.xlsx"));
    DeclareSize(declared, "xl/worksheets/sheet1.xml", 300u << 20);
    cases.push_back({"declared.xlsx", declared, "unpacks to more than 256 MB"});

    // An ordinary part declaring less than it holds is damaged.
    xlsx_test::WriteZip(dir.file("short.xlsx"), entries);
    std::string shortDeclared = ReadFile(dir.file("short.xlsx"));
    DeclareSize(shortDeclared, "xl/worksheets/sheet1.xml", 10);
    cases.push_back({"short.xlsx", shortDeclared, "damaged"});

    xlsx::Application app = xlsx::Application::CreateObject();
    for (const Case& c : cases) {
        std::string path = dir.file(c.name);
        WriteFile(path, c.content);
        try {
            app.Workbooks().Open(path);
            ADD_FAILURE() << c.name << " opened";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), xlsx::errApplication) << c.name;
            EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
            EXPECT_NE(e.description().find(c.why), std::string::npos) << e.description();
        }
        EXPECT_EQ(ReadFile(path), c.content) << c.name;
    }
    EXPECT_EQ(app.Workbooks().Count(), 0);
    app.Quit();
}

// Local headers with zero sizes and a data descriptor open as in every other
// reader; a damaged entry of such a file is still refused by its CRC. Stored
// entries stay stored through a save.
TEST(XlsxPackage, StreamedAndStoredArchivesOpenAndKeepTheirMethod) {
    testing_support::TempDir dir;
    auto entries = xlsx_test::WorkbookEntries(OneSheet());
    std::string path = dir.file("streamed.xlsx");
    std::string streamed = StreamedZip(entries);
    WriteFile(path, streamed);

    std::string damagedPath = dir.file("damaged.xlsx");
    std::string damaged = streamed;
    damaged[damaged.find("<v>42</v>") + 3] = '7';
    WriteFile(damagedPath, damaged);

    xlsx::Application app = xlsx::Application::CreateObject();
    EXPECT_VB_ERROR(app.Workbooks().Open(damagedPath), xlsx::errApplication);
    EXPECT_EQ(ReadFile(damagedPath), damaged);

    xlsx::Workbook book = app.Workbooks().Open(path);
    EXPECT_EQ(book.Worksheets(1).Cells(1, 1).Value(), Value(42));
    book.Worksheets(1).Cells(2, 1).Value("written");
    book.Close(true);

    auto methods = Methods(path);
    ASSERT_EQ(methods.size(), entries.size());
    for (const auto& [name, method] : methods) EXPECT_EQ(method, ZIP_CM_STORE) << name;
    auto saved = xlsx_test::ReadZip(path);
    for (const auto& [name, content] : entries) {
        bool rewritten = name == "xl/worksheets/sheet1.xml" || name == "xl/workbook.xml";
        if (!rewritten) {
            EXPECT_EQ(saved[name], content) << name;
        }
    }

    book = app.Workbooks().Open(path);
    EXPECT_EQ(book.Worksheets(1).Cells(1, 1).Value(), Value(42));
    EXPECT_EQ(book.Worksheets(1).Cells(2, 1).Value(), Value("written"));
    app.Quit();
}
