// Result tables and the steady diagram over the real engines: a current table of 100
// rows x 6 wind speeds x 4 methods with its grid writes, and the curves of a diagram of
// 6 wind speeds x 4 methods (2424 engine runs). Targets: each under 100 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "results/frm_graph_steady.h"
#include "results/m06_tabelle.h"
#include "support/reference_cases.h"

namespace {

// One conductor for all four methods, conductor temperature given.
void Zustand_einstellen() {
    static std::unique_ptr<sys::RecordingUi> ui = std::make_unique<sys::RecordingUi>();
    ui::ResetDefaults();
    MOD01_Startwerte_setzen();
    vb::SetDecimalSeparatorForTest('.');
    Punkt_Komma_Format_merker = 2;
    LangId = 2;
    MOD01_Programmtexte_setzen();
    Vollbildmodus = 0;
    Mess_merker = 0;
    ui::Default<Form1>();
    WebsKirnReferenceConductor();
    Tb207ReferenceOverheadConductor();
    Tb601ReferenceConductor();
    Berechnungsmodus = 1;
    rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_webs_merker = rechnung_kirn_merker = 1;
    rechnung_TBB_merker = 0;
    Anzahl_Teilleiter = 2;
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = 80;
    Stromstaerke = "";
    const char* winde[] = {"0.5", "1", "1.5", "2", "3", "4"};
    std::string* texte[] = {&Wind1, &Wind2, &Wind3, &Wind4, &Wind5, &Wind6};
    double* werte[] = {&Wind1_Wert, &Wind2_Wert, &Wind3_Wert, &Wind4_Wert, &Wind5_Wert, &Wind6_Wert};
    for (int i = 0; i < 6; ++i) {
        *texte[i] = winde[i];
        *werte[i] = vb::CSng(winde[i]);
    }
    // above the air temperature of every reference situation
    Temp_min = 60;
    Temp_min_Text = "60";
    Temp_max = 159;
    Temp_max_Text = "159";
    Schrittweite_Temp = 1;
    Schrittweite_Temp_Text = "1";
}

void BM_Stromtabelle_100x6x4(benchmark::State& state) {
    Zustand_einstellen();
    for (auto _ : state) {
        S10_tab_Tabelle_erstellen();
        benchmark::DoNotOptimize(ui::Default<Form1>().Grid1.TextMatrix(99, 6));
    }
    state.counters["rows"] = ui::Default<Form1>().Grid1.Rows() - 1;
    state.SetLabel(ui::Default<Form1>().Grid1.TextMatrix(0, 1));
}
BENCHMARK(BM_Stromtabelle_100x6x4)->Unit(benchmark::kMillisecond);

void BM_Diagramm_6x4(benchmark::State& state) {
    Zustand_einstellen();
    frm_graph_steady& g = ui::Default<frm_graph_steady>();
    for (auto _ : state) {
        g.Picture1.Cls();
        g.Command2_Click();
        benchmark::DoNotOptimize(g.Picture1.Surface().Ops().size());
    }
    state.counters["segments"] = static_cast<double>(g.Picture1.Surface().Ops().size());
    state.SetLabel(g.Label2(8).Caption());
}
BENCHMARK(BM_Diagramm_6x4)->Unit(benchmark::kMillisecond);

}  // namespace
