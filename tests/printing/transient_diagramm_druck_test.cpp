// The transient diagram printout: title, axes, time/temperature/current labels worked
// out by hand from the change-of-state table, legend and curves on paper.
#include "querformat_fixture.h"

namespace {

class TransientDiagramm : public QuerformatTest {
public:
    void SetUp() override {
        QuerformatTest::SetUp();
        // no method: the axes and labels alone, without the curve routines
        rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_TBB_merker = 0;
        Zustand0_Strom = 500;
        Zustand0_Temp = 40;
    }
    draw::Page Drucken() {
        // Clearing first leaves only this call's output, so Seite() returns the one page that
        // S04_Print_Graph_transient_Cigre207_601_TBB draws here. The tests below use twips, with
        // the plot area from x 1200 to 11200 and from y 1600 at the top to 9600 at the bottom.
        drucker.Clear();
        int16_t ziel = 3;
        S04_Print_Graph_transient_Cigre207_601_TBB(drucker, ziel);
        return Seite();
    }
    // These are the ten time labels below the x axis, centred 1000 twips apart from x 2200 to
    // 11200 at y 9800. The zero label at x 1200 is checked on its own.
    std::vector<std::string> Zeitlabels(const draw::Page& p) {
        std::vector<std::string> t;
        for (int i = 1; i <= 10; ++i) t.push_back(ZentriertAn(p, 1200 + 1000 * i, 9800));
        return t;
    }
};

TEST_F(TransientDiagramm, TimeAxisBySecondsOrMinutes) {
    struct Fall {
        int16_t min, sec;
        std::vector<std::string> labels;
        const char* einheit;  // unit text with auxiliary lines
    };
    // Each total time is split into fifty auxiliary-line units, with a label every five units. For
    // example, 300 s gives 6.0 s units and labels every 30 s, and 155 s gives 15.5 s steps that
    // print 15, 31, 46 (halves go down). A total of 90 s prints 9.0 steps with a decimal, 100 s
    // prints whole tens, and 60 min switches to minutes at 1.2 min per unit.
    const Fall faelle[] = {
        {5, 0, {"30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}, "1 Hilfslinieneinheit Zeit = 6.0 sec"},
        {2, 35, {"15", "31", "46", "62", "77", "93", "108", "124", "139", "155"}, "1 Hilfslinieneinheit Zeit = 3.1 sec"},
        {1, 30, {"9.0", "18.0", "27.0", "36.0", "45.0", "54.0", "63.0", "72.0", "81.0", "90.0"},
         "1 Hilfslinieneinheit Zeit = 1.8 sec"},
        {1, 40, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, "1 Hilfslinieneinheit Zeit = 2.0 sec"},
        {60, 0, {"6.0", "12.0", "18.0", "24.0", "30.0", "36.0", "42.0", "48.0", "54.0", "60.0"},
         "1 Hilfslinieneinheit x-Achse = 1.2min"},
    };
    Hilfslinien_Merker = vbTrue;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.min << " min " << f.sec << " s");
        // As the checks read them, the arguments are number, kind, current, temperature, minutes
        // and seconds of a change of state.
        Zustand(1, 1, 600, 60, f.min, f.sec);
        const draw::Page p = Drucken();
        EXPECT_EQ(Zeitlabels(p), f.labels);
        EXPECT_EQ(ZentriertAn(p, 1200, 9800), "0");
        EXPECT_EQ(RechtsAn(p, 11100, 10000), f.einheit);
        // Zeitdauer_gesamt holds the total in seconds, for example 155 for 2 min 35 s.
        EXPECT_EQ(TS_Graph_Skala.Zeitdauer_gesamt, f.min * 60 + f.sec);
    }
}

TEST_F(TransientDiagramm, CaptionOfTheTimeAxisChangesAbove300Seconds) {
    // 5 min 0 s is exactly 300 s and keeps the plain seconds caption. One second more switches to
    // the bold minutes caption, placed 200 twips further left and centred 100 twips higher.
    for (int16_t sec : {0, 1}) {
        Zustand(1, 1, 600, 60, 5, sec);
        const draw::Page p = Drucken();
        const char* titel = sec == 0 ? "Zeit / sec" : "Zeit / min";
        const draw::Op* op = draw::RecordingSurface::FindText(p, titel);
        ASSERT_NE(op, nullptr) << titel;
        EXPECT_EQ(op->font.bold, sec == 1);
        EXPECT_EQ(op->x1, sec == 0 ? 11700 : 11500);
        const double mitte = sec == 0 ? 9900 : 9800;
        // Adding half the line height to y1 gives the centre of the text's line box, so the check
        // holds for any font height the measurer reports.
        EXPECT_NEAR(op->y1 + draw::Measurer().LineHeight(op->font) / 2, mitte, 0.5);
    }
    // This is the time scale left by the last case, 5 min 1 s.
    EXPECT_NEAR(TS_Graph_Skala.Einheit_Zeit, 301.0 / 600, 1e-12);
}

TEST_F(TransientDiagramm, TemperatureAndBundleCurrentAxes) {
    Hilfslinien_Merker = vbTrue;
    Anzahl_Teilleiter = 2;
    LangId_print = 2;
    Zustand(1, 1, 800, 80, 1, 0);
    // Currents span 500·2 = 1000 A to 800·2 = 1600 A and temperatures span 40 to 80 °C. That gives
    // eight label steps of 75 A and 5 °C, and forty auxiliary lines of 15.0 A and 1.0 °C each.
    Zustand(2, 2, 600, 60, 1, 0);
    // a change of state that is not used adds to no range
    Zustand(3, 0, 5000, 500, 50, 0);
    const draw::Page p = Drucken();
    const char* temp[] = {"40.0", "45.0", "50.0", "55.0", "60.0", "65.0", "70.0", "75.0", "80.0"};
    const char* strom[] = {"1000", "1075", "1150", "1225", "1300", "1375", "1450", "1525", "1600"};
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(RechtsAn(p, 1050, 9600 - 1000 * i), temp[i]) << i;
        EXPECT_EQ(TextAn(p, 11400, 9600 - 1000 * i), strom[i]) << i;
    }
    EXPECT_EQ(TextAn(p, 2000, 1500), "1 line unit temperature = 1.0 °C");
    EXPECT_EQ(TextAn(p, 7950, 1500), "1 line unit current = 15.0 A");
    EXPECT_EQ(TextAn(p, 600, 1400), "temperature / °C");
    EXPECT_EQ(TextAn(p, 11000, 1400), "current / A");
    // Only the two used one-minute changes count, 2·60 = 120 s. The 50 minutes of the kind-0
    // change add nothing.
    EXPECT_EQ(TS_Graph_Skala.Zeitdauer_gesamt, 120);
}

TEST_F(TransientDiagramm, EqualValuesGiveAnAxisFromZeroToTwice) {
    // Here both temperatures are 50 °C and both currents 500 A, so there is no range. Each axis
    // then runs from zero to twice the value: 0 to 100 °C in steps of 12.5, and 0 to 1000 A.
    Zustand0_Temp = 50;
    Zustand(1, 1, 500, 50, 1, 0);
    const draw::Page p = Drucken();
    EXPECT_EQ(RechtsAn(p, 1050, 9600), "0.0");
    EXPECT_EQ(RechtsAn(p, 1050, 8600), "12.5");
    EXPECT_EQ(RechtsAn(p, 1050, 1600), "100.0");
    EXPECT_EQ(TextAn(p, 11400, 9600), "0");
    EXPECT_EQ(TextAn(p, 11400, 1600), "1000");
}

TEST_F(TransientDiagramm, WithoutAuxiliaryLinesNoGridAndNoUnitTexts) {
    Zustand(1, 1, 800, 80, 1, 0);
    // The first grid lines lie 200 twips inside the axes, at x 1400 and y 1800.
    for (bool linien : {true, false}) {
        Hilfslinien_Merker = linien ? vbTrue : vbFalse;
        const draw::Page p = Drucken();
        EXPECT_EQ(Strich(p, 1400, 1600, 1400, 9600, false, 1), linien);
        EXPECT_EQ(Strich(p, 1200, 1800, 11200, 1800, false, 1), linien);
        EXPECT_EQ(draw::RecordingSurface::FindText(p, "1 Hilfslinieneinheit Temperatur = 1.0 °C") != nullptr, linien);
        // axes and ticks always
        EXPECT_TRUE(Strich(p, 1200, 9600, 11200, 9600, false, 2));
        EXPECT_TRUE(Strich(p, 1180, 1600, 1180, 9600, false, 2));
        EXPECT_TRUE(Strich(p, 11200, 1600, 11200, 9600, false, 2));
        // Ticks reach 100 twips outside the plot area on both sides.
        EXPECT_TRUE(Strich(p, 11200, 9600, 11300, 9600, false, 2));
        EXPECT_TRUE(Strich(p, 1100, 1600, 1200, 1600, false, 2));
    }
}

TEST_F(TransientDiagramm, LegendAndTitleByMethod) {
    Zustand(1, 1, 800, 80, 1, 0);
    Windgeschwindigkeit = 1.25;
    Transient(0);  // busbar
    const draw::Page p = Drucken();
    EXPECT_EQ(ObenAn(p, 750, 680),
              "Graphik zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach Puffer");
    // Each legend line starts at x 12600 with its box bottom at the given y, 300 twips apart. The
    // four conductor lines are bold and the ambient conditions are not.
    const std::pair<double, const char*> legende[] = {
        {1900, "Rohr 100x10"}, {2200, "-"}, {2500, "DIN 43670"}, {2800, "Einzel-Leiter"},
        {3100, "Windgeschwindigkeit = 1.25 m/s"}, {3400, "Winkel Wind / Leiter = 90 °"},
        {3700, "Umgebungstemperatur = 35.0 °C"}, {4000, "Globalstrahlung = 900 W/qm"}};
    for (const auto& [unten, text] : legende) {
        const draw::Op* op = draw::RecordingSurface::FindText(p, text);
        ASSERT_NE(op, nullptr) << text;
        EXPECT_EQ(op->x1, 12600);
        EXPECT_NEAR(op->y1 + draw::Measurer().LineHeight(op->font), unten, 0.5) << text;
        EXPECT_EQ(op->font.bold, unten <= 2800) << text;
    }
}

TEST_F(TransientDiagramm, CurvesOnPaperInTheWindowTextColourInsideThePlotArea) {
    Transient(207);
    Zustand(1, 1, 800, 80, 1, 0);
    Zustand(2, 1, 600, 60, 1, 0);
    TS_Graph_Skala.Strom_Achse_min = 500;
    TS_Graph_Skala.Strombereich = 300;
    const draw::Page p = Drucken();
    int punktiert = 0;
    for (const draw::Op& op : p.ops) {
        // Only lines in the colour the curves are drawn in are checked. Lines at y 1200 are the
        // curve keys above the plot and are skipped.
        if (op.type != draw::Op::Type::Line || op.color != static_cast<int32_t>(0x80000008u)) continue;
        if (op.y1 == 1200) continue;  // the keys above the axes
        EXPECT_GE(std::min(op.x1, op.x2), 1200);
        EXPECT_LE(std::max(op.x1, op.x2), 11200);
        // Curves stay at least 20 twips below the top of the plot area.
        EXPECT_GE(std::min(op.y1, op.y2), 1620);
        EXPECT_LE(std::max(op.y1, op.y2), 9600);
        punktiert += op.drawStyle == draw::vbDot;
    }
    // the current steps: first rise, two levels, one step between them
    EXPECT_EQ(punktiert, 4);
    // keys of both curves
    const draw::Op* temperatur = draw::RecordingSurface::FindText(p, "Temperatur / °C");
    ASSERT_NE(temperatur, nullptr);
    // The temperature key is a line at y 1200 starting at x 600, as long as the measured width of
    // its label.
    EXPECT_TRUE(Strich(p, 600, 1200, 600 + draw::Measurer().Width(temperatur->font, temperatur->text), 1200, false, 1));
}

}  // namespace
