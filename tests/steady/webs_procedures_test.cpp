// The Webs procedures on the global state: current, sun, search, questions and failures.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "input/m01_wind90_anzeigen.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "webs_kirn_fixture.h"

namespace {

using WebsTest = WebsKirnTest;

TEST_F(WebsTest, CurrentSunAndWindLabels) {
    S1_Rechnung_strom_webs();
    EXPECT_NEAR(Strom_webs, 632.120109, 1e-4);
    EXPECT_NEAR(Sonnenhoehe_Grad, 63.163570, 1e-5);
    EXPECT_NEAR(Sonnenhoehe_Bogen, 1.10241227, 1e-8);
    EXPECT_NEAR(Azimut_Webs, 10.201736, 1e-5);
    EXPECT_DOUBLE_EQ(Wind90, 0.6);
    EXPECT_EQ(Form1_Label95_Caption(), "90.0 °");
    EXPECT_EQ(Form1_Label98_Caption(), "0.6 m/s");
    EXPECT_TRUE(ui.messages.empty());

    // Formula 1 with ρ² agrees with formula 2 below x = 1.
    Formel_merker = 1;
    S1_Rechnung_strom_webs();
    EXPECT_NEAR(Strom_webs, 632.120130, 1e-4);
}

TEST_F(WebsTest, WindBelowOneTenthTakesNaturalConvectionAndLeavesTheLabels) {
    Windgeschwindigkeit = 0.09;
    Form1_Label95_Caption("x");
    S1_Rechnung_strom_webs();
    EXPECT_NEAR(Strom_webs, 456.961301, 1e-4);
    EXPECT_EQ(Form1_Label95_Caption(), "x");

    Windgeschwindigkeit = 0.1;  // forced convection from 0.1 m/s on, raised to 0.2 m/s
    wi_v_wi_merker = 0;
    Winkel_Wind_Leiter = 60;
    S1_Rechnung_strom_webs();
    EXPECT_NEAR(Strom_webs, 499.898522, 1e-4);
    EXPECT_EQ(Form1_Label95_Caption(), "60.0 °");
}

TEST_F(WebsTest, Wind90DisplayFormats) {
    Winkel_Wind_Leiter = 37.5;
    Windgeschwindigkeit = 2;
    M01_Wind90_anzeigen();
    EXPECT_NEAR(Wind90, 1.21752, 1e-5);
    EXPECT_EQ(Form1_Label95_Caption(), "37.5 °");
    EXPECT_EQ(Form1_Label98_Caption(), "1.218 m/s");
    vb::SetDecimalSeparatorForTest(',');
    M01_Wind90_anzeigen();
    EXPECT_EQ(Form1_Label98_Caption(), "1,218 m/s");
}

TEST_F(WebsTest, MinimumWindQuestionOncePerRunAndItsAnswerKept) {
    Winkel_Wind_Leiter = 0;  // wind along the conductor: Wind90 = 0
    ui.replies = {sys::vbYes};
    S1_Rechnung_strom_webs();
    ASSERT_EQ(ui.messages.size(), 1u);
    const auto& q = ui.messages[0];
    EXPECT_EQ(q.style, sys::vbYesNo + sys::vbExclamation);
    EXPECT_EQ(q.title, sys::AppTitle());
    EXPECT_EQ(q.prompt,
              "The 90°angle amount of the wind direction \r\n"
              "relative to conductor direction \r\n"
              "is at windspeed: 0.6 m/s\r\n"
              "and angle wind/condutor : 000.0 °\r\n"
              "less than 0,2 m/s!\r\n"
              "(Wind90 = 0.0 )\r\n"
              "\r\n"
              "This value for the wind speed / air speed is because of \r\n"
              "ground thermic influences and convection practically never appearing! \r\n"
              "Would you prefer to go on calculating \r\n"
              "with the more practically minimum wind speed of 0,2 m/s ?\r\n");
    EXPECT_EQ(Wind90_Antwort, 2);
    EXPECT_EQ(MsgBox_Antwort, sys::vbYes);
    EXPECT_DOUBLE_EQ(Wind90, 0.2);
    EXPECT_NEAR(Strom_webs, 499.898522, 1e-4);

    // The rest of the run keeps the answer: no further question, in a search neither.
    S1_Rechnung_strom_webs();
    S3_Rechnung_temp_webs();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(Wind90, 0.2);
}

TEST_F(WebsTest, MinimumWindQuestionInGerman) {
    LangId = 1;
    Winkel_Wind_Leiter = 5;
    Windgeschwindigkeit = 1;
    ui.replies = {sys::vbYes};
    S1_Rechnung_strom_webs();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Der Betrag der im 90°-Winkel zum Leiterseil \r\n"
              "angreifenden Luftgeschwindigkeit ist bei\r\n"
              "Windgeschwindigkeit: 1.0 m/s\r\n"
              "und Winkel Wind/Seil : 005.0 °\r\n"
              "kleiner 0,2 m/s!\r\n"
              "(Wind90 = 0.09 )\r\n"
              "\r\n"
              "Dieser Wert für die Luftgeschwindigkeit tritt in der Praxis \r\n"
              "aufgrund von Bodenthermik u. freier Konvektion nicht auf! \r\n"
              "Wollen Sie daher mit der praxisnäheren Mindestluftgeschwindigkeit 0,2 m/s\r\n"
              "weiterrechnen ?\r\n");
}

// A wind along the conductor that the user does not raise to the minimum leaves no flow
// across it: the conductor is cooled by natural convection as in calm air (the calm-air
// figure of this case), and the program goes on.
TEST_F(WebsTest, MinimumWindRefusedAlongTheConductorCoolsAsCalmAir) {
    Winkel_Wind_Leiter = 0;
    ui.replies = {sys::vbNo};
    S1_Rechnung_strom_webs();
    EXPECT_EQ(Wind90_Antwort, 1);
    EXPECT_DOUBLE_EQ(Wind90, 0.0);
    ASSERT_EQ(ui.messages.size(), 1u);  // the question only
    EXPECT_NEAR(Strom_webs, 456.961301, 1e-4);
    EXPECT_FALSE(ui.ended);
}

TEST_F(WebsTest, MinimumWindWithoutQuestion) {
    Winkel_Wind_Leiter = 0;
    wi_v_wi_merker = 0;  // raise silently
    S1_Rechnung_strom_webs();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_DOUBLE_EQ(Wind90, 0.2);
    EXPECT_NEAR(Strom_webs, 499.898522, 1e-4);

    wi_v_wi_merker = 5;  // neither ask nor raise: no flow across, natural convection
    S1_Rechnung_strom_webs();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NEAR(Strom_webs, 456.961301, 1e-4);

    // The temperature for that current is the given conductor temperature again.
    Stromstaerke = vb::CStr(std::round(Strom_webs * 10.0) / 10.0);
    S3_Rechnung_temp_webs();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NEAR(Leitertemp_webs, 80.0, 0.1);
    EXPECT_FALSE(ui.ended);
}

class WebsGrashofTest : public WebsKirnTest {
protected:
    void SetUp() override {
        WebsKirnTest::SetUp();
        Seildurchmesser = 200;  // a large conductor in still air: Gr > 10⁷ above about 60 °C
        Windgeschwindigkeit = 0;
        Leitertemp = 100;
    }
};

TEST_F(WebsGrashofTest, QuestionTextAndYesKeptForTheRun) {
    ui.replies = {sys::vbYes};
    S1_Rechnung_strom_webs();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].style, sys::vbYesNo + sys::vbExclamation);
    EXPECT_EQ(ui.messages[0].prompt,
              "Grashof number greater than 10000000 \r\n"
              "The usability of the calculation \r\n"
              "with inpunt data :\r\n"
              "Wind speed: 0.0 m/s\r\n"
              "Ambient temperature: 35.0 °C\r\n"
              "conductor temperature:  100 °C\r\n"
              "can't be granted.\r\n"
              "Do you want to continue the calculation ? \r\n");
    EXPECT_NEAR(Strom_webs, 660.737221, 1e-4);
    EXPECT_EQ(Grashof_Antwort, sys::vbYes);

    // A whole search in the same run asks no more.
    Stromstaerke = "1000";
    S3_Rechnung_temp_webs();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(Leitertemp_webs, 163.36669921875);
}

TEST_F(WebsGrashofTest, SearchAsksOnceAndANewRunAsksAgain) {
    ui.replies = {sys::vbYes, sys::vbYes};
    S3_Rechnung_temp_webs();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(Leitertemp_webs, 163.36669921875);
    EXPECT_EQ(Iterationszaehler, 12);

    Grashof_Antwort = 0;  // the caller starts a new run
    S3_Rechnung_temp_webs();
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(WebsGrashofTest, NoEndsTheProgramAfterClosingExcel) {
    LangId = 1;
    ui.replies = {sys::vbNo};
    EXPECT_THROW(S1_Rechnung_strom_webs(), sys::ProgramEnd);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Grashofzahl größer als 10000000 \r\n"
              "Die Genauigkeit der Berechnung \r\n"
              "ist bei den Eingabewerten für :\r\n"
              "Windgeschwindigkeit: 0.0 m/s\r\n"
              "Umgebungstemperatur: 35.0 °C\r\n"
              "Leitertemperatur:  100 °C\r\n"
              "nicht mehr gewährleistet.\r\n"
              "Wollen Sie die Berechnung trotzdem weiterführen ? \r\n");
    EXPECT_EQ(MsgBox_Antwort, sys::vbNo);
    EXPECT_EQ(ui.messages[1].style, sys::vbOKOnly);
    EXPECT_EQ(ui.messages[1].prompt,
              "Das Programm muß zur Erlangung eines\r\n"
              "definierten Zustandes leider beendet werden!\r\n");
    EXPECT_EQ(Fehler_Prozedur, "Excel_close");
}

TEST_F(WebsGrashofTest, EnglishEndMessage) {
    ui.replies = {sys::vbNo};
    EXPECT_THROW(S1_Rechnung_strom_webs(), sys::ProgramEnd);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].prompt,
              "For coming into a defined state, the application \r\n"
              "must be closed and restarted !\r\n");
}

struct SearchCase {
    const char* Stromstaerke;
    double T;
    int16_t Schritte;
};

TEST_F(WebsTest, TemperatureSearch) {
    const SearchCase cases[] = {
        {"1000", 157.257080078125, 13},
        {"632.2181740536754", 80.0140380859375, 14},
        {"5000", 9999, 400},  // needs more than 500 °C
    };
    for (const auto& c : cases) {
        Stromstaerke = c.Stromstaerke;
        Leitertemp = 80;
        S3_Rechnung_temp_webs();
        EXPECT_DOUBLE_EQ(Leitertemp_webs, c.T) << c.Stromstaerke;
        EXPECT_DOUBLE_EQ(Leitertemp, c.T) << c.Stromstaerke;
        EXPECT_EQ(Iterationszaehler, c.Schritte) << c.Stromstaerke;
    }
    Stromstaerke = "1000";
    S3_Rechnung_temp_webs();
    EXPECT_NEAR(Strom_webs, 999.919808, 1e-4);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WebsTest, SearchStartsAfresh) {
    // A current of the earlier run that matches the new one does not end the search unrun.
    Strom_webs = 1000;
    Stromstaerke = "1000";
    S3_Rechnung_temp_webs();
    EXPECT_DOUBLE_EQ(Leitertemp_webs, 157.257080078125);

    Stromstaerke = "abc";
    try {
        S3_Rechnung_temp_webs();
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::errTypeMismatch);
    }
}

TEST_F(WebsTest, FailedEvaluationLeavesNoEarlierResultAndReportsOnce) {
    S1_Rechnung_strom_webs();
    ASSERT_NEAR(Strom_webs, 632.12, 0.01);

    DC_Resist_Leiter = 0;  // ρ = 1/κ divides by zero
    S1_Rechnung_strom_webs();
    EXPECT_EQ(Strom_webs, 9999);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].style, sys::vbOKOnly);
    EXPECT_EQ(ui.messages[0].prompt,
              "Funktionsaufruf unzulässig \r\n"
              "Evtl. liegt ein Eingabe-Zahlenwert ausserhalb des Zahlenbereiches\r\n"
              " für welchen die Berechnung durchgeführt werden kann.\r\n"
              "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten\r\n"
              "oder starten Sie das Programm bitte neu !\r\n"
              "Tritt dieser Fehler häufig auf\r\n"
              "setzen Sie sich bitte mit dem Entwickler\r\n"
              "in Verbindung\r\n");
    EXPECT_EQ(Fehler_Modul, "MODUL01");
    EXPECT_EQ(Fehler_Prozedur, "Modul_Webs.S1_Rechnung_strom_webs");

    // The search stops at the first failure: one report, not one per evaluation.
    ui.messages.clear();
    Stromstaerke = "1000";
    S3_Rechnung_temp_webs();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(Leitertemp_webs, 9999);
    EXPECT_EQ(Leitertemp, 9999);
    EXPECT_EQ(Strom_webs, 9999);
}

TEST_F(WebsTest, MissingAcFormulaFailsInTheEvaluation) {
    Formel_merker = 3;  // k = 0 at 50 Hz: the resistance is 0
    Stromstaerke = "1000";
    S3_Rechnung_temp_webs();
    EXPECT_EQ(Leitertemp_webs, 9999);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(Iterationszaehler, 0);

    // At 0 Hz the formula does not matter.
    ui.messages.clear();
    Netzfrequenz = 0;
    Leitertemp = 80;  // the failed search left 9999 there
    S1_Rechnung_strom_webs();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NEAR(Strom_webs, 636.720569, 1e-4);
}

}  // namespace
