// Round trip of a data set: each case typed into the input window as a person does,
// computed, saved by the writer and loaded back gives the same inputs, the same window
// and the same results on the result tab.
#include "daten_einlesen_fixture.h"
#include "support/reference_cases.h"

namespace ladetest {
namespace {

struct Fall {
    Methode methode;
    Gegeben gegeben;
    const char* wert;
    int teilleiter;
};

const char* Name(Methode m) {
    switch (m) {
        case Methode::TB601: return "TB601";
        case Methode::TB207: return "TB207";
        case Methode::Webs: return "Webs";
        case Methode::Kirn: return "Kirn";
    }
    return "";
}

// What the writer does not store for the chosen method is not compared: the site and
// time of Webs and Kirn, the ground and span of Kirn, frequency and absorptivity where the
// method has none. The results on the result tab show that nothing of it was used.
std::map<std::string, std::string> Ohne_Ungenutzte(std::map<std::string, std::string> m) {
    std::vector<const char*> weg;
    if (rechnung_webs_merker != 1 && rechnung_kirn_merker != 1)
        weg.insert(weg.end(), {"geogr_Breite", "geo_laeng", "geo_laeng_zeit", "Tag", "Monat", "Stunden", "Minuten",
                               "Text25", "Text24", "Text26", "Text30", "Text29", "Text28", "Text15"});
    if (rechnung_kirn_merker != 1)
        weg.insert(weg.end(), {"Bodentemp", "Bodenart", "Bewoelkungsgrad", "Feldlaenge", "Hoehendifferenz",
                               "Text36", "Text37", "Text43", "Text44", "Text45"});
    if (Leitertemp_Merker != -1) weg.push_back("Leitertemp");  // a result in the current modes
    if (rechnung_webs_merker == 1 || rechnung_kirn_merker == 1) weg.insert(weg.end(), {"Absorptionsverhaeltnis", "Text31"});
    if (rechnung_cigre601_merker != 1)
        weg.insert(weg.end(), {"GMR", "GMR_Merker", "T_Koeff_DC_Resist_Leiter_quadrat", "T_Koeff_DC_Resist_traeger_quadrat",
                               "radialthermalconductivity_unter_KPT", "KniepunktTemperatur",
                               "radialthermalconductivity_ueber_KPT", "Label2_9"});
    // Wire, material and core data are loaded and shown for the Cigre methods only.
    static const std::vector<std::string> drahtgruppe = [] {
        std::vector<std::string> g{"DrahtzahlLeiter", "DrahtdurchmesserLeiter", "DrahtlagenzahlLeiter", "Mantelquerschnitt",
                                   "Dichte_Leiterwerkstoff1", "c_leiter20", "beta_leiter20", "DrahtzahlTraeger",
                                   "DrahtdurchmesserTraeger", "KerndurchmesserTraeger", "KernquerschnittTraeger",
                                   "Dichte_traegerwerkstoff1", "c_traeger20", "beta_traeger20", "DC_Resist_traeger",
                                   "T_Koeff_DC_Resist_traeger_linear", "Label10", "Label11", "Label25", "Label27",
                                   "Label14", "Label19", "Label28", "Label32", "Line4_8", "Line4_9"};
        for (int i : {0, 1, 2, 3, 4, 5, 9, 10}) g.push_back("Label68_" + std::to_string(i));
        for (int i = 11; i <= 23; ++i) g.push_back("Label2_" + std::to_string(i));
        for (int i = 30; i <= 49; ++i) g.push_back("Label2_" + std::to_string(i));
        return g;
    }();
    if (rechnung_cigre601_merker != 1 && rechnung_cigre207_merker != 1)
        for (const std::string& n : drahtgruppe)
            // The busbar's wall thickness and material are loaded with the busbar.
            if (rechnung_TBB_merker != 1 || (n != "DrahtdurchmesserLeiter" && n != "Dichte_Leiterwerkstoff1" &&
                                             n != "c_leiter20" && n != "beta_leiter20"))
                m.erase(n);
    // The busbar has no resistance model.
    if (rechnung_TBB_merker == 1)
        for (const char* n : {"DCR_20", "ACDC_R_Option_Merker", "ACR_Frequenz_Qulim", "ACR1", "ACR2", "ACR3", "ACR4",
                              "ACR5", "ACR6", "TACR1", "TACR2", "TACR3", "TACR4", "TACR5", "TACR6"})
            m.erase(n);
    for (const char* n : weg) m.erase(n);
    return m;
}

// The loader's own display forms, which differ from those of the conductor import: the
// month without a leading zero, AC resistances and a zero coefficient through "#0.00###"
// and "###0.00#", the GMR box in the window colour, the ground-temperature box white.
// Their values are compared above.
std::map<std::string, std::string> Ohne_Ladeformen(std::map<std::string, std::string> m) {
    for (const char* n : {"Bezeichnung4", "Label29", "Label30", "Label31", "Label34", "Label35", "Label38", "Label68_11",
                          "Label68_6", "Text41", "Text36"})
        m.erase(n);
    return m;
}

class Rundlauf : public LadeTest {
protected:
    // Saves the inputs, empties them and loads the row back without a message: the inputs
    // are those saved, apart from what the method does not store.
    void Speichern_und_zurueckladen() {
        const auto eingaben = Eingaben();
        Speichern();
        M01_Eingabe_zuruecksetzen();
        ASSERT_NE(Eingaben(), eingaben);
        F().SSTab1.SetTab(0);
        ui.clear();
        ASSERT_TRUE(S30_Access_Daten_einlesen());
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        DAO_Database.Close();
        EXPECT_EQ(Unterschiede(Ohne_Ungenutzte(eingaben), Ohne_Ungenutzte(Eingaben())), "");
    }
};

TEST_F(Rundlauf, EveryMethodAndModeLoadsBackToTheSameInputsWindowAndResults) {
    const Fall faelle[] = {
        {Methode::TB601, Gegeben::Temperatur, "80", 1},      {Methode::TB601, Gegeben::Teilleiterstrom, "500", 1},
        {Methode::TB601, Gegeben::Buendelstrom, "1000", 2},  {Methode::TB207, Gegeben::Temperatur, "80", 1},
        {Methode::TB207, Gegeben::Teilleiterstrom, "500", 2}, {Methode::TB207, Gegeben::Buendelstrom, "900", 3},
        {Methode::Webs, Gegeben::Temperatur, "80", 1},       {Methode::Webs, Gegeben::Teilleiterstrom, "500", 1},
        {Methode::Webs, Gegeben::Buendelstrom, "1200", 4},   {Methode::Kirn, Gegeben::Temperatur, "80", 1},
        {Methode::Kirn, Gegeben::Teilleiterstrom, "500", 2}, {Methode::Kirn, Gegeben::Buendelstrom, "1000", 2},
    };
    int gelaufen = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(Name(fall.methode)) + " " + std::to_string(static_cast<int>(fall.gegeben)) + " " +
                     fall.wert + " n=" + std::to_string(fall.teilleiter));
        M01_Eingabe_zuruecksetzen();
        Eingeben({fall.methode}, fall.gegeben, fall.wert, fall.teilleiter);
        // The table range is given.
        Form1& f = F();
        f.Text14.SetText("850");  // 900 W/m² puts the solar gain on a rounding edge of its display
        f.Text5.SetText(fall.gegeben == Gegeben::Temperatur ? "20" : "100");
        f.Text6.SetText(fall.gegeben == Gegeben::Temperatur ? "150" : "1000");
        Rechnen();
        f.SSTab1.SetTab(0);
        Rechnen();  // a second time: the first run of the process leaves one balance line empty
        const auto fenster = Fensterinhalt(F());
        ASSERT_NO_FATAL_FAILURE(Speichern_und_zurueckladen());

        ui.clear();
        Rechnen();
        for (const auto& m : ui.messages) ADD_FAILURE() << "message after loading: " << m.prompt;
        EXPECT_EQ(Unterschiede(Ohne_Ladeformen(Ohne_Ungenutzte(fenster)), Ohne_Ladeformen(Ohne_Ungenutzte(Fensterinhalt(F())))), "");
        ++gelaufen;
    }
    EXPECT_EQ(gelaufen, 12);
}

// A fraction typed into every box whose number the data set stores comes back as typed,
// so that the calculation after the loading is the one before the save: per method and
// given quantity (the bundle cases on two and three sub-conductors), every box shows its
// typed text again, the inputs are the same, and after the calculation so is the whole
// window with the result tab. The bundle current of 1000.7 A on three sub-conductors is
// stored only as 333.57 A per sub-conductor; it comes back as 1000.7. Whole-number boxes
// (date and time, range ends, seconds and minutes of a change) take whole numbers.
TEST_F(Rundlauf, FractionsTypedIntoEveryBoxComeBackAsTyped) {
    enum Wann { immer, Webs_Kirn, Kirn, Cigre, TB601 };
    struct Feld {
        ui::TextBox Form1::*box;
        const char* text;
        Wann wann;
    };
    const Feld felder[] = {
        {&Form1::Text3, "123,45", immer},   {&Form1::Text27, "10,25", immer},   {&Form1::Text25, "50,125", Webs_Kirn},
        {&Form1::Text24, "10,25", Webs_Kirn}, {&Form1::Text26, "15,5", Webs_Kirn}, {&Form1::Text11, "0,61", immer},
        {&Form1::Text1, "70,25", immer},     {&Form1::Text19, "35,25", immer},   {&Form1::Text36, "30,75", Kirn},
        {&Form1::Text37, "0,15", Kirn},     {&Form1::Text14, "1210,44", immer}, {&Form1::Text43, "0,45", Kirn},
        {&Form1::Text44, "312,5", Kirn},    {&Form1::Text45, "1,25", Kirn},     {&Form1::Text17, "50,5", immer},
        {&Form1::Text2, "0,55", immer},     {&Form1::Text31, "0,65", Cigre},    {&Form1::Text23, "1,55", TB601},
        {&Form1::Text7, "90,5", TB601},     {&Form1::Text40, "2,05", TB601},    {&Form1::Text41, "8,125", TB601},
        {&Form1::Text8, "0,35", immer},     {&Form1::Text9, "1,25", immer},     {&Form1::Text10, "2,5", immer},
        {&Form1::Text12, "5,125", immer},   {&Form1::Text13, "7,75", immer},    {&Form1::Text38, "10,5", immer},
        {&Form1::Text46, "512,26", immer},  {&Form1::Text47, "61,126", immer},
    };
    struct Last {
        Gegeben gegeben;
        const char* wert;
        int teilleiter;
        const char* text18;  // what the sub-conductor box shows ("" none)
        const char* text39;  // what the bundle box shows
    };
    const Last lasten[] = {
        {Gegeben::Temperatur, "80,5", 2, "", ""},
        {Gegeben::Teilleiterstrom, "345,67", 2, "345,67", "691,34"},
        {Gegeben::Buendelstrom, "1000,7", 3, "333,57", "1000,7"},
    };
    for (Methode methode : {Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn}) {
        for (const Last& last : lasten) {
            SCOPED_TRACE(std::string(Name(methode)) + " " + last.wert + " n=" + std::to_string(last.teilleiter));
            M01_Eingabe_zuruecksetzen();
            Eingeben({methode}, last.gegeben, last.wert, last.teilleiter);
            Form1& f = F();
            if (methode == Methode::TB601) f.Check7.SetValue(1);  // the GMR is given
            const auto gilt = [methode](Wann w) {
                switch (w) {
                    case immer: return true;
                    case Webs_Kirn: return methode == Methode::Webs || methode == Methode::Kirn;
                    case Kirn: return methode == Methode::Kirn;
                    case Cigre: return methode == Methode::TB601 || methode == Methode::TB207;
                    case TB601: return methode == Methode::TB601;
                }
                return false;
            };
            for (const Feld& feld : felder)
                if (gilt(feld.wann)) (f.*feld.box).SetText(feld.text);
            f.Text5.SetText(last.gegeben == Gegeben::Temperatur ? "20" : "100");
            f.Text6.SetText(last.gegeben == Gegeben::Temperatur ? "150" : "1000");
            Zeile(1, 2, "1234,5", "", "15", "30");
            Zeile(2, 1, "", "95,5", "10", "0");
            Rechnen();
            f.SSTab1.SetTab(0);
            Rechnen();  // a second time: the first run of the process leaves one balance line empty
            for (const auto& m : ui.messages) ADD_FAILURE() << "message before saving: " << m.prompt;
            if (last.gegeben != Gegeben::Temperatur) {
                EXPECT_EQ(f.Text18.Text(), last.text18);
                EXPECT_EQ(f.Text39.Text(), last.text39);
            }
            const auto fenster = Fensterinhalt(f);
            ASSERT_NO_FATAL_FAILURE(Speichern_und_zurueckladen());
            for (const Feld& feld : felder)
                if (gilt(feld.wann)) EXPECT_EQ((F().*feld.box).Text(), feld.text) << feld.text;
            EXPECT_EQ(F().Zustandsfelder(1)(0).Text(), "1234,5");
            EXPECT_EQ(F().Zustandsfelder(2)(1).Text(), "95,5");

            ui.clear();
            Rechnen();
            for (const auto& m : ui.messages) ADD_FAILURE() << "message after loading: " << m.prompt;
            if (last.gegeben != Gegeben::Temperatur) {
                EXPECT_EQ(F().Text18.Text(), last.text18);
                EXPECT_EQ(F().Text39.Text(), last.text39);
            }
            EXPECT_EQ(Unterschiede(Ohne_Ladeformen(Ohne_Ungenutzte(fenster)),
                                   Ohne_Ladeformen(Ohne_Ungenutzte(Fensterinhalt(F())))),
                      "");
        }
    }
}

// All six changes of state in use, each of the three kinds twice, every value distinct:
// the loaded row gives back each state's kind, its three given values in the variables
// and in its boxes, and the computed quantity empty and locked.
TEST_F(Rundlauf, AllSixChangesOfStateLoadBackEachToItsOwnRow) {
    M01_Eingabe_zuruecksetzen();
    Eingeben({Methode::TB601}, Gegeben::Temperatur, "80", 1);
    struct Zustand {
        int16_t art;          // 1 current, 2 end temperature, 3 period computed
        const char* box[4];   // current, temperature, minutes, seconds as typed ("" computed)
        double strom, temp, min, sec;
    };
    const Zustand z[6] = {
        {1, {"", "81", "11", "1"}, 0, 81, 11, 1},
        {2, {"602", "", "12", "2"}, 602, 0, 12, 2},
        {3, {"703", "83", "", ""}, 703, 83, 0, 0},
        {1, {"", "84", "14", "4"}, 0, 84, 14, 4},
        {2, {"605", "", "15", "5"}, 605, 0, 15, 5},
        {3, {"706", "86", "", ""}, 706, 86, 0, 0},
    };
    Form1& f = F();
    for (int k = 1; k <= 6; ++k) {
        const Zustand& s = z[k - 1];
        f.Zustandsoptionen(k)(s.art).SetValue(true);
        for (int e = 0; e <= 3; ++e)
            if (*s.box[e]) f.Zustandsfelder(k)(e).SetText(s.box[e]);
    }
    const auto eingaben = Eingaben();
    Speichern();
    M01_Eingabe_zuruecksetzen();
    ASSERT_NE(Eingaben(), eingaben);
    ui.clear();
    ASSERT_TRUE(S30_Access_Daten_einlesen());
    EXPECT_TRUE(ui.messages.empty());
    DAO_Database.Close();
    EXPECT_EQ(Unterschiede(Ohne_Ungenutzte(eingaben), Ohne_Ungenutzte(Eingaben())), "");

    const struct {
        int16_t& art;
        double &strom, &temp, &min, &sec;
    } var[6] = {{Z1_merker, Z1_Strom, Z1_TEMP, Z1_min, Z1_sec}, {Z2_merker, Z2_Strom, Z2_TEMP, Z2_min, Z2_sec},
                {Z3_merker, Z3_Strom, Z3_TEMP, Z3_min, Z3_sec}, {Z4_merker, Z4_Strom, Z4_TEMP, Z4_min, Z4_sec},
                {Z5_merker, Z5_Strom, Z5_TEMP, Z5_min, Z5_sec}, {Z6_merker, Z6_Strom, Z6_TEMP, Z6_min, Z6_sec}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const Zustand& s = z[k - 1];
        EXPECT_EQ(var[k - 1].art, s.art);
        EXPECT_DOUBLE_EQ(var[k - 1].strom, s.strom);
        EXPECT_DOUBLE_EQ(var[k - 1].temp, s.temp);
        EXPECT_DOUBLE_EQ(var[k - 1].min, s.min);
        EXPECT_DOUBLE_EQ(var[k - 1].sec, s.sec);
        for (int el = 1; el <= 3; ++el) EXPECT_EQ(F().Zustandsoptionen(k)(el).Value(), el == s.art) << el;
        for (int e = 0; e <= 3; ++e) {
            EXPECT_EQ(F().Zustandsfelder(k)(e).Text(), s.box[e]) << e;
            EXPECT_EQ(F().Zustandsfelder(k)(e).Enabled(), *s.box[e] != 0) << e;
        }
    }
}

// The reference conductors of the engine tests, put straight into the input state with a
// given temperature or current, saved and loaded back.
TEST_F(Rundlauf, EveryReferenceCaseLoadsBackToTheSameInputs) {
    const struct {
        const char* name;
        void (*setzen)();
        bool temperatur;
    } faelle[] = {
        {"TB 601", [] { rechnung_cigre601_merker = 1; Tb601ReferenceConductor(); Tb601ReferenceMasses(); }, true},
        {"TB 601, current", [] { rechnung_cigre601_merker = 1; Tb601ReferenceConductor(); Tb601ReferenceMasses(); }, false},
        // A non-magnetic core: its knee point, both radial conductivities and a given GMR
        // belong to this type as to the steel-cored one.
        {"TB 601, non-magnetic core",
         [] {
             rechnung_cigre601_merker = 1;
             Tb601ReferenceConductor();
             Tb601ReferenceMasses();
             conductor_type = 4;
             KniepunktTemperatur = 95.0f;
             radialthermalconductivity_unter_KPT = 1.5f;
             radialthermalconductivity_ueber_KPT = 0.75f;
             GMR_Merker = 1;
             GMR = 11.75f;
             DrahtzahlTraeger = 1;
             KerndurchmesserTraeger = 7.1;
             DrahtdurchmesserTraeger = 7.1;
             Dichte_traegerwerkstoff1 = 1800;
             c_traeger20 = 800;
             beta_traeger20 = 0.5;
         },
         true},
        {"TB 207", [] { Tb207ReferenceOverheadConductor(); }, false},
        {"busbar", [] { Tb207ReferenceOverheadConductor(); Tb207ReferenceBusbar(); }, true},
        {"Webs", [] { rechnung_webs_merker = 1; WebsKirnReferenceConductor(); }, true},
        {"Kirn", [] { rechnung_kirn_merker = 1; WebsKirnReferenceConductor(); }, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        M01_Eingabe_zuruecksetzen();
        fall.setzen();
        // The input window keeps the directions from north beside those of the formulas.
        Seilrichtung_Nord = Winkel_S_S + 180;
        Windrichtung_Nord = Winkel_W_S + 180;
        Anzahl_Teilleiter = 1;
        Leitertemp_Merker = fall.temperatur ? -1 : 0;
        Stromstaerke_Merker = fall.temperatur ? 0 : -1;
        Stromstaerkebuendel_Merker = 0;
        if (fall.temperatur) {
            Leitertemp = 80;
            Temp_min = 20;
            Temp_max = 150;
            Schrittweite_Temp = 10;
        } else {
            Stromstaerke = "500";
            Stromstaerke_Buendel = "500";
            Strom_min = 100;
            Strom_max = 1000;
            Schrittweite_Strom = 50;
        }
        const auto eingaben = Eingaben();
        Speichern();
        M01_Eingabe_zuruecksetzen();
        ui.clear();
        ASSERT_TRUE(S30_Access_Daten_einlesen());
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        DAO_Database.Close();
        EXPECT_EQ(Unterschiede(Ohne_Ungenutzte(eingaben), Ohne_Ungenutzte(Eingaben())), "");
    }
}

}  // namespace
}  // namespace ladetest
