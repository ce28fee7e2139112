#include <gtest/gtest.h>

#include <cmath>

#include "transient/transient_fixture.h"

using TransientRunTest = TransientTb601Test;

// Kinds 2, 3 and 1 on the same change of state agree with each other.
TEST_F(TransientRunTest, KindsAgreeOnTheReferenceConductor) {
    State(1, 2, 1200.0, 0, 10, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    const double Tend = Zustand16(1).Temp;
    EXPECT_GT(Tend, 60.0);
    EXPECT_EQ(Zustand16(1).Richtung_merker, 1);
    // a whole number of 0.1 K steps from T0
    EXPECT_NEAR(std::fmod(std::round((Tend - 50.0) * 1000), 100.0), 0.0, 1e-6);

    ResetStates();
    State(1, 3, 1200.0, Tend, 0, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_NEAR(Seconds(Zustand16(1)), 600.0, 6.0);

    ResetStates();
    State(1, 1, 0, Tend, 10, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    EXPECT_NEAR(Zustand16(1).Strom, 1200.0, 12.0);
    EXPECT_EQ(Zustand16(1).Abbruch_merker, 0);
}

TEST_F(TransientRunTest, StartTemperaturesChainAndCoolingWorks) {
    State(1, 2, 1200.0, 0, 5, 0);
    State(2, 2, 300.0, 0, 5, 0);   // cools from the end of 1
    State(3, 3, 1200.0, 0, 0, 0);  // target set below after the first run
    Zustand16(3).merker = 0;
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    const double T1 = Zustand16(1).Temp, T2 = Zustand16(2).Temp;
    EXPECT_GT(T1, Zustand0_Temp);
    EXPECT_LT(T2, T1);
    EXPECT_EQ(Zustand16(2).Richtung_merker, 2);
    // the second change of state alone from T1 gives the same T2
    ResetStates();
    Zustand0_Temp = T1;
    State(1, 2, 300.0, 0, 5, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    EXPECT_DOUBLE_EQ(Zustand16(1).Temp, T2);
    // records not used stay all 0
    EXPECT_EQ(Zustand16(3).merker, 0);
    EXPECT_EQ(Zustand16(3).Temp, 0.0);
}

// A kind-1 change of state cooling to a target below T0 starts from the steady current
// of the initial state, whatever the result labels show.
TEST_F(TransientRunTest, KindOneBelowStartUsesInitialCurrent) {
    Zustand0_Temp = 90.0;
    Zustand0_Strom = 1300.0;
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbTrue;
    State(1, 1, 0, 70.0, 20, 0);
    State(2, 1, 0, 60.0, 20, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    EXPECT_EQ(TS_I_stationaer, 1300.0);
    EXPECT_GT(Zustand16(1).Strom, 0.0);
    EXPECT_LT(Zustand16(1).Strom, 1300.0);
    EXPECT_LT(Zustand16(2).Strom, Zustand16(1).Strom);
    // the mode of the window survives the run
    EXPECT_EQ(Leitertemp_Merker, vbFalse);
    EXPECT_EQ(Stromstaerke_Merker, vbTrue);
}

// Past its equilibrium the temperature holds: a long period ends at the steady
// temperature of the current instead of running away.
TEST_F(TransientRunTest, LongPeriodStopsAtEquilibrium) {
    ST_CigreTB601_Bilanz.I = 900.0;
    ASSERT_EQ(Tb601_temperature_search().outcome, Tb601Outcome::Found);
    const double Tsteady = ST_CigreTB601_Bilanz.T;
    State(1, 2, 900.0, 0, 600, 0);  // 10 h: 36,000 s beyond a 16-bit product
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    EXPECT_NEAR(Zustand16(1).Temp, Tsteady, 0.15);
    EXPECT_EQ(Form1_Label18_Caption(1), "t 0-1 = 600 min 0 sec");
}

TEST_F(TransientRunTest, Kind3FailureAbandonsAndShowsEarlierResults) {
    LangId = 1;
    State(1, 3, 1200.0, 70.0, 0, 0);
    State(2, 2, 1000.0, 0, 2, 30);
    State(3, 3, 1500.0, 40.0, 0, 0);  // heats, but the target lies below T0
    State(4, 2, 800.0, 0, 1, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_EQ(ui.messages.size(), 1u);
    const auto& m = ui.messages[0];
    EXPECT_EQ(m.title, "TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell");
    EXPECT_EQ(m.icon(), sys::vbCritical);
    EXPECT_EQ(m.prompt,
              "In Zustandsänderung 3\r\nkonvergieren Stromstärke_neu\r\nund Temperatur_neu nicht über die Zeit\r\n"
              "- die Berechnung wird an dieser Zustandsänderung abgebrochen.\r\nBitte überprüfen Sie Ihre "
              "Eingabedaten\r\nund starten Sie die Berechnung neu !\r\n");
    EXPECT_EQ(Zustand16(3).Abbruch_merker, 1);
    EXPECT_EQ(Zustand16(4).Temp, 0.0);  // not computed
    EXPECT_FALSE(Form1_Label18_Caption(1).empty());
    EXPECT_FALSE(Form1_Label18_Caption(2).empty());
    EXPECT_EQ(Form1_Label18_Caption(3), "");
    EXPECT_EQ(Form1_Zustand_Text(1, 2), vb::Format(Zustand16(1).min, "#####0"));
    EXPECT_EQ(Form1_Zustand_Text(2, 1), vb::Format(Zustand16(2).Temp, "####0.0"));
    EXPECT_EQ(Z2_TEMP, Zustand16(2).Temp);
}

TEST_F(TransientRunTest, Kind1NotBracketedFailsInTheFirstIteration) {
    // not even without current does the conductor cool this far within one minute
    State(1, 1, 0, 36.0, 1, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "At change-of-state 1\r\ntime period and temperature(new)\r\ndo not converge over the calculating "
              "current \r\n- the calculation is cancelled at this change-of-state.\r\nPlease check your input "
              "values\r\nand start the calculation again !\r\n");
    EXPECT_EQ(Zustand16(1).Abbruch_merker, 1);
    for (int16_t k = 1; k <= 6; ++k) EXPECT_EQ(Form1_Label18_Caption(k), "");
}

// A heat term that fails is reported once and abandons the change of state.
TEST_F(TransientRunTest, TermFailureAbandonsWithOneMessage) {
    conductor_type = 7;  // the heat capacity cannot be formed for this type
    State(1, 2, 1200.0, 0, 10, 0);
    State(2, 2, 1200.0, 0, 10, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "TS_F02_CigreTB601_MC_Theta");
    EXPECT_EQ(Zustand16(1).Abbruch_merker, 1);
    EXPECT_EQ(Zustand16(2).Abbruch_merker, 0);
}

TEST_F(TransientRunTest, DisplayWritesCaptionsAndFieldsAsResults) {
    Anzahl_Teilleiter = 2;
    State(1, 2, 0, 81.25, 3, 30);
    State(2, 3, 0, 0, 1, 45);
    State(3, 1, 412.6, 0, 2, 0);
    int changes = 0;
    bool allAsResults = true;
    Form1_Zustand_Text_Change = [&](int16_t, int16_t) {
        ++changes;
        allAsResults = allAsResults && Form1_Ergebnisanzeige_aktiv;
    };
    TS_S03_CigreTB601_display_state_times();
    EXPECT_EQ(Form1_Label18_Caption(1), "t 0-1 = 3 min 30 sec");
    EXPECT_EQ(Form1_Label18_Caption(2), "t 0-2 = 5 min 15 sec");
    EXPECT_EQ(Form1_Label18_Caption(3), "t 0-3 =7 min 15 sec");
    EXPECT_EQ(Form1_Label18_Caption(4), "");
    EXPECT_EQ(Form1_Zustand_Text(3, 0), "825");
    EXPECT_EQ(Form1_Zustand_Text(1, 1), "81.3");
    EXPECT_EQ(Form1_Zustand_Text(2, 2), "1");
    EXPECT_EQ(Form1_Zustand_Text(2, 3), "45");
    EXPECT_EQ(Z3_Strom, 412.6);
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(allAsResults);
    EXPECT_FALSE(Form1_Ergebnisanzeige_aktiv);
    EXPECT_STREQ(Form1_Zustand_Textfeld(5), "Text48");
}

// Kind 3 with its target equal to its start: heating is already there (a period of
// 0 min 0 s); cooling needs a target below the start, so the change of state fails.
TEST_F(TransientRunTest, Kind3PeriodOfZeroAndEqualTarget) {
    struct Fall {
        double I;
        int16_t richtung;
        bool scheitert;
    };
    const Fall faelle[] = {{1200.0, 1, false}, {0.0, 2, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.I);
        ResetStates();
        ui.clear();
        State(1, 3, f.I, Zustand0_Temp, 7, 7);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        EXPECT_EQ(Zustand16(1).Richtung_merker, f.richtung);
        EXPECT_EQ(Zustand16(1).Abbruch_merker, f.scheitert ? 1 : 0);
        if (f.scheitert) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt,
                      "At change-of-state 1\r\ncurrent(new) and temperature(new)\r\ndo not converge over the time "
                      "\r\n- the calculation is cancelled at this change-of-state.\r\nPlease check your input "
                      "values\r\nand start the calculation again !\r\n");
            EXPECT_EQ(Zustand16(1).min, 7);  // no period computed
            EXPECT_EQ(Form1_Label18_Caption(1), "");
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(Zustand16(1).min, 0);
            EXPECT_EQ(Zustand16(1).sec, 0);
        }
    }
}

TEST_F(TransientRunTest, ErrorHandlerTexts) {
    std::string text;
    LangId = 2;
    transient::TransientErrorHandler(vb::VbError(11), "P1", text, transient::HandlerKind::Run);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].style, 0);
    EXPECT_EQ(ui.messages[0].prompt.substr(0, 36), "Error 11 in P1 \r\nError function call");
    EXPECT_EQ(text, "P1 ");
    transient::TransientErrorHandler(vb::VbError(9, "", 40), "P1", text, transient::HandlerKind::Run);
    EXPECT_EQ(ui.messages[1].title, "Unhandled error");
    EXPECT_NE(ui.messages[1].prompt.find("Error 9 at row 40 occured."), std::string::npos);
    EXPECT_EQ(text, "P1");
    transient::TransientErrorHandler(vb::VbError(6), "P1", text, transient::HandlerKind::Excel);
    EXPECT_EQ(text, "TS_S01_CigreTB601_temp_strom_transient_state ");
    LangId = 1;
    transient::TransientErrorHandler(vb::VbError(5), "P2", text, transient::HandlerKind::Curve);
    EXPECT_EQ(ui.messages[3].title, "P2");
    EXPECT_EQ(ui.messages[3].icon(), sys::vbCritical);
    EXPECT_EQ(ui.messages[3].prompt.substr(0, 16), "Fehler 5 in P2\r\n");
    EXPECT_EQ(text, "P2 ");
    EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
}
