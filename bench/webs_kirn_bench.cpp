// Webs and Kirn: one current for a given temperature and one temperature search
// for a given current, each from the global state as the result tab runs them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/steady/kirn_module.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"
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

// ---- Varied inputs: the fixed set of varied situations, one run per situation in turn.
// Each situation is kept as the global inputs the two methods read, and written back
// before its run.

struct WebsKirnCase {
    double Umgebungstemperatur, Bodentemp, Seildurchmesser, Emissionsverhaeltnis, Globalstrahlung, Hoehe_ueber_NN,
        Winkel_S_S, DCR_20, DC_Resist_Leiter, T_Koeff_DC_Resist_Leiter_linear, Netzfrequenz, Windgeschwindigkeit,
        Winkel_Wind_Leiter, geogr_Breite, Bodenart, Bewoelkungsgrad;
    int32_t Tag;
    int16_t Monat, Stunden, Minuten, wzsz_merker, Formel_merker;
    double T;               // given temperature, °C
    std::string Strom;      // given current, A
};

const std::vector<WebsKirnCase>& WebsKirnCases() {
    static const std::vector<WebsKirnCase> cases = [] {
        std::vector<WebsKirnCase> v;
        for (int k = 0; k < kVariedCases; ++k) {
            double I = 0.0;
            const double T = WebsKirnVariedSituation(k, &I);
            v.push_back({Umgebungstemperatur, Bodentemp, Seildurchmesser, Emissionsverhaeltnis, Globalstrahlung,
                         Hoehe_ueber_NN, Winkel_S_S, DCR_20, DC_Resist_Leiter, T_Koeff_DC_Resist_Leiter_linear,
                         Netzfrequenz, Windgeschwindigkeit, Winkel_Wind_Leiter, geogr_Breite, Bodenart, Bewoelkungsgrad,
                         Tag, Monat, Stunden, Minuten, wzsz_merker, Formel_merker, T, vb::CStr(std::round(I))});
        }
        return v;
    }();
    return cases;
}

void Apply(const WebsKirnCase& c) {
    Umgebungstemperatur = c.Umgebungstemperatur, Bodentemp = c.Bodentemp, Seildurchmesser = c.Seildurchmesser;
    Emissionsverhaeltnis = c.Emissionsverhaeltnis, Globalstrahlung = c.Globalstrahlung;
    Hoehe_ueber_NN = c.Hoehe_ueber_NN, Winkel_S_S = c.Winkel_S_S, DCR_20 = c.DCR_20;
    DC_Resist_Leiter = c.DC_Resist_Leiter, T_Koeff_DC_Resist_Leiter_linear = c.T_Koeff_DC_Resist_Leiter_linear;
    Netzfrequenz = c.Netzfrequenz, Windgeschwindigkeit = c.Windgeschwindigkeit;
    Winkel_Wind_Leiter = c.Winkel_Wind_Leiter, geogr_Breite = c.geogr_Breite, Bodenart = c.Bodenart;
    Bewoelkungsgrad = c.Bewoelkungsgrad, Tag = c.Tag, Monat = c.Monat, Stunden = c.Stunden, Minuten = c.Minuten;
    wzsz_merker = c.wzsz_merker, Formel_merker = c.Formel_merker;
    Leitertemp = c.T;
    Stromstaerke = c.Strom;
}

template <class Run>
void Varied(benchmark::State& state, Run run) {
    vb::SetDecimalSeparatorForTest('.');
    LangId = 2;
    const std::vector<WebsKirnCase>& cases = WebsKirnCases();
    double I0 = 0.0;
    WebsKirnVariedSituation(0, &I0);  // what every situation shares (place, the questions' answers)
    std::size_t k = 0;
    long steps = 0;
    for (auto _ : state) {
        Apply(cases[k]);
        k = k + 1 == cases.size() ? 0 : k + 1;
        Iterationszaehler = 0;
        run();
        steps += Iterationszaehler;
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    vb::SetDecimalSeparatorForTest(0);
}

void BM_Webs_Strom_varied(benchmark::State& s) {
    Varied(s, [] { S1_Rechnung_strom_webs(); benchmark::DoNotOptimize(Strom_webs); });
}
void BM_Webs_Temperatur_varied(benchmark::State& s) {
    Varied(s, [] { S3_Rechnung_temp_webs(); benchmark::DoNotOptimize(Leitertemp_webs); });
}
void BM_Kirn_Strom_varied(benchmark::State& s) {
    Varied(s, [] { S1_Rechnung_strom_kirn(); benchmark::DoNotOptimize(Strom_kirn); });
}
void BM_Kirn_Temperatur_varied(benchmark::State& s) {
    Varied(s, [] { S3_Rechnung_temp_kirn(); benchmark::DoNotOptimize(Leitertemp_kirn); });
}
BENCHMARK(BM_Webs_Strom_varied);
BENCHMARK(BM_Webs_Temperatur_varied);
BENCHMARK(BM_Kirn_Strom_varied);
BENCHMARK(BM_Kirn_Temperatur_varied);

}  // namespace
