// The drawn sequence of the transient diagram curves on a recording surface: the
// current steps of a three-change run, by hand from the plot frame (time 0 at x 650,
// axis minimum at y 8200, kept within x ≤ 10600 and 220 ≤ y ≤ 8160 on the window;
// 1200 / 9600, 11200 and 1620 .. 9560 on paper), and the temperature course drawn by
// the engine through the same primitive.
#include <algorithm>
#include <cmath>

#include "results/ts_graph_curves.h"
#include "tdiagram_fixture.h"
#include "transient/transient_fixture.h"

namespace {

struct Strich {
    double x1, y1, x2, y2;
};

// Initial state 600 A, then 900 A for 5 min, 1200 A for 3 min, 700 A for 2 min: 600 s,
// current axis 600 .. 1200 A.
void Drei_Zustaende() {
    Zustand0_Strom = 600;
    Zustand16(1) = ChangeOfState{2, 900, 70, 5, 0, 0, 0};
    Zustand16(2) = ChangeOfState{2, 1200, 95, 3, 0, 0, 0};
    Zustand16(3) = ChangeOfState{2, 700, 75, 2, 0, 0, 0};
}

void Erwarte(const std::vector<draw::Op>& ops, const std::vector<Strich>& striche, int32_t farbe) {
    ASSERT_EQ(ops.size(), striche.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        EXPECT_NEAR(ops[i].x1, striche[i].x1, 1e-9);
        EXPECT_NEAR(ops[i].y1, striche[i].y1, 1e-9);
        EXPECT_NEAR(ops[i].x2, striche[i].x2, 1e-9);
        EXPECT_NEAR(ops[i].y2, striche[i].y2, 1e-9);
        EXPECT_EQ(ops[i].color, farbe);
        EXPECT_EQ(ops[i].drawStyle, draw::vbDot);
        EXPECT_EQ(ops[i].drawWidth, 1);
    }
}

}  // namespace

TEST_F(TdiagramTest, CurrentStepsOfAThreeChangeRunOnWindowAndPaper) {
    Drei_Zustaende();
    F();
    // x: 10000 / 600 twips per second; y: 8000 / 600 twips per ampere above 600 A
    const double y900 = 8200 - 300 * 8000.0 / 600, y700 = 8200 - 100 * 8000.0 / 600;
    const double x300 = 650 + 300 * 10000.0 / 600, x480 = 650 + 480 * 10000.0 / 600;
    draw::RecordingSurface s(12250, 9165);
    int16_t code = 1;
    TS_G03_CigreTB207_graph_current_curve(s, code);
    // connector at 0 from 600 A (the axis minimum, kept at 8160), then each level and the
    // connector at its start back to the level before; 1200 A is the top (kept at 220);
    // the end at 10650 is kept at 10600
    Erwarte(s.Ops(),
            {{650, 8160, 650, y900},
             {650, y900, x300, y900},
             {x300, 220, x480, 220},
             {x300, 220, x300, y900},
             {x480, y700, 10600, y700},
             {x480, y700, x480, 220}},
            0x0000FF);

    const double p900 = 9600 - 300 * 8000.0 / 600, p700 = 9600 - 100 * 8000.0 / 600;
    const double p300 = 1200 + 300 * 10000.0 / 600, p480 = 1200 + 480 * 10000.0 / 600;
    draw::RecordingSurface papier = draw::RecordingSurface::Printer();
    code = 3;
    TS_G03_CigreTB207_graph_current_curve(papier, code);
    Erwarte(papier.Ops(),
            {{1200, 9560, 1200, p900},
             {1200, p900, p300, p900},
             {p300, 1620, p480, 1620},
             {p300, 1620, p300, p900},
             {p480, p700, 11200, p700},
             {p480, p700, p480, 1620}},
            draw::vbWindowText);
    EXPECT_EQ(ui.pointerHistory.back(), sys::vbArrow);
}

TEST_F(TdiagramTest, CurrentStepsSkipAnInactiveChangeOfStateAndJoinTheLevels) {
    Drei_Zustaende();
    Zustand16(4) = Zustand16(3);
    Zustand16(3) = ChangeOfState{0, 5000, 0, 9, 0, 0, 0};  // not used
    rechnung_cigre207_merker = 0;
    rechnung_cigre601_merker = 1;
    F();
    EXPECT_DOUBLE_EQ(TS_Graph_Skala_TB601.Strom_Achse_max, 1200);
    draw::RecordingSurface s(12250, 9165);
    int16_t code = 1;
    TS_G03_CigreTB601_graph_current_curve(s, code);
    const auto& ops = s.Ops();
    ASSERT_EQ(ops.size(), 6u);
    // the last connector joins 700 A to 1200 A of the change of state before the unused one
    EXPECT_DOUBLE_EQ(ops[5].y2, 220);
    EXPECT_DOUBLE_EQ(ops[4].x2, 10600);
    for (const draw::Op& op : ops) EXPECT_EQ(op.color, 0xFF00FF);
}

TEST_F(TdiagramTest, NoDurationOrNoScaleDrawsNothing) {
    draw::RecordingSurface s(12250, 9165);
    int16_t code = 1;
    // nothing loaded yet: the records are empty
    TS_G03_CigreTB207_graph_current_curve(s, code);
    TS_G02_CigreTB207_graph_temperature_curve(s, code);
    State(1, 2, 900, 70, 0, 0);
    F();
    EXPECT_EQ(TS_Graph_Skala.Zeitdauer_gesamt, 0);
    EXPECT_EQ(F().Label3(10).Caption(), "0.0");
    TS_G03_CigreTB207_graph_current_curve(s, code);
    TS_G02_CigreTB207_graph_temperature_curve(s, code);
    F().Command2_Click(0);
    F().Command2_Click(1);
    EXPECT_TRUE(s.Ops().empty());
    EXPECT_TRUE(F().Picture1.Surface().Ops().empty());
    EXPECT_TRUE(ui.messages.empty());
}

// The temperature course of a three-change TB 601 run drawn by the window's button.
class TdiagramTb601Run : public TransientTb601Test {
protected:
    void SetUp() override {
        TransientTb601Test::SetUp();
        LangId_print = 1;
        rechnung_cigre207_merker = 0;
        rechnung_TBB_merker = 0;
        rechnung_cigre601_merker = 1;
        Diagramm_Hintergrund_hell = vbFalse;
        // heating for 10 min, cooling for 5 min, heating again for 5 min
        State(1, 2, 1200.0, 0, 10, 0);
        State(2, 2, 800.0, 0, 5, 0);
        State(3, 2, 1000.0, 0, 5, 0);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    }
    void TearDown() override {
        ui::ResetDefaults();
        TransientTb601Test::TearDown();
    }
};

TEST_F(TdiagramTb601Run, TemperatureCourseRunsThroughEveryChangeOfState) {
    ASSERT_TRUE(ui.messages.empty());
    frm_graph_unsteady& f = ui::Default<frm_graph_unsteady>();
    ASSERT_EQ(TS_Graph_Skala.Zeitdauer_gesamt, 1200);
    // centred on the size of the input window the run has loaded
    const Form1& eingabe = ui::Default<Form1>();
    EXPECT_EQ(f.Left(), std::round(eingabe.Width() - 15000 + 2) / 2);
    EXPECT_EQ(f.Top(), std::round(eingabe.Height() - 11300 + 2) / 2);
    EXPECT_NE(eingabe.Width(), ui.screenWidth);
    const double xs = 10000.0 / 1200, step = 1200.0 / 1000;
    const double tmin = TS_Graph_Skala_TB601.Temp_Achse_min;
    const double ys = 8000.0 / TS_Graph_Skala_TB601.Temperaturbereich;
    auto Y = [&](double T) { return std::clamp(8200 - (T - tmin) * ys, 220.0, 8160.0); };

    f.Command2_Click(1);
    EXPECT_EQ(f.Temperaturverlauf_gezeichnet, vbTrue);
    EXPECT_EQ(f.Stromverlauf_gezeichnet, vbFalse);
    const auto& ops = f.Picture1.Surface().Ops();
    ASSERT_GT(ops.size(), 300u);
    ASSERT_LE(ops.size(), 1003u);  // at least one plotting step per segment
    // each change of state starts at its start time from the temperature the one before
    // ended at, runs on without a gap and ends near its own end temperature
    const double starts[4] = {0, 600, 900, 1200};
    const double temps[3] = {Zustand0_Temp, Zustand16(1).Temp, Zustand16(2).Temp};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "change of state " << k + 1);
        const double anfang = 650 + starts[k] * xs, ende = 650 + starts[k + 1] * xs, rand = std::min(ende, 10600.0);
        ASSERT_LT(i, ops.size());
        EXPECT_DOUBLE_EQ(ops[i].x1, anfang);
        EXPECT_NEAR(ops[i].y1, Y(temps[k]), 1e-9);
        const std::size_t erster = i;
        std::size_t letzter = i;
        for (; i < ops.size() && ops[i].x1 < ende - 1e-9; ++i) {
            if (i > letzter) {
                EXPECT_DOUBLE_EQ(ops[i].x1, ops[i - 1].x2);
                EXPECT_DOUBLE_EQ(ops[i].y1, ops[i - 1].y2);
            }
            letzter = i;
        }
        // a segment spans at least one plotting step unless it ends at the change of
        // state's end or at the frame's right edge
        for (std::size_t j = erster; j < letzter; ++j)
            if (ops[j].x2 < rand) EXPECT_GE(ops[j].x2 - ops[j].x1, step * xs - 1e-9);
        EXPECT_LE(ops[letzter].x2, rand + 1e-9);
        EXPECT_NEAR(ops[letzter].x2, rand, 2 * step * xs);
        EXPECT_NEAR(ops[letzter].y2, Y(Zustand16(k + 1).Temp), 0.2 * ys);
    }
    EXPECT_EQ(i, ops.size());
    for (const draw::Op& op : ops) {
        EXPECT_EQ(op.color, 0x00C000);
        EXPECT_EQ(op.drawStyle, draw::vbSolid);
        EXPECT_EQ(op.drawWidth, 1);
    }
    EXPECT_TRUE(ui.messages.empty());
}
