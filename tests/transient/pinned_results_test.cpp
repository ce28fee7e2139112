// Absolute results of the transient runs, pinned to values computed independently
// from the methods' formulas by oracles/transient_oracle.py (rerun it to see how
// each value was found, and that each one moves when a step, band or limit does).
// The start-value tables are compared cell by cell with the method's tables.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/tb207_module.h"
#include "platform/draw/recording_surface.h"
#include "steady/tb207_fixture.h"
#include "transient/transient_fixture.h"

namespace {

// One change of state from 50 °C: kind, current (A), target (°C), period (s), the
// steady current of the initial state (A); the result is the current (kind 1), the end
// temperature (kind 2) or the period in minutes and seconds (kind 3).
struct RunCase {
    int16_t kind;
    double I, Tt, D, Iref;
    double result;
    int16_t min = 0, sec = 0;
};

void SetState(const RunCase& c) {
    Zustand16.clear();
    Zustand0_Temp = 50.0;
    Zustand0_Strom = c.Iref;
    const int32_t D = static_cast<int32_t>(c.D);
    Zustand16(1) = ChangeOfState{c.kind, c.I, c.Tt, static_cast<int16_t>(D / 60), static_cast<int16_t>(D % 60), 0, 0};
}

void ExpectResult(const RunCase& c) {
    const ChangeOfState& z = Zustand16(1);
    EXPECT_EQ(z.Abbruch_merker, 0);
    switch (c.kind) {
        case 1: EXPECT_NEAR(z.Strom, c.result, 1e-9); break;
        case 2: EXPECT_NEAR(z.Temp, c.result, 1e-9); break;
        default:
            EXPECT_EQ(z.min, c.min);
            EXPECT_EQ(z.sec, c.sec);
    }
}

// The reference conductor of the TB 601 tests (steel-cored, 490 mm², 50 Hz).
const RunCase kTb601Runs[] = {
    {2, 1200, 0, 600, 600, 77.499999999999432},
    {2, 1500, 0, 150, 600, 64.300000000000182},
    {2, 300, 0, 300, 600, 49.099999999999987},  // cooling
    {3, 1400, 70, 0, 600, 0, 4, 18},
    {1, 0, 80, 900, 600, 1114.453125},          // above T0: start values from the table
    {1, 0, 90, 1200, 600, 1174.21875},
    {1, 0, 48, 600, 800, 275},                  // below T0: 0, half and all of the reference
    {1, 0, 50, 600, 408, 407},                  // at T0: the reference ± 1 A
};

// A homogeneous aluminium conductor (21 mm, 37 wires of 3 mm, 265 mm²) by TB 207.
const RunCase kTb207Runs[] = {
    {2, 900, 0, 180, 500, 74.550000000002612},
    {3, 900, 60, 0, 500, 0, 1, 7},
    {1, 0, 70, 300, 500, 696.97265625},
    {1, 0, 47, 600, 500, 214.84375},
    {1, 0, 50, 600, 294, 293.5},
};

class PinnedTb207Test : public Tb207Test {
protected:
    void SetUp() override {
        Tb207Test::SetUp();
        conductor_type = 1;
        Mantelquerschnitt = 265;
        Seildurchmesser = 21;
        DrahtdurchmesserLeiter = 3;
        DCR_20 = 0.1239;
        DrahtzahlLeiter = 37;
        Dichte_Leiterwerkstoff1 = 2703;
        c_leiter20 = 897;
        beta_leiter20 = 0.38;
        cigre_TKW_merker = 1;
        Anzahl_Teilleiter = 1;
        TemperatureGiven(50.0);
        ST_00_CigreTB207_temp_strom_steady_state();  // fills the record the runs use
        ASSERT_TRUE(ST_CigreTB207_Fehlertext.empty());
    }
};

using PinnedTb601Test = TransientTb601Test;

}  // namespace

TEST_F(PinnedTb601Test, EveryKindMatchesTheIndependentValues) {
    for (const RunCase& c : kTb601Runs) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " I " << c.I << " T " << c.Tt << " D " << c.D);
        SetState(c);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        ExpectResult(c);
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
}

TEST_F(PinnedTb207Test, EveryKindMatchesTheIndependentValues) {
    for (const RunCase& c : kTb207Runs) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " I " << c.I << " T " << c.Tt << " D " << c.D);
        SetState(c);
        TS_S01_CigreTB207_temp_strom_transient_state();
        ExpectResult(c);
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
}

// The steady band of kinds 1 and 2: a first balance within it keeps T0 and no direction.
// The currents give the net heating P at 50 °C; TB 601 steps above 0.01 W/m, TB 207 above 0.02.
TEST_F(PinnedTb601Test, SteadyBandIsOneHundredthWattPerMetre) {
    const struct {
        double I, P;
        int16_t richtung;
    } cases[] = {{408.21498007641668, 0.005, 0}, {408.39380707933168, 0.015, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.P);
        SetState({2, c.I, 0, 300, 600, 0});
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        EXPECT_EQ(Zustand16(1).Richtung_merker, c.richtung);
        EXPECT_EQ(Zustand16(1).Temp, 50.0);  // the first step is already past the equilibrium
    }
}

TEST_F(PinnedTb207Test, SteadyBandIsTwoHundredthsWattPerMetre) {
    const struct {
        double I, P;
        int16_t richtung;
    } cases[] = {{294.40090929502225, 0.015, 0}, {294.52168911155979, 0.025, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.P);
        SetState({2, c.I, 0, 300, 500, 0});
        TS_S01_CigreTB207_temp_strom_transient_state();
        EXPECT_EQ(Zustand16(1).Richtung_merker, c.richtung);
        EXPECT_NEAR(Zustand16(1).Temp, 50.0, 0.011);
    }
}

// The TATL search of the reference conductor: limit 80 °C, rating 937.5 A.
TEST_F(PinnedTb601Test, TatlMatchesTheIndependentValues) {
    const struct {
        double T0;
        float D, result;
    } cases[] = {{45, 45, 3940.4296875f}, {45, 1500, 1025.390625f}, {60, 900, 1054.6875f}, {60, 60, 2629.39453125f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "T0 " << c.T0 << " D " << c.D);
        Excel_trans_Wert = 937.5f;
        Excel_trans_Leitertemp = 80.0f;
        Excel_trans_Dauer = c.D;
        Zustand0_Temp = c.T0;
        Excel_trans_PATL_Index = 1;
        Excel_trans_PATL_Werte(1) = 0.0f;
        TS_S01_CigreTB601_temp_strom_transient_state_Excel();
        EXPECT_EQ(Excel_trans_PATL_Werte(1), c.result);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Targets beyond the end temperature of the lowest trial current. Within the acceptance
// of 0.2 K that current is the result; further out the search gives up with its
// message (kind 1) or code 2 (TATL) rather than return a current it never bracketed.
TEST_F(PinnedTb601Test, TargetsBeyondTheLowestTrialTemperature) {
    // kind 1 from 50 °C for 600 s, reference 800 A: 0 A ends at 46.6 °C
    const struct {
        double Tt;
        bool found;
    } kind1[] = {{46.449999999999953, true}, {46.349999999999952, false}};
    for (const auto& c : kind1) {
        SCOPED_TRACE(c.Tt);
        ui.messages.clear();
        SetState({1, 0, c.Tt, 600, 800, 0});
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        EXPECT_EQ(Zustand16(1).Abbruch_merker, c.found ? 0 : 1);
        EXPECT_EQ(ui.messages.size(), c.found ? 0u : 1u);
        if (c.found) EXPECT_EQ(Zustand16(1).Strom, 0.0);
    }

    // TATL from 60 °C for 900 s: the rating current of 937.5 A ends at 72.9 °C
    const struct {
        float limit, result;
    } tatl[] = {{72.75f, 937.5f}, {72.599998474121094f, 2.0f}};
    for (const auto& c : tatl) {
        SCOPED_TRACE(c.limit);
        Excel_trans_Wert = 937.5f;
        Excel_trans_Leitertemp = c.limit;
        Excel_trans_Dauer = 900.0f;
        Zustand0_Temp = 60.0;
        Excel_trans_PATL_Index = 1;
        Excel_trans_PATL_Werte(1) = 0.0f;
        TS_S01_CigreTB601_temp_strom_transient_state_Excel();
        EXPECT_EQ(Excel_trans_PATL_Werte(1), c.result);
    }
}

using CurveProcedure = void (*)(draw::Surface&, int16_t&, int16_t&, double&, double&, double&, double&, int32_t&);

constexpr double kCurveKelvin = 80.0;  // twips per kelvin above 40 °C

// The curve of change of state 1, kind 2 at I for 300 s from 50 °C, in the window.
std::vector<draw::Op> CurveOps(CurveProcedure procedure, double I, double interval) {
    SetState({2, I, 0, 300, 500, 0});
    draw::RecordingSurface s(12000, 9000);
    int16_t code = 1, k = 1;
    double offset = 0, xs = 30.0, ys = kCurveKelvin;
    int32_t colour = 0xC000;
    procedure(s, code, k, offset, interval, xs, ys, colour);
    return s.Ops();
}

// The temperature curve of the diagram draws nothing while the net heating at the start
// lies within its band of 0.02 W/m (the currents give 0.015 and 0.025 W/m at 50 °C).
void ExpectCurveBand(double inside, double outside, CurveProcedure procedure) {
    for (const double I : {inside, outside}) {
        SCOPED_TRACE(I);
        EXPECT_EQ(CurveOps(procedure, I, 0.5).empty(), I == inside);
    }
}

TEST_F(PinnedTb601Test, CurveBandIsTwoHundredthsWattPerMetre) {
    TS_Graph_Skala_TB601.Temp_Achse_min = 40.0;
    ExpectCurveBand(408.39380707933168, 408.5725558131715, TS_S020_cigreTB601_temp_strom_transient_state_temp_graph);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PinnedTb207Test, CurveBandIsTwoHundredthsWattPerMetre) {
    TS_Graph_Skala.Temp_Achse_min = 40.0;
    ExpectCurveBand(294.40090929502225, 294.52168911155979, TS_S020_CigreTB207_temp_strom_transient_state_temp_graph);
    EXPECT_TRUE(ui.messages.empty());
}

// With a point interval shorter than every step, the curve draws one segment per step
// of 0.01 K, and the last one ends at the temperature of the last step begun within
// the period.
void ExpectCurveSteps(double I, std::size_t segments, double T_end, CurveProcedure procedure) {
    const std::vector<draw::Op> ops = CurveOps(procedure, I, 0.001);
    ASSERT_EQ(ops.size(), segments);
    EXPECT_NEAR(ops.back().y2, 8200.0 - (T_end - 40.0) * kCurveKelvin, 1e-6);
}

TEST_F(PinnedTb601Test, CurveStepsByOneHundredthKelvin) {
    TS_Graph_Skala_TB601.Temp_Achse_min = 40.0;
    ExpectCurveSteps(1200, 1587, 65.86999999999817, TS_S020_cigreTB601_temp_strom_transient_state_temp_graph);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PinnedTb207Test, CurveStepsByOneHundredthKelvin) {
    TS_Graph_Skala.Temp_Achse_min = 40.0;
    ExpectCurveSteps(900, 3710, 87.10000000000903, TS_S020_CigreTB207_temp_strom_transient_state_temp_graph);
    EXPECT_TRUE(ui.messages.empty());
}

// Heat capacity of the reference conductor away from 20 °C, with and without the
// temperature coefficients, and of a homogeneous conductor at 70 °C.
TEST_F(PinnedTb601Test, HeatCapacityAwayFromTwentyDegrees) {
    const struct {
        int16_t type, tkw;
        double T, C;
    } cases[] = {{2, 1, 80, 1467.925921862533},   {2, 1, -10, 1405.8667740008627}, {2, 2, 80, 1426.5531566214195},
                 {2, 2, -10, 1426.5531566214195}, {1, 1, 70, 646.16999508568983}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " tkw " << c.tkw << " T " << c.T);
        Tb601ReferenceMasses();
        if (c.type == 1) DrahtzahlLeiter = 37, DrahtdurchmesserLeiter = 3.0;
        conductor_type = c.type;
        cigre_TKW_merker = c.tkw;
        McThetaInput m;
        TS_MC_Daten_fuellen(m);
        m.Theta = c.T;
        EXPECT_NEAR(TS_F02_CigreTB601_MC_Theta(m), c.C, 1e-9);
    }
}

// Both start-value tables of the method, every row and column: a period inside each row
// (and on the boundaries that belong to it) and a cross-section inside each column (and
// on its upper bound).
TEST_F(PinnedTb601Test, StartValueTablesCellByCell) {
    struct Pair {
        double second, third;
    };
    const double areas[][2] = {{60, 125}, {125.5, 250}, {260, 500}, {501, 1000}, {1000.5, 4000}};
    // periods inside each row of the current table: t < 2, < 5, < 10, < 20, < 50, < 100,
    // < 200, < 500, < 1000, < 1400, ≤ 1800, above
    const double currentPeriods[][2] = {{0, 1.99},   {2, 4.9},     {5, 9.9},     {10, 19.9},
                                        {20, 49.9},  {50, 99.9},   {100, 199.9}, {200, 499.9},
                                        {500, 999},  {1000, 1399}, {1400, 1800}, {1800.5, 7200}};
    const Pair currents[12][5] = {
        {{10000, 25000}, {30000, 60000}, {54000, 108000}, {120000, 240000}, {120000, 240000}},
        {{8000, 16000}, {20000, 40000}, {36000, 72000}, {75000, 150000}, {75000, 150000}},
        {{6000, 14000}, {15000, 30000}, {27000, 54000}, {45000, 75000}, {45000, 75000}},
        {{5000, 12000}, {10000, 21000}, {18000, 36000}, {36000, 60000}, {36000, 60000}},
        {{4000, 9000}, {7500, 15000}, {13500, 26000}, {24000, 48000}, {24000, 48000}},
        {{2500, 6000}, {5000, 10000}, {9000, 18000}, {18000, 32000}, {18000, 32000}},
        {{1500, 4000}, {4000, 8000}, {7200, 14400}, {16000, 24000}, {16000, 24000}},
        {{1200, 3000}, {2500, 5000}, {3600, 7200}, {9000, 20000}, {9000, 20000}},
        {{1000, 2000}, {2000, 4000}, {3600, 7200}, {4500, 9000}, {4500, 9000}},
        {{800, 1600}, {2000, 4000}, {3600, 7200}, {4000, 8000}, {4000, 8000}},
        {{600, 1200}, {1500, 3000}, {3600, 7200}, {3000, 6000}, {3000, 6000}},
        {{500, 1000}, {1500, 3000}, {1800, 3600}, {2500, 5000}, {2500, 5000}},
    };
    for (int row = 0; row < 12; ++row)
        for (double t0 : currentPeriods[row])
            for (int col = 0; col < 5; ++col)
                for (double A : areas[col]) {
                    SCOPED_TRACE(testing::Message() << "t " << t0 << " A " << A);
                    Mantelquerschnitt = A;
                    double t = t0;
                    I_it(2) = I_it(3) = -1;
                    TS_F03_I_start_values(t);
                    EXPECT_EQ(I_it(2), currents[row][col].second);
                    EXPECT_EQ(I_it(3), currents[row][col].third);
                }

    // factors of the reference current: t < 2, < 5, < 10, < 20, < 35, < 50, < 100, < 200,
    // < 500, < 1000, < 1400, ≤ 1800, ≤ 2800, above
    const double factorPeriods[][2] = {{0, 1.99},    {2, 4.9},     {5, 9.9},      {10, 19.9},  {20, 34.9},
                                       {35, 49.9},   {50, 99.9},   {100, 199.9},  {200, 499.9}, {500, 999},
                                       {1000, 1399}, {1400, 1800}, {1800.5, 2800}, {2800.5, 86400}};
    const Pair factors[14][5] = {
        {{15, 30}, {30, 60}, {30, 60}, {40, 60}, {40, 80}},
        {{10, 20}, {20, 40}, {25, 50}, {25, 40}, {30, 60}},
        {{7, 15}, {15, 30}, {15, 25}, {15, 25}, {20, 40}},
        {{6, 12}, {10, 20}, {10, 20}, {12, 24}, {15, 30}},
        {{8, 16}, {7, 14}, {5, 10}, {8, 16}, {10, 20}},
        {{6, 12}, {6, 12}, {5, 10}, {8, 16}, {10, 20}},
        {{4, 8}, {5, 10}, {4, 8}, {6, 12}, {6, 12}},
        {{2.5, 5}, {4, 8}, {3, 6}, {4, 8}, {5, 10}},
        {{1.5, 3}, {2, 4}, {2.2, 4}, {3, 5}, {3, 6}},
        {{1.25, 1.5}, {1.5, 3}, {1.5, 2.5}, {1.5, 3}, {2, 4}},
        {{1.1, 1.2}, {1.25, 1.5}, {1.25, 2}, {1.5, 2.5}, {1.5, 2.5}},
        {{1.05, 1.1}, {1.1, 1.2}, {1.2, 1.4}, {1.3, 1.6}, {1.4, 1.8}},
        {{1.025, 1.05}, {1.075, 1.15}, {1.15, 1.3}, {1.2, 1.4}, {1.3, 1.6}},
        {{1.0125, 1.025}, {1.05, 1.1}, {1.1, 1.2}, {1.15, 1.3}, {1.15, 1.3}},
    };
    Excel_trans_Wert = 937.5f;
    for (int row = 0; row < 14; ++row)
        for (double t0 : factorPeriods[row])
            for (int col = 0; col < 5; ++col)
                for (double A : areas[col]) {
                    SCOPED_TRACE(testing::Message() << "t " << t0 << " A " << A);
                    Mantelquerschnitt = A;
                    double t = t0;
                    I_it_Excel(2) = I_it_Excel(3) = -1;
                    TS_F03_I_start_values_Excel(t);
                    EXPECT_EQ(I_it_Excel(2), 937.5 * factors[row][col].second);
                    EXPECT_EQ(I_it_Excel(3), 937.5 * factors[row][col].third);
                }
}
