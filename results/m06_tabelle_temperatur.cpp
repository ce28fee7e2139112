// The table of conductor temperatures over a range of bundle currents. The engines run
// with the current of one sub-conductor; cells hold temperatures with one decimal, and
// the Webs and Kirn searches show 9999.0 where they find no temperature.
#include <array>
#include <string>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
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

// The conductor temperatures of the chosen methods at the inputs set.
std::array<std::string, 4> Temperaturteile() {
    std::array<std::string, 4> teile;
    if (rechnung_cigre601_merker == 1)
        teile[0] = Cigre_Teil(Treiber.tb601, ST_CigreTB601_Fehlertext, ST_CigreTB601_Bilanz.T, 1, "###0.0");
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1)
        teile[1] = Cigre_Teil(Treiber.tb207, ST_CigreTB207_Fehlertext, ST_CigreTB207_Bilanz.T, 1, "###0.0");
    if (rechnung_webs_merker == 1) {
        Treiber.temp_webs();
        teile[2] = vb::Format(Leitertemp, "###0.0");
    }
    if (rechnung_kirn_merker == 1) {
        Treiber.temp_kirn();
        teile[3] = vb::Format(Leitertemp, "###0.0");
    }
    return teile;
}

}  // namespace

void S10_tab_temp_3_zeile_berechnen() {
    Stromstaerke = vb::CStr(Druck_Zeilenstrom / Anzahl_Teilleiter);
    Tabellenzeile_schreiben(Temperaturteile);
    Druck_Zeilenstrom += Schrittweite_Strom;
    Zaehler_Zeile = static_cast<int16_t>(Zaehler_Zeile + 1);
}
