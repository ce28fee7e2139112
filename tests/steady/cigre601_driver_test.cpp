// The driver: both searches, their failures by mode, the result labels, and the
// cached search against the plain one.
#include "steady/cigre601_fixture.h"

#include "engines/steady/cigre601_terms.h"
#include "input/form1.h"

namespace {

using Tb601Driver = Tb601Test;

// Each title and error text the driver writes starts with this name; the failure cases below add a
// suffix such as " - 001" or ": err02 ".
const std::string kDriver = "ST_00_CigreTB601_temp_strom_steady_state";

// Setting the temperature flag and clearing the current flag selects the search for the current
// that holds the conductor at T. Both flags set is the undefined mode tested further down.
void SeekCurrentAt(double T) {
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = T;
    ST_00_CigreTB601_temp_strom_steady_state();
}

// The current goes in as text, the way the input field holds it. The flags select the search for
// the temperature this current reaches.
void SeekTemperatureFor(const std::string& I) {
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbTrue;
    Stromstaerke = I;
    ST_00_CigreTB601_temp_strom_steady_state();
}

// The current found for 80 °C must lie between 500 and 3000 A and leave a heat surplus within
// 0.01. Fed back in, that current must give 80 °C again within 0.02, again with a balanced
// surplus, and with no message shown.
TEST_F(Tb601Driver, BothSearchesRoundTrip) {
    SeekCurrentAt(80.0);
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    const HeatBalance atCurrent = ST_CigreTB601_Bilanz;
    EXPECT_EQ(atCurrent.T, 80.0);
    EXPECT_GT(atCurrent.I, 500.0);
    EXPECT_LT(atCurrent.I, 3000.0);
    EXPECT_LE(std::fabs(HeatBalanceSurplus(atCurrent)), 0.01);

    // The found current goes back through vb::CStr, so the reverse search starts from its text
    // form and not from the exact double.
    SeekTemperatureFor(vb::CStr(atCurrent.I));
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    EXPECT_NEAR(ST_CigreTB601_Bilanz.T, 80.0, 0.02);
    EXPECT_LE(std::fabs(HeatBalanceSurplus(ST_CigreTB601_Bilanz)), 0.01);
    // the surface and core temperatures belong to the result
    EXPECT_LT(Tsurface, ST_CigreTB601_Bilanz.T);
    // The core lies as far above the result temperature as the surface lies below it, so the
    // result is the mean of the two.
    EXPECT_NEAR(Tcore - ST_CigreTB601_Bilanz.T, ST_CigreTB601_Bilanz.T - Tsurface, 1e-9);
    EXPECT_TRUE(ui.messages.empty());
}

// At 0 A the Joule term is exactly zero. The balance then reduces to solar gain = convection +
// radiation, which holds the conductor above the 35 °C ambient.
TEST_F(Tb601Driver, ZeroCurrentGivesTheSunOnlyTemperature) {
    SeekTemperatureFor("0");
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    EXPECT_EQ(ST_CigreTB601_Bilanz.PJ, 0.0);
    EXPECT_GT(ST_CigreTB601_Bilanz.T, 35.0);
    EXPECT_NEAR(ST_CigreTB601_Bilanz.PS, ST_CigreTB601_Bilanz.PC + ST_CigreTB601_Bilanz.PR, 0.01);
}

// With no global radiation and the conductor at ambient temperature, nothing needs to be balanced,
// so the current search must end at exactly 0 A.
TEST_F(Tb601Driver, AmbientTemperatureWithoutSunIsTheFirstStartPoint) {
    Globalstrahlung = 0.0;
    SeekCurrentAt(35.0);
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    EXPECT_EQ(ST_CigreTB601_Bilanz.I, 0.0);
}

// The balance line shows the solar gain of the reference case (15.3 W/m) and the formatted PJ, PR
// and PC. The skin line shows 1.0075, which is the steel-cored skin factor at 80 °C from the Joule
// tests (1.00750).
TEST_F(Tb601Driver, ResultLines) {
    Form1_Label8_Caption("old");
    SeekCurrentAt(80.0);
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    const HeatBalance& b = ST_CigreTB601_Bilanz;
    EXPECT_EQ(Form1_Label8_Caption(), "TB 601:  P Joule " + vb::Format(b.PJ, "#####0.0#") + " W/m  +  P Solar 15.3 W/m"
                                      "   =   P Radiation " + vb::Format(b.PR, "#####0.0#") +
                                      " W/m  +  P Convection " + vb::Format(b.PC, "#####0.0#") + " W/m");
    EXPECT_EQ(Form1_Label20_Caption(), " skin effect factor Kiessling:  0.0");
    EXPECT_EQ(Form1_Label26_Caption(), " skin effect factor:  1.0075");
    EXPECT_EQ(Form1_Label21_Caption(), " magentic heating factor:  " + vb::Format(ST_CigreTB601_Magnetfaktor, "##0.0###"));

    // not on the result tab: the balance line keeps its text, the factor lines are written
    Waermebilanz_anzeigen = vbFalse;
    // Waermebilanz_anzeigen is off here, so Label8 must keep "old". Label26 is still rewritten
    // with the display skin factor.
    Form1_Label8_Caption("old");
    Form1_Label26_Caption("");
    SeekCurrentAt(70.0);
    EXPECT_EQ(Form1_Label8_Caption(), "old");
    EXPECT_EQ(Form1_Label26_Caption(), " skin effect factor:  " + vb::Format(ST_CigreTB601_Skineffektfaktor_Anzeige, "##0.0####"));
}

// Each outcome gets its own title suffix per search direction, 001–003 for the current search and
// 004–006 for the temperature search. Mode 1 shows one critical box and sets text1, mode 2 stays
// silent and sets text2, and mode 0 throws ProgramEnd. The texts are pinned exactly as written,
// including the cases where text1 and text2 differ.
TEST_F(Tb601Driver, SearchFailuresByModeWithTitlesAndTexts) {
    struct Case {
        Tb601Outcome outcome;
        bool current;
        const char* title;
        std::string text1, text2;
    };
    const Case cases[] = {
        {Tb601Outcome::AllPositive, true, " - 001", kDriver + ": err02 ", kDriver + ": err02 "},
        {Tb601Outcome::AllNegative, true, " - 002", kDriver + ": Iteration does not converge 01",
         kDriver + ":: Iteration does not converge 01\""},
        {Tb601Outcome::NoConvergence, true, " - 003", kDriver, kDriver + " "},
        {Tb601Outcome::AllPositive, false, " - 004", kDriver, kDriver},
        {Tb601Outcome::AllNegative, false, " - 005", kDriver + ": Iteration does not converge 02", kDriver},
        {Tb601Outcome::NoConvergence, false, " - 006", kDriver + ": Iteration does not converge 03", kDriver},
    };
    for (const Case& c : cases) {
        // The UI record is cleared before each mode so that the message count checks only this
        // call.
        ui.clear();
        Berechnungsmodus = 1;
        Tb601_report_search_failure(c.outcome, c.current);
        ASSERT_EQ(ui.messages.size(), 1u) << c.title;
        EXPECT_EQ(ui.messages[0].title, kDriver + c.title);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        EXPECT_EQ(ST_CigreTB601_Fehlertext, c.text1) << c.title;

        ui.clear();
        Berechnungsmodus = 2;
        Tb601_report_search_failure(c.outcome, c.current);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ST_CigreTB601_Fehlertext, c.text2) << c.title;

        // Mode 0 ends the program by throwing, so this call is the last one of each case.
        Berechnungsmodus = 0;
        EXPECT_THROW(Tb601_report_search_failure(c.outcome, c.current), sys::ProgramEnd) << c.title;
    }
    // a failing term has already spoken
    ui.clear();
    Berechnungsmodus = 1;
    // TermFailed means the failing term has already shown its own message, so the driver adds
    // none.
    Tb601_report_search_failure(Tb601Outcome::TermFailed, true);
    EXPECT_TRUE(ui.messages.empty());
}

// Each search failure is reached through the real driver. At 36 °C the surplus is positive at all
// three probe currents (001). At 70 Hz there is no Joule heating (002). 5000 A would heat beyond
// 500 °C (004). With −1000 W/m² radiation the conductor is cooled even at ambient (005).
TEST_F(Tb601Driver, ReachableSearchFailures) {
    Form1_Label26_Caption("untouched");
    // below the sun-only temperature: positive at 0, 2000 and 99999 A
    SeekCurrentAt(36.0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, kDriver + " - 001");
    EXPECT_EQ(ui.messages[0].prompt, "The calculation by Cigre TB601\r\ndid not lead to a usable result!\r\n"
                                     "Please check your input values for plausibility !\r\n");
    EXPECT_EQ(ST_CigreTB601_Fehlertext, kDriver + ": err02 ");

    // no Joule heating outside the frequency bands: negative at every current
    ui.clear();
    Netzfrequenz = 70.0;
    SeekCurrentAt(100.0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, kDriver + " - 002");

    // a current that heats beyond 500 °C
    ui.clear();
    Netzfrequenz = 50.0;
    SeekTemperatureFor("5000");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, kDriver + " - 004");

    // cooling already at the ambient temperature
    ui.clear();
    Globalstrahlung = -1000.0;
    SeekTemperatureFor("0");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, kDriver + " - 005");
    EXPECT_EQ(ST_CigreTB601_Fehlertext, kDriver + ": Iteration does not converge 02");
    // A failed search writes no result, so Label26 keeps the text set at the start.
    EXPECT_EQ(Form1_Label26_Caption(), "untouched");
}

// Both flags set is an undefined mode. It ends the program even in modes 1 and 2, after exactly
// one message, and leaves err01 as the error text.
TEST_F(Tb601Driver, UndefinedModeEndsTheProgramInEveryMode) {
    for (int16_t mode : {1, 2}) {
        ui.clear();
        Berechnungsmodus = mode;
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbTrue;
        EXPECT_THROW(ST_00_CigreTB601_temp_strom_steady_state(), sys::ProgramEnd);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Function: ST_00_CigreTB601_temp_strom_steady_state");
        EXPECT_EQ(ui.messages[0].prompt,
                  "Berechnungsabbruch 01 -  Berechnungsart undefiniert.\r\nIf this error occurs, please inform\r\n"
                  "\r\nThe application must be cancelled for\r\nhaving a defined state!\r\n");
        EXPECT_EQ(ST_CigreTB601_Fehlertext, kDriver + ": err01 ");
    }
}

// At 28 m/s the Reynolds range is exceeded only at the 35 °C ambient start point, not at the
// result surface temperature. Start points therefore raise no warning. At 40 m/s the result itself
// lies outside the range, which gives one PC warning.
TEST_F(Tb601Driver, StartPointsOutsideTheRangesWarnNothing) {
    // 28 m/s across 30.6 mm: Re > 50000 at the ambient start point only
    Windgeschwindigkeit = 28.0;
    tb601::ConvectionInput atAmbient{28.0, 90.0, 35.0, 35.0, 0.0, 0.0306, 0.0034, 9.80665, 2, 1};
    ASSERT_NE(tb601::PC(atAmbient, false).range, tb601::ConvectionRange::None);
    SeekTemperatureFor("3500");
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    atAmbient.Ts = Tsurface;
    EXPECT_EQ(tb601::PC(atAmbient, false).range, tb601::ConvectionRange::None);

    // outside the range at the result: one warning, for the result
    Windgeschwindigkeit = 40.0;
    // The warning is answered No, which the warning-default test shows is the answer that goes on
    // for TB 601 warnings. The error text is set, and Label26 stays as it was.
    ui.replies = {sys::vbNo};
    Form1_Label26_Caption("untouched");
    SeekTemperatureFor("3500");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Funktion: ST_F03_CigreTB601_PC_steady");
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ST_F03_CigreTB601_PC_steady ");
    EXPECT_EQ(Form1_Label26_Caption(), "untouched");
}

// In the table model, direct current takes the DC resistance. With DCR_20 zero the PJ term fails
// with its own handler title and text, and the driver reports nothing more.
TEST_F(Tb601Driver, DirectCurrentWithoutResistanceIsNoResult) {
    ACDC_R_Option_Merker = 2;
    ACR1 = 0.07f, TACR1 = 20.0f, ACR2 = 0.09f, TACR2 = 80.0f;
    Netzfrequenz = 0.0;
    DCR_20 = 0.0;
    SeekTemperatureFor("800");
    EXPECT_EQ(ST_CigreTB601_Fehlertext, "ErrHandler_ST_F01_CigreTB601_PJ_steady");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ErrHandler_ST_F01_CigreTB601_PJ_steady");
}

// The cached search must give bit for bit the plain search's result.
TEST_F(Tb601Driver, CachedSearchEqualsPlainSearch) {
    // Each setup changes one global on top of the fixture's steel-cored formula case.
    struct Setup { const char* what; void (*apply)(); };
    const Setup setups[] = {
        {"steel-cored, formula model", [] {}},
        {"homogeneous", [] { conductor_type = 1; }},
        {"table model", [] { ACDC_R_Option_Merker = 2; ACR1 = 0.07f; TACR1 = 20.0f; ACR2 = 0.09f; TACR2 = 80.0f; }},
        {"direct current", [] { Netzfrequenz = 0.0; }},
        {"calm air", [] { Windgeschwindigkeit = 0.0; }},
    };
    for (const Setup& s : setups) {
        // SetUp is called by hand so that each setup starts from the fixture state.
        // Tb601_fill_input then copies the globals into the input record that the searches read.
        SetUp();
        s.apply();
        Tb601_fill_input();
        // The current search starts from T = 90 °C and the temperature search from I = 900 A. Both
        // runs of a pair start from a zeroed balance.
        for (bool current : {true, false}) {
            HeatBalance results[2];
            double surface[2];
            int evaluations[2];
            for (int k = 0; k < 2; ++k) {
                ST_CigreTB601_Bilanz = {};
                if (current) ST_CigreTB601_Bilanz.T = 90.0;
                else ST_CigreTB601_Bilanz.I = 900.0;
                const Tb601Evaluation how = k == 0 ? Tb601Evaluation::Plain : Tb601Evaluation::Cached;
                const Tb601SearchResult r = current ? Tb601_current_search(how) : Tb601_temperature_search(how);
                ASSERT_EQ(r.outcome, Tb601Outcome::Found) << s.what;
                results[k] = ST_CigreTB601_Bilanz;
                surface[k] = Tsurface;
                evaluations[k] = r.evaluations;
            }
            EXPECT_EQ(results[0].I, results[1].I) << s.what;
            EXPECT_EQ(results[0].T, results[1].T) << s.what;
            EXPECT_EQ(results[0].PJ, results[1].PJ) << s.what;
            EXPECT_EQ(results[0].PC, results[1].PC) << s.what;
            EXPECT_EQ(results[0].PR, results[1].PR) << s.what;
            EXPECT_EQ(surface[0], surface[1]) << s.what;
            // The cached search must agree exactly and must use strictly fewer evaluations than
            // the plain one.
            EXPECT_LT(evaluations[1], evaluations[0]) << s.what;
        }
    }
}

}  // namespace

namespace {

// The radial conductivity jumps at the knee point, and so does the surplus: a
// current whose balance lies in the jump never converges.
TEST_F(Tb601Driver, SurplusJumpingAcrossZeroDoesNotConverge) {
    // With equal conductivity on both sides of the knee, the search yields a clean current for 100
    // °C.
    radialthermalconductivity_unter_KPT = 50.0f;
    radialthermalconductivity_ueber_KPT = 50.0f;
    SeekCurrentAt(100.0);
    ASSERT_TRUE(ST_CigreTB601_Fehlertext.empty());
    const double I_100 = ST_CigreTB601_Bilanz.I;

    // Placing the knee at 100 °C and dropping the conductivity below it makes the surplus jump
    // across zero near 100 °C. A current 20 A below I_100 then finds no root, which gives 006.
    KniepunktTemperatur = 100.0f;
    radialthermalconductivity_unter_KPT = 0.05f;
    SeekTemperatureFor(vb::CStr(I_100 - 20.0));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, kDriver + " - 006");
    EXPECT_EQ(ST_CigreTB601_Fehlertext, kDriver + ": Iteration does not converge 03");
}

}  // namespace
