// One current search and one temperature search of the Cigre TB 207 / busbar module.
#include <benchmark/benchmark.h>

#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_search.h"
#include "frame/mod01.h"
#include "support/reference_cases.h"

namespace {

// A steel-cored conductor of two aluminium layers (264 mm², 22.4 mm) in sun and wind,
// or an aluminium tube of 100 mm with a 10 mm wall; the input record as the driver fills it.
void Setup(bool busbar) {
    Berechnungsmodus = 2;
    Waermebilanz_anzeigen = vbFalse;
    Tb207ReferenceOverheadConductor();
    if (busbar) Tb207ReferenceBusbar();
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = 80;
    ST_00_CigreTB207_temp_strom_steady_state();
}

void Tb207CurrentSearch(benchmark::State& state, bool busbar, Tb207Evaluation how) {
    Setup(busbar);
    for (auto _ : state) {
        HeatBalance b;
        b.T = 80;
        benchmark::DoNotOptimize(Tb207_current_search(b, ST_CigreTB207_Eingabe, how));
        benchmark::DoNotOptimize(b);
    }
}

void Tb207TemperatureSearch(benchmark::State& state, bool busbar, Tb207Evaluation how) {
    Setup(busbar);
    const double I = busbar ? 2500 : 800;
    for (auto _ : state) {
        HeatBalance b;
        b.I = I;
        benchmark::DoNotOptimize(Tb207_temperature_search(b, ST_CigreTB207_Eingabe, how));
        benchmark::DoNotOptimize(b);
    }
}

void BM_Tb207_current_search(benchmark::State& s) { Tb207CurrentSearch(s, false, Tb207Evaluation::Cached); }
void BM_Tb207_temperature_search(benchmark::State& s) { Tb207TemperatureSearch(s, false, Tb207Evaluation::Cached); }
void BM_Tb207_current_search_plain(benchmark::State& s) { Tb207CurrentSearch(s, false, Tb207Evaluation::Plain); }
void BM_Tb207_temperature_search_plain(benchmark::State& s) {
    Tb207TemperatureSearch(s, false, Tb207Evaluation::Plain);
}
void BM_TBB_current_search(benchmark::State& s) { Tb207CurrentSearch(s, true, Tb207Evaluation::Cached); }
void BM_TBB_temperature_search(benchmark::State& s) { Tb207TemperatureSearch(s, true, Tb207Evaluation::Cached); }

// One balance at a point, as the transient engine calls it per step.
void BM_Tb207_heat_balance(benchmark::State& state) {
    Setup(false);
    HeatBalance b;
    b.I = 800;
    for (auto _ : state) {
        b.T = 70;
        ST_F00_CigreTB207_TBB_heat_balance(b, ST_CigreTB207_Eingabe);
        benchmark::DoNotOptimize(b);
    }
}

}  // namespace

BENCHMARK(BM_Tb207_current_search);
BENCHMARK(BM_Tb207_temperature_search);
BENCHMARK(BM_Tb207_current_search_plain);
BENCHMARK(BM_Tb207_temperature_search_plain);
BENCHMARK(BM_TBB_current_search);
BENCHMARK(BM_TBB_temperature_search);
BENCHMARK(BM_Tb207_heat_balance);
