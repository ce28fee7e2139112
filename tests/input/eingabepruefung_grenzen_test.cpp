// Where the steady checks draw their lines: values on and just beyond each bound, the
// methods a check applies to, and the repairs of span, absorptivity and period.
#include <cmath>

#include "eingabepruefung_fixture.h"

namespace {

using V = Verfahren;

class Grenzen : public Eingabepruefung_Test {
protected:
    // The check that reported first ("V" method, site, weather and load; "L" conductor;
    // "G" GMR; "A" AC resistances, with their numbers), or "ok".
    std::string Ergebnis() {
        LangId = 1;
        ui.clear();
        M01_stationaer_eingabepruefung();
        if (ui.messages.empty()) return Eingabe_ok == vbTrue ? "ok" : "no message";
        const std::pair<const char*, const std::vector<Eingabepruefung>*> tabellen[] = {
            {"V", &Pruefungen_Verfahren_Ort_Wetter_Last},
            {"L", &Pruefungen_Leiter_Widerstandsmodell},
            {"G", &Pruefungen_GMR},
            {"A", &Pruefungen_AC_Widerstand}};
        for (const auto& [name, tabelle] : tabellen)
            for (const Eingabepruefung& p : *tabelle)
                if (p.de.Text() == ui.messages[0].prompt) return name + std::to_string(p.nr);
        return "unknown: " + ui.messages[0].prompt;
    }
};

struct Fall {
    const char* was;
    V verfahren;
    std::function<void()> setzen;
    const char* ergebnis;
};

TEST_F(Grenzen, EachBoundPassesOnItsValueAndFailsBeyondIt) {
    const Fall faelle[] = {
        {"hour 23", V::Webs, [] { Stunden = 23; }, "ok"},
        {"hour 24", V::Webs, [] { Stunden = 24; }, "V22"},
        {"hour -1", V::Kirn, [] { Stunden = -1; }, "V22"},
        {"minute 59", V::Kirn, [] { Minuten = 59; }, "ok"},
        {"minute 60", V::Webs, [] { Minuten = 60; }, "V24"},
        {"month 13", V::Webs, [] { Monat = 13; }, "V20"},
        {"month 12", V::Webs, [] { Monat = 12; }, "ok"},
        {"day 0", V::Kirn, [] { Tag = 0; }, "V18"},
        {"day 31 in February", V::Kirn, [] { Tag = 31, Monat = 2; }, "ok"},
        {"date and time without Webs or Kirn", V::TB601_DC,
         [] { Tag_Text = Monat_Text = Stunden_Text = Minuten_Text = "", Tag = 0, Monat = 13, Stunden = 24; }, "ok"},
        {"latitude without Webs or Kirn", V::TB207, [] { geogr_Breite_Text = ""; }, "ok"},
        {"TB 207 at 49 Hz", V::TB207, [] { Netzfrequenz = 49; }, "ok"},
        {"TB 207 at 61 Hz", V::TB207, [] { Netzfrequenz = 61; }, "ok"},
        {"TB 207 at 61.1 Hz", V::TB207, [] { Netzfrequenz = 61.1; }, "V28"},
        {"Kirn at 48.9 Hz", V::Kirn, [] { Netzfrequenz = 48.9; }, "V28"},
        {"TB 601 at 0 Hz", V::TB601_DC, [] { Netzfrequenz = 0; }, "ok"},
        {"TB 601 at -1 Hz", V::TB601_DC, [] { Netzfrequenz = -1; }, "V30"},
        {"Webs at 62 Hz", V::Webs, [] { Netzfrequenz = 62; }, "V30"},
        {"TB 601 with TB 207 at 30 Hz", V::Alle_Freileitung, [] { Netzfrequenz = 30; }, "V28"},
        {"busbar at 0.5 Hz", V::TBB, [] { Netzfrequenz = 0.5; }, "ok"},
        {"busbar at 1 Hz", V::TBB, [] { Netzfrequenz = 1; }, "ok"},
        {"busbar at 48 Hz", V::TBB, [] { Netzfrequenz = 48; }, "V29"},
        {"wind 80 m/s", V::TB207, [] { Windgeschwindigkeit = 80; }, "ok"},
        {"wind -1 m/s", V::TB207, [] { Windgeschwindigkeit = -1, Windgeschwindigkeit_Text = "-1"; }, "V10"},
        {"wind -1 m/s from a text no number", V::TB207,
         [] { Windgeschwindigkeit = -1, Windgeschwindigkeit_Text = "abc"; }, "ok"},
        {"emissivity 1", V::Webs, [] { Emissionsverhaeltnis = 1; }, "ok"},
        {"emissivity 1.01", V::Webs, [] { Emissionsverhaeltnis = 1.01; }, "V32"},
        {"emissivity 5 from a text no number", V::Webs, [] { Emissionsverhaeltnis = 5, Emissionsverhaeltnis_Text = "a"; },
         "ok"},
        {"absorptivity 0", V::TB601_DC, [] { Absorptionsverhaeltnis = 0; }, "ok"},
        {"absorptivity 1", V::TB601_DC, [] { Absorptionsverhaeltnis = 1; }, "ok"},
        {"absorptivity -0.5", V::TB601_DC, [] { Absorptionsverhaeltnis = -0.5; }, "V34"},
        {"absorptivity 1.2 with Webs alone", V::Webs, [] { Absorptionsverhaeltnis = 1.2; }, "ok"},
        {"span -100 m with Kirn", V::Kirn, [] { Feldlaenge = -100; }, "V25"},
        {"span 0.1 m with Kirn", V::Kirn, [] { Feldlaenge = 0.1; }, "ok"},
        {"span 0 m without Kirn", V::Webs, [] { Feldlaenge = 0; }, "ok"},
        {"8 sub-conductors", V::TB207, [] { Anzahl_Teilleiter = 8; }, "ok"},
        {"1 sub-conductor", V::TB207, [] { Anzahl_Teilleiter = 1; }, "ok"},
        {"0 sub-conductors", V::TB207, [] { Anzahl_Teilleiter = 0; }, "V35"},
        {"a blank counts as an input", V::Kirn, [] { Bodentemp_Text = " "; }, "ok"},
        {"no method with nothing entered", V::TB601_DC,
         [] { rechnung_cigre601_merker = 0, Hoehe_ueber_NN_Text = "", conductor_type = 0; }, "V1"},
        {"busbar with a conductor of type 0", V::TBB, [] { conductor_type = 0; }, "L1"},
        {"conductor type 3 with the busbar method", V::TBB, [] {}, "ok"},
        // The physical ranges, whatever door a value came in by.
        {"negative diameter", V::Webs, [] { Seildurchmesser = -1; }, "L3"},
        {"diameter 1e-30 mm", V::Kirn, [] { Seildurchmesser = 1e-30; }, "L3"},
        {"diameter 0.99 mm", V::TB207, [] { Seildurchmesser = 0.99; }, "L3"},
        {"diameter 1 mm", V::Webs, [] { Seildurchmesser = 1; }, "ok"},
        {"diameter 1000 mm", V::TBB, [] { Seildurchmesser = 1000; }, "ok"},
        {"diameter 1000.1 mm", V::TBB, [] { Seildurchmesser = 1000.1; }, "L3"},
        {"air 60 °C", V::Webs, [] { Umgebungstemperatur = 60; }, "ok"},
        {"air 60.1 °C", V::Webs, [] { Umgebungstemperatur = 60.1; }, "V12"},
        {"air -50 °C", V::Kirn, [] { Umgebungstemperatur = -50; }, "ok"},
        {"air -50.1 °C", V::TB601_DC, [] { Umgebungstemperatur = -50.1; }, "V12"},
        {"air 1e30 °C", V::Webs, [] { Umgebungstemperatur = 1e30; }, "V12"},
        {"air NaN", V::Webs, [] { Umgebungstemperatur = std::nan(""); }, "V12"},
        {"conductor 500 °C", V::Webs, [] { Leitertemp = 500; }, "ok"},
        {"conductor -50.1 °C", V::Kirn, [] { Leitertemp = -50.1; }, "V41"},
        {"conductor 1e30 °C", V::TB207, [] { Leitertemp = 1e30; }, "V41"},
        {"conductor 1e30 °C while the current is given", V::TB207,
         [] { Leitertemp = 1e30, Leitertemp_Merker = vbFalse, Stromstaerke_Merker = vbTrue, Stromstaerke_Text = "500"; },
         "ok"},
        {"wind NaN from a number text", V::Webs, [] { Windgeschwindigkeit = std::nan(""); }, "V10"},
        {"absorptivity -0.01", V::TB207, [] { Absorptionsverhaeltnis = -0.01; }, "V34"},
        // The ground temperature is judged only where Kirn, the one method reading it, is chosen.
        {"ground 1e30 °C with TB 601, TB 207 and Webs", V::TB601_DC,
         [] { rechnung_cigre207_merker = rechnung_webs_merker = 1, Bodentemp = 1e30; }, "ok"},
        {"ground -60 °C with the busbar method", V::TBB, [] { Bodentemp = -60; }, "ok"},
        {"ground -60 °C with all four overhead-line methods", V::Alle_Freileitung, [] { Bodentemp = -60; }, "V13"},
        {"ground NaN with Kirn", V::Kirn, [] { Bodentemp = std::nan(""); }, "V13"},
        {"radiation -1 W/m² with the busbar method", V::TBB, [] { Globalstrahlung = -1; }, "V15"},
        {"radiation NaN", V::Webs, [] { Globalstrahlung = std::nan(""); }, "V15"},
        // Only the given current is judged, and only when a current is given.
        {"current 2e6 A while the temperature is given", V::TB207, [] { Stromstaerke = Stromstaerke_Buendel = "2000000"; },
         "ok"},
        {"current 1E+30 A in exponent form", V::Kirn,
         [] {
             Leitertemp_Merker = vbFalse, Stromstaerke_Merker = vbTrue, Leitertemp_Text = "";
             Stromstaerke = Stromstaerke_Text = "1E+30";
         },
         "V42"},
        {"bundle current -1 A, its sub-conductor current left at 0", V::TB601_DC,
         [] {
             Leitertemp_Merker = vbFalse, Stromstaerke_Merker = Stromstaerkebuendel_Merker = vbTrue, Leitertemp_Text = "";
             Stromstaerke_Buendel = Stromstaerke_Buendel_Text = "-1";
         },
         "V43"},
        {"TB 601 with TB 207 and AC pairs", V::Alle_Freileitung, [] { AC_Wertepaare(); }, "L4"},
        {"TB 601 with AC pairs and no DC data", V::TB601_AC,
         [] {
             DCR_20 = Mantelquerschnitt = DC_Resist_Leiter = 0;
             T_Koeff_DC_Resist_Leiter_linear = T_Koeff_DC_Resist_Leiter_quadrat = 0;
             DrahtlagenzahlLeiter = 1;
         },
         "ok"},
        {"TB 601 with DC, steel core, no layers", V::TB601_DC, [] { DrahtlagenzahlLeiter = 0; }, "L8"},
        {"TB 207, steel core, one layer", V::TB207, [] { DrahtlagenzahlLeiter = 1; }, "ok"},
        {"TB 601, homogeneous, no knee point", V::TB601_DC,
         [] { conductor_type = 1, KniepunktTemperatur = 0, KniepunktTemperatur_Text = ""; }, "ok"},
        {"TB 601 knee point with number and no text", V::TB601_DC, [] { KniepunktTemperatur_Text = ""; }, "L17"},
        {"TB 601 knee point \"0\"", V::TB601_DC, [] { KniepunktTemperatur = 0, KniepunktTemperatur_Text = "0"; }, "L17"},
        {"GMR 0.01 r", V::TB601_DC, [] { GMR_Merker = 1, GMR = 0.109f; }, "ok"},
        {"GMR 1.1 r", V::TB601_DC, [] { GMR_Merker = 1, GMR = 11.99f; }, "ok"},
        {"GMR 0.05 r", V::TB601_DC, [] { GMR_Merker = 1, GMR = 0.545f; }, "ok"},
        {"GMR 0.009 r", V::TB601_DC, [] { GMR_Merker = 1, GMR = 0.0981f; }, "G3"},
        {"GMR choice 2 without TB 601", V::TB207, [] { GMR_Merker = 2; }, "ok"},
        {"internal GMR of 0", V::TB601_DC, [] { GMR_Merker = 0, GMR = 0; }, "ok"},
        {"DC model with broken pairs", V::TB601_DC, [] { ACR1 = 5, ACR2 = 1; }, "ok"},
        {"AC frequency 100 Hz on a 50 Hz line", V::TB601_AC, [] { ACR_Frequenz_Qulim = 100; }, "A5"},
        {"AC frequency 0 Hz on a 50 Hz line", V::TB601_AC, [] { ACR_Frequenz_Qulim = 0; }, "A5"},
        {"AC frequency 49 Hz on a 50 Hz line", V::TB601_AC, [] { ACR_Frequenz_Qulim = 49; }, "ok"},
        {"AC frequency 51 Hz on a 50 Hz line", V::TB601_AC, [] { ACR_Frequenz_Qulim = 51; }, "ok"},
        {"AC frequency 51.1 Hz on a 50 Hz line", V::TB601_AC, [] { ACR_Frequenz_Qulim = 51.1f; }, "A5"},
        {"AC frequency 1 Hz on a DC line", V::TB601_AC, [] { Netzfrequenz = 0, ACR_Frequenz_Qulim = 1; }, "ok"},
        {"AC frequency 1.1 Hz on a DC line", V::TB601_AC, [] { Netzfrequenz = 0, ACR_Frequenz_Qulim = 1.1f; }, "A5"},
        {"pair 4 after an empty pair 3", V::TB601_AC, [] { ACR4 = 0.11f, TACR4 = 50; }, "ok"},
        {"pair 1 temperature 0", V::TB601_AC, [] { TACR1 = 0; }, "A6"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Verfahren_waehlen(fall.verfahren);
        fall.setzen();
        EXPECT_EQ(Ergebnis(), fall.ergebnis);
    }
}

// Only the first failing check reports; correcting it lets the next one report.
TEST_F(Grenzen, CorrectingAnInputReportsTheNextCheck) {
    Verfahren_waehlen(V::Kirn);
    Bodentemp_Text = "";
    Bodenart_Text = "";
    EXPECT_EQ(Ergebnis(), "V13");
    Bodentemp_Text = "20";
    EXPECT_EQ(Ergebnis(), "V14");
    Bodenart_Text = "0,2";
    EXPECT_EQ(Ergebnis(), "ok");
}

// A failed GMR check lets the AC-resistance checks run: two messages, the focus on the
// conductor button; with LangId 3 no message but the same verdict and focus.
TEST_F(Grenzen, GmrAndAcResistanceFailuresShowTwoMessages) {
    for (int sprache : {1, 3}) {
        SCOPED_TRACE(sprache);
        Verfahren_waehlen(V::TB601_AC);
        GMR_Merker = 5;
        ACR2 = 0.05f;
        LangId = sprache;
        Ausgangslage(3);
        M01_stationaer_eingabepruefung();
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_EQ(ui.messages.size(), sprache == 1 ? 2u : 0u);
        if (sprache == 1) {
            EXPECT_EQ(ui.messages[0].prompt, Pruefungen_GMR[0].de.Text());
            EXPECT_EQ(ui.messages[1].prompt, Pruefungen_AC_Widerstand[2].de.Text());
        }
        EXPECT_EQ(Fokus(), "Command3");
        EXPECT_EQ(F().SSTab1.Tab(), 1);
    }
}

// The heat-capacity data: what each method and conductor type requires.
TEST_F(Grenzen, HeatCapacityDataNeededByMethodAndConductorType) {
    const struct {
        const char* was;
        V verfahren;
        std::function<void()> setzen;
        bool ok;
    } faelle[] = {
        {"busbar without wire count and core data", V::TBB,
         [] { DrahtzahlLeiter = DrahtzahlTraeger = 0, DrahtdurchmesserTraeger = c_traeger20 = 0; }, true},
        {"homogeneous conductor without core data", V::TB601_DC,
         [] { conductor_type = 1, DrahtdurchmesserTraeger = Dichte_traegerwerkstoff1 = 0; }, true},
        {"steel core without core wire diameter", V::TB601_DC, [] { DrahtdurchmesserTraeger = 0; }, false},
        {"negative heat capacity, wire count -1", V::TB207, [] { c_leiter20 = -5, DrahtzahlLeiter = -1; }, true},
        {"no layer wire diameter", V::TB207, [] { DrahtdurchmesserLeiter = 0; }, true},
        {"Webs and Kirn need none", V::Webs, [] { Dichte_Leiterwerkstoff1 = beta_leiter20 = 0; }, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Verfahren_waehlen(fall.verfahren);
        fall.setzen();
        Ausgangslage(3);
        F().Check2.SetFocus();  // another tab: no focus
        Leiterdaten_ok = vbTrue;
        M01_transient_leiterdaten_pruefung();
        EXPECT_EQ(Leiterdaten_ok, fall.ok ? vbTrue : vbFalse);
        EXPECT_EQ(ui.messages.size(), fall.ok ? 0u : 1u);
        EXPECT_EQ(F().SSTab1.Tab(), fall.ok ? 3 : 1);
    }
    // Layer and core density both missing: only the layer is reported.
    Verfahren_waehlen(V::TB207);
    conductor_type = 4;
    Dichte_Leiterwerkstoff1 = Dichte_traegerwerkstoff1 = 0;
    LangId = 2;
    ui.clear();
    Leiterdaten_ok = vbTrue;
    M01_transient_leiterdaten_pruefung();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("Conductor layer data: Density of Material "), std::string::npos);
}

}  // namespace
