// One current search and one temperature search of the Cigre TB 207 / busbar module.
#include <benchmark/benchmark.h>

#include <vector>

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

// ---- Varied inputs: the fixed set of varied situations as the driver fills the record,
// one search per situation in turn.

struct Tb207Case {
    Tb207SteadyInput in;
    double T, I;  // given temperature (°C) and current (A)
};

std::vector<Tb207Case> MakeCases(bool busbar) {
    std::vector<Tb207Case> v;
    for (int k = 0; k < kVariedCases; ++k) {
        Tb207Case c{};
        c.T = busbar ? BusbarVariedSituation(k, &c.I) : Tb207VariedSituation(k, &c.I);
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbFalse;
        Leitertemp = c.T;
        ST_00_CigreTB207_temp_strom_steady_state();
        c.in = ST_CigreTB207_Eingabe;
        v.push_back(c);
    }
    return v;
}

void VariedSearch(benchmark::State& state, bool busbar, bool currentSought) {
    Berechnungsmodus = 2;
    Waermebilanz_anzeigen = vbFalse;
    static const std::vector<Tb207Case> overhead = MakeCases(false);
    static const std::vector<Tb207Case> tubes = MakeCases(true);
    const std::vector<Tb207Case>& cases = busbar ? tubes : overhead;
    rechnung_cigre207_merker = busbar ? 0 : 1;
    rechnung_TBB_merker = busbar ? 1 : 0;
    std::size_t k = 0;
    long evaluations = 0;
    for (auto _ : state) {
        const Tb207Case& c = cases[k];
        k = k + 1 == cases.size() ? 0 : k + 1;
        ST_CigreTB207_Eingabe = c.in;
        HeatBalance b;
        if (currentSought) b.T = c.T;
        else b.I = c.I;
        const Tb207SearchResult r = currentSought ? Tb207_current_search(b, ST_CigreTB207_Eingabe)
                                                  : Tb207_temperature_search(b, ST_CigreTB207_Eingabe);
        evaluations += r.evaluations;
        benchmark::DoNotOptimize(b);
    }
    state.counters["evaluations"] = benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}

void BM_Tb207_current_search_varied(benchmark::State& s) { VariedSearch(s, false, true); }
void BM_Tb207_temperature_search_varied(benchmark::State& s) { VariedSearch(s, false, false); }
void BM_TBB_current_search_varied(benchmark::State& s) { VariedSearch(s, true, true); }
void BM_TBB_temperature_search_varied(benchmark::State& s) { VariedSearch(s, true, false); }

}  // namespace

BENCHMARK(BM_Tb207_current_search_varied);
BENCHMARK(BM_Tb207_temperature_search_varied);
BENCHMARK(BM_TBB_current_search_varied);
BENCHMARK(BM_TBB_temperature_search_varied);
BENCHMARK(BM_Tb207_current_search);
BENCHMARK(BM_Tb207_temperature_search);
BENCHMARK(BM_Tb207_current_search_plain);
BENCHMARK(BM_Tb207_temperature_search_plain);
BENCHMARK(BM_TBB_current_search);
BENCHMARK(BM_TBB_temperature_search);
BENCHMARK(BM_Tb207_heat_balance);
