// Busbar printout, table pages: every cell computed again by the busbar engine.
#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/tabellenseiten.h"

namespace {

// One cell by the busbar engine; "Error" when the engine failed.
std::string Zelle(bool temperaturzeilen) {
    if (rechnung_TBB_merker != 1) return {};
    ST_00_CigreTB207_temp_strom_steady_state();
    if (!ST_CigreTB207_Fehlertext.empty()) {
        ST_CigreTB207_Fehlertext.clear();
        return "Error";
    }
    if (!temperaturzeilen) return vb::Format(ST_CigreTB207_Bilanz.T, "###0.0");
    const double I = Anzahl_Teilleiter * ST_CigreTB207_Bilanz.I;
    return vb::Format(I, I >= 100 ? "####0" : "##0.0");
}

}  // namespace

void S01_print_tab_stat_TBB_3(draw::Surface& ausgabe) {
    druck::Tabellenseiten_drucken(ausgabe, {"Puffer", "Seil-", Zelle, 8, 8, 0});
}
