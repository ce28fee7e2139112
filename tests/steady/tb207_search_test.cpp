// The searches and the driver of the Cigre TB 207 / busbar module.
#include <cmath>

#include <gtest/gtest.h>

#include "engines/steady/tb207_search.h"
#include "engines/steady/tb207_terms.h"
#include "input/form1.h"
#include "platform/vb/vb.h"
#include "steady/tb207_fixture.h"

namespace {

// The same no-result prompt the driver shows in mode 1, compared exactly.
std::string kNoResultEn() {
    return "The calculation by Cigre TB207\r\ndid not lead to a usable result!\r\n"
           "Please check your input values for plausibility !\r\n";
}

using Tb207Search = Tb207Test;

// Fills the input record as the driver does, without searching.
void FillRecord() {
    // Runs the driver once at 80 °C so that it fills ST_CigreTB207_Eingabe. Berechnungsmodus is
    // saved and put back around the call, so whatever the driver leaves in it does not reach the
    // later searches.
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = 80;
    const int16_t mode = Berechnungsmodus;
    ST_00_CigreTB207_temp_strom_steady_state();
    Berechnungsmodus = mode;
}

// The current search at T0 must balance within 0.001 W/m (plus 1e-9 for rounding). The temperature
// search started from that current must return within 0.01 °C, with the looser surplus bound of
// 0.5 W/m.
void ExpectRoundTrip(double T0) {
    HeatBalance b;
    b.T = T0;
    ASSERT_EQ(Tb207_current_search(b, ST_CigreTB207_Eingabe).outcome, Tb207Outcome::Found);
    EXPECT_LE(std::fabs(HeatBalanceSurplus(b)), 0.001 + 1e-9);
    const double I = b.I;
    EXPECT_GT(I, 0);

    HeatBalance back;
    back.I = I;
    ASSERT_EQ(Tb207_temperature_search(back, ST_CigreTB207_Eingabe).outcome, Tb207Outcome::Found);
    // The temperature search must keep the given current unchanged.
    EXPECT_DOUBLE_EQ(back.I, I);
    EXPECT_LT(std::fabs(HeatBalanceSurplus(back)), 0.5);
    EXPECT_NEAR(back.T, T0, 0.01);
}

// temperature → current → temperature gives the temperature back.
TEST_F(Tb207Search, RoundTripOverheadConductor) {
    // The record is filled once and reused for all three temperatures.
    FillRecord();
    for (double T : {50.0, 80.0, 150.0}) {
        SCOPED_TRACE(T);
        ExpectRoundTrip(T);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Tb207Search, RoundTripBusbar) {
    // Busbar switches the globals to the reference busbar before the record is filled.
    Busbar();
    FillRecord();
    for (double T : {50.0, 80.0, 150.0}) {
        SCOPED_TRACE(T);
        ExpectRoundTrip(T);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Keeping what does not change inside a search gives exactly the plain evaluation's result.
TEST_F(Tb207Search, CachedEvaluationIsIdenticalToPlain) {
    // Each case changes the globals after the reset to the overhead conductor.
    struct Case {
        const char* name;
        void (*setup)();
    };
    const Case cases[] = {
        {"steel-cored, two layers of 264 mm2", [] {}},
        {"homogeneous", [] { conductor_type = 1; }},
        {"steel-cored, one layer of 120 mm2", [] { DrahtlagenzahlLeiter = 1, Mantelquerschnitt = 120; }},
        {"steel-cored, three layers", [] { DrahtlagenzahlLeiter = 3; }},
        {"calm air", [] { Windgeschwindigkeit = 0; }},
        {"busbar", [] { Busbar(); }},
        {"busbar in calm air", [] { Busbar(), Windgeschwindigkeit = 0.2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the globals per case so one case's setup does not carry into the next.
        OverheadConductor();
        c.setup();
        FillRecord();
        for (double T : {60.0, 100.0, 150.0}) {
            HeatBalance cached, plain;
            cached.T = plain.T = T;
            // The default evaluation is the cached one; Plain is requested explicitly for the
            // comparison.
            const auto rc = Tb207_current_search(cached, ST_CigreTB207_Eingabe);
            const auto rp = Tb207_current_search(plain, ST_CigreTB207_Eingabe, Tb207Evaluation::Plain);
            EXPECT_EQ(rc.outcome, rp.outcome);
            // EXPECT_EQ, not a tolerance: cached and plain results must be bit-identical.
            EXPECT_EQ(cached.I, plain.I);
            EXPECT_EQ(cached.PJ, plain.PJ);
            EXPECT_EQ(cached.PC, plain.PC);
            EXPECT_EQ(cached.PR, plain.PR);
            EXPECT_EQ(rc.outcome, Tb207Outcome::Found) << T << " " << ST_CigreTB207_Fehlertext;
            // Caching must save evaluations at every tested temperature.
            EXPECT_LT(rc.evaluations, rp.evaluations);
        }
        // Only agreement between the two evaluations is required here, not a Found outcome, since
        // currents up to 3000 A are included.
        for (double I : {0.0, 300.0, 900.0, 3000.0}) {
            HeatBalance cached, plain;
            cached.I = plain.I = I;
            const auto rc = Tb207_temperature_search(cached, ST_CigreTB207_Eingabe);
            const auto rp = Tb207_temperature_search(plain, ST_CigreTB207_Eingabe, Tb207Evaluation::Plain);
            EXPECT_EQ(rc.outcome, rp.outcome);
            EXPECT_EQ(cached.T, plain.T);
            EXPECT_EQ(cached.PJ, plain.PJ);
            EXPECT_EQ(cached.PC, plain.PC);
            EXPECT_EQ(cached.PR, plain.PR);
        }
    }
}

// A surplus within 0.001 W/m at a start point returns that point without halving.
TEST_F(Tb207Search, StartPointWithinTolerance) {
    // A zero current leaves only sun and ambient, and the search must still find a temperature
    // above ambient.
    FillRecord();
    HeatBalance sunOnly;
    sunOnly.I = 0;  // the temperature that sun and ambient alone give
    ASSERT_EQ(Tb207_temperature_search(sunOnly, ST_CigreTB207_Eingabe).outcome, Tb207Outcome::Found);
    EXPECT_DOUBLE_EQ(sunOnly.PJ, 0);
    EXPECT_GT(sunOnly.T, Umgebungstemperatur);

    HeatBalance b;
    b.T = sunOnly.T;
    // Starting at that temperature, the surplus at I = 0 is already within tolerance, so the
    // search returns the start point.
    const auto r = Tb207_current_search(b, ST_CigreTB207_Eingabe, Tb207Evaluation::Plain);
    ASSERT_EQ(r.outcome, Tb207Outcome::Found);
    EXPECT_EQ(b.I, 0);
    EXPECT_EQ(r.evaluations, 4);  // one pass of three, and the result
}

// ---- The driver ----

using Tb207Driver = Tb207Test;

// With the temperature given, the driver solves for the current. The label is set to "old" first
// to prove it gets overwritten.
TEST_F(Tb207Driver, CurrentForTemperatureWritesTheHeatBalanceLine) {
    TemperatureGiven(80);
    Form1_Label6_Caption("old");
    ST_00_CigreTB207_temp_strom_steady_state();
    ASSERT_EQ(ST_CigreTB207_Fehlertext, "");
    const HeatBalance& b = ST_CigreTB207_Bilanz;
    EXPECT_EQ(b.T, 80);
    EXPECT_GT(b.I, 500);
    EXPECT_LT(b.I, 1500);
    // "#####0.0#" prints at least one and at most two decimals.
    auto f = [](double v) { return vb::Format(v, "#####0.0#"); };
    EXPECT_EQ(Form1_Label6_Caption(), "TB 207 / TBB:  P Joule " + f(b.PJ) + " W/m  +  P Solar " + f(b.PS) +
                                          " W/m   =   P Radiation " + f(b.PR) + " W/m  +  P Convection " + f(b.PC) +
                                          " W/m");
    EXPECT_TRUE(ui.messages.empty());
    // The record as the driver fills it.
    const Tb207SteadyInput& in = ST_CigreTB207_Eingabe;
    EXPECT_EQ(in.Konvektionsmodell, 1);
    EXPECT_EQ(in.Rohr_Aussendurchmesser, 22.4);
    // Inner diameter 22.4 − 2·3.6 = 15.2 mm.
    EXPECT_DOUBLE_EQ(in.Rohr_Innendurchmesser, 22.4 - 7.2);
    // The coefficient passes through float before the division, so an exact 4.03e-3 would not
    // compare equal.
    EXPECT_EQ(in.T_Koeff_DC_Resist_Leiter_linear, static_cast<double>(4.03f) / 1000);
    EXPECT_EQ(Leitertemp, 80);  // the driver writes no global result
}

// Writing the label loads the input window hidden when it is not loaded.
TEST_F(Tb207Driver, WritingTheLabelLoadsTheWindowHidden) {
    // SetUp's ui::ResetDefaults leaves the form unloaded.
    ASSERT_FALSE(ui::IsLoaded<Form1>());
    TemperatureGiven(80);
    ST_00_CigreTB207_temp_strom_steady_state();
    ASSERT_TRUE(ui::IsLoaded<Form1>());
    EXPECT_FALSE(ui::Default<Form1>().Visible());
    EXPECT_EQ(ui::Default<Form1>().Label6.Caption().rfind("TB 207 / TBB:  P Joule ", 0), 0u);
    // Only Label6 is written; Label8 stays empty.
    EXPECT_EQ(ui::Default<Form1>().Label8.Caption(), "");
}

// With the current given, the driver solves for the temperature. With Waermebilanz_anzeigen false,
// the label must keep "old".
TEST_F(Tb207Driver, TemperatureForCurrentKeepsTheLabelWhenNotAsked) {
    CurrentGiven("800");
    Waermebilanz_anzeigen = vbFalse;
    Form1_Label6_Caption("old");
    ST_00_CigreTB207_temp_strom_steady_state();
    ASSERT_EQ(ST_CigreTB207_Fehlertext, "");
    EXPECT_EQ(ST_CigreTB207_Bilanz.I, 800);
    EXPECT_GT(ST_CigreTB207_Bilanz.T, 40);
    EXPECT_LT(ST_CigreTB207_Bilanz.T, 120);
    EXPECT_EQ(Form1_Label6_Caption(), "old");
}

// Both flags true or both false leave the kind of calculation undefined. This ends the program
// even in modes 1 and 2, after one critical box.
TEST_F(Tb207Driver, UndefinedModeEndsTheProgramInEveryMode) {
    const std::string en =
        "Berechnungsabbruch 01 -  Berechnungsart undefiniert.\r\nIf this error occurs, please inform\r\n\r\n"
        "The application must be cancelled for\r\nhaving a defined state!\r\n";
    const std::string de =
        "Berechnungsabbruch 01 -  Berechnungsart undefiniert.\r\n"
        "Bitte setzen Sie sich beim Auftreten dieses Fehlers mit\r\nder Entwicklerfirma in Verbindung.\r\n\r\n"
        "Das Programm muß zur Erlangung eines\r\ndefinierten Zustandes leider beendet werden!\r\n";
    struct Case {
        int16_t mode, lang, lt, sm;
    };
    // Mode 1 in English, mode 2 in German, and mode 0 in English.
    const Case cases[] = {{1, 2, vbTrue, vbTrue}, {2, 1, vbFalse, vbFalse}, {0, 2, vbTrue, vbTrue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ui.clear();
        Berechnungsmodus = c.mode;
        LangId = c.lang;
        Leitertemp_Merker = c.lt;
        Stromstaerke_Merker = c.sm;
        Fehler_Prozedur.clear();
        EXPECT_THROW(ST_00_CigreTB207_temp_strom_steady_state(), sys::ProgramEnd);
        EXPECT_EQ(Fehler_Prozedur, "Excel_close");  // closed Excel before the end
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Function: ST_00_CigreTB207_temp_strom_steady_state");
        EXPECT_EQ(ui.messages[0].prompt, c.lang == 1 ? de : en);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        // This text carries a trailing space.
        EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_00_CigreTB207_temp_strom_steady_state: err01 ");
        // The recording dialog service notes that the program end was reached.
        EXPECT_TRUE(ui.ended);
    }
}

// One input that makes the driver's search fail. The expected text is the same in modes 1 and 2.
struct SearchFailure {
    const char* name;
    void (*setup)();
    std::string text;  // the same in modes 1 and 2
};

// Only the first case, 36 °C with the temperature given, stores "err02 "; the other three store
// the bare driver name. They zero DCR_20, give 5000 A, or set the absorption to −100.
const SearchFailure kSearchFailures[] = {
    {"current, all positive", [] { Tb207Test::TemperatureGiven(36); },
     "ST_00_CigreTB207_temp_strom_steady_state: err02 "},
    {"current, all negative", [] { Tb207Test::TemperatureGiven(100), DCR_20 = 0; },
     "ST_00_CigreTB207_temp_strom_steady_state"},
    {"temperature, all positive", [] { Tb207Test::CurrentGiven("5000"); },
     "ST_00_CigreTB207_temp_strom_steady_state"},
    {"temperature, all negative", [] { Tb207Test::CurrentGiven("100"), Absorptionsverhaeltnis = -100; },
     "ST_00_CigreTB207_temp_strom_steady_state"},
};

TEST_F(Tb207Driver, SearchFailuresByMode) {
    for (const SearchFailure& f : kSearchFailures) {
        for (int16_t mode : {1, 2}) {
            SCOPED_TRACE(std::string(f.name) + " mode " + std::to_string(mode));
            // Restores the conductor before each pass, since the setup changes globals.
            OverheadConductor();
            f.setup();
            Berechnungsmodus = mode;
            ui.clear();
            Form1_Label6_Caption("old");
            ST_00_CigreTB207_temp_strom_steady_state();
            EXPECT_EQ(ST_CigreTB207_Fehlertext, f.text);
            // A failed search leaves the label as it was.
            EXPECT_EQ(Form1_Label6_Caption(), "old");
            if (mode == 1) {
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].title, "ST_00_CigreTB207_temp_strom_steady_state");
                EXPECT_EQ(ui.messages[0].prompt, kNoResultEn());
                EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
            } else {
                EXPECT_TRUE(ui.messages.empty());
            }
        }
        // After modes 1 and 2, mode 0 must end the program through Excel_close.
        OverheadConductor();
        f.setup();
        Berechnungsmodus = 0;
        Fehler_Prozedur.clear();
        EXPECT_THROW(ST_00_CigreTB207_temp_strom_steady_state(), sys::ProgramEnd);
        EXPECT_EQ(Fehler_Prozedur, "Excel_close");
    }
}

// A failing term ends the run silently at the driver: only the term's own message.
TEST_F(Tb207Driver, FailingTermStopsTheRun) {
    // The 16.7 Hz busbar fails in its Joule term. The driver adds no message of its own, so there
    // is exactly one.
    Busbar();
    Netzfrequenz = 16.7;
    TemperatureGiven(80);
    Form1_Label6_Caption("old");
    ST_00_CigreTB207_temp_strom_steady_state();
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F01_TBB_PJ_steady");
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Form1_Label6_Caption(), "old");
}

// The search's trial points −100 °C and 500 °C leave the convection ranges although
// the operating point lies well inside them: no warning.
TEST_F(Tb207Driver, NoRangeWarningForTrialPoints) {
    // 12 m/s on 40 mm: Re > 50000 at −100 °C only.
    Seildurchmesser = 40, DrahtdurchmesserLeiter = 3, Windgeschwindigkeit = 12, Umgebungstemperatur = 20;
    Hoehe_ueber_NN = 0;
    // Confirms that the −100 °C trial point really leaves the Reynolds range.
    ASSERT_EQ(tb207::PC(12, 90, -100, 20, 0, 0.040, 0.003, 9.80665, false).range, tb207::Range::Reynolds);
    CurrentGiven("1000");
    ST_00_CigreTB207_temp_strom_steady_state();
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "");
    EXPECT_TRUE(ui.messages.empty());
    // The result lies above ambient, yet no warning was raised.
    EXPECT_GT(ST_CigreTB207_Bilanz.T, 20);

    // Calm air on 65 mm: Gr·Pr > 10⁶ at 500 °C only.
    OverheadConductor();
    Seildurchmesser = 65, DrahtdurchmesserLeiter = 4, Windgeschwindigkeit = 0.3, Globalstrahlung = 0;
    Umgebungstemperatur = 20;
    // Confirms that the 500 °C trial point leaves the Gr·Pr range.
    ASSERT_EQ(tb207::PC(0.3, 90, 500, 20, 300, 0.065, 0.004, 9.80665, false).range, tb207::Range::PrandtlGrashof);
    CurrentGiven("400");
    ST_00_CigreTB207_temp_strom_steady_state();
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "");
    EXPECT_TRUE(ui.messages.empty());
    // The operating point itself lies inside, so silence is correct.
    EXPECT_EQ(tb207::PC(0.3, 90, ST_CigreTB207_Bilanz.T, 20, 300, 0.065, 0.004, 9.80665, false).range,
              tb207::Range::Inside);
}

// An operating point outside the ranges is warned about once, for the result.
TEST_F(Tb207Driver, RangeWarningForTheOperatingPoint) {
    // 25 m/s on 40 mm at 80 °C leaves the Reynolds range at the operating point. That gives one
    // warning, answered No by default, and the label stays "old".
    Seildurchmesser = 40, DrahtdurchmesserLeiter = 3, Windgeschwindigkeit = 25;
    TemperatureGiven(80);
    ui.replies = {sys::vbNo};
    Form1_Label6_Caption("old");
    ST_00_CigreTB207_temp_strom_steady_state();
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F03_CigreTB207_PC_steady ");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Funktion: ST_F03_CigreTB207_PC_steady");
    EXPECT_EQ(Form1_Label6_Caption(), "old");

    // In mode 2 the same point stores the bare name and shows no box.
    Berechnungsmodus = 2;
    ui.clear();
    ST_00_CigreTB207_temp_strom_steady_state();
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F03_CigreTB207_PC_steady");
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
