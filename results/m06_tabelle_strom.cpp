// The table of currents over a range of temperatures: the conductor temperature, or
// the ambient temperature (with the ground temperature) when the ground is tied to it.
// Cells hold bundle currents in whole amperes.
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
const char* const Modul = "TAB_GRAPH_Modul";
const char* const Prozedur = "S10_tab_strom_1_eingabepruefung";
}  // namespace

void S10_tab_strom_1_eingabepruefung() {
    Sanduhr sanduhr;
    Eingabe_ok = vbTrue;
    Eingaben_Sicherung sicherung;
    try {
        if (!Tabellenbereich_pruefen(Pruefungen_Stromtabelle, {Temp_min_Text, Temp_max_Text, Temp_min, Temp_max,
                                                               Schrittweite_Temp_Text, Schrittweite_Temp,
                                                               Umgebungstemperaturmerker == 1}))
            return;
        Wind90_Antwort = 0;
        Grashof_Antwort = 0;
        Windgeschwindigkeiten_sortieren();
        try {
            S10_tab_strom_2_tabelle();
        } catch (const vb::VbError& e) {
            // the rows after the failing one stay empty; the table counts as made
            if (Fehlerbehandlung(e, Modul, Prozedur) != Aktion_weiter) return;
        }
        Tabelle_Strom_Merker = vbTrue;
        Tabelle_Temp_Merker = vbFalse;
        Form1& f = ui::Default<Form1>();
        if (LangId == 1) f.Befehl6.SetCaption(Befehl6_Stromtabelle.de);
        else if (LangId == 2) f.Befehl6.SetCaption(Befehl6_Stromtabelle.en);
    } catch (const vb::VbError& e) {
        Fehlerbehandlung(e, Modul, Prozedur);
    }
}

void S10_tab_strom_2_tabelle() {
    Form1& f = ui::Default<Form1>();
    ui::MSFlexGrid& g = f.Grid1;
    S10_tab_Tabelle_loeschen();
    g.SetRows(static_cast<int>(Tabellenzeilen(Temp_min, Temp_max, Schrittweite_Temp)));
    g.SetFixedAlignment(0, ui::flexAlignLeftBottom);
    for (int spalte = 1; spalte <= 6; ++spalte) g.SetColAlignment(spalte, ui::flexAlignLeftBottom);
    Zaehler_Zeile = 0;
    Druck_Zeilenwert = Temp_min;
    while (Druck_Zeilenwert <= Temp_max) {
        g.SetRow(Zaehler_Zeile);
        g.SetCol(0);
        g.SetCellForeColor(draw::vbWindowText);
        g.SetText(vb::CStr(Druck_Zeilenwert));
        S10_tab_strom_3_zeile_berechnen();
    }
    f.Refresh();
}

void S10_tab_strom_3_zeile_berechnen() {
    ui::MSFlexGrid& g = ui::Default<Form1>().Grid1;
    g.SetFontSize(9);
    Temperaturstufe_setzen(Druck_Zeilenwert);
    const std::string* texte[] = {&Wind1, &Wind2, &Wind3, &Wind4, &Wind5, &Wind6};
    const double* werte[] = {&Wind1_Wert, &Wind2_Wert, &Wind3_Wert, &Wind4_Wert, &Wind5_Wert, &Wind6_Wert};
    const double n = Anzahl_Teilleiter;
    for (int k = 1; k <= 6; ++k) {
        std::array<std::string, 4> teile;
        if (!texte[k - 1]->empty()) {
            Windgeschwindigkeit = *werte[k - 1];
            if (rechnung_cigre601_merker == 1)
                teile[0] = Cigre_Teil(Treiber.tb601, ST_CigreTB601_Fehlertext,
                                      ST_CigreTB601_Bilanz.I, n, "####0");
            if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1)
                teile[1] = Cigre_Teil(Treiber.tb207, ST_CigreTB207_Fehlertext,
                                      ST_CigreTB207_Bilanz.I, n, "####0");
            if (rechnung_webs_merker == 1) {
                Treiber.strom_webs();
                teile[2] = vb::Format(n * Strom_webs, "####0");
            }
            if (rechnung_kirn_merker == 1) {
                Treiber.strom_kirn();
                teile[3] = vb::Format(n * Strom_kirn, "####0");
            }
        }
        g.SetRow(Zaehler_Zeile);
        g.SetCol(k);
        g.SetText(Zelle_verbinden(teile));
    }
    Druck_Zeilenwert += Schrittweite_Temp;
    Zaehler_Zeile = static_cast<int16_t>(Zaehler_Zeile + 1);
}
