// New calculation: every input of the window and of the global state emptied. A
// cleared control runs its own handler at once, so each control is cleared before its
// variables are written and the variables end with the values set here.
#include "frame/mod01.h"
#include "input/form1.h"

namespace {

// The control is cleared before the text and the number, so the variables keep empty and 0. The
// template lets the same helper serve integer and floating-point variables.
template <class Zahl>
void Leeren(ui::TextBox& feld, std::string& text, Zahl& zahl) {
    feld.SetText("");
    text.clear();
    zahl = 0;
}

// The project fields' Change handlers copy each box's text into its global. Clearing the global
// after SetText keeps it empty whatever the handler wrote.
void Projektangaben(Form1& f) {
    f.Text4.SetText("");
    ::Projekt.clear();
    f.Text21.SetText("");
    Datum.clear();
    f.Text20.SetText("");
    Bearbeiter.clear();
    f.Text22.SetText("");
    Abteilung.clear();
}

// Text27 carries two variables, Winkel_S_S and Seilrichtung_Nord, and Text1 carries Winkel_W_S and
// Windrichtung_Nord, so both of each pair are cleared by hand instead of with Leeren.
void Standort_Wetter_Zeit_Leitung(Form1& f) {
    Leeren(f.Text3, Hoehe_ueber_NN_Text, Hoehe_ueber_NN);
    f.Text27.SetText("");
    Winkel_S_S_Text.clear();
    Winkel_S_S = 0;
    Seilrichtung_Nord_Text.clear();
    Seilrichtung_Nord = 0;
    Leeren(f.Text25, geogr_Breite_Text, geogr_Breite);
    Leeren(f.Text24, geo_laeng_Text, geo_laeng);
    Leeren(f.Text26, geo_laeng_zeit_Text, geo_laeng_zeit);

    Leeren(f.Text11, Windgeschwindigkeit_Text, Windgeschwindigkeit);
    f.Text1.SetText("");
    Winkel_W_S_Text.clear();
    Winkel_W_S = 0;
    Windrichtung_Nord_Text.clear();
    Windrichtung_Nord = 0;
    Leeren(f.Text19, Umgebungstemperatur_Text, Umgebungstemperatur);
    Leeren(f.Text36, Bodentemp_Text, Bodentemp);
    Leeren(f.Text37, Bodenart_Text, Bodenart);
    Leeren(f.Text14, Globalstrahlung_Text, Globalstrahlung);
    Leeren(f.Text43, Bewoelkungsgrad_Text, Bewoelkungsgrad);

    Leeren(f.Text30, Tag_Text, Tag);
    Leeren(f.Text29, Monat_Text, Monat);
    Leeren(f.Text28, Stunden_Text, Stunden);
    Leeren(f.Text15, Minuten_Text, Minuten);

    Leeren(f.Text44, Feldlaenge_Text, Feldlaenge);
    Leeren(f.Text45, Hoehendifferenz_Text, Hoehendifferenz);
    Leeren(f.Text17, Netzfrequenz_Text, Netzfrequenz);
    Leeren(f.Text2, Emissionsverhaeltnis_Text, Emissionsverhaeltnis);
    Leeren(f.Text31, Absorptionsverhaeltnis_Text, Absorptionsverhaeltnis);
}

// The current strings are set to "0", not emptied. Afterwards all three mode flags are 0 and no
// option is set, so Diagrammbereich_pruefen fails until a mode is chosen again.
void Last(Form1& f) {
    f.Text16.SetText("");
    Leitertemp_Text.clear();
    Leitertemp = 0;
    Leitertemp_Merker = 0;
    f.Option1.SetValue(false);
    f.Text18.SetText("");
    Stromstaerke_Text.clear();
    Stromstaerke.assign(1, '0');  // assign(): g++ 12 warns falsely on = "0"
    Stromstaerke_Merker = 0;
    f.Option2.SetValue(false);
    f.Text39.SetText("");
    Stromstaerke_Buendel_Text.clear();
    Stromstaerke_Buendel.assign(1, '0');  // assign(): g++ 12 warns falsely on = "0"
    Stromstaerkebuendel_Merker = 0;
    f.Option9.SetValue(false);
}

// Label3's text follows LangId; for any LangId other than 1 or 2 it keeps its old caption. The
// types are reset to 0 whatever the language.
void Leiter(Form1& f) {
    f.Label12.SetCaption("");
    Bezeichnung1.clear();
    f.Label13.SetCaption("");
    Bezeichnung2.clear();
    f.Bezeichnung54.SetCaption("");
    Norm.clear();
    f.Label15.SetCaption("");
    Normjahr = 0;
    f.Bezeichnung4.SetCaption("");
    Normmonat = 0;
    f.Bezeichnung5.SetCaption("");
    Seilquerschnitt = 0;
    f.Bezeichnung6.SetCaption("");
    Seildurchmesser = 0;
    conductor_type = 0;
    if (LangId == 1) f.Label3.SetCaption("Leiterart ist nicht definiert");
    else if (LangId == 2) f.Label3.SetCaption("conductor type is not defined");
    conductor_shape = 0;
    // The surface text follows the printout language; the printout has no third text.
    if (LangId_print == 1) f.Label45.SetCaption("Art der Leiteroberfläche nicht definiert");
    else if (LangId_print == 2) f.Label45.SetCaption("Conductor shape is not defined");

    f.Check7.SetValue(0);
    GMR_Merker = 0;
    GMR_Text.clear();
    GMR = 0;
    f.Check7.SetValue(0);
    f.Text41.SetText("");

    f.Bezeichnung14.SetCaption("");
    DCR_20 = 0;
    f.Label46.SetCaption("");
    ACR_Frequenz_Qulim = 0;
    // The six labels pair by position with ACR1 to ACR6. They are the same value labels, in the
    // same order, as the six rows of Widerstandsgruppe, and the temperature labels below match its
    // temperature column.
    ui::Label* ac[6] = {&f.Label29, &f.Label31, &f.Label34, &f.Label35, &f.Label38, &f.Label30};
    float* acr[6] = {&ACR1, &ACR2, &ACR3, &ACR4, &ACR5, &ACR6};
    for (int i = 0; i < 6; ++i) {
        ac[i]->SetCaption("");
        *acr[i] = 0;
    }
    ui::Label* tac[6] = {&f.Label40, &f.Label41, &f.Label42, &f.Label43, &f.Label44, &f.Label47};
    float* tacr[6] = {&TACR1, &TACR2, &TACR3, &TACR4, &TACR5, &TACR6};
    for (int i = 0; i < 6; ++i) {
        tac[i]->SetCaption("");
        *tacr[i] = 0;
    }

    f.Label10.SetCaption("");
    DrahtzahlLeiter = 0;
    f.Label11.SetCaption("");
    DrahtdurchmesserLeiter = 0;
    f.Label25.SetCaption("");
    DrahtlagenzahlLeiter = 0;
    f.Label27.SetCaption("");
    Mantelquerschnitt = 0;
    // Label68 indexes 0, 1, 2, 7 and 8 belong to the conductor and 3, 4, 5, 9 and 10 to the
    // carrier. Indexes 6 and 11 are the two quadratic coefficients, the same two that
    // Quadratgruppe shows.
    const std::pair<int, double*> leiterwerte[5] = {{0, &Dichte_Leiterwerkstoff1}, {1, &c_leiter20}, {2, &beta_leiter20},
                                                    {7, &DC_Resist_Leiter}, {8, &T_Koeff_DC_Resist_Leiter_linear}};
    for (const auto& [index, wert] : leiterwerte) {
        f.Label68(index).SetCaption("");
        *wert = 0;
    }
    f.Label14.SetCaption("");
    DrahtzahlTraeger = 0;
    f.Label19.SetCaption("");
    DrahtdurchmesserTraeger = 0;
    f.Label28.SetCaption("");
    KerndurchmesserTraeger = 0;
    f.Label32.SetCaption("");
    KernquerschnittTraeger = 0;
    const std::pair<int, double*> traegerwerte[5] = {{3, &Dichte_traegerwerkstoff1}, {4, &c_traeger20},
                                                     {5, &beta_traeger20}, {9, &DC_Resist_traeger},
                                                     {10, &T_Koeff_DC_Resist_traeger_linear}};
    for (const auto& [index, wert] : traegerwerte) {
        f.Label68(index).SetCaption("");
        *wert = 0;
    }
    T_Koeff_DC_Resist_Leiter_quadrat = 0;
    T_Koeff_DC_Resist_Leiter_quadrat_Text.clear();
    f.Label68(6).SetCaption("");
    T_Koeff_DC_Resist_traeger_quadrat = 0;
    f.Label68(11).SetCaption("");
    f.Bezeichnung15.SetCaption("");
    Dauerstrombelastbarkeit = 0;
    f.Label17.SetCaption("");
    Seiltemperatur_max = 0;
    f.Bezeichnung17.SetCaption("");
    Anmerkung.clear();

    radialthermalconductivity_unter_KPT = 0;
    radialthermalconductivity_unter_KPT_Text.clear();
    f.Text23.SetText("");
    KniepunktTemperatur = 0;
    KniepunktTemperatur_Text.clear();
    f.Text7.SetText("");
    radialthermalconductivity_ueber_KPT = 0;
    radialthermalconductivity_ueber_KPT_Text.clear();
    f.Text40.SetText("");
}

// Unlike Bereich_leeren, which empties one mode, this clears the temperature and the current range
// together, because no mode is left after the reset.
void Ergebnisse_Bereiche_Wind(Form1& f) {
    for (ui::Label* l : {&f.Label5, &f.Label7, &f.Label22, &f.Label23, &f.Label24, &f.Label9, &f.Label16, &f.Label20,
                         &f.Label26, &f.Label21, &f.Label8, &f.Label6})
        l->SetCaption("");

    f.Text5.SetText("");
    f.Text6.SetText("");
    Temp_min_Text.clear();
    Temp_max_Text.clear();
    Temp_min = 0;
    Temp_max = 0;
    // An index of -1 selects nothing, and Combo1_Click ignores it, so the step variables are
    // cleared explicitly right after.
    f.Combo1.SetListIndex(-1);
    Schrittweite_Temp_Text.clear();
    Schrittweite_Temp = 0;
    Strom_min_Text.clear();
    Strom_max_Text.clear();
    Strom_min = 0;
    Strom_max = 0;
    Schrittweite_Strom_Text.clear();
    Schrittweite_Strom = 0;

    // The wind-speed fields are emptied with their variables, so that the table check
    // and a saved data set see what the window shows.
    for (ui::TextBox* t : {&f.Text8, &f.Text9, &f.Text10, &f.Text12, &f.Text13, &f.Text38}) t->SetText("");
    for (std::string* w : {&Wind1, &Wind2, &Wind3, &Wind4, &Wind5, &Wind6}) w->clear();
    for (double* w : {&Wind1_Wert, &Wind2_Wert, &Wind3_Wert, &Wind4_Wert, &Wind5_Wert, &Wind6_Wert}) *w = 0;
}

// Points at one state change's flag, its four numbers and their four texts, so that one loop can
// clear all six states.
struct Zustandssatz {
    int16_t* merker;
    double *strom, *temp, *min, *sec;
    std::string *strom_text, *temp_text, *min_text, *sec_text;
};

// All six states are handled: option buttons 1 to 3 and fields 0 to 3 are cleared first, then the
// variables, so no field handler runs after its variables are set.
void Zustandsaenderungen(Form1& f) {
    for (int k = 1; k <= 6; ++k)
        for (int e = 1; e <= 3; ++e) f.Zustandsoptionen(k)(e).SetValue(false);
    for (int k = 1; k <= 6; ++k)
        for (int e = 0; e <= 3; ++e) f.Zustandsfelder(k)(e).SetText("");
    const Zustandssatz saetze[6] = {
        {&Z1_merker, &Z1_Strom, &Z1_TEMP, &Z1_min, &Z1_sec, &Z1_Strom_Text, &Z1_TEMP_Text, &Z1_min_Text, &Z1_sec_Text},
        {&Z2_merker, &Z2_Strom, &Z2_TEMP, &Z2_min, &Z2_sec, &Z2_Strom_Text, &Z2_TEMP_Text, &Z2_min_Text, &Z2_sec_Text},
        {&Z3_merker, &Z3_Strom, &Z3_TEMP, &Z3_min, &Z3_sec, &Z3_Strom_Text, &Z3_TEMP_Text, &Z3_min_Text, &Z3_sec_Text},
        {&Z4_merker, &Z4_Strom, &Z4_TEMP, &Z4_min, &Z4_sec, &Z4_Strom_Text, &Z4_TEMP_Text, &Z4_min_Text, &Z4_sec_Text},
        {&Z5_merker, &Z5_Strom, &Z5_TEMP, &Z5_min, &Z5_sec, &Z5_Strom_Text, &Z5_TEMP_Text, &Z5_min_Text, &Z5_sec_Text},
        {&Z6_merker, &Z6_Strom, &Z6_TEMP, &Z6_min, &Z6_sec, &Z6_Strom_Text, &Z6_TEMP_Text, &Z6_min_Text, &Z6_sec_Text},
    };
    for (const Zustandssatz& z : saetze) {
        *z.merker = 0;
        *z.strom = *z.temp = *z.min = *z.sec = 0;
        z.strom_text->clear();
        z.temp_text->clear();
        z.min_text->clear();
        z.sec_text->clear();
    }
    // The global Zaehler_i serves as the loop counter, so it is 7 when this returns.
    for (Zaehler_i = 1; Zaehler_i <= 6; ++Zaehler_i) f.Label18(Zaehler_i).SetCaption("");
}

}  // namespace

// Does nothing unless Reset_Eingaben_aktiv is vbTrue. The methods are cleared first. The sections
// then run in order, and the sub-conductor count and Combo3 come last.
void M01_Eingabe_zuruecksetzen() {
    if (Reset_Eingaben_aktiv != vbTrue) return;
    Form1& f = ui::Default<Form1>();
    f.Methoden_abwaehlen();
    Projektangaben(f);
    Standort_Wetter_Zeit_Leitung(f);
    Last(f);
    Leiter(f);
    Ergebnisse_Bereiche_Wind(f);
    Zustandsaenderungen(f);
    Anzahl_Teilleiter = 0;
    f.Combo3.SetListIndex(-1);
}
