// The Cigre TB 601 steady searches: the current for a given temperature and the
// temperature for a given current, cached and (for comparison) plain.
#include <benchmark/benchmark.h>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "frame/mod01_program.h"
#include "frame/mod01_site_load_conductor.h"

namespace {

// A steel-cored conductor of 30.6 mm in a summer situation, formula model at 50 Hz.
void SetUpTb601() {
    Berechnungsmodus = 2;
    LangId = 2;
    Waermebilanz_anzeigen = vbFalse;
    Umgebungstemperatur = 35.0;
    Windgeschwindigkeit = 0.6;
    Winkel_Wind_Leiter = 90.0;
    Hoehe_ueber_NN = 0.0;
    Globalstrahlung = 1000.0;
    Erdbeschleunigung = 9.80665;
    Emissionsverhaeltnis = 0.5;
    Absorptionsverhaeltnis = 0.5;
    Netzfrequenz = 50.0;
    conductor_type = 2;
    conductor_shape = 1;
    GMR_Merker = 0;
    DrahtlagenzahlLeiter = 3;
    Mantelquerschnitt = 490.0;
    Seildurchmesser = 30.6;
    KerndurchmesserTraeger = 10.2;
    DrahtdurchmesserLeiter = 3.4;
    ACDC_R_Option_Merker = 1;
    DCR_20 = 0.0590;
    DC_Resist_Leiter = 28.264;
    T_Koeff_DC_Resist_Leiter_linear = 4.03;
    T_Koeff_DC_Resist_Leiter_quadrat = 0.0;
    KniepunktTemperatur = 0.0f;
    radialthermalconductivity_unter_KPT = 2.0f;
    radialthermalconductivity_ueber_KPT = 2.0f;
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
