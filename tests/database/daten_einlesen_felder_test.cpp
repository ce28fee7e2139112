// Single fields of a stored row and what the loader makes of them: the shown text
// (a typed value with every digit stored), the variable, the conditions of the methods.
#include <functional>

#include "daten_einlesen_fixture.h"

namespace ladetest {
namespace {

struct Feld {
    const char* name;
    dao::Value wert;
};

struct Fall {
    const char* was;
    Methode methode;
    std::vector<Feld> felder;
    std::function<void(Form1&)> pruefen;
};

class Felder : public LadeTest {};

TEST_F(Felder, EachFieldLoadsAsItsRuleSays) {
    const Fall faelle[] = {
        {"directions shown from north, not folded", Methode::Webs,
         {{"Winkel_S_S_db", dao::Value(-30.0)}, {"Winkel_W_S_db", dao::Value(90.0)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text27.Text(), "150");
             EXPECT_EQ(Seilrichtung_Nord, 150);
             EXPECT_EQ(f.Text1.Text(), "270");
         }},
        {"minute with a leading zero", Methode::Webs, {{"Minuten_db", dao::Value(int16_t{5})}},
         [](Form1& f) {
             EXPECT_EQ(f.Text15.Text(), "05");
             EXPECT_EQ(Minuten, 5);
         }},
        {"a Null longitude empties its box without a message", Methode::Webs, {{"geo_laeng_db", dao::Value()}},
         [](Form1& f) {
             EXPECT_EQ(f.Text24.Text(), "");
             EXPECT_EQ(geo_laeng, 0);
         }},
        {"TB 601 alone: coordinates and time empty", Methode::TB601, {},
         [](Form1& f) {
             for (ui::TextBox* b : {&f.Text25, &f.Text24, &f.Text26, &f.Text30, &f.Text29, &f.Text28, &f.Text15})
                 EXPECT_EQ(b->Text(), "");
             EXPECT_EQ(geogr_Breite, 0);
             EXPECT_EQ(Tag, 0);
         }},
        {"wind 3.456 with its digits", Methode::TB601, {{"Windgeschwindigkeit_db", dao::Value(3.456)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text11.Text(), "3,456");
             EXPECT_EQ(Windgeschwindigkeit, static_cast<double>(3.456f));
         }},
        {"wind 3 shows 3", Methode::TB601, {{"Windgeschwindigkeit_db", dao::Value(3.0)}},
         [](Form1& f) { EXPECT_EQ(f.Text11.Text(), "3"); }},
        {"ambient 35 and radiation 1210.44", Methode::TB601,
         {{"Umgebungstemperatur_db", dao::Value(35.0)}, {"Globalstrahlung_db", dao::Value(1210.44f)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text19.Text(), "35");
             EXPECT_EQ(f.Text14.Text(), "1210,44");
             EXPECT_EQ(Globalstrahlung, 1210.44);
         }},
        {"frequency 16.7 with the digits of the column", Methode::TB601, {{"Netzfrequenz_db", dao::Value(16.7f)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text17.Text(), "16,7");
             EXPECT_EQ(Netzfrequenz, 16.7);
         }},
        {"frequency loaded with Kirn alone", Methode::Kirn, {{"Netzfrequenz_db", dao::Value(50.0f)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text17.Text(), "50");
             EXPECT_EQ(Netzfrequenz, 50);
             EXPECT_EQ(f.Text31.Text(), "");  // no absorptivity with Kirn
             EXPECT_EQ(Absorptionsverhaeltnis, 0);
         }},
        {"0 sub-conductors read as one", Methode::TB601, {{"Anzahl_Teilleiter_db", dao::Value(0.0f)}},
         [](Form1& f) {
             EXPECT_EQ(Anzahl_Teilleiter, 1);
             EXPECT_EQ(f.Combo3.ListIndex(), 0);
         }},
        {"9 sub-conductors read as one", Methode::TB601, {{"Anzahl_Teilleiter_db", dao::Value(9.0f)}},
         [](Form1&) { EXPECT_EQ(Anzahl_Teilleiter, 1); }},
        {"GMR with its seven digits", Methode::TB601,
         {{"GMR_Merker_db", dao::Value(1.0f)}, {"GMR_db", dao::Value(1.234567f)}},
         [](Form1& f) {
             EXPECT_EQ(f.Check7.Value(), 1);
             EXPECT_TRUE(f.Text41.Enabled());
             EXPECT_EQ(f.Text41.Text(), "1,234567");
             EXPECT_EQ(GMR, 1.234567f);
         }},
        {"GMR flag with GMR 0", Methode::TB601, {{"GMR_Merker_db", dao::Value(1.0f)}, {"GMR_db", dao::Value(0.0f)}},
         [](Form1& f) {
             EXPECT_EQ(f.Check7.Value(), 1);
             EXPECT_EQ(f.Text41.Text(), "");
             EXPECT_EQ(GMR, 0);
         }},
        {"knee point 85.6 shows 85,6", Methode::TB601, {{"KniepunktTemperatur_db", dao::Value(85.6f)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text7.Text(), "85,6");
             EXPECT_EQ(KniepunktTemperatur, 85.6f);
             EXPECT_TRUE(f.Frame8.Visible());
         }},
        {"homogeneous conductor: knee point not read", Methode::TB601,
         {{"conductor_type_db", dao::Value(1.0f)}, {"KniepunktTemperatur_db", dao::Value(85.0f)}},
         [](Form1& f) {
             EXPECT_EQ(KniepunktTemperatur, 0);
             EXPECT_FALSE(f.Text7.Visible());
             EXPECT_TRUE(f.Text23.Visible());
         }},
        {"core diameter and cross-section not above 0", Methode::TB601,
         {{"KerndurchmesserTraeger_db", dao::Value(0.0f)}, {"KernquerschnittTraeger_db", dao::Value(-1.0f)}},
         [](Form1& f) {
             EXPECT_EQ(f.Label28.Caption(), " - ");
             EXPECT_EQ(f.Label32.Caption(), " - ");
             EXPECT_EQ(KerndurchmesserTraeger, 0);
         }},
        {"wire counts rounded half to even", Methode::TB601,
         {{"DrahtzahlLeiter_db", dao::Value(int16_t{12})}},
         [](Form1& f) { EXPECT_EQ(f.Label10.Caption(), "12"); }},
        {"type -1 is not defined", Methode::TB207, {{"conductor_type_db", dao::Value(-1.0f)}},
         [](Form1& f) { EXPECT_EQ(f.Label3.Caption(), "Leiterart nicht definiert"); }},
        {"Webs alone: wire and core data neither read nor shown", Methode::Webs, {},
         [](Form1& f) {
             EXPECT_EQ(DrahtzahlLeiter, 0);
             EXPECT_EQ(c_leiter20, 0);
             EXPECT_FALSE(f.Label10.Visible());
             EXPECT_EQ(f.Label10.Caption(), "");
             EXPECT_FALSE(f.Line4(8).Visible());
             EXPECT_NEAR(DC_Resist_Leiter, 28.264, 1e-5);  // read for every method
         }},
        {"rating unformatted, maximum temperature Null", Methode::TB601,
         {{"Dauerstrombelastbarkeit_db", dao::Value(645.5)}, {"Seiltemperatur_max_db", dao::Value()}},
         [](Form1& f) {
             EXPECT_EQ(f.Bezeichnung15.Caption(), "645,5");
             EXPECT_EQ(Seiltemperatur_max, 0);
             EXPECT_EQ(f.Label17.Caption(), "");
         }},
        {"a Null table wind", Methode::TB601, {{"Wind3_db", dao::Value()}},
         [](Form1& f) {
             EXPECT_EQ(f.Text10.Text(), "");
             EXPECT_EQ(Wind3, "");
         }},
        {"table wind 0.6 in single precision", Methode::TB601, {{"Wind3_db", dao::Value(0.6f)}},
         [](Form1& f) { EXPECT_EQ(f.Text10.Text(), "0,6"); }},
        {"measured values with their digits", Methode::TB601,
         {{"Messwert_Strom_db", dao::Value(512.26)}, {"Messwert_Temperatur_db", dao::Value(61.126)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text46.Text(), "512,26");
             EXPECT_EQ(f.Text47.Text(), "61,126");
         }},
        {"measured value 9999 and more is none", Methode::TB601,
         {{"Messwert_Strom_db", dao::Value(9999.0)}, {"Messwert_Temperatur_db", dao::Value(10000.0)}},
         [](Form1& f) {
             EXPECT_EQ(f.Text46.Text(), "");
             EXPECT_EQ(f.Text47.Text(), "");
         }},
        {"remark of one blank", Methode::TB601, {{"Anmerkung_db", dao::Value(" ")}},
         [](Form1& f) {
             EXPECT_EQ(Anmerkung, " ");
             EXPECT_EQ(f.Bezeichnung17.Caption(), " ");
         }},
        {"TB 601 row shows its result lines", Methode::TB601, {},
         [](Form1& f) {
             EXPECT_TRUE(f.Label36(1).Visible());
             EXPECT_TRUE(f.Label16.Visible());
         }},
        {"TB 207 row hides them", Methode::TB207, {},
         [](Form1& f) {
             EXPECT_FALSE(f.Label36(1).Visible());
             EXPECT_FALSE(f.Label62(2).Visible());
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        M01_Eingabe_zuruecksetzen();
        Eingeben({fall.methode}, Gegeben::Temperatur, "80");
        Speichern();
        for (const Feld& feld : fall.felder) Feld_setzen(feld.name, feld.wert);
        ui.clear();
        ASSERT_TRUE(S30_Access_Daten_einlesen());
        fall.pruefen(F());
        DAO_Database.Close();
    }
}

// Conductor fields read in single precision show the seven significant digits of the Single on
// their labels, by each label's mask (texts by hand: 2827.4f is 2827.39990234375, which a
// Double's digits would show as "2827,3999"; 1234567.8f is 1234567.75).
TEST_F(Felder, ConductorSinglesShowTheirOwnDigits) {
    enum Maske { M4, M3, M3b, M2, M5, M0 };  // "####0.0###", "####0.0##", "##0.00#", "####0.0#", "#0.00###", "###0"
    struct Zeile {
        const char* feld;
        const char* label;
        int index;
        Maske maske;
    };
    const Zeile zeilen[] = {
        {"DrahtdurchmesserLeiter_db", "Label11", -1, M3}, {"Mantelquerschnitt_db", "Label27", -1, M4},
        {"Dichte_Leiterwerkstoff1_db", "Label68", 0, M3}, {"c_leiter20_db", "Label68", 1, M3b},
        {"beta_leiter20_db", "Label68", 2, M2},           {"DrahtdurchmesserTraeger_db", "Label19", -1, M3},
        {"KerndurchmesserTraeger_db", "Label28", -1, M3}, {"KernquerschnittTraeger_db", "Label32", -1, M4},
        {"ACR1_db", "Label29", -1, M5},                   {"ACR6_db", "Label30", -1, M5},
        {"TACR1_db", "Label40", -1, M0},
    };
    const struct {
        double wert;
        const char* text[6];
    } werte[] = {
        {2827.4, {"2827,4", "2827,4", "2827,40", "2827,4", "2827,40", "2827"}},
        {1234567.8, {"1234568,0", "1234568,0", "1234568,00", "1234568,0", "1234568,00", "1234568"}},
        {0.1, {"0,1", "0,1", "0,10", "0,1", "0,10", "0"}},
    };
    for (const auto& w : werte) {
        SCOPED_TRACE(w.text[M4]);
        M01_Eingabe_zuruecksetzen();
        Eingeben({Methode::TB601}, Gegeben::Temperatur, "80");
        Speichern();
        Feld_setzen("ACDC_R_Option_Merker_db", dao::Value(2.0));
        for (const Zeile& z : zeilen) Feld_setzen(z.feld, dao::Value(w.wert));
        ui.clear();
        ASSERT_TRUE(S30_Access_Daten_einlesen());
        Form1& f = F();
        for (const Zeile& z : zeilen) {
            const ui::Label& l = z.index < 0 ? f.Get<ui::Label>(z.label) : f.Get<ui::Label>(z.label, z.index);
            EXPECT_EQ(l.Caption(), w.text[z.maske]) << z.feld;
        }
        DAO_Database.Close();
    }
}

// Type and shape texts in the print language; codes above the table keep the caption.
TEST_F(Felder, TypeAndShapeTextsFollowThePrintLanguage) {
    Eingeben({Methode::TB207}, Gegeben::Temperatur, "80");
    Speichern();
    const struct {
        int16_t sprache;
        float typ, form;
        const char* label3;
        const char* label45;
    } faelle[] = {
        {2, 2, 1, "Bimetallic steel-cored conductor (e.g. ACSR)", "Conductor with round wires in outer strand"},
        {1, 4, 2, "Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR ; ACCC)",
         "Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)"},
        {1, 0, 0, "Leiterart nicht definiert", "Art der Leiteroberfläche nicht definiert"},
        {1, 5, 3, nullptr, nullptr},  // nullptr: as the input reset leaves it
        {3, 1, 1, nullptr, nullptr},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.sprache) + " " + std::to_string(fall.typ));
        Feld_setzen("conductor_type_db", dao::Value(fall.typ));
        Feld_setzen("conductor_shape_db", dao::Value(fall.form));
        M01_Eingabe_zuruecksetzen();
        const std::string label3 = F().Label3.Caption(), label45 = F().Label45.Caption();
        LangId_print = fall.sprache;
        ASSERT_TRUE(S30_Access_Daten_einlesen());
        LangId_print = 1;
        EXPECT_EQ(F().Label3.Caption(), fall.label3 ? fall.label3 : label3);
        EXPECT_EQ(F().Label45.Caption(), fall.label45 ? fall.label45 : label45);
    }
}

}  // namespace
}  // namespace ladetest
