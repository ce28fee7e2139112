// Failure paths of the Cigre TB 207 / busbar heat terms: exact titles and texts in
// calculation mode 1 (message) and 2 (error text only), and the end of the program
// in any other mode.
#include <functional>

#include <gtest/gtest.h>

#include "steady/tb207_fixture.h"

namespace {

// English no-result prompt expected from the Joule terms in mode 1 when LangId is not 1. It is
// compared exactly, so its CRLF breaks and the spaces before "!" are part of it.
const std::string kNoResultEn =
    "The calculation by Cigre TB207\r\ndid not lead to a usable result!\r\n"
    "Please check your input values for plausibility !\r\n";
// German counterpart, chosen when LangId is 1. It ends with an extra fourth line, so the two texts
// differ in line count, not only in wording.
const std::string kNoResultDe =
    "Die Berechnungsiteration nach Cigre TB207\r\nergab kein brauchbares Ergebnis!\r\n"
    "Bitte überprüfen Sie ihre Eingabedaten auf Plausibilität !\r\nund Realitätsnähe !\r\n";

// One failing call of a heat term, the message box it must raise in mode 1, and the error text it
// must leave in ST_CigreTB207_Fehlertext.
struct TermFailure {
    const char* name;
    // Holds the call with its failing arguments so the same failure can be run under each mode and
    // language; the tests expect each call to return 0.
    std::function<double()> call;
    std::string title;   // mode 1
    std::string prompt;  // mode 1
    // The bare term name, without the trailing space that the range warnings add.
    std::string text;    // error text, modes 1 and 2
};

// Rebuilt on each call. Each entry drives one term into failure with a zero cross-section, an
// overflowing argument (1e308, 1e100, 1e200), D equal to d, or zero wind and diameters. The
// titles, including the leading space of some, and the "at row"/"in row" prompts are pinned
// exactly.
std::vector<TermFailure> Failures() {
    return {
        {"TB207 PJ, cross-section 0", [] { return ST_F01_CigreTB207_PJ_steady(100, 1e-4, 4e-3, 80, 2, 1, 0); },
         "ST_F01_CigreTB207_PJ_steady", kNoResultEn, "ST_F01_CigreTB207_PJ_steady"},
        {"TB207 PS, overflow", [] { return ST_F02_CigreTB207_PS_steady(10, 1e308, 100); },
         "ST_F02_CigreTB207_PS_steady", "Error 6 at row 0 occured.", "ST_F02_CigreTB207_PS_steady"},
        {"TB207 PC, D = d", [] { return ST_F03_CigreTB207_PC_steady(1, 90, 80, 20, 0, 0.02, 0.02, 9.8); },
         " ST_F03_CigreTB207_PC_steady", "Error 11 in row 0 occured.", "ST_F03_CigreTB207_PC_steady"},
        {"TB207 PR, overflow", [] { return ST_F04_CigreTB207_PR_steady(0.02, 0.5, 1e100, 20); },
         " ST_F04_CigreTB207_PR_steady", "Error 6 at row 0 occured.", "ST_F04_CigreTB207_PR_steady"},
        {"TBB PJ, overflow", [] { return ST_F01_TBB_PJ_steady(1e200, 50, 1e-5, 4e-3, 80); }, "ST_F01_TBB_PJ_steady",
         kNoResultEn, "ST_F01_TBB_PJ_steady"},
        {"TBB PS, overflow", [] { return ST_F02_CigreTBB_PS_steady(10, 1e308, 100); }, "ST_F02_CigreTBB_PS_steady",
         "Error 6 at row 0 occured.", "ST_F02_CigreTBB_PS_steady"},
        {"TBB PC, log of 0", [] { return ST_F03_TBB_PC_steady(1, 1, 90, 80, 20, 0, 0, 9.8); }, " ST_F03_TBB_PC_steady",
         "Error 5 in row 0 occured.", "ST_F03_TBB_PC_steady"},
        {"TBB PR, overflow", [] { return ST_F04_TBB_PR_steady(0.1, 0.6, 1e100, 20); }, "ST_F04_TBB_PR_steady",
         "Error 6 at row 0 occured.", "ST_F04_TBB_PR_steady"},
    };
}

using Tb207Failures = Tb207Test;

// SetUp leaves mode 1 and LangId 2, so each failure must show exactly one critical box in English.
TEST_F(Tb207Failures, TermFailuresInModeOneShowTheirMessage) {
    for (const TermFailure& f : Failures()) {
        SCOPED_TRACE(f.name);
        // Both are reset per entry: each call adds a message and overwrites the text, so without
        // this the size check would count earlier entries.
        ui.clear();
        ST_CigreTB207_Fehlertext.clear();
        // A failed term returns 0 rather than a partial value.
        EXPECT_DOUBLE_EQ(f.call(), 0);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, f.title);
        EXPECT_EQ(ui.messages[0].prompt, f.prompt);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        EXPECT_EQ(ST_CigreTB207_Fehlertext, f.text);
    }
}

// In mode 2 the dialog list is checked once after the loop, so a box from any one entry fails the
// test.
TEST_F(Tb207Failures, TermFailuresInModeTwoOnlySetTheText) {
    Berechnungsmodus = 2;
    for (const TermFailure& f : Failures()) {
        SCOPED_TRACE(f.name);
        ST_CigreTB207_Fehlertext.clear();
        EXPECT_DOUBLE_EQ(f.call(), 0);
        EXPECT_EQ(ST_CigreTB207_Fehlertext, f.text);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Mode 0 stands for any mode but 1 and 2. Fehler_Prozedur is cleared per entry to show that each
// failure passes through Excel_close before sys::ProgramEnd is thrown.
TEST_F(Tb207Failures, TermFailuresOutsideModesOneAndTwoEndTheProgram) {
    Berechnungsmodus = 0;
    for (const TermFailure& f : Failures()) {
        SCOPED_TRACE(f.name);
        Fehler_Prozedur.clear();
        EXPECT_THROW(f.call(), sys::ProgramEnd);
        EXPECT_EQ(Fehler_Prozedur, "Excel_close");
    }
    EXPECT_TRUE(ui.messages.empty());
}

// The same prompt must also land in the global Meldungstext.
TEST_F(Tb207Failures, NoResultMessageInGerman) {
    LangId = 1;
    ST_F01_CigreTB207_PJ_steady(100, 1e-4, 4e-3, 80, 2, 1, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, kNoResultDe);
    EXPECT_EQ(Meldungstext, kNoResultDe);
}

// The busbar frequency message shows in every mode, also in a batch.
TEST_F(Tb207Failures, BusbarFrequencyMessageInEveryMode) {
    // The expected input messages, compared character for character.
    const std::string en =
        "Calculations for tubular busbars can only be carried out\r\nfor frequencies from 50Hz - 60 Hz and 0 Hz (DC): \r\n"
        "Please correcht your input for frequency \r\n";
    const std::string de =
        "Berechnungen für Kreisringstromschienen können nur für Netzfrequenzen \r\n"
        "von 50 Hz bis 60 Hz oder Gleichstrom 0 Hz durchgeführt werden.\r\n"
        "Bitte koorigieren sie die Eingabe der Netzfrquenz.\r\n";
    // Two modes times two languages. The trace value mode*10+lang names the failing pair; for
    // example, 21 is mode 2 with German.
    for (int16_t mode : {1, 2}) {
        for (int16_t lang : {1, 2}) {
            SCOPED_TRACE(mode * 10 + lang);
            Berechnungsmodus = mode;
            LangId = lang;
            ui.clear();
            ST_CigreTB207_Fehlertext.clear();
            // 16.7 Hz is rejected by the busbar frequency check. Unlike the other term failures,
            // the box appears in mode 2 as well.
            EXPECT_DOUBLE_EQ(ST_F01_TBB_PJ_steady(1000, 16.7, 1e-5, 4e-3, 80), 0);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, lang == 1 ? de : en);
            EXPECT_EQ(ui.messages[0].title, lang == 1 ? "Falsche Eingabe" : "Input incorrecht !");
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
            // Eingabemeldung must hold the same text as the box.
            EXPECT_EQ(Eingabemeldung, lang == 1 ? de : en);
            EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F01_TBB_PJ_steady");
        }
    }
    // In mode 0 the message is still shown once, and the program then ends by throwing.
    Berechnungsmodus = 0;
    ui.clear();
    EXPECT_THROW(ST_F01_TBB_PJ_steady(1000, 61, 1e-5, 4e-3, 80), sys::ProgramEnd);
    EXPECT_EQ(ui.messages.size(), 1u);
    LangId = 3;  // no message in another language, the term fails all the same
    Berechnungsmodus = 2;
    ui.clear();
    ST_CigreTB207_Fehlertext.clear();
    // With LangId 3 neither text applies, so no box is shown, yet the term still records its name.
    ST_F01_TBB_PJ_steady(1000, 61, 1e-5, 4e-3, 80);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F01_TBB_PJ_steady");
}

// ---- Range warnings of the convective term ----

double ReynoldsTooLarge() { return ST_F03_CigreTB207_PC_steady(12, 90, -100, 20, 0, 0.040, 0.003, 9.80665); }
// Like the Reynolds case above (12 m/s on 40 mm at −100 °C, Re above 50000), these arguments leave
// a range: 0.3 m/s on 65 mm at 500 °C puts Gr·Pr above 10^6.
double GrashofTooLarge() { return ST_F03_CigreTB207_PC_steady(0.3, 90, 500, 20, 0, 0.065, 0.004, 9.80665); }

// A range warning is a yes/no question with No as the default button. Answering No makes the term
// return 0 and store its name with a trailing space, which sets it apart from the hard failures.
TEST_F(Tb207Failures, RangeWarningNoAbandonsTheCalculation) {
    const std::string reynoldsEn =
        "Reynolds number is bigger than 50000 .\r\nThis value is beyond the defined range of Cigre TB 207.\r\n"
        "for perpenticular flow / high windspeeds.\r\nPlease reduce windspeed in your input data \r\n"
        "and start a new caculation with adjusted values !\r\nor use Webs or Cigre TB 601 for this calculation !\r\n"
        " \r\nDo you want to close the application ?";
    // The answer the recording dialog gives to the box; it is read back through MsgBox_Antwort.
    ui.replies = {sys::vbNo};
    EXPECT_DOUBLE_EQ(ReynoldsTooLarge(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Funktion: ST_F03_CigreTB207_PC_steady");
    EXPECT_EQ(ui.messages[0].style, sys::vbYesNo + sys::vbExclamation + sys::vbDefaultButton2);
    EXPECT_EQ(ui.messages[0].prompt, reynoldsEn);
    EXPECT_EQ(MsgBox_Antwort, sys::vbNo);
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F03_CigreTB207_PC_steady ");

    const std::string grashofDe =
        "Produkt aus Prandtl- u. Grashofzahl ist größer als 10^6 .\r\n"
        "Dieser Wert befindet sich außerhalb des in Cigre TB 207 definierten Bereiches.\r\n"
        "Bitte überprüfen Sie ihre Eingabedaten auf Realitätsnähe\r\n"
        "und starten die Berechnung mit korrigierten Werten neu !\r\n \r\n"
        "Wollen Sie das Programm abbrechen bzw. beenden? ";
    // The Grashof warning in German, to cover the other language.
    LangId = 1;
    ui.clear();
    ui.replies = {sys::vbNo};
    EXPECT_DOUBLE_EQ(GrashofTooLarge(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, grashofDe);
}

// Three replies are queued but only two boxes may appear. The language is switched between the
// calls, so the Reynolds text is German and the Grashof text English.
TEST_F(Tb207Failures, RangeWarningTexts) {
    ui.replies = {sys::vbNo, sys::vbNo, sys::vbNo};
    LangId = 1;
    ReynoldsTooLarge();
    LangId = 2;
    GrashofTooLarge();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Reynoldszahl ist größer als 50000.\r\n"
              "Dieser Wert befindet sich außerhalb des in Cigre TB 207 definierten Bereiches für laminare Strömungen.\r\n"
              "Bitte verringern sie den  zugrundeliegende Wert der Windgeschwindigkeit.\r\n"
              "und starten die Berechnung mit korrigierten Werten neu !\r\n"
              "oder führen sie alternativ die Berechnung mit Webs oder Cigre TB 601 durch !\r\n \r\n"
              "Wollen Sie das Programm abbrechen bzw. beenden? ");
    EXPECT_EQ(ui.messages[1].prompt,
              "The product from Prandtl & Grashof numbers is bigger than 10^6 .\r\n"
              "This value is beyond the defined range of Cigre TB 207.\r\nPlease check your input data \r\n"
              "and start a new caculation with adjusted values !\r\n \r\nDo you want to close the application ?");
}

// In both languages the question to close the program stands on a line of its own,
// set off from the warning by a blank line.
TEST_F(Tb207Failures, RangeQuestionStandsOnItsOwnLine) {
    // Indexed by sprache − 1: entry 0 is the German question (LangId 1) and entry 1 the English
    // one (LangId 2).
    const std::string frage[] = {"\r\n \r\nWollen Sie das Programm abbrechen bzw. beenden? ",
                                 "\r\n \r\nDo you want to close the application ?"};
    for (int16_t sprache : {1, 2}) {
        // Both warnings in both languages, four runs in all, each answered No.
        for (double (*warnung)() : {ReynoldsTooLarge, GrashofTooLarge}) {
            LangId = sprache;
            ui.clear();
            ui.replies = {sys::vbNo};
            warnung();
            ASSERT_EQ(ui.messages.size(), 1u);
            const std::string& p = ui.messages[0].prompt;
            const std::string& f = frage[sprache - 1];
            // Guards the substr below: a prompt shorter than the question would make size() −
            // f.size() wrap around.
            ASSERT_GE(p.size(), f.size());
            EXPECT_EQ(p.substr(p.size() - f.size()), f) << p;
            // the line before ends with the warning's last sentence, not the question
            EXPECT_EQ(p.find("!Do you"), std::string::npos) << p;
        }
    }
}

// Answering Yes ends the program instead of returning 0.
TEST_F(Tb207Failures, RangeWarningYesEndsTheProgram) {
    ui.replies = {sys::vbYes};
    EXPECT_THROW(ReynoldsTooLarge(), sys::ProgramEnd);
    EXPECT_EQ(MsgBox_Antwort, sys::vbYes);
}

// In mode 2 no question is asked and the text is the bare name without a trailing space. In mode 0
// the program ends without any box.
TEST_F(Tb207Failures, RangeWarningInOtherModes) {
    Berechnungsmodus = 2;
    EXPECT_DOUBLE_EQ(GrashofTooLarge(), 0);
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F03_CigreTB207_PC_steady");
    EXPECT_TRUE(ui.messages.empty());
    Berechnungsmodus = 0;
    EXPECT_THROW(ReynoldsTooLarge(), sys::ProgramEnd);
    EXPECT_TRUE(ui.messages.empty());
}

// ---- The heat balance after a failing term ----

TEST_F(Tb207Failures, FailingTermLeavesNoEarlierTermInTheRecord) {
    // Mode 2 keeps term failures from showing boxes or ending the run.
    Berechnungsmodus = 2;
    Tb207SteadyInput in;
    // A valid point first, so that all four terms are filled before the failing call reuses the
    // same record.
    in.Seildurchmesser = 22.4, in.DrahtdurchmesserLeiter = 3.6, in.DCR_20 = 0.1, in.conductor_type = 1;
    in.Windgeschwindigkeit = 1, in.Winkel_Wind_Leiter = 90, in.Umgebungstemperatur = 20, in.Erdbeschleunigung = 9.8;
    in.Globalstrahlung = 900, in.Absorptionsverhaeltnis = 0.5, in.Emissionsverhaeltnis = 0.5;
    // The first two fields give the point. The four terms follow in aggregate order, with PJ third
    // and PR sixth, as NeitherMethodKeepsTheTerms shows.
    HeatBalance b{500, 80};
    ST_F00_CigreTB207_TBB_heat_balance(b, in);
    ASSERT_EQ(ST_CigreTB207_Fehlertext, "");
    ASSERT_GT(b.PC, 0);
    ASSERT_GT(b.PR, 0);

    in.DrahtdurchmesserLeiter = 22.4;  // D = d: the convective term fails
    ST_F00_CigreTB207_TBB_heat_balance(b, in);
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "ST_F03_CigreTB207_PC_steady");
    EXPECT_GT(b.PJ, 0);  // this point's
    EXPECT_GT(b.PS, 0);
    EXPECT_DOUBLE_EQ(b.PC, 0);
    EXPECT_DOUBLE_EQ(b.PR, 0);  // not the previous point's

    // The busbar without a wall cannot have a resistance: the error goes to the caller's
    // trap, and the record is marked as failed.
    rechnung_cigre207_merker = 0;
    // Selects the busbar method only.
    rechnung_TBB_merker = 1;
    // Equal outer and inner diameters leave no ring area, so the tube resistance divides by zero.
    // That VbError reaches the caller instead of going through the mode handling.
    in.Rohr_Aussendurchmesser = in.Rohr_Innendurchmesser = 100;
    in.DC_Resist_Leiter = 29;
    EXPECT_THROW(ST_F00_CigreTB207_TBB_heat_balance(b, in), vb::VbError);
    EXPECT_NE(ST_CigreTB207_Fehlertext, "");
    // PJ is cleared even though the previous call left it above 0.
    EXPECT_DOUBLE_EQ(b.PJ, 0);
}

// Neither method selected: nothing is evaluated, the terms stay.
TEST_F(Tb207Failures, NeitherMethodKeepsTheTerms) {
    // Neither flag is set. The stale text "old" is still cleared, while the terms from the
    // initializer stay untouched.
    rechnung_cigre207_merker = 0;
    rechnung_TBB_merker = 0;
    // Fills the fields in order: PJ is 3 and PR is 6.
    HeatBalance b{1, 2, 3, 4, 5, 6};
    ST_CigreTB207_Fehlertext = "old";
    ST_F00_CigreTB207_TBB_heat_balance(b, ST_CigreTB207_Eingabe);
    EXPECT_EQ(ST_CigreTB207_Fehlertext, "");
    EXPECT_DOUBLE_EQ(b.PJ, 3);
    EXPECT_DOUBLE_EQ(b.PR, 6);
}

}  // namespace
