// The transient Excel batch: PATL and twenty TATL per row, from opening through the rows
// to saving, as the start button runs it. A sample of rows gives the time per row and
// its extrapolation to the full workbook of 2000 rows; the full workbook runs once.
// Wall time: the rows run on worker processes, one per core available (KYT_BATCH_WORKERS
// sets the count; 1 is the one-core path).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "excel/excel_state.h"
#include "excel/excel_transient.h"
#include "excel/excel_transient_parallel.h"
#include "excel/frm_excel_IO.h"
#include "excel_bench_mappe.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/reference_cases.h"

namespace {

namespace fs = std::filesystem;
using excel_bench::Text;
using excel_bench::Zahl;

// The reference steel-cored conductor, two sub-conductors, preloads 5 % to 100 % (99).
std::string Fixe_Eingabe() {
    const std::vector<std::pair<int, double>> c{
        {11, 300}, {13, 50}, {14, 2},  {21, 2},    {22, 1},   {23, 30.6}, {24, 0},   {27, 1},    {28, 0.059},
        {43, 54},  {44, 3.4}, {45, 3}, {46, 490},  {47, 2703}, {48, 897}, {49, 0.38}, {50, 28.264}, {51, 4.03},
        {52, 0},   {53, 10.2}, {54, 7}, {55, 3.4}, {56, 7780}, {57, 481}, {58, 1},    {60, 2},    {61, 0},
        {62, 2}};
    std::string rows = "<row r=\"2\">" + Text("B2", "DS81a_G_Conductor_fix_transient") + "</row>";
    for (const auto& [r, v] : c) rows += "<row r=\"" + std::to_string(r) + "\">" + Zahl("C" + std::to_string(r), v) + "</row>";
    for (int k = 1; k <= 20; ++k)
        rows += "<row r=\"" + std::to_string(63 + k) + "\">" + Zahl("C" + std::to_string(63 + k), k < 20 ? 5 * k : 99) +
                "</row>";
    return rows;
}

// Weather, limit 60 to 100 °C and durations of 1 to 60 minutes varied over the rows.
std::string Zeilen(int anzahl) {
    std::string rows;
    for (int i = 0; i < anzahl; ++i) {
        const std::string n = std::to_string(4 + i);
        rows += "<row r=\"" + n + "\">" + Zahl("B" + n, 1) + Zahl("D" + n, 0.5 + (i % 7) * 0.3) +
                Zahl("E" + n, 15 + (i * 37) % 75) + Zahl("F" + n, 0.5) + Zahl("G" + n, 0.5) +
                Zahl("H" + n, 10 + i % 25) + Zahl("I" + n, (i * 53) % 1000) + Zahl("J" + n, 60 + (i % 5) * 10) +
                Zahl("K" + n, 60 * (1 + i % 60)) + "</row>";
    }
    return rows;
}

class BenchUi : public sys::RecordingUi {
public:
    int pumpen = 0;
    void DoEvents() override { ++pumpen; }
};

void Lauf(benchmark::State& state, int zeilen, int16_t modus) {
    excel_bench::BenchFolder ordner;
    const std::string vorlage = excel_bench::Arbeitsmappe(ordner.path, Fixe_Eingabe(), Zeilen(zeilen));
    const std::string arbeit = ordner.path + "/arbeit.xlsx";
    BenchUi ui;
    vb::SetDecimalSeparatorForTest(',');
    LangId = 1;
    INI_Datei = ordner.path + "/vzm_8261.ini";
    Excel_Berechnungsart = 2;
    Berechnungsmodus = 2;
    Excel_Zelle_Array_Schreiben_Merker = modus;
    Tb601ReferenceConductor();
    Tb601ReferenceMasses();
    double sekunden = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(vorlage, arbeit, fs::copy_options::overwrite_existing);
        ui.fileReplies.push_back(arbeit);
        ui.messages.clear();
        ui.pumpen = 0;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        S_100_io_excel_gesamt_rahmen_transient();
        sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (Eingabe_ok == 0 || !ui.messages.empty())
        state.SkipWithError(ui.messages.empty() ? "the batch stopped" : ui.messages.front().prompt.c_str());
    state.counters["rows"] = zeilen;
    state.counters["workers"] = Excel_trans_Arbeiterzahl(zeilen);
    state.counters["refreshes"] = ui.pumpen;
    state.counters["ms_per_row"] = 1000 * sekunden / zeilen;
    state.counters["s_for_2000_rows"] = sekunden / zeilen * 2000;
    // The saved workbook holds the PATL and the last TATL of the first and the last row.
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Worksheet blatt = app.Workbooks().Open(arbeit).Worksheets("variable_input_result");
    const std::string letzte = std::to_string(3 + zeilen);
    for (const std::string& zelle : {std::string("M4"), std::string("AG4"), "M" + letzte, "AG" + letzte})
        if (!blatt.Range(zelle).Value().IsNumber()) state.SkipWithError("a result is missing");
    app.Quit();
    ui::Default<frm_excel_IO>().Unload();
    vb::SetDecimalSeparatorForTest(0);
}

void BM_ExcelTransientSample100x20Array(benchmark::State& state) { Lauf(state, 100, 2); }
void BM_ExcelTransientSample100x20Cell(benchmark::State& state) { Lauf(state, 100, 1); }
void BM_ExcelTransientFull2000x20Array(benchmark::State& state) { Lauf(state, 2000, 2); }

BENCHMARK(BM_ExcelTransientSample100x20Array)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ExcelTransientSample100x20Cell)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ExcelTransientFull2000x20Array)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
