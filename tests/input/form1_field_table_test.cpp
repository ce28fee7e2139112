// Every number field of the input window, driven from an expected table typed from the
// field descriptions: accepted values in their precision, refusals with the exact
// message in both languages and what they clear, the empty text, a lone minus, both
// decimal separators, the Enter chain, the key filters, the length limits, typed
// entries judged when the box is left, and the texts made from single values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "frame/mod01.h"
#include "frame/physical_ranges.h"
#include "input/form1.h"
#include "input/form1_field_rule.h"
#include "input/form1_field_table.h"
#include "input/form1_fixture.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "support/physical_range_values.h"

namespace {

using Var = std::variant<double*, float*, int16_t*, int32_t*, std::string*>;

// Titles and prompts, German then English.
struct Text {
    // Meldung_pruefen takes the English pair when LangId is 2 and the German pair for any other
    // language, so a case run in both languages needs all four texts.
    const char *titel_de, *text_de, *titel_en, *text_en;
};
// Keyed by the letters in the table's ueber and unter columns; 'A' is the message for a text that
// is no number. Titles and prompts are compared exactly, so the leading blank some titles carry
// and every "\r\n" must match character for character.
const std::map<char, Text> Meldungen{
    {'A',
     {"Fehlerhafte Eingabe",
      "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !",
      "Incorrect input data", "Input value can not be identified as a number. Please correct your input data !"}},
    {'H',
     {" Fehlerhafte Eingabe",
      "Maximalwert für die Höhe beträgt 4500 m über N.N. !\r\nGeben Sie bitte einen geringeren Wert ein\r\n",
      "Incorrect input", "Maximum value for altitude is 4500 m above sea level !\r\nPlease correct your input.\r\n"}},
    {'L',
     {"Fehlerhafte Eingabe",
      "Maximalwert für Winkel beträgt 360° !\r\nMinimalwert für Winkel beträgt 0° !\r\nGeben Sie bitte einen "
      "geeigneten Wert ein\r\n",
      "Incorrect input",
      "Maximum value for angle is 360° !\r\nMinimum value for angle is 0° !\r\nPlease use a value within this range "
      "!\r\n"}},
    {'W',
     {"Fehlerhafte Eingabe",
      "Maximalwert für Winkel beträgt 359.9° !\r\nMinimalwert für Winkel beträgt 0° !\r\nGeben Sie bitte einen "
      "geeigneten Wert ein\r\n",
      "Incorrect input",
      "Maximum value for angle is 359.9° !\r\nMinimum value for angle is 0° !\r\nPlease use a value within this "
      "range !\r\n"}},
    {'V',
     {" Fehlerhafte Eingabe",
      "Die Eingabe für die Windgeschwindigkeit liegt nicht innerhalb der Berechnungsbandbreite von 0 bis 80 m/s "
      "!\r\nGeben Sie bitte einen geringeren Wert ein",
      "Input incorrect !",
      "The input for the windspeed isn't within the range of 0 to 80 m/s !\r\nPlease correct your input !"}},
    {'R',
     {" Fehlerhafte Eingabe",
      "Maximalwert für die Globalstrahlung beträgt 1370 W /qm !\r\n=Solarkonstante bei senkrechtem "
      "Strahleneinfall\r\nohne Schwächung durch Erdatmosphäre!\r\nGeben Sie bitte einen geringeren Wert ein",
      "Incorrect input", "Maximum value for solar heating is 1370 W /qm !\r\nPlease use a value beneath the maximum "
                         "value !"}},
    {'B',
     {"Fehlerhafte Eingabe", "Eingegebener Wert > 500 °C. Korrigieren Sie bitte die Eingabe !", "Incorrect Input",
      "Input value higher than 500 °C. Please correct your input !"}},
    {'C',
     {" Fehlerhafte Eingabe", "Eingegebener Wert < -50 °C. Korrigieren Sie bitte die Eingabe !", "Incorrect Input",
      "Input value lower than -50 °C. Please correct your input !"}},
    {'E',
     {"Fehlerhafte Eingabe", "Eingegebener Wert größer 500 °C. Korrigieren Sie bitte die Eingabe !",
      "Incorrect Input", "Input value higher than 500 °C. Please correct your input !"}},
    {'F',
     {" Fehlerhafte Eingabe", "Eingegebener Wert größer als 1000000 A. Korrigieren Sie bitte die Eingabe !",
      "Incorrect Input", "Input value higher than 1000000 A. Please correct your input !"}},
    {'U',
     {"Fehlerhafte Eingabe",
      "Die Umgebungstemperatur liegt nicht innerhalb der Berechnungsbandbreite von -50 bis 60 °C !\r\nBitte "
      "korrigieren Sie ihre Eingabe !",
      "Input incorrect !",
      "The input for the ambient temperature isn't within the range of -50 to 60 °C !\r\nPlease correct your input !"}},
};

// One field as its description states it. Precision: D double, S single, G whole number
// (halves to even), T number text, M measured value (single, 9999 for none).
// Clearing letters: F the field, T the twin, Z the number, W the angle.
// Lone minus: nullptr refused; otherwise let stand, "0" number 0, "F" focus on the field.
// Empty text: '0' number 0, 'k' kept, '9' 9999. Keys: d decimal, z digits (Tab and Enter
// pass), Z digits on every key, m the measured current's own filter.
struct Soll {
    // The box name, also the key that Form1_Feld_Zeile turns into the row of the connected field
    // list.
    const char* feld;
    // The variable the field writes its number to, in its own type; Lesen and Setzen reach any of
    // the types as a double.
    Var zahl;
    // The text twin that receives the box text as entered; Vorbereiten sets it to "x" so a test
    // can tell an overwrite or a clearing from no change.
    std::string* zwilling;
    // Chooses the expected stored value: typing 0,45 gives 0.45 for 'D', 0.449999988079071 for 'S'
    // and 'M', 0 for 'G' (rounded), and the text "0,45" itself for 'T'.
    char genau;
    // An empty optional means the field has no end on that side; every present end must be
    // accepted, and a value beyond it refused.
    std::optional<double> min, max;
    // Keys into Meldungen for the message above the maximum and below the minimum; 0 stands where
    // that side has no end.
    char ueber, unter;
    // Clearing letters after an out-of-range refusal, checked one by one in Abgelehnt; an empty
    // string clears nothing.
    const char* aus;
    // Clearing letters after a text that is no number; an empty string here means nothing is
    // cleared, as for the measured-value rows, which never refuse.
    const char* keine;
    // nullptr makes a lone minus a refusal with the 'A' message; any other string lets it stand,
    // and an empty string keeps the number and leaves the focus where it was.
    const char* minus;
    char leer;
    // Whether the notice Label1(55) must be visible after the field's rule has run, on acceptance
    // and refusal alike.
    bool hinweis;
    // The control that Tab or Enter moves the focus to; nullptr means the focus stays in the box.
    const char* weiter;
    // True where the move happens only while the target is enabled: with the target disabled, the
    // focus must stay in the box.
    bool wenn_aktiv;
    char tasten;
    // Maximum text length, 0 for none; the value 2 also marks the digit fields, which get shorter
    // test texts ("7", "ab") because longer ones would be cut.
    int laenge;
    // Only the two direction fields set these: an angle derived from the direction and its text,
    // cleared where the letters include 'W'.
    double* winkel = nullptr;
    std::string* winkel_text = nullptr;
};

// Shared empty optional, written as "o" in the table rows so that each missing end stands out.
const std::optional<double> o;  // no bound

// The range ends are listed for the temperature given (their current mode has its own test).
const std::vector<Soll>& Tabelle() {
    // Built once on first call and holding the addresses of the global field variables. The
    // physical-range test indexes this vector with Form1_Feld_Zeile, so the rows must stay in the
    // same order as Form1_Felder.
    static const std::vector<Soll> t{
        {"Text3", &Hoehe_ueber_NN, &Hoehe_ueber_NN_Text, 'S', o, 4500, 'H', 0, "TZ", "TZ", nullptr, '0', true, "Text27", false, 'd', 0},
        {"Text27", &Seilrichtung_Nord, &Seilrichtung_Nord_Text, 'S', 0, 360, 'L', 'L', "FTZW", "FTZW", nullptr, '0', true, "Text25", false, 'd', 0, &Winkel_S_S, &Winkel_S_S_Text},
        {"Text25", &geogr_Breite, &geogr_Breite_Text, 'S', o, o, 0, 0, "", "TZ", "0F", '0', true, "Text24", false, 'd', 0},
        {"Text24", &geo_laeng, &geo_laeng_Text, 'D', o, o, 0, 0, "", "T", "F", '0', true, "Text26", false, 'd', 0},
        {"Text26", &geo_laeng_zeit, &geo_laeng_zeit_Text, 'D', o, o, 0, 0, "", "T", "F", '0', true, "Text30", false, 'd', 0},
        {"Text30", &Tag, &Tag_Text, 'G', o, o, 0, 0, "", "T", nullptr, '0', true, "Text29", false, 'z', 2},
        {"Text29", &Monat, &Monat_Text, 'G', o, o, 0, 0, "", "T", nullptr, '0', true, "Text28", false, 'z', 2},
        {"Text28", &Stunden, &Stunden_Text, 'G', o, o, 0, 0, "", "T", nullptr, '0', true, "Text15", false, 'z', 2},
        {"Text15", &Minuten, &Minuten_Text, 'G', o, o, 0, 0, "", "T", nullptr, '0', true, "Text11", false, 'Z', 2},
        {"Text11", &Windgeschwindigkeit, &Windgeschwindigkeit_Text, 'S', 0, 80, 'V', 'V', "FTZ", "FTZ", nullptr, 'k', true, "Text1", false, 'd', 0},
        {"Text1", &Windrichtung_Nord, &Windrichtung_Nord_Text, 'D', 0, 359.9, 'W', 'W', "FTZW", "TZW", nullptr, 'k', true, "Text19", false, 'd', 0, &Winkel_W_S, &Winkel_W_S_Text},
        {"Text19", &Umgebungstemperatur, &Umgebungstemperatur_Text, 'D', o, o, 0, 0, "", "TZ", "0F", 'k', true, "Text36", false, 'd', 0},
        {"Text36", &Bodentemp, &Bodentemp_Text, 'D', o, o, 0, 0, "", "T", "", '0', true, "Text37", false, 'd', 0},
        {"Text37", &Bodenart, &Bodenart_Text, 'D', o, o, 0, 0, "", "T", nullptr, '0', true, "Text14", false, 'd', 0},
        {"Text14", &Globalstrahlung, &Globalstrahlung_Text, 'D', o, 1370, 'R', 0, "FTZ", "TZ", nullptr, '0', true, "Text43", false, 'd', 0},
        {"Text43", &Bewoelkungsgrad, &Bewoelkungsgrad_Text, 'D', o, o, 0, 0, "", "T", nullptr, '0', true, "Text44", false, 'd', 0},
        {"Text44", &Feldlaenge, &Feldlaenge_Text, 'D', o, o, 0, 0, "", "T", nullptr, '0', true, "Text45", false, 'd', 0},
        {"Text45", &Hoehendifferenz, &Hoehendifferenz_Text, 'D', o, o, 0, 0, "", "T", "F", '0', true, "Text17", false, 'd', 0},
        {"Text17", &Netzfrequenz, &Netzfrequenz_Text, 'D', o, o, 0, 0, "", "TZ", nullptr, '0', true, "Text2", false, 'd', 5},
        {"Text2", &Emissionsverhaeltnis, &Emissionsverhaeltnis_Text, 'S', o, o, 0, 0, "", "T", nullptr, '0', true, "Text31", false, 'd', 5},
        {"Text31", &Absorptionsverhaeltnis, &Absorptionsverhaeltnis_Text, 'S', o, o, 0, 0, "", "T", nullptr, '0', true, "Combo3", false, 'd', 5},
        {"Text16", &Leitertemp, &Leitertemp_Text, 'D', -50, 500, 'B', 'C', "FTZ", "FTZ", "", 'k', true, "Text4", false, 'd', 0},
        {"Text18", &Stromstaerke, &Stromstaerke_Text, 'T', o, o, 0, 0, "", "TZ", nullptr, 'k', true, nullptr, false, 'd', 0},
        {"Text39", &Stromstaerke_Buendel, &Stromstaerke_Buendel_Text, 'T', o, o, 0, 0, "", "TZ", nullptr, 'k', true, nullptr, false, 'd', 0},
        {"Text7", &KniepunktTemperatur, &KniepunktTemperatur_Text, 'S', o, o, 0, 0, "", "TZ", nullptr, '0', true, "Text40", true, 'd', 0},
        {"Text23", &radialthermalconductivity_unter_KPT, &radialthermalconductivity_unter_KPT_Text, 'S', o, o, 0, 0, "", "TZ", nullptr, '0', true, "Text7", true, 'd', 0},
        {"Text40", &radialthermalconductivity_ueber_KPT, &radialthermalconductivity_ueber_KPT_Text, 'S', o, o, 0, 0, "", "TZ", nullptr, '0', true, "Text41", true, 'd', 0},
        {"Text41", &GMR, &GMR_Text, 'S', o, o, 0, 0, "", "TZ", nullptr, '0', true, "Text23", true, 'd', 0},
        {"Text5", &Temp_min, &Temp_min_Text, 'G', -50, 500, 'E', 'C', "FTZ", "FTZ", "", 'k', false, "Text6", false, 'd', 0},
        {"Text6", &Temp_max, &Temp_max_Text, 'G', -50, 500, 'E', 'C', "FTZ", "FTZ", "", 'k', false, "Combo1", false, 'd', 0},
        {"Text8", &Wind1_Wert, &Wind1, 'S', 0, 80, 'V', 'V', "FTZ", "FTZ", nullptr, 'k', false, "Text9", false, 'd', 0},
        {"Text9", &Wind2_Wert, &Wind2, 'S', 0, 80, 'V', 'V', "FTZ", "FTZ", nullptr, 'k', false, "Text10", false, 'd', 0},
        {"Text10", &Wind3_Wert, &Wind3, 'S', 0, 80, 'V', 'V', "FTZ", "FTZ", nullptr, 'k', false, "Text12", false, 'd', 0},
        {"Text12", &Wind4_Wert, &Wind4, 'S', 0, 80, 'V', 'V', "FTZ", "FTZ", nullptr, 'k', false, "Text13", false, 'd', 0},
        {"Text13", &Wind5_Wert, &Wind5, 'S', 0, 80, 'V', 'V', "FTZ", "FTZ", nullptr, 'k', false, "Text38", false, 'd', 0},
        {"Text38", &Wind6_Wert, &Wind6, 'S', 0, 80, 'V', 'V', "FTZ", "FTZ", nullptr, 'k', false, nullptr, false, 'd', 0},
        {"Text46", &Messwert_Strom, &Messwert_Strom_Text, 'M', o, o, 0, 0, "", "", nullptr, '9', false, nullptr, false, 'm', 0},
        {"Text47", &Messwert_Temperatur, &Messwert_Temperatur_Text, 'M', o, o, 0, 0, "", "", nullptr, '9', false, nullptr, false, 'd', 0},
    };
    // A reference to the static vector, so rows can be taken by reference in every test without
    // copies.
    return t;
}

// False for nullptr as well as for a missing letter, so a refusal row whose letters are nullptr or
// "" clears nothing.
bool Hat(const char* s, char c) { return s && std::string(s).find(c) != std::string::npos; }

// Reads any variant alternative as a double. An empty string twin reads as NaN, which compares
// unequal to 0, 9999 and Merker, so an emptied text number can never pass as one of them.
double Lesen(const Var& v) {
    return std::visit(
        [](auto* p) -> double {
            using P = std::remove_pointer_t<decltype(p)>;
            // The branch is chosen at compile time per alternative, so the string case and the
            // numeric case never have to compile for the wrong type.
            if constexpr (std::is_same_v<P, std::string>) {
                return p->empty() ? NAN : vb::CDbl(*p);
            } else {
                // Numeric alternatives widen to double; a float read back shows its
                // single-precision value, 0.449999988079071 for an entry of 0.45.
                return static_cast<double>(*p);
            }
        },
        v);
}

// Writes a double into whatever the variant points to: strings through vb::CStr, numbers by a
// cast, which holds Merker's 77 exactly in every integer type.
void Setzen(const Var& v, double wert) {
    std::visit(
        [wert](auto* p) {
            using P = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<P, std::string>)
                *p = vb::CStr(wert);
            else
                *p = static_cast<P>(wert);
        },
        v);
}

// A number written with the locale's separator.
std::string Z(double wert) { return vb::CStr(wert); }

// Written into each field's variable before a change; none of the tested texts produce it, so
// finding 77 afterwards shows the field kept the variable as it was.
constexpr double Merker = 77;  // the number before a change, to see what is kept

// A bare form holding one text box per table row plus only the controls the field rules reach, so
// each field can be driven on its own without the whole input window.
class Form1Felder : public ::testing::Test {
protected:
    // Collects each message box as title, prompt and style instead of showing it; tests clear it
    // before the change they check.
    sys::RecordingUi ui;
    ui::Form fenster{"Form1"};
    // Plain pointers to controls owned by fenster; they stay valid until Unload in TearDown.
    ui::CommandButton* anderes = nullptr;
    ui::Label* hinweis = nullptr;
    ui::CheckBox* check1 = nullptr;

    // Separator, language and markers are set before the boxes are connected and shown.
    // Leitertemp_Merker -1 with Stromstaerke_Merker 0 selects the temperature mode for Text5 and
    // Text6, as the mode test also does, and the other two markers at 0 keep the ground
    // temperature from following the ambient one.
    void SetUp() override {
        // Comma locale, the one the table's texts such as "0,45" are written for.
        Trenner(',');
        // German messages unless a test switches to 2.
        LangId = 1;
        Leitertemp_Merker = -1;
        Stromstaerke_Merker = 0;
        Umgebungstemperaturmerker = 0;
        rechnung_kirn_merker = 0;
        // One box per table row, named like the row, so Box(s.feld) finds it.
        for (const Soll& s : Tabelle()) fenster.Own(std::make_unique<ui::TextBox>(&fenster, s.feld));
        // Enter targets that are not rows of the table: Text4 follows Text16, Combo1 follows Text6
        // and Combo3 follows Text31.
        fenster.Own(std::make_unique<ui::TextBox>(&fenster, "Text4"));
        fenster.Own(std::make_unique<ui::ComboBox>(&fenster, "Combo1"));
        fenster.Own(std::make_unique<ui::ComboBox>(&fenster, "Combo3"));
        auto a = std::make_unique<ui::CommandButton>(&fenster, "Anderes");
        anderes = a.get();
        fenster.Own(std::move(a));
        // The notice the rows' hinweis column refers to, created with the index 55.
        auto h = std::make_unique<ui::Label>(&fenster, "Label1", 55);
        hinweis = h.get();
        fenster.Own(std::move(h));
        auto c = std::make_unique<ui::CheckBox>(&fenster, "Check1");
        check1 = c.get();
        fenster.Own(std::move(c));
        // Called only after every control a rule may reach exists, and before Show.
        Form1_Felder_verbinden(fenster);
        fenster.Show();
    }
    // Unload before the separator reset; 0 returns the separator to its normal state, as the
    // Trenner struct also does.
    void TearDown() override {
        fenster.Unload();
        vb::SetDecimalSeparatorForTest(0);
    }
    // The vb separator and Punkt_Komma_Format_merker change together, 1 for comma and 2 for point,
    // so both settings always agree within a test.
    static void Trenner(char t) {
        vb::SetDecimalSeparatorForTest(t);
        Punkt_Komma_Format_merker = t == ',' ? 1 : 2;
    }

    ui::TextBox& Box(const char* name) { return fenster.Get<ui::TextBox>(name); }

    // The field empty, the focus elsewhere, the notice hidden, markers in the variables.
    ui::TextBox& Vorbereiten(const Soll& s) {
        // The focus is moved off the field first, so a later check can see whether the field's
        // rule put the focus back on its box.
        anderes->SetFocus();
        ui::TextBox& box = Box(s.feld);
        // Emptying the box runs the field's own rule, so the markers are written only afterwards,
        // or that rule would overwrite them.
        box.SetText("");
        Setzen(s.zahl, Merker);
        *s.zwilling = "x";
        if (s.winkel) {
            *s.winkel = Merker;
            *s.winkel_text = "x";
        }
        // Notice and recorded messages are reset last, so each check sees only what the next
        // change produces.
        hinweis->SetVisible(false);
        ui.messages.clear();
        return box;
    }

    // Exactly one message must appear, in the language LangId selects, styled as a critical box
    // with an OK button.
    void Meldung_pruefen(char schluessel) {
        ASSERT_EQ(ui.messages.size(), 1u);
        const Text& m = Meldungen.at(schluessel);
        EXPECT_EQ(ui.messages[0].title, LangId == 2 ? m.titel_en : m.titel_de);
        EXPECT_EQ(ui.messages[0].prompt, LangId == 2 ? m.text_en : m.text_de);
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
    }

    // What a refusal leaves: the named clearings, the focus on the field.
    void Abgelehnt(const Soll& s, ui::TextBox& box, const char* leert, const std::string& text) {
        if (Hat(leert, 'Z'))
            EXPECT_EQ(Lesen(s.zahl), 0);
        else
            EXPECT_EQ(Lesen(s.zahl), Merker);
        EXPECT_EQ(*s.zwilling, Hat(leert, 'T') ? "" : text);
        EXPECT_EQ(box.Text(), Hat(leert, 'F') ? "" : text);
        if (s.winkel) {
            EXPECT_EQ(*s.winkel, Hat(leert, 'W') ? 0 : Merker);
            EXPECT_EQ(*s.winkel_text, Hat(leert, 'W') ? "" : "x");
        }
        // After every refusal, the focus is back in the refused box.
        EXPECT_TRUE(box.HasFocus());
        EXPECT_EQ(hinweis->Visible(), s.hinweis);
    }
};

// The table here and Form1_Felder must list the same fields: equal sizes, and every name found as
// a row.
TEST_F(Form1Felder, TheTableHoldsEveryFieldOnce) {
    ASSERT_EQ(Form1_Felder.size(), Tabelle().size());
    for (const Soll& s : Tabelle()) EXPECT_GE(Form1_Feld_Zeile(s.feld), 0) << s.feld;
}

// One valid entry per field, then each present range end, which must lie inside its range.
TEST_F(Form1Felder, AcceptedValuesAreStoredInTheFieldsPrecision) {
    for (const Soll& s : Tabelle()) {
        SCOPED_TRACE(s.feld);
        ui::TextBox& box = Vorbereiten(s);
        // The two-character digit fields cannot hold "0,45", so they are given "7".
        const std::string text = s.laenge == 2 ? "7" : "0,45";
        box.SetText(text);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(*s.zwilling, text);
        switch (s.genau) {
            case 'D': EXPECT_EQ(Lesen(s.zahl), 0.45); break;
            case 'S':
            case 'M': EXPECT_NEAR(Lesen(s.zahl), 0.449999988079071, 1e-15); break;
            case 'G': EXPECT_EQ(Lesen(s.zahl), s.laenge == 2 ? 7 : 0); break;
            case 'T': EXPECT_EQ(*std::get<std::string*>(s.zahl), "0,45"); break;
        }
        EXPECT_EQ(hinweis->Visible(), s.hinweis);
        // Both ends of a range are inside it.
        for (const std::optional<double>& ende : {s.min, s.max}) {
            if (!ende) continue;
            ui.messages.clear();
            // Z writes the end with the locale separator, so the end is typed exactly as a user
            // would type it.
            box.SetText(Z(*ende));
            EXPECT_TRUE(ui.messages.empty()) << *ende;
            EXPECT_EQ(Lesen(s.zahl), *ende);
        }
    }
}

// The 'G' fields round halves to the even neighbour: 12,5 gives 12, 13,5 gives 14, ,5 gives 0, and
// 9,6 rounds to the nearest, 10.
TEST_F(Form1Felder, WholeNumbersRoundHalvesToTheEvenNeighbour) {
    for (const Soll& s : Tabelle()) {
        if (s.genau != 'G') continue;
        SCOPED_TRACE(s.feld);
        ui::TextBox& box = Vorbereiten(s);
        // The two-character fields hold a fraction only without its integer digit.
        const std::vector<std::pair<const char*, double>> faelle =
            s.laenge == 2 ? std::vector<std::pair<const char*, double>>{{",5", 0}, {"1,", 1}}
                          : std::vector<std::pair<const char*, double>>{{"12,5", 12}, {"13,5", 14}, {",5", 0}, {"9,6", 10}};
        for (auto [text, wert] : faelle) {
            box.SetText(text);
            EXPECT_EQ(Lesen(s.zahl), wert) << text;
        }
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(Form1Felder, ValuesOutsideTheRangeAreRefusedWithTheirMessageInBothLanguages) {
    // Every range end of every row, once per language, since the messages differ by LangId.
    for (int lang : {1, 2}) {
        LangId = static_cast<int16_t>(lang);
        for (const Soll& s : Tabelle()) {
            for (bool oben : {true, false}) {
                const std::optional<double>& ende = oben ? s.max : s.min;
                if (!ende) continue;
                SCOPED_TRACE(std::string(s.feld) + (oben ? " above" : " below") + " LangId " + std::to_string(lang));
                ui::TextBox& box = Vorbereiten(s);
                // A whole-number field rounds first: 1.5 beyond the end stays beyond it.
                const double schritt = s.genau == 'G' ? 1.5 : 0.5;
                // The text is kept so that Abgelehnt can compare it with what the box and the twin
                // still hold.
                const std::string text = Z(oben ? *ende + schritt : *ende - schritt);
                box.SetText(text);
                Meldung_pruefen(oben ? s.ueber : s.unter);
                Abgelehnt(s, box, s.aus, text);
            }
        }
    }
}

// Each field gets a text that cannot be a number: the rows with a measured value take 9999 without
// a message, and all others refuse it with 'A'.
TEST_F(Form1Felder, TextsThatAreNoNumberAreRefusedOrCountAsNoMeasuredValue) {
    for (int lang : {1, 2}) {
        LangId = static_cast<int16_t>(lang);
        for (const Soll& s : Tabelle()) {
            SCOPED_TRACE(std::string(s.feld) + " LangId " + std::to_string(lang));
            ui::TextBox& box = Vorbereiten(s);
            // "ab" for the two-character fields, which would cut "abc".
            const std::string text = s.laenge == 2 ? "ab" : "abc";
            box.SetText(text);
            if (s.genau == 'M') {
                EXPECT_TRUE(ui.messages.empty());
                EXPECT_EQ(Lesen(s.zahl), 9999);
                EXPECT_EQ(*s.zwilling, text);
                EXPECT_FALSE(hinweis->Visible());
                continue;
            }
            Meldung_pruefen('A');
            Abgelehnt(s, box, s.keine, text);
            // A text-number field resets its number text to "0" on refusal, whatever its clearing
            // letters say.
            if (s.genau == 'T') EXPECT_EQ(*std::get<std::string*>(s.zahl), "0");
        }
    }
}

// "7" first fills the twin, then Merker replaces the number, so after the box is emptied the leer
// column can be read off: 0 for '0', 9999 for '9', 77 kept for 'k'.
TEST_F(Form1Felder, AnEmptyTextEmptiesTheTwinAndSetsOrKeepsTheNumber) {
    for (const Soll& s : Tabelle()) {
        SCOPED_TRACE(s.feld);
        ui::TextBox& box = Vorbereiten(s);
        box.SetText("7");
        Setzen(s.zahl, Merker);
        hinweis->SetVisible(false);
        box.SetText("");
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(*s.zwilling, "");
        EXPECT_EQ(Lesen(s.zahl), s.leer == '0' ? 0 : s.leer == '9' ? 9999 : Merker);
        EXPECT_EQ(hinweis->Visible(), s.hinweis);
    }
}

// A lone minus set by code is let stand only where the row has a minus string. '0' sets the number
// to 0, and 'F' is the only case that takes the focus back to the box.
TEST_F(Form1Felder, ALoneMinusSetByCodeIsLetStandOnlyWhereTolerated) {
    for (const Soll& s : Tabelle()) {
        if (s.laenge == 2) continue;  // the digit fields cannot hold a minus typed or pasted alike
        SCOPED_TRACE(s.feld);
        ui::TextBox& box = Vorbereiten(s);
        box.SetText("-");
        if (s.genau == 'M') {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(Lesen(s.zahl), 9999);
        } else if (!s.minus) {
            Meldung_pruefen('A');
            Abgelehnt(s, box, s.keine, "-");
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(*s.zwilling, "-");
            EXPECT_EQ(box.Text(), "-");
            EXPECT_EQ(Lesen(s.zahl), Hat(s.minus, '0') ? 0 : Merker);
            EXPECT_EQ(box.HasFocus(), Hat(s.minus, 'F'));
            EXPECT_EQ(hinweis->Visible(), s.hinweis);
        }
    }
}

// In each locale only its own separator makes a number, and the other character must be refused
// rather than skipped as a group separator.
TEST_F(Form1Felder, OnlyTheLocalesSeparatorMakesANumberNeverAGroupSeparator) {
    for (char sep : {',', '.'}) {
        Trenner(sep);
        const char anderer = sep == ',' ? '.' : ',';
        for (const Soll& s : Tabelle()) {
            SCOPED_TRACE(std::string(s.feld) + " separator " + sep);
            ui::TextBox& box = Vorbereiten(s);
            const std::string vorn = s.laenge == 2 ? "" : "1";
            box.SetText(vorn + sep + "5");
            EXPECT_TRUE(ui.messages.empty());
            const double wert = s.laenge == 2 ? 0.5 : 1.5;
            switch (s.genau) {
                // "1,5" rounds to 2, since halves go to the even neighbour; ",5" in a digit field
                // rounds to 0.
                case 'G': EXPECT_EQ(Lesen(s.zahl), s.laenge == 2 ? 0 : 2); break;
                case 'T': EXPECT_EQ(*std::get<std::string*>(s.zahl), vorn + sep + "5"); break;
                default: EXPECT_EQ(Lesen(s.zahl), wert);
            }
            ui.messages.clear();
            box.SetText(vorn + anderer + "5");
            // Skipping the foreign separator would read "1.5" as 15; that result must never
            // appear, whatever the field does instead.
            EXPECT_NE(Lesen(s.zahl), 15);
            if (s.genau == 'M') {
                EXPECT_EQ(Lesen(s.zahl), 9999);
                EXPECT_TRUE(ui.messages.empty());
            } else {
                Meldung_pruefen('A');
            }
        }
    }
}

// Enter (13) and Tab (9) both follow the row's weiter chain.
TEST_F(Form1Felder, TabAndEnterLeadAlongTheChain) {
    for (int16_t taste : {int16_t{13}, int16_t{9}}) {
        for (const Soll& s : Tabelle()) {
            SCOPED_TRACE(std::string(s.feld) + " key " + std::to_string(taste));
            ui::TextBox& box = Vorbereiten(s);
            box.SetFocus();
            // The key as it is left after the box's handlers have run; 0 means the handler dropped
            // it.
            const int16_t rest = box.UserKeyPress(taste);
            // The decimal filter and the minute's filter drop the key after the move.
            EXPECT_EQ(rest, s.tasten == 'd' || s.tasten == 'Z' ? 0 : taste);
            if (s.weiter)
                EXPECT_TRUE(fenster.Find(s.weiter)->HasFocus());
            else
                EXPECT_TRUE(box.HasFocus());
            // For rows that move only to an enabled target: with the target disabled, the same key
            // must leave the focus in the box.
            if (s.wenn_aktiv) {
                ui::Control* ziel = fenster.Find(s.weiter);
                ziel->SetEnabled(false);
                box.SetFocus();
                box.UserKeyPress(taste);
                EXPECT_TRUE(box.HasFocus());
                ziel->SetEnabled(true);
            }
        }
    }
}

// Each key goes through the row's own KeyPress handler, then a long text checks the length limit.
TEST_F(Form1Felder, KeyFiltersAndLengthLimits) {
    // key, and which filters let it pass: d decimal, z/Z digits, m measured current
    const std::vector<std::pair<char, const char*>> tasten{
        {'5', "dzZm"}, {'a', ""}, {'-', "dm"}, {',', "dm"}, {'.', ""}, {'+', ""}, {'e', ""}, {'\b', "dzZm"}};
    for (const Soll& s : Tabelle()) {
        SCOPED_TRACE(s.feld);
        for (auto [taste, frei] : tasten) {
            ui::TextBox& box = Vorbereiten(s);
            box.SetFocus();
            int16_t k = static_cast<int16_t>(taste == '\b' ? 8 : taste);
            // Called directly with k by reference; the handler sets k to 0 to drop the key.
            Form1_Feld_KeyPress(Form1_Feld_Zeile(s.feld), box, k);
            // A key passes exactly when the row's filter letter is in its list: '-' and ',' only
            // through 'd' and 'm', digits and Backspace through all four, letters through none.
            EXPECT_EQ(k != 0, Hat(frei, s.tasten)) << "key " << taste;
            // Only the decimal filter explains the refused point.
            EXPECT_EQ(ui.messages.size(), taste == '.' && s.tasten == 'd' ? 1u : 0u) << "key " << taste;
        }
        if (s.max) continue;  // the long text would be refused as out of range
        ui::TextBox& box = Vorbereiten(s);
        box.SetText("1234567");
        // A limit of 2 keeps "12"; a limit of 5 keeps "12345"; rows with 0 keep all seven
        // characters.
        EXPECT_EQ(box.Text(), s.laenge ? std::string("1234567").substr(0, static_cast<std::size_t>(s.laenge)) : "1234567");
    }
}

// An entry typed key by key that may still become valid is judged only when the box is left, or at
// the key that puts it beyond the maximum.
TEST_F(Form1Felder, TypedEntriesThatMayStillBecomeValidWaitForTheBoxToBeLeft) {
    for (const Soll& s : Tabelle()) {
        // Measured values never refuse, and the digit filters drop '-', so only rows with the
        // decimal filter can type these texts.
        if (s.genau == 'M' || s.tasten != 'd') continue;
        SCOPED_TRACE(s.feld);
        // A lone minus: no message while typing; leaving judges it.
        ui::TextBox& box = Vorbereiten(s);
        box.SetFocus();
        box.UserType("-");
        EXPECT_TRUE(ui.messages.empty());
        // Tab leaves the box, and leaving is when the lone minus is judged.
        box.UserKeyPress(9);
        if (s.minus) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(*s.zwilling, "-");
        } else {
            Meldung_pruefen('A');
            EXPECT_TRUE(box.HasFocus());
            EXPECT_EQ(*s.zwilling, "");
        }
        // A value below the minimum: judged when the focus goes elsewhere.
        if (s.min) {
            Vorbereiten(s);
            box.SetFocus();
            const std::string text = *s.min == 0 ? "-5" : "-60";
            box.UserType(text);
            EXPECT_TRUE(ui.messages.empty());
            anderes->SetFocus();
            Meldung_pruefen(s.unter);
            Abgelehnt(s, box, s.aus, text);
        }
        // Above the maximum: judged on the key that crosses it.
        if (s.max) {
            Vorbereiten(s);
            box.SetFocus();
            // One past the rounded-up maximum: 4500 gives "4501", 359.9 gives "361" and 80 gives
            // "81". All but the last character stay in range; the last key crosses the end and
            // must bring the message at once.
            const std::string text = std::to_string(static_cast<long>(std::ceil(*s.max)) + 1);
            box.UserType(text.substr(0, text.size() - 1));
            EXPECT_TRUE(ui.messages.empty());
            box.UserType(text.substr(text.size() - 1));
            Meldung_pruefen(s.ueber);
        }
    }
}

// Form1_Felder_abschliessen judges every entry still waiting and returns false when one of them is
// refused. The lone minus in Text16 is tolerated and does not wait; the one in Text1 is refused,
// and a second call finds nothing left to judge.
TEST_F(Form1Felder, TheTabChangeFinishesEveryEntryStillBeingTyped) {
    ui::TextBox& text1 = Box("Text1");
    ui::TextBox& text16 = Box("Text16");
    text16.SetFocus();
    text16.UserType("-");  // tolerated: nothing waits
    text1.SetFocus();
    text1.UserType("-");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Form1_Felder_abschliessen(fenster));
    Meldung_pruefen('A');
    EXPECT_EQ(Windrichtung_Nord_Text, "");
    ui.messages.clear();
    EXPECT_TRUE(Form1_Felder_abschliessen(fenster));  // judged once only
    EXPECT_TRUE(ui.messages.empty());
}

// Runs on the real input window rather than the bare form of Form1Felder.
class Form1Registerwechsel : public Form1Test {};

// In the window itself, as the user selects another tab: an entry still waiting is
// judged with its message, once.
TEST_F(Form1Registerwechsel, SelectingATabFinishesAnEntryStillBeingTyped) {
    LangId = 1;
    Form1& f = Gezeigt();
    f.Check5.SetValue(1);
    f.Text1.SetFocus();
    f.Text1.UserType("-");
    ui.clear();
    // Selecting the tab judges the waiting minus in Text1: one message, the twin emptied, yet the
    // tab still changes to 1.
    f.SSTab1.UserSelectTab(1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !");
    EXPECT_EQ(f.SSTab1.Tab(), 1);
    EXPECT_EQ(Windrichtung_Nord_Text, "");
    ui.clear();
    // Going back to tab 0 brings no second message, because the entry was judged once.
    f.SSTab1.UserSelectTab(0);
    EXPECT_TRUE(ui.messages.empty());
}

// Derived texts and values are computed from the stored number, not from the typed text. Text27
// stores 45.3 in single precision, so the angle is 45.3f minus 180, which gives -134.700000762939.
// Text1 stores a double, so 45 gives exactly -135 and 359.9 gives 179.9.
TEST_F(Form1Felder, AnglesAndCurrentTextsComeFromTheStoredValuesExactly) {
    for (char sep : {'.', ','}) {
        Trenner(sep);
        auto t = [sep](std::string s) {
            for (char& c : s)
                if (c == '.') c = sep;
            return s;
        };
        Box("Text27").SetText(t("45.3"));
        EXPECT_EQ(Winkel_S_S_Text, t("-134.700000762939"));
        EXPECT_EQ(Winkel_S_S, static_cast<double>(45.3f) - 180);
        Box("Text1").SetText("45");
        EXPECT_EQ(Winkel_W_S, -135);
        EXPECT_EQ(Winkel_W_S_Text, "-135");
        Box("Text1").SetText(t("359.9"));
        EXPECT_EQ(Winkel_W_S_Text, t("179.9"));
        // The current texts are rewritten from their values: "1e3" becomes "1000" and "2.5E1"
        // becomes "25".
        Box("Text18").SetText("1e3");
        EXPECT_EQ(Stromstaerke, "1000");
        Box("Text39").SetText(t("2.5E1"));
        EXPECT_EQ(Stromstaerke_Buendel, "25");
        // Text2 shows its value with three decimals, and the stored single is 0.845000028610229.
        Box("Text2").SetText(t("0.84545"));
        EXPECT_EQ(Box("Text2").Text(), t("0.845"));
        EXPECT_NEAR(Emissionsverhaeltnis, 0.845000028610229, 1e-15);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Text5 and Text6 store into different variables, with different ends, depending on which quantity
// the markers select.
TEST_F(Form1Felder, RangeEndsFollowTheCalculatedQuantity) {
    ui::TextBox& text5 = Box("Text5");
    ui::TextBox& text6 = Box("Text6");
    // Temperature given (the set-up): rounding, then the two limits.
    for (auto [text, wert] : std::vector<std::pair<const char*, double>>{{"20,5", 20}, {"21,5", 22}, {"500,5", 500}}) {
        text5.SetText(text);
        EXPECT_EQ(Temp_min, wert);
    }
    EXPECT_TRUE(ui.messages.empty());
    text5.SetText("501,5");
    Meldung_pruefen('E');
    ui.messages.clear();
    text5.SetText("-70");
    Meldung_pruefen('C');

    // A current given: no lower end, at most 1000000 A, a lone minus is no number.
    Leitertemp_Merker = 0;
    Stromstaerke_Merker = -1;
    Temp_max = Merker;
    ui.messages.clear();
    for (auto [text, wert] : std::vector<std::pair<const char*, double>>{{"1000000", 1e6}, {"-100", -100}, {"40000", 40000}}) {
        text6.SetText(text);
        EXPECT_EQ(Strom_max, wert);
        EXPECT_EQ(Strom_max_Text, text);
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Temp_max, Merker);
    text6.SetText("1000001");
    Meldung_pruefen('F');
    EXPECT_EQ(Strom_max, 0);
    EXPECT_EQ(text6.Text(), "");
    ui.messages.clear();
    text6.SetText("-");
    Meldung_pruefen('A');

    // No calculated quantity: nothing is stored.
    Stromstaerke_Merker = 0;
    Strom_min_Text = Temp_min_Text = "x";
    ui.messages.clear();
    text5.SetText("abc");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Strom_min_Text, "x");
    EXPECT_EQ(Temp_min_Text, "x");
}

// The range ends take the range of the quantity the rows vary: the conductor temperature,
// the ambient temperature while the ground is tied to the air (Check1), or the current.
// Per mode, box and language: both ends and a half beyond them (the whole number it rounds
// to) are taken, the next whole number beyond is refused with the mode's message, the box
// emptied with its twin and number, the focus on it.
TEST_F(Form1Felder, RangeEndsTakeTheRangeOfTheQuantityTheRowsVary) {
    // One mode of the rows: which markers select it, the ends that follow from it, and its message
    // keys.
    struct Art {
        const char* name;
        bool strom;
        int16_t umgebung;
        std::optional<double> min, max;
        char ueber, unter;
    };
    const Art arten[] = {
        {"conductor temperature", false, 0, -50, 500, 'E', 'C'},
        {"ambient temperature", false, 1, -50, 60, 'U', 'U'},
        {"current", true, 0, o, 1000000, 'F', 0},
        {"current, ground tied to the air", true, 1, o, 1000000, 'F', 0},
    };
    for (const Art& art : arten) {
        // Exactly one of the two markers is -1, and it picks current or temperature;
        // Umgebungstemperaturmerker 1 picks the ambient range of -50 to 60.
        Leitertemp_Merker = art.strom ? 0 : -1;
        Stromstaerke_Merker = art.strom ? -1 : 0;
        Umgebungstemperaturmerker = art.umgebung;
        for (const char* name : {"Text5", "Text6"}) {
            const bool unten = std::string(name) == "Text5";
            double* zahl = art.strom ? (unten ? &Strom_min : &Strom_max) : (unten ? &Temp_min : &Temp_max);
            std::string* zwilling =
                art.strom ? (unten ? &Strom_min_Text : &Strom_max_Text) : (unten ? &Temp_min_Text : &Temp_max_Text);
            // A row built for the mode, with the mode's variables, so Vorbereiten and Abgelehnt
            // work on it as on a table row; it has no angle and no Enter target.
            const Soll feld{name, zahl, zwilling, 'G', art.min, art.max, art.ueber, art.unter, "FTZ", "FTZ", "", 'k',
                            false, nullptr, false, 'd', 0};
            for (int lang : {1, 2}) {
                LangId = static_cast<int16_t>(lang);
                for (bool oben : {false, true}) {
                    const std::optional<double>& ende = oben ? art.max : art.min;
                    if (!ende) continue;
                    const double richtung = oben ? 1 : -1;
                    // The end itself, and half a unit beyond it, which rounds back to the end
                    // (halves go to the even neighbour: -50.5 and 60.5 and 500.5 are even ends).
                    for (const double wert : {*ende, *ende + richtung * 0.5}) {
                        SCOPED_TRACE(std::string(art.name) + " " + name + " " + Z(wert) + " LangId " +
                                     std::to_string(lang));
                        ui::TextBox& box = Vorbereiten(feld);
                        box.SetText(Z(wert));
                        EXPECT_TRUE(ui.messages.empty());
                        EXPECT_EQ(*zahl, *ende);
                        EXPECT_EQ(box.Text(), Z(wert));
                    }
                    // Just outside: the next whole number, and six tenths beyond the end.
                    for (const double wert : {*ende + richtung, *ende + richtung * 0.6}) {
                        SCOPED_TRACE(std::string(art.name) + " " + name + " " + Z(wert) + " LangId " +
                                     std::to_string(lang));
                        ui::TextBox& box = Vorbereiten(feld);
                        const std::string text = Z(wert);
                        box.SetText(text);
                        Meldung_pruefen(oben ? art.ueber : art.unter);
                        Abgelehnt(feld, box, "FTZ", text);
                    }
                }
            }
        }
    }
}

// The fields of physical quantities take their ends from the one table of physical
// ranges, and their messages name those ends: per field and end, a value just inside is
// taken, one just outside (for a whole-number field one beyond) refused with the text.
// The current and the radiation have no lower end in these fields.
TEST_F(Form1Felder, PhysicalQuantitiesAreBoundedByTheTableAndTheirMessagesNameItsEnds) {
    using testing_support::Ende_Text;
    struct Meldung {
        std::string titel, text;
    };
    namespace P = physikalisch;
    // The wind message names the table range's minimum and maximum, formatted by Ende_Text, and is
    // the same for either end.
    const auto wind = [](const Physikalischer_Bereich& b, bool, int lang) {
        return lang == 1 ? Meldung{" Fehlerhafte Eingabe",
                                "Die Eingabe für die Windgeschwindigkeit liegt nicht innerhalb der Berechnungsbandbreite "
                                "von " + Ende_Text(b.min) + " bis " + Ende_Text(b.max) +
                                    " m/s !\r\nGeben Sie bitte einen geringeren Wert ein"}
                         : Meldung{"Input incorrect !", "The input for the windspeed isn't within the range of " +
                                                         Ende_Text(b.min) + " to " + Ende_Text(b.max) +
                                                         " m/s !\r\nPlease correct your input !"};
    };
    // Returns a builder for the given comparison word: Text16 writes ">" and Text5 and Text6 write
    // "größer". The text for the lower end is the same in both.
    const auto temperatur = [](const char* groesser) {
        return [groesser](const Physikalischer_Bereich& b, bool oben, int lang) {
            if (oben)
                return lang == 1 ? Meldung{"Fehlerhafte Eingabe", std::string("Eingegebener Wert ") + groesser + " " +
                                                                   Ende_Text(b.max) +
                                                                   " °C. Korrigieren Sie bitte die Eingabe !"}
                                 : Meldung{"Incorrect Input", "Input value higher than " + Ende_Text(b.max) +
                                                               " °C. Please correct your input !"};
            return lang == 1 ? Meldung{" Fehlerhafte Eingabe",
                                    "Eingegebener Wert < " + Ende_Text(b.min) + " °C. Korrigieren Sie bitte die Eingabe !"}
                             : Meldung{"Incorrect Input",
                                    "Input value lower than " + Ende_Text(b.min) + " °C. Please correct your input !"};
        };
    };
    // With a current given, only the upper end exists, so the message names the maximum alone.
    const auto strom = [](const Physikalischer_Bereich& b, bool, int lang) {
        return lang == 1 ? Meldung{" Fehlerhafte Eingabe", "Eingegebener Wert größer als " + Ende_Text(b.max) +
                                                            " A. Korrigieren Sie bitte die Eingabe !"}
                         : Meldung{"Incorrect Input",
                                "Input value higher than " + Ende_Text(b.max) + " A. Please correct your input !"};
    };
    const auto strahlung = [](const Physikalischer_Bereich& b, bool, int lang) {
        return lang == 1 ? Meldung{" Fehlerhafte Eingabe",
                                   "Maximalwert für die Globalstrahlung beträgt " + Ende_Text(b.max) +
                                       " W /qm !\r\n=Solarkonstante bei senkrechtem Strahleneinfall\r\nohne "
                                       "Schwächung durch Erdatmosphäre!\r\nGeben Sie bitte einen geringeren Wert ein"}
                         : Meldung{"Incorrect input", "Maximum value for solar heating is " + Ende_Text(b.max) +
                                                          " W /qm !\r\nPlease use a value beneath the maximum value !"};
    };
    struct Feld {
        const char* name;
        const Physikalischer_Bereich& bereich;
        bool strom;  // a range end while the current is given: no lower end
        std::function<Meldung(const Physikalischer_Bereich&, bool, int)> meldung;
        bool ohne_min = false;  // the field tests the maximum only
    };
    const Feld felder[] = {
        {"Text11", P::Windgeschwindigkeit, false, wind},  {"Text8", P::Windgeschwindigkeit, false, wind},
        {"Text9", P::Windgeschwindigkeit, false, wind},   {"Text10", P::Windgeschwindigkeit, false, wind},
        {"Text12", P::Windgeschwindigkeit, false, wind},  {"Text13", P::Windgeschwindigkeit, false, wind},
        {"Text38", P::Windgeschwindigkeit, false, wind},  {"Text16", P::Leitertemperatur, false, temperatur(">")},
        {"Text5", P::Leitertemperatur, false, temperatur("größer")},
        {"Text6", P::Leitertemperatur, false, temperatur("größer")},
        {"Text5", P::Stromstaerke, true, strom},          {"Text6", P::Stromstaerke, true, strom},
        {"Text14", P::Globalstrahlung, false, strahlung, true},
    };
    for (const Feld& feld : felder) {
        // The table row is looked up through Form1_Feld_Zeile, which holds only while both lists
        // keep the same order.
        const Soll& s = Tabelle()[Form1_Feld_Zeile(feld.name)];
        Leitertemp_Merker = feld.strom ? 0 : -1;
        Stromstaerke_Merker = feld.strom ? -1 : 0;
        // In current mode Text5 and Text6 write Strom_min and Strom_max, not the row's temperature
        // variable.
        const Var zahl = feld.strom ? Var(std::string(feld.name) == "Text5" ? &Strom_min : &Strom_max) : s.zahl;
        for (const testing_support::Randwert& r : testing_support::Randwerte(feld.bereich)) {
            // Current and radiation have no lower end in these fields, so values below the range
            // are not tried.
            if ((feld.strom || feld.ohne_min) && !r.oben) continue;
            // A whole-number field would round a value just outside back onto the end, so its
            // outside cases use max + 1 and min - 1 instead.
            const double wert = s.genau == 'G' && !r.innen ? (r.oben ? feld.bereich.max + 1 : feld.bereich.min - 1) : r.wert;
            for (int lang : {1, 2}) {
                SCOPED_TRACE(std::string(feld.name) + " " + Z(wert) + " LangId " + std::to_string(lang));
                LangId = static_cast<int16_t>(lang);
                ui::TextBox& box = Vorbereiten(s);
                box.SetText(Z(wert));
                if (r.innen) {
                    EXPECT_TRUE(ui.messages.empty());
                    // Single-precision rows store the value cast to float, so the expectation is
                    // cast the same way.
                    EXPECT_EQ(Lesen(zahl), s.genau == 'S' ? static_cast<double>(static_cast<float>(wert)) : wert);
                    continue;
                }
                ASSERT_EQ(ui.messages.size(), 1u);
                const Meldung m = feld.meldung(feld.bereich, r.oben, lang);
                EXPECT_EQ(ui.messages[0].title, m.titel);
                EXPECT_EQ(ui.messages[0].prompt, m.text);
            }
        }
    }
}

// Text36 takes Text19's text only while Check1 is set and rechnung_kirn_merker is 1; with either
// one missing, Text36 stays empty.
TEST_F(Form1Felder, GroundTemperatureFollowsTheAmbientOneOnlyWithCheck1AndKirn) {
    ui::TextBox& text19 = Box("Text19");
    check1->SetValue(1);
    text19.SetText("12,5");
    EXPECT_EQ(Box("Text36").Text(), "");
    rechnung_kirn_merker = 1;
    text19.SetText("13,5");
    EXPECT_EQ(Box("Text36").Text(), "13,5");
    EXPECT_EQ(Bodentemp, 13.5);
    text19.SetText("");  // an empty text is copied as well
    EXPECT_EQ(Box("Text36").Text(), "");
    check1->SetValue(0);
    text19.SetText("4");
    EXPECT_EQ(Box("Text36").Text(), "");
}

}  // namespace

// ---- on the input window itself ----

namespace {

using Form1Fenster = Form1Test;

// Every row's box, found by name and index, must exist in the real window and be a TextBox, and
// every Enter target must exist too.
TEST_F(Form1Fenster, EveryRowAndEnterTargetIsAControlOfTheInputWindow) {
    Form1& f = F();
    for (const Form1_Feld& z : Form1_Felder) {
        EXPECT_NE(dynamic_cast<ui::TextBox*>(f.Find(z.name, z.index)), nullptr) << z.name;
        if (z.weiter) EXPECT_NE(f.Find(z.weiter), nullptr) << z.weiter;
    }
    EXPECT_NE(f.Find("Label1", 55), nullptr);
    EXPECT_NE(dynamic_cast<ui::CheckBox*>(f.Find("Check1")), nullptr);
}

// After a reset, connecting the real window must not bring a message. Typing -12,5 and pressing
// Enter stores the number, moves along the chain from Text19 to Text36, and shows the notice,
// since Text19's row asks for it.
TEST_F(Form1Fenster, ConnectedFieldsTakeTheResetAndTypedInputWithoutAWrongMessage) {
    Form1& f = Gezeigt();
    Form1_Felder_verbinden(f);
    M01_Eingabe_zuruecksetzen();
    EXPECT_TRUE(ui.messages.empty());
    f.Text19.SetFocus();
    f.Text19.UserType("-12,5");
    f.Text19.UserKeyPress(13);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Umgebungstemperatur, -12.5);
    EXPECT_TRUE(f.Text36.HasFocus());
    EXPECT_TRUE(f.Label1(55).Visible());
}

}  // namespace
