// The table of currents over a range of temperatures: the conductor temperature, or
// the ambient temperature (with the ground temperature) when the ground is tied to it.
// Cells hold bundle currents in whole amperes; "Error" where a method found no current
// (a Cigre engine's failure, a Webs or Kirn run without a result or below zero).
#include <array>
#include <string>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "engines/steady/webs_search.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "results/m06_sicherung.h"
#include "results/m06_treiber.h"
#include "results/m06_tabelle.h"
#include "results/m06_windliste.h"
#include "results/m06_zustand.h"

namespace {
const char* const Prozedur = "S10_tab_strom_1_eingabepruefung";
}  // namespace

void S10_tab_strom_1_eingabepruefung() {
    Tabelle_erstellen(Pruefungen_Stromtabelle,
                      {Temp_min_Text, Temp_max_Text, Temp_min, Temp_max, Schrittweite_Temp_Text, Schrittweite_Temp,
                       Umgebungstemperaturmerker == 1},
                      S10_tab_strom_2_tabelle, true, Prozedur);
}

void S10_tab_strom_2_tabelle() {
    S10_tab_Tabelle_loeschen();
    Tabellenzeilen_schreiben(Druck_Zeilenwert, Temp_min, Temp_max, Schrittweite_Temp, S10_tab_strom_3_zeile_berechnen);
}

namespace {

// A Webs or Kirn driver's bundle current, or "Error" as a Cigre method's where its run
// found no current.
std::string Webs_Kirn_Strom(void (*treiber)(), const double& teilstrom, double n) {
    treiber();
    return Webs_Kirn_Teil(webs::Buendelstrom(teilstrom, n), "####0");
}

// The bundle currents of the chosen methods at the inputs set.
std::array<std::string, 4> Stromteile() {
    std::array<std::string, 4> teile;
    const double n = Anzahl_Teilleiter;
    if (rechnung_cigre601_merker == 1)
        teile[0] = Cigre_Teil(Treiber.tb601, ST_CigreTB601_Fehlertext, ST_CigreTB601_Bilanz.I, n, "####0");
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1)
        teile[1] = Cigre_Teil(Treiber.tb207, ST_CigreTB207_Fehlertext, ST_CigreTB207_Bilanz.I, n, "####0");
    if (rechnung_webs_merker == 1) teile[2] = Webs_Kirn_Strom(Treiber.strom_webs, Strom_webs, n);
    if (rechnung_kirn_merker == 1) teile[3] = Webs_Kirn_Strom(Treiber.strom_kirn, Strom_kirn, n);
    return teile;
}

}  // namespace

void S10_tab_strom_3_zeile_berechnen() {
    Temperaturstufe_setzen(Druck_Zeilenwert);
    Tabellenzeile_schreiben(Stromteile);
    Druck_Zeilenwert += Schrittweite_Temp;
    Zaehler_Zeile = static_cast<int16_t>(Zaehler_Zeile + 1);
}
