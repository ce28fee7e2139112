// Solar, radial, convective and radiative terms, the balance, and the range warnings.
#include "steady/cigre601_fixture.h"

#include "engines/steady/cigre601_terms.h"

namespace {

using Tb601Terms = Tb601Test;

// Convection of the fixture's conductor (D 30.6 mm, d 3.4 mm, stranded) at Ts 70 °C, Ta 35 °C.
tb601::ConvectionInput Stranded(double V, double delta, double H = 0.0) {
    return {V, delta, 70.0, 35.0, H, 0.0306, 0.0034, 9.80665, 2, 1};
}

TEST_F(Tb601Terms, BalanceAtAnOperatingPointMatchesTheHandValues) {
    BalanceAt(800.0, 80.0);
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    const HeatBalance& b = ST_CigreTB601_Bilanz;
    EXPECT_NEAR(b.PJ, 47.36730790071662, 1e-9);
    EXPECT_NEAR(b.PS, 0.5 * 1000.0 * 0.0306, 1e-12);
    // ΔT = PJ / (2π λ) · (1/2 − D_c²/(D² − D_c²) · ln(D/D_c)) = 1.36705069 K
    EXPECT_NEAR(Tcore, 80.68352534545173, 1e-10);
    EXPECT_NEAR(Tsurface, 79.31647465454827, 1e-10);
    // at Ts: Re 989.97 (0.641, 0.471), δ 90°, Gr·Pr 78761 (0.48, 0.25); forced wins
    EXPECT_NEAR(b.PC, 63.729371211685525, 1e-9);
    EXPECT_NEAR(b.PR, 17.479365090461794, 1e-9);
}

TEST_F(Tb601Terms, RadialTemperatureStep) {
    Tb601SteadyInput in;
    in.conductor_type = 1;
    in.radialthermalconductivity_unter_KPT = 2.0;
    in.radialthermalconductivity_ueber_KPT = 9.0;
    in.KniepunktTemperatur = 50.0;
    // homogeneous: P / (4π λ) below the knee point whatever T
    EXPECT_DOUBLE_EQ(tb601::delta_T_radial(in, 80.0, 30.0), 30.0 / (12.566370616 * 2.0));
    // with a core: λ switches at the knee point
    in.conductor_type = 4;
    in.Seildurchmesser = 0.0306;
    in.KerndurchmesserTraeger = 0.0102;
    const double shape = 0.5 - 0.0102 * 0.0102 / (0.0306 * 0.0306 - 0.0102 * 0.0102) * std::log(3.0);
    EXPECT_NEAR(tb601::delta_T_radial(in, 49.9, 30.0), 30.0 / (6.283185308 * 2.0) * shape, 1e-14);
    EXPECT_NEAR(tb601::delta_T_radial(in, 50.0, 30.0), 30.0 / (6.283185308 * 9.0) * shape, 1e-14);
    in.conductor_type = 3;
    EXPECT_EQ(tb601::delta_T_radial(in, 80.0, 30.0), 0.0);
}

TEST_F(Tb601Terms, SurfaceBelowZeroTakesTheMeanTemperature) {
    // ΔT = 6 K at a mean of −2 °C: core 1 °C, surface −5 °C is reset to −2 °C
    ST_CigreTB601_Eingabe.conductor_type = 1;
    ST_CigreTB601_Eingabe.radialthermalconductivity_unter_KPT = 1.0;
    ST_CigreTB601_Eingabe.Netzfrequenz = 0.0;
    ST_CigreTB601_Eingabe.DCR_20 = 6.0 * 12.566370616 / (100.0 * 100.0) / (1.0 + ST_CigreTB601_Eingabe.T_Koeff_DC_Resist_Leiter_linear * -22.0);
    ST_CigreTB601_Bilanz.I = 100.0;
    ST_CigreTB601_Bilanz.T = -2.0;
    ST_S09_CigreTB601_Tsurface_conductor_temperature_distribution();
    EXPECT_NEAR(Tcore, 1.0, 1e-12);
    EXPECT_EQ(Tsurface, -2.0);
}

TEST_F(Tb601Terms, ConvectionBandsAngleAndWind) {
    struct Case { const char* what; tb601::ConvectionInput c; double PC; };
    const Case cases[] = {
        {"24° takes the 0.68 formula", Stranded(3.0, 24.0), 90.21364345306249},
        {"25° takes the 0.58 formula", Stranded(3.0, 25.0), 91.51756712591167},
        {"0° keeps 0.42 of Nu90", Stranded(3.0, 0.0), 55.936076545399736},
        {"calm air: natural only", Stranded(0.0, 90.0, 500.0), 22.53088959426124},
        {"1.0 m/s: the larger of both", Stranded(1.0, 90.0, 500.0), 62.24819879161319},
        // along the line at 150 °C: forced 88.37977 W/m (Re 1383, 0.42 of Nu90), natural
        // 98.95607 W/m (Gr·Pr 128629): the natural term still counts at exactly 1.0 m/s
        {"1.0 m/s along a hot conductor: natural wins", {1.0, 0.0, 150.0, 35.0, 0.0, 0.0306, 0.0034, 9.80665, 2, 1},
         98.95607386903352},
        {"1.5 m/s: forced only", Stranded(1.5, 90.0, 500.0), 75.3469665226684},
        {"smooth surface at 30°", {3.0, 30.0, 70.0, 35.0, 0.0, 0.0306, 0.0034, 9.80665, 2, 2}, 73.12189321397767},
    };
    for (const Case& c : cases) {
        const tb601::ConvectionResult r = tb601::PC(c.c, false);
        EXPECT_EQ(r.range, tb601::ConvectionRange::None) << c.what;
        EXPECT_NEAR(r.PC, c.PC, 1e-9) << c.what;
    }
    // conductor colder than the air: both terms negative
    tb601::ConvectionInput cold = Stranded(0.5, 90.0);
    cold.Ts = 20.0;
    EXPECT_LT(tb601::PC(cold, false).PC, 0.0);
    // no shape: no forced convection
    tb601::ConvectionInput shapeless = Stranded(3.0, 90.0);
    shapeless.shape = 0;
    EXPECT_EQ(tb601::PC(shapeless, false).PC, 0.0);
}

TEST_F(Tb601Terms, ConvectionRangesAndNearestBand) {
    // stranded at Re ≈ 60000: which warning depends on the roughness
    tb601::ConvectionInput fast = Stranded(35.0, 90.0);
    fast.D = 0.0306;
    EXPECT_EQ(tb601::PC(fast, false).range, tb601::ConvectionRange::Reynolds50000Rough);  // Rs 0.0625
    fast.d = 0.0020;
    EXPECT_EQ(tb601::PC(fast, false).range, tb601::ConvectionRange::Reynolds50000Smooth);
    // silently: the 2650..50000 band continued
    const tb601::ConvectionResult silent = tb601::PC(fast, true);
    EXPECT_EQ(silent.range, tb601::ConvectionRange::None);
    tb601::ConvectionInput inBand = fast;
    inBand.V = 25.0;  // Re within the band: same law
    const double ratio = silent.PC / tb601::PC(inBand, false).PC;
    EXPECT_NEAR(ratio, std::pow(35.0 / 25.0, 0.633), 1e-12);
    // smooth above 200000 and calm air with Gr·Pr beyond 10^12
    tb601::ConvectionInput tube = Stranded(120.0, 90.0);
    tube.type = 3;
    tube.D = 0.05;
    EXPECT_EQ(tb601::PC(tube, false).range, tb601::ConvectionRange::Reynolds200000);
    tb601::ConvectionInput calm = Stranded(0.0, 90.0);
    calm.D = 10.0;
    calm.Ts = 400.0;
    EXPECT_EQ(tb601::PC(calm, false).range, tb601::ConvectionRange::PrandtlGrashof);
    EXPECT_EQ(tb601::PC(calm, true).range, tb601::ConvectionRange::None);
}

TEST_F(Tb601Terms, RangeWarningByModeWithExactTexts) {
    double V = 35.0, delta = 90.0, Ts = 70.0, Ta = 35.0, H = 0.0, D = 0.0306, d = 0.0034, g = 9.80665;
    int16_t type = 2, shape = 1;
    auto call = [&] { return ST_F03_CigreTB601_PC_steady(V, delta, Ts, Ta, H, D, d, g, type, shape); };

    // mode 1, answered No: no result, the calculation is abandoned
    ui.replies = {sys::vbNo};
    EXPECT_FALSE(call().has_value());
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ST_F03_CigreTB601_PC_steady ");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Funktion: ST_F03_CigreTB601_PC_steady");
    EXPECT_EQ(ui.messages[0].style, sys::vbYesNo + sys::vbExclamation + sys::vbDefaultButton2);
    EXPECT_EQ(ui.messages[0].prompt,
              "Reynolds number is bigger than 50000 .\r\n"
              "This value is beyond the defined range of Cigre TB 601.\r\n"
              "for perpenticular flow / high windspeeds.\r\n"
              "Please reduce windspeed in your input data \r\n"
              "and start a new caculation with adjusted values !\r\n"
              "or use Webs or Cigre TB 207 for this calcukation !\r\n \r\n"
              "Do you want to close the application ?\r\n");
    EXPECT_EQ(MsgBox_Antwort, sys::vbNo);

    // German, smooth-surface class
    ui.clear();
    LangId = 1;
    d = 0.0020;
    ui.replies = {sys::vbNo};
    call();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Reynoldszahl ist größer als 50000.\r\n"
              "Dieser Wert befindet sich außerhalb des in Cigre TB 601 definierten Bereiches.\r\n"
              "Bitte überprüfen Sie ihre Eingabedaten auf Realitätsnähe\r\n"
              "und starten die Berechnung mit korrigierten Werten neu !\r\n \r\n"
              "Wollen Sie das Programm abbrechen bzw. beenden? \r\n");

    // Yes ends the program at once
    ui.clear();
    ui.replies = {sys::vbYes};
    EXPECT_THROW(call(), sys::ProgramEnd);

    // mode 2: the error text only
    ui.clear();
    Berechnungsmodus = 2;
    ST_CigreTB601_Fehlertext.clear();
    EXPECT_FALSE(call().has_value());
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ST_F03_CigreTB601_PC_steady");
    EXPECT_TRUE(ui.messages.empty());

    // any other mode ends the program
    Berechnungsmodus = 0;
    EXPECT_THROW(call(), sys::ProgramEnd);
}

TEST_F(Tb601Terms, PrandtlGrashofWarningText) {
    double V = 0.0, delta = 90.0, Ts = 400.0, Ta = 35.0, H = 0.0, D = 10.0, d = 0.0034, g = 9.80665;
    int16_t type = 2, shape = 1;
    ui.replies = {sys::vbNo};
    ST_F03_CigreTB601_PC_steady(V, delta, Ts, Ta, H, D, d, g, type, shape);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "The product from Prandtl & Grashof numbers is bigger than 10^12 .\r\n"
              "This value is beyond the defined range of Cigre TB 601.\r\n"
              "Please check your input data \r\n"
              "and start a new caculation with adjusted values !\r\n \r\nDo you want to close the application ?\r\n");
}

// Every range warning in both languages: the question to close the program stands on a
// line of its own, set off from the warning by a blank line.
TEST_F(Tb601Terms, RangeQuestionStandsOnItsOwnLine) {
    struct Fall {
        const char* name;
        double V, Ts, D, d;
        int16_t type;
    } const faelle[] = {{"Reynolds > 200000, smooth", 120.0, 70.0, 0.05, 0.0034, 3},
                        {"Reynolds > 50000, smooth", 35.0, 70.0, 0.0306, 0.0020, 2},
                        {"Reynolds > 50000, rough", 35.0, 70.0, 0.0306, 0.0034, 2},
                        {"Prandtl x Grashof", 0.0, 400.0, 10.0, 0.0034, 2}};
    const std::string frage[] = {"\r\n \r\nWollen Sie das Programm abbrechen bzw. beenden? \r\n",
                                 "\r\n \r\nDo you want to close the application ?\r\n"};
    for (const Fall& f : faelle) {
        for (int16_t sprache : {1, 2}) {
            LangId = sprache;
            ui.clear();
            ui.replies = {sys::vbNo};
            double V = f.V, delta = 90.0, Ts = f.Ts, Ta = 35.0, H = 0.0, D = f.D, d = f.d, g = 9.80665;
            int16_t type = f.type, shape = 1;
            ST_F03_CigreTB601_PC_steady(V, delta, Ts, Ta, H, D, d, g, type, shape);
            ASSERT_EQ(ui.messages.size(), 1u) << f.name;
            const std::string& p = ui.messages[0].prompt;
            const std::string& q = frage[sprache - 1];
            ASSERT_GE(p.size(), q.size()) << f.name;
            EXPECT_EQ(p.substr(p.size() - q.size()), q) << f.name << "\n" << p;
            EXPECT_EQ(p.find("!Do you"), std::string::npos) << f.name;
            EXPECT_EQ(p.find("!or use"), std::string::npos) << f.name;
        }
    }
}

TEST_F(Tb601Terms, RunTimeErrorsOfTheTerms) {
    // convective term: wire as thick as the conductor divides by zero
    double V = 3.0, delta = 90.0, Ts = 70.0, Ta = 35.0, H = 0.0, D = 0.0306, d = 0.0306, g = 9.80665;
    int16_t type = 2, shape = 1;
    EXPECT_FALSE(ST_F03_CigreTB601_PC_steady(V, delta, Ts, Ta, H, D, d, g, type, shape).has_value());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Error 11 in row 0 occured.");
    EXPECT_EQ(ui.messages[0].title, " ST_F03_CigreTB601_PC_steady");
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ST_F03_CigreTB601_PC_steady");

    // radial step: no radial conductivity
    ui.clear();
    ST_CigreTB601_Fehlertext.clear();
    ST_CigreTB601_Eingabe.radialthermalconductivity_unter_KPT = 0.0;
    ST_CigreTB601_Eingabe.radialthermalconductivity_ueber_KPT = 0.0;
    ST_CigreTB601_Bilanz.PR = 123.0;  // an earlier point's value
    BalanceAt(800.0, 80.0);
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ST_S09_CigreTB601_Tsurface_conductor_temperature_distribution");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ST_S09_CigreTB601_Tsurface_conductor_temperature_distribution");
    EXPECT_EQ(ST_CigreTB601_Bilanz.PR, 0.0);
    EXPECT_EQ(ST_CigreTB601_Bilanz.PC, 0.0);
}

}  // namespace
