// The one number rule of every number box: what counts as a number in either locale,
// the start of a number, single precision, and the short-circuit window on that rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "frame/mod01.h"
#include "frame/number_field_rule.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_form1.h"

namespace {

struct Trenner {
    explicit Trenner(char t) {
        vb::SetDecimalSeparatorForTest(t);
        Punkt_Komma_Format_merker = t == ',' ? 1 : 2;
    }
    ~Trenner() { vb::SetDecimalSeparatorForTest(0); }
};

// Texts written with ',' as the decimal separator and '.' as the other one; the
// cases are run in both locales with the two characters exchanged.
struct Fall {
    const char* text;
    std::optional<double> wert;
};
const std::vector<Fall> Faelle{
    {"0", 0.0},         {"15", 15.0},      {"-15", -15.0},      {"+15", 15.0},       {"1,5", 1.5},
    {"-1,5", -1.5},     {",5", 0.5},       {"-,5", -0.5},       {"5,", 5.0},         {"1,5E3", 1500.0},
    {"1,5e-3", 0.0015}, {"2E+2", 200.0},   {" 7 ", 7.0},        {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL},
    {"1e-400", 0.0},
    // no number: group separators, a second separator, bare signs, exponents without
    // digits, trailing signs, brackets, hexadecimal, words, blanks inside
    {"1.5", std::nullopt},   {"1.000,5", std::nullopt}, {"1,5,5", std::nullopt}, {"-", std::nullopt},
    {",", std::nullopt},     {"-,", std::nullopt},      {"", std::nullopt},      {"  ", std::nullopt},
    {"1e", std::nullopt},    {"1e+", std::nullopt},     {"e5", std::nullopt},    {"5-", std::nullopt},
    {"(5)", std::nullopt},   {"&H10", std::nullopt},    {"abc", std::nullopt},   {"1 5", std::nullopt},
    {"--5", std::nullopt},   {"1d3", std::nullopt},     {"0x10", std::nullopt},  {"inf", std::nullopt},
    {"nan", std::nullopt},
};

std::string Getauscht(std::string s) {
    for (char& c : s) c = c == ',' ? '.' : c == '.' ? ',' : c;
    return s;
}

TEST(ZahlLesen, EveryCaseInBothLocales) {
    for (char sep : {',', '.'}) {
        Trenner t(sep);
        for (const Fall& f : Faelle) {
            const std::string text = sep == ',' ? f.text : Getauscht(f.text);
            SCOPED_TRACE(std::string("separator ") + sep + " text \"" + text + "\"");
            const std::optional<double> z = Zahl_lesen(text);
            ASSERT_EQ(z.has_value(), f.wert.has_value());
            if (f.wert) EXPECT_DOUBLE_EQ(*z, *f.wert);
        }
    }
}

TEST(ZahlLesen, GroupSeparatorIsNeverSkipped) {
    Trenner t('.');
    EXPECT_FALSE(Zahl_lesen("1,5"));
    EXPECT_FALSE(Zahl_lesen("1,500"));
    Trenner k(',');
    EXPECT_FALSE(Zahl_lesen("1.5"));
    EXPECT_FALSE(Zahl_lesen("1.500"));
}

TEST(ZahlEinfach, SinglePrecisionAndItsRange) {
    EXPECT_EQ(*Zahl_einfach(0.45), 0.449999988079071f);
    EXPECT_NEAR(static_cast<double>(*Zahl_einfach(0.45)), 0.449999988079071, 1e-15);
    EXPECT_NEAR(static_cast<double>(*Zahl_einfach(16.7)), 16.7000007629395, 1e-12);
    EXPECT_EQ(*Zahl_einfach(3.4e38), 3.4e38f);
    EXPECT_FALSE(Zahl_einfach(3.5e38));
    EXPECT_FALSE(Zahl_einfach(-3.5e38));
    EXPECT_FALSE(Zahl_einfach(HUGE_VAL));
    EXPECT_FALSE(Zahl_einfach(std::nan("")));
}

TEST(Zahlanfang, SignAndSeparatorAloneInBothLocales) {
    for (char sep : {',', '.'}) {
        Trenner t(sep);
        const std::string s(1, sep);
        EXPECT_TRUE(Zahlanfang("-"));
        EXPECT_TRUE(Zahlanfang(s));
        EXPECT_TRUE(Zahlanfang("-" + s));
        const char other = sep == ',' ? '.' : ',';
        EXPECT_FALSE(Zahlanfang(std::string(1, other)));
        EXPECT_FALSE(Zahlanfang("-" + std::string(1, other)));
        EXPECT_FALSE(Zahlanfang(""));
        EXPECT_FALSE(Zahlanfang("-5"));
        EXPECT_FALSE(Zahlanfang("+"));
    }
}

TEST(ZahlfeldEingabe, OnlyTheAnnouncedBoxCountsAsTyped) {
    ui::Form fenster("Fenster");
    ui::TextBox a(&fenster, "A"), b(&fenster, "B");
    Zahlfeld_Eingabe e(2);
    e.Taste(0, a, '5');
    EXPECT_FALSE(e.Aenderung(1));  // another box's change is not the typed one
    EXPECT_FALSE(e.Aenderung(0));  // and the announcement is used up
    e.Taste(0, a, '5');
    EXPECT_TRUE(e.Aenderung(0));
    e.Taste(0, a, 0);  // a dropped key changes nothing
    EXPECT_FALSE(e.Aenderung(0));
    e.Taste(0, a, 8);  // Backspace at the start of an empty box changes nothing
    EXPECT_FALSE(e.Aenderung(0));
    a.SetLocked(true);
    e.Taste(0, a, '5');
    EXPECT_FALSE(e.Aenderung(0));

    e.warten(1);
    EXPECT_TRUE(e.verlassen(1));
    EXPECT_FALSE(e.verlassen(1));
    e.warten(1);
    EXPECT_FALSE(e.Aenderung(1));  // a new change ends the wait
    EXPECT_FALSE(e.verlassen(1));
    e.warten(0);
    e.zuruecksetzen();
    EXPECT_FALSE(e.verlassen(0));
}

// The short-circuit window follows the same rule: a group separator makes no number.
class KsRegel : public ::testing::Test {
protected:
    sys::RecordingUi ui;
    void SetUp() override { LangId = 1; }
    void TearDown() override {
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest(0);
    }
};

TEST_F(KsRegel, CommaInAPointLocaleIsNoNumberNeverFifteen) {
    Trenner t('.');
    KS_Form1& f = ui::Default<KS_Form1>();
    f.Text26.SetText("1.5");  // kappa, at most 2
    EXPECT_DOUBLE_EQ(f.ks_Kappa, 1.5);
    EXPECT_TRUE(ui.messages.empty());
    f.Text26.SetText("1,5");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Eingabe");
    EXPECT_EQ(ui.messages[0].prompt,
              "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !");
    EXPECT_EQ(f.ks_Kappa, 0);
    EXPECT_EQ(f.ks_Kappa_Text, "");
}

TEST_F(KsRegel, PointInACommaLocaleIsNoNumber) {
    Trenner t(',');
    KS_Form1& f = ui::Default<KS_Form1>();
    f.Text3.SetText("5.0");  // frequency, at most 99: "5.0" read as 50 would pass
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Eingabe");
    EXPECT_EQ(f.ks_Frequenz, 0);
    f.Text3.SetText("50");
    EXPECT_DOUBLE_EQ(f.ks_Frequenz, 50);
}

}  // namespace
