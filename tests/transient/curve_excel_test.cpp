/*
 * Tests the TB 601 transient drawing and searches against the TB 601 fixture. RecordingSurface
 * captures each line as an op. The tests check how one value pair maps into the window or onto
 * paper, and that the temperature curve is a continuous chain of segments. They also check that
 * the step model with kept terms matches the plain one bit for bit, and that the TATL search gives
 * a current whose forward run reaches the limit. A last test runs the three TB 207 kinds forward
 * and back and checks that they agree, and that an unsuitable conductor type abandons the change
 * of state with one message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/tb207_module.h"
#include "engines/transient/graph_plot_line.h"
#include "platform/draw/recording_surface.h"
#include "steady/tb207_fixture.h"
#include "transient/transient_fixture.h"

using CurveExcelTest = TransientTb601Test;

TEST_F(CurveExcelTest, PlotLineMapsAndKeepsInsideTheFrame) {
    draw::RecordingSurface s(12000, 9000);
    int16_t window = 1, paper = 2;
    double x0 = 0, x1 = 100, y0 = 0, y1 = 50, xs = 100, ys = 200;
    int32_t colour = 0xC00000;
    // Mode 1 maps onto the screen window and mode 2 onto paper. The same values get different
    // origins and limits, and values past a limit are held at it.
    TS_G04_graph_plot_line(s, window, x0, x1, y0, y1, xs, ys, colour);
    TS_G04_graph_plot_line(s, paper, x0, x1, y0, y1, xs, ys, colour);
    const auto& ops = s.Ops();
    ASSERT_EQ(ops.size(), 2u);
    // window: x 650 .. 10600 (10650 kept at 10600), y 8200 → 8160, 8200 − 10000 → 220
    EXPECT_EQ(ops[0].x1, 650);
    EXPECT_EQ(ops[0].x2, 10600);
    EXPECT_EQ(ops[0].y1, 8160);
    EXPECT_EQ(ops[0].y2, 220);
    EXPECT_EQ(ops[0].color, 0xC00000);
    // paper: 1200 + 10000 = 11200 exactly; window text colour
    EXPECT_EQ(ops[1].x1, 1200);
    EXPECT_EQ(ops[1].x2, 11200);
    EXPECT_EQ(ops[1].y1, 9560);
    EXPECT_EQ(ops[1].y2, 1620);
    // On paper the given colour is ignored and the line is drawn in the window-text colour at
    // width 1.
    EXPECT_EQ(ops[1].color, draw::vbWindowText);
    EXPECT_EQ(ops[1].drawWidth, 1);
}

TEST_F(CurveExcelTest, CurveDrawsAChainOfSegmentsToTheEndTemperature) {
    // Change of state 1, kind 2 at 1200 A for 10 minutes, then state 2 at 1200 A for 5 minutes;
    // the run fills in each end temperature.
    State(1, 2, 1200.0, 0, 10, 0);
    State(2, 2, 1200.0, 0, 5, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty());
    // With the axis starting at 40 °C, a temperature T is drawn at y = 8200 − (T − 40) · ys.
    TS_Graph_Skala_TB601.Temp_Achse_min = 40.0;
    draw::RecordingSurface s(12000, 9000);
    int16_t code = 1, k = 2;
    // An offset of 600 s and xs = 10 put the start at x = 6650. State 2 lasts 300 s, which at 0.9
    // s per point is 333.3 intervals, hence at most 334 segments.
    double offset = 600, interval = 0.9, xs = 10.0, ys = 8000.0 / 100.0;
    int32_t colour = 0xC000;
    TS_S020_cigreTB601_temp_strom_transient_state_temp_graph(s, code, k, offset, interval, xs, ys, colour);
    const auto& ops = s.Ops();
    ASSERT_GT(ops.size(), 200u);
    ASSERT_LE(ops.size(), 334u);  // at least one point interval each
    // starts at the end of change of state 1, continuous, rising, ends near change of state 2's end
    EXPECT_DOUBLE_EQ(ops.front().x1, 600 * xs + 650);
    EXPECT_DOUBLE_EQ(ops.front().y1, 8200 - (Zustand16(1).Temp - 40.0) * ys);
    for (std::size_t i = 1; i < ops.size(); ++i) {
        EXPECT_DOUBLE_EQ(ops[i].x1, ops[i - 1].x2);
        EXPECT_DOUBLE_EQ(ops[i].y1, ops[i - 1].y2);
        // Screen y grows downward, so a rising temperature means each y2 is at most its y1.
        EXPECT_LE(ops[i].y2, ops[i].y1);
        EXPECT_GE(ops[i].x2 - ops[i].x1, interval * xs - 1e-9);
    }
    // 900 s gives x = 9650, allowed to be off by two intervals (18 twips).
    EXPECT_NEAR(ops.back().x2, 900 * xs + 650, interval * xs * 2);
    EXPECT_NEAR(ops.back().y2, 8200 - (Zustand16(2).Temp - 40.0) * ys, 0.2 * ys);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CurveExcelTest, SteadyStartDrawsNothing) {
    // The temperature search at 900 A gives the equilibrium temperature. Starting there at the
    // same current leaves no net heating, so the curve procedure draws nothing.
    ST_CigreTB601_Bilanz.I = 900.0;
    ASSERT_EQ(Tb601_temperature_search().outcome, Tb601Outcome::Found);
    Zustand0_Temp = ST_CigreTB601_Bilanz.T;
    State(1, 2, 900.0, 0, 10, 0);
    draw::RecordingSurface s(12000, 9000);
    int16_t code = 1, k = 1;
    double offset = 0, interval = 0.6, xs = 10000.0 / 600.0, ys = 80;
    int32_t colour = 0xC000;
    TS_S020_cigreTB601_temp_strom_transient_state_temp_graph(s, code, k, offset, interval, xs, ys, colour);
    EXPECT_TRUE(s.Ops().empty());
}

// The kept terms give the plain balance's results to the last bit.
TEST_F(CurveExcelTest, ReusedTermsEqualThePlainBalance) {
    // Model 1 uses the fixture's input. Model 2 switches to a resistance table of three (R, T)
    // points. Model 3 sets the frequency to 0 for direct current.
    for (int model : {1, 2, 3}) {
        if (model == 3) {  // direct current: the formula resistance whatever the model
            Netzfrequenz = 0.0;
            Tb601_fill_input();
        }
        if (model == 2) {
            ACDC_R_Option_Merker = 2;
            ACR1 = 7.0e-5f; TACR1 = 20.0f;
            ACR2 = 8.5e-5f; TACR2 = 75.0f;
            ACR3 = 1.0e-4f; TACR3 = 150.0f;
            Tb601_fill_input();
        }
        // The heat-capacity data are refilled after each input change, so that both step models
        // read the same data.
        TS_MC_Daten_fuellen(TS_CigreTB601_MC_Daten);
        for (double I : {0.0, 300.0, 900.0, 1500.0, 2600.0}) {
            for (double T0 : {36.0, 60.0, 95.0}) {
                // true keeps the terms computed in a step for reuse and false recomputes them;
                // Reset clears both before each pair.
                transient::Tb601StepModel fast(true), plain(false);
                fast.Reset();
                plain.Reset();
                for (int rep = 0; rep < 2; ++rep) {  // the second pass reads the kept terms
                    const auto a = transient::StepTemperature(fast, I, T0, 900, 0.01, 0.1, 400000,
                                                              transient::LimitRule::Always);
                    const auto b = transient::StepTemperature(plain, I, T0, 900, 0.01, 0.1, 400000,
                                                              transient::LimitRule::Always);
                    // EXPECT_EQ on doubles demands bitwise equal temperatures, not just close
                    // ones.
                    EXPECT_EQ(a.T, b.T) << model << " " << I << " " << T0;
                    EXPECT_EQ(a.steps, b.steps);
                    EXPECT_EQ(a.outcome, b.outcome);
                }
            }
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CurveExcelTest, ExcelSearchFindsTheTatlCurrent) {
    Berechnungsmodus = 2;
    // steady rating at 80 °C
    ST_CigreTB601_Bilanz.T = 80.0;
    // The steady current at 80 °C becomes the reference for the search in Excel_trans_Wert.
    ASSERT_EQ(Tb601_current_search().outcome, Tb601Outcome::Found);
    Excel_trans_Wert = static_cast<float>(ST_CigreTB601_Bilanz.I);
    Excel_trans_Leitertemp = 80.0f;
    Excel_trans_Dauer = 900.0f;
    // The index selects which slot of Excel_trans_PATL_Werte receives the result.
    Excel_trans_PATL_Index = 3;
    Zustand0_Temp = 50.0;
    TS_S01_CigreTB601_temp_strom_transient_state_Excel();
    const float tatl = Excel_trans_PATL_Werte(3);
    // Starting at 50 °C, below the 80 °C limit, the conductor can carry more than its steady
    // rating for 900 s.
    EXPECT_GT(tatl, Excel_trans_Wert);
    // the TATL current heats from 50 °C to 80 °C (within 0.2 K and one step) in 15 minutes
    State(1, 2, tatl, 0, 15, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    EXPECT_NEAR(Zustand16(1).Temp, 80.0, 0.35);

    // a period too short for the largest multiple: code 2
    Excel_trans_Dauer = 1.0f;
    Excel_trans_Leitertemp = 400.0f;
    TS_S01_CigreTB601_temp_strom_transient_state_Excel();
    // When the search fails, the slot holds the code 2 in place of a current.
    EXPECT_EQ(Excel_trans_PATL_Werte(3), 2.0f);
    EXPECT_TRUE(ui.messages.empty());
}

using TransientTb207Test = Tb207Test;

// The steady current at 80 °C is the base. Kind 2 at 1.6 times that current for 5 minutes gives
// Tend, kind 3 must find about 300 s back to Tend, and kind 1 must find about 1.6 times the
// current again.
TEST_F(TransientTb207Test, KindsAgreeAndUnsuitableTypeAbandons) {
    TemperatureGiven(80.0);
    ST_00_CigreTB207_temp_strom_steady_state();
    ASSERT_TRUE(ui.messages.empty());
    Zustand0_Temp = 80.0;
    Zustand0_Strom = ST_CigreTB207_Bilanz.I;
    // These wire and material values feed the TB 207 heat capacity used in every step.
    DrahtzahlLeiter = 26; Dichte_Leiterwerkstoff1 = 2703; c_leiter20 = 897; beta_leiter20 = 0.38;
    DrahtzahlTraeger = 7; Dichte_traegerwerkstoff1 = 7780; DrahtdurchmesserTraeger = 2.8; c_traeger20 = 481;
    beta_traeger20 = 1.0; cigre_TKW_merker = 1;
    Zustand16.clear();
    Zustand16(1) = ChangeOfState{2, 1.6 * Zustand0_Strom, 0, 5, 0, 0, 0};
    TS_S01_CigreTB207_temp_strom_transient_state();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    const double Tend = Zustand16(1).Temp;
    EXPECT_GT(Tend, 90.0);
    Zustand16.clear();
    Zustand16(1) = ChangeOfState{3, 1.6 * Zustand0_Strom, Tend, 0, 0, 0, 0};
    TS_S01_CigreTB207_temp_strom_transient_state();
    // The period found is checked in seconds, min · 60 + sec, within 3 s of 300.
    EXPECT_NEAR(Zustand16(1).min * 60.0 + Zustand16(1).sec, 300.0, 3.0);
    Zustand16.clear();
    Zustand16(1) = ChangeOfState{1, 0, Tend, 5, 0, 0, 0};
    TS_S01_CigreTB207_temp_strom_transient_state();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    EXPECT_NEAR(Zustand16(1).Strom, 1.6 * Zustand0_Strom, 0.02 * Zustand0_Strom);

    // conductor type 3 under the TB 207 flag: message once, the change of state abandoned
    conductor_type = 3;
    Zustand16.clear();
    Zustand16(1) = ChangeOfState{2, 1.6 * Zustand0_Strom, 0, 5, 0, 0, 0};
    TS_S01_CigreTB207_temp_strom_transient_state();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message is titled after the heat-capacity function. The change of state is flagged as
    // abandoned, but End is not called.
    EXPECT_EQ(ui.messages[0].title, "TS_F02_CigreTB207_MC_Theta");
    EXPECT_EQ(Zustand16(1).Abbruch_merker, 1);
    EXPECT_FALSE(ui.ended);
}
