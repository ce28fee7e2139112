// The transient engines: one change of state of each kind by Cigre TB 601, and the
// TATL search of the transient Excel batch (2000 rows × 20 preloads per workbook).
#include <benchmark/benchmark.h>

#include <vector>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "engines/transient/stepping.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "support/reference_cases.h"

namespace {

// A steel-cored conductor of 30.6 mm (490 mm²) in a summer situation, at 50 Hz.
void SetUpConductor() {
    Berechnungsmodus = 2;
    LangId = 2;
    Waermebilanz_anzeigen = vbFalse;
    Tb601ReferenceConductor();
    Tb601ReferenceMasses();
    Anzahl_Teilleiter = 1;
    Tb601_fill_input();
    Zustand0_Temp = 50.0;
    Zustand0_Strom = 600.0;
}

void ChangeOfStateKind(benchmark::State& state, int16_t kind) {
    sys::RecordingUi ui;
    SetUpConductor();
    for (auto _ : state) {
        Zustand16.clear();
        switch (kind) {
            case 1: Zustand16(1) = ChangeOfState{1, 0.0, 80.0, 15, 0, 0, 0}; break;
            case 2: Zustand16(1) = ChangeOfState{2, 1400.0, 0.0, 15, 0, 0, 0}; break;
            default: Zustand16(1) = ChangeOfState{3, 1400.0, 80.0, 0, 0, 0, 0}; break;
        }
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        benchmark::DoNotOptimize(Zustand16(1));
    }
    if (!ui.messages.empty()) state.SkipWithError(ui.messages[0].prompt.c_str());
}

// One row of the batch: the rating at 80 °C, then the search for a preload of 70 %.
void TatlSearch(benchmark::State& state) {
    sys::RecordingUi ui;
    SetUpConductor();
    ST_CigreTB601_Bilanz.T = 80.0;
    Tb601_current_search();
    Excel_trans_Wert = static_cast<float>(ST_CigreTB601_Bilanz.I);
    Excel_trans_Leitertemp = 80.0f;
    Excel_trans_Dauer = static_cast<float>(state.range(0));
    ST_CigreTB601_Bilanz.I = 0.7 * Excel_trans_Wert;
    Tb601_temperature_search();
    Zustand0_Temp = ST_CigreTB601_Bilanz.T;
    Excel_trans_PATL_Index = 1;
    for (auto _ : state) {
        TS_S01_CigreTB601_temp_strom_transient_state_Excel();
        benchmark::DoNotOptimize(Excel_trans_PATL_Werte(1));
    }
    state.counters["TATL_A"] = Excel_trans_PATL_Werte(1);
    // the batch asks 2000 rows × 20 preloads of this search: a workbook takes
    // 40,000 times the time shown
}

// One trial run of 0.1 K steps, with and without the kept temperature terms.
void TrialRun(benchmark::State& state, bool reuse) {
    sys::RecordingUi ui;
    SetUpConductor();
    TS_MC_Daten_fuellen(TS_CigreTB601_MC_Daten);
    transient::Tb601StepModel model(reuse);
    model.Reset();
    for (auto _ : state) {
        auto r = transient::StepTemperature(model, 1400.0, 50.0, 900.0, 0.01, 0.1, 400000,
                                            transient::LimitRule::Always);
        benchmark::DoNotOptimize(r);
        state.counters["steps"] = r.steps;
    }
}

// One row of the batch for varied situations in turn: the rating at the situation's
// temperature limit, the preload temperature at preload % of it, then the search
// over duration s. Situations whose rating or preload has no result are left out.
struct TatlCase {
    int k;             // varied situation
    float rating;      // A
    double T0;         // preload temperature, °C
    float limit;       // °C
};

std::vector<TatlCase> TatlCases(double preload) {
    std::vector<TatlCase> v;
    for (int k = 0; k < kVariedCases && v.size() < 100; ++k) {
        double I = 0.0;
        const double T = Tb601VariedSituation(k, &I);
        Tb601_fill_input();
        ST_CigreTB601_Bilanz.T = T;
        ST_CigreTB601_Bilanz.I = 0.0;
        if (Tb601_current_search().outcome != Tb601Outcome::Found) continue;
        const float rating = static_cast<float>(ST_CigreTB601_Bilanz.I);
        ST_CigreTB601_Bilanz.I = preload * rating;
        if (Tb601_temperature_search().outcome != Tb601Outcome::Found) continue;
        v.push_back({k, rating, ST_CigreTB601_Bilanz.T, static_cast<float>(T)});
    }
    return v;
}

void TatlSearchVaried(benchmark::State& state) {
    sys::RecordingUi ui;
    Berechnungsmodus = 2;
    LangId = 2;
    Waermebilanz_anzeigen = vbFalse;
    Anzahl_Teilleiter = 1;
    const std::vector<TatlCase> cases = TatlCases(state.range(0) / 100.0);
    Excel_trans_Dauer = static_cast<float>(state.range(1));
    Excel_trans_PATL_Index = 1;
    std::size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TatlCase& c = cases[n];
        n = n + 1 == cases.size() ? 0 : n + 1;
        double I = 0.0;
        Tb601VariedSituation(c.k, &I);
        Tb601ReferenceMasses();
        Tb601_fill_input();
        Excel_trans_Wert = c.rating;
        Excel_trans_Leitertemp = c.limit;
        Zustand0_Temp = c.T0;
        state.ResumeTiming();
        TS_S01_CigreTB601_temp_strom_transient_state_Excel();
        benchmark::DoNotOptimize(Excel_trans_PATL_Werte(1));
    }
    if (!ui.messages.empty()) state.SkipWithError(ui.messages[0].prompt.c_str());
}

}  // namespace

BENCHMARK(TatlSearchVaried)
    ->ArgsProduct({{50, 70, 90}, {60, 900, 3600}})
    ->ArgNames({"preload", "duration"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeOfStateKind, kind1_current, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeOfStateKind, kind2_end_temperature, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeOfStateKind, kind3_period, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(TatlSearch)->Arg(60)->Arg(900)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrialRun, kept_terms, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TrialRun, plain, false)->Unit(benchmark::kMicrosecond);
