#pragma once
// The result tables and the steady diagram on the input window with stand-in engines
// whose results are simple known functions of the inputs they read, so that every cell
// and every curve point can be worked out by hand. German interface, decimal comma,
// a recording message service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "platform/vb/vb.h"
#include "results/m06_tabelle.h"
#include "results/m06_treiber.h"
#include "results/m06_zustand.h"

namespace stellvertreter {

// One engine run with the inputs it found.
struct Lauf {
    char verfahren;  // '6' TB 601, '2' TB 207, 'w' Webs, 'k' Kirn
    double leitertemp, wind, umgebung, boden;
    std::string strom;
    bool fehlertext_vorher;  // the module's error text was already set at the start
    int16_t modus;           // Berechnungsmodus during the run
};
inline std::vector<Lauf> laeufe;
// Fails the Cigre run when it returns true (error text set, no result).
inline std::function<bool(const Lauf&)> tb601_faellt, tb207_faellt;
// Current (A per sub-conductor) from which the Webs search finds no temperature.
inline double webs_grenze = 1e9;
// The Webs and Kirn current runs fail (leave the no-value mark) while this is set.
inline bool webs_kirn_strom_faellt = false;
// ... and at the runs for which this returns true.
inline std::function<bool(const Lauf&)> webs_kirn_strom_faellt_bei;
inline bool Strom_faellt() {
    return webs_kirn_strom_faellt || (webs_kirn_strom_faellt_bei && webs_kirn_strom_faellt_bei(laeufe.back()));
}
// Thrown by the TB 601 stand-in when set: a run-time error inside the table.
inline int tb601_laufzeitfehler = 0;

inline bool Strommodus() { return Leitertemp_Merker == vbTrue; }
inline double Strom() { return vb::CDbl(Stromstaerke); }
inline Lauf Neu(char v, const std::string& fehlertext) {
    return {v, Leitertemp, Windgeschwindigkeit, Umgebungstemperatur, Bodentemp, Stromstaerke, !fehlertext.empty(),
            Berechnungsmodus};
}

// TB 601: I = 100 + T + 10 v + (ambient - 35); T = 20 + I / 10 + v.
inline void Tb601() {
    laeufe.push_back(Neu('6', ST_CigreTB601_Fehlertext));
    if (tb601_laufzeitfehler) throw vb::VbError(tb601_laufzeitfehler);
    if (tb601_faellt && tb601_faellt(laeufe.back())) {
        ST_CigreTB601_Fehlertext = "ST_00_CigreTB601_temp_strom_steady_state";
        return;
    }
    if (Strommodus()) ST_CigreTB601_Bilanz.I = 100 + Leitertemp + 10 * Windgeschwindigkeit + (Umgebungstemperatur - 35);
    else ST_CigreTB601_Bilanz.T = 20 + Strom() / 10 + Windgeschwindigkeit;
}
// TB 207: I = 200 + T + v; T = 30 + I / 20.
inline void Tb207() {
    laeufe.push_back(Neu('2', ST_CigreTB207_Fehlertext));
    if (tb207_faellt && tb207_faellt(laeufe.back())) {
        ST_CigreTB207_Fehlertext = "ST_00_CigreTB207_temp_strom_steady_state";
        return;
    }
    if (Strommodus()) ST_CigreTB207_Bilanz.I = 200 + Leitertemp + Windgeschwindigkeit;
    else ST_CigreTB207_Bilanz.T = 30 + Strom() / 20;
}
// Webs: I = 300.4 + T; T = 40 + I / 100, 9999 from webs_grenze on.
inline void Strom_Webs() {
    laeufe.push_back(Neu('w', ""));
    Strom_webs = Strom_faellt() ? 9999 : 300.4 + Leitertemp;
}
inline void Temp_Webs() {
    laeufe.push_back(Neu('w', ""));
    Leitertemp = Strom() >= webs_grenze ? 9999 : 40 + Strom() / 100;
    Leitertemp_webs = Leitertemp;
    Strom_webs = -1;
}
// Kirn: I = 400.5 + T; T = 50 + I / 100.
inline void Strom_Kirn() {
    laeufe.push_back(Neu('k', ""));
    Strom_kirn = Strom_faellt() ? 9999 : 400.5 + Leitertemp;
}
inline void Temp_Kirn() {
    laeufe.push_back(Neu('k', ""));
    Leitertemp = 50 + Strom() / 100;
    Leitertemp_kirn = Leitertemp;
    Strom_kirn = -1;
}

inline Stationaere_Treiber Alle() { return {Tb601, Tb207, Strom_Webs, Strom_Kirn, Temp_Webs, Temp_Kirn}; }

}  // namespace stellvertreter

class TablesTest : public ::testing::Test {
protected:
    sys::RecordingUi ui;
    ui::ScriptedModal modal;
    Stationaere_Treiber vorher{};

    void SetUp() override {
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest(',');
        Punkt_Komma_Format_merker = 1;
        LangId = 1;
        LangId_print = 1;
        MOD01_Programmtexte_setzen();
        Vollbildmodus = 0;
        Mess_merker = 0;
        Reset_Eingaben_aktiv = vbTrue;
        Aufbau_Form1_aktiv = vbTrue;
        Form1_Zustand_Text_Change = nullptr;
        Form1& f = ui::Default<Form1>();
        if (!f.Visible()) f.Show();
        // the result tab without the calculation its tab change runs
        f.SSTab1.Click = nullptr;
        for (int t = 0; t < 4; ++t) f.SSTab1.SetTabEnabled(t, true);
        f.SSTab1.SetTab(2);

        vorher = Treiber;
        Treiber = stellvertreter::Alle();
        stellvertreter::laeufe.clear();
        stellvertreter::tb601_faellt = nullptr;
        stellvertreter::tb207_faellt = nullptr;
        stellvertreter::webs_grenze = 1e9;
        stellvertreter::webs_kirn_strom_faellt = false;
        stellvertreter::webs_kirn_strom_faellt_bei = nullptr;
        stellvertreter::tb601_laufzeitfehler = 0;

        Berechnungsmodus = 1;
        Anzahl_Teilleiter = 1;
        rechnung_cigre601_merker = 0;
        rechnung_cigre207_merker = 0;
        rechnung_TBB_merker = 0;
        rechnung_webs_merker = 0;
        rechnung_kirn_merker = 0;
        Strommodus();
        Umgebungstemperaturmerker = 0;
        Leitertemp = 80;
        Leitertemp_webs = 81;
        Leitertemp_kirn = 82;
        Windgeschwindigkeit = 0.6;
        Umgebungstemperatur = 35;
        Bodentemp = 30;
        Strom_webs = 700;
        Strom_kirn = 710;
        Stromstaerke = "500";
        for (std::string* w : Windtexte()) w->clear();
        ST_CigreTB601_Fehlertext.clear();
        ST_CigreTB207_Fehlertext.clear();
        Tabelle_Strom_Merker = vbFalse;
        Tabelle_Temp_Merker = vbFalse;
        ui.clear();
    }
    void TearDown() override {
        Treiber = vorher;
        ui::ResetDefaults();
        // As before start-up: a later test whose run loads the input window gets it without
        // the set-up that resets the inputs it prepared.
        Reset_Eingaben_aktiv = vbFalse;
        Aufbau_Form1_aktiv = vbFalse;
        vb::SetDecimalSeparatorForTest(0);
    }

    static Form1& F() { return ui::Default<Form1>(); }
    static std::vector<std::string*> Windtexte() { return {&Wind1, &Wind2, &Wind3, &Wind4, &Wind5, &Wind6}; }
    static std::vector<double*> Windwerte() {
        return {&Wind1_Wert, &Wind2_Wert, &Wind3_Wert, &Wind4_Wert, &Wind5_Wert, &Wind6_Wert};
    }
    // Fills the wind fields in order; "" leaves a field empty.
    static void Winde(std::vector<std::string> texte) {
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string t = i < texte.size() ? texte[i] : "";
            *Windtexte()[i] = t;
            *Windwerte()[i] = t.empty() ? 0 : static_cast<double>(vb::CSng(t));
        }
    }
    // Conductor temperature given, current sought.
    static void Strommodus() {
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbFalse;
    }
    // Current given, temperature sought.
    static void Temperaturmodus() {
        Leitertemp_Merker = vbFalse;
        Stromstaerke_Merker = vbTrue;
    }
    static void Temperaturbereich(double min, double max, double schritt) {
        Temp_min = min;
        Temp_min_Text = vb::CStr(min);
        Temp_max = max;
        Temp_max_Text = vb::CStr(max);
        Schrittweite_Temp = schritt;
        Schrittweite_Temp_Text = vb::CStr(schritt);
    }
    static void Strombereich(double min, double max, double schritt) {
        Strom_min = min;
        Strom_min_Text = vb::CStr(min);
        Strom_max = max;
        Strom_max_Text = vb::CStr(max);
        Schrittweite_Strom = schritt;
        Schrittweite_Strom_Text = vb::CStr(schritt);
    }
    static std::string Zelle(int r, int c) { return F().Grid1.TextMatrix(r, c); }
    static std::vector<std::string> Spalte(int c) {
        std::vector<std::string> v;
        for (int r = 0; r < F().Grid1.Rows(); ++r) v.push_back(Zelle(r, c));
        return v;
    }
};
