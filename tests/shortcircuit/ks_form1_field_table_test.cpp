// Every number box of the short-circuit window, row by row: its limits with the value
// at each limit accepted and the value just beyond refused with the box's own message,
// the not-a-number message in both languages, and where Enter and Tab lead. Expected
// texts and limits are written out here as the window's description gives them.
#include <string>

#include "ks_fixture.h"

namespace {

// Closes each maximum message.
constexpr const char* geringer = "\r\nGeben Sie bitte einen geringeren Wert ein";
// Shared by all kA boxes: I_th, Ik'', Ik and Ithr.
const std::string kA = std::string("Maximalwert beträgt 1000 kA !") + geringer;
// Shared by all time boxes: T_k, the three flow durations and T_kr.
const std::string sek = std::string("Maximalwert beträgt 1000 s !") + geringer;
const std::string Hz = std::string("Maximalwert für die Frequenz des Stromkreises beträgt 99 Hz !") + geringer;
const std::string kappa = std::string("Maximalwert beträgt 2 !") + geringer;
const std::string grad_max = std::string("Maximalwert beträgt 500 °C !") + geringer;
// Compared exactly, so its spacing ("-60°C", not "-60 °C" as in the maximum) must stay.
const std::string grad_min = "Minimalwert beträgt -60°C !\r\nGeben Sie bitte einen größeren Wert ein";
// Closes each material message, which names both limits.
constexpr const char* korrekt = "\r\nGeben Sie bitte einen korrekten Wert ein.";
// One message for both limits of the heat capacity, refused below 0 and above 4183.
const std::string waerme = std::string("Minimalwert der spez. Wärmekapazität beträgt 0 J/kg*k !\r\n"
                                       "Maximalwert der spez. Wärmekapazität beträgt 4183 J/kg*k !") + korrekt;
// One message for both limits of the conductivity, 1 to 100.
const std::string leitf = std::string("Minimalwert des spezifischen Leitfähigkeit beträgt 1 m / (Ohm *qmm) !\r\n"
                                      "Maximalwert des spezifischen Leitfähigkeit beträgt 100 m / (Ohm *qmm) !") +
                          korrekt;
// One message for both limits of the temperature coefficient, 0 to 0,1.
const std::string tk20 = std::string("Minimalwert des Temperaturkoeffizienten der Leitfähigkeit beträgt 0 / k !\r\n"
                                     "Maximalwert des Temperaturkoeffizienten der Leitfähigkeit beträgt 0,1 / k !") +
                         korrekt;
// The density's maximum line is worded like the other maximum lines; its number is fixed.
constexpr const char* dichte_min = "Minimalwert der Dichte des Leiterwerkstoffes beträgt 100 kg *m^3 !\r\n";
// Only this number is sought in the maximum line of Text12's message. The line itself is not
// compared.
constexpr const char* dichte_max_zahl = "22600";

// Chooses how Eingeben enters a value and which limits the table supplies.
enum class Art {
    Maximum,     // upper limit only; set by code
    Temperatur,  // both limits, each with its message; set by code
    Material,    // both limits, one message; acts on typed keys only
    Frei,        // no range
};

// One row per number box of the window.
struct Feld {
    const char* box;
    int tab;
    // The form member holding the box's accepted value as a number. 0 after a refusal.
    double KS_Form1::*zahl;
    // The form member holding the box's accepted text. Empty after a refusal.
    std::string KS_Form1::*text;
    Art art;
    const char* am_maximum;   // accepted
    const char* ueber;        // refused with meldung_max
    std::string meldung_max;
    // For boxes without a minimum this is "-5", showing that a negative value passes the box
    // itself.
    const char* am_minimum;   // accepted (without a minimum: a negative value)
    const char* unter;        // refused with meldung_min; nullptr: no minimum
    std::string meldung_min;
};

using F = KS_Form1;
// The rows of tab 0 come first, then those of tab 1. Text5 has no limit on either side, so both
// ueber and unter are nullptr.
const Feld Felder[] = {
    {"Text3", 0, &F::ks_Frequenz, &F::ks_Frequenz_Text, Art::Maximum, "99", "99,5", Hz, "-5", nullptr, ""},
    {"Text15", 0, &F::ks_Ith, &F::ks_Ith_Text, Art::Maximum, "1000", "1000,5", kA, "-5", nullptr, ""},
    {"Text16", 0, &F::ks_T_k, &F::ks_T_k_Text, Art::Maximum, "1000", "1000,5", sek, "-5", nullptr, ""},
    {"Text25", 0, &F::ks_IK2, &F::ks_IK2_Text, Art::Maximum, "1000", "1000,5", kA, "-5", nullptr, ""},
    {"Text24", 0, &F::ks_IK, &F::ks_IK_Text, Art::Maximum, "1000", "1000,5", kA, "-5", nullptr, ""},
    {"Text26", 0, &F::ks_Kappa, &F::ks_Kappa_Text, Art::Maximum, "2", "2,01", kappa, "-5", nullptr, ""},
    {"Text27", 0, &F::ks_TK1, &F::ks_TK1_Text, Art::Maximum, "1000", "1000,5", sek, "-5", nullptr, ""},
    {"Text1", 0, &F::ks_TK2, &F::ks_TK2_Text, Art::Maximum, "1000", "1000,5", sek, "-5", nullptr, ""},
    {"Text2", 0, &F::ks_TK3, &F::ks_TK3_Text, Art::Maximum, "1000", "1000,5", sek, "-5", nullptr, ""},
    {"Text6", 0, &F::ks_Tkr, &F::ks_Tkr_Text, Art::Maximum, "1000", "1000,5", sek, "-5", nullptr, ""},
    {"Text7", 0, &F::ks_Ithr, &F::ks_Ithr_Text, Art::Maximum, "1000", "1000,5", kA, "-5", nullptr, ""},
    {"Text11", 0, &F::ks_theta_b, &F::ks_theta_b_Text, Art::Temperatur, "500", "500,5", grad_max, "-60", "-60,5",
     grad_min},
    {"Text14", 0, &F::ks_theta_e, &F::ks_theta_e_Text, Art::Temperatur, "500", "500,5", grad_max, "-60", "-60,5",
     grad_min},
    {"Text5", 1, &F::ks_A_Leiter, &F::ks_A_Leiter_Text, Art::Frei, "99999999", nullptr, "", "-5", nullptr, ""},
    {"Text8", 1, &F::ks_waermekapaz, &F::ks_waermekapaz_Text, Art::Material, "4183", "4184", waerme, "0", "-1",
     waerme},
    {"Text9", 1, &F::ks_kappa20, &F::ks_kappa20_Text, Art::Material, "100", "100,5", leitf, "1", "0,9", leitf},
    {"Text10", 1, &F::ks_TK20, &F::ks_TK20_Text, Art::Material, "0,1", "0,11", tk20, "0", "-0,01", tk20},
    {"Text12", 1, &F::ks_Dichte_rho, &F::ks_Dichte_rho_Text, Art::Material, "22600", "22601", "", "100", "99", ""},
};

// The value of a number text at single precision, as the boxes store it.
double Einfach(const char* text) {
    // std::stod reads a dot, so the comma is replaced first.
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = '.';
    // Rounds through float so the value compares equal to the box's stored number. For example,
    // "0,1" gives 0.1f, about 0.10000000149, not the double 0.1.
    return static_cast<float>(std::stod(s));
}

class KsFeldtabelle : public KsFenster {
protected:
    // A freshly loaded window, shown, on the box's tab, with the focus in the box.
    ui::TextBox& Box(const Feld& z) {
        // Drops the window and the recorded messages, so each entry starts fresh.
        ui::ResetDefaults();
        ui.clear();
        KS_Form1& f = F();
        if (!f.Visible()) f.Show();
        // The box's tab is shown first, because focus moves only on a shown window.
        f.SSTab1.SetTab(z.tab);
        ui::TextBox& box = f.Get<ui::TextBox>(z.box);
        box.SetFocus();
        return box;
    }
    // Enters a text as the box takes it: material boxes by typed keys and then leaving
    // the box; the others set by code.
    void Eingeben(const Feld& z, ui::TextBox& box, const char* text) {
        // Boxes that are not material boxes react to a text set by code.
        if (z.art != Art::Material) {
            box.SetText(text);
            return;
        }
        // Material boxes act on typed keys only, so the text is typed.
        Tippen(box, text);
        // Leaving finishes the entry, unless a key was refused already.
        if (ui.messages.empty()) F().Combo4.SetFocus();
    }
    // Expects no message and the text kept in the box and in the form's text member. The number
    // member must equal the single-precision value, e.g. Text26 "2" gives 2.
    void Angenommen(const Feld& z, const char* text) {
        SCOPED_TRACE(std::string(z.box) + " \"" + text + "\" accepted");
        ui::TextBox& box = Box(z);
        Eingeben(z, box, text);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;
        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(F().*z.text, text);
        EXPECT_EQ(F().*z.zahl, Einfach(text));
    }
    // Expects one message, the box and both members cleared, and the focus kept in the box.
    void Abgelehnt(const Feld& z, const char* text, const std::string& meldung) {
        SCOPED_TRACE(std::string(z.box) + " \"" + text + "\" refused");
        ui::TextBox& box = Box(z);
        Eingeben(z, box, text);
        ASSERT_EQ(ui.messages.size(), 1u);
        const sys::RecordingUi::Message& m = ui.messages[0];
        // Text12's message is checked in three pieces: its minimum line as a prefix, "22600" after
        // it, and the korrekt ending.
        if (std::string(z.box) == "Text12") {
            EXPECT_EQ(m.prompt.rfind(dichte_min, 0), 0u) << m.prompt;
            EXPECT_NE(m.prompt.find(dichte_max_zahl, std::string(dichte_min).size()), std::string::npos);
            EXPECT_EQ(m.prompt.substr(m.prompt.size() - std::string(korrekt).size()), korrekt);
        } else {
            EXPECT_EQ(m.prompt, meldung);
        }
        EXPECT_EQ(m.title, " Fehlerhafte Eingabe");
        EXPECT_EQ(m.style, sys::vbCritical + sys::vbOKOnly);
        EXPECT_EQ(box.Text(), "");
        EXPECT_EQ(F().*z.text, "");
        EXPECT_EQ(F().*z.zahl, 0);
        EXPECT_TRUE(box.HasFocus());
    }
};

// Both limits are accepted and both values beyond them refused. A nullptr skips the side without a
// limit: the minimum of Maximum rows, and both sides of Text5.
TEST_F(KsFeldtabelle, EveryBoxTakesItsLimitsAndRefusesBeyondThemWithItsMessage) {
    for (const Feld& z : Felder) {
        Angenommen(z, z.am_maximum);
        Angenommen(z, z.am_minimum);
        if (z.ueber) Abgelehnt(z, z.ueber, z.meldung_max);
        if (z.unter) Abgelehnt(z, z.unter, z.meldung_min);
    }
}

// Each box in each language answers "1x" with the not-a-number message.
TEST_F(KsFeldtabelle, EveryBoxAnswersANonNumberInTheInterfaceLanguage) {
    struct Sprache {
        int16_t id;
        const char* text;
        const char* titel;
    } sprachen[] = {
        {1, "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !",
         "Fehlerhafte Eingabe"},
        {2, "Input value can not be identified as a number. Please correct your input data !",
         "Incorrect input data"},
    };
    for (const Sprache& s : sprachen) {
        for (const Feld& z : Felder) {
            SCOPED_TRACE(std::string(z.box) + " language " + std::to_string(s.id));
            // Set before Box so the message follows the chosen language. Only LangId is changed,
            // not LangId_print.
            LangId = s.id;
            ui::TextBox& box = Box(z);
            // A valid value first, so the refusal can be seen to clear the members.
            Eingeben(z, box, z.am_minimum);
            ASSERT_EQ(F().*z.text, z.am_minimum);
            // Pasted text; a material box takes it after a key typed into it (discarded here).
            if (z.art == Art::Material) box.UserKeyPress('x');
            // Unlike a range refusal, the box keeps "1x" while both members are cleared.
            box.SetText("1x");
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, s.text);
            EXPECT_EQ(ui.messages[0].title, s.titel);
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
            EXPECT_EQ(box.Text(), "1x");
            EXPECT_EQ(F().*z.text, "");
            EXPECT_EQ(F().*z.zahl, 0);
            EXPECT_TRUE(box.HasFocus());
        }
    }
}

// Where Enter (13) and Tab (9) lead from every box and choice list.
struct Schritt {
    // One key typed into one control, and the expected focus and tab afterwards.
    const char* von;
    int tab;                              // the tab of the control the key is typed into
    // Run before the tab is selected and the focus is set.
    void (*vorher)(KS_Form1&);            // choices made first (nullptr: none)
    // 13 is Enter and 9 is Tab. 'a' is an ordinary key typed into a choice list.
    int16_t taste;
    const char* nach;                     // the control with the focus afterwards
    int tab_danach;
};

// Choose list entry 1 or 2 of one choice list as the setup of a row.
void nah(KS_Form1& f) { f.Combo2.UserSelect(1); }
void fern(KS_Form1& f) { f.Combo2.UserSelect(2); }
void ein_Fluss(KS_Form1& f) { f.Combo3.UserSelect(1); }
void zwei_Fluesse(KS_Form1& f) { f.Combo3.UserSelect(2); }
void drei_Fluesse(KS_Form1& f) { f.Combo3.UserSelect(3); }
void Leiter(KS_Form1& f) { f.Combo5.UserSelect(1); }
void Betriebsmittel(KS_Form1& f) { f.Combo5.UserSelect(2); }
void ohne_Geraete(KS_Form1& f) { f.Combo1.UserSelect(1); }
void mit_Geraeten(KS_Form1& f) { f.Combo1.UserSelect(2); }

// Some rows depend on earlier choices. For Text25, Enter leads to Text24 with nah but to Combo3
// with fern, and Tab stays in the box. From Text14, Enter leads to Text5 on tab 1 only with
// Leiter. Text12 leads back to Text4 on tab 0.
const Schritt Schritte[] = {
    {"Text4", 0, nullptr, 13, "Text21", 0},
    {"Text4", 0, nullptr, 9, "Text21", 0},
    {"Text21", 0, nullptr, 13, "Text20", 0},
    {"Text21", 0, nullptr, 9, "Text20", 0},
    {"Text20", 0, nullptr, 13, "Text22", 0},
    {"Text20", 0, nullptr, 9, "Text22", 0},
    {"Text22", 0, nullptr, 13, "Text3", 0},
    {"Text22", 0, nullptr, 9, "Text3", 0},
    {"Text3", 0, nullptr, 13, "Combo1", 0},
    {"Text3", 0, nullptr, 9, "Combo1", 0},
    {"Text15", 0, nullptr, 13, "Text16", 0},
    {"Text15", 0, nullptr, 9, "Text16", 0},
    {"Text16", 0, nullptr, 13, "Combo5", 0},
    {"Text16", 0, nullptr, 9, "Combo5", 0},
    {"Text26", 0, nullptr, 13, "Text25", 0},
    {"Text26", 0, nullptr, 9, "Text25", 0},
    {"Text25", 0, nullptr, 13, "Text24", 0},
    {"Text25", 0, nah, 13, "Text24", 0},
    {"Text25", 0, fern, 13, "Combo3", 0},
    {"Text25", 0, nullptr, 9, "Text25", 0},
    {"Text24", 0, nullptr, 13, "Combo3", 0},
    {"Text24", 0, nullptr, 9, "Combo3", 0},
    {"Text27", 0, nullptr, 13, "Text1", 0},
    {"Text27", 0, nullptr, 9, "Text1", 0},
    {"Text27", 0, ein_Fluss, 13, "Combo5", 0},
    {"Text27", 0, ein_Fluss, 9, "Combo5", 0},
    {"Text1", 0, nullptr, 13, "Text2", 0},
    {"Text1", 0, drei_Fluesse, 9, "Text2", 0},
    {"Text1", 0, zwei_Fluesse, 13, "Combo5", 0},
    {"Text1", 0, zwei_Fluesse, 9, "Combo5", 0},
    {"Text2", 0, nullptr, 13, "Combo5", 0},
    {"Text2", 0, nullptr, 9, "Combo5", 0},
    {"Text6", 0, nullptr, 13, "Text7", 0},
    {"Text6", 0, Leiter, 13, "Text11", 0},
    {"Text6", 0, Betriebsmittel, 13, "Text7", 0},
    {"Text6", 0, nullptr, 9, "Text6", 0},
    {"Text7", 0, nullptr, 13, "Text11", 0},
    {"Text7", 0, Betriebsmittel, 9, "Text11", 0},
    {"Text11", 0, nullptr, 13, "Text14", 0},
    {"Text11", 0, nullptr, 9, "Text14", 0},
    {"Text14", 0, Leiter, 13, "Text5", 1},
    {"Text14", 0, Leiter, 9, "Text14", 0},
    {"Text14", 0, Betriebsmittel, 13, "Text14", 0},
    {"Text14", 0, nullptr, 13, "Text14", 0},
    {"Text5", 1, nullptr, 13, "Combo4", 1},
    {"Text5", 1, nullptr, 9, "Combo4", 1},
    {"Text8", 1, nullptr, 13, "Text9", 1},
    {"Text8", 1, nullptr, 9, "Text9", 1},
    {"Text9", 1, nullptr, 13, "Text10", 1},
    {"Text9", 1, nullptr, 9, "Text10", 1},
    {"Text10", 1, nullptr, 13, "Text12", 1},
    {"Text10", 1, nullptr, 9, "Text12", 1},
    {"Text12", 1, nullptr, 13, "Text4", 0},
    {"Text12", 1, nullptr, 9, "Text4", 0},
    // The choice lists.
    {"Combo1", 0, nullptr, 13, "Combo1", 0},
    {"Combo1", 0, ohne_Geraete, 13, "Combo2", 0},
    {"Combo1", 0, mit_Geraeten, 13, "Text15", 0},
    {"Combo1", 0, ohne_Geraete, 9, "Combo1", 0},
    {"Combo2", 0, nullptr, 13, "Text26", 0},
    {"Combo2", 0, nullptr, 9, "Text26", 0},
    {"Combo2", 0, nullptr, 'a', "Combo2", 0},
    {"Combo3", 0, nullptr, 13, "Combo3", 0},
    {"Combo3", 0, ein_Fluss, 13, "Text27", 0},
    {"Combo3", 0, nullptr, 'a', "Text27", 0},
    {"Combo3", 0, nullptr, 9, "Text27", 0},
    {"Combo5", 0, nullptr, 13, "Text6", 0},
    {"Combo5", 0, nullptr, 9, "Text6", 0},
    {"Combo5", 0, nullptr, 'a', "Combo5", 0},
};

TEST_F(KsFenster, EnterAndTabLeadFromEveryBoxWhereItsRowSays) {
    for (const Schritt& s : Schritte) {
        SCOPED_TRACE(std::string(s.von) + " key " + std::to_string(s.taste) + " -> " + s.nach);
        // A fresh window per row, so earlier choices and entries cannot change the path.
        ui::ResetDefaults();
        KS_Form1& f = F();
        if (!f.Visible()) f.Show();
        if (s.vorher) s.vorher(f);
        f.SSTab1.SetTab(s.tab);
        // Boxes and choice lists are looked up alike by name as ui::Control.
        ui::Control& von = f.Get<ui::Control>(s.von);
        von.SetFocus();
        // Makes sure the key reaches the control it is meant for.
        ASSERT_TRUE(von.HasFocus());
        von.UserKeyPress(s.taste);
        EXPECT_TRUE(f.Get<ui::Control>(s.nach).HasFocus())
            << "focus in " << (f.ActiveControl() ? f.ActiveControl()->Name() : "<none>");
        EXPECT_EQ(f.SSTab1.Tab(), s.tab_danach);
        // Enter, Tab and 'a' in an empty box or list raise no message.
        EXPECT_TRUE(ui.messages.empty());
    }
}

}  // namespace
