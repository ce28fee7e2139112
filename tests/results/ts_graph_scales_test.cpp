// Scales, grid-unit texts, legend, grid and window placement set when the transient
// diagram window loads. Expected values worked out by hand from the axis rules.
#include <cmath>

#include "results/ts_graph_captions.h"
#include "tdiagram_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// One time-axis case. dauern become active records 1, 2, … in order, and the other fields are what
// the loaded window must show. gesamt is in seconds, and einheit is the step between two of the
// eleven Label3 texts, in seconds up to 300 s and in minutes above.
struct Zeitfall {
    const char* name;
    std::vector<std::pair<int16_t, int16_t>> dauern;  // (min, sec) of active records 1, 2, ...
    int32_t gesamt;
    double einheit;
    const char* titel;
    const char* einheit_text;
    Texts labels;  // Label3(0..10)
};

}  // namespace

// Each case follows the same rule: the label step is the total divided by 10, and the grid unit is
// the total divided by 50, shown to one decimal. For example, 301 s is 5.017 min, so the step is
// 0.5017 and the grid unit is 0.1003, written as 0.1.
TEST_F(TdiagramTest, TimeAxisInSecondsUpTo300AndInMinutesAbove) {
    const std::vector<Zeitfall> faelle{
        {"300 s", {{2, 30}, {2, 30}}, 300, 30.0, "Zeit / sec", "1 Hilfslinieneinheit Zeit  = 6.0 sec",
         {"0", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}},
        {"301 s", {{5, 0}, {0, 1}}, 301, 301.0 / 600, "Zeit / min", "1 Hilfslinieneinheit Zeit  = 0.1 min",
         {"0", "0.5", "1.0", "1.51", "2.01", "2.51", "3.01", "3.51", "4.01", "4.52", "5.02"}},
        {"99 s", {{1, 9}, {0, 30}}, 99, 9.9, "Zeit / sec", "1 Hilfslinieneinheit Zeit  = 2.0 sec",
         {"0", "9.9", "19.8", "29.7", "39.6", "49.5", "59.4", "69.3", "79.2", "89.1", "99.0"}},
        {"100 s", {{1, 40}}, 100, 10.0, "Zeit / sec", "1 Hilfslinieneinheit Zeit  = 2.0 sec",
         {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        // minutes and seconds summed separately: 61 min + 119 s
        {"3779 s", {{30, 59}, {31, 60}}, 3779, 3779.0 / 600, "Zeit / min", "1 Hilfslinieneinheit Zeit  = 1.3 min",
         {"0", "6.3", "12.6", "18.9", "25.19", "31.49", "37.79", "44.09", "50.39", "56.69", "62.98"}},
    };
    for (const Zeitfall& c : faelle) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the previous case's records would still count toward the
        // total.
        Zustand16.clear();
        // Records are numbered from 1. A 2 in the second argument marks a record active and 0
        // marks it inactive, as records 6 here and 2 in the current test show.
        int16_t k = 1;
        for (auto [m, s] : c.dauern) State(k++, 2, 700, 60, m, s);
        // an inactive record adds nothing
        State(6, 0, 700, 60, 50, 0);
        // Loading the window computes the scales and fills the labels. Unload at the end lets the
        // next F() load afresh.
        frm_graph_unsteady& f = F();
        EXPECT_EQ(TS_Graph_Skala.Zeitdauer_gesamt, c.gesamt);
        EXPECT_DOUBLE_EQ(TS_Graph_Skala.Einheit_Zeit, c.einheit);
        EXPECT_EQ(f.Label1.Caption(), c.titel);
        EXPECT_EQ(f.Label14.Caption(), c.einheit_text);
        EXPECT_EQ(Captions(f.Label3), c.labels);
        f.Unload();
    }
    // Only the last case remains. 30+31 = 61 min and 59+60 = 119 s are kept unnormalised, and
    // 61·60 + 119 gives the 3779 s total.
    EXPECT_EQ(TS_Graph_Skala.Summe_Minuten, 61);
    EXPECT_EQ(TS_Graph_Skala.Summe_Sekunden, 119);
}

// Print language 2 switches the texts to English. 10 min is 600 s, above 300, so the axis is in
// minutes, and 600/50 = 12 s is 0.2 min.
TEST_F(TdiagramTest, EnglishTimeAxisTexts) {
    LangId_print = 2;
    State(1, 2, 700, 60, 10, 0);
    EXPECT_EQ(F().Label1.Caption(), "Time / min");
    EXPECT_EQ(F().Label14.Caption(), "1 line unit time = 0.2 min");
    F().Unload();
    // Changed directly on record 1 after Unload: 1 min 0 s is 60 s, within 300, so the axis is in
    // seconds, and 60/50 = 1.2.
    Zustand16(1).min = 1;
    EXPECT_EQ(F().Label1.Caption(), "Time / sec");
    EXPECT_EQ(F().Label14.Caption(), "1 line unit time = 1.2 sec");
}

TEST_F(TdiagramTest, CurrentAxisSpansTheCurrentsAndIsLabelledWithTheBundleCurrent) {
    // initial 600 A; an inactive record of 5000 A does not widen the axis
    State(1, 2, 1200, 90, 5, 0);
    State(2, 0, 5000, 400, 5, 0);
    State(3, 2, 900, 80, 5, 0);
    frm_graph_unsteady& f = F();
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strom_Achse_min, 600);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strom_Achse_max, 1200);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strombereich, 600);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Einheit_Strom, 75);
    EXPECT_EQ(Captions(f.Label6), (Texts{"600", "675", "750", "825", "900", "975", "1050", "1125", "1200"}));
    EXPECT_EQ(f.Label7.Caption(), "1 Hilfslinieneinheit Strom  = 15.0 A");
    f.Unload();

    // two sub-conductors: labels and grid unit show twice the per-sub-conductor value
    Anzahl_Teilleiter = 2;
    F();
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strom_Achse_max, 1200);
    EXPECT_EQ(Captions(F().Label6), (Texts{"1200", "1350", "1500", "1650", "1800", "1950", "2100", "2250", "2400"}));
    EXPECT_EQ(F().Label7.Caption(), "1 Hilfslinieneinheit Strom  = 30.0 A");
}

// The start value and both records at 500 A leave no span, so the axis runs from 0 to twice the
// value.
TEST_F(TdiagramTest, EqualCurrentsGiveAnAxisFromZeroToTwice) {
    Anzahl_Teilleiter = 4;
    Zustand0_Strom = 500;
    State(1, 2, 500, 60, 5, 0);
    State(2, 2, 500, 60, 5, 0);
    frm_graph_unsteady& f = F();
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strom_Achse_min, 0);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strom_Achse_max, 1000);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strombereich, 1000);
    // 0, n·I/4, …, 2·n·I with n = 4, I = 500
    EXPECT_EQ(Captions(f.Label6), (Texts{"0", "500", "1000", "1500", "2000", "2500", "3000", "3500", "4000"}));
}

TEST_F(TdiagramTest, TemperatureAxisFromTheStoredTemperaturesOnly) {
    // Active temperatures 80.4 and 65 with a lower end of 50 give a span of 30.4. That is 30.4/8 =
    // 3.8 per label, and 30.4/40 = 0.76, shown as 0.8 °C. The inactive 300 would otherwise set the
    // top.
    State(1, 2, 1200, 80.4, 5, 0);
    State(2, 2, 900, 65, 5, 0);
    State(4, 0, 900, 300, 5, 0);  // inactive
    frm_graph_unsteady& f = F();
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Temp_Achse_min, 50);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Temp_Achse_max, 80.4);
    EXPECT_NEAR(TS_Graph_Skala.Temperaturbereich, 30.4, 1e-12);
    EXPECT_NEAR(TS_Graph_Skala.Einheit_Temp, 3.8, 1e-12);
    EXPECT_EQ(Captions(f.Label2), (Texts{"50.0", "53.8", "57.6", "61.4", "65.2", "69.0", "72.8", "76.6", "80.4"}));
    EXPECT_EQ(f.Label8.Caption(), "1 Hilfslinieneinheit Temperatur  = 0.8 °C");
}

TEST_F(TdiagramTest, Tb601ScalesGoToItsOwnRecordAndTimeToTheCommonOne) {
    // Only the TB 601 flag is set. The 2 min record gives 120 s in the shared TS_Graph_Skala,
    // while the current and temperature ends go to TS_Graph_Skala_TB601.
    rechnung_cigre207_merker = 0;
    rechnung_cigre601_merker = 1;
    State(1, 2, 1000, 70, 2, 0);
    F();
    EXPECT_EQ(TS_Graph_Skala.Zeitdauer_gesamt, 120);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala_TB601.Strom_Achse_max, 1000);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala_TB601.Temp_Achse_max, 70);
    EXPECT_DOUBLE_EQ(TS_Graph_Skala.Strombereich, 0);  // the TB 207 fields are left alone
}

TEST_F(TdiagramTest, AnAxisWithoutSpanGetsAPositiveBand) {
    struct Fall {
        double wert;
        double min, max;
    };
    // positive: 0 .. 2v as the doubling rule; 0 and negative values, where that rule has
    // no span, a band of their own
    for (const Fall& c : {Fall{300, 0, 600}, Fall{0, 0, 1}, Fall{-5, -10, 0}}) {
        SCOPED_TRACE(c.wert);
        Zustand0_Strom = c.wert;
        Zustand0_Temp = c.wert;
        Zustand16.clear();
        State(1, 2, c.wert, c.wert, 5, 0);
        // TS_Achse_bilden is called directly with the start value and the record member to read.
        // In each case einheit is the span over 8: 600/8 = 75 for 300, and 1/8 for 0.
        const TS_Achse a = TS_Achse_bilden(c.wert, &ChangeOfState::Strom);
        EXPECT_DOUBLE_EQ(a.min, c.min);
        EXPECT_DOUBLE_EQ(a.max, c.max);
        EXPECT_DOUBLE_EQ(a.bereich, c.max - c.min);
        EXPECT_DOUBLE_EQ(a.einheit, (c.max - c.min) / 8);
        F();
        // The loaded window must also end with a nonzero span on both axes, with temperature
        // taking the same band as current.
        EXPECT_GT(TS_Graph_Skala.Strombereich, 0);
        EXPECT_GT(TS_Graph_Skala.Temperaturbereich, 0);
        EXPECT_DOUBLE_EQ(TS_Graph_Skala.Temp_Achse_min, c.min);
        F().Unload();
    }
}

TEST_F(TdiagramTest, LegendNamesConductorBundleAndConditions) {
    // These texts have leading and trailing blanks; the legend trims each one and joins them with
    // three spaces.
    Bezeichnung1 = "  Al/St 264/34 ";
    Bezeichnung2 = " 264-AL1/34-ST1A";
    Norm = "EN 50182  ";
    Windgeschwindigkeit = 0.6;
    Winkel_Wind_Leiter = 90;
    Umgebungstemperatur = 35;
    Globalstrahlung = 900;
    State(1, 2, 700, 60, 5, 0);
    const char* de[] = {"Einzel-Leiter", "Doppel-Leiter", "3er-Leiter", "4er-Leiter",
                        "5er-Leiter",    "6er-Leiter",    "7er-Leiter", "8er-Leiter"};
    const char* en[] = {"single conductor",   "2-conductor-bundle", "3-conductor-bundle", "4-conductor-bundle",
                        "5-conductor-bundle", "6-conductor-bundle", "7-conductor-bundle", "8-conductor-bundle"};
    for (int16_t sprache : {1, 2}) {
        LangId_print = sprache;
        // 0 and 9 lie outside the eight bundle names, so the legend ends in the separator with no
        // bundle text.
        for (int16_t n = 0; n <= 9; ++n) {
            SCOPED_TRACE(testing::Message() << "language " << sprache << ", " << n << " sub-conductors");
            Anzahl_Teilleiter = n;
            const std::string buendel = n >= 1 && n <= 8 ? (sprache == 1 ? de : en)[n - 1] : "";
            EXPECT_EQ(F().Label4(0).Caption(), "Al/St 264/34   264-AL1/34-ST1A   EN 50182   " + buendel);
            F().Unload();
        }
    }
    Anzahl_Teilleiter = 1;
    LangId_print = 1;
    frm_graph_unsteady& f = F();
    // Wind speed and ambient temperature keep one decimal, while angle and radiation show as
    // integers.
    EXPECT_EQ(f.Label4(1).Caption(), "Windgeschwindigkeit : 0.6 m/s");
    EXPECT_EQ(f.Label4(2).Caption(), "Winkel Wind/Seil : 90 °");
    EXPECT_EQ(f.Label4(3).Caption(), "Umgebungstemperatur : 35.0 °C");
    EXPECT_EQ(f.Label4(4).Caption(), "Globalstrahlung : 900 W/qm");
    f.Unload();
    LangId_print = 2;
    EXPECT_EQ(F().Label4(1).Caption(), "Windspeed : 0.6 m/s");
    EXPECT_EQ(F().Label4(2).Caption(), "Angle Wind / Conductor : 90 °");
    EXPECT_EQ(F().Label4(3).Caption(), "Ambient temperature : 35.0 °C");
    EXPECT_EQ(F().Label4(4).Caption(), "Solar heating : 900 W/qm");
    F().Unload();
    rechnung_cigre207_merker = 0;
    rechnung_cigre601_merker = 1;
    // With the TB 601 flags set, the English angle text is written in lower case.
    EXPECT_EQ(F().Label4(2).Caption(), "Angle wind / conductor : 90 °");
}

// Print language 3 is neither German nor English. Legend, title and grid-unit texts keep what the
// window already holds, but the scale labels are still computed: 5 min is 300 s, so Label3(10)
// reads 300.
TEST_F(TdiagramTest, OtherPrintLanguagesKeepTheWindowTextsButFillTheScales) {
    LangId = 2;
    LangId_print = 3;
    State(1, 2, 1200, 80, 5, 0);
    frm_graph_unsteady& f = F();
    EXPECT_EQ(f.Label4(0).Caption(), "Identificator");
    EXPECT_EQ(f.Label4(1).Caption(), "Wind speed:  m/s");
    EXPECT_EQ(f.Label1.Caption(), "Time");
    EXPECT_EQ(f.Label14.Caption(), "1 auxiliary line unit time = 100 min ");
    EXPECT_EQ(f.Label7.Caption(), "1 auxiliary line unit  current= 100 A ");
    EXPECT_EQ(f.Label8.Caption(), "1 auxiliary line unit temperature = 5 °C");
    EXPECT_EQ(f.Label3(10).Caption(), "300");
    EXPECT_EQ(f.Label6(8).Caption(), "1200");
    EXPECT_EQ(f.Label2(8).Caption(), "80.0");
}

TEST_F(TdiagramTest, LoadResetsColoursGridAndPlacesTheWindow) {
    // Flags and colours are set opposite to what loading writes, so each check shows that the load
    // changed them: dark background, white lines, grey grid, grid off.
    Diagramm_Hintergrund_hell = vbTrue;
    Hilfslinien_Merker = vbTrue;
    Diagramm_Hintergrundfarbe = 0xFFFFFF;
    Diagramm_Linienfarbe = 0;
    State(1, 2, 700, 60, 5, 0);
    frm_graph_unsteady& f = F();
    EXPECT_EQ(Diagramm_Hintergrund_hell, vbFalse);
    EXPECT_EQ(Hilfslinien_Merker, vbFalse);
    EXPECT_EQ(Diagramm_Hintergrundfarbe, 0);
    EXPECT_EQ(Diagramm_Linienfarbe, 0xFFFFFF);
    EXPECT_EQ(Diagramm_Farbe_Hilfslinien, 0x808080);
    for (ui::Control* c : {static_cast<ui::Control*>(&f), static_cast<ui::Control*>(&f.Picture1),
                           static_cast<ui::Control*>(&f.Picture2), static_cast<ui::Control*>(&f.Picture3)})
        EXPECT_EQ(c->BackColor(), 0) << c->Name();
    for (int i = 0; i <= 41; ++i) {
        SCOPED_TRACE(testing::Message() << "Line1(" << i << ")");
        const ui::Line& l = f.Line1(i);
        EXPECT_EQ(l.Visible(), i == 0 || i == 41);
        EXPECT_EQ(l.BorderWidth(), i == 41 ? 3 : 1);
        EXPECT_EQ(l.BorderColor(), i == 41 ? 0xFFFFFF : 0x808080);
        EXPECT_EQ(l.X1(), 600);
        EXPECT_EQ(l.X2(), 10600);
    }
    // Of the vertical lines only 2 and 52 show, and 2 is drawn three wide.
    for (int j = 0; j <= 52; ++j) {
        SCOPED_TRACE(testing::Message() << "Line2(" << j << ")");
        EXPECT_EQ(f.Line2(j).Visible(), j == 2 || j == 52);
        EXPECT_EQ(f.Line2(j).BorderWidth(), j == 2 ? 3 : 1);
    }
    f.Line3.ForEach([](const ui::Line& l) { EXPECT_EQ(l.BorderColor(), 0xFFFFFF); });
    f.Line4.ForEach([](const ui::Line& l) { EXPECT_EQ(l.BorderColor(), 0xFFFFFF); });
    // 15000 × 11300, centred on the screen's size while the input window is not loaded
    EXPECT_EQ(f.WindowState(), ui::vbNormal);
    EXPECT_EQ(f.Width(), 15000);
    EXPECT_EQ(f.Height(), 11300);
    // With the screen taken as 28800 × 16200, Left is (13800+2)/2 = 6901 and Top is (4900+2)/2 =
    // 2451.
    EXPECT_EQ(f.Left(), (28800 - 15000 + 2) / 2);
    EXPECT_EQ(f.Top(), (16200 - 11300 + 2) / 2);
}

TEST_F(TdiagramTest, ScaleTextsUseTheLocaleDecimalSeparator) {
    // 5 min 1 s is 301 s, so the axis is in minutes as in the 301 s case, now with commas. The
    // current and temperature texts follow the same separator.
    vb::SetDecimalSeparatorForTest(',');
    State(1, 2, 1200, 80.4, 5, 1);
    frm_graph_unsteady& f = F();
    EXPECT_EQ(f.Label3(1).Caption(), "0,5");
    EXPECT_EQ(f.Label3(10).Caption(), "5,02");
    EXPECT_EQ(f.Label14.Caption(), "1 Hilfslinieneinheit Zeit  = 0,1 min");
    EXPECT_EQ(f.Label2(1).Caption(), "53,8");
    EXPECT_EQ(f.Label7.Caption(), "1 Hilfslinieneinheit Strom  = 15,0 A");
}
