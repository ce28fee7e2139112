// The Cigre TB 601 steady searches: the current for a given temperature and the
// temperature for a given current, cached and (for comparison) plain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// ---- Varied inputs: the fixed set of varied situations, one search per situation in
// turn, so that no search starts where the one before ended.

struct Tb601Case {
    Tb601SteadyInput in;
    Tb601ResistancePair pairs[6];
    double T, I;  // given temperature (°C) and current (A)
};

const std::vector<Tb601Case>& Tb601Cases() {
    static const std::vector<Tb601Case> cases = [] {
        std::vector<Tb601Case> v;
        for (int k = 0; k < kVariedCases; ++k) {
            Tb601Case c{};
            c.T = Tb601VariedSituation(k, &c.I);
            Tb601_fill_input();
            c.in = ST_CigreTB601_Eingabe;
            std::copy(std::begin(ST_CigreTB601_Widerstandspaare), std::end(ST_CigreTB601_Widerstandspaare), c.pairs);
            v.push_back(c);
        }
        return v;
    }();
    return cases;
}

void VariedSearch(benchmark::State& state, bool currentSought) {
    Berechnungsmodus = 2;
    LangId = 2;
    const std::vector<Tb601Case>& cases = Tb601Cases();
    std::size_t k = 0;
    long evaluations = 0;
    for (auto _ : state) {
        const Tb601Case& c = cases[k];
        k = k + 1 == cases.size() ? 0 : k + 1;
        ST_CigreTB601_Eingabe = c.in;
        std::copy(std::begin(c.pairs), std::end(c.pairs), ST_CigreTB601_Widerstandspaare);
        ST_CigreTB601_Bilanz.T = currentSought ? c.T : 0.0;
        ST_CigreTB601_Bilanz.I = currentSought ? 0.0 : c.I;
        const Tb601SearchResult r = currentSought ? Tb601_current_search() : Tb601_temperature_search();
        evaluations += r.evaluations;
        benchmark::DoNotOptimize(ST_CigreTB601_Bilanz);
    }
    state.counters["evaluations"] = benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}

void BM_Tb601_current_search_varied(benchmark::State& s) { VariedSearch(s, true); }
void BM_Tb601_temperature_search_varied(benchmark::State& s) { VariedSearch(s, false); }

BENCHMARK(BM_Tb601_current_search_varied);
BENCHMARK(BM_Tb601_temperature_search_varied);
BENCHMARK(BM_Tb601_current_search);
BENCHMARK(BM_Tb601_current_search_plain);
BENCHMARK(BM_Tb601_temperature_search);
BENCHMARK(BM_Tb601_temperature_search_plain);
BENCHMARK(BM_Tb601_heat_balance);

}  // namespace
