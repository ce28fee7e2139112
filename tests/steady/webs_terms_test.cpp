// Webs heat terms against hand calculations from the method's formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/webs_terms.h"
#include "platform/vb/vb_error.h"

namespace {

// Aluminium 28.264 nΩ·m as conductivity, S·m/mm².
constexpr double kKappaAl = 1000.0 / 28.264;

struct SkinCase {
    double D_mm;
    double k;  // both formulas agree for x ≤ 1; formula 2 alone above
};

TEST(WebsSkinEffect, BothFormulasAgreeBelowXOne) {
    // 30 mm aluminium at 50 Hz: k = 1 + x⁴/3 = 1 + (π⁴/48) D⁴ f² κ² / 10¹⁴.
    const double rho = 1 / kKappaAl;
    const double k_abb = webs::k_ABB(30, 50, rho);
    const double k_kie = webs::k_Kiessling(webs::x_Kiessling(30, 50, kKappaAl));
    EXPECT_NEAR(k_abb, 1.051442, 1e-6);
    EXPECT_NEAR(k_kie, 1.051442, 1e-6);
    EXPECT_EQ(webs::k_AC(1, 30, 50, kKappaAl, rho), k_abb);
    EXPECT_EQ(webs::k_AC(2, 30, 50, kKappaAl, rho), k_kie);
    EXPECT_EQ(webs::k_AC(3, 30, 50, kKappaAl, rho), 0.0);  // no formula: R = 0 at f > 0
}

TEST(WebsSkinEffect, KiesslingAboveXOneUsesTheAsymptote) {
    // 0.25 + x + 3/(64x), not 0.25 + x + 3x/64.
    const SkinCase cases[] = {{50, 1.339493}, {60, 1.540939}};
    for (const auto& c : cases) {
        const double x = webs::x_Kiessling(c.D_mm, 50, kKappaAl);
        ASSERT_GT(x, 1);
        EXPECT_NEAR(webs::k_Kiessling(x), c.k, 1e-6) << c.D_mm;
    }
    EXPECT_DOUBLE_EQ(webs::k_Kiessling(1.0), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(webs::k_Kiessling(2.0), 0.25 + 2.0 + 3.0 / 128);
}

TEST(WebsResistance, FrequencyZeroUsesDcWhateverTheFormula) {
    WebsEingabe e;
    e.DCR_20 = 0.1188;
    e.alpha = 0.00403;
    e.k = 0.0;  // formula 3: no AC factor
    e.f = 0;
    EXPECT_NEAR(webs::R(e, 80), (1 + 0.00403 * 60) * 0.1188, 1e-12);
    e.f = 50;
    e.k = 1.2;
    EXPECT_NEAR(webs::R(e, 20), 0.1188 * 1.2, 1e-12);
}

struct SunCase {
    int32_t Tag;
    int16_t Monat, Stunden, Minuten, wzsz;
    double h_Grad, Azimut;
};

TEST(WebsSun, AltitudeAndAzimuthByDateTimeAndPlace) {
    // Latitude 50°, longitude 10°, standard-time meridian 15°.
    const SunCase cases[] = {
        {21, 6, 13, 0, 1, 63.163570, 10.201736},   // summer time: 12:00 clock time
        {21, 6, 13, 0, 2, 59.202219, 37.794071},   // the clock shows standard time
        {21, 12, 12, 0, 1, 16.416136, 4.781467},   // outside the summer-time period
        {10, 13, 12, 0, 1, 16.779386, 4.803664},   // month 13: day of the year 0
        {1, 1, 2, 0, 1, 0.0, -31.865994},          // night: altitude 0
    };
    for (const auto& c : cases) {
        webs::SonnenEingabe s{c.Tag, c.Monat, c.Stunden, c.Minuten, c.wzsz, 50, 10, 15};
        const webs::Sonnenstand r = webs::Sonne(s);
        EXPECT_NEAR(r.h_Grad, c.h_Grad, 1e-5) << c.Tag << "." << c.Monat << " " << c.Stunden;
        EXPECT_NEAR(r.Azimut, c.Azimut, 1e-5) << c.Tag << "." << c.Monat << " " << c.Stunden;
    }
    // Another place: latitude 48°, longitude 7°, 21 March 9:30.
    const webs::Sonnenstand r = webs::Sonne({21, 3, 9, 30, 1, 48, 7, 15});
    EXPECT_NEAR(r.h_Grad, 35.249054, 1e-5);
    EXPECT_NEAR(r.Azimut, -37.082487, 1e-5);
    EXPECT_EQ(webs::Sonne({1, 1, 2, 0, 1, 50, 10, 15}).h_Bogen, 0.0);
}

TEST(WebsSun, DayOfYearByMonthOffsets) {
    // The first of each month, no leap day; a month outside 1..12 gives day 0.
    const int32_t erster[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    for (int16_t m = 1; m <= 12; ++m) EXPECT_EQ(webs::Tag_im_Jahr(1, m), erster[m - 1]) << m;
    EXPECT_EQ(webs::Tag_im_Jahr(31, 12), 365);
    EXPECT_EQ(webs::Tag_im_Jahr(1, 13), 0);
    EXPECT_EQ(webs::Tag_im_Jahr(1, -1), 0);
    // Declination: about +23.45° at midsummer, 0 near the equinox, −23.45° at midwinter.
    EXPECT_NEAR(webs::Deklination(172), 23.449783, 1e-6);
    EXPECT_NEAR(webs::Deklination(81), 0.0, 1e-6);
    EXPECT_NEAR(webs::Deklination(355), -23.449783, 1e-6);
}

TEST(WebsSun, SummerTimePeriodIsDays85To265) {
    EXPECT_EQ(webs::Tag_im_Jahr(26, 3), 85);
    EXPECT_EQ(webs::Tag_im_Jahr(22, 9), 265);
    EXPECT_EQ(webs::Tag_im_Jahr(5, 0), 0);
    auto h = [](int32_t tag, int16_t monat, int16_t wzsz) {
        return webs::Sonne({tag, monat, 12, 0, wzsz, 50, 15, 15}).h_Grad;
    };
    // Inside the period summer time shifts the clock by one hour; outside it does not.
    EXPECT_NE(h(26, 3, 1), h(26, 3, 2));
    EXPECT_NE(h(22, 9, 1), h(22, 9, 2));
    EXPECT_EQ(h(25, 3, 1), h(25, 3, 2));
    EXPECT_EQ(h(23, 9, 1), h(23, 9, 2));
    // Any other flag reads midnight inside the period.
    EXPECT_EQ(h(22, 9, 3), 0.0);
}

TEST(WebsSun, ZenithUsesTheFixedAltitudeForTheSolarTerm) {
    // Latitude = declination at solar noon: the sun stands overhead.
    const int32_t N = webs::Tag_im_Jahr(21, 6);
    const double delta = webs::Deklination(N);
    const webs::Sonnenstand r = webs::Sonne({21, 6, 12, 0, 2, delta, 15, 15});
    EXPECT_NEAR(r.h_Grad, 90, 1e-3);
    EXPECT_EQ(r.h_Bogen, 1.5697);
}

TEST(WebsHeatTerms, SolarRadiativeAndAir) {
    EXPECT_NEAR(webs::K_H(300), 1.036240, 1e-6);
    EXPECT_NEAR(webs::PR(0.0219, 0.5, 80, 35), 16.151172, 1e-5);
    // The altitude of the sun 1.1024 rad, conductor along the north-south line.
    EXPECT_NEAR(webs::PS(0.0219, 0.5, 300, 900, 1.1024122692173064, 0), 9.112271, 1e-5);
    EXPECT_EQ(webs::PS(0.0219, 0.5, 300, 900, 0.0, 0), 0.0);  // night

    EXPECT_NEAR(webs::eta_v(57.5), 2.0293082e-6, 1e-12);
    EXPECT_NEAR(webs::lambda_Luft(57.5), 0.024523087, 1e-9);
    EXPECT_NEAR(webs::beta_Luft(57.5), 0.0030234294, 1e-10);
    const double p = webs::p_Luft(9.80665, 300);
    EXPECT_NEAR(p, 97591.8045, 1e-3);
    EXPECT_NEAR(webs::rho_Luft(57.5, p), 1.0287133, 1e-7);
}

struct NuCase {
    double x, Nu;
};

TEST(WebsNusselt, NaturalConvectionBandEdges) {
    const NuCase cases[] = {
        {0.5, 0.436}, {1, 0.986}, {9999, 4.4943852}, {10000, 4.4912030}, {1e7, 21.6951516},
    };
    for (const auto& c : cases) EXPECT_NEAR(webs::Nu_frei(c.x), c.Nu, 1e-6) << c.x;
}

TEST(WebsNusselt, ForcedConvectionBandEdges) {
    const NuCase cases[] = {
        {0.1, 0.4498579}, {950, 15.5214400}, {1000, 15.557135}, {1050, 15.5928256},
    };
    for (const auto& c : cases) EXPECT_NEAR(webs::Nu_erzwungen(c.x), c.Nu, 1e-6) << c.x;
}

WebsEingabe Grundfall() {
    WebsEingabe e;
    e.Ta = 35;
    e.D_mm = 21.9;
    e.D = 0.0219;
    e.epsilon = 0.5;
    e.G = 900;
    e.H = 300;
    e.DCR_20 = 0.1188;
    e.kappa = 1000.0 / 28.264;
    e.rho = 1 / e.kappa;
    e.alpha = 0.00403;
    e.f = 50;
    e.Formel = 2;
    e.k = webs::k_AC(2, e.D_mm, e.f, e.kappa, e.rho);
    e.V = 0.6;
    e.v = 0.6;
    e.g = 9.80665;
    e.h = 1.1024122692173064;
    e.PS = webs::PS(e.D, e.epsilon, e.H, e.G, e.h, 0);
    return e;
}

TEST(WebsCurrent, ForcedAndNaturalConvection) {
    WebsEingabe e = Grundfall();
    EXPECT_NEAR(e.k, 1.0146086, 1e-6);
    const webs::Auswertung a = webs::Strom(e, 80);
    EXPECT_EQ(a.zustand, webs::Zustand::Ok);
    EXPECT_NEAR(a.I, 632.120109, 1e-4);

    // Solar heating above the cooling: negative current.
    EXPECT_LT(webs::Strom(e, 35.5).I, 0);

    // Wind speed 0.09 m/s: natural convection; a large conductor at 500 °C leaves Gr ≤ 10⁷.
    e.V = 0.09;
    const webs::Auswertung n = webs::Strom(e, 80);
    EXPECT_EQ(n.zustand, webs::Zustand::Ok);
    EXPECT_LT(n.I, a.I);
}

TEST(WebsCurrent, GrashofLimitAndWindAlongTheConductor) {
    WebsEingabe e = Grundfall();
    e.V = 0;
    e.D = 0.2;  // 200 mm: Gr above 10⁷
    EXPECT_EQ(webs::Strom(e, 100).zustand, webs::Zustand::Grashof);
    e.Grashof_erlaubt = true;
    EXPECT_EQ(webs::Strom(e, 100).zustand, webs::Zustand::Ok);

    // A wind along the conductor, not raised: no flow across it, so natural convection,
    // as in calm air.
    e = Grundfall();
    e.v = 0;
    const webs::Auswertung entlang = webs::Strom(e, 80);
    e.V = 0;
    const webs::Auswertung still = webs::Strom(e, 80);
    EXPECT_EQ(entlang.zustand, webs::Zustand::Ok);
    EXPECT_EQ(entlang.I, still.I);
}

TEST(WebsCurrent, RunTimeErrorsAreTheVbOnes) {
    WebsEingabe e = Grundfall();
    e.k = 0;  // no AC formula at 50 Hz: R = 0
    try {
        webs::Strom(e, 80);
        FAIL();
    } catch (const vb::VbError& err) {
        EXPECT_EQ(err.number(), vb::errDivByZero);
    }
    e = Grundfall();
    e.g = 0;
    EXPECT_THROW(webs::Strom(e, 80), vb::VbError);
}

}  // namespace
