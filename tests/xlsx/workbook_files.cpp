/*
 * Builds workbook packages by hand for the tests and reads back the zips the library saves.
 * WorkbookEntries assembles a minimal package as name/content pairs in a fixed order, WriteZip
 * stores them, and WriteWorkbook chains the two. Tests that need a damaged package edit the pairs,
 * or the zip bytes through DeclareSize, before writing. ReadZip and ZipNames reopen a saved file
 * read-only to check its parts. PythonWithOpenpyxl finds an interpreter once per process, and
 * RunScript runs this folder's scripts with it.
 */
#include "xlsx/workbook_files.h"

#include <zip.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace xlsx_test {

// Creates the file or empties an existing one, then adds the entries in the order given, so the
// first pair becomes the zip's first entry.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw std::runtime_error("cannot create " + path);
    for (const auto& [name, content] : entries) {
        // With a last argument of 0, libzip neither copies nor frees the content. It reads these
        // buffers only when zip_close writes the archive, which works because entries outlives the
        // call.
        zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
        if (!s || zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) throw std::runtime_error("zip add");
    }
    // The archive is written at this close, so a write failure shows up here rather than at
    // zip_file_add.
    if (zip_close(z) != 0) throw std::runtime_error("zip close");
}

// Maps each entry name to its decompressed bytes. If a name appears twice, the later entry's
// content wins.
std::map<std::string, std::string> ReadZip(const std::string& path) {
    std::map<std::string, std::string> out;
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) throw std::runtime_error("cannot open " + path);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // The buffer is sized from the uncompressed size the entry declares in the directory, the
        // same field DeclareSize rewrites.
        std::string content(static_cast<size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, content.data(), content.size());
        zip_fclose(f);
        out[st.name] = content;
    }
    // The archive is discarded rather than closed, so reading never rewrites the file.
    zip_discard(z);
    return out;
}

// Names come by index, which is the archive's entry order. Tests use this to check that a saved
// package still begins with [Content_Types].xml.
std::vector<std::string> ZipNames(const std::string& path) {
    std::vector<std::string> out;
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) throw std::runtime_error("cannot open " + path);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) out.emplace_back(zip_get_name(z, i, 0));
    zip_discard(z);
    return out;
}

namespace {
// The SpreadsheetML main and relationships namespace URIs, shared by the workbook, sheet and
// relationship parts below.
const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
}  // namespace

// The pairs come in a fixed order that tests index into: 0 is the content types, 1 the package
// relationships, 2 xl/workbook.xml, 3 the workbook relationships, then sheet1.xml onward, and last
// the shared strings when any are given.
std::vector<std::pair<std::string, std::string>> WorkbookEntries(const std::vector<Sheet>& sheets,
                                                                 const std::vector<std::string>& sharedStrings,
                                                                 const std::string& workbookExtra) {
    // The content types here, and the workbook relationships below, gain one entry per sheet in
    // the loop and one for shared strings before they are closed.
    std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    std::string wbRels = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    std::string sheetList;
    std::vector<std::pair<std::string, std::string>> parts;
    // Sheet i is numbered i + 1 throughout: the second sheet is part sheet2.xml, relationship rId2
    // and sheetId 2. Its name in workbook.xml therefore resolves to that part.
    for (size_t i = 0; i < sheets.size(); ++i) {
        std::string n = std::to_string(i + 1);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        wbRels += "<Relationship Id=\"rId" + n + "\" Type=\"" + kRel + "/worksheet\" Target=\"worksheets/sheet" + n +
                  ".xml\"/>";
        sheetList += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        // Every sheet part declares the dimension A1 whatever its data holds. The caller's extra
        // elements go ahead of sheetData.
        parts.emplace_back("xl/worksheets/sheet" + n + ".xml",
                           std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet "
                                       "xmlns=\"") +
                               kMain + "\" xmlns:r=\"" + kRel + "\"><dimension ref=\"A1\"/>" + sheets[i].before +
                               "<sheetData>" + sheets[i].sheetData + "</sheetData></worksheet>");
    }
    if (!sharedStrings.empty()) {
        types += "<Override PartName=\"/xl/sharedStrings.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
        // The shared-string relationship takes the Id rIdS, so it cannot clash with the numbered
        // sheet Ids.
        wbRels += std::string("<Relationship Id=\"rIdS\" Type=\"") + kRel +
                  "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        std::string sst = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sst xmlns=\"") + kMain + "\">";
        // A string starting with < is taken as ready si content, such as rich-text runs, and put
        // in as given. Any other string is wrapped in a t element unescaped, so it must not hold
        // XML markup characters.
        for (const auto& s : sharedStrings) sst += s.rfind("<", 0) == 0 ? "<si>" + s + "</si>" : "<si><t>" + s + "</t></si>";
        parts.emplace_back("xl/sharedStrings.xml", sst + "</sst>");
    }
    types += "</Types>";
    wbRels += "</Relationships>";
    std::vector<std::pair<std::string, std::string>> entries;
    entries.emplace_back("[Content_Types].xml", types);
    entries.emplace_back("_rels/.rels",
                         std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                     "<Relationship Id=\"rId1\" Type=\"") +
                             kRel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    entries.emplace_back("xl/workbook.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"") +
                                                kMain + "\" xmlns:r=\"" + kRel + "\"><sheets>" + sheetList +
                                                "</sheets>" + workbookExtra + "</workbook>");
    entries.emplace_back("xl/_rels/workbook.xml.rels", wbRels);
    for (auto& p : parts) entries.push_back(std::move(p));
    return entries;
}

void WriteWorkbook(const std::string& path, const std::vector<Sheet>& sheets,
                   const std::vector<std::string>& sharedStrings, const std::string& workbookExtra) {
    WriteZip(path, WorkbookEntries(sheets, sharedStrings, workbookExtra));
}

// Rewrites only the four-byte uncompressed-size field of one central-directory record. The local
// header and the data stay as they are, so the package declares a size that disagrees with its
// content.
void DeclareSize(std::string& zip, const std::string& name, uint32_t size) {
    const std::string central("PK\x01\x02", 4);
    size_t at = zip.find(central);
    while (at != std::string::npos && zip.compare(at + 46, name.size(), name) != 0) at = zip.find(central, at + 4);
    if (at == std::string::npos) throw std::runtime_error("no entry " + name);
    // The uncompressed size sits 24 bytes into the record, little-endian: size 0x01020304 becomes
    // the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i) zip[at + 24 + static_cast<size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
}

const std::string& PythonWithOpenpyxl() {
    // Probed once, on the first call, and cached for the process. An empty result tells callers
    // that no interpreter can import openpyxl.
    static const std::string python = [] {
        for (std::string candidate : {"/usr/bin/python3", "python3"}) {
            // The absolute path is tried only if it exists; the bare name leaves the lookup to the
            // shell's PATH search.
            if (candidate[0] == '/' && !std::filesystem::exists(candidate)) continue;
            std::string cmd = candidate + " -c \"import openpyxl\" >/dev/null 2>&1";
            if (std::system(cmd.c_str()) == 0) return candidate;
        }
        return std::string();
    }();
    return python;
}

int RunScript(const std::string& script, const std::string& args) {
    // The script path is single-quoted, while args are appended as given for the shell to split.
    std::string cmd = PythonWithOpenpyxl() + " '" + KYT_SOURCE_DIR + "/tests/xlsx/" + script + "' " + args;
    int rc = std::system(cmd.c_str());
    // Gives the script's exit status, or -1 when it did not exit normally, for example when killed
    // by a signal.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace xlsx_test
