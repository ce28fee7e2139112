// A workbook made from nothing: the smallest package a spreadsheet program opens
// without repair (content types, relationships, workbook, sheets, a style sheet).
// Cells are then written through the ordinary open, write and save path.
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx {

namespace {

constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Cell style indices of the style sheet below.
constexpr int kStyleBold = 1;
// Both indices point into the cellXfs list written by Styles: entry 1 uses font 1 (bold) and entry
// 2 uses fill 2 (solid yellow), so reordering that list changes what these constants mean.
constexpr int kStyleInput = 2;

// Makes text usable inside a double-quoted XML attribute, such as a sheet name: "R&D" becomes
// "R&amp;D".
std::string Escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

// Adds one Override per sheet, numbered from 1, so the part names match the paths Package adds: 2
// sheets give sheet1.xml and sheet2.xml.
std::string ContentTypes(size_t sheets) {
    std::string x = kXmlHead;
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    for (size_t i = 1; i <= sheets; ++i)
        x += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
             ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    return x + "</Types>";
}

// The single root relationship, which points the package at the workbook part.
std::string PackageRels() {
    return std::string(kXmlHead) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" + kRelNs + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
           "</Relationships>";
}

// Sheet i gets sheetId i+1 and r:id "rId" plus i+1, which must match the ids WorkbookRels gives
// the worksheet targets. For example, the first sheet is written as sheetId="1" r:id="rId1".
std::string WorkbookXml(const std::vector<NewSheet>& sheets) {
    std::string x = std::string(kXmlHead) + "<workbook xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kRelNs + "\"><sheets>";
    for (size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        x += "<sheet name=\"" + Escaped(sheets[i].name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    }
    return x + "</sheets></workbook>";
}

std::string WorkbookRels(size_t sheets) {
    std::string x = std::string(kXmlHead) +
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (size_t i = 1; i <= sheets; ++i)
        x += "<Relationship Id=\"rId" + std::to_string(i) + "\" Type=\"" + kRelNs +
             "/worksheet\" Target=\"worksheets/sheet" + std::to_string(i) + ".xml\"/>";
    // The styles relationship takes the first id after the last sheet. With 3 sheets it is rId4,
    // so it never collides with a worksheet id.
    x += "<Relationship Id=\"rId" + std::to_string(sheets + 1) + "\" Type=\"" + kRelNs +
         "/styles\" Target=\"styles.xml\"/>";
    return x + "</Relationships>";
}

// Normal, bold, and the light yellow of input cells.
std::string Styles() {
    // The first two fills are the none and gray125 patterns that the format reserves, which is why
    // the input colour sits at fill 2.
    return std::string(kXmlHead) + "<styleSheet xmlns=\"" + kMainNs + "\">" +
           "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
           "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
           "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill>"
           "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFF2CC\"/><bgColor indexed=\"64\"/></patternFill></fill>"
           "</fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
           "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
           "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\"/></cellXfs>"
           "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
           "</styleSheet>";
}

// The dimension is a fixed A1 because the sheet is written without cells. Input columns carry the
// yellow style, so their empty cells show the fill. Bold rows become empty row elements that only
// carry style 1 with customFormat.
std::string SheetXml(const NewSheet& sheet) {
    std::string x = std::string(kXmlHead) + "<worksheet xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kRelNs + "\">";
    x += "<dimension ref=\"A1\"/>";
    if (!sheet.columns.empty()) {
        x += "<cols>";
        for (const NewColumn& c : sheet.columns) {
            x += "<col min=\"" + std::to_string(c.first) + "\" max=\"" + std::to_string(c.last) + "\" width=\"" +
                 std::to_string(c.width) + "\" customWidth=\"1\"";
            if (c.input) x += " style=\"" + std::to_string(kStyleInput) + "\"";
            x += "/>";
        }
        x += "</cols>";
    }
    x += "<sheetData>";
    // Copied, because the caller's sheet is const. Sorting and removing duplicates keeps the rows
    // ascending and single: {5, 2, 5} writes rows 2 and 5 only.
    std::vector<int32_t> rows = sheet.boldRows;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int32_t r : rows)
        x += "<row r=\"" + std::to_string(r) + "\" s=\"" + std::to_string(kStyleBold) + "\" customFormat=\"1\"/>";
    return x + "</sheetData></worksheet>";
}

// Discards an archive that was never closed when an exception leaves Package. Package sets z to
// nullptr after a successful zip_close, so the destructor then does nothing.
struct Archive {
    zip_t* z = nullptr;
    ~Archive() {
        if (z) zip_discard(z);
    }
};

// keep owns each part's text for as long as the archive needs it. The buffer source is made with
// freep 0, so libzip neither copies nor frees the text.
void Add(zip_t* z, const std::string& name, const std::string& content, std::vector<std::string>& keep) {
    keep.push_back(content);  // libzip reads the buffer when the archive is closed
    const std::string& data = keep.back();
    zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
    if (!s) throw std::runtime_error(zip_strerror(z));
    // If the add fails, the archive has not taken the source, so it is freed here before throwing.
    if (zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(s);
        throw std::runtime_error(zip_strerror(z));
    }
}

// Builds the zip in an in-memory buffer source and then reads the finished bytes back from that
// source. Nothing is written to disk here.
std::vector<char> Package(const std::vector<NewSheet>& sheets) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) throw std::runtime_error(zip_error_strerror(&error));
    zip_source_keep(target);
    // Our own reference, kept past the archive's close to read the bytes back; released
    // on every way out, a failure while adding a part included.
    struct Kept {
        zip_source_t* s;
        ~Kept() { zip_source_free(s); }
    } kept{target};
    Archive out{zip_open_from_source(target, ZIP_TRUNCATE, &error)};
    if (!out.z) {
        zip_source_free(target);  // the reference the archive did not take
        throw std::runtime_error(zip_error_strerror(&error));
    }
    zip_error_fini(&error);
    std::vector<std::string> keep;
    keep.reserve(5 + sheets.size());  // no reallocation: libzip holds pointers into the texts
    // The five fixed parts added here are the 5 counted in the reserve above; adding another fixed
    // part means raising that number.
    Add(out.z, "[Content_Types].xml", ContentTypes(sheets.size()), keep);
    Add(out.z, "_rels/.rels", PackageRels(), keep);
    Add(out.z, "xl/workbook.xml", WorkbookXml(sheets), keep);
    Add(out.z, "xl/_rels/workbook.xml.rels", WorkbookRels(sheets.size()), keep);
    Add(out.z, "xl/styles.xml", Styles(), keep);
    for (size_t i = 0; i < sheets.size(); ++i)
        Add(out.z, "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", SheetXml(sheets[i]), keep);
    // If the close fails, out.z is still set, so Archive's destructor discards the archive. After
    // a successful close the archive is freed, hence the nullptr.
    if (zip_close(out.z) != 0) throw std::runtime_error(zip_strerror(out.z));
    out.z = nullptr;
    zip_stat_t st;
    zip_stat_init(&st);
    std::vector<char> bytes;
    // Opening the source, taking its size from stat and making one read that must return exactly
    // that size gives the finished archive; a short read counts as failure.
    bool ok = zip_source_open(target) == 0;
    if (ok && zip_source_stat(target, &st) == 0) {
        bytes.resize(static_cast<size_t>(st.size));
        ok = zip_source_read(target, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(st.size);
    } else {
        ok = false;
    }
    zip_source_close(target);
    if (!ok) throw std::runtime_error("cannot read the new archive");
    return bytes;
}

}  // namespace

// The whole package is built in memory before anything touches the disk; only then is the file
// written in one step.
void CreateWorkbook(const std::string& path, const std::vector<NewSheet>& sheets) {
    std::error_code ec;
    // An error while checking existence also refuses the path, so a location that cannot be
    // checked is treated as taken.
    if (std::filesystem::exists(path, ec) || ec)
        detail::Raise(errApplication, "The workbook \"" + path + "\" exists already.");
    if (sheets.empty()) detail::Raise(errApplication, "A workbook needs at least one worksheet.");
    // Failures from building the package and from writing the file both arrive as runtime_error
    // and are reported as one application error that names the path.
    try {
        const std::vector<char> bytes = Package(sheets);
        detail::ReplaceFileAtomically(path, std::string_view(bytes.data(), bytes.size()));
    } catch (const std::runtime_error& e) {
        detail::Raise(errApplication, "The workbook \"" + path + "\" could not be created: " + e.what() + ".");
    }
}

}  // namespace xlsx
