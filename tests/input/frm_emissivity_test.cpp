// Emissivity dialog: ε = 0.3 + 0.6 · age / (1 + age), shown with up to five decimals,
// handed to the emissivity field cut to its five characters.
#include <limits>
#include <string>

#include "form1_fixture.h"
#include "input/frm_emissivity.h"

namespace {

class FrmEmissivity : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        Seilalter_Text.clear();
        Seilalter = 0;
        Emissionsverhaeltnis_berechnet = 0;
    }
    // Opens the dialog from the input window's button and runs the given steps in it.
    void Oeffnen(std::function<void(frm_emissivity&)> schritte) {
        modal.On<frm_emissivity>("frm_emissivity", [schritte](frm_emissivity& d) {
            schritte(d);
            if (d.IsLoaded()) d.Command1.UserClick();
        });
        Form1& f = Gezeigt();
        f.Command8.UserClick();
    }
    static void Tippen(ui::TextBox& t, const std::string& text) {
        for (char c : text) t.UserKeyPress(static_cast<int16_t>(static_cast<unsigned char>(c)));
    }
};

// Expected values worked out by hand from the formula.
TEST_F(FrmEmissivity, ComputesTheFormulaAndShowsItWithTheLocaleSeparator) {
    const struct {
        const char* alter;
        double wert;
        const char* anzeige;  // with a decimal comma
    } faelle[] = {
        {"0", 0.3, "0,3"},           {"1", 0.6, "0,6"},         {"2", 0.7, "0,7"},
        {"3", 0.75, "0,75"},         {"5", 0.8, "0,8"},         {"6", 0.8142857142857143, "0,81429"},
        {"10", 0.8454545454545455, "0,84545"}, {"100", 0.8940594059405941, "0,89406"},
        {"0,5", 0.5, "0,5"},         {"-2", 1.5, "1,5"},
    };
    Oeffnen([&](frm_emissivity& d) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.alter);
            d.Text1.SetText("");
            Tippen(d.Text1, fall.alter);
            d.Befehl1.UserClick();
            EXPECT_NEAR(Emissionsverhaeltnis_berechnet, fall.wert, 1e-15);
            EXPECT_EQ(d.Bezeichnung15.Caption(), fall.anzeige);
        }
    });
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrmEmissivity, TakingOverCutsTheTextToTheFieldAndStoresIt) {
    Oeffnen([&](frm_emissivity& d) {
        Tippen(d.Text1, "10");
        d.Befehl1.UserClick();
        d.Befehl2.UserClick();
        EXPECT_FALSE(d.IsLoaded());
    });
    EXPECT_EQ(F().Text2.Text(), "0,845");
    // The field's own handler stores the cut text in single precision.
    EXPECT_EQ(Emissionsverhaeltnis, static_cast<double>(0.845f));
    EXPECT_EQ(Emissionsverhaeltnis_Text, "0,845");
}

TEST_F(FrmEmissivity, TakingOverWithoutAComputationGivesZero) {
    F().Text2.SetText("0,9");
    Emissionsverhaeltnis = 0.9;
    Oeffnen([&](frm_emissivity& d) { d.Befehl2.UserClick(); });
    EXPECT_EQ(F().Text2.Text(), "0,0");
    EXPECT_EQ(Emissionsverhaeltnis, 0);
}

TEST_F(FrmEmissivity, BackTakesNothingOver) {
    F().Text2.SetText("0,9");
    Emissionsverhaeltnis = 0.9;
    Emissionsverhaeltnis_Text = "0,9";
    Oeffnen([&](frm_emissivity& d) {
        Tippen(d.Text1, "3");
        d.Befehl1.UserClick();
        d.Command1.UserClick();
    });
    EXPECT_EQ(F().Text2.Text(), "0,9");
    EXPECT_EQ(Emissionsverhaeltnis, 0.9);
    EXPECT_EQ(Emissionsverhaeltnis_Text, "0,9");
    EXPECT_EQ(Emissionsverhaeltnis_berechnet, 0.75);
}

TEST_F(FrmEmissivity, AnEmptyAgeComputesZeroOnceAndALaterOpeningReusesTheStoredAge) {
    Oeffnen([&](frm_emissivity& d) {
        d.Befehl1.UserClick();
        EXPECT_EQ(d.Text1.Text(), "0");
        EXPECT_EQ(d.Bezeichnung15.Caption(), "0,3");
        d.Text1.SetText("");
        Tippen(d.Text1, "3");
    });
    Oeffnen([&](frm_emissivity& d) {
        EXPECT_EQ(d.Text1.Text(), "") << "each opening starts empty";
        EXPECT_EQ(d.Bezeichnung15.Caption(), "");
        d.Befehl1.UserClick();
        EXPECT_EQ(d.Text1.Text(), "");
        EXPECT_EQ(d.Bezeichnung15.Caption(), "0,75");
    });
}

TEST_F(FrmEmissivity, AnAgeThatIsNoNumberIsRefusedAndAgeMinusOneGivesNoResult) {
    Oeffnen([&](frm_emissivity& d) {
        Tippen(d.Text1, "4");
        d.Text1.SetText("4a");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt,
                  "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !");
        EXPECT_EQ(ui.messages[0].title, "Fehlerhafte Eingabe");
        EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
        EXPECT_EQ(d.Text1.Text(), "4a");
        EXPECT_EQ(Seilalter_Text, "");
        EXPECT_EQ(Seilalter, 4);
        d.Text1.SetText("-1");
        d.Befehl1.UserClick();
        EXPECT_EQ(d.Bezeichnung15.Caption(), "");
        EXPECT_EQ(Emissionsverhaeltnis_berechnet, 0);
    });
    LangId = 2;
    Oeffnen([&](frm_emissivity& d) {
        d.Text1.SetText("x");
        EXPECT_EQ(ui.messages.back().prompt, "Input value can not be identified as a number. Please correct your input data !");
        EXPECT_EQ(ui.messages.back().title, "Incorrect input data");
    });
}

// An age beyond double range (pasted) is no number: refused, and no NaN reaches the
// emissivity; computing then takes the empty age as 0.
TEST_F(FrmEmissivity, AnAgeBeyondDoubleRangeIsNoNumber) {
    for (const char* alter : {"1E999", "-1E999"}) {  // the box takes six characters
        SCOPED_TRACE(alter);
        Oeffnen([&](frm_emissivity& d) {
            ui.clear();
            d.Text1.SetText(alter);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt,
                      "Eingegebener Wert kann nicht als Zahl interpretiert werden. Korrigieren Sie bitte die Eingabe !");
            EXPECT_EQ(Seilalter_Text, "");
            d.Befehl1.UserClick();
            EXPECT_EQ(Seilalter, 0);
            EXPECT_EQ(Emissionsverhaeltnis_berechnet, 0.3);  // 0.3 + 0.6 * 0 / 1
            EXPECT_EQ(d.Bezeichnung15.Caption(), "0,3");
            d.Befehl2.UserClick();
        });
        EXPECT_FLOAT_EQ(static_cast<float>(Emissionsverhaeltnis), 0.3f);  // through the Single field
    }
    EXPECT_FALSE(frm_emissivity::Emissionsverhaeltnis_aus_Alter(std::numeric_limits<double>::infinity()));
}

TEST_F(FrmEmissivity, ATypedSignAloneIsJudgedWhenTheFieldIsLeft) {
    Oeffnen([&](frm_emissivity& d) {
        d.Text1.SetFocus();
        Tippen(d.Text1, "-");
        EXPECT_TRUE(ui.messages.empty()) << "may still become a number";
        d.Befehl1.SetFocus();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(Seilalter_Text, "");
        EXPECT_TRUE(d.Text1.HasFocus());
        d.Text1.SetText(",");  // set by code: judged at once
        EXPECT_EQ(ui.messages.size(), 2u);
    });
}

TEST_F(FrmEmissivity, KeysEnterMovesToComputeAndTheOtherSeparatorIsRefused) {
    Oeffnen([&](frm_emissivity& d) {
        d.Text1.SetFocus();
        EXPECT_EQ(d.Text1.UserKeyPress(13), 0);
        EXPECT_TRUE(d.Befehl1.HasFocus());
        EXPECT_EQ(Emissionsverhaeltnis_berechnet, 0) << "Enter does not compute";
        d.Text1.SetFocus();
        EXPECT_EQ(d.Text1.UserKeyPress('a'), 0);
        EXPECT_EQ(d.Text1.UserKeyPress('.'), 0);
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(d.Text1.UserKeyPress(','), ',');
        EXPECT_EQ(d.Text1.MaxLength(), 6);
    });
}

TEST_F(FrmEmissivity, CaptionsInBothLanguagesAndPlacement) {
    LangId = 2;
    Vollbildmodus = 2;
    Form1& f = Gezeigt();
    f.Move(1000, 500, 20000, 12000);
    Oeffnen([&](frm_emissivity& d) {
        EXPECT_EQ(d.Caption(), "Emissivity");
        EXPECT_EQ(d.Befehl2.Caption(), "Use calculated emissivity");
        EXPECT_EQ(d.Bezeichnung4.Caption(), "");
        EXPECT_EQ(d.Bezeichnung9.Caption(),
                  "Here you can make a calculation from conductor age to emissivity for conductors with blank aluminium "
                  "outer strand.");
        EXPECT_DOUBLE_EQ(d.Left(), 1000 + (20000 - d.Width()) / 2);
        EXPECT_DOUBLE_EQ(d.Top(), 500 + (12000 - d.Height()) / 2);
    });
    LangId = 1;
    Vollbildmodus = 1;
    Oeffnen([&](frm_emissivity& d) {
        EXPECT_EQ(d.Caption(), "Emissionsverhältnis des Leiterseiles");
        EXPECT_EQ(d.Bezeichnung10.Caption(), " E-Verhältnis =0.3 + (0.6 * Seilalter) / (1 + Seilalter)    ");
        EXPECT_EQ(d.Bezeichnung9.Caption().rfind("Es kann nachfolgend", 0), 0u) << "keeps its design text";
        EXPECT_EQ(d.Left(), (ui.screenWidth - static_cast<int>(d.Width())) / 2);
        EXPECT_EQ(d.Top(), (ui.screenHeight - static_cast<int>(d.Height())) / 2);
    });
    EXPECT_EQ(modal.shown.size(), 2u);
}

}  // namespace
