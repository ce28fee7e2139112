// Kirn heat terms against hand calculations from the method's formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/kirn_terms.h"
#include "engines/steady/webs_terms.h"
#include "platform/vb/vb_error.h"

namespace {

TEST(KirnSun, AirMassTurbidityAndTransmittance) {
    // Air mass: 40 up to 1.5° of altitude, 1/sin h above.
    EXPECT_EQ(kirn::Luftmasse(1.5, kirn::Radians(1.5)), 40.0);
    EXPECT_NEAR(kirn::Luftmasse(1.6, kirn::Radians(1.6)), 35.814517, 1e-6);
    EXPECT_EQ(kirn::Luftmasse(0, 0), 40.0);

    struct {
        int16_t Monat;
        double T_L;
    } const cases[] = {{1, 3.8397777}, {3, 4.6379828}, {6, 5.0 /* 5.859 cut to 5 */}, {12, 3.2844555}};
    for (const auto& c : cases) EXPECT_NEAR(kirn::Truebung(c.Monat), c.T_L, 1e-6) << c.Monat;

    EXPECT_NEAR(kirn::tau(40, 3.5), 0.29841757, 1e-8);
    EXPECT_NEAR(kirn::tau(2, 5), 1.97024458, 1e-8);
}

TEST(KirnSun, PositionAlwaysShiftsTheClockInSummer) {
    // 21 June 13:00 at 50° N, 10° E, meridian 15°: as 12:00 standard time.
    const kirn::Sonnenstand r = kirn::Sonne({21, 6, 13, 0, 50, 10, 15});
    EXPECT_NEAR(r.h, 1.10241227, 1e-8);
    EXPECT_NEAR(r.h_Grad, 63.1635703, 1e-6);
    EXPECT_NEAR(r.m, 1.12070062, 1e-8);
    EXPECT_NEAR(r.tau, 1.49025753, 1e-8);
    EXPECT_NEAR(r.Zs, 0.17805389, 1e-8);

    // Night: altitude 0 and air mass 40.
    const kirn::Sonnenstand n = kirn::Sonne({21, 6, 1, 0, 50, 10, 15});
    EXPECT_EQ(n.h, 0.0);
    EXPECT_EQ(n.m, 40.0);
    EXPECT_NEAR(n.tau, 0.02308228, 1e-8);
}

TEST(KirnSun, SummerShiftExactlyOnDays85To265) {
    // Inside the period 13:00 is read as 12:00 standard time; outside it is taken as is.
    // The Webs routine with flag 2 never shifts, so it gives the unshifted altitude.
    struct {
        int32_t Tag;
        int16_t Monat;
        bool Sommer;
    } const cases[] = {{25, 3, false}, {26, 3, true}, {22, 9, true}, {23, 9, false}};
    for (const auto& c : cases) {
        const double h = kirn::Sonne({c.Tag, c.Monat, 13, 0, 50, 10, 15}).h;
        const int16_t Stunde = c.Sommer ? 12 : 13;
        const double h_ohne = webs::Sonne({c.Tag, c.Monat, Stunde, 0, 2, 50, 10, 15}).h_Bogen;
        EXPECT_NEAR(h, h_ohne, 1e-12) << c.Tag << "." << c.Monat;
    }
}

TEST(KirnGeometry, SlopeAndAngleOfIncidence) {
    EXPECT_NEAR(kirn::Neigung(20, 300), 0.06671615, 1e-8);
    // Exactly ±1 is computed with ±0.999995, symmetric.
    EXPECT_NEAR(kirn::Neigung(300, 300), 1.56763405, 1e-8);
    EXPECT_NEAR(kirn::Neigung(-300, 300), -1.56763405, 1e-8);
    EXPECT_NEAR(kirn::Neigung(600, 300), 0.85707195, 1e-8);  // slope above 1
    try {
        kirn::Neigung(20, 0);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::errDivByZero);
    }
    EXPECT_THROW(kirn::Neigung(-600, 300), vb::VbError);  // root of a negative number

    EXPECT_EQ(kirn::theta(0.1, 0.5, 0.0, 0.2), 0.0);  // night
    EXPECT_NEAR(kirn::theta(0.06671614841022526, kirn::Radians(30), 1.1024122692173064, 0.1780538899143333),
                1.06637358, 1e-8);
    // A ray that would meet the conductor beyond 90° is measured from the other side.
    EXPECT_LE(kirn::theta(0, kirn::Radians(180), 0.3, 0.2), kirn::kPi / 2);
}

TEST(KirnHeatTerms, SurfaceFactorIsContinuousAtEmissivityNineTenths) {
    EXPECT_NEAR(kirn::B_Oberflaeche(0.5), 4.4722222, 1e-7);
    EXPECT_EQ(kirn::B_Oberflaeche(0.9), 4.4);
    EXPECT_NEAR(kirn::B_Oberflaeche(0.899999), 4.4, 1e-6);
    EXPECT_NEAR(kirn::B_Oberflaeche(0.900001), 4.4, 1e-6);
}

TEST(KirnHeatTerms, RadiationConvectionAndWind) {
    const double Tc = 80 + kirn::kKelvin, Ta = 35 + kirn::kKelvin;
    EXPECT_NEAR(kirn::PR(0.0219, 0.5, Tc), 30.3377867, 1e-6);
    EXPECT_NEAR(kirn::K_Wind(60, 0.6), 0.93522253, 1e-8);
    EXPECT_NEAR(kirn::K_Wind(90, 5), 1.0, 1e-9);  // across the conductor
    const double A = 11000 / kirn::K_Wind(60, 0.6);
    EXPECT_NEAR(kirn::PC(0.0219, 4.4722222222222, A, 0.6, Tc, Ta), 50.0250465, 1e-6);
    // Still air still cools through the natural part.
    EXPECT_GT(kirn::PC(0.0219, 4.4722222222222, A, 0, Tc, Ta), 0);
    EXPECT_NEAR(kirn::R(0.0001188, 0.00403, Tc), (1 + 0.00403 * (Tc - 293)) * 0.0001188, 1e-15);
}

TEST(KirnHeatTerms, AbsorbedRadiationStaysPositiveAtNightWithoutSun) {
    // G = 0, θ = 0, h = 0: the low-sun and ground terms keep PS above 0.
    const double ps = kirn::PS(0.0219, 0.5, 0, 0.2, 0.5, 0.023082284874389285, 0, 0, 30 + kirn::kKelvin);
    EXPECT_NEAR(ps, 12.1517899, 1e-6);
}

}  // namespace
