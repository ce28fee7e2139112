// The writer of a calculation data set: every field of a saved row, the groups that
// the chosen methods leave empty, the texts, the wind boxes, and the all-or-nothing save.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "database/data_set_layouts.h"
#include "database/daten_speichern.h"
#include "datensatz_fixture.h"

namespace {

using datensatztest::DatensatzTest;

// What a field of the saved row holds.
struct Erwartet {
    // Kind of the expected value: Null when the field must stay empty, Zahl when it must hold a
    // number equal to zahl, Text when it must hold the string text.
    enum Art { Null, Zahl, Text } art = Null;
    double zahl = 0;
    std::string text;
};
// Builds an expected number for a column that keeps the full double, so the check compares against
// v exactly.
Erwartet Z(double v) { return {Erwartet::Zahl, v, {}}; }
Erwartet S(float v) { return {Erwartet::Zahl, static_cast<double>(v), {}}; }  // a Single column keeps a float
// Builds an expected text, which the check compares with the stored string character for
// character, blanks included.
Erwartet T(std::string v) { return {Erwartet::Text, 0, std::move(v)}; }

// Fixture whose every test starts with one fresh calculation table, "Leitung A", open in the
// globals DAO_Database and DAO_Recordset that the writer works on.
class Schreiber : public DatensatzTest {
protected:
    void SetUp() override {
        DatensatzTest::SetUp();
        ui::Default<Form1>();  // loaded first: its load resets the inputs
        // The table is made through Tabelle_anlegen, the same routine the dialogs use, so the
        // tests write into the columns the program really creates.
        pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
        DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        DAO_Recordset = DAO_Database.OpenRecordset("Leitung A");
    }
    // Saves one row and leaves the recordset on it.
    bool Speichern() {
        // The result of Datensatz_anhaengen is kept so a test can check a refused save as well as
        // a stored one.
        const bool ok = Datensatz_anhaengen("test", "Speichern");
        // Each save appends a row, so in a loop the newest one is last; the move is skipped when
        // no row exists, as after a failed first save.
        if (DAO_Recordset.RecordCount() > 0) DAO_Recordset.MoveLast();
        return ok;
    }
    // Reads the named field of the current row, which Speichern has made the newest row.
    dao::Value Feld(const std::string& name) const { return DAO_Recordset.Fields(name).Value(); }
    // Fills the six wind boxes in the order of Wind1_db to Wind6_db; the full-row test expects
    // Text8 to land in Wind1_db and Text38 in Wind6_db.
    void Winde(const char* w1, const char* w2, const char* w3, const char* w4, const char* w5, const char* w6) {
        Form1& f = ui::Default<Form1>();
        f.Text8.SetText(w1); f.Text9.SetText(w2); f.Text10.SetText(w3);
        f.Text12.SetText(w4); f.Text13.SetText(w5); f.Text38.SetText(w6);
    }
    // Path of the database file, kept for the life of the test.
    std::string pfad;
};

// Every input of the state set to a value of its own; all methods but the busbar method
// chosen; changes of state 1 to 3 in use.
void Volle_Eingaben(char sep) {
    // Rewrites a number text for the chosen separator, e.g. "512.25" becomes "512,25" under ',';
    // both forms must be stored as 512.25.
    auto zahl = [sep](std::string t) { for (char& c : t) if (c == '.') c = sep; return t; };
    // With 601, 207, Webs and Kirn all at 1, every optional group is written, so the full row can
    // check each field of every group.
    rechnung_cigre601_merker = 1; rechnung_cigre207_merker = 1; rechnung_webs_merker = 1;
    rechnung_kirn_merker = 1; rechnung_TBB_merker = 0;
    // Projekt is trimmed to "Leitung Nord", while the all-blank Bearbeiter is stored as a single
    // space.
    Projekt = "  Leitung Nord  "; Datum = "13.12.2026"; Bearbeiter = "   "; Abteilung = "Netz";
    // Windgeschwindigkeit is stored at float precision, giving 0.6000000238418579 rather than 0.6.
    Hoehe_ueber_NN = 123.4; Winkel_S_S = -30.25; Windgeschwindigkeit = 0.6; Winkel_W_S = 200.1;
    Umgebungstemperatur = 35.5; Umgebungstemperaturmerker = 1; Globalstrahlung = 900.4;
    Emissionsverhaeltnis = 0.5; Netzfrequenz = 16.7;
    Bodentemp = 20.5; Bodenart = 0.2; Bewoelkungsgrad = 0.7; Feldlaenge = 350; Hoehendifferenz = 12;
    geo_laeng = 7.1; geo_laeng_zeit = 15; geogr_Breite = 51.2; Tag = 24; Monat = 6; Stunden = 13; Minuten = 5;
    Absorptionsverhaeltnis = 0.8; Anzahl_Teilleiter = 2; Leitertemp = 80; Leitertemp_Merker = 0;
    // Stromstaerke is given as text in the locale's form, not as a number.
    Stromstaerke = zahl("512.25"); Stromstaerke_Merker = -1; Stromstaerkebuendel_Merker = 0;
    Umgebtemp_merker1 = 1; Umgebtemp_merker2 = 2; conductor_type = 2; conductor_shape = 1;
    // Bezeichnung1 keeps its outer blanks, unlike Projekt; the empty Bezeichnung2 is stored as one
    // space.
    Bezeichnung1 = " 264-AL1/34-ST1A "; Bezeichnung2 = ""; Norm = "EN 50182"; Normjahr = 2001; Normmonat = 12;
    Seilquerschnitt = 297.8; Seildurchmesser = 22.4; Dauerstrombelastbarkeit = 645.5; Seiltemperatur_max = 80;
    Anmerkung = "Bemerkung";
    DrahtdurchmesserLeiter = 3.6; Dichte_Leiterwerkstoff1 = 2703.1; c_leiter20 = 897.3; beta_leiter20 = 3.8e-4;
    DC_Resist_Leiter = 28.264; T_Koeff_DC_Resist_Leiter_linear = 4.03;
    DCR_20 = 0.1095; DrahtzahlLeiter = 24; DrahtlagenzahlLeiter = 2; Mantelquerschnitt = 263.7;
    DrahtzahlTraeger = 7; DrahtdurchmesserTraeger = 2.5; KerndurchmesserTraeger = 7.5; KernquerschnittTraeger = 34.4;
    Dichte_traegerwerkstoff1 = 7780; c_traeger20 = 481; beta_traeger20 = 1e-4; DC_Resist_traeger = 192;
    T_Koeff_DC_Resist_traeger_linear = 4.5; T_Koeff_DC_Resist_Leiter_quadrat = 0.8;
    T_Koeff_DC_Resist_traeger_quadrat = 0.3;
    ACDC_R_Option_Merker = 2; ACR_Frequenz_Qulim = 50;
    ACR1 = 0.11f; ACR2 = 0.12f; ACR3 = 0.13f; ACR4 = 0.14f; ACR5 = 0.15f; ACR6 = 0.16f;
    TACR1 = 20; TACR2 = 40; TACR3 = 60; TACR4 = 80; TACR5 = 100; TACR6 = 120;
    GMR = 8.9f; GMR_Merker = 1; radialthermalconductivity_unter_KPT = 1.5f; KniepunktTemperatur = 85.6f;
    radialthermalconductivity_ueber_KPT = 2.5f;
    // Both step widths end in .5, so they show the rounding to whole numbers: 2.5 is stored as 2
    // and 50.5 as 50.
    Temp_min = 20; Temp_max = 150; Schrittweite_Temp = 2.5; Strom_min = 100; Strom_max = 1000;
    Schrittweite_Strom = 50.5; Messwert_Strom = 9999; Messwert_Temperatur = 61.126;
    Gravi_merker = 2; Formel_merker = 1; wzsz_merker = 2;
    Z1_merker = 1; Z1_Strom = 250.4; Z1_TEMP = 80; Z1_min = 15; Z1_sec = 30;
    Z2_merker = 2; Z2_Strom = 300; Z2_TEMP = 95.5; Z2_min = 10; Z2_sec = 0;
    Z3_merker = 3; Z3_Strom = 120; Z3_TEMP = 60; Z3_min = 0; Z3_sec = 45;
    // Values are set for change 4, but because its flag is 0, all five Z4 fields must stay Null;
    // changes 5 and 6 are off too.
    Z4_merker = 0; Z4_Strom = 1; Z4_TEMP = 1; Z4_min = 1; Z4_sec = 1;
    Z5_merker = 0; Z6_merker = 0;
}

// The row Volle_Eingaben must give; every field not named here stays Null.
std::map<std::string, Erwartet> Volle_Zeile() {
    // Zeros such as Z2_sec and Z3_min are real values and stored as 0; only an unused change
    // leaves its fields Null.
    return {
        {"Projekt_db", T("Leitung Nord")}, {"Datum_db", T("13.12.2026")}, {"Bearbeiter_db", T(" ")},
        {"Abteilung_db", T("Netz")},
        {"rechnung_cigre601_merker_db", Z(1)}, {"rechnung_cigre207_merker_db", Z(1)},
        {"rechnung_webs_merker_db", Z(1)}, {"rechnung_kirn_merker_db", Z(1)}, {"rechnung_TBB_merker_db", Z(0)},
        {"Hoehe_ueber_NN_db", S(123.4f)}, {"Winkel_S_S_db", Z(-30.25)}, {"geogr_Breite_db", S(51.2f)},
        {"geo_laeng_db", S(7.1f)}, {"geo_laeng_zeit_db", Z(15)},
        {"Tag_db", Z(24)}, {"Monat_db", Z(6)}, {"Stunden_db", Z(13)}, {"Minuten_db", Z(5)},
        {"Windgeschwindigkeit_db", Z(0.6000000238418579)}, {"Winkel_W_S_db", S(200.1f)},
        {"Umgebungstemperatur_db", Z(35.5)}, {"Umgebungstemperaturmerker_db", Z(1)},
        {"Umgebtemp_merker1_db", Z(1)}, {"Umgebtemp_merker2_db", Z(2)},
        {"Bodentemp_db", Z(20.5)}, {"Bodenart_db", S(0.2f)}, {"Globalstrahlung_db", S(900.4f)},
        {"Globalstrahlung_Merker_db", Z(1)}, {"Bewoelkungsgrad_db", S(0.7f)}, {"Feldlaenge_db", Z(350)},
        {"Netzfrequenz_db", Z(16.700000762939453)}, {"Hoehendifferenz_db", Z(12)},
        {"Emissionsverhaeltnis_db", Z(0.5)}, {"Absorptionsverhaeltnis_db", S(0.8f)},
        {"Anzahl_Teilleiter_db", Z(2)}, {"Stromstaerke_db", Z(512.25)}, {"Stromstaerke_Merker_db", Z(-1)},
        {"Stromstaerkebuendel_Merker_db", Z(0)}, {"Leitertemp_db", Z(80)}, {"Leitertemp_Merker_db", Z(0)},
        {"Bezeichnung1_db", T(" 264-AL1/34-ST1A ")}, {"Bezeichnung2_db", T(" ")}, {"Norm_db", T("EN 50182")},
        {"Normjahr_db", Z(2001)}, {"Normmonat_db", Z(12)},
        {"conductor_type_db", Z(2)}, {"conductor_shape_db", Z(1)}, {"Seilquerschnitt_db", S(297.8f)},
        {"Seildurchmesser_db", S(22.4f)}, {"GMR_db", S(8.9f)}, {"GMR_Merker_db", Z(1)},
        {"ACDC_R_Option_Merker_db", Z(2)}, {"DCR_20_db", S(0.1095f)}, {"ACR_Frequenz_Qulim_db", Z(50)},
        {"ACR1_db", S(0.11f)}, {"TACR1_db", Z(20)}, {"ACR2_db", S(0.12f)}, {"TACR2_db", Z(40)},
        {"ACR3_db", S(0.13f)}, {"TACR3_db", Z(60)}, {"ACR4_db", S(0.14f)}, {"TACR4_db", Z(80)},
        {"ACR5_db", S(0.15f)}, {"TACR5_db", Z(100)}, {"ACR6_db", S(0.16f)}, {"TACR6_db", Z(120)},
        {"DrahtzahlLeiter_db", Z(24)}, {"DrahtdurchmesserLeiter_db", S(3.6f)}, {"DrahtlagenzahlLeiter_db", Z(2)},
        {"Mantelquerschnitt_db", S(263.7f)},
        {"Dichte_Leiterwerkstoff1_db", Z(2703.1)}, {"c_leiter20_db", Z(897.3)}, {"beta_leiter20_db", Z(3.8e-4)},
        {"DC_Resist_Leiter_db", Z(28.264)}, {"T_Koeff_DC_Resist_Leiter_linear_db", Z(4.03)},
        {"T_Koeff_DC_Resist_Leiter_quadrat_db", Z(0.8)},
        {"DrahtzahlTraeger_db", Z(7)}, {"DrahtdurchmesserTraeger_db", Z(2.5)}, {"KerndurchmesserTraeger_db", Z(7.5)},
        {"KernquerschnittTraeger_db", S(34.4f)},
        {"Dichte_traegerwerkstoff1_db", Z(7780)}, {"c_traeger20_db", Z(481)}, {"beta_traeger20_db", Z(1e-4)},
        {"DC_Resist_traeger_db", Z(192)}, {"T_Koeff_DC_Resist_traeger_linear_db", Z(4.5)},
        {"T_Koeff_DC_Resist_traeger_quadrat_db", Z(0.3)},
        {"Dauerstrombelastbarkeit_db", Z(645.5)}, {"Seiltemperatur_max_db", Z(80)}, {"Anmerkung_db", T("Bemerkung")},
        {"KniepunktTemperatur_db", S(85.6f)}, {"radialthermalconductivity_unter_KPT_db", Z(1.5)},
        {"radialthermalconductivity_ueber_KPT_db", Z(2.5)},
        {"Temp_min_db", Z(20)}, {"Temp_max_db", Z(150)}, {"Schrittweite_Temp_db", Z(2)},  // 2.5: half to even
        {"Strom_min_db", Z(100)}, {"Strom_max_db", Z(1000)}, {"Schrittweite_Strom_db", Z(50)},
        {"Wind1_db", Z(0.6000000238418579)}, {"Wind4_db", Z(12.5)}, {"Wind5_db", Z(3)}, {"Wind6_db", Z(80)},
        {"Messwert_Strom_db", Z(9999)}, {"Messwert_Temperatur_db", S(61.126f)},
        {"Gravi_merker1_db", Z(2)}, {"Formel_merker1_db", Z(1)}, {"wzsz_merker_db", Z(2)},
        {"Z1_merker_db", Z(1)}, {"Z1_Strom_db", S(250.4f)}, {"Z1_TEMP_db", Z(80)}, {"Z1_min_db", Z(15)},
        {"Z1_sec_db", Z(30)},
        {"Z2_merker_db", Z(2)}, {"Z2_Strom_db", Z(300)}, {"Z2_TEMP_db", Z(95.5)}, {"Z2_min_db", Z(10)},
        {"Z2_sec_db", Z(0)},
        {"Z3_merker_db", Z(3)}, {"Z3_Strom_db", Z(120)}, {"Z3_TEMP_db", Z(60)}, {"Z3_min_db", Z(0)},
        {"Z3_sec_db", Z(45)},
    };
}

// Runs the full-row check once under a decimal comma and once under a decimal point.
class Schreiber_Trennzeichen : public Schreiber, public ::testing::WithParamInterface<char> {};

TEST_P(Schreiber_Trennzeichen, EveryFieldOfTheRowHoldsWhatTheWriterStores) {
    const char sep = GetParam();
    // The locale separator and Punkt_Komma_Format_merker are set together: ',' goes with 1 and '.'
    // with 2.
    vb::SetDecimalSeparatorForTest(sep);
    Punkt_Komma_Format_merker = sep == ',' ? 1 : 2;
    const std::string s(1, sep);
    // Wind boxes: "0,6" or "0.6" gives Wind1, empty gives a Null Wind2, "abc" gives a Null Wind3,
    // then 12.5, 3 and 80 for Wind4 to Wind6.
    Winde(("0" + s + "6").c_str(), "", "abc", ("12" + s + "5").c_str(), "3", "80");
    Volle_Eingaben(sep);
    // Drops any messages from the setup, so only those raised by the save are counted.
    rec.clear();
    ASSERT_TRUE(Speichern());
    // The streamed text is only built when the check fails, that is, when there is a message, so
    // front() always has one to read.
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().prompt;
    ASSERT_EQ(DAO_Recordset.RecordCount(), 1);

    const auto erwartet = Volle_Zeile();
    int geprueft = 0;
    // Walks the layout rather than the map, so a field the map leaves out is still checked, as
    // Null.
    for (const DatensatzFeld& f : Berechnungsdatensatz_Felder()) {
        const dao::Value v = Feld(f.name);
        const auto it = erwartet.find(f.name);
        ++geprueft;
        // Fields absent from the map, such as Wind2_db, Wind3_db and those of changes 4 to 6, must
        // be Null.
        if (it == erwartet.end() || it->second.art == Erwartet::Null) {
            EXPECT_TRUE(v.IsNull()) << f.name << " holds " << v.Text();
        } else if (it->second.art == Erwartet::Text) {
            EXPECT_EQ(v.kind(), dao::Value::Kind::String) << f.name;
            EXPECT_EQ(v.StringRef(), it->second.text) << f.name;
        } else {
            ASSERT_TRUE(v.IsNumber()) << f.name;
            // The comparison is exact, so float columns need S in the map to give the same rounded
            // value.
            EXPECT_EQ(v.ToDouble(), it->second.zahl) << f.name;
        }
    }
    // Every one of the layout's fields has been visited: 180 in all.
    EXPECT_EQ(geprueft, 180);
    // Nothing named in the expectation lies outside the layout.
    std::set<std::string> layout;
    for (const DatensatzFeld& f : Berechnungsdatensatz_Felder()) layout.insert(f.name);
    // Catches a misspelt name in the map, which the loop over the layout would otherwise pass over
    // in silence.
    for (const auto& [name, e] : erwartet) EXPECT_TRUE(layout.count(name)) << name;
}

// The parameter is the decimal separator used for the boxes and the number texts.
INSTANTIATE_TEST_SUITE_P(BeideTrennzeichen, Schreiber_Trennzeichen, ::testing::Values(',', '.'));

// The groups of fields a method choice writes (named here, independent of the writer).
const std::vector<std::string> kKirn{"Bodentemp_db", "Bodenart_db", "Bewoelkungsgrad_db", "Feldlaenge_db",
                                     "Hoehendifferenz_db"};
// Written by both Webs and Kirn.
const std::vector<std::string> kWebsKirn{"geo_laeng_db", "geo_laeng_zeit_db", "geogr_Breite_db", "Tag_db",
                                         "Monat_db", "Stunden_db", "Minuten_db"};
// Written by busbar, 207 and 601, but not by Kirn or Webs alone.
const std::vector<std::string> kAbsorption{"Absorptionsverhaeltnis_db"};
// Conductor data written by every method except the busbar method alone.
const std::vector<std::string> kLeiterdaten{
    "DCR_20_db", "DrahtzahlLeiter_db", "DrahtlagenzahlLeiter_db", "Mantelquerschnitt_db", "DrahtzahlTraeger_db",
    "DrahtdurchmesserTraeger_db", "KerndurchmesserTraeger_db", "KernquerschnittTraeger_db",
    "Dichte_traegerwerkstoff1_db", "c_traeger20_db", "beta_traeger20_db", "DC_Resist_traeger_db",
    "T_Koeff_DC_Resist_traeger_linear_db", "T_Koeff_DC_Resist_Leiter_quadrat_db",
    "T_Koeff_DC_Resist_traeger_quadrat_db", "ACDC_R_Option_Merker_db", "ACR_Frequenz_Qulim_db", "ACR1_db",
    "TACR1_db", "ACR2_db", "TACR2_db", "ACR3_db", "TACR3_db", "ACR4_db", "TACR4_db", "ACR5_db", "TACR5_db",
    "ACR6_db", "TACR6_db"};
// Written only when method 601 is chosen.
const std::vector<std::string> kTB601{"GMR_db", "GMR_Merker_db", "radialthermalconductivity_unter_KPT_db",
                                      "KniepunktTemperatur_db", "radialthermalconductivity_ueber_KPT_db"};

TEST_F(Schreiber, MethodChoiceDecidesWhichGroupsARowCarries) {
    // One row of the table: the five method flags and, for each of the five groups, whether it
    // must be written.
    struct Fall {
        const char* name;
        int m601, m207, webs, kirn, tbb;
        bool kirn_g, webskirn_g, absorption_g, leiter_g, tb601_g;
    };
    // Only the value 1 chooses a method: the row with every flag at 2 writes no optional group,
    // just as the row with none chosen.
    const Fall faelle[] = {
        {"busbar only", 0, 0, 0, 0, 1, false, false, true, false, false},
        {"Kirn only", 0, 0, 0, 1, 0, true, true, false, true, false},
        {"Webs only", 0, 0, 1, 0, 0, false, true, false, true, false},
        {"TB 207 only", 0, 1, 0, 0, 0, false, false, true, true, false},
        {"TB 601 only", 1, 0, 0, 0, 0, false, false, true, true, true},
        {"none", 0, 0, 0, 0, 0, false, false, false, false, false},
        {"flag 2 is not chosen", 2, 2, 2, 2, 2, false, false, false, false, false},
    };
    // Each case appends its own row to the same table and checks the newest one.
    for (const Fall& f : faelle) {
        // Every input is reset to the full set, then only the method flags are changed.
        Volle_Eingaben(',');
        rechnung_cigre601_merker = static_cast<int16_t>(f.m601);
        rechnung_cigre207_merker = static_cast<int16_t>(f.m207);
        rechnung_webs_merker = static_cast<int16_t>(f.webs);
        rechnung_kirn_merker = static_cast<int16_t>(f.kirn);
        rechnung_TBB_merker = static_cast<int16_t>(f.tbb);
        ASSERT_TRUE(Speichern()) << f.name;
        // Pairs each group with whether this case must write it; a group that is not written must
        // leave all its fields Null.
        const std::pair<const std::vector<std::string>*, bool> gruppen[] = {
            {&kKirn, f.kirn_g}, {&kWebsKirn, f.webskirn_g}, {&kAbsorption, f.absorption_g},
            {&kLeiterdaten, f.leiter_g}, {&kTB601, f.tb601_g}};
        for (const auto& [gruppe, geschrieben] : gruppen)
            for (const std::string& feld : *gruppe)
                EXPECT_EQ(Feld(feld).IsNull(), !geschrieben) << f.name << " " << feld;
        // Always written, whatever the methods.
        EXPECT_EQ(Feld("Globalstrahlung_Merker_db").ToDouble(), 1) << f.name;
        // A conductor field outside the groups, stored whatever the method choice.
        EXPECT_EQ(Feld("DC_Resist_Leiter_db").ToDouble(), 28.264) << f.name;
        // The busbar flag is stored as given, including 2, even though only 1 chooses the method.
        EXPECT_EQ(Feld("rechnung_TBB_merker_db").ToDouble(), f.tbb) << f.name;
    }
}

TEST_F(Schreiber, TextsBundleFlagCurrentAndChangesOfState) {
    struct Fall {
        const char* projekt;
        const char* projekt_db;
        const char* bezeichnung;
        const char* bezeichnung_db;
        int16_t buendel;
        bool buendel_null;
        const char* strom;
        bool strom_null;
        int16_t z3, z4;
    };
    // Projekt is trimmed, and if blank or empty it becomes " "; Bezeichnung1 and Anmerkung keep
    // their blanks, and an empty one becomes " "; a bundle flag of 1 leaves its field Null while
    // -1 and 0 are stored; a current that is empty or not a number, such as "zehn", gives Null.
    const Fall faelle[] = {
        {"   ", " ", "", " ", -1, false, "100", false, 0, 1},
        {"  X  ", "X", "  A B  ", "  A B  ", 0, false, "", true, 3, 0},
        {"", " ", " ", " ", 1, true, "zehn", true, 2, 2},
        // Quotes, percent signs, semicolons and SQL words are texts like any other.
        {"x'; DROP TABLE \"Leitung\"; --", "x'; DROP TABLE \"Leitung\"; --", "100% \"A\" ; SELECT *",
         "100% \"A\" ; SELECT *", 0, false, "100", false, 0, 0},
        {"[Leitung]'); DELETE FROM Leitung;", "[Leitung]'); DELETE FROM Leitung;", "%_\\'", "%_\\'", 0, false, "100",
         false, 0, 0},
    };
    // Each case appends a row and reads back the newest one.
    for (const Fall& f : faelle) {
        Volle_Eingaben(',');
        Projekt = f.projekt;
        Bezeichnung1 = f.bezeichnung;
        Anmerkung = f.bezeichnung;
        // The bundle flag is checked on its own: 1 gives a Null field, other values are stored.
        Stromstaerkebuendel_Merker = f.buendel;
        Stromstaerke = f.strom;
        Z3_merker = f.z3;
        Z4_merker = f.z4;
        ASSERT_TRUE(Speichern()) << f.projekt;
        EXPECT_EQ(Feld("Projekt_db").StringRef(), f.projekt_db);
        EXPECT_EQ(Feld("Bezeichnung1_db").StringRef(), f.bezeichnung_db);
        EXPECT_EQ(Feld("Anmerkung_db").StringRef(), f.bezeichnung_db);
        EXPECT_EQ(Feld("Stromstaerkebuendel_Merker_db").IsNull(), f.buendel_null);
        if (!f.buendel_null) {
            EXPECT_EQ(Feld("Stromstaerkebuendel_Merker_db").ToDouble(), f.buendel);
        }
        EXPECT_EQ(Feld("Stromstaerke_db").IsNull(), f.strom_null) << f.strom;
        // A change of state not in use leaves its five fields empty, whatever the others do.
        for (const char* teil : {"_merker_db", "_Strom_db", "_TEMP_db", "_min_db", "_sec_db"}) {
            // Any non-zero flag, 1, 2 or 3, writes all five fields of the change; in case one, Z4
            // takes the values of 1 that Volle_Eingaben set.
            EXPECT_EQ(Feld(std::string("Z3") + teil).IsNull(), f.z3 == 0) << teil;
            EXPECT_EQ(Feld(std::string("Z4") + teil).IsNull(), f.z4 == 0) << teil;
        }
    }
}

TEST_F(Schreiber, WindBoxesAreReadAsTheyStandInTheLocale) {
    // A text for the Wind3 box, whether its field must be Null, and the number it must hold if
    // not; "0,1" is stored at float precision.
    const struct {
        const char* text;
        bool null;
        double wert;
    } faelle[] = {{"", true, 0}, {"abc", true, 0}, {"12,5", false, 12.5}, {"0,1", false, 0.10000000149011612}};
    int gespeichert = 0;
    for (const auto& f : faelle) {
        Volle_Eingaben(',');
        ui::Default<Form1>().Text10.SetText(f.text);
        if (ui::Default<Form1>().Text10.Text() != f.text) continue;  // refused by the box itself: nothing to save
        ASSERT_TRUE(Speichern()) << f.text;
        ++gespeichert;
        // Empty text and text that is not a number both leave Wind3_db Null rather than storing 0.
        EXPECT_EQ(Feld("Wind3_db").IsNull(), f.null) << f.text;
        if (!f.null) {
            EXPECT_EQ(Feld("Wind3_db").ToDouble(), f.wert) << f.text;
        }
    }
    // At most one of the four texts may be refused by the box, so the Null cases and the numbers
    // are still covered.
    EXPECT_GE(gespeichert, 3);
}

TEST_F(Schreiber, AFailedFieldStoresNothingAndTellsTheUser) {
    Volle_Eingaben(',');
    Projekt = std::string(101, 'x');  // longer than its column
    rec.clear();
    EXPECT_FALSE(Speichern());
    // The failed field leaves no partly filled row behind.
    EXPECT_EQ(DAO_Recordset.RecordCount(), 0);
    ASSERT_EQ(rec.messages.size(), 1u);
    // The one message names the saving routine, S30_Access_Daten_speichern.
    EXPECT_NE(rec.messages[0].prompt.find("S30_Access_Daten_speichern"), std::string::npos);
    // The row can be saved once the input is right.
    Projekt = "Nord";
    EXPECT_TRUE(Speichern());
    EXPECT_EQ(DAO_Recordset.RecordCount(), 1);
}

TEST_F(Schreiber, ATableLackingAFieldIsRefusedByName) {
    // A table with the four recognised first fields and 176 others, one of them misnamed.
    DAO_Database.Close();
    // A second file in the test's temporary folder, built by hand so one column can be given the
    // wrong name.
    const std::string p = dir.file("alt.mdb");
    dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(p);
    dao::TableDef td = db.CreateTableDef("alt");
    for (const DatensatzFeld& f : Berechnungsdatensatz_Felder()) {
        // Only Netzfrequenz_db is renamed; every other column keeps the layout's name and type.
        const std::string name = f.name == "Netzfrequenz_db" ? "Frequenz_db" : f.name;
        // Text columns get the layout's size, other types take none.
        td.Fields().Append(f.type == dao::dbText ? td.CreateField(name, f.type, f.size) : td.CreateField(name, f.type));
    }
    db.TableDefs().Append(td);
    // Recognition alone lets the table through, so only the writer can find the wrong column.
    EXPECT_TRUE(Ist_Berechnungstabelle(db, db.TableDefs()("alt")));  // still listed
    // Made the open database so the fixture's TearDown closes it.
    DAO_Database = db;
    DAO_Recordset = db.OpenRecordset("alt");
    Volle_Eingaben(',');
    rec.clear();
    // The save is refused as a whole: no row is added.
    EXPECT_FALSE(Speichern());
    EXPECT_EQ(DAO_Recordset.RecordCount(), 0);
    ASSERT_EQ(rec.messages.size(), 1u);
    // The message names the field the writer could not find, not the name the table holds instead.
    EXPECT_NE(rec.messages[0].prompt.find("Netzfrequenz_db"), std::string::npos) << rec.messages[0].prompt;
}

}  // namespace
