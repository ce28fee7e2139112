// The steady engines at the edges of their bands, pinned to values computed
// independently from the methods' formulas by oracles/steady_oracle.py: the
// convective bands of Cigre TB 601, the cold-film viscosity of Webs, and the
// acceptance of a search that ends at a step of the balance (TB 601 0.1 W/m, TB 207
// 0.5 W/m, the 1 A rule of both current searches, the phases of the Webs search).
#include <gtest/gtest.h>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "engines/steady/cigre601_terms.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_search.h"
#include "engines/steady/webs_terms.h"
#include "steady/cigre601_fixture.h"
#include "steady/tb207_fixture.h"
#include "steady/webs_kirn_fixture.h"

// Just below and just above Re = 5000 and 50000 (smooth) and 2650 (stranded), and
// Gr·Pr = 100, 10⁴ and 10⁷ (calm): air at 20 °C, surface at 60 °C, wind across.
TEST(PinnedConvection, Tb601BandEdges) {
    const struct {
        double V, D, d;
        int16_t shape;
        double PC;
    } cases[] = {
        {2.817553812502664, 0.03, 0.0025, 2, 107.34805746160151},   // Re 4999.995
        {2.8175594476159236, 0.03, 0.0025, 2, 108.29813327098377},  // Re 5000.005
        {28.175538125026637, 0.03, 0.0025, 2, 465.17934298783825},  // Re 49999.95
        {28.175594476159237, 0.03, 0.0025, 2, 463.37888450081795},  // Re 50000.05
        {1.493303520626412, 0.03, 0.0025, 1, 87.522073755501012},   // Re 2649.997
        {1.4933065072364398, 0.03, 0.0025, 1, 87.14568403101363},   // Re 2650.003
        {0, 0.0031613540754493598, 0.0025, 1, 6.722194515858436},   // Gr·Pr 99.9999
        {0, 0.0031613561830194461, 0.0025, 1, 6.734881753750436},   // Gr·Pr 100.0001
        {0, 0.014673705775701998, 0.0025, 1, 16.007732259060372},   // Gr·Pr 9999.99
        {0, 0.014673715558175775, 0.0025, 1, 16.001191163310963},   // Gr·Pr 10000.01
        {0, 0.14673705775701995, 0.0025, 1, 89.981265443359945},    // Gr·Pr 9999990
        {0, 0.14673715558175773, 0.0025, 1, 89.293763011858559},    // Gr·Pr 10000010
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V " << c.V << " D " << c.D);
        const tb601::ConvectionResult r = tb601::PC({c.V, 90.0, 60.0, 20.0, 0.0, c.D, c.d, 9.80665, 1, c.shape}, false);
        EXPECT_EQ(r.range, tb601::ConvectionRange::None);
        EXPECT_NEAR(r.PC, c.PC, 1e-12 * c.PC);
    }
}

// Forced convection with the film below 0 °C takes η = 1.75e-6 + 4.7e-9 · T_film.
TEST(PinnedConvection, WebsColdFilmViscosity) {
    WebsEingabe e;
    e.D = 0.0219, e.D_mm = 21.9, e.epsilon = 0.5, e.PS = 5.0, e.DCR_20 = 0.1188, e.alpha = 0.004;
    e.f = 50, e.k = 1.02, e.V = 0.6, e.v = 0.6, e.g = 9.80665, e.H = 300;
    const struct {
        double Ta, Tc, I;
    } cases[] = {{-20, 10, 552.32324938874604},  // film −5 °C
                 {-20, 19, 632.25603554381883},  // film −0.5 °C
                 {-20, 21, 648.33708165740438},  // film 0.5 °C
                 {0, 40, 628.81842750200542}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Ta " << c.Ta << " Tc " << c.Tc);
        e.Ta = c.Ta;
        const webs::Auswertung a = webs::Strom(e, c.Tc);
        EXPECT_EQ(a.zustand, webs::Zustand::Ok);
        EXPECT_NEAR(a.I, c.I, 1e-9);
    }
}

namespace {

// A wire of 1 mm in calm air at 35 °C, no sun: the Nusselt number of Webs steps from
// 0.436 to 0.986 where Gr reaches 1, at 45.7028 °C, and the current steps up there by
// about 28 % (0.8 A at 100 Ω/km, 2.5 A at 10 Ω/km, 25 A at 0.1 Ω/km). A current inside
// the step is met within 1 A in the second phase (from step 100 on), within 10 A in the
// third (from 200), and not at all when the step is wider.
using PinnedWebsSearch = WebsKirnTest;

TEST_F(PinnedWebsSearch, PhasesOfTheTemperatureSearch) {
    Umgebungstemperatur = 35;
    Seildurchmesser = 1.0;
    Globalstrahlung = 0;
    Netzfrequenz = 0;
    Windgeschwindigkeit = 0;
    const struct {
        double DCR_20;
        const char* I;
        double T;
        int16_t steps;
    } cases[] = {{100, "2.877", 45.702796086705774, 100}, {10, "9.1", 45.702796086705774, 200}, {0.1, "91", 9999, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DCR_20);
        DCR_20 = c.DCR_20;
        Stromstaerke = c.I;
        S3_Rechnung_temp_webs();
        EXPECT_EQ(Iterationszaehler, c.steps);
        EXPECT_NEAR(Leitertemp_webs, c.T, 1e-9);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A homogeneous stranded conductor of 30 mm (2.5 mm wires) at direct current, 20 °C air,
// no sun: its Reynolds number falls through 2650 as the surface warms, where the
// convective term steps up by about 0.18 W/m (TB 601) or 0.92 W/m (TB 207).
void StrandedAtDirectCurrent(double V) {
    Umgebungstemperatur = 20.0;
    Windgeschwindigkeit = V;
    Winkel_Wind_Leiter = 90.0;
    Hoehe_ueber_NN = 0.0;
    Globalstrahlung = 0.0;
    Netzfrequenz = 0.0;
    conductor_type = 1;
    conductor_shape = 1;
    Mantelquerschnitt = 600.0;
    Seildurchmesser = 30.0;
    KerndurchmesserTraeger = 0.0;
    DrahtdurchmesserLeiter = 2.5;
    DCR_20 = 0.05;
}

}  // namespace

using PinnedSearchTb601 = Tb601Test;

// After 50 passes the temperature search takes a step balance below 0.1 W/m; the
// balance is −b just above the step.
TEST_F(PinnedSearchTb601, TemperatureSearchAcceptsWithinOneTenthWattPerMetre) {
    StrandedAtDirectCurrent(1.41);
    radialthermalconductivity_unter_KPT = radialthermalconductivity_ueber_KPT = 1000.0f;
    Berechnungsmodus = 2;
    Tb601_fill_input();
    const struct {
        double I, T, b;
        Tb601Outcome outcome;
    } cases[] = {{939.34592106992966, 39.645092489243609, 0.05, Tb601Outcome::Found},
                 {938.95125221249623, 39.645090897694175, 0.09, Tb601Outcome::Found},
                 {938.75385555983735, 39.645090101919465, 0.11, Tb601Outcome::NoConvergence},
                 {938.35893767573953, 39.64508851037003, 0.15, Tb601Outcome::NoConvergence}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b);
        ST_CigreTB601_Bilanz = {};
        ST_CigreTB601_Bilanz.I = c.I;
        const Tb601SearchResult r = Tb601_temperature_search();
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_GT(r.evaluations, 50);  // ended by the 50 passes
        if (c.outcome == Tb601Outcome::Found) {
            EXPECT_NEAR(ST_CigreTB601_Bilanz.T, c.T, 1e-9);
        }
    }
}

// With a low radial conductivity the surface cools as the current grows and the step
// lies in the current: after 50 passes the three points are less than 1 A apart and
// the middle one is the result, although its balance is 0.09 W/m from zero.
TEST_F(PinnedSearchTb601, CurrentSearchTakesTheMiddleOfThreePointsWithinOneAmpere) {
    StrandedAtDirectCurrent(1.41);
    radialthermalconductivity_unter_KPT = radialthermalconductivity_ueber_KPT = 0.5f;
    Berechnungsmodus = 2;
    Tb601_fill_input();
    ST_CigreTB601_Bilanz = {};
    ST_CigreTB601_Bilanz.T = 43.428809071347771;
    const Tb601SearchResult r = Tb601_current_search();
    EXPECT_EQ(r.outcome, Tb601Outcome::Found);
    EXPECT_GT(r.evaluations, 50);
    EXPECT_NEAR(ST_CigreTB601_Bilanz.I, 932.3871650690553, 1e-6);
}

using PinnedSearchTb207 = Tb207Test;

// The TB 207 temperature search takes a step balance below 0.5 W/m after 50 passes.
TEST_F(PinnedSearchTb207, TemperatureSearchAcceptsWithinHalfAWattPerMetre) {
    StrandedAtDirectCurrent(1.71);
    Berechnungsmodus = 2;
    TemperatureGiven(80.0);
    ST_00_CigreTB207_temp_strom_steady_state();  // fills the record
    const struct {
        double I, b;
        Tb207Outcome outcome;
    } cases[] = {{1907.5229374277551, 0.4, Tb207Outcome::Found}, {1906.7619385788987, 0.6, Tb207Outcome::NoConvergence}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b);
        HeatBalance b;
        b.I = c.I;
        const Tb207SearchResult r = Tb207_temperature_search(b, ST_CigreTB207_Eingabe);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_GT(r.evaluations, 50);
        if (c.outcome == Tb207Outcome::Found) {
            EXPECT_NEAR(b.T, 109.65243296921544, 1e-9);
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A steel-cored conductor of two layers and 170 mm² (17 mm): its equivalent current
// steps up where the current density passes 2.486 A/mm², at 422.62 A. At 96.67 °C the
// balance jumps there from −0.18 to +0.44 W/m: after 50 passes the three points are
// less than 1 A apart and the middle one is the result.
TEST_F(PinnedSearchTb207, CurrentSearchTakesTheMiddleOfThreePointsWithinOneAmpere) {
    Mantelquerschnitt = 170;
    Seildurchmesser = 17;
    DrahtdurchmesserLeiter = 3.0;
    DCR_20 = 0.3;
    Berechnungsmodus = 2;
    TemperatureGiven(96.671920120655145);
    ST_00_CigreTB207_temp_strom_steady_state();
    EXPECT_TRUE(ST_CigreTB207_Fehlertext.empty());
    EXPECT_NEAR(ST_CigreTB207_Bilanz.I, 422.62, 1e-6);
    HeatBalance b;
    b.T = 96.671920120655145;
    const Tb207SearchResult r = Tb207_current_search(b, ST_CigreTB207_Eingabe);
    EXPECT_EQ(r.outcome, Tb207Outcome::Found);
    EXPECT_GT(r.evaluations, 50);
    EXPECT_NEAR(b.I, 422.62, 1e-6);
    EXPECT_TRUE(ui.messages.empty());
}
