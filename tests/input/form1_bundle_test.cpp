// Bundle size: the list's choice is the number of sub-conductors every later step
// divides the bundle's current by.
#include "calc_fixture.h"

namespace {

using Form1Bundle = Form1Test;

TEST_F(Form1Bundle, EachEntryOfTheListIsItsNumberOfSubConductors) {
    Form1& f = Gezeigt();
    // From the end of the list back, so that every pick is a change.
    for (int i = 7; i >= 0; --i) {
        SCOPED_TRACE(i);
        f.Label1(55).SetVisible(false);
        f.Combo3.UserSelect(i);
        EXPECT_EQ(Anzahl_Teilleiter, i + 1);
        EXPECT_TRUE(f.Label1(55).Visible()) << "the changes of state shown are out of date";
    }
    // Nothing chosen keeps the count.
    f.Combo3.SetListIndex(-1);
    EXPECT_EQ(Anzahl_Teilleiter, 1);
}

TEST_F(Form1Bundle, PickingTheSameCountAgainLeavesTheResultsUpToDate) {
    Form1& f = Gezeigt();
    f.Combo3.UserSelect(2);
    f.Option3(3).SetValue(true);
    f.Text32(0).SetText("900");
    f.Label1(55).SetVisible(false);  // as after a transient run
    f.Combo3.UserSelect(2);
    EXPECT_FALSE(f.Label1(55).Visible());
    EXPECT_DOUBLE_EQ(Z1_Strom, 300);
    // The window coming back to the front refills the list with the same count.
    f.Form_Activate();
    EXPECT_EQ(Anzahl_Teilleiter, 3);
    EXPECT_FALSE(f.Label1(55).Visible());
    // A notice already shown stays.
    f.Label1(55).SetVisible(true);
    f.Combo3.UserSelect(2);
    EXPECT_TRUE(f.Label1(55).Visible());
}

TEST_F(Form1Bundle, TheChangeOfStateRowsKeepTheBundleCurrentAndDivideItAnew) {
    Form1& f = Gezeigt();
    f.Combo3.UserSelect(0);
    // Row 1 takes a current (its duration is sought); row 2's current is a result.
    f.Option3(3).SetValue(true);
    f.Text32(0).SetText("900");
    f.Option4(1).SetValue(true);
    ASSERT_TRUE(f.Text32(0).Enabled());
    ASSERT_FALSE(f.Text33(0).Enabled());
    Z2_Strom = 123;
    EXPECT_DOUBLE_EQ(Z1_Strom, 900);

    f.Combo3.UserSelect(2);
    EXPECT_DOUBLE_EQ(Z1_Strom, 300);  // 900 A over 3 sub-conductors
    EXPECT_EQ(Z1_Strom_Text, "900");
    EXPECT_DOUBLE_EQ(Z2_Strom, 123) << "a computed row is left alone";

    f.Combo3.UserSelect(3);
    EXPECT_DOUBLE_EQ(Z1_Strom, 225);  // 900 A over 4
}

TEST_F(Form1Bundle, TabAndEnterGoOnToTheTemperatureOption) {
    Form1& f = Gezeigt();
    for (int16_t taste : {int16_t{9}, int16_t{13}}) {
        f.Combo3.SetFocus();
        ASSERT_TRUE(f.Combo3.HasFocus());
        EXPECT_EQ(f.Combo3.UserKeyPress(taste), taste) << "the key itself passes";
        EXPECT_TRUE(f.Option1.HasFocus()) << taste;
    }
    f.Combo3.SetFocus();
    f.Combo3.UserKeyPress('x');
    EXPECT_TRUE(f.Combo3.HasFocus());
}

// The whole road: a bundle current typed, the bundle size picked, the result tab.
TEST_F(CalcTest, TheBundleSizePickedInTheListDividesTheBundleCurrent) {
    Form1& f = F();
    Eingeben({Methode::TB207}, Gegeben::Buendelstrom, "1500");
    f.SSTab1.SetTab(0);
    f.Combo3.UserSelect(2);
    Rechnen();
    ASSERT_EQ(f.SSTab1.Tab(), 2) << (ui.messages.empty() ? "" : ui.messages.back().prompt);
    EXPECT_EQ(f.Text18.Text(), "500,00");  // 1500 A over 3 sub-conductors
    EXPECT_EQ(Stromstaerke, "500");
    EXPECT_EQ(f.Label4(0).Caption(), "Bei gegebener Stromstärke des 3er-Leiter von  ");
}

}  // namespace
