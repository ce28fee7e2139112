// Joule heating, resistance models, skin effect and magnetic heating factor.
#include "steady/cigre601_fixture.h"

#include "engines/steady/cigre601_terms.h"

namespace {

using Tb601Joule = Tb601Test;

// Builds a record that carries only what the skin factor needs: diameters in metres, the DC
// resistance, its linear temperature coefficient and 50 Hz. All other fields keep their defaults.
Tb601SteadyInput SkinConductor(int16_t type, double D, double D_c) {
    Tb601SteadyInput in;
    in.conductor_type = type;
    in.Seildurchmesser = D;
    in.KerndurchmesserTraeger = D_c;
    in.DC_Resist_Leiter = 28.264e-9;
    in.T_Koeff_DC_Resist_Leiter_linear = 4.03e-3;
    in.Netzfrequenz = 50.0;
    return in;
}

// A given GMR equal to 0.7788·D/2 must reproduce the computed factor exactly. For a tube, the
// excess over 1 is scaled by 1 − D_c/D = 1 − 10.2/30.6 = 2/3.
TEST_F(Tb601Joule, SkinEffectFactorsOfTheReferenceConductors) {
    const Tb601SteadyInput homogeneous = SkinConductor(1, 0.030, 0.0);
    EXPECT_NEAR(tb601::skin_effect_factor(homogeneous, 20.0), 1.01857, 5e-6);
    EXPECT_NEAR(tb601::skin_effect_factor(homogeneous, 80.0), 1.01212, 5e-6);
    const Tb601SteadyInput steelCored = SkinConductor(2, 0.0306, 0.0102);
    EXPECT_NEAR(tb601::skin_effect_factor(steelCored, 80.0), 1.00750, 5e-6);
    // a given GMR replaces 0.7788 · D / 2
    Tb601SteadyInput withGmr = homogeneous;
    withGmr.GMR_Merker = 1;
    withGmr.GMR = static_cast<float>(0.7788 * 0.030 / 2.0);
    EXPECT_DOUBLE_EQ(tb601::skin_effect_factor(withGmr, 80.0), tb601::skin_effect_factor(homogeneous, 80.0));
    // a tube scales by D_c / D instead of D_c / x
    const double k3 = tb601::skin_effect_factor(SkinConductor(3, 0.0306, 0.0), 80.0);
    const double tube = tb601::skin_effect_factor(SkinConductor(3, 0.0306, 0.0102), 80.0);
    EXPECT_NEAR(tube, 1.0 + (k3 - 1.0) * (1.0 - 0.0102 / 0.0306), 1e-7);
}

// Worked check: R_dc(80 °C) = 0.059e-3·(1 + 4.03e-3·60) = 7.3266e-5 Ω/m. Then 800² · 7.3266e-5 =
// 46.890 W/m. Multiplied by k_s 1.0074984 this is 47.242, and by k_m 1.0026531 it is 47.3673. Here
// k_m comes from 800/490 = 1.633 A/mm².
TEST_F(Tb601Joule, FormulaModelWithSkinAndMagneticFactor) {
    // hand values: k_s(80 °C) = 1.00749842, k_m(800 A / 490 mm²) = 1.00265306,
    // R_dc(80 °C) = 0.059e-3 · (1 + 4.03e-3 · 60) Ω/m
    ST_CigreTB601_Bilanz.I = 800.0;
    ST_CigreTB601_Bilanz.T = 80.0;
    const double PJ = ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz);
    EXPECT_NEAR(PJ, 47.36730790071662, 1e-9);
    EXPECT_NEAR(ST_CigreTB601_Skineffektfaktor_Anzeige, 1.0074984179603585, 1e-12);
    EXPECT_NEAR(ST_CigreTB601_Magnetfaktor, 1.0026530612244897, 1e-15);
    EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());

    // direct current differs by the two factors only; the display factor is reset
    ST_CigreTB601_Eingabe.Netzfrequenz = 0.0;
    // With the frequency at 0, both factors drop out. Multiplying PJ_dc by them again must give
    // the AC value.
    const double PJ_dc = ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz);
    EXPECT_NEAR(PJ_dc * 1.0074984179603585 * 1.0026530612244897, PJ, 1e-9);
    EXPECT_EQ(ST_CigreTB601_Skineffektfaktor_Anzeige, 0.0);
}

TEST_F(Tb601Joule, FrequencyBandsAndZeroCurrent) {
    ST_CigreTB601_Bilanz.T = 80.0;
    struct Case { double f; bool heats; };
    // The cases bracket the band edges: 0.49 Hz and 60.9 Hz heat, while 0.5 Hz, 61 Hz and negative
    // frequencies give no Joule heating.
    for (const Case c : {Case{0.5, false}, Case{61.0, false}, Case{-1.0, false}, Case{0.49, true}, Case{60.9, true}}) {
        ST_CigreTB601_Eingabe.Netzfrequenz = c.f;
        ST_CigreTB601_Bilanz.I = 500.0;
        EXPECT_EQ(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz) > 0.0, c.heats) << c.f;
    }
    // I = 0: nothing is evaluated, even for a single-layer steel-cored conductor
    ST_CigreTB601_Eingabe.Netzfrequenz = 50.0;
    // One layer on a steel core would be refused (see the single-layer test), but at 0 A PJ
    // returns 0 before that check, with no message.
    ST_CigreTB601_Eingabe.DrahtlagenzahlLeiter = 1;
    ST_CigreTB601_Bilanz.I = 0.0;
    EXPECT_EQ(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 0.0);
    EXPECT_TRUE(ui.messages.empty());
}

// With a 100 mm² jacket, 1.5 A/mm² gives 1.0 and 4 A/mm² gives 1.05. 2.75 A/mm² lies midway and
// gives 1.025. 10 A/mm² stays capped at 1.05.
TEST_F(Tb601Joule, MagneticFactorByCurrentDensityAndLayers) {
    Tb601SteadyInput in;
    in.Mantelquerschnitt = 100.0;
    struct Case { double I; double km; };
    for (const Case c : {Case{150.0, 1.0}, Case{275.0, 1.025}, Case{400.0, 1.05}, Case{1000.0, 1.05}})
        EXPECT_NEAR(tb601::magnetic_heating_factor(in, c.I), c.km, 1e-15) << c.I;

    // two or four layers: k_m = 1
    ST_CigreTB601_Bilanz.T = 80.0;
    // 2000 A over 490 mm² is above 4 A/mm², so three layers reach the 1.05 cap. Two and four
    // layers are fixed at 1.
    ST_CigreTB601_Bilanz.I = 2000.0;  // 4.08 A/mm²
    for (int16_t layers : {2, 4}) {
        ST_CigreTB601_Eingabe.DrahtlagenzahlLeiter = layers;
        ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz);
        EXPECT_EQ(ST_CigreTB601_Magnetfaktor, 1.0);
    }
    ST_CigreTB601_Eingabe.DrahtlagenzahlLeiter = 3;
    ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz);
    EXPECT_EQ(ST_CigreTB601_Magnetfaktor, 1.05);
}

// Pairs are (R, T). At 50 °C the value lies midway, 0.11e-3. At 110 °C the slope 0.02e-3/60
// extends to 0.13e-3. At 0 °C it extends down to 0.1e-3 − 0.02e-3/3.
TEST_F(Tb601Joule, TableModelInterpolatesAndExtends) {
    Tb601ResistancePair pairs[6] = {{0.1e-3f, 20.0f}, {0.12e-3f, 80.0f}};
    EXPECT_NEAR(tb601::R_table(pairs, 50.0), 0.11e-3, 1e-10);
    EXPECT_NEAR(tb601::R_table(pairs, 110.0), 0.13e-3, 1e-10);
    EXPECT_NEAR(tb601::R_table(pairs, 0.0), 0.0933333e-3, 1e-10);
    // unordered third pair: everything above T2 extends pairs 1 and 2
    pairs[2] = {0.5e-3f, 40.0f};
    pairs[3] = {0.9e-3f, 200.0f};
    EXPECT_NEAR(tb601::R_table(pairs, 110.0), 0.13e-3, 1e-10);
    // ordered table: the segment holding T
    Tb601ResistancePair ordered[6] = {{0.1e-3f, 20.0f}, {0.12e-3f, 80.0f}, {0.15e-3f, 140.0f}, {0.2e-3f, 200.0f}};
    // 110 °C lies in the 80–140 segment: 0.12e-3 + 0.03e-3·30/60 = 0.135e-3. At 250 °C the last
    // segment is extended.
    EXPECT_NEAR(tb601::R_table(ordered, 110.0), 0.135e-3, 1e-10);
    EXPECT_NEAR(tb601::R_table(ordered, 250.0), 0.2e-3 + 0.05e-3 / 60.0 * 50.0, 1e-10);
}

// Which two pairs each temperature picks, for a full table and for tables ended
// early by a zero or a non-rising temperature.
TEST_F(Tb601Joule, TableModelPicksTheSegmentOfEveryRule) {
    // R doubles every 20 °C, so each expected value is easy to trace. In the full table, 50 °C
    // gives 2 + 2·10/20 = 3.0. A table cut short extends its last valid segment: the two-pair
    // table at 50 °C gives 2 + 1·10/20 = 2.5. In the falling table T6 = 90 ≤ T5, so 110 °C extends
    // pairs 4–5 to 16 + 8·10/20 = 20.
    const Tb601ResistancePair full[6] = {{1.0f, 20.0f}, {2.0f, 40.0f}, {4.0f, 60.0f},
                                         {8.0f, 80.0f}, {16.0f, 100.0f}, {32.0f, 120.0f}};
    Tb601ResistancePair two[6] = {full[0], full[1]};
    Tb601ResistancePair three[6] = {full[0], full[1], full[2]};
    Tb601ResistancePair four[6] = {full[0], full[1], full[2], full[3]};
    Tb601ResistancePair fiveFalling[6] = {full[0], full[1], full[2], full[3], full[4], {64.0f, 90.0f}};
    struct Case { const char* rule; const Tb601ResistancePair (*pairs)[6]; double T; double R; };
    const Case cases[] = {
        {"1: below T2", &full, 30.0, 1.5},       {"1: below T1", &full, 10.0, 0.5},
        {"2: T3 = 0", &two, 50.0, 2.5},          {"3: T2..T3", &full, 50.0, 3.0},
        {"4: T4 = 0", &three, 70.0, 5.0},        {"5: T3..T4", &full, 70.0, 6.0},
        {"6: T5 = 0", &four, 90.0, 10.0},        {"7: T4..T5", &full, 90.0, 12.0},
        {"8: T6 <= T5", &fiveFalling, 110.0, 20.0}, {"9: T5..T6", &full, 110.0, 24.0},
        {"10: beyond T6", &full, 130.0, 40.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(tb601::R_table(*c.pairs, c.T), c.R, 1e-5) << c.rule;
}

// At 50 °C the resistance lies midway between 0.07 and 0.09 Ω/km, which is 0.08e-3 Ω/m. At 1000 A
// this gives 1e6·0.08e-3 = 80 W/m, with no skin or magnetic factor applied.
TEST_F(Tb601Joule, TableModelIsAnAcResistanceWithoutFactors) {
    ACDC_R_Option_Merker = 2;
    ACR1 = 0.07f, TACR1 = 20.0f, ACR2 = 0.09f, TACR2 = 80.0f;
    Tb601_fill_input();
    ST_CigreTB601_Bilanz.I = 1000.0;
    ST_CigreTB601_Bilanz.T = 50.0;
    EXPECT_NEAR(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 1e6 * 0.08e-3, 1e-4);
    EXPECT_EQ(ST_CigreTB601_Skineffektfaktor_Anzeige, 0.0);

    // two pairs at one temperature divide by zero: the resistance's own message
    ST_CigreTB601_Widerstandspaare[1].T = 20.0f;
    // The pair is changed directly in the module array, without a refill. Two pairs at 20 °C then
    // make the interpolation divide by zero, so the resistance reports the error itself and PJ
    // returns 0.
    EXPECT_EQ(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 0.0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Error 11 at row 0 occured.");
    EXPECT_EQ(ui.messages[0].title, "ST_F01_CigreTB601_Resistance");
    EXPECT_EQ(ui.messages[0].icon(), sys::vbCritical);
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ST_F01_CigreTB601_Resistance");
}

// The first fill with another conductor must not leak into the second run. Direct current in the
// table model takes this run's 0.0590 Ω/km, so at 20 °C and 1000 A PJ = 1e6·0.059e-3 = 59 W/m.
TEST_F(Tb601Joule, DirectCurrentInTheTableModelUsesThisRunsConductor) {
    // a formula-model run of another conductor first
    DCR_20 = 0.5;
    Tb601_fill_input();
    // then the table model with this conductor's DC resistance
    DCR_20 = 0.0590;
    ACDC_R_Option_Merker = 2;
    ACR1 = 0.07f, TACR1 = 20.0f, ACR2 = 0.09f, TACR2 = 80.0f;
    Netzfrequenz = 0.0;
    Tb601_fill_input();
    ST_CigreTB601_Bilanz.I = 1000.0;
    ST_CigreTB601_Bilanz.T = 20.0;
    EXPECT_NEAR(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 1e6 * 0.059e-3, 1e-9);

    // without a DC resistance there is no result, not a sun-only temperature
    for (int16_t mode : {1, 2}) {
        ui.clear();
        Berechnungsmodus = mode;
        DCR_20 = 0.0;
        Tb601_fill_input();
        ST_CigreTB601_Fehlertext.clear();
        EXPECT_EQ(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 0.0);
        EXPECT_EQ(ST_CigreTB601_Fehlertext, "ErrHandler_ST_F01_CigreTB601_PJ_steady");
        ASSERT_EQ(ui.messages.size(), mode == 1 ? 1u : 0u);
        if (mode == 1) {
            EXPECT_EQ(ui.messages[0].title, "ErrHandler_ST_F01_CigreTB601_PJ_steady");
            EXPECT_EQ(ui.messages[0].prompt,
                      "The calculation by Cigre TB601\r\ndid not lead to a usable result!\r\n"
                      "Please check your input values for plausibility !\r\n");
        }
    }
}

// The refusal text is the same in every mode. Mode 1 shows the German message (LangId 1), mode 2
// only sets the text, and mode 0 throws ProgramEnd.
TEST_F(Tb601Joule, SingleLayerSteelCoredConductorIsRefused) {
    ST_CigreTB601_Eingabe.DrahtlagenzahlLeiter = 1;
    ST_CigreTB601_Bilanz.I = 300.0;
    ST_CigreTB601_Bilanz.T = 60.0;
    const std::string text = "ErrHandler_ST_F01_CigreTB601_PJ_steady  Error_conductor_type2_und_Anzahl_Alu_layer_1";

    LangId = 1;
    EXPECT_EQ(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 0.0);
    EXPECT_EQ(ST_CigreTB601_Fehlertext, text);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Function ST_F01_CigreTB601_PJ_steady");
    EXPECT_EQ(ui.messages[0].prompt,
              "Die Berechnung nach Cigre TB 601 kann mit vorliegendem Programm nicht für hohe Stromstärke \r\n"
              "und Seilen mit Stahlkern und nur einer Lage Leiterdraht durchgeführt werden, \r\n"
              "die gemachten Vereinfachung gelten nicht für diese Seilkonfiguration\r\n"
              "Diese werden in der Praxis zudem nicht für hohe Ströme verwendet !\r\n"
              "Die Berechnung wird an dieser Stelle abgebrochen !\r\n");

    ui.clear();
    Berechnungsmodus = 2;
    ST_CigreTB601_Fehlertext.clear();
    EXPECT_EQ(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 0.0);
    EXPECT_EQ(ST_CigreTB601_Fehlertext, text);
    EXPECT_TRUE(ui.messages.empty());

    Berechnungsmodus = 0;
    EXPECT_THROW(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), sys::ProgramEnd);
}

// Conductor type 0 gets through the Joule term but fails in the skin factor. The skin factor's own
// title and error text win, and PJ is 0.
TEST_F(Tb601Joule, UndefinedConductorTypeFailsInTheSkinEffect) {
    ST_CigreTB601_Eingabe.conductor_type = 0;
    ST_CigreTB601_Bilanz.I = 500.0;
    ST_CigreTB601_Bilanz.T = 60.0;
    EXPECT_EQ(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz), 0.0);
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ST_F06_CigreTB601_skin_effect_factor_601");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ST_F06_CigreTB601_skin_effect_factor_601");
    EXPECT_EQ(ui.messages[0].prompt.rfind("The calculation by Cigre TB601\r\n", 0), 0u);
}

}  // namespace

namespace {

// Lengths in mm are divided by 1000 into metres, GMR included. Resistances per km become per m.
// The jacket area stays in mm².
TEST_F(Tb601Joule, InputRecordInSiUnits) {
    GMR = 11.7f;
    GMR_Merker = 1;
    T_Koeff_DC_Resist_Leiter_linear = 4.03;
    T_Koeff_DC_Resist_Leiter_quadrat = 8.0;
    ACDC_R_Option_Merker = 2;
    ACR1 = 0.07f, TACR1 = 20.0f;
    Tb601_fill_input();
    const Tb601SteadyInput& in = ST_CigreTB601_Eingabe;
    EXPECT_EQ(in.GMR, 11.7f / 1000.0f);
    EXPECT_EQ(in.Seildurchmesser, 30.6 / 1000.0);
    EXPECT_EQ(in.KerndurchmesserTraeger, 10.2 / 1000.0);
    EXPECT_EQ(in.DrahtdurchmesserLeiter, 3.4 / 1000.0);
    EXPECT_EQ(in.Mantelquerschnitt, 490.0);
    // the linear coefficient passes through a 32-bit value
    EXPECT_EQ(in.T_Koeff_DC_Resist_Leiter_linear, static_cast<double>(4.03f) / 1000.0);
    EXPECT_NE(in.T_Koeff_DC_Resist_Leiter_linear, 4.03 / 1000.0);
    EXPECT_DOUBLE_EQ(in.T_Koeff_DC_Resist_Leiter_quadrat, 8.0e-7);
    EXPECT_DOUBLE_EQ(in.DC_Resist_Leiter, 28.264e-9);
    // the formula fields are filled in the table model too
    EXPECT_DOUBLE_EQ(in.DCR_20, 0.059e-3);
    EXPECT_EQ(ST_CigreTB601_Widerstandspaare[0].R, 0.07f / 1000.0f);
    EXPECT_EQ(ST_CigreTB601_Widerstandspaare[0].T, 20.0f);
}

}  // namespace
