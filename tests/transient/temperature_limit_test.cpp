// The transient runs end at the highest conductor temperature, where the steady
// searches and the typed conductor temperature end too: a run that would pass it stops
// with the steady calculation's no-result message, and no temperature beyond it is
// shown, stored or drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/steady/tb207_module.h"
#include "frame/physical_ranges.h"
#include "platform/draw/recording_surface.h"
#include "steady/tb207_fixture.h"
#include "transient/transient_fixture.h"

namespace {

constexpr double kLimit = physikalisch::Hoechste_Leitertemperatur;

// P = I W/m whatever the temperature, C = 1 J/(m·K): a step of dT takes dT / I seconds.
// Keeps the highest temperature it was asked about.
class ConstantHeating : public transient::StepModel {
public:
    double highest = -1e9;
    int calls = 0;
    bool Surplus(double I, double T, double& P) override {
        Seen(T);
        P = I;
        return true;
    }
    bool Step(double I, double T, int32_t, double& C, double& P) override {
        Seen(T);
        C = 1.0;
        P = I;
        return true;
    }

private:
    void Seen(double T) {
        highest = std::max(highest, T);
        ++calls;
    }
};

const char* const kTb601NoResult[] = {
    "Die Berechnungsiteration nach Cigre TB601\r\nergab kein brauchbares Ergebnis!\r\n"
    "Bitte überprüfen Sie ihre Eingabedaten auf Plausibilität !\r\nund Realitätsnähe !\r\n",
    "The calculation by Cigre TB601\r\ndid not lead to a usable result!\r\n"
    "Please check your input values for plausibility !\r\n"};

}  // namespace

// One constant serves the three ends: the typed conductor temperature, the steady
// temperature search and the transient stepping.
TEST(HighestConductorTemperature, IsTheEndOfTheTypedConductorTemperature) {
    EXPECT_EQ(kLimit, 500.0);
    EXPECT_EQ(physikalisch::Leitertemperatur.max, kLimit);
    EXPECT_TRUE(physikalisch::Leitertemperatur.Enthaelt(kLimit));
    EXPECT_FALSE(physikalisch::Leitertemperatur.Enthaelt(std::nextafter(kLimit, 1e9)));
}

// Steps of 0.5 K at 1 K/s from 490 °C: after D seconds the run stands at 490 + D, with
// no step and no balance beyond 500 °C.
TEST(StepTemperatureLimit, StopsBeforeTheFirstStepPastTheHighestTemperature) {
    struct Row {
        double T0, D;
        transient::StepOutcome outcome;
        double T;
        int32_t steps;
    } const rows[] = {
        {490.0, 5.0, transient::StepOutcome::Reached, 495.0, 10},
        {490.0, 9.5, transient::StepOutcome::Reached, 499.5, 19},     // just under
        {490.0, 10.0, transient::StepOutcome::Reached, 500.0, 20},    // at the limit: still a result
        {490.0, 10.25, transient::StepOutcome::AboveLimit, 500.0, 20},  // just over
        {490.0, 3600.0, transient::StepOutcome::AboveLimit, 500.0, 20},
        {500.0, 1.0, transient::StepOutcome::AboveLimit, 500.0, 0},
    };
    for (const Row& row : rows) {
        ConstantHeating model;
        const transient::TemperatureRun r =
            transient::StepTemperature(model, 1.0, row.T0, row.D, 0.01, 0.5, 1000000, transient::LimitRule::Before);
        EXPECT_EQ(r.outcome, row.outcome) << row.D;
        EXPECT_EQ(r.T, row.T) << row.D;
        EXPECT_EQ(r.steps, row.steps) << row.D;
        EXPECT_EQ(r.richtung, 1) << row.D;
        EXPECT_LE(model.highest, kLimit) << row.D;
        // the last balance evaluated is the one the run stopped at
        EXPECT_EQ(r.T_last, row.T) << row.D;
    }
    // cooling from the limit is not touched by it
    ConstantHeating model;
    const transient::TemperatureRun r =
        transient::StepTemperature(model, -1.0, kLimit, 10.0, 0.01, 0.5, 1000000, transient::LimitRule::Before);
    EXPECT_EQ(r.outcome, transient::StepOutcome::Reached);
    EXPECT_EQ(r.T, 490.0);
}

class TransientLimitTest : public TransientTb601Test {
protected:
    // Al/St 435/55 (EN 50182 434-AL1/56-ST1A): 54 × 3.2 mm AL1 on 7 × 3.2 mm ST1A, in
    // the weather of the reference (35 °C, 0.6 m/s across, sun).
    void Al_St_435_55() {
        Seildurchmesser = 28.8;
        KerndurchmesserTraeger = 9.6;
        DrahtdurchmesserLeiter = 3.2;
        DrahtlagenzahlLeiter = 3;
        Mantelquerschnitt = 434.3;
        DCR_20 = 0.0666;
        DrahtzahlLeiter = 54;
        DrahtzahlTraeger = 7;
        DrahtdurchmesserTraeger = 3.2;
        beta_traeger20 = 0.1;
        Tb601_fill_input();
    }
    double SteadyTemperature(double I) {
        ST_CigreTB601_Bilanz.I = I;
        EXPECT_EQ(Tb601_temperature_search().outcome, Tb601Outcome::Found) << I;
        return ST_CigreTB601_Bilanz.T;
    }
};

// 866 A held, then 5000 A for 60 minutes: the conductor would pass 500 °C long before
// the hour is over (the stepping went on to 1245.0 °C and showed it). The run stops
// there with the steady calculation's no-result message in the window's language; the
// change of state shows, stores and draws no temperature.
TEST_F(TransientLimitTest, FiveThousandAmpereForAnHourGivesNoResult) {
    Al_St_435_55();
    // the steady calculation of the same current finds no temperature either
    ST_CigreTB601_Bilanz.I = 5000.0;
    EXPECT_NE(Tb601_temperature_search().outcome, Tb601Outcome::Found);
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        ui.clear();
        ResetStates();
        Z1_TEMP = Z2_TEMP = 0;
        Zustand0_Strom = 866.0;
        Zustand0_Temp = SteadyTemperature(866.0);
        State(1, 2, 866.0, 0, 10, 0);
        State(2, 2, 5000.0, 0, 60, 0);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell");
        EXPECT_EQ(ui.messages[0].icon(), sys::vbCritical);
        EXPECT_EQ(ui.messages[0].prompt, kTb601NoResult[lang - 1]);
        // change of state 1 keeps its result, 2 is abandoned and shows nothing
        EXPECT_NEAR(Zustand16(1).Temp, Zustand0_Temp, 0.2);
        EXPECT_EQ(Form1_Zustand_Text(1, 1), vb::Format(Zustand16(1).Temp, "####0.0"));
        EXPECT_EQ(Zustand16(2).Abbruch_merker, 1);
        EXPECT_EQ(Zustand16(2).Richtung_merker, 1);
        EXPECT_EQ(Zustand16(2).Temp, 0.0);
        EXPECT_EQ(Z2_TEMP, 0.0);
        EXPECT_EQ(Form1_Zustand_Text(2, 1), "");
        EXPECT_EQ(Form1_Label18_Caption(2), "");
        EXPECT_TRUE(ST_CigreTB601_Fehlertext.empty());
    }

    // The course of that change of state ends at 500 °C: 0 °C at the bottom, 2500 K
    // over the 8000-twip frame, so 500 °C lies 1600 twips above its base line 8200.
    TS_Graph_Skala_TB601.Temp_Achse_min = 0.0;
    draw::RecordingSurface s(12000, 9000);
    int16_t code = 1, k = 2;
    double offset = 600, interval = 3.6, xs = 10000.0 / 4200.0, ys = 8000.0 / 2500.0;
    int32_t colour = 0xC000;
    TS_S020_cigreTB601_temp_strom_transient_state_temp_graph(s, code, k, offset, interval, xs, ys, colour);
    ASSERT_FALSE(s.Ops().empty());
    for (const auto& op : s.Ops()) {
        EXPECT_GE(op.y1, 8200 - kLimit * ys - 1e-6);
        EXPECT_GE(op.y2, 8200 - kLimit * ys - 1e-6);
    }
    EXPECT_TRUE(ui.messages.size() == 1u);
}

// Just under and just over: a current whose steady temperature is 510 °C heats slowly
// through 500 °C. Periods that end 0.5 K below and above it give a result and none.
TEST_F(TransientLimitTest, APeriodEndingJustUnderTheLimitGivesAResultJustOverNone) {
    Al_St_435_55();
    ST_CigreTB601_Bilanz.T = 510.0;
    ASSERT_EQ(Tb601_current_search().outcome, Tb601Outcome::Found);
    const double I = ST_CigreTB601_Bilanz.I;
    Zustand0_Temp = 480.0;
    // the periods to 499.5 and 500.5 °C, as the time-stepping kind finds them
    auto period = [&](double target) {
        ResetStates();
        State(1, 3, I, target, 0, 0);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        EXPECT_TRUE(ui.messages.empty());
        return static_cast<int32_t>(Seconds(Zustand16(1)));
    };
    const int32_t under = period(499.5), over = period(500.5);
    ASSERT_GT(over, under + 10);

    ResetStates();
    State(1, 2, I, 0, static_cast<int16_t>(under / 60), static_cast<int16_t>(under % 60));
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    EXPECT_NEAR(Zustand16(1).Temp, 499.5, 0.3);
    EXPECT_LE(Zustand16(1).Temp, kLimit);
    EXPECT_EQ(Form1_Zustand_Text(1, 1), vb::Format(Zustand16(1).Temp, "####0.0"));
    EXPECT_EQ(Zustand16(1).Abbruch_merker, 0);

    LangId = 1;
    ResetStates();
    State(1, 2, I, 0, static_cast<int16_t>(over / 60), static_cast<int16_t>(over % 60));
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, kTb601NoResult[0]);
    EXPECT_EQ(Zustand16(1).Abbruch_merker, 1);
    EXPECT_EQ(Form1_Zustand_Text(1, 1), "");
    EXPECT_EQ(Form1_Label18_Caption(1), "");
}

// A trial current of the current search that would pass the limit (here the start
// values 2700 and 3600 A) only shows that the current is too high: the search goes on
// and finds the current for the target.
TEST_F(TransientLimitTest, TrialRunsPastTheLimitCountAsTooHot) {
    Al_St_435_55();
    Zustand0_Temp = SteadyTemperature(866.0);
    Zustand0_Strom = 866.0;
    State(1, 1, 0, 340.0, 60, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
    const double I = Zustand16(1).Strom;
    ResetStates();
    State(1, 2, I, 0, 60, 0);
    TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_NEAR(Zustand16(1).Temp, 340.0, 0.35);
}

// The window's current search aimed at the highest temperature itself, for a short, a
// middle and a long period from the steady state at 866 A. Trials that would pass it stop
// just below it; counted at the temperature they stopped at, they would lie within the
// search's 0.2 K of the target, and 9000, 3600 and 3600 A (7, 23 and 38 % too high) would
// be taken. The currents and their end temperatures come from the transient oracle
// (tests/transient/oracles/transient_oracle.py); the current found, held for the period,
// ends at the limit or under it, within the search's tolerance.
TEST_F(TransientLimitTest, TheWindowsSearchAimedAtTheHighestTemperatureFindsACurrentThatEndsThere) {
    struct Row {
        int16_t minutes;
        double I, T;
    } const rows[] = {
        {1, 8385.8642578125, 499.75627291867568},
        {15, 2921.044921875, 499.8562729186757},
        {60, 2614.74609375, 499.8562729186757},
    };
    Al_St_435_55();
    Zustand0_Strom = 866.0;
    Zustand0_Temp = SteadyTemperature(866.0);
    EXPECT_NEAR(Zustand0_Temp, 79.656272918630293, 0.01);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.minutes);
        ResetStates();
        State(1, 1, 0, kLimit, row.minutes, 0);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        ASSERT_EQ(Zustand16(1).Abbruch_merker, 0);
        const double I = Zustand16(1).Strom;
        EXPECT_NEAR(I, row.I, 0.5);

        ResetStates();
        State(1, 2, I, 0, row.minutes, 0);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        ASSERT_TRUE(ui.messages.empty()) << I << " A: " << ui.messages[0].prompt;
        EXPECT_EQ(Zustand16(1).Abbruch_merker, 0) << I;
        EXPECT_LE(Zustand16(1).Temp, kLimit) << I;
        EXPECT_GT(Zustand16(1).Temp, kLimit - 0.35) << I;
        EXPECT_NEAR(Zustand16(1).Temp, row.T, 0.01) << I;
    }
}

// A run that gives no result leaves none of the run before it beside its inputs: the
// fields the abandoned change of state computes, and those of the changes of state after
// it, are emptied; the one before it shows this run's result. Change of state 2 of each
// kind, first with a result, then without one: 2700 A for an hour passes 500 °C where
// 2300 A did not; no current cools the conductor to 36 °C within a minute; a current that
// heats cannot reach a temperature below the start.
TEST_F(TransientLimitTest, ARunWithoutResultLeavesNoResultOfTheRunBeforeInItsFields) {
    struct Fall {
        const char* name;
        ChangeOfState mit, ohne;
        std::vector<int16_t> felder;  // the fields its kind computes
    };
    const Fall faelle[] = {
        {"end temperature", {2, 2300.0, 0, 60, 0, 0, 0}, {2, 2700.0, 0, 60, 0, 0, 0}, {1}},
        {"current", {1, 0, 300.0, 60, 0, 0, 0}, {1, 0, 36.0, 1, 0, 0, 0}, {0}},
        {"period", {3, 2000.0, 150.0, 0, 0, 0, 0}, {3, 2000.0, 60.0, 0, 0, 0, 0}, {2, 3}},
    };
    Al_St_435_55();
    Zustand0_Strom = 866.0;
    Zustand0_Temp = SteadyTemperature(866.0);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ResetStates();
        ui.clear();
        for (int lauf = 0; lauf < 2; ++lauf) {
            const ChangeOfState& zweite = lauf == 0 ? c.mit : c.ohne;
            Zustand16.clear();
            State(1, 2, 866.0, 0, 10, 0);
            Zustand16(2) = zweite;
            State(3, 2, 866.0, 0, 10, 0);
            TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
            EXPECT_EQ(Form1_Zustand_Text(1, 1), vb::Format(Zustand16(1).Temp, "####0.0"));
            EXPECT_NE(Form1_Label18_Caption(1), "");
            if (lauf == 0) {
                ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
                for (int16_t e : c.felder) ASSERT_NE(Form1_Zustand_Text(2, e), "") << e;
                ASSERT_NE(Form1_Zustand_Text(3, 1), "");
                continue;
            }
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(Zustand16(2).Abbruch_merker, 1);
            for (int16_t e : c.felder) EXPECT_EQ(Form1_Zustand_Text(2, e), "") << e;
            EXPECT_EQ(Form1_Zustand_Text(3, 1), "");
            EXPECT_EQ(Form1_Label18_Caption(2), "");
            EXPECT_EQ(Form1_Label18_Caption(3), "");
        }
    }
}

// The TATL search of the Excel batch at the highest limit a row may give: trial currents
// whose runs would pass it count as too hot, and the TATL found heats the conductor
// to the limit, not beyond (a trial ending within 0.2 K above it was taken: 500.07 °C
// in 60 s).
TEST_F(TransientLimitTest, TheExcelSearchAtTheHighestLimitFindsACurrentThatStaysBelowIt) {
    Al_St_435_55();
    Berechnungsmodus = 2;
    ST_CigreTB601_Bilanz.T = kLimit;
    ASSERT_EQ(Tb601_current_search().outcome, Tb601Outcome::Found);
    Excel_trans_Wert = static_cast<float>(ST_CigreTB601_Bilanz.I);
    Excel_trans_Leitertemp = static_cast<float>(kLimit);
    Excel_trans_PATL_Index = 2;
    Zustand0_Temp = SteadyTemperature(0.7 * Excel_trans_Wert);
    for (float dauer : {60.0f, 900.0f}) {
        Excel_trans_Dauer = dauer;
        Excel_trans_PATL_Werte(2) = 0.0f;
        TS_S01_CigreTB601_temp_strom_transient_state_Excel();
        ASSERT_EQ(TS_Excel_Code, 0) << dauer;
        const float tatl = Excel_trans_PATL_Werte(2);
        EXPECT_GT(tatl, Excel_trans_Wert) << dauer;
        ResetStates();
        State(1, 2, tatl, 0, static_cast<int16_t>(dauer / 60), 0);
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
        ASSERT_TRUE(ui.messages.empty()) << dauer << " " << ui.messages[0].prompt;
        EXPECT_LE(Zustand16(1).Temp, kLimit) << dauer;
        EXPECT_GT(Zustand16(1).Temp, kLimit - 0.35) << dauer;
    }
}

// The TB 207 run stops alike, with its module's no-result message.
using TransientTb207LimitTest = Tb207Test;

TEST_F(TransientTb207LimitTest, PassingTheLimitGivesTheModulesNoResultMessage) {
    TemperatureGiven(80.0);
    ST_00_CigreTB207_temp_strom_steady_state();
    ASSERT_TRUE(ui.messages.empty());
    Zustand0_Temp = 80.0;
    Zustand0_Strom = ST_CigreTB207_Bilanz.I;
    DrahtzahlLeiter = 26; Dichte_Leiterwerkstoff1 = 2703; c_leiter20 = 897; beta_leiter20 = 0.38;
    DrahtzahlTraeger = 7; Dichte_traegerwerkstoff1 = 7780; DrahtdurchmesserTraeger = 2.8; c_traeger20 = 481;
    beta_traeger20 = 1.0; cigre_TKW_merker = 1;
    const char* const expected[] = {
        "Die Berechnungsiteration nach Cigre TB207\r\nergab kein brauchbares Ergebnis!\r\n"
        "Bitte überprüfen Sie ihre Eingabedaten auf Plausibilität !\r\nund Realitätsnähe !\r\n",
        "The calculation by Cigre TB207\r\ndid not lead to a usable result!\r\n"
        "Please check your input values for plausibility !\r\n"};
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        ui.clear();
        Zustand16.clear();
        Zustand16(1) = ChangeOfState{2, 6.0 * Zustand0_Strom, 0, 60, 0, 0, 0};
        TS_S01_CigreTB207_temp_strom_transient_state();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "TS_S01_CigreTB207_temp_strom_transient_state");
        EXPECT_EQ(ui.messages[0].prompt, expected[lang - 1]);
        EXPECT_EQ(Zustand16(1).Abbruch_merker, 1);
        EXPECT_EQ(Zustand16(1).Temp, 0.0);
    }
}
