#pragma once
// The input checks on a complete, valid input that a case then breaks in one place.
// The input window is shown, so that the focus moves the checks make take effect, and
// every control a check focuses can take the focus.
#include <functional>
#include <string>
#include <vector>

#include "form1_fixture.h"
#include "input/eingabepruefung.h"

// The methods a case is set up for (Alle_Freileitung: the four overhead-line methods).
enum class Verfahren { TB601_DC, TB601_AC, TB207, TBB, Webs, Kirn, Alle_Freileitung };

class Eingabepruefung_Test : public Form1Test {
protected:

    void SetUp() override {
        Form1Test::SetUp();
        Form1& f = Gezeigt();
        // The method boxes show and hide fields; here every focus target is available.
        for (const char* name : {"Check2", "Command3", "Check7", "Text41", "Text23", "Text7", "Text40", "Text3",
                                 "Text27", "Text25", "Text24", "Text26", "Text11", "Text1", "Text19", "Text36",
                                 "Text37", "Text14", "Text43", "Text30", "Text29", "Text28", "Text15", "Text44",
                                 "Text45", "Text17", "Text2", "Text31", "Combo3", "Option1", "Text18", "Text39", "Text4",
                                 "Text16"}) {
            ui::Control& c = f.Get<ui::Control>(name);
            for (ui::Control* p = &c; p && p != &f; p = p->Container()) {
                p->SetVisible(true);
                p->SetEnabled(true);
            }
        }
        for (int t = 0; t < 4; ++t) f.SSTab1.SetTabEnabled(t, true);
        // The checks are judged on their own: the tab change (which runs a calculation or
        // the transient gate) and the change-of-state fields' own handlers are set aside,
        // so a case sets the rows as the fields or a loaded data set leave them.
        f.SSTab1.Click = nullptr;
        for (int k = 1; k <= 6; ++k) f.Zustandsfelder(k).Connect(&ui::TextBox::Change, [](int) {});
    }

    // A complete input of the site, weather, time and load, with the conductor
    // temperature given.
    static void Ort_Wetter_Last() {
        Hoehe_ueber_NN_Text = "100";
        Seilrichtung_Nord_Text = "0";
        geogr_Breite_Text = "50";
        geo_laeng_Text = "-10";
        geo_laeng_zeit_Text = "-15";
        Windgeschwindigkeit_Text = "0,6";
        Windgeschwindigkeit = 0.6;
        Windrichtung_Nord_Text = "90";
        Umgebungstemperatur_Text = "35";
        Umgebungstemperatur = 35;
        Bodentemp_Text = "30";
        Bodentemp = 30;
        Bodenart_Text = "0,1";
        Globalstrahlung_Text = "900";
        Globalstrahlung = 900;
        Bewoelkungsgrad_Text = "0,5";
        Tag_Text = "21";
        Tag = 21;
        Monat_Text = "6";
        Monat = 6;
        Stunden_Text = "12";
        Stunden = 12;
        Minuten_Text = "30";
        Minuten = 30;
        Feldlaenge_Text = "300";
        Feldlaenge = 300;
        Hoehendifferenz_Text = "0";
        Netzfrequenz_Text = "50";
        Netzfrequenz = 50;
        Emissionsverhaeltnis_Text = "0,5";
        Emissionsverhaeltnis = 0.5;
        Absorptionsverhaeltnis_Text = "0,5";
        Absorptionsverhaeltnis = 0.5;
        Anzahl_Teilleiter = 2;
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbFalse;
        Stromstaerkebuendel_Merker = vbFalse;
        Leitertemp_Text = "80";
        Leitertemp = 80;
        Stromstaerke_Text = "";
        Stromstaerke_Buendel_Text = "";
        Stromstaerke = "0";
        Stromstaerke_Buendel = "0";
    }

    // A steel-cored conductor with every value that any method asks for, heat-capacity
    // data included; DC resistance model, internal GMR.
    static void Stahlaluminiumseil() {
        conductor_type = 2;
        conductor_shape = 1;
        Seildurchmesser = 21.8;
        DCR_20 = 0.1188;
        DrahtdurchmesserLeiter = 3.6;
        DrahtlagenzahlLeiter = 2;
        Mantelquerschnitt = 240;
        DC_Resist_Leiter = 0.0282;
        T_Koeff_DC_Resist_Leiter_linear = 0.004;
        T_Koeff_DC_Resist_Leiter_quadrat = 8e-7;
        KerndurchmesserTraeger = 7.2;
        radialthermalconductivity_unter_KPT = 1.5f;
        radialthermalconductivity_unter_KPT_Text = "1,5";
        KniepunktTemperatur = 90;
        KniepunktTemperatur_Text = "90";
        radialthermalconductivity_ueber_KPT = 2;
        radialthermalconductivity_ueber_KPT_Text = "2";
        ACDC_R_Option_Merker = 1;
        GMR_Merker = 0;
        GMR = 0;
        DrahtzahlLeiter = 26;
        Dichte_Leiterwerkstoff1 = 2703;
        c_leiter20 = 897;
        beta_leiter20 = 3.8e-4;
        DrahtzahlTraeger = 7;
        DrahtdurchmesserTraeger = 2.4;
        Dichte_traegerwerkstoff1 = 7780;
        c_traeger20 = 481;
        beta_traeger20 = 1e-4;
    }

    // The AC-resistance model with two ascending pairs at 50 Hz.
    static void AC_Wertepaare() {
        ACDC_R_Option_Merker = 2;
        ACR_Frequenz_Qulim = 50;
        ACR1 = 0.1f, TACR1 = 20;
        ACR2 = 0.12f, TACR2 = 80;
        ACR3 = TACR3 = ACR4 = TACR4 = ACR5 = TACR5 = ACR6 = TACR6 = 0;
    }

    static void Verfahren_waehlen(Verfahren v) {
        rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_TBB_merker = 0;
        rechnung_webs_merker = rechnung_kirn_merker = 0;
        Ort_Wetter_Last();
        Stahlaluminiumseil();
        switch (v) {
        case Verfahren::TB601_DC: rechnung_cigre601_merker = 1; break;
        case Verfahren::TB601_AC:
            rechnung_cigre601_merker = 1;
            AC_Wertepaare();
            break;
        case Verfahren::TB207: rechnung_cigre207_merker = 1; break;
        case Verfahren::TBB:
            rechnung_TBB_merker = 1;
            conductor_type = 3;
            conductor_shape = 2;
            break;
        case Verfahren::Webs: rechnung_webs_merker = 1; break;
        case Verfahren::Kirn: rechnung_kirn_merker = 1; break;
        case Verfahren::Alle_Freileitung:
            rechnung_cigre601_merker = rechnung_cigre207_merker = 1;
            rechnung_webs_merker = rechnung_kirn_merker = 1;
            break;
        }
    }

    static std::string Verbunden(const std::vector<std::string>& zeilen, bool Zeilenende) {
        std::string s;
        for (std::size_t i = 0; i < zeilen.size(); ++i) s += (i ? "\r\n" : "") + zeilen[i];
        return Zeilenende ? s + "\r\n" : s;
    }

    // Starts on a tab away from the checked inputs, with the focus on no control.
    void Ausgangslage(int tab) {
        Form1& f = F();
        f.SSTab1.SetTab(tab);
        ui.clear();
    }
    std::string Fokus() const {
        const ui::Control* c = F().ActiveControl();
        if (!c) return "(none)";
        return c->Index() >= 0 ? c->Name() + "(" + std::to_string(c->Index()) + ")" : c->Name();
    }
};
