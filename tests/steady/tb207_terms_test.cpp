// The Cigre TB 207 and tubular-busbar heat terms against values worked out by hand
// from their formulas.
#include <cmath>

#include <gtest/gtest.h>

#include "engines/steady/tb207_terms.h"
#include "platform/vb/vb_error.h"

namespace {

constexpr double kPi = 3.141592654;

// ---- Cigre TB 207: Joule heating ----

TEST(Tb207Joule, EquivalentCurrentByTypeLayersAndCurrentDensity) {
    const double I = 1000;
    EXPECT_DOUBLE_EQ(tb207::x_squared(0, 2, 2, 264), 0);
    EXPECT_DOUBLE_EQ(tb207::x_squared(I, 1, 2, 264), 1.0123 * I * I);
    EXPECT_DOUBLE_EQ(tb207::x_squared(I, 4, 1, 100), 1.0123 * I * I);
    EXPECT_DOUBLE_EQ(tb207::x_squared(I, 3, 1, 100), 0);  // busbar under TB 207
    EXPECT_DOUBLE_EQ(tb207::x_squared(I, 0, 1, 100), 0);
    EXPECT_DOUBLE_EQ(tb207::x_squared(I, 2, 0, 100), 0);  // no layer
    // Three layers at 1000 A: (1.0123 + 0.0236) I².
    EXPECT_NEAR(tb207::x_squared(I, 2, 3, 400), (1.0123 + 0.0236) * I * I, 1e-6);
    // One layer of 170 mm² at 100 A (J ≈ 0.59 A/mm²): x = I.
    EXPECT_DOUBLE_EQ(tb207::x_squared(100, 2, 1, 170), 100.0 * 100.0);
    // Band edges of the current density, A = 100 mm².
    EXPECT_DOUBLE_EQ(tb207::x_squared(74.2, 2, 1, 100), 74.2 * 74.2);   // J = 0.742: x = I
    EXPECT_DOUBLE_EQ(tb207::x_squared(391, 2, 1, 100), 391.0 * 391.0 * 1.1);  // J = 3.91 > 3.908: x = I √1.1
    const double x4 = std::sqrt(tb207::x_squared(390.8, 2, 1, 100));     // J = 3.908: still the Q band
    EXPECT_NE(x4 * x4, 390.8 * 390.8 * 1.1);
}

// The inner halving finds the root of x / √k(x) = I to 10⁻⁴ and returns the middle point.
TEST(Tb207Joule, SteelCoredInnerSearchSolvesItsEquation) {
    struct Case {
        double I, A;
        double (*k)(double x, double A);
    };
    const Case cases[] = {
        {1000, 264, [](double x, double) { return 1.0045 + 9e-8 * x; }},           // A ≥ 175
        {175, 175, [](double x, double) { return 1.0045 + 9e-8 * x; }},            // edge A = 175
        {150, 100, [](double x, double A) { return 1 + 0.02 * tb207::P(x / A); }},  // J = 1.5
        {74.3, 100, [](double x, double A) { return 1 + 0.02 * tb207::P(x / A); }}, // just above 0.742
        {248.6, 100, [](double x, double A) { return 1 + 0.02 * tb207::P(x / A); }},// J = 2.486: P band
        {267, 100, [](double x, double A) { return 1 + 0.02 * tb207::Q(x / A); }},  // J = 2.67
        {300, 100, [](double x, double A) { return 1 + 0.02 * tb207::Q(x / A); }},  // J = 3.0
        {390.8, 100, [](double x, double A) { return 1 + 0.02 * tb207::Q(x / A); }},// J = 3.908: Q band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.I);
        const double x = std::sqrt(tb207::x_squared(c.I, 2, 2, c.A));
        // Fixed point of x = I √k(x), worked out separately.
        double root = c.I;
        for (int i = 0; i < 200; ++i) root = c.I * std::sqrt(c.k(root, c.A));
        EXPECT_NEAR(x / root, 1.0, 2e-4);
        EXPECT_NEAR(x / std::sqrt(c.k(x, c.A)) / c.I, 1.0, 2e-4);
    }
    // A = 264 mm² at 1000 A: the root is 1002.29 A.
    EXPECT_NEAR(std::sqrt(tb207::x_squared(1000, 2, 2, 264)), 1002.2925, 0.2);
}

// The last equivalent current is kept for a repeated call: a repeat gives it again, and
// the same current on another area or another current on the same area get their own
// (roots of x = I √k(x) worked out separately).
TEST(Tb207Joule, RepeatedCallsKeepOnlyTheirOwnEquivalentCurrent) {
    struct Call {
        double I, A, root;
    };
    const Call calls[] = {
        {150, 100, 150.924445},  // P band, J = 1.5
        {150, 100, 150.924445},  // the same again
        {150, 264, 150.338134},  // the same current, A ≥ 175
        {150, 100, 150.924445},  // back to the first area
        {200, 100, 203.056865},  // another current on it, J = 2
        {150, 100, 150.924445},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(testing::Message() << c.I << " A on " << c.A << " mm²");
        EXPECT_NEAR(std::sqrt(tb207::x_squared(c.I, 2, 2, c.A)) / c.root, 1.0, 2e-4);
    }
    EXPECT_EQ(tb207::x_squared(150, 2, 1, 100), tb207::x_squared(150, 2, 2, 100));  // one or two layers alike
}

TEST(Tb207Joule, PolynomialsAndResistance) {
    EXPECT_DOUBLE_EQ(tb207::P(0), 25.62);
    EXPECT_NEAR(tb207::P(1), 25.62 - 133.9 + 288.6 - 334.5 + 226.5 - 89.73 + 19.31 - 1.744, 1e-9);
    EXPECT_NEAR(tb207::Q(2), 2.978 - 22.02 * 2 + 24.87 * 4 - 11.64 * 8 + 2.973 * 16 - 0.4135 * 32 + 0.02445 * 64, 1e-9);
    EXPECT_DOUBLE_EQ(tb207::R_T(1e-4, 4e-3, 80), 1e-4 * (1 + 4e-3 * 60));
    EXPECT_DOUBLE_EQ(tb207::PJ(500, 1e-4, 4e-3, 80, 1, 2, 264), 1.0123 * 500 * 500 * 1e-4 * 1.24);
}

TEST(Tb207Joule, ZeroCrossSectionDividesByZero) {
    try {
        tb207::x_squared(100, 2, 1, 0);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::errDivByZero);
    }
}

// ---- Cigre TB 207: convection ----

TEST(Tb207Convection, ReynoldsBands) {
    struct Case {
        double Re, Rs, B1, n;
        bool warned;
    };
    const Case cases[] = {
        {1000, 0.2, 0.641, 0.471, false},   {2650, 0.2, 0.641, 0.471, false},   {2650.5, 0.05, 0.178, 0.633, false},
        {2650.5, 0.0501, 0.048, 0.800, false}, {50000, 0.03, 0.178, 0.633, false}, {50000, 0.1, 0.048, 0.800, false},
        {50001, 0.03, 0.178, 0.633, true},  {60000, 0.1, 0.048, 0.800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Re);
        tb207::Range range = tb207::Range::Inside;
        EXPECT_NEAR(tb207::Nu90(c.Re, c.Rs, &range), c.B1 * std::pow(c.Re, c.n), 1e-9);
        EXPECT_EQ(range == tb207::Range::Reynolds, c.warned);
    }
}

TEST(Tb207Convection, WindAngleBands) {
    auto near_axis = [](double d) { return 0.42 + 0.68 * std::pow(std::fabs(std::sin(d * kPi / 180)), 1.08); };
    auto oblique = [](double d) { return 0.42 + 0.58 * std::pow(std::fabs(std::sin(d * kPi / 180)), 0.90); };
    struct Case {
        double delta, factor;
    };
    const Case cases[] = {
        {0, 0.42},          {180, 0.42},          {360, 0.42},           {90, 1},                {270, 1},
        {-0.5, 0},          {360.5, 0},           {0.5, near_axis(0.5)}, {24, near_axis(24)},    {24.5, oblique(24.5)},
        {89.5, oblique(89.5)}, {155.5, oblique(155.5)}, {156, near_axis(156)}, {179.5, near_axis(179.5)},
        {204, near_axis(204)}, {204.5, oblique(204.5)}, {335.5, oblique(335.5)}, {336, near_axis(336)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        EXPECT_NEAR(tb207::WindAngleFactor(c.delta), c.factor, 1e-12);
    }
}

TEST(Tb207Convection, NaturalBands) {
    tb207::Range range = tb207::Range::Inside;
    EXPECT_NEAR(tb207::NaturalNusselt(9999, &range), 0.850 * std::pow(9999, 0.188), 1e-9);
    EXPECT_NEAR(tb207::NaturalNusselt(1e4, &range), 0.480 * 10, 1e-9);
    EXPECT_NEAR(tb207::NaturalNusselt(1e6, &range), 0.480 * std::pow(1e6, 0.25), 1e-9);
    EXPECT_EQ(range, tb207::Range::Inside);
    EXPECT_NEAR(tb207::NaturalNusselt(2e6, &range), 0.480 * std::pow(2e6, 0.25), 1e-9);
    EXPECT_EQ(range, tb207::Range::PrandtlGrashof);
    EXPECT_DOUBLE_EQ(tb207::NaturalNusselt(0, &range), 0);
}

// Forced convection across a 22.4 mm conductor at 1 m/s, 80 °C in 20 °C air:
// Re = 1247.9 and PC = 96.495 W/m, worked out separately.
TEST(Tb207Convection, ForcedAcrossTheConductor) {
    const auto c = tb207::PC(1, 90, 80, 20, 0, 0.0224, 0.0036, 9.80665, false);
    EXPECT_EQ(c.range, tb207::Range::Inside);
    EXPECT_NEAR(c.PC, 96.49535, 1e-4);
    // Wind along the conductor keeps 0.42 of it.
    EXPECT_NEAR(tb207::PC(1, 0, 80, 20, 0, 0.0224, 0.0036, 9.80665, false).PC, 0.42 * 96.49535, 1e-4);
}

// Which of forced, natural and the low-wind combination is used, by wind speed.
TEST(Tb207Convection, LowWindCombination) {
    const double T = 80, Ta = 20, y = 0, D = 0.0224, d = 0.0036, g = 9.80665;
    const double Tf = 50, nu = 1.32e-5 + 9.5e-8 * Tf, lambda = 2.42e-2 + 7.2e-5 * Tf, Pr = 0.715 - 2.5e-4 * Tf;
    const double Gr = D * D * D * (T - Ta) * g / (nu * nu * (Tf + 273.15));
    const double X = Gr * Pr;
    const double Nun = (X < 1e4 ? 0.850 * std::pow(X, 0.188) : 0.480 * std::pow(X, 0.25));
    const double PCn = kPi * lambda * (T - Ta) * Nun;
    EXPECT_NEAR(tb207::PC(0, 90, T, Ta, y, D, d, g, false).PC, PCn, 1e-9);

    const double V = 0.3, Re = V * D / nu;
    const double Nu90 = 0.641 * std::pow(Re, 0.471);
    const double PC45 = kPi * lambda * (T - Ta) * Nu90 * (0.42 + 0.58 * std::pow(std::sin(45 * kPi / 180), 0.90));
    const double PCcor = kPi * lambda * (T - Ta) * 0.55 * Nu90;
    EXPECT_NEAR(tb207::PC(V, 0, T, Ta, y, D, d, g, false).PC, std::max({PC45, PCn, PCcor}), 1e-9);

    // From 0.5 m/s on, forced alone (no natural term, no Grashof test).
    const double Re5 = 0.5 * D / nu;
    EXPECT_NEAR(tb207::PC(0.5, 90, T, Ta, y, D, d, g, false).PC,
                kPi * lambda * (T - Ta) * 0.641 * std::pow(Re5, 0.471), 1e-9);
    EXPECT_DOUBLE_EQ(tb207::PC(-1, 90, T, Ta, y, D, d, g, false).PC, 0);
}

TEST(Tb207Convection, ColderThanAirCoolsNegativelyWithoutNaturalTerm) {
    const auto c = tb207::PC(0, 90, 10, 20, 0, 0.0224, 0.0036, 9.80665, false);
    EXPECT_DOUBLE_EQ(c.PC, 0);  // X < 0 is taken as 0: Nun = 0
    EXPECT_LT(tb207::PC(1, 90, 10, 20, 0, 0.0224, 0.0036, 9.80665, false).PC, 0);
}

// Outside the ranges: the warning stops the term, the nearest band computes on.
TEST(Tb207Convection, RangeLeftStopsOrTakesNearestBand) {
    // 12 m/s on 40 mm at −100 °C: Re ≈ 51000.
    const auto stop = tb207::PC(12, 90, -100, 20, 0, 0.040, 0.003, 9.80665, false);
    EXPECT_EQ(stop.range, tb207::Range::Reynolds);
    EXPECT_DOUBLE_EQ(stop.PC, 0);
    const auto on = tb207::PC(12, 90, -100, 20, 0, 0.040, 0.003, 9.80665, true);
    EXPECT_EQ(on.range, tb207::Range::Reynolds);
    const double Tf = -40, nu = 1.32e-5 + 9.5e-8 * Tf, lambda = 2.42e-2 + 7.2e-5 * Tf;
    const double Re = 12 * 0.040 / nu;
    EXPECT_GT(Re, 50000);
    EXPECT_NEAR(on.PC, kPi * lambda * -120 * 0.178 * std::pow(Re, 0.633), 1e-6);

    // Calm air at 500 °C on 65 mm: Gr·Pr > 10⁶.
    const auto hot = tb207::PC(0.3, 90, 500, 20, 0, 0.065, 0.004, 9.80665, false);
    EXPECT_EQ(hot.range, tb207::Range::PrandtlGrashof);
    EXPECT_DOUBLE_EQ(hot.PC, 0);
    EXPECT_GT(tb207::PC(0.3, 90, 500, 20, 0, 0.065, 0.004, 9.80665, true).PC, 0);
}

TEST(Tb207SolarAndRadiation, Formulas) {
    EXPECT_DOUBLE_EQ(tb207::PS(0.5, 900, 0.0224), 0.5 * 900 * 0.0224);
    const double PR = kPi * 0.0224 * 0.5 * 5.670367e-8 * (std::pow(353.15, 4) - std::pow(293.15, 4));
    EXPECT_NEAR(tb207::PR(0.0224, 0.5, 80, 20), PR, 1e-12);
    EXPECT_LT(tb207::PR(0.0224, 0.5, -100, 20), 0);
}

// ---- Tubular busbar ----

TEST(BusbarJoule, AcFactorBands) {
    struct Case {
        double f;
        bool ok;
        double k;
    };
    const Case cases[] = {{50, true, 1.006}, {60, true, 1.006}, {49.01, true, 1.006}, {0, true, 1},  {1, true, 1},
                          {0.5, true, 1},    {16.7, false, 0},  {49, false, 0},       {61, false, 0}, {-1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        double k = 0;
        EXPECT_EQ(tbb::AcFactor(c.f, &k), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(k, c.k);
        }
    }
    EXPECT_DOUBLE_EQ(tbb::PJ(2000, 1.006, 1e-5, 4e-3, 70), 2000.0 * 2000 * 1.006 * 1e-5 * 1.2);
}

// The ring area of a tube of D = 100 mm, t = 10 mm with ρ20 = 29 nΩ·m.
TEST(BusbarJoule, RingResistance) {
    EXPECT_NEAR(tbb::R20_tube(29, 100, 80), 1.0256652e-5, 1e-11);
    try {
        tbb::R20_tube(29, 100, 100);  // no wall
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::errDivByZero);
    }
}

TEST(BusbarConvection, WindAngleFactor) {
    EXPECT_NEAR(tbb::WindAngleFactor(90), 1, 1e-12);
    EXPECT_NEAR(tbb::WindAngleFactor(0), 0, 1e-8);
    EXPECT_NEAR(tbb::WindAngleFactor(180), 0, 1e-8);
    const double d = (45 - 90) * kPi / 180;
    EXPECT_NEAR(tbb::WindAngleFactor(45),
                1.194 - std::fabs(std::sin(d)) - 0.194 * std::fabs(std::cos(2 * d)) + 0.368 * std::fabs(std::sin(2 * d)),
                1e-12);
}

// 100 mm tube at 80 °C in 20 °C air: natural 112.857 W/m, forced at 1 m/s 209.363 W/m.
TEST(BusbarConvection, ByWindSpeed) {
    const double T = 80, Ta = 20, D = 0.1, g = 9.80665;
    EXPECT_NEAR(tbb::PC(1, 0, 90, T, Ta, 0, D, g), 112.85677, 1e-4);
    EXPECT_NEAR(tbb::PC(1, 1, 90, T, Ta, 0, D, g), 209.36261, 1e-4);
    EXPECT_DOUBLE_EQ(tbb::PC(1, -1, 90, T, Ta, 0, D, g), 0);
    // Below 0.5 m/s the larger of natural and forced; along the axis natural decides.
    EXPECT_NEAR(tbb::PC(1, 0.3, 0, T, Ta, 0, D, g), 112.85677, 1e-4);
    // 0.3 m/s across at 80 °C: forced 106.286 < natural; 0.45 m/s across at 25 °C: forced 11.216 > natural 5.071.
    EXPECT_NEAR(tbb::PC(1, 0.3, 90, T, Ta, 0, D, g), 112.85677, 1e-4);
    EXPECT_NEAR(tbb::PC(1, 0.45, 90, 25, Ta, 0, D, g), 11.21567, 1e-4);
    // From 0.5 m/s on, forced alone: along the axis there is no convective cooling.
    EXPECT_NEAR(tbb::PC(1, 0.5, 0, T, Ta, 0, D, g), 0, 1e-6);
    // Colder than the air: natural 0, forced negative.
    EXPECT_DOUBLE_EQ(tbb::PC(1, 0, 90, -100, Ta, 0, D, g), 0);
    EXPECT_LT(tbb::PC(1, 1, 90, -100, Ta, 0, D, g), 0);
}

TEST(BusbarSolarAndRadiation, Formulas) {
    EXPECT_DOUBLE_EQ(tbb::PS(0.6, 1000, 0.1), 0.6 * 1000 * 0.1);
    EXPECT_NEAR(tbb::PR(0.1, 0.6, 80, 20),
                kPi * 0.1 * 0.6 * 5.670367e-8 * (std::pow(353.15, 4) - std::pow(293.15, 4)), 1e-12);
}

}  // namespace
