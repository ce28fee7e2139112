// The steady Excel batch on a 2000-row workbook with four methods (Cigre TB 601, Cigre
// TB 207, Kirn, Webs), from opening through the rows to saving, as the start button runs it.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/steady/webs_module.h"
#include "excel/excel_batch_stat.h"
#include "excel/excel_state.h"
#include "excel/frm_excel_IO.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/reference_cases.h"
#include "excel_bench_mappe.h"

namespace {

namespace fs = std::filesystem;
using excel_bench::BenchFolder;
using excel_bench::Text;
using excel_bench::Zahl;

// fixed_input: the four methods, the site, the reference steel-cored conductor; wind,
// direction, air, mode and current per row.
std::string Fixe_Eingabe() {
    const std::vector<std::pair<int, double>> c{
        {5, 1},     {6, 1},    {7, 0},     {8, 1},      {9, 1},     {11, 2},     {12, 1},    {19, 300}, {20, 0},
        {21, 50},   {22, 10},  {23, 15},   {28, 30},    {29, 0.2},  {30, 900},   {31, 0.5},  {33, 21},  {34, 6},
        {35, 13},   {36, 0},   {38, 300},  {39, 0},     {40, 50},   {41, 0.5},   {42, 0.5},  {43, 2},   {46, 80},
        {54, 2},    {55, 1},   {57, 30.6}, {58, 0},     {61, 1},    {62, 0.059}, {78, 3.4},  {79, 3},   {80, 490},
        {84, 28.264}, {85, 4.03}, {86, 0}, {87, 10.2},  {97, 2},    {98, 0},     {99, 2}};
    std::string rows = "<row r=\"2\">" + Text("B2", "DS80b_G_Conductor_fix") + "</row>";
    for (const auto& [r, v] : c) rows += "<row r=\"" + std::to_string(r) + "\">" + Zahl("C" + std::to_string(r), v) + "</row>";
    return rows;
}

std::string Zeilen(int anzahl) {
    std::string rows;
    for (int i = 0; i < anzahl; ++i) {
        const std::string n = std::to_string(5 + i);
        const bool strom_gegeben = i % 2 == 1;
        rows += "<row r=\"" + n + "\">" + Zahl("B" + n, 1) + Zahl("J" + n, 0.5 + (i % 7) * 0.3) +
                Zahl("K" + n, (i * 37) % 360) + Zahl("L" + n, 20 + i % 20) +
                (strom_gegeben ? Zahl("AD" + n, 600 + (i % 5) * 100) : std::string()) +
                Text("AF" + n, strom_gegeben ? "2" : "1") + "</row>";
    }
    return rows;
}

std::string Arbeitsmappe(const std::string& ordner, int anzahl) {
    return excel_bench::Arbeitsmappe(ordner, Fixe_Eingabe(), Zeilen(anzahl));
}

// Chooses the workbook and counts the refreshes at which the batch lets events run.
class BenchUi : public sys::RecordingUi {
public:
    int pumpen = 0;
    void DoEvents() override { ++pumpen; }
};

void Steady_Lauf(benchmark::State& state, int zeilen) {
    BenchFolder ordner;
    const std::string vorlage = Arbeitsmappe(ordner.path, zeilen);
    const std::string arbeit = ordner.path + "/arbeit.xlsx";
    BenchUi ui;
    vb::SetDecimalSeparatorForTest(',');
    LangId = 1;
    INI_Datei = ordner.path + "/vzm_8261.ini";
    Excel_Berechnungsart = 1;
    Berechnungsmodus = 2;
    Excel_Leiterdaten_Merker = 2;
    WebsKirnReferenceConductor();
    Tb601ReferenceConductor();
    wi_v_wi_merker = 0;
    int pumpen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(vorlage, arbeit, fs::copy_options::overwrite_existing);
        ui.fileReplies.push_back(arbeit);
        ui.messages.clear();
        ui.pumpen = 0;
        state.ResumeTiming();
        S_00_io_excel_gesamt_rahmen_stat();
        pumpen = ui.pumpen;
    }
    if (Eingabe_ok == 0 || !ui.messages.empty())
        state.SkipWithError(ui.messages.empty() ? "the batch stopped" : ui.messages.front().prompt.c_str());
    state.counters["refreshes"] = pumpen;
    // The saved workbook holds the results of the first and the last row.
    xlsx::Application app = xlsx::Application::CreateObject();
    xlsx::Worksheet blatt = app.Workbooks().Open(arbeit).Worksheets("variable_input_result");
    const std::string letzte = std::to_string(4 + zeilen);
    for (const std::string& zelle : {std::string("AH5"), std::string("AJ5"), std::string("AL5"), std::string("AN5"),
                                     "AI" + letzte, "AK" + letzte, "AM" + letzte, "AO" + letzte})
        if (!blatt.Range(zelle).Value().IsNumber()) state.SkipWithError("a result is missing");
    app.Quit();
    ui::Default<frm_excel_IO>().Unload();
    vb::SetDecimalSeparatorForTest(0);
}

void BM_ExcelSteadyBatch2000RowsFourMethods(benchmark::State& state) { Steady_Lauf(state, 2000); }
// The size at which the steady batch would be worth running on several cores (over 1 s).
void BM_ExcelSteadyBatch8000RowsFourMethods(benchmark::State& state) { Steady_Lauf(state, 8000); }
BENCHMARK(BM_ExcelSteadyBatch2000RowsFourMethods)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExcelSteadyBatch8000RowsFourMethods)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
