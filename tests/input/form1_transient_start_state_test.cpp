// What the transient tab shows of its start: the start state of the run outlives the
// activations of the window (the transient diagram closing over it), and the heat-capacity
// coefficients of the conductor keep one unit from the exchange record to the engine.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "calc_fixture.h"
#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/transient/heat_capacity.h"
#include "input/m01_zustandszeilen.h"

namespace {

class Startzustand : public CalcTest {
protected:
    // TB 601 with 500 A per sub-conductor, then the transient tab and one change of state
    // run: 800 A for 10 min.
    void Transient_gerechnet(int teilleiter) {
        Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, "500", teilleiter);
        Rechnen();
        Form1& f = F();
        ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
        f.SSTab1.SetTab(3);
        ASSERT_EQ(f.SSTab1.Tab(), 3);
        Zeile(1, 2, "800", "", "10", "0");
        ui.clear();
        f.Command12.Click();
        for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
        ASSERT_EQ(Zustand16(1).Abbruch_merker, 0);
    }
};

// An input changed on the first tab, or another conductor taken over on the second, after
// a steady calculation: choosing the transient tab directly must not start from the old
// result. The result tab calculates anew on the way, and its good result leads on to the
// transient tab with one click, without any message; the start state and the run are those
// of the inputs as they are now.
TEST_F(Startzustand, AChangedInputOrConductorNeedsAFreshSteadyResultBeforeTheTransientTab) {
    const std::function<void(Form1&)> aenderungen[] = {
        [](Form1& f) {
            f.SSTab1.UserSelectTab(0);
            f.Text11.SetText("5");
            f.Text19.SetText("10");
        },
        [this](Form1& f) {
            f.SSTab1.UserSelectTab(1);
            EinseilDatei d = Demo_Leiter();
            d.f32(166, 30.0f);  // a thicker conductor
            d.schreiben(ordner.file("einseil1.dat"));
            f.Command4.UserClick();
        },
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "wind and air changed" : "conductor taken over");
        ui::ResetDefaults();
        LangId = 1;
        Form1& f = Gezeigt();
        Transient_gerechnet(1);
        const double alt = Zustand0_Temp;
        const std::string alt_text = f.Label1(54).Caption();

        aenderungen[i](f);
        ui.clear();
        f.SSTab1.UserSelectTab(3);
        ASSERT_EQ(f.SSTab1.Tab(), 3);
        for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
        // The result tab has calculated the new inputs.
        ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
        const double neu = Zustand0_Temp;
        EXPECT_GT(std::fabs(neu - alt), 0.5);
        EXPECT_EQ(f.Label1(54).Caption(), "Leitertemperatur im Ausgangszustand :   " + vb::Format(neu, "####0.0") + " °C");
        EXPECT_NE(f.Label1(54).Caption(), alt_text);
        f.Command12.Click();
        EXPECT_EQ(Zustand0_Temp, neu);
        EXPECT_FALSE(f.Label1(55).Visible());
    }
}

// A method chosen or dropped on the first tab after a TB 601 calculation: the transient tab
// reached directly judges a fresh result of the methods as they are now. TB 601 swapped
// for TB 207 starts from TB 207's own result, without its gate's text that no TB 207
// result could be a start state; Webs ticked beside TB 601 has its row filled.
TEST_F(Startzustand, AMethodChosenOrDroppedNeedsAFreshSteadyResultBeforeTheTransientTab) {
    struct Fall {
        const char* name;
        std::function<void(Form1&)> aendern;
        ui::Label Form1::*zeile;  // the row the fresh result fills
        const HeatBalance* bilanz;  // the balance the run starts from
    };
    const Fall faelle[] = {
        {"TB 601 swapped for TB 207",
         [](Form1& f) {
             f.Check2.SetValue(1);
             f.Check5.SetValue(0);
         },
         &Form1::Label22, &ST_CigreTB207_Bilanz},
        {"Webs ticked", [](Form1& f) { f.Check3.SetValue(1); }, &Form1::Label23, &ST_CigreTB601_Bilanz},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Form1& f = Neu_mit_TB601_gerechnet();
        ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
        ASSERT_EQ((f.*c.zeile).Caption(), "");

        f.SSTab1.UserSelectTab(0);
        c.aendern(f);
        ui.clear();
        f.SSTab1.UserSelectTab(3);
        for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
        EXPECT_EQ(f.SSTab1.Tab(), 3);
        EXPECT_TRUE(vb::IsNumeric((f.*c.zeile).Caption())) << (f.*c.zeile).Caption();
        EXPECT_EQ(Zustand0_Temp, c.bilanz->T);
        EXPECT_EQ(f.Label1(54).Caption(),
                  "Leitertemperatur im Ausgangszustand :   " + vb::Format(c.bilanz->T, "####0.0") + " °C");
    }
}

// A fresh result that no transient run can start from keeps the window on the result tab
// with the engine's own message only: a current TB 207 finds no temperature for, typed
// after a good calculation. The gate's text is for the user who then asks for the
// transient tab with that result.
TEST_F(Startzustand, AFreshResultNoRunCanStartFromStaysOnTheResultTabWithTheEnginesMessage) {
    LangId = 1;
    Form1& f = Gezeigt();
    Eingeben({Methode::TB207}, Gegeben::Teilleiterstrom, "500");
    Rechnen();
    ASSERT_TRUE(vb::IsNumeric(f.Label22.Caption()));
    f.SSTab1.UserSelectTab(0);
    f.Text18.SetText("9000");
    const std::string Gate = "nach Cigre TB207 kann mit diesen Eingabedaten";

    ui.clear();
    f.SSTab1.UserSelectTab(3);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    EXPECT_EQ(f.Label22.Caption(), " Error");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt.find(Gate), std::string::npos) << ui.messages[0].prompt;

    ui.clear();
    f.SSTab1.UserSelectTab(3);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    bool gate = false;
    for (const auto& m : ui.messages) gate = gate || m.prompt.find(Gate) != std::string::npos;
    EXPECT_TRUE(gate);
}

// Leaving for an input tab and coming back with nothing changed: the results and the start
// state stay, and the transient tab opens at once, without a message, whichever input tab
// was visited; the run starts from the same state.
TEST_F(Startzustand, AVisitToAnInputTabWithNothingChangedKeepsTheResultsAndOpensTheTransientTab) {
    for (int eingabetab : {0, 1}) {
        SCOPED_TRACE(eingabetab);
        ui::ResetDefaults();
        LangId = 1;
        Form1& f = Gezeigt();
        Transient_gerechnet(1);
        const std::string wert = f.Label7.Caption(), strom = f.Label1(53).Caption(), temp = f.Label1(54).Caption();
        const std::string ergebnis = f.Zustandsfelder(1)(1).Text();
        const double start = Zustand0_Temp;

        ui.clear();
        f.SSTab1.UserSelectTab(eingabetab);
        ASSERT_EQ(f.SSTab1.Tab(), eingabetab);
        f.SSTab1.UserSelectTab(3);
        EXPECT_EQ(f.SSTab1.Tab(), 3);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        EXPECT_EQ(f.Label7.Caption(), wert);
        EXPECT_EQ(f.Label1(53).Caption(), strom);
        EXPECT_EQ(f.Label1(54).Caption(), temp);
        f.Command12.Click();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(Zustand0_Temp, start);
        EXPECT_EQ(f.Zustandsfelder(1)(1).Text(), ergebnis);
    }
}

// The transient conductor check finds the specific heat of the layers missing and selects
// the conductor tab. Coming back with nothing changed, the check says so again, never the
// gate's text; a complete conductor taken over then leads through a fresh steady result to
// the transient tab with one click, without any message.
TEST_F(Startzustand, TheConductorChecksOwnTabChoiceLeavesNoFalseGateText) {
    LangId = 1;
    Form1& f = Gezeigt();
    EinseilDatei ohne_Waerme = Demo_Leiter();
    ohne_Waerme.f64(524, 0);  // specific heat of the layers
    ohne_Waerme.schreiben(ordner.file("einseil1.dat"));
    Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, "500");
    Rechnen();
    ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
    const std::string Waerme = "spezifischen Wärmekapazität";
    const std::string Gate = "nach Cigre TB601 kann mit diesen Eingabedaten";
    for (int versuch = 1; versuch <= 2; ++versuch) {
        SCOPED_TRACE(versuch);
        ui.clear();
        f.SSTab1.UserSelectTab(3);
        EXPECT_EQ(f.SSTab1.Tab(), 1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].prompt.find(Waerme), std::string::npos) << ui.messages[0].prompt;
        EXPECT_EQ(ui.messages[0].prompt.find(Gate), std::string::npos);
    }
    Demo_Leiter().schreiben(ordner.file("einseil1.dat"));
    f.Command4.UserClick();
    ui.clear();
    f.SSTab1.UserSelectTab(3);
    EXPECT_EQ(f.SSTab1.Tab(), 3);
    ASSERT_TRUE(vb::IsNumeric(f.Label7.Caption()));
    for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.prompt;
}

// The red note that the changes of state shown are out of date needs changes of state
// that have been calculated: before the first run the transient tab opens without it, also
// after inputs changed, and the diagram still asks for a calculation first. After a run an
// input changed shows it.
TEST_F(Startzustand, TheOutOfDateNoteShowsOnlyOnceChangesOfStateHaveBeenCalculated) {
    LangId = 1;
    Form1& f = Gezeigt();
    Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, "500");
    Rechnen();
    f.SSTab1.UserSelectTab(3);
    ASSERT_EQ(f.SSTab1.Tab(), 3);
    EXPECT_FALSE(f.Label1(55).Visible());

    ui.clear();
    ui.replies = {sys::vbNo};
    modal.shown.clear();
    f.Command11.Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Zustandsberechnung nicht mehr aktuell");
    EXPECT_TRUE(modal.shown.empty());

    f.SSTab1.UserSelectTab(0);
    f.Text11.SetText("2");
    f.SSTab1.UserSelectTab(3);  // through a fresh result on the result tab
    ASSERT_EQ(f.SSTab1.Tab(), 3);
    EXPECT_FALSE(f.Label1(55).Visible());

    Transient_gerechnet(1);
    EXPECT_FALSE(f.Label1(55).Visible());
    f.SSTab1.UserSelectTab(0);
    f.Text11.SetText("3");
    f.SSTab1.UserSelectTab(3);
    ASSERT_EQ(f.SSTab1.Tab(), 3);
    EXPECT_TRUE(f.Label1(55).Visible());
}

// The language chosen from the window's menu writes a shown start state anew in that
// language, with the same figures; the design texts follow it as before.
TEST_F(Startzustand, ALanguageSwitchFromTheMenuWritesTheStartStateInTheNewLanguage) {
    ::setenv("KYT_USER_SETTINGS", ordner.file("user.ini").c_str(), 1);
    LangId = 1;
    Form1& f = Gezeigt();
    Transient_gerechnet(2);
    const std::string temp = vb::Format(Zustand0_Temp, "####0.0");
    ASSERT_EQ(f.Label1(53).Caption(), "Stromstärke des Doppel-Leiter im Ausgangszustand :   1000 A");
    f.Get<ui::Menu>("m_userinterface_english").Click();
    EXPECT_EQ(f.Label1(53).Caption(), "Current 2-conductor-bundle at initial state :   1000 A");
    EXPECT_EQ(f.Label1(54).Caption(), "Conductor temperature at initial state :   " + temp + " °C");
    f.Get<ui::Menu>("m_userinterface_german").Click();
    EXPECT_EQ(f.Label1(53).Caption(), "Stromstärke des Doppel-Leiter im Ausgangszustand :   1000 A");
    EXPECT_EQ(f.Label1(54).Caption(), "Leitertemperatur im Ausgangszustand :   " + temp + " °C");
    // Back on the first tab with nothing changed, the start state stays.
    f.SSTab1.UserSelectTab(0);
    EXPECT_EQ(f.Label1(53).Caption(), "Stromstärke des Doppel-Leiter im Ausgangszustand :   1000 A");
    // An input changed that the result tab refuses: the transient tab has withdrawn the
    // start state on the way, and the check has selected the input's tab; the design texts
    // show, in English too.
    f.Text11.SetText("");
    ui.clear();
    f.SSTab1.UserSelectTab(3);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(f.Label1(53).Caption(), "Stromstärke des Einzel-Leiteres im Ausgangszustand:");
    f.Get<ui::Menu>("m_userinterface_english").Click();
    EXPECT_EQ(f.Label1(53).Caption(), "current of single conductor at starting situation:");
    ::unsetenv("KYT_USER_SETTINGS");
}

TEST_F(Startzustand, TheShownStartStateOutlivesTheTransientDiagramInBothLanguages) {
    struct Fall {
        int16_t lang;
        int teilleiter;
        const char* strom;  // the start current line up to its figure
        const char* temp;
    };
    const Fall faelle[] = {
        {1, 2, "Stromstärke des Doppel-Leiter im Ausgangszustand :   1000 A", "Leitertemperatur im Ausgangszustand :   "},
        {2, 1, "Current single conductor at initial state :   500 A", "Conductor temperature at initial state :   "},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "lang=" << c.lang);
        ui::ResetDefaults();
        LangId = c.lang;
        Gezeigt();
        Transient_gerechnet(c.teilleiter);
        Form1& f = F();
        const std::string temp = std::string(c.temp) + vb::Format(Zustand0_Temp, "####0.0") + " °C";
        ASSERT_EQ(f.Label1(53).Caption(), c.strom);
        ASSERT_EQ(f.Label1(54).Caption(), temp);

        modal.shown.clear();
        modal.On("frm_graph_unsteady", [](ui::Form& w) { w.Unload(); });
        f.Command11.Click();
        ASSERT_EQ(modal.shown.size(), 1u);
        EXPECT_EQ(f.Label1(53).Caption(), c.strom);
        EXPECT_EQ(f.Label1(54).Caption(), temp);
        // Any further activation keeps it as well; the other captions are still set.
        f.Label1(41).SetCaption("");
        f.Form_Activate();
        EXPECT_EQ(f.Label1(53).Caption(), c.strom);
        EXPECT_EQ(f.Label1(54).Caption(), temp);
        EXPECT_EQ(f.Label1(41).Caption(), c.lang == 1 ? "Ausgangszustand:" : "Starting situation:");
    }
}

// Before any run, and in a window loaded afresh, the two labels follow the language.
TEST_F(Startzustand, WithoutARunTheStartLabelsKeepTheirDesignTextsInEachLanguage) {
    Form1& f = Gezeigt();
    for (int16_t lang : {1, 2, 1}) {
        LangId = lang;
        f.Form_Activate();
        EXPECT_EQ(f.Label1(53).Caption(), lang == 1 ? "Stromstärke des Einzel-Leiteres im Ausgangszustand:"
                                                    : "current of single conductor at starting situation:");
        EXPECT_EQ(f.Label1(54).Caption(),
                  lang == 1 ? "Leitertemperatur im Ausgangszustand:" : "conductor temperature at starting situation:");
    }
}

// The coefficients travel unconverted, in 10^-3 / K: aluminium 0.38 (3.8·10^-4 1/K),
// steel 0.1. The conductor tab shows them under that unit, and the heat capacity of
// the demo conductor at 70 °C is, by hand,
//   m'L = (3.45 mm)² · 2703 kg/m³ · 26 · π/4 = 0.656973 kg/m,
//   m'T = (2.68 mm)² · 7780 kg/m³ · 7 · π/4 = 0.307211 kg/m,
//   C = (1 + 0.38e-3 · 50) · 897 · m'L + (1 + 0.1e-3 · 50) · 481 · m'T = 749.009 J/(m·K).
TEST_F(CalcTest, TheHeatCapacityCoefficientsKeepOneUnitFromTheRecordToTheEngine) {
    for (int16_t lang : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "lang=" << lang);
        ui::ResetDefaults();
        LangId = lang;
        Form1& f = Gezeigt();
        Eingeben({Methode::TB601}, Gegeben::Teilleiterstrom, "500");
        f.Form_Activate();
        EXPECT_EQ(beta_leiter20, 0.38);
        EXPECT_EQ(beta_traeger20, 0.1);
        EXPECT_EQ(f.Label68(2).Caption(), "0,38");
        EXPECT_EQ(f.Label68(5).Caption(), "0,1");
        for (int i : {23, 43}) EXPECT_EQ(f.Label2(i).Caption(), "10^-3 / K") << i;

        McThetaInput in;
        TS_MC_Daten_fuellen(in);
        in.Theta = 70;
        double C = 0;
        ASSERT_TRUE(transient::capacity_conductor(in, 1, C));
        EXPECT_NEAR(C, 749.009, 0.001);
    }
}

}  // namespace
