// The short-circuit window: set-up, choice lists, presets, input fields, the run to
// the result tab, the conductor take-over and the menus.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "einseil_datei.h"
#include "frame/frm_info_kyt.h"
#include "ks_fixture.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "platform/system/system.h"
#include "platform/ui/scripted_modal.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/refused_programs.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"

namespace {

// Expected back colour of a greyed input or result label.
constexpr int32_t grau = 0xC0C0C0;
// Expected back colour of an input that is on and of a result label in use.
constexpr int32_t weiss = draw::vbWindowBackground;

// After loading, the window shows tab 0, every choice list at its empty row 0, and the nine
// current and time inputs empty, enabled and on the window background.
TEST_F(KsFenster, SetUpShowsEmptyChoicesAndEveryInputOn) {
    KS_Form1& f = F();
    EXPECT_EQ(f.Caption(), "Thermische Kurzschlußstromfestigkeit nach IEC 865-1");
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    EXPECT_EQ(f.SSTab1.TabCaption(1), "Leiterdaten ");
    for (ui::ComboBox* c : {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4, &f.Combo5}) EXPECT_EQ(c->ListIndex(), 0);
    EXPECT_EQ(f.Combo5.List(2), "elektrisches Betriebsmittel ");
    for (ui::TextBox* t : {&f.Text15, &f.Text16, &f.Text25, &f.Text24, &f.Text26, &f.Text27, &f.Text1, &f.Text2,
                           &f.Text7}) {
        EXPECT_TRUE(t->Enabled()) << t->Name();
        EXPECT_EQ(t->BackColor(), weiss) << t->Name();
        EXPECT_EQ(t->Text(), "");
    }
    EXPECT_EQ(f.Get<ui::Label>("Bezeichnung41").Caption(), "Anfangskurzschlußwechselstrom Ik\" :");
    EXPECT_EQ(f.Label72.Caption(), "Das Betriebsmittel ist thermisch nicht kurzschlußfest !");
    EXPECT_EQ(f.Label_results(16).Caption(), "LR(16)");
    // The name-and-index form of Get reaches element 3 of the Label51 control array.
    EXPECT_EQ(f.Get<ui::Label>("Label51", 3).Caption(), " = Kehrwert DC-Resistivität bei 20 °C");
    // Greyed and hidden from the start; every command enabled.
    EXPECT_FALSE(f.m_userinterface_english.Enabled());
    EXPECT_FALSE(f.mBerechnungs_e.Visible());
    EXPECT_FALSE(f.mInhalt.Visible());
    EXPECT_TRUE(f.Befehl6.Enabled());
    EXPECT_TRUE(f.mOeffnendatenbank.Enabled());
    EXPECT_TRUE(f.Befehl5.Enabled());
    EXPECT_TRUE(f.Command2.Enabled());
    EXPECT_EQ(Standardfall_Merker, 0);
}

// When the window is activated, LangId_print 2 ticks m_printer_english and Druckvorschau 2 ticks
// "Aus", while each partner mark stays off.
TEST_F(KsFenster, ActivationSetsTheCheckMarks) {
    LangId_print = 2;
    Druckvorschau = 2;
    KS_Form1& f = F();
    f.Form_Activate();
    EXPECT_TRUE(f.m_userinterface_german.Checked());
    EXPECT_TRUE(f.m_printer_english.Checked());
    EXPECT_FALSE(f.m_printer_german.Checked());
    EXPECT_TRUE(f.mDruckvorschau_aus.Checked());
    EXPECT_FALSE(f.mDruckvorschau_ein.Checked());
}

// Selecting "ja " in Combo1 puts Combo2 and Combo3 back to row 0, zeroes their variables, empties
// the current inputs and their values, and greys eight controls; Text15, which "nein" switches
// off, is then on.
TEST_F(KsFenster, CurrentLimitingDevicesSwitchTheCurrentInputsOff) {
    KS_Form1& f = F();
    // Text24 and Text1 are switched off first through the other lists ("generatorfern", one flow),
    // and Text15 through "nein", so the later checks show each control changing.
    f.Combo1.UserSelect(1);
    f.Combo2.UserSelect(2);
    f.Combo3.UserSelect(1);
    EXPECT_FALSE(f.Text24.Enabled());
    EXPECT_FALSE(f.Text1.Enabled());
    EXPECT_FALSE(f.Text15.Enabled());
    // Typed now, so the switch to "ja " can be seen to empty them.
    f.Text25.SetText("20");
    f.Text26.SetText("1,8");

    f.Combo1.UserSelect(2);
    EXPECT_EQ(f.Combo2.ListIndex(), 0);
    EXPECT_EQ(f.Combo3.ListIndex(), 0);
    EXPECT_EQ(f.ks_generatornah, 0);
    EXPECT_EQ(f.ks_Anzahl_KS_fluesse, 0);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Combo2, &f.Combo3, &f.Text25, &f.Text24, &f.Text26,
                                                             &f.Text27, &f.Text1, &f.Text2}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_EQ(c->BackColor(), grau) << c->Name();
    }
    EXPECT_EQ(f.Text25.Text(), "");
    EXPECT_EQ(f.ks_IK2, 0);
    EXPECT_EQ(f.ks_Kappa_Text, "");
    EXPECT_EQ(f.Get<ui::Label>("Label8").ForeColor(), 0x808080);
    EXPECT_TRUE(f.Text15.Enabled());

    // "nein" switches every current input on, whatever the other lists show.
    f.Combo1.UserSelect(1);
    f.Combo2.UserSelect(2);
    // Row 0 and then row 1 again, so "nein" is a change of selection and its handler runs once
    // more while Combo2 still shows "generatorfern".
    f.Combo1.UserSelect(0);
    f.Combo1.UserSelect(1);
    EXPECT_TRUE(f.Text24.Enabled());
}

TEST_F(KsFenster, EquipmentLocksTheConductorTab) {
    KS_Form1& f = F();
    f.Text11.SetText("70");
    // Text11 holds "70" beforehand, so the check below shows that the switch to equipment empties
    // ks_theta_b_Text.
    f.Combo5.UserSelect(2);
    EXPECT_FALSE(f.SSTab1.TabEnabled(1));
    // The click on the locked tab is refused, and tab 0 stays shown.
    f.SSTab1.UserSelectTab(1);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    EXPECT_TRUE(f.Text11.Enabled());
    EXPECT_EQ(f.Text11.BackColor(), grau);
    EXPECT_EQ(f.ks_theta_b_Text, "");
    f.Combo5.UserSelect(0);
    EXPECT_TRUE(f.SSTab1.TabEnabled(1));
    EXPECT_EQ(f.Text11.BackColor(), grau);  // only "blanker Leiter" brings the colour back
    f.Combo5.UserSelect(1);
    EXPECT_EQ(f.Text11.BackColor(), weiss);
    // "blanker Leiter" switches Text7 off, as the choice-list table also expects.
    EXPECT_FALSE(f.Text7.Enabled());
}

// The preset texts follow the locale, so a point locale reads them as numbers too.
TEST_F(KsFenster, PresetsInBothLocales) {
    for (char sep : {',', '.'}) {
        SCOPED_TRACE(std::string("separator ") + sep);
        vb::SetDecimalSeparatorForTest(sep);
        // The window's own flag follows the separator: 1 for a comma, 2 for a point.
        Punkt_Komma_Format_merker = sep == ',' ? 1 : 2;
        KS_Form1& f = F();
        Kurzschluss_ohne_Geraete();
        Blanker_Kupferleiter();
        EXPECT_EQ(f.Text10.Text(), sep == ',' ? "0,0039" : "0.0039");
        // Whatever the separator, the stored numbers are the same doubles.
        EXPECT_EQ(f.ks_TK20, 0.0039);
        EXPECT_EQ(f.ks_kappa20, 56);
        Ergebnis_waehlen();
        // The streamed message is evaluated only when the expectation fails, that is when messages
        // is not empty, so front() is never called on an empty vector.
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().title << ui.messages.front().prompt;
        // The calculation input holds kappa20 scaled by 1e6: 56 becomes 56e6.
        EXPECT_EQ(KS_Eingabe.kappa20, 56e6);
        EXPECT_EQ(KS_Ergebnis.Ergebnis_Leiter, 1);
        // Reset between the two separators, so the second pass does not start from the first
        // pass's inputs and messages.
        ui::ResetDefaults();
        ui.clear();
    }
}

TEST_F(KsFenster, TypingIntoAMaterialBoxLeavesThePreset) {
    KS_Form1& f = F();
    f.SSTab1.SetTab(1);
    f.Combo4.UserSelect(3);  // steel
    EXPECT_EQ(f.ks_Leitermaterial, 3);
    // The caret is put at the end, so the typed key is appended: "7,25" becomes "7,255".
    f.Text9.SetSelStart(static_cast<int>(f.Text9.Text().size()));
    Tippen(f.Text9, "5");
    // A keystroke in a material box drops Combo4 to row 0 and ks_Leitermaterial to 0, while the
    // other preset values, such as ks_TK20 at 0.0045, stay.
    EXPECT_EQ(f.Combo4.ListIndex(), 0);
    EXPECT_EQ(f.ks_Leitermaterial, 0);
    EXPECT_EQ(f.Text9.Text(), "7,255");
    // Compared as float, which allows a few units of rounding between the parsed 7.255 and the
    // literal.
    EXPECT_FLOAT_EQ(static_cast<float>(f.ks_kappa20), 7.255f);
    EXPECT_EQ(f.ks_TK20, 0.0045);
    EXPECT_EQ(f.ks_Tastatureingabe_Merker, 0);
}

// One value put into a box, whether the box keeps it, and, when refused, the text its message must
// begin with.
struct Feldfall {
    const char* box;
    const char* eingabe;
    bool angenommen;
    const char* meldung;  // first line when refused
};

TEST_F(KsFenster, FieldLimits) {
    // The cases sit on both sides of a limit, e.g. Text15 takes 1000 but refuses "1000,5", Text11
    // takes "-60" but refuses "-60,1", and Text10 takes "0" and "0,1" but refuses "0,11".
    const Feldfall faelle[] = {
        {"Text15", "1000", true, nullptr},
        {"Text15", "1000,5", false, "Maximalwert beträgt 1000 kA !\r\nGeben Sie bitte einen geringeren Wert ein"},
        {"Text3", "99,5", false, "Maximalwert für die Frequenz des Stromkreises beträgt 99 Hz !"},
        {"Text26", "2", true, nullptr},
        {"Text11", "-60", true, nullptr},
        {"Text11", "-60,1", false, "Minimalwert beträgt -60°C !\r\nGeben Sie bitte einen größeren Wert ein"},
        {"Text14", "500", true, nullptr},
        {"Text14", "501", false, "Maximalwert beträgt 500 °C !"},
        {"Text24", "-5", true, nullptr},
        {"Text10", "0,1", true, nullptr},
        {"Text10", "0", true, nullptr},
        {"Text10", "0,11", false,
         "Minimalwert des Temperaturkoeffizienten der Leitfähigkeit beträgt 0 / k !\r\n"
         "Maximalwert des Temperaturkoeffizienten der Leitfähigkeit beträgt 0,1 / k !\r\n"
         "Geben Sie bitte einen korrekten Wert ein."},
        {"Text8", "4184", false, "Minimalwert der spez. Wärmekapazität beträgt 0 J/kg*k !"},
        {"Text5", "99999999", true, nullptr},
    };
    for (const Feldfall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.box) + " " + fall.eingabe);
        KS_Form1& f = F();
        // These two boxes are on tab 1, which must be showing before they are used.
        if (std::string(fall.box) == "Text10" || std::string(fall.box) == "Text8") f.SSTab1.SetTab(1);
        ui::TextBox& box = f.Get<ui::TextBox>(fall.box);
        // The material boxes act on typed keys only; the others are set by code, which
        // checks the minimum at once (typed, it waits for the box to be left).
        if (std::string(fall.box) == "Text10" || std::string(fall.box) == "Text8")
            Tippen(box, fall.eingabe);
        else
            box.SetText(fall.eingabe);
        if (fall.angenommen) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(box.Text(), fall.eingabe);
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
            // rfind with position 0 matches only at the start, so this holds when the prompt
            // begins with meldung, whatever lines follow it.
            EXPECT_EQ(ui.messages[0].prompt.rfind(fall.meldung, 0), 0u) << ui.messages[0].prompt;
            // A refused value is cleared, and the focus goes back into the box.
            EXPECT_EQ(box.Text(), "");
            EXPECT_TRUE(box.HasFocus());
        }
        // Cleared and reset per case, so each case's message count starts at zero.
        ui.clear();
        ui::ResetDefaults();
    }
}

// Expected prompts shared by the typing cases, where they are compared in full.
constexpr const char* kKeineZahl =
    "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !";
constexpr const char* kDichte =
    "Minimalwert der Dichte des Leiterwerkstoffes beträgt 100 kg *m^3 !\r\n"
    "Maximalwert der Dichte des Leiterwerkstoffes beträgt 22600 kg *m^3 !\r\n"
    "Geben Sie bitte einen korrekten Wert ein.";
constexpr const char* kLeitfaehigkeit =
    "Minimalwert des spezifischen Leitfähigkeit beträgt 1 m / (Ohm *qmm) !\r\n"
    "Maximalwert des spezifischen Leitfähigkeit beträgt 100 m / (Ohm *qmm) !\r\n"
    "Geben Sie bitte einen korrekten Wert ein.";
constexpr const char* kMinus60 = "Minimalwert beträgt -60°C !\r\nGeben Sie bitte einen größeren Wert ein";
constexpr const char* kPlus500 = "Maximalwert beträgt 500 °C !\r\nGeben Sie bitte einen geringeren Wert ein";

// One key sequence typed into a box and what must follow: when a message comes, its text and
// title, and the text the box keeps.
struct Tippfall {
    const char* box;
    int tab;             // the box's tab
    const char* tasten;  // typed key by key into the focused box; "\b" is Backspace
    bool verlassen;      // the focus then moves to another control of the tab
    int bei;             // the message comes with this key (1-based), 0: on leaving, -1: never
    const char* meldung;
    const char* titel;
    const char* text;    // the box's text at the end
};

// Typing goes through entries that are no number yet or lie below the minimum; those are
// checked when the box is left, the maximum still with every key.
TEST_F(KsFenster, TypedEntriesAreFinishedWhenTheBoxIsLeft) {
    // Range messages carry a title with a leading space, not-a-number messages one without it.
    const char* F_ = " Fehlerhafte Eingabe";
    const char* N_ = "Fehlerhafte Eingabe";
    // E.g. Text12 "50" passes while typing and is refused only on leaving (minimum 100), "22601"
    // is refused at its fifth key (maximum 22600), and a not-a-number entry such as "-5\b" keeps
    // its text "-" while a refused range value is cleared.
    const Tippfall faelle[] = {
        {"Text12", 1, "8900", false, -1, nullptr, nullptr, "8900"},
        {"Text12", 1, "8900", true, -1, nullptr, nullptr, "8900"},
        {"Text12", 1, "50", false, -1, nullptr, nullptr, "50"},
        {"Text12", 1, "50", true, 0, kDichte, F_, ""},
        {"Text12", 1, "22601", false, 5, kDichte, F_, ""},
        {"Text9", 1, "0,5", true, 0, kLeitfaehigkeit, F_, ""},
        {"Text9", 1, "56", true, -1, nullptr, nullptr, "56"},
        {"Text8", 1, "-", true, 0, kKeineZahl, N_, "-"},
        {"Text10", 1, ",", true, 0, kKeineZahl, N_, ","},
        {"Text10", 1, ",004", true, -1, nullptr, nullptr, ",004"},
        {"Text11", 0, "-5", true, -1, nullptr, nullptr, "-5"},
        {"Text11", 0, "-", true, 0, kKeineZahl, N_, "-"},
        {"Text11", 0, "-,", true, 0, kKeineZahl, N_, "-,"},
        {"Text11", 0, "-5\b", true, 0, kKeineZahl, N_, "-"},
        {"Text11", 0, "-61", false, -1, nullptr, nullptr, "-61"},
        {"Text11", 0, "-61", true, 0, kMinus60, F_, ""},
        {"Text11", 0, "600", false, 3, kPlus500, F_, ""},
        {"Text14", 0, "-60", true, -1, nullptr, nullptr, "-60"},
        {"Text24", 0, "-", true, 0, kKeineZahl, N_, "-"},
        {"Text26", 0, ",5", true, -1, nullptr, nullptr, ",5"},
    };
    for (const Tippfall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.box) + " \"" + fall.tasten + "\"" + (fall.verlassen ? " left" : ""));
        KS_Form1& f = F();
        f.SSTab1.SetTab(fall.tab);
        ui::TextBox& box = f.Get<ui::TextBox>(fall.box);
        box.SetFocus();
        ASSERT_TRUE(box.HasFocus());
        // Keys go in one at a time, each as a one-character string, so a message can be tied to
        // the key that raised it.
        const std::string tasten = fall.tasten;
        for (std::size_t i = 0; i < tasten.size(); ++i) {
            Tippen(box, tasten.substr(i, 1));
            // With bei 5 the count must be 0 after keys 1 to 4 and 1 from key 5 on; with bei 0 or
            // -1 no key may raise a message.
            const bool gemeldet = fall.bei > 0 && fall.bei <= static_cast<int>(i) + 1;
            // An ASSERT failure returns from the whole test, so the remaining cases do not run
            // once one goes wrong.
            ASSERT_EQ(ui.messages.size(), gemeldet ? 1u : 0u) << "after key " << i + 1;
        }
        // The focus moves to a control on the same tab: Combo4 on tab 1, Text4 on tab 0.
        if (fall.verlassen) (fall.tab == 1 ? static_cast<ui::Control&>(f.Combo4) : f.Text4).SetFocus();
        if (fall.meldung) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, fall.meldung);
            EXPECT_EQ(ui.messages[0].title, fall.titel);
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
            // A refused entry keeps the focus in its box.
            EXPECT_TRUE(box.HasFocus());
        } else {
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
            if (fall.verlassen) {
                EXPECT_FALSE(box.HasFocus());
            }
        }
        EXPECT_EQ(box.Text(), fall.text);
        ui.clear();
        ui::ResetDefaults();
    }
}

TEST_F(KsFenster, TypedEntryKeepsItsValueAndReachesTheVariables) {
    KS_Form1& f = F();
    f.SSTab1.SetTab(1);
    f.Combo4.UserSelect(1);
    f.Text12.SetFocus();
    // Copper has filled Text12 with "8900"; emptying it first makes the typed "8900" the whole
    // text, and typing still drops Combo4 to row 0 although the value equals the preset.
    Loeschen(f.Text12);
    Tippen(f.Text12, "8900");
    EXPECT_EQ(f.ks_Dichte_rho, 8900);
    EXPECT_EQ(f.ks_Dichte_rho_Text, "8900");
    EXPECT_EQ(f.Combo4.ListIndex(), 0);
    f.SSTab1.SetTab(0);
    f.Text11.SetFocus();
    Tippen(f.Text11, "-5");
    EXPECT_EQ(f.ks_theta_b, -5);
    EXPECT_EQ(f.ks_theta_b_Text, "-5");
    // Enter finishes the entry before moving on; a refused one keeps the focus.
    Loeschen(f.Text11);
    Tippen(f.Text11, "-70\r");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, kMinus60);
    EXPECT_TRUE(f.Text11.HasFocus());
    // The refused entry also empties the number and its twin.
    EXPECT_EQ(f.ks_theta_b, 0);
    EXPECT_EQ(f.ks_theta_b_Text, "");
    // The box is empty after the refusal, so "70" with Enter is accepted and moves the focus to
    // Text14 without a second message.
    Tippen(f.Text11, "70\r");
    EXPECT_TRUE(f.Text14.HasFocus());
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(KsFenster, ValuesSetByCodeAreCheckedAtOnce) {
    KS_Form1& f = F();
    f.Text11.SetFocus();
    // Set by code, "-" is refused at once, unlike a typed "-", which waits until the box is left.
    f.Text11.SetText("-");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, kKeineZahl);
    f.Text11.SetText("-61");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].prompt, kMinus60);
    EXPECT_EQ(f.Text11.Text(), "");
    // A typed "-" overwritten by code is not checked again on leaving.
    Tippen(f.Text11, "-");
    f.Text11.SetText("70");
    f.Text14.SetFocus();
    EXPECT_EQ(ui.messages.size(), 2u);
    // Material boxes set by code take the value unchecked, also when left.
    f.SSTab1.SetTab(1);
    f.Text12.SetFocus();
    f.Text12.SetText("50");
    f.Combo4.SetFocus();
    EXPECT_EQ(ui.messages.size(), 2u);
    // "50" stays, although a typed entry is held to the density minimum of 100.
    EXPECT_EQ(f.Text12.Text(), "50");
}

TEST_F(KsFenster, NotANumberKeepsTheTextAndFollowsTheLanguage) {
    KS_Form1& f = F();
    f.Text25.SetText("20");
    // Set by code, "2x" is kept as text and reported, and afterwards ks_IK2 must be 0 and
    // ks_IK2_Text empty.
    f.Text25.SetText("2x");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Eingabe");
    EXPECT_EQ(f.Text25.Text(), "2x");
    EXPECT_EQ(f.ks_IK2, 0);
    EXPECT_EQ(f.ks_IK2_Text, "");
    LangId = 2;
    f.Text3.SetText("x");
    // With LangId 2 the same check gives its message an English title.
    EXPECT_EQ(ui.messages.back().title, "Incorrect input data");
    // Emptying a box keeps the number and empties the twin.
    f.Text26.SetText("1,5");
    f.Text26.SetText("");
    EXPECT_EQ(f.ks_Kappa, 1.5);
    EXPECT_EQ(f.ks_Kappa_Text, "");
}

TEST_F(KsFenster, EnterLeadsThroughTheWindow) {
    KS_Form1& f = F();
    f.Combo3.UserSelect(1);
    f.Text27.UserKeyPress(13);
    // Combo3 row 1 switches Text1 and Text2 off, so Enter from Text27 goes on to Combo5.
    EXPECT_TRUE(f.Combo5.HasFocus());
    f.Combo5.UserSelect(2);
    f.Text14.SetFocus();
    // With equipment chosen tab 1 is locked, so Enter on Text14 stays on tab 0; with "blanker
    // Leiter" it moves to tab 1 and into Text5.
    f.Text14.UserKeyPress(13);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    f.Combo5.UserSelect(1);
    f.Text14.UserKeyPress(13);
    EXPECT_EQ(f.SSTab1.Tab(), 1);
    EXPECT_TRUE(f.Text5.HasFocus());
    f.SSTab1.SetTab(0);
    Tippen(f.Text21, "1a/2.3");
    // Text21 drops keys it does not take: 'a' and '/' vanish from "1a/2.3", giving "12.3".
    EXPECT_EQ(f.Text21.Text(), "12.3");
}

TEST_F(KsFenster, CopperRunShowsVerdictAndIntermediateResults) {
    KS_Form1& f = F();
    Kurzschluss_ohne_Geraete();
    Blanker_Kupferleiter();
    Ergebnis_waehlen();
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_EQ(Eingabe_ok, vbTrue);
    // I_th must lie within 1e-3 of 17.9949; the labels show it rounded to two decimals, "17,99".
    EXPECT_NEAR(KS_Ergebnis.I_th, 17.9949, 1e-3);
    EXPECT_EQ(f.Label72.Caption(), "Der Leiter ist thermisch kurzschlußfest !");
    EXPECT_EQ(f.Label72.ForeColor(), 0xC000);
    EXPECT_EQ(f.Label_results(5).Caption(), "0,09");
    EXPECT_EQ(f.Label_results(7).Caption(), "17,99");
    EXPECT_EQ(f.Label_results(14).Caption(), "17,99");
    EXPECT_EQ(f.Label_results(16).Caption(), "0,5");
    EXPECT_EQ(f.Label_results(29).Caption(), "132,76");
    EXPECT_EQ(f.Label_results(25).Caption(), "ja");
    // Result labels in use keep the window background; Label_results(8), which this case does not
    // fill, is greyed and empty.
    EXPECT_EQ(f.Label_results(5).BackColor(), weiss);
    EXPECT_EQ(f.Label_results(8).BackColor(), grau);
    EXPECT_EQ(f.Label_results(8).Caption(), "");
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_TRUE(f.Frame4.Visible());
    EXPECT_FALSE(f.Frame7.Visible());
    EXPECT_EQ(f.Frame4.Caption(), "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.2");
    EXPECT_EQ(f.Frame2.Left(), 2150);
    // Leaving the tab hides the results.
    f.SSTab1.SetTab(0);
    EXPECT_FALSE(f.Frame3.Visible());
}

TEST_F(KsFenster, EquipmentRunsShowTheirCase) {
    KS_Form1& f = F();
    Kurzschluss_mit_Geraeten();  // I_th 12 kA, T_k 0.5 s, T_kr 1 s
    Betriebsmittel("12");
    Ergebnis_waehlen();
    // With T_k 0.5 s not above T_kr 1 s Frame7 shows; raising T_k to 4 s below switches to Frame8.
    EXPECT_TRUE(f.Frame7.Visible());
    EXPECT_FALSE(f.Frame2.Visible());
    EXPECT_EQ(f.Label_results(0).Caption(), "ja");
    EXPECT_EQ(f.Label_results(1).Caption(), "ja");
    EXPECT_EQ(f.Label72.Caption(), "Das Betriebsmittel ist thermisch kurzschlußfest !");

    f.SSTab1.SetTab(0);
    f.Text16.SetText("4");  // T_k > T_kr: 12 * sqrt(1/4) = 6 < 12
    Ergebnis_waehlen();
    EXPECT_TRUE(f.Frame8.Visible());
    EXPECT_FALSE(f.Frame7.Visible());
    EXPECT_EQ(f.Label_results(2).Caption(), "nein");
    // The reduced value is shown with one decimal, "6,0".
    EXPECT_EQ(f.Label_results(3).Caption(), "6,0");
    EXPECT_EQ(f.Label_results(4).Caption(), "nein");
    EXPECT_EQ(f.Label72.Caption(), "Das Betriebsmittel ist thermisch nicht kurzschlußfest !");
    EXPECT_EQ(f.Label72.ForeColor(), 0xFF);
}

TEST_F(KsFenster, NewCalculationResetsOnlyTheWindowsOwnData) {
    Programmname = "RUQ V.3.0";
    Projekt = "Hauptrechnung";
    Bezeichnung1 = "Al/St";
    Seilquerschnitt = 300;
    KS_Form1& f = F();
    Kurzschluss_ohne_Geraete();
    Blanker_Kupferleiter();
    f.Text4.SetText("KS-1");
    f.ks_Werkstoff = "Al/St 265/35";
    f.ks_Normjahr = 2001;
    f.Label12.SetCaption(" Al/St 265/35");

    ui.replies.push_back(sys::vbNo);
    // Answered No, nothing is reset and ks_Projekt still holds Text4's "KS-1"; the prompt is
    // German, with Programmname as its title.
    f.mneu_Click();
    EXPECT_EQ(f.ks_Projekt, "KS-1");
    EXPECT_EQ(ui.messages[0].title, Programmname);
    EXPECT_EQ(ui.messages[0].prompt,
              "Alle ungespeicherten Daten der aktuellen Berechnung gehen verloren! Wollen Sie wirklich eine neue "
              "Berechnung durchfuehren ?");

    ui.replies.push_back(sys::vbYes);
    // Tab 1 is shown before the Yes, so the reset can be seen to return to tab 0 with the focus in
    // Text4.
    f.SSTab1.SetTab(1);
    f.mneu_Click();
    // Inputs, choice lists, material values and the taken-over conductor's caption, Werkstoff and
    // Normjahr are all reset.
    EXPECT_EQ(f.ks_Projekt, "");
    EXPECT_EQ(f.Text3.Text(), "");
    EXPECT_EQ(f.ks_Frequenz, 0);
    EXPECT_EQ(f.Combo1.ListIndex(), 0);
    EXPECT_EQ(f.Combo2.ListIndex(), 0);
    EXPECT_EQ(f.Combo4.ListIndex(), 0);
    EXPECT_EQ(f.Text10.Text(), "");
    EXPECT_EQ(f.ks_TK20_Text, "");
    EXPECT_EQ(f.ks_A_Leiter, 0);
    EXPECT_EQ(f.Label12.Caption(), "");
    EXPECT_EQ(f.ks_Werkstoff, "");
    EXPECT_EQ(f.ks_Normjahr, 0);
    // Kept: conductor or equipment, T_kr; and the main calculation's data.
    EXPECT_EQ(f.ks_Leiter_Bmittel, 1);
    EXPECT_EQ(f.ks_Tkr_Text, "1");
    EXPECT_EQ(Projekt, "Hauptrechnung");
    EXPECT_EQ(Bezeichnung1, "Al/St");
    EXPECT_EQ(Seilquerschnitt, 300);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    EXPECT_TRUE(f.Text4.HasFocus());
}

// Fixture that builds a conductor record in memory at byte offsets and puts a temporary path into
// Einseil1_dat; each test writes the record there with schreiben, whole or cut short, before the
// take-over.
class KsUebernahme : public KsFenster {
protected:
    testing_support::TempDir tmp;
    EinseilDatei d;
    void SetUp() override {
        KsFenster::SetUp();
        Einseil1_dat = tmp.file("einseil1.dat");
        d.text(0, "Al/St 265/35");
        d.text(50, "265/35");
        d.text(100, "DIN EN 50182");
        // In the take-over test, 2001 shows as Label15 " 2001" and 3 as Bezeichnung4 " 03".
        d.i16(150, 2001);
        d.i16(152, 3);
        d.f32(162, 297.7f);
        d.f32(512, 0.0f);
        d.f64(516, 2703.0);
        d.f64(524, 390.6);
        d.f32(540, 20.0f);
        d.f64(544, 4.03);
    }
    // Shows tab 1 first and then clicks Command4, the button the take-over tests use.
    void Uebernehmen() {
        KS_Form1& f = F();
        f.SSTab1.SetTab(1);
        f.Command4.UserClick();
    }
};

TEST_F(KsUebernahme, TakesTheConductorOver) {
    d.schreiben(Einseil1_dat);
    Bezeichnung1 = "Hauptleiter";
    KS_Form1& f = F();
    f.SSTab1.SetTab(1);
    // A preset is chosen first, so the take-over can be seen to put Combo4 back to row 0.
    f.Combo4.UserSelect(1);
    f.Command4.UserClick();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(f.Combo4.ListIndex(), 0);
    // 12 characters plus 38 spaces: the name comes back at the full width up to the next field at
    // offset 50.
    EXPECT_EQ(f.ks_Werkstoff, "Al/St 265/35" + std::string(38, ' '));
    EXPECT_EQ(f.Label12.Caption(), " Al/St 265/35");
    EXPECT_EQ(f.Label15.Caption(), " 2001");
    EXPECT_EQ(f.Bezeichnung4.Caption(), " 03");
    EXPECT_EQ(f.Bezeichnung14.Caption(), " - ");
    EXPECT_EQ(f.Text5.Text(), "0,0");
    EXPECT_EQ(f.ks_A_Leiter, 0);
    EXPECT_EQ(f.Text9.Text(), "50,0");
    // The 20.0 at offset 540 comes out as 50 for ks_kappa20 and as "50,0" in Text9.
    EXPECT_EQ(f.ks_kappa20, 50);
    EXPECT_EQ(f.Text10.Text(), "0,004");
    // 4.03 in the record becomes 0.00403, which Text10 shows rounded as "0,004".
    EXPECT_DOUBLE_EQ(f.ks_TK20, 0.00403);
    // The heat capacity keeps 390.6 exactly, while Text8 shows it rounded to "391" and the twin
    // holds "390,6".
    EXPECT_EQ(f.Text8.Text(), "391");
    EXPECT_EQ(f.ks_waermekapaz, 390.6);
    EXPECT_EQ(f.ks_waermekapaz_Text, "390,6");
    EXPECT_EQ(f.Text12.Text(), "2703");
    EXPECT_EQ(Bezeichnung1, "Hauptleiter");  // the main calculation's conductor is not touched
}

// No file at all and a file cut to 500 bytes both give the same message.
TEST_F(KsUebernahme, MissingOrShortFileMeansNoConductor) {
    Uebernehmen();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Keine Seilauswahl erfolgt !");
    EXPECT_EQ(ui.messages[0].prompt,
              "Es wurde aus der Seildatenbank kein Seil ausgewählt .\r\nBitte wählen Sie zunächst ein Seil aus. \r\n");
    ui::ResetDefaults();
    ui.clear();
    // 500 bytes end before the record's fields at offset 512 and beyond.
    d.schreiben(Einseil1_dat, 500);
    Uebernehmen();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Keine Seilauswahl erfolgt !");
    EXPECT_EQ(F().ks_Werkstoff, "");
}

// A record another user's conductor-database program is saving in place (an administrator's
// data folder: root's folder 0755, the file 0666), stopped halfway past the wait: told as a
// file another program is saving, not as no conductor chosen, and the conductor taken over
// before and the material chosen since stay as they were.
TEST_F(KsUebernahme, ARecordAnotherProgramIsSavingIsToldAsThatAndChangesNothing) {
    // Skipped unless run as root, since the test acts as two other users.
    if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
    const testing_support::Account writer{1001, 1001, {1001}}, reader{1002, 1002, {1002}};
    // The writer's save state, without which the test cannot go on.
    const std::string state = testing_support::InPlaceSavesIn(tmp.path().string(), writer);
    ASSERT_NE(state, "");
    d.schreiben(Einseil1_dat);
    // Writable by all, so the writer account can save into it and the reader can read it.
    ASSERT_EQ(::chmod(Einseil1_dat.c_str(), 0666), 0);
    Uebernehmen();
    KS_Form1& f = F();
    ASSERT_TRUE(ui.messages.empty());
    ASSERT_EQ(f.Label12.Caption(), " Al/St 265/35");
    // Copper is chosen after the take-over, so the snapshot holds the taken-over caption together
    // with Combo4 at row 1.
    f.Combo4.UserSelect(1);
    // Snapshot of every caption, text, number, twin, norm date and the Combo4 index as strings, so
    // one comparison shows any change.
    auto stand = [&f] {
        std::vector<std::string> s;
        for (ui::Label* l : {&f.Label12, &f.Label13, &f.Bezeichnung54, &f.Label15, &f.Bezeichnung4,
                             &f.Bezeichnung5, &f.Bezeichnung14})
            s.push_back(l->Caption());
        for (ui::TextBox* t : {&f.Text5, &f.Text8, &f.Text9, &f.Text10, &f.Text12}) s.push_back(t->Text());
        for (double v : {f.ks_Seilquerschnitt, f.ks_Mantelquerschnitt, f.ks_waermekapaz, f.ks_kappa20, f.ks_TK20,
                         f.ks_Dichte_rho})
            s.push_back(vb::CStr(v));
        for (const std::string* t : {&f.ks_Werkstoff, &f.ks_Nennquerschnitt, &f.ks_Norm, &f.ks_waermekapaz_Text,
                                     &f.ks_kappa20_Text, &f.ks_TK20_Text, &f.ks_Dichte_rho_Text})
            s.push_back(*t);
        s.push_back(std::to_string(f.ks_Normjahr) + "/" + std::to_string(f.ks_Normmonat));
        s.push_back(std::to_string(f.Combo4.ListIndex()));
        return s;
    };
    const std::vector<std::string> vorher = stand();
    ASSERT_EQ(vorher.back(), "1");

    // 714 bytes of new content, which the stopped save is writing.
    const std::string neu(714, 'n');
    testing_support::StoppedSave save(writer, state,
                                      [&] { return static_cast<bool>(whole_file::Write(Einseil1_dat, neu)); });
    // The writer must be held in mid-save before the reader tries.
    ASSERT_TRUE(save.Stopped());
    EXPECT_TRUE(testing_support::RunAs(reader, [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        ui.messages.clear();
        f.Command4.UserClick();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Seildatei nicht lesbar");
        EXPECT_EQ(ui.messages[0].prompt, "Die Seildatei\r\n" + Einseil1_dat +
                                             "\r\nkann nicht gelesen werden: ein anderes Programm speichert die Datei "
                                             "gerade.\r\nEs wurden keine Leiterdaten übernommen.\r\n");
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
        // Nothing of the earlier state changed, including Combo4 still at row 1.
        EXPECT_EQ(stand(), vorher);
    }));
    // Lets the stopped save finish, which must succeed.
    EXPECT_TRUE(save.Release());
}

TEST_F(KsUebernahme, TakenOverValuesKeepTheFieldLimits) {
    d.f64(516, 50.0);   // density below 100 kg/m³
    d.f32(540, 0.0f);   // no resistivity: no conductivity
    d.schreiben(Einseil1_dat);
    Uebernehmen();
    KS_Form1& f = F();
    // Only the density refusal is reported; the missing conductivity leaves Text9 and its twin
    // empty without a message of its own.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt.rfind("Minimalwert der Dichte des Leiterwerkstoffes beträgt 100 kg *m^3 !", 0), 0u);
    EXPECT_EQ(f.Text12.Text(), "");
    EXPECT_EQ(f.ks_Dichte_rho, 0);
    EXPECT_EQ(f.ks_Dichte_rho_Text, "");
    EXPECT_EQ(f.Text9.Text(), "");
    EXPECT_EQ(f.ks_kappa20_Text, "");
    // ks_kappa20 is only required to stay finite, so a zero resistivity must not yield an infinite
    // value.
    EXPECT_TRUE(std::isfinite(f.ks_kappa20));
}

// Value the shell stub returns; each test sets it before a click.
int g_shell_antwort = 33;
std::string g_shell_pfad;
// Stub for the shell hook: records the path it was asked to open and returns g_shell_antwort.
int Shell_Test(const std::string& pfad) {
    g_shell_pfad = pfad;
    return g_shell_antwort;
}
// Start stub that reports failure for every path.
bool Start_Test(const std::string&) { return false; }

TEST_F(KsFenster, HelpDocumentsReportWhyTheyDidNotOpen) {
    sys::SetShellHookForTest(Shell_Test, Start_Test);
    KS_Form1& f = F();
    // 2 is reported as file not found, 5 as an error number in English, and 42 gives no message,
    // so the count stays at 2.
    g_shell_antwort = 2;
    f.m_shortdescription_ruq_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Fehlermeldung");
    EXPECT_EQ(ui.messages[0].prompt, g_shell_pfad + "\r\nDatei wurde nicht gefunden.\r\n");
    // The path tried is kept in KS_Kurzbeschreibung_Pfad and names ruq_kurzbeschreibung.pdf.
    EXPECT_EQ(KS_Kurzbeschreibung_Pfad, g_shell_pfad);
    EXPECT_NE(g_shell_pfad.find("ruq_kurzbeschreibung.pdf"), std::string::npos);

    LangId = 2;
    g_shell_antwort = 5;
    f.m_userbook_ruq_Click();
    EXPECT_EQ(ui.messages[1].title, "Error");
    EXPECT_EQ(ui.messages[1].prompt, g_shell_pfad + "\r\nError(retval) number = 5\r\n");
    g_shell_antwort = 42;
    f.m_userbook_ruq_Click();
    EXPECT_EQ(ui.messages.size(), 2u);
    // The hooks are cleared again, so later tests do not run with these stubs.
    sys::SetShellHookForTest(nullptr, nullptr);
}

TEST_F(KsFenster, ConductorProgramThatIsMissingOrFailsToStart) {
    sys::SetShellHookForTest(Shell_Test, Start_Test);
    testing_support::TempDir tmp;
    // A path with no file yet, so the first click finds no program.
    Seildatenbanknamepluspfad = tmp.file("fehlt.exe");
    KS_Form1& f = F();
    f.Command3_Click();
    EXPECT_EQ(ui.messages.back().title, " Fehler bei Programmstart...");
    // Now the file exists but holds only "x", so starting it fails and the error text begins with
    // " Fehler in KS_FOrm1_command3".
    testing_support::WriteFile(Seildatenbanknamepluspfad, "x");
    f.Command3_Click();
    EXPECT_EQ(ui.messages.back().title, " Fehlerhafte Eingabe");
    EXPECT_EQ(ui.messages.back().prompt.rfind(" Fehler in KS_FOrm1_command3\r\nFehler ", 0), 0u);
    sys::SetShellHookForTest(nullptr, nullptr);
}

// The conductor program reached through another member's link in a folder all users write is
// not started, for the superuser and for a member: the window names the link, in the user's
// language, instead of the error of a program that does not start.
TEST_F(KsFenster, ConductorProgramThroughAMembersLinkIsNotStartedAndTheLinkNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's link needs the superuser";
    testing_support::TempDir tmp;
    // A folder that all can read, so the other accounts can reach its contents.
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    std::filesystem::create_directory(tmp.path() / "bin");
    std::filesystem::create_directory(tmp.path() / "shared");
    // Mode 01777: writable by all, with the sticky bit.
    ASSERT_EQ(::chmod(tmp.file("shared").c_str(), 01777), 0);
    const std::string marker = tmp.file("shared/ran");
    // The script would create marker if it ran, so marker missing at the end shows it never
    // started.
    testing_support::WriteFile(tmp.file("bin/qlim"), "#!/bin/sh\n: > '" + marker + "'\n");
    ASSERT_EQ(::chmod(tmp.file("bin/qlim").c_str(), 0755), 0);
    const std::string link = tmp.file("shared/qlim");
    // The link belongs to testing_support::kOtherMember, not to either account that starts it.
    testing_support::LinkOf(testing_support::kOtherMember, tmp.file("bin/qlim"), link);
    Seildatenbanknamepluspfad = link;
    for (const testing_support::Account* starter : {&testing_support::kSuperuser, &testing_support::kMember}) {
        EXPECT_TRUE(testing_support::RunAs(*starter, [&] {
            for (int sprache : {1, 2}) {
                LangId = static_cast<int16_t>(sprache);
                const std::size_t before = ui.messages.size();
                F().Command3_Click();
                // Exactly one message per click, for each account and each language.
                ASSERT_EQ(ui.messages.size(), before + 1);
                EXPECT_EQ(ui.messages.back().title,
                          sprache == 1 ? " Fehler bei Programmstart..." : "Error extern program start...");
                EXPECT_EQ(ui.messages.back().prompt,
                          sprache == 1 ? "Das Programm wird nicht gestartet:\r\n" + link + "\r\n\"" + link +
                                             "\" ist eine Verknüpfung eines anderen Benutzers in einem gemeinsamen "
                                             "Ordner.\r\n"
                                       : "The program is not started:\r\n" + link + "\r\n\"" + link +
                                             "\" is a link of another user in a shared folder.\r\n");
            }
        }));
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// Whatever the reason the superuser's conductor program is refused, the window tells that
// reason, naming the file or folder, and never a failed call.
TEST_F(KsFenster, TheSuperusersConductorProgramRefusedIsToldByItsReason) {
    if (::geteuid() != 0) GTEST_SKIP() << "other users' files need the superuser";
    testing_support::TempDir tmp;
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    const std::string marker = tmp.file("ran");
    // Each refused program comes with a description for the trace, and RefusalTold gives its
    // expected prompt in each language.
    for (const testing_support::RefusedProgram& p : testing_support::RefusedPrograms(tmp.path().string(), marker)) {
        SCOPED_TRACE(p.what);
        Seildatenbanknamepluspfad = p.program;
        for (int sprache : {1, 2}) {
            LangId = static_cast<int16_t>(sprache);
            const std::size_t before = ui.messages.size();
            F().Command3_Click();
            ASSERT_EQ(ui.messages.size(), before + 1);
            EXPECT_EQ(ui.messages.back().title,
                      sprache == 1 ? " Fehler bei Programmstart..." : "Error extern program start...");
            EXPECT_EQ(ui.messages.back().prompt, testing_support::RefusalTold(p, p.program, sprache));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// The desktop's opener reached through another member's link on PATH is not started either:
// the help menu names the link instead of an error number.
TEST_F(KsFenster, AHelpDocumentsOpenerThroughAMembersLinkIsNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's link needs the superuser";
    testing_support::TempDir tmp;
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    std::filesystem::create_directory(tmp.path() / "bin");
    std::filesystem::create_directory(tmp.path() / "shared");
    ASSERT_EQ(::chmod(tmp.file("shared").c_str(), 01777), 0);
    testing_support::WriteFile(tmp.file("bin/opener"), "#!/bin/sh\n");
    ASSERT_EQ(::chmod(tmp.file("bin/opener").c_str(), 0755), 0);
    const std::string link = tmp.file("shared/xdg-open");
    testing_support::LinkOf(testing_support::kOtherMember, tmp.file("bin/opener"), link);
    // The current values are kept so they can be put back at the end, and a variable that was
    // unset is unset again.
    const char* app = std::getenv("KYT_APP_PATH");
    const char* path = std::getenv("PATH");
    const std::string kept_app = app ? app : "", kept_path = path ? path : "";
    ::setenv("KYT_APP_PATH", tmp.path().c_str(), 1);
    ::setenv("PATH", tmp.file("shared").c_str(), 1);
    // The manual exists under KYT_APP_PATH, so the refusal concerns the opener, and with PATH
    // holding only shared the one xdg-open found is the link.
    testing_support::WriteFile(tmp.file(KS_Handbuch_Name), "%PDF");
    LangId = 2;
    F().m_userbook_ruq_Click();
    ASSERT_FALSE(ui.messages.empty());
    // The prompt names the document first and then the link.
    EXPECT_EQ(ui.messages.back().prompt, "The program is not started:\r\n" + tmp.file(KS_Handbuch_Name) + "\r\n\"" +
                                             link + "\" is a link of another user in a shared folder.\r\n");
    if (app) ::setenv("KYT_APP_PATH", kept_app.c_str(), 1);
    else ::unsetenv("KYT_APP_PATH");
    if (path) ::setenv("PATH", kept_path.c_str(), 1);
    else ::unsetenv("PATH");
}

TEST_F(KsFenster, MenusBackInfoAndLanguage) {
    ui::ScriptedModal modal;
    // The script unloads the info dialog, so the click returns.
    modal.On("frm_info_kyt", [](ui::Form& f) { f.Unload(); });
    KS_Form1& f = F();
    f.mInfo1.UserClick();
    EXPECT_EQ(modal.shown, std::vector<std::string>{"frm_info_kyt"});

    LangId = 2;
    f.m_userinterface_german.UserClick();
    // Clicking German changes LangId from 2 to 1 and ticks the item.
    EXPECT_EQ(LangId, 1);
    EXPECT_TRUE(f.m_userinterface_german.Checked());

    f.mZurueck.UserClick();
    // "Zurück" unloads the window.
    EXPECT_FALSE(ui::IsLoaded<KS_Form1>());
    // The next opening starts afresh.
    EXPECT_EQ(F().ks_Projekt, "");
}

}  // namespace
