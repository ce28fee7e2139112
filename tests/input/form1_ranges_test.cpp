// The step-width list, its key filter, and the diagram button's range checks: every
// check in both languages and both range kinds, the order of the checks, and the
// copies saved before a diagram.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/mod01.h"
#include "input/form1.h"
#include "input/form1_fixture.h"

namespace {

// Fixture for Combo1's step list, its key filter, and the range checks behind Command6 and
// Diagrammbereich_pruefen. All of these read and write the shared module globals set here.
class Form1Bereiche : public Form1Test {
protected:
    // A range that passes every check.
    static void Gueltig(bool strom) {
        // Exactly one mode flag is set, so only one range kind is checked. Both ranges are filled
        // anyway, so either kind passes all six checks.
        Leitertemp_Merker = strom ? vbFalse : vbTrue;
        Stromstaerke_Merker = strom ? vbTrue : vbFalse;
        Strom_min_Text = "100";
        Strom_max_Text = "1000";
        Strom_min = 100;
        Strom_max = 1000;
        Temp_min_Text = "20";
        Temp_max_Text = "80";
        Temp_min = 20;
        Temp_max = 80;
        Schrittweite_Strom_Text = "50";
        Schrittweite_Temp_Text = "5";
        // Only Wind5 holds a speed, which is enough for the wind check; clearing it alone empties
        // every wind field.
        Wind1 = Wind2 = Wind3 = Wind4 = Wind6 = "";
        Wind5 = "5";
    }
};

TEST_F(Form1Bereiche, StepListSetsTheStepOfTheCalculatedQuantity) {
    Form1& f = F();
    struct Fall {
        bool temperatur;
        std::vector<const char*> texte;
        std::vector<double> werte;
    };
    // The temperature list has four steps and the current list seven. Items are padded with spaces
    // while the stored step text is expected without them.
    const Fall faelle[] = {{true, {"10", "5", "2", "1"}, {10, 5, 2, 1}},
                           {false, {"100", "50", "20", "10", "5", "2", "1"}, {100, 50, 20, 10, 5, 2, 1}}};
    for (const Fall& fall : faelle) {
        Leitertemp_Merker = fall.temperatur ? vbTrue : vbFalse;
        Stromstaerke_Merker = fall.temperatur ? vbFalse : vbTrue;
        f.Combo1.Clear();
        for (std::size_t i = 0; i < fall.texte.size(); ++i) f.Combo1.AddItem(" " + std::string(fall.texte[i]) + " ");
        // Both steps start at "alt" and -1, so the test sees both which quantity's step is written
        // and that the other one is not.
        Schrittweite_Temp_Text = Schrittweite_Strom_Text = "alt";
        Schrittweite_Temp = Schrittweite_Strom = -1;
        for (std::size_t i = 0; i < fall.texte.size(); ++i) {
            f.Combo1.SetListIndex(static_cast<int>(i));
            const std::string& text = fall.temperatur ? Schrittweite_Temp_Text : Schrittweite_Strom_Text;
            const double wert = fall.temperatur ? Schrittweite_Temp : Schrittweite_Strom;
            EXPECT_EQ(text, fall.texte[i]);
            EXPECT_EQ(wert, fall.werte[i]);
            // The other quantity's step is not touched.
            EXPECT_EQ(fall.temperatur ? Schrittweite_Strom_Text : Schrittweite_Temp_Text, "alt");
        }
        // Clearing the choice keeps the step.
        f.Combo1.SetListIndex(-1);
        // After SetListIndex(-1) the step still holds the last value picked (1 in both cases), so
        // clearing the choice writes nothing.
        EXPECT_EQ(fall.temperatur ? Schrittweite_Temp : Schrittweite_Strom, fall.werte.back());
    }
    // No calculated quantity: nothing changes.
    Leitertemp_Merker = Stromstaerke_Merker = vbFalse;
    // With neither flag set, selecting index 0 must leave both steps at -1.
    Schrittweite_Temp = Schrittweite_Strom = -1;
    f.Combo1.SetListIndex(0);
    EXPECT_EQ(Schrittweite_Temp, -1);
    EXPECT_EQ(Schrittweite_Strom, -1);
}

// Every key code from 1 to 127 goes through Combo1's KeyPress. Only '0'..'9' and 8 keep their
// code; every other key is set to 0, and keys 9 and 13 also move the focus to Command5.
TEST_F(Form1Bereiche, StepListKeysPassOnlyDigitsAndBackspaceAndEnterMovesOn) {
    Form1& f = Gezeigt();
    // The result tab in front without its calculation, which is not the subject here.
    f.SSTab1.Click = nullptr;
    f.SSTab1.SetTab(2);
    f.Command5.SetEnabled(true);
    for (int k = 1; k < 128; ++k) {
        // The key is passed by reference; the handler swallows a key by writing 0 into it.
        int16_t key = static_cast<int16_t>(k);
        f.Combo1.SetFocus();
        f.Combo1.KeyPress(key);
        const bool durch = (k >= '0' && k <= '9') || k == 8;
        EXPECT_EQ(key, durch ? k : 0) << k;
        EXPECT_EQ(f.ActiveControl() == &f.Command5, k == 9 || k == 13) << k;
    }
}

// One range check: its place in the order of checks, the control that must get the focus, the
// message lines per language and range kind, and the title per language.
struct Pruefung {
    int nr;
    const char* fokus;
    std::vector<std::string> de_strom, en_strom, de_temp, en_temp;
    const char *de_titel, *en_titel;
};

// Lines are joined with CR LF and no trailing separator, e.g. {"a", "b"} gives "a\r\nb", the form
// the message prompts take.
std::string Zeilen(const std::vector<std::string>& z) {
    std::string s;
    for (const std::string& t : z) s += (s.empty() ? "" : "\r\n") + t;
    return s;
}

// The six checks in the order they run: empty minimum, empty maximum, minimum above maximum,
// minimum equal to maximum, empty step, no wind speed. Checks 1, 3 and 4 focus Text5, check 2
// Text6, check 5 Combo1 and check 6 Text8. Check 6 has the same text for both range kinds.
const std::vector<Pruefung> Pruefungen{
    {1, "Text5",
     {"Es wurde keine Angabe zum minimalen Wert der Stromstärke", "des Seiles gemacht.", "Bitte vervollständigen Sie Ihre Eingabe !"},
     {"There is no input for the minimum current", "of the conductor.", "Please complete your input data !"},
     {"Es wurde keine Angabe zur Minimaltemperatur", "des Seiles gemacht.", "Bitte vervollständigen Sie Ihre Eingabe !"},
     {"There is no input for the minimum temperature", "of the conductor.", "Please complete your input data !"},
     "Unvollständige Eingabe", "Incomplete input data"},
    {2, "Text6",
     {"Es wurde keine Angabe zum maximalen Wert der Stromstärke", "des Seiles gemacht.", "Bitte vervollständigen Sie Ihre Eingabe !"},
     {"There is no input for the maximum current", "of the conductor.", "Please complete your input data !"},
     {"Es wurde keine Angabe zur Maximaltemperatur", "des Seiles gemacht.", "Bitte vervollständigen Sie Ihre Eingabe !"},
     {"There is no input for the maximum temperature", "of the conductor.", "Please complete your input data !"},
     "Unvollständige Eingabe", "Incomplete input data"},
    {3, "Text5",
     {"Unterer Stromwert ist groesser als oberer Stromwert !", "Bitte korrigieren Sie ihre Eingabe !"},
     {"Minimum currentis higher than maximum current!", "Please correct your input data !"},
     {"Mindesttemperatur ist groesser als Maximaltemperatur !", "Bitte korrigieren Sie ihre Eingabe !"},
     {"Minimum temperature is higher than maximum temperature !", "Please correct your input data !"},
     "fehlerhafte Eingabe ", "Incorrect input data"},
    {4, "Text5",
     {"Unterer Stromwert gleich oberer Stromwert !", "Unterer Stromwert muss kleiner oberer Stromwert sein !", "Bitte korrigieren Sie ihre Eingabe !"},
     {"Minimum current is equal to maximum current!", "Minimum current has to be smaller than maximum current !", "Please correct your input data !"},
     {"Mindesttemperatur gleich Maximaltemperatur !", "Mindesttemperatur muss kleiner Maximaltemperatur sein !", "Bitte korrigieren Sie ihre Eingabe !"},
     {"Minimum temperature is equal to maximum temperature !", "Minimum temperature has to be smaller than maximum temperature !", "Please correct your input data !"},
     "fehlerhafte Eingabe ", "Incorrect input data"},
    {5, "Combo1",
     {"Es wurde keine Angabe zur Schrittweite", "der Stromstärke-Berechnung gemacht.", "Bitte vervollständigen Sie ihre Eingabe !"},
     {"There is no input for the step width ", "of the current range !", "Please complete your input data !"},
     {"Es wurde keine Angabe zur Schrittweite", "des Temperaturbereiches gemacht.", "Bitte vervollständigen Sie ihre Eingabe !"},
     {"There is no input for the step width ", "of the temperature range !", "Please complete your input data !"},
     "Unvollständige Eingabe", "Incomplete input data"},
    {6, "Text8",
     {"Es muss mindestens in einem Feld eine Angabe zur", "Windgeschwindigkeit gemacht werden.", "Bitte vervollständigen Sie ihre Eingabe !"},
     {"There is to make at least in one input data field", "an input for wind speed.", "Please complete your input data !"},
     {"Es muss mindestens in einem Feld eine Angabe zur", "Windgeschwindigkeit gemacht werden.", "Bitte vervollständigen Sie ihre Eingabe !"},
     {"There is to make at least in one input data field", "an input for wind speed.", "Please complete your input data !"},
     "Unvollständige Eingabe", "Incomplete input data"},
};

// Breaks check nr of a valid range, and with it every later check, so that the first
// failing one must be reported alone.
void Brechen(int nr, bool strom) {
    // The references pick the range of the chosen kind, so one body can break either kind.
    std::string& min_text = strom ? Strom_min_Text : Temp_min_Text;
    std::string& max_text = strom ? Strom_max_Text : Temp_max_Text;
    double& min = strom ? Strom_min : Temp_min;
    double& max = strom ? Strom_max : Temp_max;
    if (nr <= 1) min_text.clear();
    if (nr <= 2) max_text.clear();
    // For the current range, check 3 makes the minimum 1001 against 1000 and check 4 makes them
    // equal. Either way the step and Wind5 are cleared too, so checks 5 and 6 would also fail.
    if (nr == 3) min = max + 1;
    if (nr == 4) min = max;
    if (nr <= 5) (strom ? Schrittweite_Strom_Text : Schrittweite_Temp_Text).clear();
    Wind5.clear();
}

// Runs each of the six checks in both languages and both range kinds, 24 runs in all. The rows are
// selected with LangId 1 for the German texts and 2 for the English ones.
TEST_F(Form1Bereiche, EveryRangeCheckShowsItsMessageAndFocusesItsField) {
    ASSERT_EQ(Pruefungen.size(), 6u);
    for (int sprache : {1, 2}) {
        for (bool strom : {true, false}) {
            for (const Pruefung& p : Pruefungen) {
                LangId = static_cast<int16_t>(sprache);
                Form1& f = Gezeigt();
                f.SSTab1.Click = nullptr;
                f.SSTab1.SetTab(2);
                // The focus is first moved away from the control the check should focus (Combo1,
                // or Text5 for the step check), so a matching focus proves the handler set it.
                f.Text5.SetFocus();
                f.Combo1.SetFocus();
                if (p.fokus == std::string("Combo1")) f.Text5.SetFocus();
                ui.clear();
                Gueltig(strom);
                Brechen(p.nr, strom);
                // The -7 sentinel shows that a failed check saves nothing, and the vbTrue shows
                // that a failure resets Waermebilanz_anzeigen.
                Leitertemp_Sicherung = -7;
                Waermebilanz_anzeigen = vbTrue;
                f.Command6_Click();
                const std::string kontext =
                    "check " + std::to_string(p.nr) + " lang " + std::to_string(sprache) + (strom ? " current" : " temp");
                // A single message proves the checks stop at the first failure, since Brechen
                // broke every later check as well.
                ASSERT_EQ(ui.messages.size(), 1u) << kontext;
                const auto& z = sprache == 1 ? (strom ? p.de_strom : p.de_temp) : (strom ? p.en_strom : p.en_temp);
                EXPECT_EQ(ui.messages[0].prompt, Zeilen(z)) << kontext;
                EXPECT_EQ(ui.messages[0].title, sprache == 1 ? p.de_titel : p.en_titel) << kontext;
                EXPECT_EQ(ui.messages[0].icon(), sys::vbCritical) << kontext;
                EXPECT_EQ(ui.messages[0].buttons(), sys::vbOKOnly) << kontext;
                // The prompt is also kept in Eingabemeldung.
                EXPECT_EQ(Eingabemeldung, Zeilen(z)) << kontext;
                EXPECT_EQ(Eingabe_ok, vbFalse) << kontext;
                EXPECT_EQ(Waermebilanz_anzeigen, vbFalse) << kontext;
                ASSERT_NE(f.ActiveControl(), nullptr) << kontext;
                EXPECT_EQ(f.ActiveControl()->Name(), p.fokus) << kontext;
                EXPECT_EQ(Leitertemp_Sicherung, -7) << kontext;  // nothing saved
            }
        }
    }
}

// Diagrammbereich_pruefen is called directly with Gueltig's texts in place, so only checks 3 and 4
// can fail. A minimum above the maximum fails check 3, and equal ends fail check 4.
TEST_F(Form1Bereiche, ARangePassesOnlyWhenMinIsBelowMax) {
    struct Fall {
        bool strom;
        double min, max;
        int fehler;  // check that fails, 0 none
    };
    const Fall faelle[] = {{false, 20, 20, 4}, {false, 80, 20, 3}, {false, 20, 80, 0}, {false, -50, 500, 0},
                           {true, 100, 1000, 0}, {true, 1000, 100, 3}, {true, 40000, 1000000, 0}, {true, 5, 5, 4}};
    F();  // loaded first: its loading resets the inputs
    for (const Fall& fall : faelle) {
        ui.clear();
        Gueltig(fall.strom);
        (fall.strom ? Strom_min : Temp_min) = fall.min;
        (fall.strom ? Strom_max : Temp_max) = fall.max;
        EXPECT_EQ(F().Diagrammbereich_pruefen(), fall.fehler == 0) << fall.min << ".." << fall.max;
        EXPECT_EQ(Eingabe_ok, fall.fehler == 0 ? vbTrue : vbFalse);
        if (fall.fehler)
            EXPECT_EQ(ui.messages.size(), 1u);
        else
            EXPECT_TRUE(ui.messages.empty());
    }
}

// The diagram over the ambient temperature takes only its range, as the table does: an end
// typed while it meant the conductor temperature gets the ambient temperature's message
// (word for word) and the focus; over the conductor temperature the same ends pass.
TEST_F(Form1Bereiche, EndsOutsideTheRangeOfTheQuantityTheCurvesVaryAreRefused) {
    struct Fall {
        int16_t umgebung;
        double min, max;
        const char* fokus;  // nullptr: passes
    };
    // With the ambient flag at 1, the temperature ends must lie within -50..60. The case 100..300
    // is refused at Text5, so the lower end is tested first. With the flag at 0, the same ends
    // pass.
    const Fall faelle[] = {{1, -50, 60, nullptr}, {1, -51, 40, "Text5"}, {1, 20, 61, "Text6"},
                           {1, 100, 300, "Text5"}, {0, 20, 61, nullptr},   {0, 100, 300, nullptr}};
    for (const Fall& c : faelle) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.umgebung) + ": " + std::to_string(c.min) + " .. " + std::to_string(c.max) +
                         " lang " + std::to_string(sprache));
            LangId = sprache;
            Form1& f = Gezeigt();
            f.SSTab1.Click = nullptr;
            f.SSTab1.SetTab(2);
            f.Combo1.SetFocus();
            ui.clear();
            Gueltig(false);
            Umgebungstemperaturmerker = c.umgebung;
            Temp_min = c.min;
            Temp_max = c.max;
            // The texts are built from the numbers with vb::CStr, so the empty-field checks pass
            // and only the range is judged.
            Temp_min_Text = vb::CStr(c.min);
            Temp_max_Text = vb::CStr(c.max);
            EXPECT_EQ(f.Diagrammbereich_pruefen(), c.fokus == nullptr);
            if (!c.fokus) {
                EXPECT_TRUE(ui.messages.empty());
                EXPECT_EQ(Eingabe_ok, vbTrue);
                continue;
            }
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt,
                      sprache == 1 ? "Die Umgebungstemperatur liegt nicht innerhalb der Berechnungsbandbreite von -50 "
                                     "bis 60 °C !\r\nBitte korrigieren Sie ihre Eingabe !"
                                   : "The input for the ambient temperature isn't within the range of -50 to 60 °C "
                                     "!\r\nPlease correct your input !");
            EXPECT_EQ(ui.messages[0].title, sprache == 1 ? "Fehlerhafte Eingabe" : "Input incorrect !");
            // Here the style is compared as the sum of vbCritical and vbOKOnly, which the other
            // test splits into icon() and buttons().
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
            EXPECT_EQ(Eingabe_ok, vbFalse);
            ASSERT_NE(f.ActiveControl(), nullptr);
            EXPECT_EQ(f.ActiveControl()->Name(), c.fokus);
        }
    }
}

// The modal hook for frm_graph_steady checks the saved copies at the moment the window opens, then
// unloads it. The current text "645,5" must be saved as the number 645.5.
TEST_F(Form1Bereiche, APassedCheckSavesTheValuesADiagramOverwritesAndOpensIt) {
    F();
    Gueltig(false);
    Leitertemp = 80;
    Leitertemp_kirn = 81;
    Leitertemp_webs = 82;
    Windgeschwindigkeit = 0.6;
    Strom_webs = 500;
    Strom_kirn = 501;
    Stromstaerke = "645,5";
    // Wind90_Antwort starts at 6, so its reset to 0 before the window opens is visible.
    Wind90_Antwort = 6;
    bool gezeigt = false;
    modal.On("frm_graph_steady", [&](ui::Form& w) {
        gezeigt = true;
        // Saved before the window opened.
        EXPECT_EQ(Wind90_Antwort, 0);
        EXPECT_EQ(Leitertemp_Sicherung, 80);
        EXPECT_EQ(Leitertemp_kirn_Sicherung, 81);
        EXPECT_EQ(Leitertemp_webs_Sicherung, 82);
        EXPECT_EQ(Windgeschwindigkeit_Sicherung, 0.6);
        EXPECT_EQ(Strom_webs_Sicherung, 500);
        EXPECT_EQ(Strom_kirn_Sicherung, 501);
        EXPECT_EQ(Stromstaerke_Sicherung, 645.5);
        w.Unload();
    });
    F().Command6_Click();
    // The window opened: shown, or refused by its own loading for want of a method.
    const bool vom_Diagramm = ui.messages.size() == 1 && ui.messages[0].prompt.find("Diagramms") != std::string::npos;
    EXPECT_TRUE(gezeigt || vom_Diagramm);
    EXPECT_EQ(Eingabe_ok, vbTrue);
    EXPECT_EQ(Wind90_Antwort, 0);
    EXPECT_EQ(Leitertemp_Sicherung, 80);
    EXPECT_EQ(Stromstaerke_Sicherung, 645.5);
    // The values are the same after the window has closed.
    EXPECT_EQ(Leitertemp, 80);
    EXPECT_EQ(Leitertemp_kirn, 81);
    EXPECT_EQ(Windgeschwindigkeit, 0.6);
    EXPECT_EQ(Strom_webs, 500);
    EXPECT_EQ(vb::CDbl(Stromstaerke), 645.5);
}

TEST_F(Form1Bereiche, WithoutACalculatedQuantityTheDiagramButtonDoesNothing) {
    F();
    // Both flags false and both flags true are treated alike: no message, Eingabe_ok stays
    // vbFalse, and nothing is saved. So Command6 acts only when exactly one quantity is
    // calculated.
    for (auto [lt, st] : {std::pair{vbFalse, vbFalse}, std::pair{vbTrue, vbTrue}}) {
        Gueltig(false);
        Leitertemp_Merker = lt;
        Stromstaerke_Merker = st;
        Leitertemp_Sicherung = -7;
        Wind90_Antwort = 6;
        F().Command6_Click();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(Eingabe_ok, vbFalse);
        EXPECT_EQ(Leitertemp_Sicherung, -7);
        EXPECT_EQ(Wind90_Antwort, 6);
    }
}

TEST_F(Form1Bereiche, ACurrentTextThatIsNoNumberGetsTheUnhandledErrorMessage) {
    F();
    for (int sprache : {1, 2}) {
        LangId = static_cast<int16_t>(sprache);
        ui.clear();
        Gueltig(true);
        // "abc" cannot be converted when the current is saved. Command6's error handler then
        // reports an unhandled error 13 naming the handler and a row. rfind(..., 0) == 0 checks
        // that the prompt starts with that text.
        Stromstaerke = "abc";
        F().Command6_Click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, sprache == 1 ? "Unbehandelter Fehler" : "Unhandled error");
        EXPECT_EQ(ui.messages[0].prompt.rfind(sprache == 1 ? "Fehler 13 in Form1_command6_click\r\nFehler 13 bei Zeile "
                                                           : "Error 13 in Form1_command6_click\r\nError 13 at row ",
                                              0),
                  0u)
            << ui.messages[0].prompt;
        // The mouse pointer is back to the arrow after the error.
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
    }
}

TEST_F(Form1Bereiche, TableButtonBuildsTheTableOfTheCalculatedQuantityOnly) {
    Form1& f = F();
    ASSERT_TRUE(f.Command5.Enabled());
    // No calculated quantity: nothing is checked or shown.
    Leitertemp_Merker = Stromstaerke_Merker = vbFalse;
    Waermebilanz_anzeigen = vbTrue;
    // With no calculated quantity, Command5 only resets Waermebilanz_anzeigen and shows nothing.
    f.Command5.Click();
    EXPECT_EQ(Waermebilanz_anzeigen, vbFalse);
    EXPECT_TRUE(ui.messages.empty());
    // Each range kind with an empty lower end: the table's own check speaks.
    for (bool strom : {false, true}) {
        Gueltig(strom);
        (strom ? Strom_min_Text : Temp_min_Text).clear();
        ui.clear();
        f.Command5.Click();
        EXPECT_FALSE(ui.messages.empty()) << strom;
    }
}

}  // namespace
