// The steady diagram window over stand-in engines: the curves on the plot picture's
// recording surface, the points without result, the buttons and the restore on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/draw/recording_surface.h"
#include "printing/frm_print_preview.h"
#include "results/diagram_display_state.h"
#include "results/frm_graph_steady.h"
#include "results/s11_graph_steady.h"
#include "tables_fixture.h"

namespace {

// Checks the steady diagram window after loading. Its Run calculation button draws one curve per
// wind speed in 100 segments onto Picture1's recording surface, leaves out points without result
// and labels each curve's end. Linien filters the recorded operations down to lines, and Y
// rebuilds the expected y coordinate. GraphSteadyWindowTest saves the inputs in SetUp so that
// closing can be checked to restore them. Further tests cover the captions, the auxiliary-line and
// background buttons, printing through the preview window, and opening from the diagram button as
// a modal window.
std::vector<draw::Op> Linien(const frm_graph_steady& g) {
    std::vector<draw::Op> v;
    for (const draw::Op& o : g.Picture1.Surface().Ops())
        if (o.type == draw::Op::Type::Line) v.push_back(o);
    return v;
}

// y of a value above the axis baseline, as the curve's segment end is computed in single precision
double Y(double offset, double skala) { return std::min(static_cast<double>(static_cast<float>(8200 - offset * skala)), 8200.0); }

}  // namespace

// SetUp saves the inputs as the diagram button would, so that loading and closing have values to
// restore.
class GraphSteadyWindowTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Leitertemp_Sicherung = Leitertemp;
        Leitertemp_webs_Sicherung = Leitertemp_webs;
        Leitertemp_kirn_Sicherung = Leitertemp_kirn;
        Windgeschwindigkeit_Sicherung = Windgeschwindigkeit;
        Strom_webs_Sicherung = Strom_webs;
        Strom_kirn_Sicherung = Strom_kirn;
        Stromstaerke_Sicherung = 500;
    }
    static frm_graph_steady& G() { return ui::Default<frm_graph_steady>(); }
    // Temperature mode 0..1000 A; TB 601 stand-in T = 20 + I/10 + v: range 25 (0 A, 5 m/s) .. 120 (1000 A, 0 m/s)
    static void Temperaturdiagramm() {
        Temperaturmodus();
        rechnung_cigre601_merker = 1;
        Winde({"5", "0"});
        Strombereich(0, 1000, 100);
    }
};

// Two winds give 200 line operations, 100 per wind, drawn in ascending wind order.
TEST_F(GraphSteadyWindowTest, RunCalculationDrawsOneCurveOf100SegmentsPerWindAndLabelsItsEnd) {
    Temperaturdiagramm();
    frm_graph_steady& g = G();
    ASSERT_EQ(Diagramm_Temp_min, 25);
    ASSERT_EQ(Diagramm_Temp_max, 120);
    EXPECT_TRUE(Linien(g).empty());
    g.Command2_Click();
    const std::vector<draw::Op> l = Linien(g);
    ASSERT_EQ(l.size(), 200u);
    // 8000 twips of height cover the 95 K range from 25 to 120.
    const double sy = 8000.0 / 95;
    const double winde[] = {0, 5};  // sorted
    for (int w = 0; w < 2; ++w) {
        for (int k = 1; k <= 100; ++k) {
            const draw::Op& o = l[static_cast<std::size_t>(w * 100 + k - 1)];
            // Each segment spans 10 A at 10 twips per ampere, so x runs from 600 to 10600.
            const double I1 = 10.0 * (k - 1), I2 = 10.0 * k;
            SCOPED_TRACE(std::to_string(w) + "/" + std::to_string(k));
            EXPECT_DOUBLE_EQ(o.x1, 600 + I1 * 10);
            EXPECT_DOUBLE_EQ(o.x2, 600 + I2 * 10);
            EXPECT_DOUBLE_EQ(o.y1, Y(20 + I1 / 10 + winde[w] - 25, sy));
            EXPECT_DOUBLE_EQ(o.y2, Y(20 + I2 / 10 + winde[w] - 25, sy));
            EXPECT_EQ(o.color, 0xFF8080);
            EXPECT_EQ(o.drawWidth, 1);
        }
    }
    // the first point at 0 m/s lies below the axis: lifted onto it
    EXPECT_EQ(l[0].y1, 8200);
    // The last segment ends at 600 + 1000 * 10 = 10600. The end labels sit 50 twips to the right
    // of it and 100 above the curve's end.
    EXPECT_EQ(l[199].x2, 10600);
    for (int w = 0; w < 2; ++w) {
        const ui::Label& lab = g.Label5(w);
        EXPECT_TRUE(lab.Visible());
        EXPECT_EQ(lab.Left(), 10650);
        EXPECT_DOUBLE_EQ(lab.Top(), Y(20 + 100 + winde[w] - 25, sy) - 100);
        EXPECT_EQ(lab.ForeColor(), 0xFFFFFF);
    }
    EXPECT_EQ(g.Label5(0).Caption(), "0,0 m/s");
    EXPECT_EQ(g.Label5(1).Caption(), "5,0 m/s");
    EXPECT_FALSE(g.Label5(2).Visible());
    EXPECT_TRUE(g.Label11.Visible());
    EXPECT_TRUE(g.Line8.Visible());
    EXPECT_FALSE(g.Label14.Visible());
    EXPECT_EQ(Stromstaerke, "500");
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Serienrechnung_Merker, vbFalse);
    // The mouse pointer is back to the arrow once drawing ends.
    EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
    // 101 points per wind, the two range-pass runs before
    EXPECT_EQ(stellvertreter::laeufe.size(), 2u + 202u);
}

TEST_F(GraphSteadyWindowTest, CurrentModeCurveOverTheConductorTemperature) {
    // TB 207 stand-in I = 200 + T + v, 2-bundle: range 221 .. 241 A, x 500 twips/K, y 200 twips/A
    Strommodus();
    Anzahl_Teilleiter = 2;
    rechnung_cigre207_merker = 1;
    Winde({"1"});
    Temperaturbereich(20, 40, 10);
    frm_graph_steady& g = G();
    g.Command2_Click();
    const std::vector<draw::Op> l = Linien(g);
    ASSERT_EQ(l.size(), 100u);
    // Each of the 100 steps is 0,2 K, which is 100 twips at 500 twips/K. The bundle current rises
    // 0,4 A per step, which is 80 twips at 200 twips/A.
    for (int k = 1; k <= 100; ++k) {
        const draw::Op& o = l[static_cast<std::size_t>(k - 1)];
        EXPECT_NEAR(o.x1, 600 + 100.0 * (k - 1), 1e-3);
        EXPECT_NEAR(o.y1, 8200 - 80.0 * (k - 1), 1e-3);
        EXPECT_NEAR(o.x2, 600 + 100.0 * k, 1e-3);
        EXPECT_NEAR(o.y2, 8200 - 80.0 * k, 1e-3);
        EXPECT_EQ(o.color, 0xC0C0C0);
    }
    // The TB 207 legend appears once the curve is drawn.
    EXPECT_TRUE(g.Label14.Visible());
    EXPECT_EQ(g.Label14.Caption(), "= Cigre TB 207");
    EXPECT_EQ(Leitertemp, 80);
}

TEST_F(GraphSteadyWindowTest, PointsWithoutResultAreLeftOutAndReportedOncePerCurve) {
    Temperaturdiagramm();
    frm_graph_steady& g = G();
    // TB 601 fails from 400 to 500 A at 0 m/s
    stellvertreter::tb601_faellt = [](const stellvertreter::Lauf& l) {
        const double I = vb::CDbl(l.strom);
        return l.wind == 0 && I >= 400 && I <= 500;
    };
    stellvertreter::laeufe.clear();
    g.Command2_Click();
    const std::vector<draw::Op> l = Linien(g);
    // 11 failing points take 12 segments of the first curve
    ASSERT_EQ(l.size(), 88u + 100u);
    for (const draw::Op& o : l) {
        const double I1 = (o.x1 - 600) / 10, I2 = (o.x2 - 600) / 10;
        if (o.color == 0xFF8080 && l.front().y1 == o.y1) continue;
        // Only segments of the first curve, indices below 88, must keep clear of the failing span.
        EXPECT_FALSE(I1 >= 400 && I1 <= 500 && &o < &l[88]) << I1;
        EXPECT_FALSE(I2 >= 400 && I2 <= 500 && &o < &l[88]) << I2;
    }
    // the first failing point runs in mode 1 (its own message), the rest of that curve quietly
    bool gescheitert = false;
    // Runs were cleared before the click, so the first 101 belong to the 0 m/s curve, which is
    // drawn first.
    for (std::size_t i = 0; i < 101; ++i) {
        const auto& lauf = stellvertreter::laeufe[i];
        // Mode 1 runs up to and including 400 A, then mode 2 for the rest of that curve.
        EXPECT_EQ(lauf.modus, gescheitert ? 2 : 1) << i;
        EXPECT_FALSE(lauf.fehlertext_vorher);
        if (vb::CDbl(lauf.strom) == 400) gescheitert = true;
    }
    // the next curve starts in mode 1 again, and so does everything after
    EXPECT_EQ(stellvertreter::laeufe[101].modus, 1);
    // The global mode is back at 1 after drawing, and the TB601 error text is empty.
    EXPECT_EQ(Berechnungsmodus, 1);
    EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());
}

TEST_F(GraphSteadyWindowTest, WebsPointWithoutTemperatureDrawsNoSegmentThroughIt) {
    // Webs T = 40 + I/100, none from 900 A; range pass at 0 A (40) and 1000 A -> refused,
    // so the range is 0 .. 800 A
    Temperaturmodus();
    rechnung_webs_merker = 1;
    rechnung_kirn_merker = 1;
    Winde({"1"});
    Strombereich(0, 800, 100);
    frm_graph_steady& g = G();
    ASSERT_TRUE(ui::IsLoaded<frm_graph_steady>());
    // Setting the limit after loading leaves the 0..800 A range unchanged and only cuts the drawn
    // curve.
    stellvertreter::webs_grenze = 400;
    g.Command2_Click();
    std::size_t webs = 0;
    for (const draw::Op& o : Linien(g))
        if (o.color == 0xC000) {
            ++webs;
            // 10000 twips over 800 A make 12,5 twips per ampere, so no Webs segment reaches 400 A.
            EXPECT_LT(o.x2, 600 + 400 * 12.5);
        }
    // points 0 .. 392 A: 50 points, 49 segments
    EXPECT_EQ(webs, 49u);
}

TEST_F(GraphSteadyWindowTest, WebsOrKirnCurrentWithoutResultLeavesAGapForSingleConductorAndBundle) {
    // Current over the conductor temperature 20 .. 40 °C at 1 m/s; Webs I = 300.4 + T,
    // Kirn I = 400.5 + T per sub-conductor, no result at 30.0, 30.2 and 30.4 °C (points
    // 50 .. 52). Range 20 K and 20 A per sub-conductor: x 500 twips/K, y 400 twips/A, so
    // the curve runs from (600, 8200) to (10600, 200) whatever the bundle.
    struct Fall {
        const char* name;
        int16_t* merker;
    } const verfahren[] = {{"Webs", &rechnung_webs_merker}, {"Kirn", &rechnung_kirn_merker}};
    for (const Fall& v : verfahren) {
        for (int16_t n : {1, 2}) {
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(n));
            // ResetDefaults drops the previous pass's window before this case sets up again.
            ui::ResetDefaults();
            Strommodus();
            rechnung_webs_merker = rechnung_kirn_merker = 0;
            *v.merker = 1;
            Anzahl_Teilleiter = n;
            Winde({"1"});
            Temperaturbereich(20, 40, 10);
            stellvertreter::webs_kirn_strom_faellt_bei = [](const stellvertreter::Lauf& l) {
                return l.leitertemp > 29.9 && l.leitertemp < 30.5;
            };
            frm_graph_steady& g = G();
            ASSERT_TRUE(ui::IsLoaded<frm_graph_steady>());
            g.Command2_Click();
            const std::vector<draw::Op> l = Linien(g);
            // segments 50 .. 53 touch a point without result; none is drawn towards 9999 A
            ASSERT_EQ(l.size(), 96u);
            std::size_t i = 0;
            for (int k = 1; k <= 100; ++k) {
                if (k >= 50 && k <= 53) continue;
                const draw::Op& o = l[i++];
                EXPECT_NEAR(o.x1, 600 + 100.0 * (k - 1), 1e-3) << k;
                EXPECT_NEAR(o.y1, 8200 - 80.0 * (k - 1), 1e-3) << k;
                EXPECT_NEAR(o.x2, 600 + 100.0 * k, 1e-3) << k;
                EXPECT_NEAR(o.y2, 8200 - 80.0 * k, 1e-3) << k;
            }
            EXPECT_EQ(g.Label5(0).Left(), 10650);
            // The end label sits 100 above the curve's top end at 200, for either bundle.
            EXPECT_NEAR(g.Label5(0).Top(), 100, 1e-3);
            EXPECT_EQ(Leitertemp, 80);
            g.Unload();
        }
    }
}

TEST_F(GraphSteadyWindowTest, CaptionsOfBothLanguagesAndTheLegendOfTheBusbar) {
    rechnung_TBB_merker = 1;
    Temperaturmodus();
    Winde({"1"});
    Strombereich(100, 300, 100);
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        frm_graph_steady& g = G();
        // Every other caption row must show the current language's text.
        for (const frm_graph_steady::Beschriftung& b : frm_graph_steady::Beschriftungen) {
            if (std::string(b.name) == "Label4" || std::string(b.name) == "Label7" || std::string(b.name) == "Label8")
                continue;  // replaced by the set-up
            const std::string text = lang == 1 ? b.de : b.en;
            if (*b.name == '\0') EXPECT_EQ(g.Caption(), text);
            else EXPECT_EQ(g.Find(b.name, b.index)->Caption(), text) << b.name;
        }
        // With rechnung_TBB_merker set, Label14 reads the busbar legend and stays hidden until a
        // curve is drawn, and after drawing Label11 is hidden.
        EXPECT_EQ(g.Label14.Caption(), "= Puffer");
        EXPECT_EQ(g.Label11.Caption(), "= Cigre TB 601");
        EXPECT_FALSE(g.Label14.Visible());
        g.Command2_Click();
        EXPECT_TRUE(g.Label14.Visible());
        EXPECT_TRUE(g.Line7.Visible());
        EXPECT_FALSE(g.Label11.Visible());
        g.Command3_Click();
    }
    EXPECT_EQ(std::string(frm_graph_steady::Beschriftungen[0].en), "Diagram Steady-State-Calculation ");
    // LangId 3 keeps the design caption with its accelerator.
    LangId = 3;
    frm_graph_steady& g = G();
    EXPECT_EQ(g.Command2.Caption(), "&Berechnung durchführen");
}

// Command1's caption here follows the flag. After hiding, Line1(41) and Line2(2) stay visible
// while the other checked grid lines and Label7 disappear.
TEST_F(GraphSteadyWindowTest, AuxiliaryLinesToggleAndTheAxesStay) {
    Temperaturdiagramm();
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        frm_graph_steady& g = G();
        EXPECT_EQ(Hilfslinien_Merker, vbFalse);
        g.Command1_Click();
        EXPECT_EQ(Hilfslinien_Merker, vbTrue);
        for (int i = 0; i <= 41; ++i) EXPECT_TRUE(g.Line1(i).Visible());
        for (int j = 0; j <= 52; ++j) EXPECT_TRUE(g.Line2(j).Visible());
        EXPECT_TRUE(g.Label7.Visible());
        EXPECT_TRUE(g.Label8.Visible());
        EXPECT_EQ(g.Command1.Caption(), lang == 1 ? "Hilfs&linien ausblenden" : "Hide auxiliary lines");
        g.Command1_Click();
        EXPECT_EQ(Hilfslinien_Merker, vbFalse);
        for (int i = 0; i <= 40; ++i) EXPECT_FALSE(g.Line1(i).Visible());
        EXPECT_TRUE(g.Line1(41).Visible());
        EXPECT_TRUE(g.Line2(2).Visible());
        EXPECT_FALSE(g.Line2(3).Visible());
        EXPECT_FALSE(g.Label7.Visible());
        EXPECT_EQ(g.Command1.Caption(), lang == 1 ? "Hilfs&linien einblenden" : "Show auxiliary lines");
        g.Unload();
    }
}

// With Kirn and TB 601 both chosen and two winds, each drawing records 400 lines: 100 segments per
// wind per engine.
TEST_F(GraphSteadyWindowTest, BackgroundSwitchRepaintsAndRedrawsEveryChosenCurve) {
    Temperaturdiagramm();
    rechnung_kirn_merker = 1;
    LangId = 2;
    frm_graph_steady& g = G();
    EXPECT_EQ(Diagramm_Hintergrund_hell, vbFalse);
    EXPECT_EQ(g.Picture1.BackColor(), 0);
    // before any Run calculation: the switch draws the curves
    g.Command6_Click();
    EXPECT_EQ(Diagramm_Hintergrund_hell, vbTrue);
    EXPECT_EQ(g.Command6.Caption(), "Black background");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&g, &g.Picture1, &g.Picture2, &g.Picture3})
        EXPECT_EQ(c->BackColor(), 0xFFFFFF);
    EXPECT_EQ(g.Label2(3).ForeColor(), 0);
    EXPECT_EQ(g.Line1(41).BorderColor(), 0);
    EXPECT_EQ(g.Label4(2).ForeColor(), 0);
    EXPECT_EQ(Linien(g).size(), 400u);
    // The redraw makes Label12 visible.
    EXPECT_TRUE(g.Label12.Visible());
    // the second switch wipes them and draws them again on black
    g.Command6_Click();
    EXPECT_EQ(g.Command6.Caption(), "White background ");
    EXPECT_EQ(g.Picture1.BackColor(), 0);
    EXPECT_EQ(Diagramm_Linienfarbe, 0xFFFFFF);
    // The second switch wipes the picture first, so it again holds 400 lines, not 800.
    EXPECT_EQ(Linien(g).size(), 400u);
    EXPECT_EQ(g.Label5(0).ForeColor(), 0xFFFFFF);
}

// Both Command3 and the user closing the window restore the conductor temperature, the wind and
// the Webs/Kirn values. Stromstaerke is rewritten from Stromstaerke_Sicherung, so 250 reads "250"
// rather than the "250,00" set before.
TEST_F(GraphSteadyWindowTest, ClosingPutsBackWhatTheDiagramButtonSaved) {
    Temperaturdiagramm();
    for (int weg = 0; weg < 2; ++weg) {
        Stromstaerke = "250,00";
        Stromstaerke_Sicherung = 250;
        frm_graph_steady& g = G();
        g.Command2_Click();
        // The inputs are overwritten after drawing, so that the checks show closing puts them
        // back.
        Leitertemp = 1;
        Windgeschwindigkeit = 2;
        Strom_webs = Strom_kirn = Leitertemp_webs = Leitertemp_kirn = 3;
        if (weg == 0) g.Command3_Click();
        else g.UserClose();
        EXPECT_FALSE(ui::IsLoaded<frm_graph_steady>());
        EXPECT_EQ(Leitertemp, 80);
        EXPECT_EQ(Windgeschwindigkeit, 0.6);
        EXPECT_EQ(Strom_webs, 700);
        EXPECT_EQ(Strom_kirn, 710);
        EXPECT_EQ(Leitertemp_webs, 81);
        EXPECT_EQ(Leitertemp_kirn, 82);
        EXPECT_EQ(Stromstaerke, "250");
    }
}

TEST_F(GraphSteadyWindowTest, PrintCommandShowsThePreviewOfTheSteadyDiagram) {
    Temperaturdiagramm();
    frm_graph_steady& g = G();
    EXPECT_TRUE(g.Command4.Enabled());
    Druckvorschau = 1;
    bool gezeigt = false;
    // The preview is answered by this handler. It checks that Druckart and Druckziel are 2 while
    // the preview is shown, then presses back.
    modal.On<frm_print_preview>("frm_print_preview", [&](frm_print_preview& v) {
        gezeigt = true;
        EXPECT_EQ(Druckart, 2);
        EXPECT_EQ(Druckziel, 2);
        v.mback_Click();
    });
    g.Command4.Click();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Druckart, 2);
    // the window and the inputs are as before
    EXPECT_TRUE(ui::IsLoaded<frm_graph_steady>());
    EXPECT_EQ(Stromstaerke, "500");
}

TEST_F(GraphSteadyWindowTest, DiagramButtonOpensTheWindowModally) {
    Temperaturdiagramm();
    rechnung_cigre601_merker = 1;
    bool gezeichnet = false;
    modal.On<frm_graph_steady>("frm_graph_steady", [&](frm_graph_steady& g) {
        g.Command2_Click();
        gezeichnet = Linien(g).size() == 200;
        Leitertemp = 5;
        g.Command3_Click();
    });
    // F()'s Command6 opens the steady diagram modally. The handler draws, changes Leitertemp and
    // closes, so the restore after a modal close is checked here.
    F().Command6_Click();
    EXPECT_TRUE(gezeichnet);
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"frm_graph_steady"}));
    EXPECT_EQ(Leitertemp, 80);
    EXPECT_EQ(Stromstaerke, "500");
}
