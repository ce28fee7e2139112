// The table of conductor temperatures over a range of bundle currents. The engines run
// with the current of one sub-conductor; cells hold temperatures with one decimal, and
// "Error" where a method found no temperature (a Cigre engine's failure, a Webs or Kirn
// search without a result).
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
const char* const Prozedur = "S10_tab_temp_1_eingabepruefung";
}  // namespace

void S10_tab_temp_1_eingabepruefung() {
    Tabelle_erstellen(Pruefungen_Temperaturtabelle,
                      {Strom_min_Text, Strom_max_Text, Strom_min, Strom_max, Schrittweite_Strom_Text,
                       Schrittweite_Strom, false},
                      S10_tab_temp_2_tabelle, false, Prozedur);
}

void S10_tab_temp_2_tabelle() {
    S10_tab_Tabelle_loeschen();
    Serienrechnung serie;
    Tabellenzeilen_schreiben(Druck_Zeilenstrom, Strom_min, Strom_max, Schrittweite_Strom,
                             S10_tab_temp_3_zeile_berechnen);
}

namespace {

// A Webs or Kirn search's temperature, or "Error" as a Cigre method's where it found none.
std::string Webs_Kirn_Temperatur(void (*treiber)()) {
    treiber();
    return Webs_Kirn_Teil(webs::Leitertemperatur(Leitertemp), "###0.0");
}

// The conductor temperatures of the chosen methods at the inputs set.
std::array<std::string, 4> Temperaturteile() {
    std::array<std::string, 4> teile;
    if (rechnung_cigre601_merker == 1)
        teile[0] = Cigre_Teil(Treiber.tb601, ST_CigreTB601_Fehlertext, ST_CigreTB601_Bilanz.T, 1, "###0.0");
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1)
        teile[1] = Cigre_Teil(Treiber.tb207, ST_CigreTB207_Fehlertext, ST_CigreTB207_Bilanz.T, 1, "###0.0");
    if (rechnung_webs_merker == 1) teile[2] = Webs_Kirn_Temperatur(Treiber.temp_webs);
    if (rechnung_kirn_merker == 1) teile[3] = Webs_Kirn_Temperatur(Treiber.temp_kirn);
    return teile;
}

}  // namespace

void S10_tab_temp_3_zeile_berechnen() {
    Stromstaerke = vb::CStr(Druck_Zeilenstrom / Anzahl_Teilleiter);
    Tabellenzeile_schreiben(Temperaturteile);
    Druck_Zeilenstrom += Schrittweite_Strom;
    Zaehler_Zeile = static_cast<int16_t>(Zaehler_Zeile + 1);
}
