/*
 * Tests the heat capacity per metre that the transient runs use. It is built from wire counts,
 * diameters and densities, specific heat at 20 °C and a temperature coefficient β given in
 * thousandths. The tests also cover the tube form of a busbar and the message given for an
 * unsuitable conductor type. They then check the two tables of start currents for the current
 * search: fixed currents by period and sheath cross-section, and factors of Excel_trans_Wert for
 * the Excel variant. Several global flags choose the branch, so each test sets the flags it relies
 * on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/tb207_module.h"
#include "transient/transient_fixture.h"

namespace {

// Builds the input for 54 aluminium wires and 7 steel wires, all 3.4 mm thick; only the type and
// the temperature vary.
McThetaInput Conductor(int16_t type, double theta) {
    McThetaInput m;
    m.DrahtzahlLeiter = 54;
    m.Dichte_Leiterwerkstoff1 = 2703;
    m.DrahtdurchmesserLeiter = 3.4;
    m.c_leiter20 = 897;
    m.beta_leiter20 = 0.5;
    m.DrahtzahlTraeger = 7;
    m.Dichte_traegerwerkstoff1 = 7780;
    m.DrahtdurchmesserTraeger = 3.4;
    m.c_traeger20 = 481;
    m.beta_traeger20 = 1.0;
    m.conductor_type = type;
    m.Theta = theta;
    return m;
}

// π rounded to ten significant figures. The 1e-12 match with mass_layers holds only with this
// rounding, because the exact π differs by about 5e-10.
constexpr double kPi10 = 3.141592654;

}  // namespace

using HeatCapacityTest = TransientTb601Test;

TEST_F(HeatCapacityTest, MatchesHandValues) {
    // 54 aluminium wires of 3.4 mm: m' = 0.0034² · 2703 · 54 / 4 · π kg/m
    const double mL = 0.0034 * 0.0034 * 2703 * 54 / 4 * kPi10;
    const double mT = 0.0034 * 0.0034 * 7780 * 7 / 4 * kPi10;
    EXPECT_NEAR(transient::mass_layers(Conductor(2, 20)), mL, 1e-12);
    // 0.0034² · 2703 · 54 / 4 · π = 1.156e-5 · 2703 · 13.5 · π ≈ 1.32522 kg/m.
    EXPECT_NEAR(mL, 1.32522, 1e-5);

    // homogeneous at 70 °C, β = 0.5e-3: c20 · 1.025 whatever the TKW setting
    for (int16_t tkw : {1, 2, 7}) {
        cigre_TKW_merker = tkw;
        McThetaInput m = Conductor(1, 70);
        EXPECT_NEAR(TS_F02_CigreTB601_MC_Theta(m), mL * 897 * 1.025, 1e-9) << tkw;
    }
    // steel-cored at 20 °C: the same with and without the coefficient; other settings 0
    McThetaInput m = Conductor(2, 20);
    cigre_TKW_merker = 1;
    const double with = TS_F02_CigreTB601_MC_Theta(m);
    cigre_TKW_merker = 2;
    EXPECT_DOUBLE_EQ(TS_F02_CigreTB601_MC_Theta(m), with);
    EXPECT_NEAR(with, mL * 897 + mT * 481, 1e-9);
    cigre_TKW_merker = 3;
    EXPECT_EQ(TS_F02_CigreTB601_MC_Theta(m), 0.0);
    // at 80 °C with the coefficient
    cigre_TKW_merker = 1;
    m.Theta = 80;
    // ΔT = 60 K gives the factors 1.03 for aluminium and 1.06 for steel.
    EXPECT_NEAR(TS_F02_CigreTB601_MC_Theta(m), mL * 897 * (1 + 60 * 0.5e-3) + mT * 481 * (1 + 60 * 1e-3), 1e-9);
    EXPECT_TRUE(ui.messages.empty());
}

// A tube 100 mm across with a 10 mm wall has the inner diameter 80 mm. Its area is π/4 · (0.1² −
// 0.08²) = 0.0028274 m², times the density 1.
TEST_F(HeatCapacityTest, BusbarRingArea) {
    McThetaInput m;
    m.Seildurchmesser = 100;
    m.DrahtdurchmesserLeiter = 10;
    m.Dichte_Leiterwerkstoff1 = 1;
    EXPECT_NEAR(transient::mass_tube(m), 2.827e-3, 1e-6);
    // The busbar branch of the TB 207 function is taken with the TBB flag set and the TB 207 flag
    // clear; with both clear the result is 0.
    rechnung_cigre207_merker = 0;
    rechnung_TBB_merker = 1;
    m.Dichte_Leiterwerkstoff1 = 2700;
    m.c_leiter20 = 900;
    m.beta_leiter20 = 0.5;
    m.Theta = 70;
    EXPECT_NEAR(TS_F02_CigreTB207_MC_Theta(m), 2700 * 0.0028274334 * 900 * 1.025, 1e-3);
    // c(T) with β = 10⁻³ · coefficient formed first, as for the conductor layers: to the last bit
    m.Theta = -48.15;
    m.beta_leiter20 = 0.38;
    m.c_leiter20 = 897;
    // Here ΔT = −68.15 K.
    const double cL = ((m.Theta - 20.0) * (std::pow(10.0, -3.0) * 0.38) + 1.0) * 897;
    EXPECT_EQ(TS_F02_CigreTB207_MC_Theta(m), cL * transient::mass_tube(m));
    rechnung_TBB_merker = 0;
    EXPECT_EQ(TS_F02_CigreTB207_MC_Theta(m), 0.0);
}

TEST_F(HeatCapacityTest, UnsuitableTypeReportsWithoutEndingTheProgram) {
    // Types 0 and 3 fail: the TB 207 call returns false, sets C to 0 and gives one critical
    // message.
    for (int16_t type : {0, 3}) {
        ui.messages.clear();
        rechnung_cigre207_merker = 1;
        McThetaInput m = Conductor(type, 50);
        double C = 1;
        EXPECT_FALSE(TS_MC_Theta_TB207(m, C));  // no ProgramEnd thrown
        EXPECT_EQ(C, 0.0);
        // The error text is matched exactly, including its trailing space.
        EXPECT_EQ(ST_CigreTB207_Fehlertext, "TS_F02_cigre_MC_mit_abhaengigkeit_von_T: err01 ");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "TS_F02_CigreTB207_MC_Theta");
        EXPECT_EQ(ui.messages[0].icon(), sys::vbCritical);
        EXPECT_NE(ui.messages[0].prompt.find("There was no indication in the conductor database Q-LIM"),
                  std::string::npos);

        // The TB 601 function fails the same way, returning 0 and adding its own message.
        EXPECT_EQ(TS_F02_CigreTB601_MC_Theta(m), 0.0);
        EXPECT_EQ(ST_CigreTB601_Fehlertext, "TS_F02_cigre_MC_mit_abhaengigkeit_von_T: err01 ");
        EXPECT_EQ(ui.messages.back().title, "TS_F02_CigreTB601_MC_Theta");
    }
}

TEST_F(HeatCapacityTest, StartValueTables) {
    struct Row {
        double A, t, I2, I3;
    };
    // Column bounds include their upper edge: A = 125 is in the first column and 125.1 in the
    // second. Row bounds include their lower edge: t = 2 leaves the first row, 1.99 stays in it,
    // and t = 1800 is in the ≤ 1800 row while 1801 is not.
    const Row current[] = {{125, 100, 1500, 4000},    {125.1, 100, 4000, 8000}, {1000, 100, 16000, 24000},
                           {300, 2, 36000, 72000},    {300, 1.99, 54000, 108000}, {100, 1800, 600, 1200},
                           {100, 1801, 500, 1000},    {100, 35, 4000, 9000},    {2000, 5000, 2500, 5000}};
    for (const Row& r : current) {
        Mantelquerschnitt = r.A;
        double t = r.t;
        TS_F03_I_start_values(t);
        EXPECT_EQ(I_it(2), r.I2) << r.A << " " << r.t;
        EXPECT_EQ(I_it(3), r.I3) << r.A << " " << r.t;
    }
    // Factor rows are multiplied by 1000. At A = 100 and t = 3600 the factors 1.0125 and 1.025
    // give 1012.5 and 1025; A = 1001 and t = 1.5 give 40 and 80 from the last column.
    Excel_trans_Wert = 1000.0f;
    const Row factor[] = {{100, 19, 6000, 12000},  {100, 20, 8000, 16000},   {100, 35, 6000, 12000},
                          {100, 3600, 1012.5, 1025}, {300, 2800, 1150, 1300}, {300, 2801, 1100, 1200},
                          {1001, 1.5, 40000, 80000}, {250, 1800, 1100, 1200}};
    for (const Row& r : factor) {
        Mantelquerschnitt = r.A;
        double t = r.t;
        TS_F03_I_start_values_Excel(t);
        EXPECT_DOUBLE_EQ(I_it_Excel(2), r.I2) << r.A << " " << r.t;
        EXPECT_DOUBLE_EQ(I_it_Excel(3), r.I3) << r.A << " " << r.t;
    }
    // a period that is not a number leaves the trial currents alone
    double nan = std::nan("");
    I_it(2) = 7;
    TS_F03_I_start_values(nan);
    EXPECT_EQ(I_it(2), 7);
}
