// The box beside the ground temperature: ticked, the ground counts as warm as the air.
#include "calc_fixture.h"

namespace {

using Form1Ground = Form1Test;

TEST_F(Form1Ground, WithKirnTheGroundFieldFollowsTheAirAndIsLocked) {
    Form1& f = Gezeigt();
    f.Check4.UserClick();  // Kirn, the method that reads the ground temperature
    ASSERT_EQ(rechnung_kirn_merker, 1);
    f.Text19.SetText("35");
    f.Text36.SetText("20");
    f.Label1(55).SetVisible(false);

    f.Check1.UserClick();
    EXPECT_EQ(Umgebungstemperaturmerker, 1);
    EXPECT_FALSE(f.Text36.Enabled());
    EXPECT_EQ(f.Text36.BackColor(), 0xC0C0C0);
    EXPECT_EQ(f.Text36.Text(), "35");
    EXPECT_DOUBLE_EQ(Bodentemp, 35);
    EXPECT_TRUE(f.Label1(55).Visible());

    f.Text19.SetText("28");
    EXPECT_EQ(f.Text36.Text(), "28") << "every later air temperature is copied";
    EXPECT_DOUBLE_EQ(Bodentemp, 28);

    f.Check1.UserClick();
    EXPECT_EQ(Umgebungstemperaturmerker, 0);
    EXPECT_TRUE(f.Text36.Enabled());
    EXPECT_EQ(f.Text36.BackColor(), 0xFFFFFF);
    EXPECT_EQ(f.Text36.Text(), "28") << "unticking keeps the text";
}

TEST_F(Form1Ground, WithoutKirnOnlyTheFlagIsSet) {
    Form1& f = Gezeigt();
    f.Check5.UserClick();
    f.Text19.SetText("35");
    f.Text36.SetText("20");
    f.Check1.UserClick();
    EXPECT_EQ(Umgebungstemperaturmerker, 1);
    EXPECT_TRUE(f.Text36.Enabled());
    EXPECT_EQ(f.Text36.BackColor(), 0xFFFFFF);
    EXPECT_EQ(f.Text36.Text(), "20");
    // A loaded data set sets the box from code, with the same effect.
    f.Check1.SetValue(0);
    EXPECT_EQ(Umgebungstemperaturmerker, 0);
    f.Check1.SetValue(1);
    EXPECT_EQ(Umgebungstemperaturmerker, 1);
}

// The ticked box makes the result tab's table run over the ambient temperature.
TEST_F(CalcTest, TheTickedGroundBoxTurnsTheTableRangeIntoTheAmbientTemperature) {
    Form1& f = F();
    Eingeben({Methode::TB207}, Gegeben::Temperatur, "80");
    f.SSTab1.SetTab(0);
    f.Check1.UserClick();
    Rechnen();
    ASSERT_EQ(f.SSTab1.Tab(), 2) << (ui.messages.empty() ? "" : ui.messages.back().prompt);
    EXPECT_EQ(f.Label37(49).Caption(), "Umgebungstemperatur von:");
}

}  // namespace
