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

void S10_tab_temp_3_zeile_berechnen() {
    ui::MSFlexGrid& g = ui::Default<Form1>().Grid1;
    g.SetFontSize(9);
    Stromstaerke = vb::CStr(Druck_Zeilenstrom / Anzahl_Teilleiter);
    const std::string* texte[] = {&Wind1, &Wind2, &Wind3, &Wind4, &Wind5, &Wind6};
    const double* werte[] = {&Wind1_Wert, &Wind2_Wert, &Wind3_Wert, &Wind4_Wert, &Wind5_Wert, &Wind6_Wert};
    for (int k = 1; k <= 6; ++k) {
        std::array<std::string, 4> teile;
        if (!texte[k - 1]->empty()) {
            Windgeschwindigkeit = *werte[k - 1];
            if (rechnung_cigre601_merker == 1)
                teile[0] = Cigre_Teil(Treiber.tb601, ST_CigreTB601_Fehlertext,
                                      ST_CigreTB601_Bilanz.T, 1, "###0.0");
            if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1)
                teile[1] = Cigre_Teil(Treiber.tb207, ST_CigreTB207_Fehlertext,
                                      ST_CigreTB207_Bilanz.T, 1, "###0.0");
            if (rechnung_webs_merker == 1) {
                Treiber.temp_webs();
                teile[2] = vb::Format(Leitertemp, "###0.0");
            }
            if (rechnung_kirn_merker == 1) {
                Treiber.temp_kirn();
                teile[3] = vb::Format(Leitertemp, "###0.0");
            }
        }
        g.SetRow(Zaehler_Zeile);
        g.SetCol(k);
        g.SetText(Zelle_verbinden(teile));
    }
    Druck_Zeilenstrom += Schrittweite_Strom;
    Zaehler_Zeile = static_cast<int16_t>(Zaehler_Zeile + 1);
}
