// Calculated quantity: the three options set the mode flags, lock and reset the two
// other load fields, empty the range of the quantity given before, and show the
// measured value that fits the mode.
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace {

// Fixture for the three calculated-quantity options Option1, Option2 and Option9 and the load
// fields Text16, Text18 and Text39. The helpers below seed the module globals that the option
// handlers reset, so each test can see exactly what a click cleared.
class Form1Quantity : public Form1Test {
protected:
    // Two space-padded step entries are added to Combo1 so that Bereich can select index 1, and so
    // the range test can see an emptied range set ListIndex back to -1.
    void SetUp() override {
        Form1Test::SetUp();
        Form1& f = Gezeigt();
        f.Combo1.AddItem(" 10 ");
        f.Combo1.AddItem("  5 ");
    }
    // A table range and step as the user left them.
    void Bereich() {
        Form1& f = F();
        f.Text5.SetText("20");
        f.Text6.SetText("80");
        f.Combo1.SetListIndex(1);
        // 20 + 80 + step 5 sums to 105 for each quantity, which is what the range test compares
        // against when a range is left alone.
        Temp_min = Strom_min = 20;
        Temp_max = Strom_max = 80;
        Schrittweite_Temp = Schrittweite_Strom = 5;
        // One-letter texts per quantity concatenate to "ttt" or "sss", so a test can tell which of
        // the two ranges was emptied.
        Temp_min_Text = Temp_max_Text = Schrittweite_Temp_Text = "t";
        Strom_min_Text = Strom_max_Text = Schrittweite_Strom_Text = "s";
    }
    // Values in all three load fields, as a loaded data set might leave them.
    void Lastfelder() {
        // All three fields are enabled and filled with "100" so the test can see which two a click
        // locks and empties. The globals get distinct values (80, 500, 1000) so that each reset to
        // 0, "0" or "" is visible.
        Form1& f = F();
        for (ui::TextBox* t : {&f.Text16, &f.Text18, &f.Text39}) {
            t->SetEnabled(true);
            t->SetText("100");
        }
        Leitertemp = 80;
        Leitertemp_Text = "80";
        Stromstaerke = Stromstaerke_Text = "500";
        Stromstaerke_Buendel = Stromstaerke_Buendel_Text = "1000";
    }
};

// What each option leaves: its own field editable with its text, the others locked.
TEST_F(Form1Quantity, EachOptionSetsItsModeAndLocksTheOtherTwoFields) {
    // Each row names the option, the three mode flags expected afterwards, and the one field left
    // editable. Option9 sets both the current flag and the bundle flag, so the flags are not
    // mutually exclusive.
    const struct {
        const char* option;
        int leitertemp, strom, buendel;  // flags afterwards
        const char* frei;                // the editable field
    } faelle[] = {{"Option1", vbTrue, 0, 0, "Text16"}, {"Option2", 0, vbTrue, 0, "Text18"},
                  {"Option9", 0, vbTrue, vbTrue, "Text39"}};
    Form1& f = F();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.option);
        Lastfelder();
        // Label1(55) is hidden first, so the visibility check at the end proves that the click
        // shows it.
        f.Label1(55).SetVisible(false);
        f.Get<ui::OptionButton>(fall.option).UserClick();
        EXPECT_EQ(Leitertemp_Merker, fall.leitertemp);
        EXPECT_EQ(Stromstaerke_Merker, fall.strom);
        EXPECT_EQ(Stromstaerkebuendel_Merker, fall.buendel);
        for (const char* feld : {"Text16", "Text18", "Text39"}) {
            const ui::TextBox& t = f.Get<ui::TextBox>(feld);
            const bool frei = std::string(feld) == fall.frei;
            EXPECT_EQ(t.Enabled(), frei) << feld;
            // A locked field gets the back colour 0xC0C0C0 instead of the window background and
            // loses its text; the free field keeps "100".
            EXPECT_EQ(t.BackColor(), frei ? draw::vbWindowBackground : 0xC0C0C0) << feld;
            EXPECT_EQ(t.Text(), frei ? "100" : "") << feld;
        }
        const std::string frei = fall.frei;
        EXPECT_EQ(Leitertemp, frei == "Text16" ? 80 : 0);
        EXPECT_EQ(Leitertemp_Text, frei == "Text16" ? "80" : "");
        // The current values are strings: a locked current resets to "0" while its text resets to
        // "". Leitertemp instead resets to the number 0.
        EXPECT_EQ(Stromstaerke, frei == "Text18" ? "500" : "0");
        EXPECT_EQ(Stromstaerke_Text, frei == "Text18" ? "500" : "");
        EXPECT_EQ(Stromstaerke_Buendel, frei == "Text39" ? "1000" : "0");
        EXPECT_EQ(Stromstaerke_Buendel_Text, frei == "Text39" ? "1000" : "");
        EXPECT_TRUE(f.Label1(55).Visible());
    }
}

// The range is emptied only when the quantity given until now changes kind.
TEST_F(Form1Quantity, TheRangeOfTheQuantityGivenBeforeIsEmptied) {
    Form1& f = F();
    // The rows show the rule: switching between Option2 and Option9 (both currents) empties
    // nothing, and no option chosen before empties nothing. Going from a current to the
    // temperature empties the current range, and going the other way empties the temperature
    // range.
    const struct {
        const char *vorher, *option;  // vorher: nullptr = none chosen (after a reset)
        bool strom_geleert, temp_geleert;
    } faelle[] = {
        {nullptr, "Option1", false, false}, {nullptr, "Option2", false, false}, {"Option2", "Option1", true, false},
        {"Option9", "Option1", true, false}, {"Option1", "Option2", false, true}, {"Option1", "Option9", false, true},
        {"Option2", "Option9", false, false}, {"Option9", "Option2", false, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.vorher ? fall.vorher : "-") + " -> " + fall.option);
        // Each case starts from a reset with no option chosen. The earlier option is clicked
        // before Bereich fills the range, so that click cannot have emptied it.
        M01_Eingabe_zuruecksetzen();
        if (fall.vorher) f.Get<ui::OptionButton>(fall.vorher).UserClick();
        // Tab 0 and the focus on Option1 are set before the click, so the last check proves the
        // click does not switch the tab.
        f.SSTab1.SetTab(0);
        f.Option1.SetFocus();
        Bereich();
        f.Get<ui::OptionButton>(fall.option).UserClick();
        // Text5, Text6 and Combo1 serve both ranges, so they are emptied when either range is; the
        // globals are then checked per quantity.
        const bool geleert = fall.strom_geleert || fall.temp_geleert;
        EXPECT_EQ(f.Text5.Text(), geleert ? "" : "20");
        EXPECT_EQ(f.Text6.Text(), geleert ? "" : "80");
        EXPECT_EQ(f.Combo1.ListIndex(), geleert ? -1 : 1);
        EXPECT_EQ(Strom_min + Strom_max + Schrittweite_Strom, fall.strom_geleert ? 0 : 105);
        EXPECT_EQ(Strom_min_Text + Strom_max_Text + Schrittweite_Strom_Text, fall.strom_geleert ? "" : "sss");
        EXPECT_EQ(Temp_min + Temp_max + Schrittweite_Temp, fall.temp_geleert ? 0 : 105);
        EXPECT_EQ(Temp_min_Text + Temp_max_Text + Schrittweite_Temp_Text, fall.temp_geleert ? "" : "ttt");
        EXPECT_EQ(f.SSTab1.Tab(), 0) << "the shown tab stays";
    }
}

// The Change lambdas record the mode flag at the moment an option click empties a field. This pins
// down that fields are emptied before the new mode flags are set.
TEST_F(Form1Quantity, TheEmptyingHandlersStillSeeTheOldMode) {
    Form1& f = F();
    f.Option2.UserClick();
    std::vector<int> gesehen;
    f.Text16.Change = [&] { gesehen.push_back(Leitertemp_Merker); };
    f.Text39.Change = [&] { gesehen.push_back(Stromstaerkebuendel_Merker); };
    f.Text16.SetText("5");
    f.Text39.SetText("5");
    // The list is cleared because SetText itself fires Change.
    gesehen.clear();
    // Only Text39 is recorded here: Text16 is the field that Option1 keeps, and Text18 has no
    // recorder.
    f.Option1.UserClick();
    EXPECT_EQ(gesehen, (std::vector<int>{0}));  // Text39 emptied while still in current mode
    f.Option9.UserClick();
    EXPECT_EQ(gesehen, (std::vector<int>{0, vbTrue}));  // Text16 emptied while the temperature was given
}

// Label92/Text46 go with the temperature mode and Label93/Text47 with the current modes. While
// Mess_merker is not set, an option click leaves all four hidden.
TEST_F(Form1Quantity, MeasuredValueFieldsFollowTheModeOnlyWhenOffered) {
    Form1& f = F();
    for (ui::Control* c : std::vector<ui::Control*>{&f.Label92, &f.Text46, &f.Label93, &f.Text47}) c->SetVisible(false);
    f.Option1.UserClick();
    EXPECT_FALSE(f.Text46.Visible());
    EXPECT_FALSE(f.Text47.Visible());
    // Once Mess_merker is vbTrue, each option click shows its own pair and hides the other pair.
    Mess_merker = vbTrue;
    f.Option2.UserClick();
    EXPECT_FALSE(f.Label92.Visible());
    EXPECT_FALSE(f.Text46.Visible());
    EXPECT_TRUE(f.Label93.Visible());
    EXPECT_TRUE(f.Text47.Visible());
    f.Option1.UserClick();
    EXPECT_TRUE(f.Label92.Visible());
    EXPECT_TRUE(f.Text46.Visible());
    EXPECT_FALSE(f.Label93.Visible());
    EXPECT_FALSE(f.Text47.Visible());
}

// Key 13 on Option1 moves the focus to Text16, while on Option2 the focus stays put, so only the
// temperature option jumps to its field.
TEST_F(Form1Quantity, EnterOnTheTemperatureOptionMovesToItsFieldAndTheFrameEmptiesTheRemark) {
    Form1& f = F();
    f.Option1.UserClick();
    f.Option1.SetFocus();
    f.Option1.UserKeyPress(13);
    EXPECT_TRUE(f.Text16.HasFocus());
    f.Option2.UserClick();
    f.Option2.SetFocus();
    f.Option2.UserKeyPress(13);
    EXPECT_TRUE(f.Option2.HasFocus());
    // The remark is shown in Bezeichnung17 while tab 1 is in front. A mouse move over Rahmen3 on
    // tab 0 must clear only that caption and leave the global Anmerkung as it was.
    Anmerkung = "Datenblatt 2019";
    f.SSTab1.SetTab(1);
    f.Bezeichnung17.SetCaption(Anmerkung);
    f.SSTab1.SetTab(0);
    f.Rahmen3.UserMouseMove(0, 0, 100, 100);
    EXPECT_EQ(f.Bezeichnung17.Caption(), "");
    EXPECT_EQ(Anmerkung, "Datenblatt 2019");
}

}  // namespace
