// New calculation: from a dirty window and state, the reset leaves every input empty
// although the controls it clears run their handlers; switched off it writes nothing.
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace {

// Every variable the reset writes, with the value it must end with.
struct Zahl {
    // Label streamed after a failing expectation, so the report names the variable that kept its
    // value.
    const char* name;
    // Points at the global itself; the fixture seeds 7.5 through it, and the test reads back 0, or
    // 7.5 when the reset is switched off.
    double* wert;
};
// Pairs a name with a float global; it is kept apart from Zahl because the pointer type differs
// and the seed is written as 7.5f.
struct Einfach {
    const char* name;
    float* wert;
};
// Pairs a name with an int16_t global; these are seeded with 3 and must end at 0.
struct Ganz {
    const char* name;
    int16_t* wert;
};
// Pairs a name with a string global; unlike the number tables, it carries its own expected end
// value because not every string ends empty.
struct Text {
    const char* name;
    std::string* wert;
    // Value the string must hold after the reset: "0" for Stromstaerke and Stromstaerke_Buendel,
    // "" for every other entry.
    const char* danach;
};

// Double globals that must read 0 after the reset; the switched-off and batch tests reuse the list
// to prove that 7.5 survives.
const std::vector<Zahl> kZahlen{
    {"Hoehe_ueber_NN", &Hoehe_ueber_NN}, {"Winkel_S_S", &Winkel_S_S}, {"Seilrichtung_Nord", &Seilrichtung_Nord},
    {"geogr_Breite", &geogr_Breite}, {"geo_laeng", &geo_laeng}, {"geo_laeng_zeit", &geo_laeng_zeit},
    {"Windgeschwindigkeit", &Windgeschwindigkeit}, {"Winkel_W_S", &Winkel_W_S}, {"Windrichtung_Nord", &Windrichtung_Nord},
    {"Umgebungstemperatur", &Umgebungstemperatur}, {"Bodentemp", &Bodentemp}, {"Bodenart", &Bodenart},
    {"Globalstrahlung", &Globalstrahlung}, {"Bewoelkungsgrad", &Bewoelkungsgrad}, {"Feldlaenge", &Feldlaenge},
    {"Hoehendifferenz", &Hoehendifferenz}, {"Netzfrequenz", &Netzfrequenz},
    {"Emissionsverhaeltnis", &Emissionsverhaeltnis}, {"Absorptionsverhaeltnis", &Absorptionsverhaeltnis},
    {"Leitertemp", &Leitertemp}, {"Seilquerschnitt", &Seilquerschnitt}, {"Seildurchmesser", &Seildurchmesser},
    {"DCR_20", &DCR_20}, {"DrahtdurchmesserLeiter", &DrahtdurchmesserLeiter}, {"Mantelquerschnitt", &Mantelquerschnitt},
    {"Dichte_Leiterwerkstoff1", &Dichte_Leiterwerkstoff1}, {"c_leiter20", &c_leiter20}, {"beta_leiter20", &beta_leiter20},
    {"DC_Resist_Leiter", &DC_Resist_Leiter}, {"T_Koeff_DC_Resist_Leiter_linear", &T_Koeff_DC_Resist_Leiter_linear},
    {"DrahtdurchmesserTraeger", &DrahtdurchmesserTraeger}, {"KerndurchmesserTraeger", &KerndurchmesserTraeger},
    {"KernquerschnittTraeger", &KernquerschnittTraeger}, {"Dichte_traegerwerkstoff1", &Dichte_traegerwerkstoff1},
    {"c_traeger20", &c_traeger20}, {"beta_traeger20", &beta_traeger20}, {"DC_Resist_traeger", &DC_Resist_traeger},
    {"T_Koeff_DC_Resist_traeger_linear", &T_Koeff_DC_Resist_traeger_linear},
    {"T_Koeff_DC_Resist_Leiter_quadrat", &T_Koeff_DC_Resist_Leiter_quadrat},
    {"T_Koeff_DC_Resist_traeger_quadrat", &T_Koeff_DC_Resist_traeger_quadrat},
    {"Dauerstrombelastbarkeit", &Dauerstrombelastbarkeit}, {"Seiltemperatur_max", &Seiltemperatur_max},
    {"Temp_min", &Temp_min}, {"Temp_max", &Temp_max}, {"Schrittweite_Temp", &Schrittweite_Temp},
    {"Strom_min", &Strom_min}, {"Strom_max", &Strom_max}, {"Schrittweite_Strom", &Schrittweite_Strom},
    {"Wind1_Wert", &Wind1_Wert}, {"Wind2_Wert", &Wind2_Wert}, {"Wind3_Wert", &Wind3_Wert},
    {"Wind4_Wert", &Wind4_Wert}, {"Wind5_Wert", &Wind5_Wert}, {"Wind6_Wert", &Wind6_Wert},
    {"Z1_Strom", &Z1_Strom}, {"Z1_TEMP", &Z1_TEMP}, {"Z1_min", &Z1_min}, {"Z1_sec", &Z1_sec},
    {"Z2_Strom", &Z2_Strom}, {"Z2_TEMP", &Z2_TEMP}, {"Z2_min", &Z2_min}, {"Z2_sec", &Z2_sec},
    {"Z3_Strom", &Z3_Strom}, {"Z3_TEMP", &Z3_TEMP}, {"Z3_min", &Z3_min}, {"Z3_sec", &Z3_sec},
    {"Z4_Strom", &Z4_Strom}, {"Z4_TEMP", &Z4_TEMP}, {"Z4_min", &Z4_min}, {"Z4_sec", &Z4_sec},
    {"Z5_Strom", &Z5_Strom}, {"Z5_TEMP", &Z5_TEMP}, {"Z5_min", &Z5_min}, {"Z5_sec", &Z5_sec},
    {"Z6_Strom", &Z6_Strom}, {"Z6_TEMP", &Z6_TEMP}, {"Z6_min", &Z6_min}, {"Z6_sec", &Z6_sec},
};
// Float globals that must read 0 after the reset; the switched-off test does not read this list
// back.
const std::vector<Einfach> kEinfach{
    {"GMR", &GMR}, {"ACR_Frequenz_Qulim", &ACR_Frequenz_Qulim}, {"ACR1", &ACR1}, {"ACR2", &ACR2}, {"ACR3", &ACR3},
    {"ACR4", &ACR4}, {"ACR5", &ACR5}, {"ACR6", &ACR6}, {"TACR1", &TACR1}, {"TACR2", &TACR2}, {"TACR3", &TACR3},
    {"TACR4", &TACR4}, {"TACR5", &TACR5}, {"TACR6", &TACR6},
    {"radialthermalconductivity_unter_KPT", &radialthermalconductivity_unter_KPT},
    {"KniepunktTemperatur", &KniepunktTemperatur},
    {"radialthermalconductivity_ueber_KPT", &radialthermalconductivity_ueber_KPT},
};
// int16_t globals, among them the method flags such as rechnung_kirn_merker, which the loading
// test expects the reset to clear.
const std::vector<Ganz> kGanz{
    {"rechnung_cigre601_merker", &rechnung_cigre601_merker}, {"rechnung_cigre207_merker", &rechnung_cigre207_merker},
    {"rechnung_webs_merker", &rechnung_webs_merker}, {"rechnung_kirn_merker", &rechnung_kirn_merker},
    {"rechnung_TBB_merker", &rechnung_TBB_merker}, {"Monat", &Monat}, {"Stunden", &Stunden}, {"Minuten", &Minuten},
    {"Leitertemp_Merker", &Leitertemp_Merker}, {"Stromstaerke_Merker", &Stromstaerke_Merker},
    {"Stromstaerkebuendel_Merker", &Stromstaerkebuendel_Merker}, {"Normjahr", &Normjahr}, {"Normmonat", &Normmonat},
    {"conductor_type", &conductor_type}, {"conductor_shape", &conductor_shape}, {"GMR_Merker", &GMR_Merker},
    {"DrahtzahlLeiter", &DrahtzahlLeiter}, {"DrahtlagenzahlLeiter", &DrahtlagenzahlLeiter},
    {"DrahtzahlTraeger", &DrahtzahlTraeger}, {"Z1_merker", &Z1_merker}, {"Z2_merker", &Z2_merker},
    {"Z3_merker", &Z3_merker}, {"Z4_merker", &Z4_merker}, {"Z5_merker", &Z5_merker}, {"Z6_merker", &Z6_merker},
    {"Anzahl_Teilleiter", &Anzahl_Teilleiter},
};
// String globals seeded with "x"; any entry still reading "x" afterwards means the reset skipped
// it.
const std::vector<Text> kTexte{
    {"Projekt", &Projekt, ""}, {"Datum", &Datum, ""}, {"Bearbeiter", &Bearbeiter, ""}, {"Abteilung", &Abteilung, ""},
    {"Hoehe_ueber_NN_Text", &Hoehe_ueber_NN_Text, ""}, {"Winkel_S_S_Text", &Winkel_S_S_Text, ""},
    {"Seilrichtung_Nord_Text", &Seilrichtung_Nord_Text, ""}, {"geogr_Breite_Text", &geogr_Breite_Text, ""},
    {"geo_laeng_Text", &geo_laeng_Text, ""}, {"geo_laeng_zeit_Text", &geo_laeng_zeit_Text, ""},
    {"Windgeschwindigkeit_Text", &Windgeschwindigkeit_Text, ""}, {"Winkel_W_S_Text", &Winkel_W_S_Text, ""},
    {"Windrichtung_Nord_Text", &Windrichtung_Nord_Text, ""}, {"Umgebungstemperatur_Text", &Umgebungstemperatur_Text, ""},
    {"Bodentemp_Text", &Bodentemp_Text, ""}, {"Bodenart_Text", &Bodenart_Text, ""},
    {"Globalstrahlung_Text", &Globalstrahlung_Text, ""}, {"Bewoelkungsgrad_Text", &Bewoelkungsgrad_Text, ""},
    {"Tag_Text", &Tag_Text, ""}, {"Monat_Text", &Monat_Text, ""}, {"Stunden_Text", &Stunden_Text, ""},
    {"Minuten_Text", &Minuten_Text, ""}, {"Feldlaenge_Text", &Feldlaenge_Text, ""},
    {"Hoehendifferenz_Text", &Hoehendifferenz_Text, ""}, {"Netzfrequenz_Text", &Netzfrequenz_Text, ""},
    {"Emissionsverhaeltnis_Text", &Emissionsverhaeltnis_Text, ""},
    {"Absorptionsverhaeltnis_Text", &Absorptionsverhaeltnis_Text, ""}, {"Leitertemp_Text", &Leitertemp_Text, ""},
    {"Stromstaerke_Text", &Stromstaerke_Text, ""}, {"Stromstaerke", &Stromstaerke, "0"},
    {"Stromstaerke_Buendel_Text", &Stromstaerke_Buendel_Text, ""}, {"Stromstaerke_Buendel", &Stromstaerke_Buendel, "0"},
    {"Bezeichnung1", &Bezeichnung1, ""}, {"Bezeichnung2", &Bezeichnung2, ""}, {"Norm", &Norm, ""},
    {"GMR_Text", &GMR_Text, ""}, {"T_Koeff_DC_Resist_Leiter_quadrat_Text", &T_Koeff_DC_Resist_Leiter_quadrat_Text, ""},
    {"Anmerkung", &Anmerkung, ""},
    {"radialthermalconductivity_unter_KPT_Text", &radialthermalconductivity_unter_KPT_Text, ""},
    {"KniepunktTemperatur_Text", &KniepunktTemperatur_Text, ""},
    {"radialthermalconductivity_ueber_KPT_Text", &radialthermalconductivity_ueber_KPT_Text, ""},
    {"Temp_min_Text", &Temp_min_Text, ""}, {"Temp_max_Text", &Temp_max_Text, ""},
    {"Schrittweite_Temp_Text", &Schrittweite_Temp_Text, ""}, {"Strom_min_Text", &Strom_min_Text, ""},
    {"Strom_max_Text", &Strom_max_Text, ""}, {"Schrittweite_Strom_Text", &Schrittweite_Strom_Text, ""},
    {"Wind1", &Wind1, ""}, {"Wind2", &Wind2, ""}, {"Wind3", &Wind3, ""}, {"Wind4", &Wind4, ""}, {"Wind5", &Wind5, ""},
    {"Wind6", &Wind6, ""}, {"Z1_Strom_Text", &Z1_Strom_Text, ""}, {"Z1_TEMP_Text", &Z1_TEMP_Text, ""},
    {"Z1_min_Text", &Z1_min_Text, ""}, {"Z1_sec_Text", &Z1_sec_Text, ""}, {"Z6_Strom_Text", &Z6_Strom_Text, ""},
    {"Z6_TEMP_Text", &Z6_TEMP_Text, ""}, {"Z6_min_Text", &Z6_min_Text, ""}, {"Z6_sec_Text", &Z6_sec_Text, ""},
};

// Input fields and value labels the reset empties (the six wind-speed fields too).
const std::vector<const char*> kFelder{
    "Text4",  "Text21", "Text20", "Text22", "Text3",  "Text27", "Text25", "Text24", "Text26", "Text11",
    "Text1",  "Text19", "Text36", "Text37", "Text14", "Text43", "Text30", "Text29", "Text28", "Text15",
    "Text44", "Text45", "Text17", "Text2",  "Text31", "Text16", "Text18", "Text39", "Text41", "Text23",
    "Text7",  "Text40", "Text5",  "Text6",  "Text8",  "Text9",  "Text10", "Text12", "Text13", "Text38",
};
// Captions the reset must blank; the second value is the index passed to Get, naming elements 0 to
// 11 of Label68 and 1 and 6 of Label18, and -1 for every other label.
const std::vector<std::pair<const char*, int>> kWertlabel{
    {"Label12", -1}, {"Label13", -1}, {"Bezeichnung54", -1}, {"Label15", -1}, {"Bezeichnung4", -1},
    {"Bezeichnung5", -1}, {"Bezeichnung6", -1}, {"Bezeichnung14", -1}, {"Label46", -1}, {"Label29", -1},
    {"Label31", -1}, {"Label34", -1}, {"Label35", -1}, {"Label38", -1}, {"Label30", -1}, {"Label40", -1},
    {"Label41", -1}, {"Label42", -1}, {"Label43", -1}, {"Label44", -1}, {"Label47", -1}, {"Label10", -1},
    {"Label11", -1}, {"Label25", -1}, {"Label27", -1}, {"Label14", -1}, {"Label19", -1}, {"Label28", -1},
    {"Label32", -1}, {"Bezeichnung15", -1}, {"Label17", -1}, {"Bezeichnung17", -1}, {"Label5", -1}, {"Label7", -1},
    {"Label22", -1}, {"Label23", -1}, {"Label24", -1}, {"Label9", -1}, {"Label16", -1}, {"Label20", -1},
    {"Label26", -1}, {"Label21", -1}, {"Label8", -1}, {"Label6", -1}, {"Label68", 0}, {"Label68", 1},
    {"Label68", 2}, {"Label68", 3}, {"Label68", 4}, {"Label68", 5}, {"Label68", 6}, {"Label68", 7},
    {"Label68", 8}, {"Label68", 9}, {"Label68", 10}, {"Label68", 11}, {"Label18", 1}, {"Label18", 6},
};

// Adds one helper that puts the window and the globals into a state where every value differs from
// what the reset writes, so each expectation can tell a write from a leftover.
class Form1Reset : public Form1Test {
protected:
    // Everything filled and chosen, as after a calculation.
    void Verschmutzen() {
        // All controls are reached through this one reference, so the helper works on whichever
        // window F() returns.
        Form1& f = F();
        f.Check5.SetValue(1);
        f.Check2.SetValue(1);
        f.Option10.SetValue(true);
        ACDC_R_Option_Merker = 2;
        f.Option1.SetValue(true);
        f.Check7.SetValue(1);
        f.Check1.SetValue(1);
        // Index 3 lies within the eight entries that loading puts into Combo3, so the later check
        // for -1 sees a real change.
        f.Combo3.SetListIndex(3);
        // Combo1 gets two items first, so index 1 exists and the selection can be made.
        f.Combo1.AddItem(" 10 ");
        f.Combo1.AddItem("  5 ");
        f.Combo1.SetListIndex(1);
        // "12" goes into every field the reset must empty; the switched-off test reads back the
        // same "12".
        for (const char* n : kFelder) f.Get<ui::TextBox>(n).SetText("12");
        for (int k = 1; k <= 6; ++k) {
            // Only option 2 of each row is set, yet the test afterwards checks options 1 to 3 of
            // all six rows.
            f.Zustandsoptionen(k)(2).SetValue(true);
            f.Zustandsfelder(k).ForEach([](ui::TextBox& t) { t.SetText("5"); });
        }
        // "9,5" is written into each value label, including the indexed Label68 and Label18
        // elements, so a blank caption afterwards can only come from the reset.
        for (const auto& [n, i] : kWertlabel) f.Get<ui::Label>(n, i).SetCaption("9,5");
        f.Text46.SetText("7");
        f.Label4(0).SetCaption("Satz");
        f.Label73.SetCaption("4");
        // Shown without the tab change's calculation, which these inputs would not pass.
        f.SSTab1.Click = nullptr;
        // Tab 2 is set here and must still be current after the reset.
        f.SSTab1.SetTab(2);
        for (const Zahl& z : kZahlen) *z.wert = 7.5;
        for (const Einfach& z : kEinfach) *z.wert = 7.5f;
        for (const Ganz& z : kGanz) *z.wert = 3;
        for (const Text& t : kTexte) *t.wert = "x";
        // Tag is in none of the tables, so it is seeded and checked on its own: 17 before, 0
        // after.
        Tag = 17;
        // Seeded at 0 so that the 7 found afterwards can only be the reset's doing; switched off,
        // it must stay 0.
        Zaehler_i = 0;
        // A measured value that the reset must leave at 250.
        Messwert_Strom = 250;
    }
};

// Runs the same dirty-then-reset sequence once per language, because Label3 and Label45 take their
// text from different language settings.
TEST_F(Form1Reset, EmptiesEveryInputDespiteTheHandlersItRuns) {
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        // With lang 1, LangId is 1 and LangId_print is 2: Label3 then reads German and Label45
        // English, and lang 2 reverses both.
        LangId = static_cast<int16_t>(lang);
        LangId_print = static_cast<int16_t>(3 - lang);  // the surface text follows the printout language
        // The state is dirtied anew on each pass, so the second language does not start from the
        // first pass's reset.
        Verschmutzen();
        // The notice is hidden right before the reset, so its visibility afterwards can come from
        // nothing but the reset.
        F().Label1(55).SetVisible(false);
        M01_Eingabe_zuruecksetzen();
        Form1& f = F();
        // The emptied number fields' own handlers show the input-changed notice.
        EXPECT_TRUE(f.Label1(55).Visible());
        for (const Zahl& z : kZahlen) EXPECT_EQ(*z.wert, 0) << z.name;
        for (const Einfach& z : kEinfach) EXPECT_EQ(*z.wert, 0) << z.name;
        for (const Ganz& z : kGanz) EXPECT_EQ(*z.wert, 0) << z.name;
        for (const Text& t : kTexte) EXPECT_EQ(*t.wert, t.danach) << t.name;
        EXPECT_EQ(Tag, 0);
        EXPECT_EQ(Zaehler_i, 7);
        // Each field must hold the empty string, not "0", even though its change handler runs.
        for (const char* n : kFelder) EXPECT_EQ(f.Get<ui::TextBox>(n).Text(), "") << n;
        for (const auto& [n, i] : kWertlabel) EXPECT_EQ(f.Get<ui::Label>(n, i).Caption(), "") << n << i;
        for (int k = 1; k <= 6; ++k) {
            // Options 1 to 3 must all be off and fields 0 to 3 all empty in every one of the six
            // rows.
            for (int e = 1; e <= 3; ++e) EXPECT_FALSE(f.Zustandsoptionen(k)(e).Value()) << k << e;
            for (int e = 0; e <= 3; ++e) EXPECT_EQ(f.Zustandsfelder(k)(e).Text(), "") << k << e;
        }
        // Check1 is left out on purpose: the reset must keep it at 1, which is checked further
        // down.
        for (ui::CheckBox* c : {&f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6, &f.Check7})
            EXPECT_EQ(c->Value(), 0) << c->Name();
        // Option10 stays chosen while Option1, Option2 and Option9 must all end false.
        for (ui::OptionButton* o : {&f.Option1, &f.Option2, &f.Option9}) EXPECT_FALSE(o->Value()) << o->Name();
        EXPECT_EQ(f.Combo3.ListIndex(), -1);
        EXPECT_EQ(f.Combo1.ListIndex(), -1);
        // Tab 3 ends disabled, just as it does after loading in the last test.
        EXPECT_FALSE(f.SSTab1.TabEnabled(3));
        EXPECT_EQ(f.Label3.Caption(), lang == 1 ? "Leiterart ist nicht definiert" : "conductor type is not defined");
        EXPECT_EQ(f.Label45.Caption(),
                  lang == 1 ? "Conductor shape is not defined" : "Art der Leiteroberfläche nicht definiert");
        // Not touched: the resistance model, the two other boxes, measured values,
        // result sentence, details, the tab shown.
        EXPECT_EQ(ACDC_R_Option_Merker, 2);
        // The expectations from here down pin every value seeded by Verschmutzen that the reset
        // must leave alone.
        EXPECT_TRUE(f.Option10.Value());
        EXPECT_EQ(f.Check1.Value(), 1);
        EXPECT_EQ(Messwert_Strom, 250);
        EXPECT_EQ(f.Text46.Text(), "7");
        EXPECT_EQ(f.Label4(0).Caption(), "Satz");
        EXPECT_EQ(f.Label73.Caption(), "4");
        EXPECT_EQ(f.SSTab1.Tab(), 2);
    }
}

// Runs on a freshly loaded window: ticking Check6 alone disables Check2, as the first expectation
// confirms.
TEST_F(Form1Reset, ABusbarMethodTickedBeforeRunsItsHandlerAndEndsUnticked) {
    Form1& f = F();
    f.Check6.SetValue(1);
    EXPECT_FALSE(f.Check2.Enabled());
    M01_Eingabe_zuruecksetzen();
    // After the reset, rechnung_TBB_merker is 0 and Check2 to Check6 are enabled again, which only
    // happens if unticking Check6 ran its handler.
    EXPECT_EQ(rechnung_TBB_merker, 0);
    for (ui::CheckBox* c : {&f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6}) EXPECT_TRUE(c->Enabled());
}

// With Reset_Eingaben_aktiv set to vbFalse the reset must write nothing: doubles, strings, ints,
// fields, Check5 and Combo3 keep their dirty values.
TEST_F(Form1Reset, SwitchedOffItWritesNothing) {
    Verschmutzen();
    Reset_Eingaben_aktiv = vbFalse;
    M01_Eingabe_zuruecksetzen();
    Form1& f = F();
    for (const Zahl& z : kZahlen) EXPECT_EQ(*z.wert, 7.5) << z.name;
    for (const Text& t : kTexte) EXPECT_EQ(*t.wert, "x") << t.name;
    for (const Ganz& z : kGanz) EXPECT_EQ(*z.wert, 3) << z.name;
    for (const char* n : kFelder) EXPECT_EQ(f.Get<ui::TextBox>(n).Text(), "12") << n;
    EXPECT_EQ(f.Check5.Value(), 1);
    EXPECT_EQ(f.Combo3.ListIndex(), 3);
    // Zaehler_i staying 0 here, against 7 in the first test, shows the counter is written only by
    // an active reset.
    EXPECT_EQ(Zaehler_i, 0);
}

// Checks what happens when the window's first load comes through Form1_Label8_Caption while the
// set-up and reset flags are off: the seeded state must survive that load.
TEST_F(Form1Reset, ABatchTouchingTheWindowFirstKeepsItsInputs) {
    // Not loaded; a batch has filled the state and switched set-up and reset off.
    for (const Zahl& z : kZahlen) *z.wert = 7.5;
    for (const Ganz& z : kGanz) *z.wert = 3;
    for (const Text& t : kTexte) *t.wert = "x";
    Reset_Eingaben_aktiv = vbFalse;
    Aufbau_Form1_aktiv = vbFalse;
    Programmtitel2 = "Titel";
    // Precondition: the window must not be loaded yet, or this call would not be the one that
    // loads it.
    ASSERT_FALSE(ui::IsLoaded<Form1>());
    Form1_Label8_Caption("Wärmebilanz");
    for (const Zahl& z : kZahlen) EXPECT_EQ(*z.wert, 7.5) << z.name;
    for (const Ganz& z : kGanz) EXPECT_EQ(*z.wert, 3) << z.name;
    for (const Text& t : kTexte) EXPECT_EQ(*t.wert, "x") << t.name;
    Form1& f = F();
    // The caption is taken from Programmtitel2 and Label8 gets the text passed in, even though the
    // set-up is switched off.
    EXPECT_EQ(f.Caption(), "Titel");
    EXPECT_EQ(f.Label8.Caption(), "Wärmebilanz");
    // A normal load leaves tab 3 disabled, so finding it enabled here shows the set-up did not
    // run.
    EXPECT_TRUE(f.SSTab1.TabEnabled(3)) << "the set-up did not run";
}

// Values are seeded before F() first loads the window, so the load itself has to run the set-up
// and then the reset.
TEST_F(Form1Reset, LoadingRunsSetUpAndResetOnce) {
    Anzahl_Teilleiter = 4;
    rechnung_kirn_merker = 1;
    Projekt = "alt";
    Form1& f = F();
    // The last mouse-pointer change recorded during loading is the return to the arrow.
    EXPECT_EQ(ui.pointerHistory.back(), sys::vbArrow);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    EXPECT_FALSE(f.SSTab1.TabEnabled(3));
    // The set-up sets the bundle size and the reset then clears it, so the 4 seeded here ends at
    // 0.
    EXPECT_EQ(Anzahl_Teilleiter, 0) << "the reset runs after the set-up chose the bundle size";
    EXPECT_EQ(f.Combo3.ListIndex(), -1);
    // The set-up fills Combo3 with eight entries and the reset leaves none of them selected.
    EXPECT_EQ(f.Combo3.ListCount(), 8);
    EXPECT_EQ(rechnung_kirn_merker, 0);
    EXPECT_EQ(Projekt, "");
}

}  // namespace
