// The steady diagram printout with engine stand-ins of known results: title, range pass,
// axis labels, curves and their labels, the condition line, and the inputs put back on
// every way out.
#include <algorithm>

#include "querformat_fixture.h"
#include "ueberschneidung.h"

namespace {

// Stand-ins. Temperature over current: TB 207 gives 20 + I/20 - 4 v (I per sub-conductor);
// Webs gives 22 + I/20 up to 150 A and no temperature (9999) above.
double Strom() { return vb::CDbl(Stromstaerke); }
void Tb207_Temperatur() { ST_CigreTB207_Bilanz.T = 20 + Strom() / 20 - 4 * Windgeschwindigkeit; }
void Webs_Temperatur() {
    Leitertemp = Leitertemp_webs = Strom() > 150 ? 9999 : 22 + Strom() / 20;
}
// Current over ambient temperature: TB 601 gives 1000 - 10 Ta + 100 v; it fails at the
// upper end when told to.
bool tb601_scheitert_bei_20 = false;
bool boden_gleich_umgebung = true;
void Tb601_Strom() {
    boden_gleich_umgebung = boden_gleich_umgebung && Bodentemp == Umgebungstemperatur;
    ST_CigreTB601_Bilanz.I = 1000 - 10 * Umgebungstemperatur + 100 * Windgeschwindigkeit;
    if (tb601_scheitert_bei_20 && Umgebungstemperatur == 20) ST_CigreTB601_Fehlertext = "kein Ergebnis";
}
// Webs and Kirn current over ambient temperature: 1000 - 10 Ta + 100 v (Kirn 5 A more);
// no result (the no-value mark) for an ambient temperature of 30.0, 30.2 and 30.4 °C.
bool Luecke() { return Umgebungstemperatur > 29.9 && Umgebungstemperatur < 30.5; }
void Webs_Strom() { Strom_webs = Luecke() ? 9999 : 1000 - 10 * Umgebungstemperatur + 100 * Windgeschwindigkeit; }
void Kirn_Strom() { Strom_kirn = Luecke() ? 9999 : 1005 - 10 * Umgebungstemperatur + 100 * Windgeschwindigkeit; }
void Laufzeitfehler() { vb::RaiseError(vb::errOverflow); }
// TB 207 that finds no result between 170 A and 180 A.
void Tb207_zwischen_170_und_180() {
    Tb207_Temperatur();
    if (Strom() > 170 && Strom() < 180) ST_CigreTB207_Fehlertext = "kein Ergebnis";
}

class StationaerDiagramm : public QuerformatTest {
public:
    void SetUp() override {
        QuerformatTest::SetUp();
        Treiber.tb207 = Tb207_Temperatur;
        Treiber.temp_webs = Webs_Temperatur;
        Treiber.tb601 = Tb601_Strom;
        tb601_scheitert_bei_20 = false;
        boden_gleich_umgebung = true;
        ST_CigreTB601_Fehlertext.clear();
        rechnung_TBB_merker = 0;
        rechnung_cigre207_merker = 1;
        Druckart = 2;
        Winde({0.5, 1.0});
        Windgeschwindigkeiten_Anzahl = 2;
    }
    // Kind temperature over current, 100 .. 180 A.
    void Temperaturdiagramm() {
        StromGegeben("120");
        Strom_min = 100;
        Strom_max = 180;
        Diagramm_Strombereich = 80;
    }
    // Kind current over the ambient temperature 20 .. 40 °C, TB 601, two sub-conductors.
    void Stromdiagramm() {
        TemperaturGegeben(80);
        Umgebungstemperaturmerker = 1;
        rechnung_cigre207_merker = 0;
        rechnung_cigre601_merker = 1;
        Anzahl_Teilleiter = 2;
        Temp_min = 20;
        Temp_max = 40;
        Winde({1.0, 2.0});
    }
    static int Linien(const draw::Page& p, int stil) {
        int n = 0;
        for (const draw::Op& op : p.ops) n += op.type == draw::Op::Type::Line && op.drawStyle == stil;
        return n;
    }
};

TEST_F(StationaerDiagramm, TemperatureOverCurrentAxesFromTheRangePass) {
    Temperaturdiagramm();
    S02_Print_Graph_Steady(drucker);
    const draw::Page p = Seite();
    EXPECT_EQ(ObenAn(p, 750, 680), "Graphik zur statischen Temperaturberechnung nach Cigre TB 207");
    const char* x[] = {"100", "108.0", "116.0", "124.0", "132.0", "140.0", "148.0", "156.0", "164.0", "172.0", "180"};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(ZentriertAn(p, 1200 + 1000 * i, 9800), x[i]) << i;
    // lower end 100 A at 1 m/s: 21 °C; upper end 180 A at 0.5 m/s: 27 °C
    EXPECT_DOUBLE_EQ(Diagramm_Temp_min, 21);
    EXPECT_DOUBLE_EQ(Diagramm_Temp_max, 27);
    const char* y[] = {"<none>", "21.75", "22.5", "23.25", "24.0", "24.75", "25.5", "26.25", "27.0"};
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(RechtsAn(p, 1050, 9600 - 1000 * i), y[i]) << i;
    EXPECT_EQ(ZentriertAn(p, 7000, 10100), "I / A");
    const draw::Op* t = draw::RecordingSurface::FindText(p, "T / °C");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->font.bold);
    // the narrower page, its longer frame and its lower footer
    EXPECT_TRUE(Strich(p, 450, 450, 15300, 900, true, 3));
    EXPECT_TRUE(Strich(p, 450, 1100, 15300, 10300, true, 3));
    EXPECT_TRUE(Strich(p, 450, 10500, 15300, 10900, true, 3));
    EXPECT_TRUE(Strich(p, 2050, 10500, 2050, 10900, false, 1));
    EXPECT_EQ(TextAn(p, 650, 10750), "Druck-Datum:");
    EXPECT_EQ(TextAn(p, 5700, 10750), "A. Muster");
    EXPECT_EQ(p.orientation, draw::vbPRORLandscape);
    EXPECT_EQ(drucker.Orientation, draw::vbPRORPortrait);
}

TEST_F(StationaerDiagramm, CurvesEndInLabelColumnsWithSamplesAndNames) {
    Temperaturdiagramm();
    S02_Print_Graph_Steady(drucker);
    const draw::Page p = Seite();
    // TB 207: two curves of 100 dashed segments and a sample each
    EXPECT_EQ(Linien(p, draw::vbDash), 202);
    // 0.5 m/s ends at 27 °C (y 1600), 1 m/s at 25 °C (y 4266.7)
    EXPECT_EQ(ObenAn(p, 12700, 1500), "0.5 m/s");
    const draw::Op* l = draw::RecordingSurface::FindText(p, "1.0 m/s");
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->x1, 12700, 1e-6);
    EXPECT_NEAR(l->y1, 9600 - 4 * 8000.0 / 6 - 100, 1e-6);
    EXPECT_TRUE(Strich(p, 12400, 1600, 12650, 1600, false, 1));
    EXPECT_EQ(ObenAn(p, 12350, 9800), "TB 207");
    bool erster = false, letzter = false;
    for (const draw::Op& op : p.ops) {
        if (op.type != draw::Op::Type::Line || op.drawStyle != draw::vbDash) continue;
        erster = erster || std::abs(op.x1 - 1200) < 1e-6;
        letzter = letzter || std::abs(op.x2 - 11200) < 1e-6;
    }
    EXPECT_TRUE(erster && letzter);
    const draw::Op* zeile = draw::RecordingSurface::FindText(
        p, "Rohr 100x10   -   Einzel-Leiter   Winkel Wind / Seil = 90 °   Globalstrahlung = 900 W/qm   ");
    ASSERT_NE(zeile, nullptr);
    EXPECT_NEAR(zeile->x1 + draw::Measurer().Width(zeile->font, zeile->text) / 2, 8500, 0.5);
    EXPECT_NEAR(zeile->y1 + draw::Measurer().LineHeight(zeile->font), 1450, 0.5);
}

// Every method's stand-in for the wind labels: 20 + I/20 - v/4 (I per sub-conductor).
double Gleiche_Temperatur() { return 20 + Strom() / 20 - Windgeschwindigkeit / 4; }
void Tb207_gleich() { ST_CigreTB207_Bilanz.T = Gleiche_Temperatur(); }
void Tb601_gleich() { ST_CigreTB601_Bilanz.T = Gleiche_Temperatur(); }
void Webs_gleich() { Leitertemp = Leitertemp_webs = Gleiche_Temperatur(); }
void Kirn_gleich() { Leitertemp = Leitertemp_kirn = Gleiche_Temperatur(); }

// The wind labels keep inside their columns: each from its offset to the next column's
// name (TB 601 550 .. 1150, TB 207 1500 .. 2100, Webs 2450 .. 3200 after the curves' end
// at 11200) or to the frame at 15300 (Kirn 3500 ..), 40 twips short of it: 560 twips,
// Webs 710. All labels of a page take the size, 8 pt or smaller in half points down to
// 6 pt, at which each fits its place; one that does not fit even at 6 pt takes two lines,
// number over unit. The built-in measurer gives 0.5 em a character (a label of n
// characters is 10 n twips wide a point), a line 1.15 em (23 twips a point); a label's
// middle stays 8 twips above its curve's end, where a line of 8 pt begins 100 above it.
TEST_F(StationaerDiagramm, WindLabelsGetSmallerThenTakeTwoLinesInsideTheirColumns) {
    Treiber.tb207 = Tb207_gleich;
    Treiber.tb601 = Tb601_gleich;
    Treiber.temp_webs = Webs_gleich;
    Treiber.temp_kirn = Kirn_gleich;
    const double spalten[] = {550, 1500, 2450, 3500};  // TB 601, TB 207, Webs, Kirn
    const struct Fall {
        double klein, gross;  // the two winds
        const char* texte[2];  // as the labels give them, with a decimal point
        double schrift;
        // which label of the greater wind takes two lines, by column
        bool zwei_zeilen[4];
    } faelle[] = {
        // "1.25 m/s", 8 characters: 560 twips at 7 pt; "0.5 m/s" 490
        {0.5, 1.25, {"0.5", "1.25"}, 7, {}},
        // "12.25 m/s", 9 characters: 540 twips at 6 pt, 630 at 7
        {1.25, 12.25, {"1.25", "12.25"}, 6, {}},
        // "100.25 m/s", 10 characters: 600 twips at 6 pt, on two lines but in Webs
        {1.25, 100.25, {"1.25", "100.25"}, 6, {true, true, false, true}},
    };
    for (char komma : {'.', ','}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(1, komma) + " " + std::to_string(fall.gross));
            vb::SetDecimalSeparatorForTest(komma);
            Temperaturdiagramm();
            rechnung_cigre601_merker = rechnung_webs_merker = rechnung_kirn_merker = 1;
            Winde({fall.klein, fall.gross});
            drucker.Clear();
            S02_Print_Graph_Steady(drucker);
            const draw::Page p = Seite();
            // The range: 100 A at the greater wind to 180 A at the smaller, 4 K plus a
            // quarter of their difference. At 180 A the greater wind's curve ends 4 K above
            // the range's start, the smaller's at its top.
            const double spanne = 4 + (fall.gross - fall.klein) / 4;
            std::vector<const draw::Op*> labels;
            for (bool gross : {false, true}) {
                std::string zahl = fall.texte[gross];
                std::replace(zahl.begin(), zahl.end(), '.', komma);
                const double mitte = (gross ? 9600 - 4 * 8000 / spanne : 1600) - 8;
                const double f = fall.schrift;
                for (int i = 0; i < 4; ++i) {
                    SCOPED_TRACE(zahl + " in column " + std::to_string(i));
                    const double links = 11200 + spalten[i];
                    std::vector<const draw::Op*> zeilen;
                    for (const draw::Op& op : p.ops)
                        if (op.type == draw::Op::Type::Text && op.x1 >= links - 1e-6 && op.x1 < links + 500 &&
                            std::abs(op.y1 - mitte) < 200)
                            zeilen.push_back(&op);
                    labels.insert(labels.end(), zeilen.begin(), zeilen.end());
                    const bool zwei = gross && fall.zwei_zeilen[i];
                    if (zeilen.size() != (zwei ? 2u : 1u)) {
                        ADD_FAILURE() << zeilen.size() << " lines";
                        continue;
                    }
                    for (const draw::Op* z : zeilen) EXPECT_EQ(z->font.size, f);
                    if (!zwei) {
                        EXPECT_EQ(zeilen[0]->text, zahl + " m/s");
                        EXPECT_NEAR(zeilen[0]->x1, links, 1e-6);
                        EXPECT_NEAR(zeilen[0]->y1, mitte - 23 * f / 2, 1e-6);
                    } else {
                        // centred on each other: "100.25" 360 twips, "m/s" 180
                        EXPECT_EQ(zeilen[0]->text, zahl);
                        EXPECT_EQ(zeilen[1]->text, "m/s");
                        EXPECT_NEAR(zeilen[0]->x1, links, 1e-6);
                        EXPECT_NEAR(zeilen[1]->x1, links + 90, 1e-6);
                        EXPECT_NEAR(zeilen[0]->y1, mitte - 23 * f, 1e-6);
                        EXPECT_NEAR(zeilen[1]->y1, mitte, 1e-6);
                    }
                }
            }
            // Nor does any label cross another text, a line sample or the frame.
            const auto label = [&](const draw::Op& op) {
                return std::find(labels.begin(), labels.end(), &op) != labels.end();
            };
            for (const std::string& fehler : druck_test::Ueberschneidungen(p, label)) ADD_FAILURE() << fehler;
        }
    }
}

// The labels' size comes from the chosen methods' columns alone. Webs's column is the
// widest (710 twips): "12.25 m/s", 9 characters, is 720 twips at 8 pt and fits at 7.5;
// every other column (560) would take it down to 6 pt. So Webs alone prints its labels at
// 7.5 pt, and with any other method chosen beside it at 6.
TEST_F(StationaerDiagramm, TheLabelSizeComesFromTheChosenMethodsColumnsOnly) {
    Treiber.tb207 = Tb207_gleich;
    Treiber.tb601 = Tb601_gleich;
    Treiber.temp_webs = Webs_gleich;
    Treiber.temp_kirn = Kirn_gleich;
    struct Fall {
        int tb207, tbb, tb601, kirn;  // chosen beside Webs
        double schrift;
    };
    for (const Fall f : {Fall{0, 0, 0, 0, 7.5}, Fall{1, 0, 0, 0, 6}, Fall{0, 1, 0, 0, 6}, Fall{0, 0, 1, 0, 6},
                         Fall{0, 0, 0, 1, 6}}) {
        SCOPED_TRACE(std::to_string(f.tb207) + std::to_string(f.tbb) + std::to_string(f.tb601) +
                     std::to_string(f.kirn));
        Temperaturdiagramm();
        rechnung_webs_merker = 1;
        rechnung_cigre207_merker = static_cast<int16_t>(f.tb207);
        rechnung_TBB_merker = static_cast<int16_t>(f.tbb);
        rechnung_cigre601_merker = static_cast<int16_t>(f.tb601);
        rechnung_kirn_merker = static_cast<int16_t>(f.kirn);
        Winde({1.25, 12.25});
        drucker.Clear();
        S02_Print_Graph_Steady(drucker);
        const draw::Page p = Seite();
        int labels = 0;
        for (const draw::Op& op : p.ops) {
            if (op.type != draw::Op::Type::Text || op.text.find(" m/s") == std::string::npos) continue;
            ++labels;
            EXPECT_EQ(op.font.size, f.schrift) << op.text;
        }
        EXPECT_EQ(labels, 2 * (1 + (f.tb207 || f.tbb) + f.tb601 + f.kirn));
    }
}

TEST_F(StationaerDiagramm, NoTemperatureFoundIsLeftOutOfRangeAndCurve) {
    Temperaturdiagramm();
    rechnung_webs_merker = 1;
    S02_Print_Graph_Steady(drucker);
    const draw::Page p = Seite();
    EXPECT_EQ(ObenAn(p, 750, 680), "Graphik zur statischen Temperaturberechnung nach Cigre TB 207 / Webs");
    // Webs at 180 A has no temperature: the top stays at TB 207's 27 °C
    EXPECT_DOUBLE_EQ(Diagramm_Temp_max, 27);
    EXPECT_EQ(RechtsAn(p, 1050, 1600), "27.0");
    // the Webs curves stop at 149.6 A (point 62): 62 segments each, and their samples
    EXPECT_EQ(Linien(p, draw::vbDot), 2 * 62 + 2);
    // the real Webs values above 27 °C rise over the plot area, but none is drawn at 9999 °C
    double hoechster = 1e9;
    for (const draw::Op& op : p.ops)
        if (op.type == draw::Op::Type::Line) hoechster = std::min({hoechster, op.y1, op.y2});
    EXPECT_NEAR(hoechster, 9600 - (22 + 149.6 / 20 - 21) * 8000 / 6, 1e-6);
    EXPECT_EQ(ObenAn(p, 13300, 9800), "Webs");
}

TEST_F(StationaerDiagramm, CurvePointsWithoutCigreResultAreLeftOut) {
    Temperaturdiagramm();
    Treiber.tb207 = Tb207_zwischen_170_und_180;
    S02_Print_Graph_Steady(drucker);
    const draw::Page p = Seite();
    // points 88 (170.4 A) to 99 (179.2 A) have no result: 87 segments a curve remain
    EXPECT_EQ(Linien(p, draw::vbDash), 2 * 87 + 2);
    EXPECT_TRUE(ST_CigreTB207_Fehlertext.empty());
    // the curve still ends at 180 A
    EXPECT_EQ(ObenAn(p, 12700, 1500), "0.5 m/s");
}

TEST_F(StationaerDiagramm, InputsComeBackAfterANormalRun) {
    vb::SetDecimalSeparatorForTest(',');
    Temperaturdiagramm();
    Stromstaerke = "120,0";
    rechnung_webs_merker = 1;
    Leitertemp_webs = 71.5;
    S02_Print_Graph_Steady(drucker);
    EXPECT_EQ(Stromstaerke, "120");
    EXPECT_DOUBLE_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_DOUBLE_EQ(Leitertemp, 80);
    EXPECT_DOUBLE_EQ(Stromstaerke_Sicherung, 120);
    // the Webs result is the calculation's again, not the last point's (9999, no result)
    EXPECT_DOUBLE_EQ(Leitertemp_webs, 71.5);
}

TEST_F(StationaerDiagramm, WebsOrKirnCurrentWithoutResultLeavesAGapForSingleConductorAndBundle) {
    struct Fall {
        const char* name;
        int16_t* merker;
        int stil;
        double strom_min;  // per sub-conductor: at 40 °C and 1 m/s
    } const verfahren[] = {{"Webs", &rechnung_webs_merker, draw::vbDot, 700},
                           {"Kirn", &rechnung_kirn_merker, draw::vbDashDot, 705}};
    Treiber.strom_webs = Webs_Strom;
    Treiber.strom_kirn = Kirn_Strom;
    for (const Fall& v : verfahren) {
        for (int16_t n : {1, 2}) {
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(n));
            drucker.Clear();
            Stromdiagramm();
            rechnung_cigre601_merker = 0;
            *v.merker = 1;
            Anzahl_Teilleiter = n;
            S02_Print_Graph_Steady(drucker);
            const draw::Page p = Seite();
            // the range 300 A per sub-conductor over 8000 twips from 9600 up
            EXPECT_DOUBLE_EQ(Diagramm_Strom_min, v.strom_min);
            EXPECT_DOUBLE_EQ(Diagramm_Strom_max, v.strom_min + 300);
            // points 50 .. 52 have no result: segments 50 .. 53 are left out of both curves
            EXPECT_EQ(Linien(p, v.stil), 2 * 96 + 2);
            for (const draw::Op& op : p.ops) {
                if (op.type != draw::Op::Type::Line || op.drawStyle != v.stil) continue;
                for (double x : {op.x1, op.x2}) EXPECT_FALSE(x > 1200 + 9.9 * 500 && x < 1200 + 10.5 * 500) << x;
                // no point above the top of the range (1000 A at 20 °C and 2 m/s, y 1600)
                EXPECT_GE(std::min(op.y1, op.y2), 1600 - 1e-6);
            }
            // the 2 m/s curve still ends at 40 °C, 100 A above the lowest current
            const draw::Op* l = draw::RecordingSurface::FindText(p, "2.0 m/s");
            ASSERT_NE(l, nullptr);
            EXPECT_NEAR(l->y1, 9600 - 100 * 8000.0 / 300 - 100, 1e-6);
            *v.merker = 0;
        }
    }
    EXPECT_DOUBLE_EQ(Umgebungstemperatur, 35);
}

TEST_F(StationaerDiagramm, CurrentOverAmbientTemperature) {
    Stromdiagramm();
    S02_Print_Graph_Steady(drucker);
    const draw::Page p = Seite();
    EXPECT_EQ(ObenAn(p, 750, 680), "Graphik zur statischen Stromstärkeberechnung nach Cigre TB 601");
    // lower end 40 °C at 1 m/s: 700 A; upper end 20 °C at 2 m/s: 1000 A; per sub-conductor
    EXPECT_DOUBLE_EQ(Diagramm_Strom_min, 700);
    EXPECT_DOUBLE_EQ(Diagramm_Strom_max, 1000);
    const char* y[] = {"<none>", "1475", "1550", "1625", "1700", "1775", "1850", "1925", "2000"};
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(RechtsAn(p, 1050, 9600 - 1000 * i), y[i]) << i;
    const char* x[] = {"20.0", "22.0", "24.0", "26.0", "28.0", "30.0", "32.0", "34.0", "36.0", "38.0", "40.0"};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(ZentriertAn(p, 1200 + 1000 * i, 9800), x[i]) << i;
    EXPECT_EQ(ZentriertAn(p, 7000, 10100), "T / °C (Umgebungstemperatur)");
    EXPECT_EQ(Linien(p, draw::vbSolid) >= 202, true);
    EXPECT_TRUE(boden_gleich_umgebung);
    EXPECT_NE(draw::RecordingSurface::FindText(p, "Rohr 100x10   -   Doppel-Leiter   Winkel Wind / Seil = 90 °   "
                                                  "Globalstrahlung = 900 W/qm   Leitertemperatur = 80.0 °C"),
              nullptr);
    EXPECT_DOUBLE_EQ(Umgebungstemperatur, 35);
    EXPECT_DOUBLE_EQ(Bodentemp, 35);
}

// The condition line keeps between the y axis's caption and the frame: a long conductor
// name sets it smaller in half points, a longer one on two lines broken between its items
// (foot on 1450, top below the frame's top at 1100); nothing is cut. Its place is 13520
// twips wide (centred on 8500, 40 twips short of the frame at 15300) and 330 high; the
// built-in measurer gives 0.5 em a character, a line 1.15 em.
TEST_F(StationaerDiagramm, LongConditionLineStaysBetweenAxisCaptionAndFrame) {
    const std::string rest = "-   Einzel-Leiter   Winkel Wind / Seil = 90 °   Globalstrahlung = 900 W/qm";
    const struct {
        size_t name;  // characters of the conductor's name
        std::vector<std::string> zeilen;
        double schrift;
    } faelle[] = {
        // 80 characters besides the name: 190 in all, 15200 twips at 8 pt, 13300 at 7.
        {110, {std::string(110, 'X') + "   " + rest + "   "}, 7},
        // 230 characters: 13800 twips even at 6 pt. The break after the name leaves the
        // wider line narrowest; two lines are 368 twips high at 8 pt, 322 at 7.
        {150, {std::string(150, 'X'), rest}, 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Temperaturdiagramm();
        Bezeichnung1 = std::string(f.name, 'X');
        drucker.Clear();
        S02_Print_Graph_Steady(drucker);
        const draw::Page p = Seite();
        std::vector<const draw::Op*> zeilen;
        for (const draw::Op& op : p.ops)
            if (op.type == draw::Op::Type::Text && op.text.find("XXXXX") != std::string::npos) zeilen.push_back(&op);
        if (f.zeilen.size() == 2) zeilen.push_back(draw::RecordingSurface::FindText(p, rest));
        ASSERT_EQ(zeilen.size(), f.zeilen.size());
        const double h = 23 * f.schrift;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            ASSERT_NE(zeilen[i], nullptr);
            EXPECT_EQ(zeilen[i]->text, f.zeilen[i]);
            EXPECT_EQ(zeilen[i]->font.size, f.schrift);
            EXPECT_NEAR(zeilen[i]->x1 + draw::Measurer().Width(zeilen[i]->font, zeilen[i]->text) / 2, 8500, 0.5);
            EXPECT_NEAR(zeilen[i]->y1, 1450 - h * static_cast<double>(zeilen.size() - i), 0.5);
        }
        const auto bedingung = [&](const draw::Op& op) {
            return std::find(zeilen.begin(), zeilen.end(), &op) != zeilen.end();
        };
        for (const std::string& fehler : druck_test::Ueberschneidungen(p, bedingung)) ADD_FAILURE() << fehler;
    }
    // Over the current axis, with the temperature item at its end.
    Stromdiagramm();
    Bezeichnung1 = std::string(150, 'X');
    drucker.Clear();
    S02_Print_Graph_Steady(drucker);
    const draw::Page p = Seite();
    EXPECT_NE(draw::RecordingSurface::FindText(p, std::string(150, 'X')), nullptr);
    const draw::Op* zweite = draw::RecordingSurface::FindText(
        p, "-   Doppel-Leiter   Winkel Wind / Seil = 90 °   Globalstrahlung = 900 W/qm   Leitertemperatur = 80.0 °C");
    ASSERT_NE(zweite, nullptr);
    EXPECT_NEAR(zweite->y1 + draw::Measurer().LineHeight(zweite->font), 1450, 0.5);
    const auto bedingung = [&](const draw::Op& op) { return op.y1 < 1450 && op.text.size() > 100; };
    for (const std::string& fehler : druck_test::Ueberschneidungen(p, bedingung)) ADD_FAILURE() << fehler;
}

// The scale labels switch their pattern at a span of 10 K ("##0.0" from there on,
// "##0.0#" below) and of 100 A ("####0" / "###0" from there on). The ranges are chosen
// so that every value is exact in binary and each label shows which pattern printed it.
TEST_F(StationaerDiagramm, ScaleLabelsSwitchTheirPatternAtTenKelvinAndAHundredAmperes) {
    struct Temperaturfall {
        const char* name;
        double strom_min, strom_max;  // temperature over current; TB 207: T = 20 + I/20 - 4 v
        bool x_achse;                 // which labels are pinned
        std::vector<const char*> labels;
    } const temperaturfaelle[] = {
        // current span exactly 100 A: whole amperes
        {"100 A", 100, 200, true, {"110", "120", "130", "140", "150", "160", "170", "180", "190"}},
        // 99.5 A: steps of 9.95 A with their decimals
        {"99.5 A", 100, 199.5, true,
         {"109.95", "119.9", "129.85", "139.8", "149.75", "159.7", "169.65", "179.6", "189.55"}},
        // temperatures 21.0625 .. 31.0625 °C, span exactly 10 K: steps of 1.25 K, one decimal
        {"10 K", 101.25, 261.25, false, {"22.3", "23.6", "24.8", "26.1", "27.3", "28.6", "29.8", "31.1"}},
        // 21.0625 .. 31 °C, span 9.9375 K: steps of 1.2421875 K, two decimals where they show
        {"9.9375 K", 101.25, 260, false, {"22.3", "23.55", "24.79", "26.03", "27.27", "28.52", "29.76", "31.0"}},
    };
    for (const Temperaturfall& f : temperaturfaelle) {
        SCOPED_TRACE(f.name);
        drucker.Clear();
        Temperaturdiagramm();
        Strom_min = f.strom_min;
        Strom_max = f.strom_max;
        Diagramm_Strombereich = f.strom_max - f.strom_min;
        S02_Print_Graph_Steady(drucker);
        const draw::Page p = Seite();
        for (size_t i = 1; i <= f.labels.size(); ++i) {
            if (f.x_achse) EXPECT_EQ(ZentriertAn(p, 1200 + 1000.0 * i, 9800), f.labels[i - 1]) << i;
            else EXPECT_EQ(RechtsAn(p, 1050, 9600 - 1000.0 * i), f.labels[i - 1]) << i;
        }
    }

    struct Stromfall {
        const char* name;
        double temp_min, temp_max;  // current over ambient temperature; TB 601: I = 1000 - 10 Ta + 100 v
        double wind_max;            // the winds are 1 m/s and this
        bool x_achse;
        std::vector<const char*> labels;
    } const stromfaelle[] = {
        // ambient 20.0625 .. 30.0625 °C, span exactly 10 K: one decimal
        {"10 K", 20.0625, 30.0625, 2, true, {"21.1", "22.1", "23.1", "24.1", "25.1", "26.1", "27.1", "28.1", "29.1"}},
        // 20.0625 .. 29.75 °C, span 9.6875 K: steps of 0.96875 K, two decimals where they show
        {"9.6875 K", 20.0625, 29.75, 2, true,
         {"21.03", "22.0", "22.97", "23.94", "24.91", "25.88", "26.84", "27.81", "28.78"}},
        // currents 849.9609375 .. 949.9609375 A, span exactly 100 A: whole amperes
        {"100 A", 20.00390625, 25.00390625, 1.5, false, {"862", "875", "887", "900", "912", "925", "937", "950"}},
        // 849.9609375 .. 949.1796875 A, span 99.21875 A: steps of 12.40234375 A with decimals
        {"99.21875 A", 20.00390625, 25.00390625, 1.4921875, false,
         {"862.36", "874.77", "887.17", "899.57", "911.97", "924.38", "936.78", "949.18"}},
    };
    for (const Stromfall& f : stromfaelle) {
        SCOPED_TRACE(f.name);
        drucker.Clear();
        Stromdiagramm();
        Anzahl_Teilleiter = 1;
        Temp_min = f.temp_min;
        Temp_max = f.temp_max;
        Winde({1.0, f.wind_max});
        S02_Print_Graph_Steady(drucker);
        const draw::Page p = Seite();
        for (size_t i = 1; i <= f.labels.size(); ++i) {
            if (f.x_achse) EXPECT_EQ(ZentriertAn(p, 1200 + 1000.0 * i, 9800), f.labels[i - 1]) << i;
            else EXPECT_EQ(RechtsAn(p, 1050, 9600 - 1000.0 * i), f.labels[i - 1]) << i;
        }
    }
}

TEST_F(StationaerDiagramm, UnitLinesInFourPrintLanguages) {
    Temperaturdiagramm();
    Hilfslinien_Merker = vbTrue;
    const char* x[] = {"1 Hilfslinieneinheit x-Achse = 1.6 A", "1 line unit x - axis = 1.6 A",
                       "L\u2019unité de l\u2019axe des x = 1.6 A", "1 unidad de x-plano corresponde 1.6 A"};
    const char* y[] = {"1 Hilfslinieneinheit y-Achse = 0.15 °C", "1 line unit y - axis = 0.15 °C",
                       "L\u2019unité de l\u2019axe des y = 0.15 °C", "1 unidad de y-plano corresponde 0.15 °C"};
    for (int16_t sprache = 1; sprache <= 4; ++sprache) {
        drucker.Clear();
        LangId_print = sprache;
        S02_Print_Graph_Steady(drucker);
        const draw::Page p = Seite();
        EXPECT_EQ(RechtsAn(p, 11100, 10000), x[sprache - 1]);
        EXPECT_EQ(TextAn(p, 1600, 1530), y[sprache - 1]);
        if (sprache >= 3)
            EXPECT_NE(draw::RecordingSurface::FindText(p, "Rohr 100x10   -   Einzel-Leiter         "), nullptr);
    }
}

TEST_F(StationaerDiagramm, FailedEngineEndsThePrintoutAndPutsEveryInputBack) {
    Stromdiagramm();
    tb601_scheitert_bei_20 = true;
    S02_Print_Graph_Steady(drucker);
    ASSERT_EQ(dialoge.messages.size(), 1u);
    EXPECT_EQ(dialoge.messages[0].title, "S11_frm_graph_steady_load");
    EXPECT_EQ(dialoge.messages[0].prompt,
              "Die Berechnungsiteration nach Cigre TB 601\n\rergab kein brauchbares Ergebnis!\n\r"
              "Bitte überprüfen Sie ihre Eingabedaten auf Plausibilität\n\rund Realitätsnähe !\n\r");
    EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());
    // the unfinished page is not printed; the printer is upright again
    EXPECT_TRUE(drucker.Jobs().empty());
    EXPECT_EQ(drucker.KilledJobs().size(), 1u);
    EXPECT_EQ(drucker.Orientation, draw::vbPRORPortrait);
    EXPECT_DOUBLE_EQ(Umgebungstemperatur, 35);
    EXPECT_DOUBLE_EQ(Bodentemp, 35);
    EXPECT_DOUBLE_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_DOUBLE_EQ(Leitertemp, 80);
}

TEST_F(StationaerDiagramm, RunTimeErrorLeavesThroughTheTailWithPrinterAndInputsRestored) {
    Temperaturdiagramm();
    Treiber.tb207 = Laufzeitfehler;
    drucker.Orientation = draw::vbPRORPortrait;
    S02_Print_Graph_Steady(drucker);
    ASSERT_FALSE(dialoge.messages.empty());
    EXPECT_TRUE(drucker.Jobs().empty());
    EXPECT_EQ(drucker.Orientation, draw::vbPRORPortrait);
    EXPECT_EQ(Stromstaerke, "120");
    EXPECT_DOUBLE_EQ(Windgeschwindigkeit, 0.6);
    // the dispatcher then ends no half page
    Druckroutine_anmelden(2, [](draw::Surface& s, int16_t&) { S02_Print_Graph_Steady(s); });
    M_Druckausgabe();
    EXPECT_TRUE(drucker.Jobs().empty());
}

}  // namespace
