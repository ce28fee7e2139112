// Webs and Kirn: one current for a given temperature and one temperature search
// for a given current, each from the global state as the result tab runs them.
#include <benchmark/benchmark.h>

#include "engines/steady/kirn_module.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"

namespace {

void Leiter_einstellen() {
    LangId = 2;
    Umgebungstemperatur = 35;
    Bodentemp = 30;
    Seildurchmesser = 21.9;
    Emissionsverhaeltnis = 0.5;
    Globalstrahlung = 900;
    Hoehe_ueber_NN = 300;
    Winkel_S_S = 30;
    geogr_Breite = 50;
    geo_laeng = 10;
    geo_laeng_zeit = 15;
    Tag = 21;
    Monat = 6;
    Stunden = 13;
    Minuten = 0;
    wzsz_merker = 1;
    DCR_20 = 0.1188;
    DC_Resist_Leiter = 28.264;
    T_Koeff_DC_Resist_Leiter_linear = 4.03;
    Netzfrequenz = 50;
    Formel_merker = 2;
    Windgeschwindigkeit = 0.6;
    Winkel_Wind_Leiter = 90;
    wi_v_wi_merker = -1;
    Erdbeschleunigung = 9.80665;
    Bodenart = 0.2;
    Bewoelkungsgrad = 0.5;
    Hoehendifferenz = 20;
    Feldlaenge = 300;
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;
}

void BM_Webs_Strom(benchmark::State& state) {
    Leiter_einstellen();
    for (auto _ : state) {
        Leitertemp = 80;
        S1_Rechnung_strom_webs();
        benchmark::DoNotOptimize(Strom_webs);
    }
}
BENCHMARK(BM_Webs_Strom);

void BM_Webs_Temperatur(benchmark::State& state) {
    Leiter_einstellen();
    Stromstaerke = "1000";
    for (auto _ : state) {
        S3_Rechnung_temp_webs();
        benchmark::DoNotOptimize(Leitertemp_webs);
    }
}
BENCHMARK(BM_Webs_Temperatur);

void BM_Kirn_Strom(benchmark::State& state) {
    Leiter_einstellen();
    for (auto _ : state) {
        Leitertemp = 80;
        S1_Rechnung_strom_kirn();
        benchmark::DoNotOptimize(Strom_kirn);
    }
}
BENCHMARK(BM_Kirn_Strom);

void BM_Kirn_Temperatur(benchmark::State& state) {
    Leiter_einstellen();
    Stromstaerke = "900";
    for (auto _ : state) {
        S3_Rechnung_temp_kirn();
        benchmark::DoNotOptimize(Leitertemp_kirn);
    }
}
BENCHMARK(BM_Kirn_Temperatur);

}  // namespace
