#pragma once
// Workbooks for the Excel batch benchmarks, written straight as a minimal package: a
// scratch folder, number and text cells, and the two sheets of a batch workbook.
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/vb/vb.h"

namespace excel_bench {

namespace fs = std::filesystem;

struct BenchFolder {
    std::string path;
    BenchFolder() {
        path = (fs::temp_directory_path() / "kyt-excel-bench-XXXXXX").string();
        if (!mkdtemp(path.data())) std::abort();
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

inline std::string Zahl(const std::string& zelle, double v) {
    return "<c r=\"" + zelle + "\"><v>" + vb::Str(v).substr(v < 0 ? 0 : 1) + "</v></c>";
}
inline std::string Text(const std::string& zelle, const std::string& t) {
    return "<c r=\"" + zelle + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
}

// fixed_input and variable_input_result from their <row> elements.
inline std::string Arbeitsmappe(const std::string& ordner, const std::string& fixed_input, const std::string& zeilen) {
    const std::string datei = ordner + "/vorlage.xlsx";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::vector<std::pair<std::string, std::string>> eintraege = {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel + "\"><sheets>"
                            "<sheet name=\"fixed_input\" sheetId=\"1\" r:id=\"rId1\"/>"
                            "<sheet name=\"variable_input_result\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + main + "\"><sheetData>" + fixed_input + "</sheetData></worksheet>"},
        {"xl/worksheets/sheet2.xml", "<worksheet xmlns=\"" + main + "\"><sheetData>" + zeilen + "</sheetData></worksheet>"},
    };
    int err = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, inhalt] : eintraege)
        zip_file_add(z, name.c_str(), zip_source_buffer(z, inhalt.data(), inhalt.size(), 0), 0);
    zip_close(z);
    return datei;
}

}  // namespace excel_bench
