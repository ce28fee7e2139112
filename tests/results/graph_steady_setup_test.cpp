// The steady diagram's set-up over stand-in engines: ranges of both modes from the
// range pass, scale, unit and condition texts, and the refusals that close the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/diagram_display_state.h"
#include "results/frm_graph_steady.h"
#include "results/s11_graph_steady.h"
#include "tables_fixture.h"

// Checks the steady diagram window's loading. Before the window opens, a range pass runs the
// chosen engine at the two ends of the swept range and sets the diagram minimum and maximum. The
// axis division texts, the auxiliary-line units and the condition texts are all derived from those
// two values. SetUp fills in the conductor and weather values and the _Sicherung copies the
// diagram button would have saved, because loading and closing restore inputs from them. Each test
// sets mode, method flag, winds and range, calls G(), and then checks the runs recorded in
// stellvertreter::laeufe, the globals and the label captions. An end without result makes loading
// refuse with one critical message and leaves the window closed.
class GraphSteadyTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Bezeichnung1 = "  Al/St 240/40 ";
        Bezeichnung2 = "243-AL1/39-ST1A";
        Norm = "DIN 48204";
        Winkel_Wind_Leiter = 45;
        Globalstrahlung = 900;
        // what the diagram button saves before it opens the window
        Leitertemp_Sicherung = Leitertemp;
        Leitertemp_webs_Sicherung = Leitertemp_webs;
        Leitertemp_kirn_Sicherung = Leitertemp_kirn;
        Windgeschwindigkeit_Sicherung = Windgeschwindigkeit;
        Strom_webs_Sicherung = Strom_webs;
        Strom_kirn_Sicherung = Strom_kirn;
        Stromstaerke_Sicherung = 500;
    }
    // The window loads on first access through ui::Default, so a call after Unload runs the whole
    // set-up again.
    static frm_graph_steady& G() { return ui::Default<frm_graph_steady>(); }
    // Refusals during loading show up as the window not being loaded afterwards.
    static bool Offen() { return ui::IsLoaded<frm_graph_steady>(); }
    // Collects captions from von to bis inclusive. For example, Label3 from 0 to 10 gives the
    // eleven x-axis division texts.
    static std::vector<std::string> Texte(const ui::Array<ui::Label>& a, int von, int bis) {
        std::vector<std::string> v;
        for (int i = von; i <= bis; ++i) v.push_back(a(i).Caption());
        return v;
    }
};

TEST_F(GraphSteadyTest, TemperatureModeScalesFromTheRangePass) {
    // TB 601 stand-in T = 20 + I/10 + v: lower end 100 A at 5 m/s -> 35, upper end 350 A at 0 m/s -> 55
    Temperaturmodus();
    rechnung_cigre601_merker = 1;
    // Empty wind entries are skipped. The lower end runs at the strongest wind (5) and the upper
    // end at the weakest (0), giving 35 and 55 as the diagram's temperature ends.
    Winde({"5", "", "0", "2", "", "5"});
    Strombereich(100, 350, 50);
    frm_graph_steady& g = G();
    ASSERT_TRUE(Offen());
    ASSERT_EQ(stellvertreter::laeufe.size(), 2u);
    EXPECT_EQ(stellvertreter::laeufe[0].strom, "100");
    EXPECT_EQ(stellvertreter::laeufe[0].wind, 5);
    EXPECT_EQ(stellvertreter::laeufe[1].strom, "350");
    EXPECT_EQ(stellvertreter::laeufe[1].wind, 0);
    EXPECT_EQ(Diagramm_Temp_min, 35);
    EXPECT_EQ(Diagramm_Temp_max, 55);
    // The 250 A span over ten divisions gives 25 A steps. The auxiliary unit is a fifth of a step,
    // 5,0 A, written with a decimal comma.
    EXPECT_EQ(Texte(g.Label3, 0, 10), (std::vector<std::string>{"100", "125", "150", "175", "200", "225", "250",
                                                                 "275", "300", "325", "350"}));
    EXPECT_EQ(g.Label7.Caption(), "1 Hilfslinieneinheit x-Achse = 5,0 A");
    // The 20 K span over eight divisions gives 2,5 K steps, and a fifth of that gives the 0,5 °C
    // auxiliary unit.
    EXPECT_EQ(Texte(g.Label2, 0, 8), (std::vector<std::string>{"35,0", "37,5", "40,0", "42,5", "45,0", "47,5", "50,0",
                                                                "52,5", "55,0"}));
    EXPECT_EQ(g.Label8.Caption(), "1 Hilfslinieneinheit y-Achse = 0,5 °C");
    EXPECT_EQ(g.Label1.Caption(), "I / A");
    EXPECT_EQ(g.Label1.ForeColor(), 0xFF);
    EXPECT_EQ(g.Label10.Caption(), "T /°C");
    EXPECT_EQ(g.Label10.ForeColor(), 0xFFFF00);
    // In temperature mode the current unit text Label7 sits at 5450 and Label8 at 828; current
    // mode swaps the two.
    EXPECT_EQ(g.Label7.Left(), 5450);
    EXPECT_EQ(g.Label8.Left(), 828);
    // the sweep has put its inputs back; the series is over
    EXPECT_EQ(Stromstaerke, "500");
    // 0.6 is the wind speed saved in SetUp, so the sweep's last wind was not left behind.
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Serienrechnung_Merker, vbFalse);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GraphSteadyTest, SmallCurrentSpanGetsOneDecimalAndSmallTemperatureSpanTwo) {
    // 100..150 A: division 5 A; T from 20+10+1 = 31 to 20+15+1 = 36, span 5 K
    Temperaturmodus();
    rechnung_cigre601_merker = 1;
    Winde({"1"});
    Strombereich(100, 150, 10);
    frm_graph_steady& g = G();
    // A 50 A span gives 5 A divisions. Inner labels get one decimal, and the last one shows the
    // upper end 150 as it stands.
    EXPECT_EQ(Texte(g.Label3, 0, 10), (std::vector<std::string>{"100,0", "105,0", "110,0", "115,0", "120,0", "125,0",
                                                                 "130,0", "135,0", "140,0", "145,0", "150"}));
    EXPECT_EQ(g.Label7.Caption(), "1 Hilfslinieneinheit x-Achse = 1,0 A");
    // division 0.625 K
    EXPECT_EQ(g.Label2(1).Caption(), "31,63");
    // Inner labels are rounded to two decimals (31 + 0,625 = 31,625 shows as 31,63), while the top
    // label shows 36,0. The auxiliary unit is 0,625 / 5 = 0,125 °C.
    EXPECT_EQ(g.Label2(8).Caption(), "36,0");
    EXPECT_EQ(g.Label8.Caption(), "1 Hilfslinieneinheit y-Achse = 0,125 °C");
}

TEST_F(GraphSteadyTest, CurrentModeScalesInBundleCurrents) {
    // TB 601 stand-in I = 100 + T + 10 v: lower end 20 °C at 1 m/s -> 130, upper end 40 °C at 3 m/s -> 170
    Strommodus();
    Anzahl_Teilleiter = 2;
    rechnung_cigre601_merker = 1;
    Winde({"3", "1"});
    Temperaturbereich(20, 40, 10);
    LangId = 2;
    frm_graph_steady& g = G();
    ASSERT_TRUE(Offen());
    EXPECT_EQ(stellvertreter::laeufe[0].leitertemp, 20);
    EXPECT_EQ(stellvertreter::laeufe[0].wind, 1);
    EXPECT_EQ(stellvertreter::laeufe[1].leitertemp, 40);
    EXPECT_EQ(stellvertreter::laeufe[1].wind, 3);
    EXPECT_EQ(Diagramm_Strom_min, 130);
    EXPECT_EQ(Diagramm_Strom_max, 170);
    EXPECT_EQ(Diagramm_Strombereich, 80);
    // 20 K over ten divisions gives 2 K per step and 0,4 °C per auxiliary line. The end labels
    // show the range ends without decimals.
    EXPECT_EQ(Texte(g.Label3, 0, 10), (std::vector<std::string>{"20", "22,0", "24,0", "26,0", "28,0", "30,0", "32,0",
                                                                 "34,0", "36,0", "38,0", "40"}));
    EXPECT_EQ(g.Label8.Caption(), "1 auxiliary line unit x axis = 0,4 °C");
    // 80 A over eight steps gives 10 A per step and a 2,0 A auxiliary unit. Label7 and Label8 have
    // swapped roles and positions against temperature mode.
    EXPECT_EQ(Texte(g.Label2, 0, 8), (std::vector<std::string>{"260,0", "270,0", "280,0", "290,0", "300,0", "310,0",
                                                                "320,0", "330,0", "340,0"}));
    EXPECT_EQ(g.Label7.Caption(), "1 auxiliary line unit y axis = 2,0 A");
    EXPECT_EQ(g.Label1.Caption(), "T /°C");
    EXPECT_EQ(g.Label10.Caption(), "I / A");
    EXPECT_EQ(g.Label8.Left(), 5450);
    EXPECT_EQ(g.Label7.Left(), 828);
    // The conductor temperature is back at the saved 80 after the sweep.
    EXPECT_EQ(Leitertemp, 80);
}

// With Umgebungstemperaturmerker set, the ambient temperature is the swept variable. The lower end
// runs at the highest ambient (40) with the weakest wind, the upper end at 20 with the strongest,
// and the conductor temperature stays at 80 in both runs.
TEST_F(GraphSteadyTest, AmbientSweepRunsTheLowerEndAtTheHighestAmbientTemperature) {
    // I = 100 + 80 + 10 v + (ambient - 35): lower 40 °C at 1 m/s -> 195, upper 20 °C at 5 m/s -> 215
    Strommodus();
    Umgebungstemperaturmerker = 1;
    rechnung_cigre601_merker = 1;
    Winde({"1", "5"});
    Temperaturbereich(20, 40, 10);
    frm_graph_steady& g = G();
    ASSERT_TRUE(Offen());
    ASSERT_EQ(stellvertreter::laeufe.size(), 2u);
    EXPECT_EQ(stellvertreter::laeufe[0].umgebung, 40);
    // The ground temperature is set to the same value as the ambient in each range-pass run.
    EXPECT_EQ(stellvertreter::laeufe[0].boden, 40);
    EXPECT_EQ(stellvertreter::laeufe[0].wind, 1);
    EXPECT_EQ(stellvertreter::laeufe[1].umgebung, 20);
    EXPECT_EQ(stellvertreter::laeufe[1].wind, 5);
    for (const auto& l : stellvertreter::laeufe) EXPECT_EQ(l.leitertemp, 80);
    EXPECT_EQ(Diagramm_Strom_min, 195);
    EXPECT_EQ(Diagramm_Strom_max, 215);
    EXPECT_EQ(g.Label2(8).Caption(), "215,0");
    // After loading, ambient and ground read 35 and 30 again, not the swept 40 and 20.
    EXPECT_EQ(Umgebungstemperatur, 35);
    EXPECT_EQ(Bodentemp, 30);
}

// Label4 rows hold the trimmed designations with the standard and bundle text, then the wind angle
// and the solar heating. The last row gives the ambient temperature, or the fixed conductor
// temperature when the ambient is swept.
TEST_F(GraphSteadyTest, ConditionTextsNameConductorBundleAndWeather) {
    struct Fall {
        int16_t lang, teilleiter;
        bool umgebung;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        {1, 2, false,
         {"Al/St 240/40   243-AL1/39-ST1A   DIN 48204   Doppel-Leiter", "Winkel Wind /Leiter : 45 °",
          "Globalstrahlung : 900 W/qm", "Umgebungstemperatur : 35,0 °C"}},
        {2, 1, false,
         {"Al/St 240/40   243-AL1/39-ST1A   DIN 48204   single conductor", "Angle wind / conductor : 45 °",
          "Solar heating : 900 W/qm", "Ambient temperature : 35,0 °C"}},
        {1, 8, true,
         {"Al/St 240/40   243-AL1/39-ST1A   DIN 48204   8er-Leiter", "Winkel Wind /Leiter : 45 °",
          "Globalstrahlung : 900 W/qm", "Leitertemperatur = 80 C°"}},
        {2, 3, true,
         {"Al/St 240/40   243-AL1/39-ST1A   DIN 48204   3-conductor-bundle", "Angle wind / conductor : 45 °",
          "Solar heating : 900 W/qm", "Conductor temperature = 80 C°"}},
    };
    // ambient swept: 185 (30 °C, 1 m/s) .. 195 (20 °C, 3 m/s); conductor temperature swept: 130 .. 160
    rechnung_cigre601_merker = 1;
    Winde({"1", "3"});
    Temperaturbereich(20, 30, 10);
    // Each case is unloaded at its end so that the next G() loads again with the new language,
    // bundle and mode.
    for (const Fall& c : faelle) {
        LangId = c.lang;
        Anzahl_Teilleiter = c.teilleiter;
        Umgebungstemperaturmerker = c.umgebung ? 1 : 0;
        frm_graph_steady& g = G();
        EXPECT_EQ(Texte(g.Label4, 0, 3), c.texte);
        g.Unload();
    }
    // every bundle text in both languages
    Umgebungstemperaturmerker = 0;
    for (int16_t n = 1; n <= 8; ++n) {
        for (int16_t lang : {1, 2}) {
            LangId = lang;
            Anzahl_Teilleiter = n;
            frm_graph_steady& g = G();
            // Buendeltexte starts at 0, so n sub-conductors use entry n - 1.
            const Diagrammtext& t = Buendeltexte[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(g.Label4(0).Caption(), "Al/St 240/40   243-AL1/39-ST1A   DIN 48204   " +
                                                 std::string(lang == 1 ? t.de : t.en));
            g.Unload();
        }
    }
}

// Each row chooses mode, engine and failing end. The message's first line depends on language,
// engine, mode and end, as the table lists, and the rest depends on language only.
TEST_F(GraphSteadyTest, EngineWithoutResultInTheRangePassClosesTheWindowWithOneMessage) {
    struct Fall {
        bool strommodus, tb207, oben;
        int16_t lang;
        const char* erste_zeile;
    };
    const Fall faelle[] = {
        {false, true, false, 1, "Die Berechnungsiteration nach Cigre TB 207"},
        {false, false, true, 2, "The calculation by Cigre TB 601"},
        {true, true, true, 1, "Die Berechnungsiteration nach Cigre TB 207 / TBB"},
        {true, true, false, 2, "The calculation by Cigre TB 207 / TBB"},
        {true, false, false, 2, "The calculation by Cigre TB 601"},
        {true, false, true, 2, "The calculation by Cigre 601"},
        {true, false, true, 1, "Die Berechnungsiteration nach Cigre TB 601"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.erste_zeile);
        LangId = c.lang;
        if (c.strommodus) Strommodus();
        else Temperaturmodus();
        rechnung_cigre601_merker = c.tb207 ? 0 : 1;
        rechnung_cigre207_merker = c.tb207 ? 1 : 0;
        Winde({"1", "3"});
        Temperaturbereich(20, 60, 10);
        Strombereich(100, 300, 100);
        // The failing end is recognised from the run itself: in current mode the upper end is the
        // 60 °C run, in temperature mode the 300 A run.
        auto faellt = [&c](const stellvertreter::Lauf& l) {
            const bool oben = c.strommodus ? l.leitertemp == 60 : l.strom == "300";
            return oben == c.oben;
        };
        // Both engines get the same predicate, so the row's method flags alone decide which one
        // fails.
        stellvertreter::tb601_faellt = faellt;
        stellvertreter::tb207_faellt = faellt;
        ui.clear();
        G();
        EXPECT_FALSE(Offen());
        ASSERT_EQ(ui.messages.size(), 1u);
        const std::string rest = c.lang == 1 ? "ergab kein brauchbares Ergebnis!\n\rBitte überprüfen Sie ihre "
                                               "Eingabedaten auf Plausibilität\n\rund Realitätsnähe !\n\r"
                                             : "did not lead to a result!\n\rPlease check your input data \n\rif "
                                               "they are in range of reality !\n\r";
        EXPECT_EQ(ui.messages[0].prompt, std::string(c.erste_zeile) + "\n\r" + rest);
        EXPECT_EQ(ui.messages[0].title, "S11_frm_graph_steady_load");
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        // Both engine error texts stay empty, so the single message comes from the window's
        // loading.
        EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());
        EXPECT_TRUE(ST_CigreTB207_Fehlertext.empty());
        // After the refusal the series flag is cleared, and current, conductor temperature and
        // wind are back at their saved values.
        EXPECT_EQ(Serienrechnung_Merker, vbFalse);
        EXPECT_EQ(Stromstaerke, "500");
        EXPECT_EQ(Leitertemp, 80);
        EXPECT_EQ(Windgeschwindigkeit, 0.6);
    }
}

// Covers four unbounded ranges: Webs without temperature at one or both ends, no method chosen,
// and ends giving equal results.
TEST_F(GraphSteadyTest, RangeWithoutSpanOrWithAnEndWithoutResultIsRefused) {
    struct Fall {
        const char* name;
        std::function<void()> einrichten;
    };
    const Fall faelle[] = {
        {"Webs finds no temperature at either end",
         [] {
             rechnung_webs_merker = 1;
             stellvertreter::webs_grenze = 0;
         }},
        {"Webs finds none at the upper end",
         [] {
             rechnung_webs_merker = 1;
             stellvertreter::webs_grenze = 250;
         }},
        {"no method chosen", [] {}},
        {"both ends equal", [] { rechnung_cigre207_merker = 1; }},  // T = 30 + I/20 at 100 A both ends
    };
    Temperaturmodus();
    Winde({"1"});
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        // Flags and the Webs limit are reset on each pass, so a case sees only what its own setup
        // function sets. A limit of 1e9 lets Webs succeed everywhere.
        rechnung_webs_merker = rechnung_cigre207_merker = 0;
        stellvertreter::webs_grenze = 1e9;
        // The equal-ends case uses 100..100 A, so both range-pass runs give the same temperature.
        Strombereich(100, std::string(c.name) == "both ends equal" ? 100 : 300, 100);
        c.einrichten();
        ui.clear();
        G();
        EXPECT_FALSE(Offen());
        ASSERT_EQ(ui.messages.size(), 1u);
        // Every case gets the same message text, with the window's load routine as title.
        EXPECT_EQ(ui.messages[0].prompt,
                  "Der Wertebereich des Diagramms kann nicht bestimmt werden:\n\ran einem Ende des Bereiches wurde "
                  "kein Ergebnis gefunden.\n\rBitte überprüfen Sie ihre Eingabedaten !\n\r");
        EXPECT_EQ(ui.messages[0].title, "S11_frm_graph_steady_load");
        EXPECT_EQ(Serienrechnung_Merker, vbFalse);
    }
}

// Loading rebuilds the wind list from "5", "", "0,6", "2", "", "5". The empty entries are dropped,
// "0,6" is read with a decimal comma, and the repeated 5 still counts, giving 4 speeds with
// minimum 0.6 and maximum 5.
TEST_F(GraphSteadyTest, WindListIsBuiltAtLoadingAndTheWebsQuestionsReset) {
    Temperaturmodus();
    rechnung_kirn_merker = 1;
    Winde({"5", "", "0,6", "2", "", "5"});
    Strombereich(100, 300, 100);
    Wind90_Antwort = 2;
    Grashof_Antwort = 6;
    G();
    EXPECT_EQ(Windgeschwindigkeiten_Anzahl, 4);
    // The minimum compares equal only to 0.6 rounded through float, so it is held in single
    // precision.
    EXPECT_EQ(Windgeschwindigkeit_min, static_cast<double>(0.6f));
    EXPECT_EQ(Windgeschwindigkeit_max, 5);
    // Both Webs answers are reset to 0 during loading.
    EXPECT_EQ(Wind90_Antwort, 0);
    EXPECT_EQ(Grashof_Antwort, 0);
    // the lower end at the strongest wind, the upper end at the weakest
    EXPECT_EQ(stellvertreter::laeufe[0].wind, 5);
    EXPECT_EQ(stellvertreter::laeufe[1].wind, static_cast<double>(0.6f));
}
