// The zip container as other programs write it, and as a hostile file may:
// parts that unpack far beyond a real workbook, stored entries, local headers
// that leave the sizes to a data descriptor.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <malloc.h>
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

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
    xlsx_test::DeclareSize(understated, "xl/worksheets/sheet1.xml", 1000);
    cases.push_back({"understated.xlsx", understated, "unpacks to more than 200 times its packed size"});

    // A part declaring more than the size limit is refused before inflating.
    xlsx_test::WriteZip(dir.file("declared.xlsx"), entries);
    std::string declared = ReadFile(dir.file("declared.xlsx"));
    xlsx_test::DeclareSize(declared, "xl/worksheets/sheet1.xml", 300u << 20);
    cases.push_back({"declared.xlsx", declared, "unpacks to more than 256 MB"});

    // An ordinary part declaring less than it holds is damaged.
    xlsx_test::WriteZip(dir.file("short.xlsx"), entries);
    std::string shortDeclared = ReadFile(dir.file("short.xlsx"));
    xlsx_test::DeclareSize(shortDeclared, "xl/worksheets/sheet1.xml", 10);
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

namespace {

// A workbook of `sheets` equal sheets, each padded with blanks to `sheetSize` bytes:
// highly compressible, a few kilobytes a sheet on disk. One padded text serves
// every entry.
std::string PaddedWorkbook(int sheets, size_t sheetSize) {
    std::vector<xlsx_test::Sheet> list;
    for (int i = 1; i <= sheets; ++i) list.emplace_back("s" + std::to_string(i), "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    auto entries = xlsx_test::WorkbookEntries(list);
    std::string padded = entries.back().second;
    padded.insert(padded.find("<sheetData>"), std::string(sheetSize - padded.size(), ' '));
    testing_support::TempDir scratch;
    const std::string path = scratch.file("padded.xlsx");
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, content] : entries) {
        const std::string& data = name.rfind("xl/worksheets/", 0) == 0 ? padded : content;
        zip_file_add(z, name.c_str(), zip_source_buffer(z, data.data(), data.size(), 0), 0);
    }
    zip_close(z);
    return ReadFile(path);
}

void ExpectRefused(const std::string& path, xlsx::OpenFault fault, const std::string& why) {
    xlsx::Application app = xlsx::Application::CreateObject();
    try {
        app.Workbooks().Open(path);
        ADD_FAILURE() << path << " opened";
    } catch (const xlsx::OpenError& e) {
        EXPECT_EQ(e.number(), xlsx::errApplication);
        EXPECT_EQ(e.fault(), fault) << e.description();
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
        EXPECT_NE(e.description().find(why), std::string::npos) << e.description();
    } catch (const vb::VbError& e) {
        ADD_FAILURE() << path << ": " << e.description();
    }
    EXPECT_EQ(app.Workbooks().Count(), 0);
    app.Quit();
}

}  // namespace

// Many parts, each within the part limits, may still unpack to more than a real
// workbook does (a 590 KB file of 20 sheets of 14.7 MB needed gigabytes): their sum
// is bounded at 256 MB, first by what the entries declare, before anything is
// inflated, then by what they give, since a declared size may lie.
TEST(XlsxPackage, PartsThatTogetherUnpackBeyondTheLimitAreRefused) {
    testing_support::TempDir dir;
    // 16 sheets of 16 MB less 1 KB: just below the limit with the other parts.
    const size_t sheet = (size_t{16} << 20) - 1024;
    const std::string below = PaddedWorkbook(16, sheet);
    const std::string beyond = PaddedWorkbook(17, sheet);
    EXPECT_LT(beyond.size(), 600u << 10);  // small on disk

    WriteFile(dir.file("below.xlsx"), below);
    xlsx::Application app = xlsx::Application::CreateObject();
    EXPECT_EQ(app.Workbooks().Open(dir.file("below.xlsx")).WorksheetCount(), 16);
    app.Quit();

    // Declared beyond the limit: refused before inflating, so the damaged first
    // entry is never reached.
    std::string declared = beyond;
    declared[declared.find("[Content_Types].xml") + 40] ^= 0x55;
    WriteFile(dir.file("declared.xlsx"), declared);
    ExpectRefused(dir.file("declared.xlsx"), xlsx::OpenFault::TooLarge, "its parts unpack to more than 256 MB together");

    // The last sheet declares 1000 bytes: the sum declared stays below the limit, and
    // the count while inflating refuses the file before the lie shows at its end.
    std::string understated = beyond;
    xlsx_test::DeclareSize(understated, "xl/worksheets/sheet17.xml", 1000);
    WriteFile(dir.file("understated.xlsx"), understated);
    ExpectRefused(dir.file("understated.xlsx"), xlsx::OpenFault::TooLarge,
                  "its parts unpack to more than 256 MB together");
    EXPECT_EQ(ReadFile(dir.file("understated.xlsx")), understated);
}

// The file itself is read up to 256 MB: a larger one is refused before it is read.
TEST(XlsxPackage, AFileLargerThanTheLimitIsRefusedUnread) {
    testing_support::TempDir dir;
    for (const auto& [size, refused] : std::vector<std::pair<off_t, bool>>{{off_t{256} << 20, false},
                                                                           {(off_t{256} << 20) + 1, true}}) {
        const std::string path = dir.file(std::to_string(size) + ".xlsx");
        WriteFile(path, "");
        ASSERT_EQ(::truncate(path.c_str(), size), 0);  // sparse: no disk space taken
        if (refused) ExpectRefused(path, xlsx::OpenFault::TooLarge, "the file is larger than 256 MB");
        else ExpectRefused(path, xlsx::OpenFault::NotZip, "not a valid zip archive");
        EXPECT_EQ(std::filesystem::file_size(path), static_cast<uintmax_t>(size));
    }
}

namespace {

// Memory that earlier work in this process freed stays in its heap, where an allocation
// finds it without the address space growing: after the tests before, tens of MB. The top
// of the heap goes back to the system, and the free chunks left inside it are taken up
// (largest first; never freed, this runs in a child), until an allocation of a size has
// to come from fresh memory or the heap holds less than that size free.
void TakeUpFreeHeap() {
    ::malloc_trim(0);
    for (size_t size = size_t{16} << 20; size >= 64; size /= 2) {
        for (;;) {
            const size_t free_before = ::mallinfo2().fordblks;
            if (free_before < size) break;
            if (std::malloc(size - 2 * sizeof(size_t)) == nullptr || ::mallinfo2().fordblks >= free_before) break;
        }
    }
}

// Lets the address space grow by `room` bytes beyond what the process holds now, with no
// free memory left inside it: the room is the same whatever ran in the process before.
bool LimitMemory(size_t room) {
    TakeUpFreeHeap();
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    struct rlimit limit;
    if (pages <= 0 || ::getrlimit(RLIMIT_AS, &limit) != 0) return false;
    limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + room;
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// Runs body in a forked child: its exit code, 92 when anything escaped it (std::bad_alloc
// above all), -1 when the child did not exit.
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 92;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// 0: error 1004 that names the lack of memory; 2: another error.
int LackOfMemory(const vb::VbError& e) {
    return e.number() == xlsx::errApplication && e.description().find("not enough memory") != std::string::npos ? 0 : 2;
}

// 1 when it opened, else as LackOfMemory, which an open must also give as its fault.
int OpenWorkbook(const std::string& path) {
    xlsx::Application app = xlsx::Application::CreateObject();
    try {
        app.Workbooks().Open(path);
        return 1;
    } catch (const xlsx::OpenError& e) {
        return e.fault() == xlsx::OpenFault::OutOfMemory ? LackOfMemory(e) : 2;
    } catch (const vb::VbError&) {
        return 2;
    }
}

}  // namespace

// A workbook within every size limit may still need more memory than is left: 14 MB of
// empty cells take some 650 MB as cells. Opening it then raises 1004 for the lack of
// memory, and so does a save that finds no memory; no std::bad_alloc escapes, and the
// file stays as it was.
TEST(XlsxPackage, ALackOfMemoryIs1004AndNoAllocationFailureEscapes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than a limit leaves";
#endif
    testing_support::TempDir dir;
    std::string rows;
    for (int r = 1; r <= 1000; ++r) {
        rows += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 0; c < 3500; ++c) rows += "<c/>";
        rows += "</row>";
    }
    const std::string path = dir.file("cells.xlsx");
    xlsx_test::WriteWorkbook(path, {{"s", rows}});
    rows = {};
    const std::string before = ReadFile(path);

    EXPECT_EQ(InChild([&] { return LimitMemory(size_t{200} << 20) ? OpenWorkbook(path) : 90; }), 0);
    EXPECT_EQ(InChild([&] { return OpenWorkbook(path); }), 1);  // with room it opens
    // Opened with room, changed; the save's new sheet (reserved for 3.5 million cells)
    // finds none.
    EXPECT_EQ(InChild([&] {
                  xlsx::Application app = xlsx::Application::CreateObject();
                  xlsx::Workbook book = app.Workbooks().Open(path);
                  book.Worksheets(1).Cells(1, 1).Value(1);
                  if (!LimitMemory(size_t{4} << 20)) return 90;
                  try {
                      book.Save();
                      return 1;
                  } catch (const vb::VbError& e) {
                      return book.Saved() ? 3 : LackOfMemory(e);
                  }
              }),
              0);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(testing_support::FolderListing(dir.path()), std::vector<std::string>{"cells.xlsx"});
}

// Running out of memory anywhere while a workbook is read is a lack of memory (1004), never
// a damaged file: the zip library's own allocations included, where a workbook of many
// entries needs most of its memory. Each limit of a sweep gives the workbook or the lack
// of memory, nothing else.
TEST(XlsxPackage, AWorkbookOfManyEntriesThatFindsNoMemoryIsALackOfMemoryNeverDamage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than a limit leaves";
#endif
    testing_support::TempDir dir;
    auto entries = xlsx_test::WorkbookEntries(OneSheet());
    for (int i = 0; i < 30000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "m/%05d", i);
        entries.emplace_back(name, "");
    }
    const std::string path = dir.file("many.xlsx");
    WriteFile(path, StreamedZip(entries));
    entries = {};
    std::vector<std::pair<size_t, int>> results;
    for (size_t room = size_t{2} << 20; room <= size_t{48} << 20; room += room / 8)
        results.emplace_back(room, InChild([&] { return LimitMemory(room) ? OpenWorkbook(path) : 90; }));
    for (const auto& [room, result] : results) EXPECT_TRUE(result == 0 || result == 1) << room << ": " << result;
    EXPECT_EQ(results.front().second, 0) << "the smallest room is too small";
    EXPECT_EQ(results.back().second, 1) << "the largest room suffices";
}

namespace {

constexpr size_t kLimit = size_t{256} << 20;  // what the parts may unpack to together
constexpr size_t kPad = size_t{16} << 20;     // the largest part packed at any ratio

// A workbook whose parts unpack to the limit plus `beyond` bytes: its own parts, 16 parts
// of zeros (each at most 16 MB, packed tight) and a stored part that takes up the rest.
std::string WorkbookAtTheLimit(const std::string& path, size_t beyond) {
    const auto entries = xlsx_test::WorkbookEntries(OneSheet());
    size_t own = 0;
    for (const auto& [name, content] : entries) own += content.size();
    const std::string zeros(kPad, '\0');
    const std::string last(1000 + beyond, 'x');
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    auto add = [&](const std::string& name, const char* data, size_t size, zip_int32_t method, zip_uint32_t level) {
        const zip_int64_t i = zip_file_add(z, name.c_str(), zip_source_buffer(z, data, size, 0), 0);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), method, level);
    };
    for (const auto& [name, content] : entries) add(name, content.data(), content.size(), ZIP_CM_DEFLATE, 1);
    for (int i = 1; i <= 15; ++i) add("xl/media/pad" + std::to_string(i) + ".bin", zeros.data(), kPad, ZIP_CM_DEFLATE, 1);
    add("xl/media/pad16.bin", zeros.data(), kPad - own - 1000, ZIP_CM_DEFLATE, 1);
    add("xl/media/last.bin", last.data(), last.size(), ZIP_CM_STORE, 0);
    zip_close(z);
    return ReadFile(path);
}

}  // namespace

// The parts may unpack to exactly 256 MB together: such a workbook opens. One byte more is
// refused, by the sizes the entries declare before anything is inflated (the damaged
// first entry is never reached), and, where a declared size lies, by the count while
// inflating (before the lie shows at the entry's end).
TEST(XlsxPackage, PartsThatUnpackToExactlyTheLimitOpenAndOneByteMoreIsRefused) {
    testing_support::TempDir dir;
    static_assert(kLimit == size_t{256} << 20);
    const std::string exact = WorkbookAtTheLimit(dir.file("exact.xlsx"), 0);
    EXPECT_LT(exact.size(), 2u << 20);  // small on disk
    {
        xlsx::Application app = xlsx::Application::CreateObject();
        EXPECT_EQ(app.Workbooks().Open(dir.file("exact.xlsx")).WorksheetCount(), 1);
        app.Quit();
    }

    std::string declared = WorkbookAtTheLimit(dir.file("declared.xlsx"), 1);
    declared[declared.find("[Content_Types].xml") + 40] ^= 0x55;
    WriteFile(dir.file("declared.xlsx"), declared);
    ExpectRefused(dir.file("declared.xlsx"), xlsx::OpenFault::TooLarge, "its parts unpack to more than 256 MB together");

    std::string lying = WorkbookAtTheLimit(dir.file("lying.xlsx"), 1);
    xlsx_test::DeclareSize(lying, "xl/media/last.bin", 1000);
    WriteFile(dir.file("lying.xlsx"), lying);
    ExpectRefused(dir.file("lying.xlsx"), xlsx::OpenFault::TooLarge, "its parts unpack to more than 256 MB together");
    EXPECT_EQ(ReadFile(dir.file("lying.xlsx")), lying);
}

// A part that gives more than it declares is refused, also one that no sheet read reaches:
// the zip library itself does not compare the two.
TEST(XlsxPackage, APartThatInflatesPastItsDeclaredSizeIsRefused) {
    testing_support::TempDir dir;
    const auto entries = xlsx_test::WorkbookEntries(OneSheet());
    for (const std::string name : {"[Content_Types].xml", "xl/worksheets/sheet1.xml"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file("short.xlsx");
        xlsx_test::WriteZip(path, entries);
        std::string bytes = ReadFile(path);
        for (const auto& [n, content] : entries)
            if (n == name) xlsx_test::DeclareSize(bytes, name, static_cast<uint32_t>(content.size() - 1));
        WriteFile(path, bytes);
        ExpectRefused(path, xlsx::OpenFault::NotZip, "entry " + name + ": wrong size");
    }
}
