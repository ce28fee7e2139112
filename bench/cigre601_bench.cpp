// The Cigre TB 601 steady searches: the current for a given temperature and the
// temperature for a given current, cached and (for comparison) plain.
#include <benchmark/benchmark.h>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "frame/mod01_program.h"
#include "frame/mod01_site_load_conductor.h"
#include "support/reference_cases.h"

namespace {

// A steel-cored conductor of 30.6 mm in a summer situation, formula model at 50 Hz.
void SetUpTb601() {
    Berechnungsmodus = 2;
    LangId = 2;
    Waermebilanz_anzeigen = vbFalse;
    Tb601ReferenceConductor();
    Tb601_fill_input();
}

void CurrentSearch(benchmark::State& state, Tb601Evaluation how) {
    SetUpTb601();
    for (auto _ : state) {
        ST_CigreTB601_Bilanz.T = 80.0;
        ST_CigreTB601_Bilanz.I = 0.0;
        const Tb601SearchResult r = Tb601_current_search(how);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(ST_CigreTB601_Bilanz.I);
    }
}

void TemperatureSearch(benchmark::State& state, Tb601Evaluation how) {
    SetUpTb601();
    for (auto _ : state) {
        ST_CigreTB601_Bilanz.T = 0.0;
        ST_CigreTB601_Bilanz.I = 900.0;
        const Tb601SearchResult r = Tb601_temperature_search(how);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(ST_CigreTB601_Bilanz.T);
    }
}

void BM_Tb601_current_search(benchmark::State& s) { CurrentSearch(s, Tb601Evaluation::Cached); }
void BM_Tb601_current_search_plain(benchmark::State& s) { CurrentSearch(s, Tb601Evaluation::Plain); }
void BM_Tb601_temperature_search(benchmark::State& s) { TemperatureSearch(s, Tb601Evaluation::Cached); }
void BM_Tb601_temperature_search_plain(benchmark::State& s) { TemperatureSearch(s, Tb601Evaluation::Plain); }

// One heat balance at a fixed point, as the transient engine calls it per step.
void BM_Tb601_heat_balance(benchmark::State& state) {
    SetUpTb601();
    for (auto _ : state) {
        ST_CigreTB601_Bilanz.I = 900.0;
        ST_CigreTB601_Bilanz.T = 80.0;
        ST_F00_CigreTB601_heat_balance(ST_CigreTB601_Bilanz, ST_CigreTB601_Eingabe);
        benchmark::DoNotOptimize(ST_CigreTB601_Bilanz.PR);
    }
}

BENCHMARK(BM_Tb601_current_search);
BENCHMARK(BM_Tb601_current_search_plain);
BENCHMARK(BM_Tb601_temperature_search);
BENCHMARK(BM_Tb601_temperature_search_plain);
BENCHMARK(BM_Tb601_heat_balance);

}  // namespace
