// The site inputs of the measurement window: the two lists with every row, the key
// filter of the number fields, typed cloudiness, albedo and height difference with
// their messages, read with a comma under either locale separator.
#include "measurement/mess_fixture.h"
#include "measurement/mess_kommazahl.h"

namespace {

using MessEingaben = MessFenster;

// Each row of the cloudiness list is selected as a user would. The factor it stores must equal the
// number its text begins with, read with a decimal comma: "0,84 hohe Eiswolken" gives 0.84.
TEST_F(MessEingaben, EveryCloudinessRowStoresItsFactor) {
    const std::pair<const char*, double> zeilen[] = {
        {"1 wolkenlos", 1.0},
        {"0,84 hohe Eiswolken", 0.84},
        {"0,68 hohe Eisschichtwolken", 0.68},
        {"0,34 mittelhohe Schichtwolken", 0.34},
        {"0,12 tiefe Haufenschichtwolken", 0.12},
        {"0,04 tiefe Schichtwolken", 0.04},
        {"0,01 mächtige tiefe Schichtwolken", 0.01},
    };
    frm_mess_01& f = F();
    // ASSERT rather than EXPECT, because with fewer than seven rows the loop would ask for rows
    // the list lacks.
    ASSERT_EQ(f.Combo1.ListCount(), 7);
    for (int i = 6; i >= 0; --i) {
        SCOPED_TRACE(i);
        // The factor is set to -1, outside every row's value, before each selection. A selection
        // that stores nothing then fails instead of passing on the previous row's value.
        Mess_Bewoelkungsgrad = -1;
        f.Combo1.UserSelect(i);
        EXPECT_EQ(f.Combo1.List(i), zeilen[i].first);
        EXPECT_DOUBLE_EQ(Mess_Bewoelkungsgrad, zeilen[i].second);
    }
    // Selecting a listed row never raises a message, unlike a typed value.
    EXPECT_TRUE(ui.messages.empty());
}

// Same check for the albedo list, in ascending order over all 13 rows.
TEST_F(MessEingaben, EveryAlbedoRowStoresItsValue) {
    const std::pair<const char*, double> zeilen[] = {
        {"0,14 trockene schwarze Erde", 0.14},      {"0,27 trockener grauer Tonboden", 0.27},
        {"0,35 gelber Sand", 0.35},                 {"0,37 weißer Sand", 0.37},
        {"0,20 grauer Sand", 0.20},                 {"0,20 Wiese (hohes Gras)", 0.20},
        {"0,26 Wiese, Rasen (kurzes Gras)", 0.26},  {"0,12 Nadelwald", 0.12},
        {"0,16 Laubwald", 0.16},                    {"0,82 frisch gefallener Schnee", 0.82},
        {"0,5 alter Schnee", 0.5},                  {"0,08 Wasser (Sonnenstand > 40°)", 0.08},
        {"0,22 Wasser (Sonnenstand < 40°)", 0.22},
    };
    frm_mess_01& f = F();
    ASSERT_EQ(f.Combo2.ListCount(), 13);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        // The reset matters most here: rows 4 and 5 both store 0.20, so without it row 5 would
        // pass even if its selection stored nothing.
        Mess_Bodenalbedo = -1;
        f.Combo2.UserSelect(i);
        EXPECT_EQ(f.Combo2.List(i), zeilen[i].first);
        EXPECT_DOUBLE_EQ(Mess_Bodenalbedo, zeilen[i].second);
    }
}

// KeyPress takes the key code by reference; a refused key comes back as 0 and an accepted one
// unchanged. Codes 8, 9 and 13 are backspace, tab and enter, and 27 is escape. The point is
// refused under either separator, so a decimal can only be typed with a comma.
TEST_F(MessEingaben, TheNumberFieldsTakeDigitsCommaBackspaceTabAndEnterOnly) {
    frm_mess_01& f = F();
    const std::pair<int16_t, bool> tasten[] = {
        {'0', true}, {'5', true}, {'9', true}, {',', true}, {8, true}, {9, true}, {13, true},
        {'.', false}, {'-', false}, {'+', false}, {'a', false}, {' ', false}, {'e', false}, {27, false},
    };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Combo1, &f.Combo2, &f.Text1}) {
        for (auto [taste, durch] : tasten) {
            SCOPED_TRACE(c->Name() + " " + std::to_string(taste));
            // A fresh copy for each key, since the handler may overwrite its argument.
            int16_t k = taste;
            c->KeyPress(k);
            EXPECT_EQ(k, durch ? taste : 0);
        }
    }
    // The identifier has no filter.
    EXPECT_FALSE(f.Text2.KeyPress);
}

// The typed fields read "," as the decimal separator whatever the locale uses.
class MessEingabenLocale : public MessFenster, public ::testing::WithParamInterface<char> {
protected:
    // The fixture's own SetUp runs first. Then the decimal separator is set to the parameter, ','
    // or '.', for the whole test.
    void SetUp() override {
        MessFenster::SetUp();
        vb::SetDecimalSeparatorForTest(GetParam());
    }
};

// Typed cloudiness must lie above 0 and up to 1. Literals such as 0.12f expect the factor at float
// precision: 0.12f widened to double is not 0.12, so a factor kept in full double precision would
// fail.
TEST_P(MessEingabenLocale, TypedCloudinessIsAcceptedAboveZeroUpToOne) {
    struct Fall {
        const char* getippt;
        double wert;             // stored factor after the last key
        const char* meldung;     // nullptr: no message
    };
    // The check runs after each key. So "1,5" passes at "1" and "1," and is refused only at "5",
    // and exactly one message is expected in all.
    const Fall faelle[] = {
        {",5", 0.5f, nullptr},
        {",12", 0.12f, nullptr},
        {"1", 1.0, nullptr},
        {"1,0", 1.0, nullptr},
        // A leading "0" is refused at once, so "0,5" cannot be typed.
        {"0", 0, "Eingegebener Wert =< 0. Korrigieren Sie bitte die Eingabe !"},
        {"1,5", 1.5f, "Eingegebener Wert > 1 Korrigieren Sie bitte die Eingabe !"},
        {"2", 2, "Eingegebener Wert > 1 Korrigieren Sie bitte die Eingabe !"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        frm_mess_01& f = F();
        // Text and messages are reset per case, so each case's message count starts from zero.
        f.Combo1.SetText("");
        ui.messages.clear();
        Tippen(f.Combo1, fall.getippt);
        EXPECT_DOUBLE_EQ(Mess_Bewoelkungsgrad, fall.wert);
        if (fall.meldung) {
            ASSERT_EQ(ui.messages.size(), 1u);  // at the key that made the value wrong
            EXPECT_EQ(ui.messages[0].prompt, fall.meldung);
            EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
            // After a refusal the text variable is emptied and no row is selected. The numeric
            // factor still holds the refused value, 0 for "0" and 2 for "2".
            EXPECT_EQ(Mess_Bewoelkungsgrad_Text, "");
            EXPECT_EQ(f.Combo1.ListIndex(), -1);
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(Mess_Bewoelkungsgrad_Text, fall.getippt);
        }
        // Each case unloads the window, and the next case calls F() afresh.
        f.Unload();
    }
}

// Albedo accepts 0, which cloudiness refuses, and also 1. "1,01" is refused once its last digit is
// typed.
TEST_P(MessEingabenLocale, TypedAlbedoIsAcceptedFromZeroToOne) {
    struct Fall {
        const char* getippt;
        double wert;
        const char* meldung;
        const char* text_danach;
    };
    const Fall faelle[] = {
        {"0", 0, nullptr, "0"},
        {",35", 0.35f, nullptr, ",35"},
        {"1", 1, nullptr, "1"},
        {"1,01", 1.01f, "Eingegebener Wert > 1 Korrigieren Sie bitte die Eingabe !", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        frm_mess_01& f = F();
        f.Combo2.SetText("");
        ui.messages.clear();
        Tippen(f.Combo2, fall.getippt);
        EXPECT_DOUBLE_EQ(Mess_Bodenalbedo, fall.wert);
        // A refused albedo empties the box itself, unlike the height difference, whose refused
        // text stays.
        EXPECT_EQ(f.Combo2.Text(), fall.text_danach);
        if (fall.meldung) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, fall.meldung);
            EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
            EXPECT_EQ(Mess_Bodenalbedo_Text, "");
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        f.Unload();
    }
    // A negative value can only be pasted; it is refused.
    frm_mess_01& f = F();
    ui.messages.clear();
    // The minus key is filtered, so SetText stands for pasting "-0,1". The value is refused as
    // below zero and the box is emptied.
    f.Combo2.SetText("-0,1");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Eingegebener Wert < 0. Korrigieren Sie bitte die Eingabe !");
    EXPECT_EQ(f.Combo2.Text(), "");
}

// The height difference is checked on the whole text at once, from -20 to 199 m inclusive. Just
// beyond either end, as with "199,5" or "-20,5", the entry is refused and 0 is stored.
TEST_P(MessEingabenLocale, TheHeightDifferenceIsAcceptedUpTo199Metres) {
    // The expected prompt is compared whole: three lines, each ended by CR LF, the last one
    // included.
    const std::string drei_zeilen = "Maximalwert für den Höhendifferenz beträgt 199 m, !\r\n"
                                    "Minimalwert für den Höhendifferenz beträgt -20 m.\r\n"
                                    "Geben Sie bitte eine gültigen Wert ein\r\n";
    struct Fall {
        const char* text;  // set as typed or pasted
        bool angenommen;
        double wert;
    };
    const Fall faelle[] = {
        {"199", true, 199}, {"0", true, 0},        {"12,5", true, 12.5}, {"-20", true, -20},
        {"199,5", false, 0}, {"1000", false, 0},   {"-20,5", false, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        frm_mess_01& f = F();
        ui.messages.clear();
        f.Text1.SetText(fall.text);
        EXPECT_DOUBLE_EQ(f.Mess_Hoehendifferenz, fall.wert);
        EXPECT_EQ(f.Text1.Text(), fall.text);  // a refused entry stays in the box
        if (fall.angenommen) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(f.Mess_Hoehendifferenz_Text, fall.text);
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, drei_zeilen);
            EXPECT_EQ(ui.messages[0].title, " Fehlermeldung Eingabe");
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
            EXPECT_EQ(f.Mess_Hoehendifferenz_Text, "");
        }
        f.Unload();
    }
}

// Every TEST_P above runs once with ',' and once with '.', so a value typed with a comma must be
// read alike under both.
INSTANTIATE_TEST_SUITE_P(Trennzeichen, MessEingabenLocale, ::testing::Values(',', '.'));

// "5.5" is no number to the comma reader. It is refused with a message in language 1 or 2;
// language 3 gets no message, yet its value and text are still cleared.
TEST_F(MessEingaben, AHeightDifferenceThatIsNoNumberIsRefusedInTheInterfaceLanguage) {
    struct Fall {
        int16_t sprache;
        const char* meldung;
        const char* titel;
    };
    const Fall faelle[] = {
        {1, "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !",
         "Fehlerhafte Eingabe"},
        {2, "Input value can not be identified as a number. Please correct your input data !", "Incorrect input data"},
        {3, nullptr, nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sprache);
        // LangId is set before F() in each case.
        LangId = fall.sprache;
        frm_mess_01& f = F();
        // A valid "5" goes in first, so that the refusal visibly resets the value from 5 to 0 and
        // the text from "5" to empty.
        f.Text1.SetText("5");
        ui.messages.clear();
        f.Text1.SetText("5.5");  // pasted with a point
        EXPECT_EQ(f.Mess_Hoehendifferenz, 0);
        EXPECT_EQ(f.Mess_Hoehendifferenz_Text, "");
        if (fall.meldung) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, fall.meldung);
            EXPECT_EQ(ui.messages[0].title, fall.titel);
            EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        f.Unload();
    }
}

// The identifier field has no key filter, so its semicolon and point are typed and stored
// verbatim.
TEST_F(MessEingaben, TheIdentifierIsTakenAsTyped) {
    frm_mess_01& f = F();
    f.Text2.SetText("Mast 17; Feld A.2");
    EXPECT_EQ(Mess_Kennung, "Mast 17; Feld A.2");
}

// Mess_Kommazahl reads a text whose only decimal separator is a comma and returns nullopt
// otherwise. Surrounding spaces are dropped, and digits may be missing on one side of the comma
// but not on both. A minus is allowed and a plus is not; a point, an exponent, an inner space or a
// second comma makes the text no number.
TEST(MessKommazahl, ReadsTheCommaWhateverTheLocale) {
    const std::pair<const char*, std::optional<double>> faelle[] = {
        {"0,5", 0.5}, {",5", 0.5}, {"5,", 5.0}, {" 12,25 ", 12.25}, {"199", 199.0}, {"-20", -20.0}, {"-,5", -0.5},
        {"", std::nullopt}, {",", std::nullopt}, {"-", std::nullopt}, {"1,2,3", std::nullopt},
        {"0.5", std::nullopt}, {"1e3", std::nullopt}, {"1 000", std::nullopt}, {"+5", std::nullopt},
    };
    for (const auto& [text, wert] : faelle) {
        SCOPED_TRACE(text);
        // An optional is compared with an optional, so where nullopt is expected, any returned
        // value fails.
        EXPECT_EQ(Mess_Kommazahl(text), wert);
    }
}

}  // namespace
