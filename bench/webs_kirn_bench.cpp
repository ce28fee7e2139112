// Webs and Kirn: one current for a given temperature and one temperature search
// for a given current, each from the global state as the result tab runs them.
#include <benchmark/benchmark.h>

#include "engines/steady/kirn_module.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "support/reference_cases.h"

namespace {

void Leiter_einstellen() {
    LangId = 2;
    WebsKirnReferenceConductor();
    Winkel_S_S = 30;  // measured with the conductor at 30° to the sun's direction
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
