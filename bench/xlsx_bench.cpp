// The workbook layer under a transient batch's load: the 2000 x 21 result
// block written at once or cell by cell, then saved; and the row-by-row reads.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/xlsx/xlsx.h"

namespace {

namespace fs = std::filesystem;

// A folder of the benchmark's own, removed at exit.
struct BenchFolder {
    std::string path;
    BenchFolder() {
        path = (fs::temp_directory_path() / "kyt-xlsx-bench-XXXXXX").string();
        if (!mkdtemp(path.data())) std::abort();
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

// A workbook of two sheets whose input sheet holds 2000 rows of 8 numbers;
// with `formulas`, each row also sums its numbers and chains to the row above,
// cached results included.
std::string MakeWorkbookFile(bool formulas) {
    std::string file = Folder().path + (formulas ? "/formulas.xlsx" : "/template.xlsx");
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    std::string rows;
    for (int r = 1; r <= 2003; ++r) {
        rows += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 1; c <= 8; ++c)
            rows += "<c r=\"" + xlsx::ColumnName(c) + std::to_string(r) + "\"><v>" + std::to_string(r * 0.5 + c) +
                    "</v></c>";
        if (formulas) {
            std::string n = std::to_string(r);
            rows += "<c r=\"I" + n + "\"><f>SUM(A" + n + ":H" + n + ")</f><v>1</v></c><c r=\"J" + n + "\"><f>" +
                    (r == 1 ? std::string("I1") : "J" + std::to_string(r - 1) + "+I" + n) + "</f><v>2</v></c>";
        }
        rows += "</row>";
    }
    std::vector<std::pair<std::string, std::string>> entries = {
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
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + main + "\"><sheetData/></worksheet>"},
        {"xl/worksheets/sheet2.xml", "<worksheet xmlns=\"" + main + "\"><sheetData>" + rows + "</sheetData></worksheet>"},
    };
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, content] : entries)
        zip_file_add(z, name.c_str(), zip_source_buffer(z, content.data(), content.size(), 0), 0);
    zip_close(z);
    return file;
}

std::string MakeWorkbook(bool formulas = false) {
    static const std::string plain = MakeWorkbookFile(false);
    static const std::string withFormulas = MakeWorkbookFile(true);
    return formulas ? withFormulas : plain;
}

std::string FreshCopy(bool formulas = false) {
    std::string work = fs::path(MakeWorkbook(formulas)).parent_path() / "work.xlsx";
    fs::copy_file(MakeWorkbook(formulas), work, fs::copy_options::overwrite_existing);
    return work;
}

// The results as the batch hands them over: numbers (a result text that reads as a
// number is written as one), the same values the cell-by-cell benchmark writes. Texts
// would be saved as inline strings, 60 % more sheet XML to write and pack, and make
// the block look slower than the cells it equals.
xlsx::Array2D ResultTable() {
    xlsx::Array2D table(2000, 21);
    for (int32_t i = 1; i <= 2000; ++i)
        for (int32_t j = 1; j <= 21; ++j) table(i, j) = xlsx::Value(double(3 + i + 12 + j));
    return table;
}

// Open, clear the block, write it in one assignment, save and close.
void BM_XlsxBlockWrite2000x21AndSave(benchmark::State& state) {
    const xlsx::Array2D table = ResultTable();
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = FreshCopy();
        state.ResumeTiming();
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(path);
        xlsx::Range block = book.Worksheets("variable_input_result").Range("M4").Resize(2000, 21);
        block.Values(xlsx::Array2D(2000, 21));
        block.Values(table);
        book.Close(true);
        app.Quit();
    }
}
BENCHMARK(BM_XlsxBlockWrite2000x21AndSave)->Unit(benchmark::kMillisecond);

// The same results cell by cell, as the cell mode writes them.
void BM_XlsxCellWrites2000x21AndSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = FreshCopy();
        state.ResumeTiming();
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(path);
        xlsx::Worksheet sheet = book.Worksheets("variable_input_result");
        for (int32_t r = 4; r <= 2003; ++r)
            for (int32_t c = 13; c <= 33; ++c) sheet.Cells(r, c).Value(xlsx::Value(double(r + c)));
        book.Close(true);
        app.Quit();
    }
}
BENCHMARK(BM_XlsxCellWrites2000x21AndSave)->Unit(benchmark::kMillisecond);

// Inputs changed in a sheet of 4000 formulas: the save finds the results that
// went stale (a quarter of them, most through the chain) and keeps the others.
void BM_XlsxInputWritesWithFormulasAndSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = FreshCopy(true);
        state.ResumeTiming();
        xlsx::Application app = xlsx::Application::CreateObject();
        xlsx::Workbook book = app.Workbooks().Open(path);
        xlsx::Worksheet sheet = book.Worksheets("variable_input_result");
        for (int32_t r = 1000; r <= 1010; ++r) sheet.Cells(r, 3).Value(xlsx::Value(double(r)));
        book.Close(true);
        app.Quit();
    }
}
BENCHMARK(BM_XlsxInputWritesWithFormulasAndSave)->Unit(benchmark::kMillisecond);

// Reading the input columns of every row, one cell at a time.
void BM_XlsxCellReads2000x8(benchmark::State& state) {
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Workbook book = app.Workbooks().Open(FreshCopy());
    xlsx::Worksheet sheet = book.Worksheets("variable_input_result");
    for (auto _ : state) {
        double sum = 0;
        for (int32_t r = 4; r <= 2003; ++r)
            for (int32_t c = 1; c <= 8; ++c) sum += sheet.Cells(r, c).Value().number();
        benchmark::DoNotOptimize(sum);
    }
    app.Quit();
}
BENCHMARK(BM_XlsxCellReads2000x8)->Unit(benchmark::kMillisecond);

}  // namespace
