// The resistance-model options, the GMR switch and the conductor-data rows per method,
// as tables of switch sequences with the state read back after each step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/mod01.h"
#include "input/form1.h"
#include "input/form1_fixture.h"
#include "platform/draw/color.h"

namespace {

using Namen = std::vector<std::pair<const char*, int>>;

constexpr int32_t Schwarz = 0x000000, Dunkelgrau = 0x808080;

const Namen Modell1{{"Option11", -1}, {"Bezeichnung14", -1}, {"Label2", 75}};
const Namen Modell2{{"Option10", -1}, {"Label46", -1}, {"Label2", 57}, {"Label2", 60}, {"Label2", 66},
                    {"Label2", 67},   {"Label2", 68},  {"Label2", 59}, {"Label29", -1}, {"Label31", -1},
                    {"Label34", -1},  {"Label35", -1}, {"Label38", -1}, {"Label30", -1}, {"Label2", 69},
                    {"Label2", 70},   {"Label2", 71},  {"Label2", 72}, {"Label2", 73}, {"Label2", 83},
                    {"Label40", -1},  {"Label41", -1}, {"Label42", -1}, {"Label43", -1}, {"Label44", -1},
                    {"Label47", -1}};

class Form1Leiterdaten : public Form1Test {
protected:
    static int32_t Farbe(const std::pair<const char*, int>& n) { return F().Get<ui::Control>(n.first, n.second).ForeColor(); }
    static bool Sichtbar(const std::pair<const char*, int>& n) { return F().Get<ui::Control>(n.first, n.second).Visible(); }
};

// The colour loops cover only the controls listed in Modell1 and Modell2, so the size check stops
// that list from silently losing or gaining entries.
TEST_F(Form1Leiterdaten, ResistanceOptionsColourTheirGroupsInEverySequence) {
    ASSERT_EQ(Modell2.size(), 26u);
    Form1& f = Gezeigt();
    f.Check5.SetValue(1);  // TB 601 offers both models
    f.SSTab1.SetTab(1);
    // Label1(55) is hidden first so the check in the loop proves that no resistance-option switch
    // shows it.
    f.Label1(55).SetVisible(false);
    // The caption is set here so the loop can prove that recolouring the model groups never
    // rewrites Bezeichnung14's text.
    f.Bezeichnung14.SetCaption("0,1089");
    struct Schritt {
        const char* was;
        // merker is the model number read back from ACDC_R_Option_Merker: 1 after option 11 and 2
        // after option 10, whether the switch was a user click or a code setting.
        int merker;  // ACDC_R_Option_Merker afterwards
    };
    // User clicks, code settings and repeats; each ends with the colours of its model.
    const std::vector<Schritt> folge{{"klick11", 1}, {"klick10", 2}, {"klick10", 2}, {"code11", 1},
                                     {"code10", 2},  {"klick11", 1}, {"nochmal", 1}};
    for (const Schritt& s : folge) {
        const std::string w = s.was;
        if (w == "klick11") f.Option11.UserClick();
        else if (w == "klick10") f.Option10.UserClick();
        else if (w == "code11") f.Option11.SetValue(true);
        else if (w == "code10") f.Option10.SetValue(true);
        else f.Option11_Click();
        EXPECT_EQ(ACDC_R_Option_Merker, s.merker) << w;
        // The active model's controls are black and the other model's are dark grey; for example,
        // merker 2 gives Modell1 dark grey and Modell2 black.
        const int32_t farbe1 = s.merker == 1 ? Schwarz : Dunkelgrau;
        const int32_t farbe2 = s.merker == 2 ? Schwarz : Dunkelgrau;
        for (const auto& n : Modell1) EXPECT_EQ(Farbe(n), farbe1) << w << " " << n.first << n.second;
        for (const auto& n : Modell2) EXPECT_EQ(Farbe(n), farbe2) << w << " " << n.first << n.second;
        EXPECT_FALSE(f.Label1(55).Visible()) << w;
        EXPECT_EQ(f.Bezeichnung14.Caption(), "0,1089");
    }
    // Other labels of the tab keep their colour.
    EXPECT_NE(f.Label2(74).ForeColor(), Dunkelgrau);
    EXPECT_NE(f.Label68(7).ForeColor(), Dunkelgrau);
}

TEST_F(Form1Leiterdaten, GmrSwitchLocksOnlyForCigre601AndAlwaysShowsTheNotice) {
    Form1& f = F();
    struct Schritt {
        int tb601;
        int wert;  // Check7 afterwards
        bool gesperrt;
        const char* text;  // Text41 afterwards
        float gmr;
    };
    // Each step sets the TB 601 flag, then brings Check7 to wert, then reads back GMR_Merker, the
    // lock state and background of Text41, its text and the GMR value.
    const std::vector<Schritt> folge{
        {1, 1, false, "9,07", 9.07f},  // ticked, then typed
        {1, 0, true, "", 0.f},         // unticked with TB 601: locked and emptied
        {1, 1, false, "", 0.f},        // ticked again: open, nothing restored
        {0, 0, false, "7,5", 7.5f},    // unticked without TB 601: stays open with its value
        {0, 1, false, "7,5", 7.5f},
    };
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const Schritt& s = folge[i];
        // The flag is set before the box is switched, because the step expects the switch to lock
        // or keep the field according to the flag in force at that moment.
        rechnung_cigre601_merker = static_cast<int16_t>(s.tb601);
        // Before step 3 the box is ticked and "7,5" typed, so that unticking without TB 601 can be
        // seen to keep both the field and GMR at 7.5.
        if (i == 3) {
            f.Check7.SetValue(1);
            f.Text41.SetText("7,5");
        }
        f.Label1(55).SetVisible(false);
        // This forces a real change of the box. If the wanted value is 1 and the box already shows
        // 1, it is first set to 0 and then set back to 1 on the next line. Any other wanted value
        // is written directly, for example 0 after step 0 left it at 1.
        f.Check7.SetValue(s.wert == 1 && f.Check7.Value() == 1 ? 0 : s.wert);
        if (f.Check7.Value() != s.wert) f.Check7.SetValue(s.wert);
        // The text is typed after the tick in step 0, and step 1 then expects this text and GMR to
        // be emptied by the locking untick.
        if (i == 0) f.Text41.SetText("9,07");
        EXPECT_EQ(GMR_Merker, s.wert) << i;
        EXPECT_EQ(f.Text41.Enabled(), !s.gesperrt) << i;
        // A locked Text41 takes the button-face background and an open one white; the background
        // follows the lock and not the tick.
        EXPECT_EQ(f.Text41.BackColor(), s.gesperrt ? draw::vbButtonFace : draw::vbWhite) << i;
        EXPECT_EQ(f.Text41.Text(), s.text) << i;
        EXPECT_EQ(GMR, s.gmr) << i;
        // The notice Label1(55) must be visible after every switch, whether the field was locked
        // or left open.
        EXPECT_TRUE(f.Label1(55).Visible()) << i;
    }
}

// The rows of the tab with their controls, and per method whether they are shown.
struct Zeile {
    // nr is the row number printed in failure messages. Rows 27 and 28 also hide for conductor
    // type 1.
    int nr;
    Namen steuerelemente;
    // Each flag tells whether the row is shown when that method's merker is exactly 1. puffer
    // stands for rechnung_TBB_merker.
    bool tb601, tb207, webs, kirn, puffer;
};
// Rows 22 to 28 belong to TB 601 alone. Row 24 holds Check7 and Text41, and rows 27 and 28 hold
// Text7 and Text40.
const std::vector<Zeile> Zeilen{
    {1, {{"Bezeichnung14", -1}}, 1, 1, 1, 1, 0},
    {2, {{"Label2", 10}}, 1, 1, 1, 1, 0},
    {3, {{"Label2", 11}}, 1, 1, 0, 0, 0},
    {4, {{"Label2", 12}, {"Label10", -1}}, 1, 1, 0, 0, 0},
    {5, {{"Label2", 13}, {"Label11", -1}, {"Label2", 14}}, 1, 1, 0, 0, 1},
    {6, {{"Label2", 15}, {"Label25", -1}}, 1, 1, 0, 0, 0},
    {7, {{"Label2", 16}, {"Label27", -1}, {"Label2", 17}}, 1, 1, 0, 0, 0},
    {8, {{"Label2", 18}, {"Label68", 0}, {"Label2", 19}}, 1, 1, 0, 0, 1},
    {9, {{"Label2", 20}, {"Label68", 1}, {"Label2", 21}}, 1, 1, 0, 0, 1},
    {10, {{"Label2", 22}, {"Label68", 2}, {"Label2", 23}}, 1, 1, 0, 0, 1},
    {11, {{"Label2", 30}}, 1, 1, 0, 0, 0},
    {12, {{"Label2", 31}, {"Label14", -1}}, 1, 1, 0, 0, 0},
    {13, {{"Label2", 32}, {"Label19", -1}, {"Label2", 33}}, 1, 1, 0, 0, 0},
    {14, {{"Label2", 34}, {"Label28", -1}, {"Label2", 35}}, 1, 1, 0, 0, 0},
    {15, {{"Label2", 36}, {"Label32", -1}, {"Label2", 37}}, 1, 1, 0, 0, 0},
    {16, {{"Label2", 38}, {"Label68", 3}, {"Label2", 39}}, 1, 1, 0, 0, 0},
    {17, {{"Label2", 40}, {"Label68", 4}, {"Label2", 41}}, 1, 1, 0, 0, 0},
    {18, {{"Label2", 42}, {"Label68", 5}, {"Label2", 43}}, 1, 1, 0, 0, 0},
    {19, {{"Label2", 44}, {"Label68", 9}, {"Label2", 45}, {"Label2", 46}, {"Label2", 47}}, 1, 1, 0, 0, 0},
    {20, {{"Label2", 48}, {"Label68", 10}, {"Label2", 49}}, 1, 1, 0, 0, 0},
    {21, {{"Line4", 9}, {"Line4", 8}}, 1, 1, 0, 0, 0},
    {22, {{"Label2", 9}, {"Label68", 6}, {"Label2", 77}}, 1, 0, 0, 0, 0},
    {23, {{"Label2", 76}, {"Label68", 11}, {"Label2", 78}}, 1, 0, 0, 0, 0},
    {24, {{"Check7", -1}, {"Text41", -1}, {"Label2", 61}, {"Command1", -1}}, 1, 0, 0, 0, 0},
    {25, {{"Frame8", -1}}, 1, 0, 0, 0, 0},
    {26, {{"Label2", 55}, {"Text23", -1}, {"Label1", 49}}, 1, 0, 0, 0, 0},
    {27, {{"Label2", 54}, {"Text7", -1}, {"Label1", 40}}, 1, 0, 0, 0, 0},
    {28, {{"Label2", 56}, {"Text40", -1}, {"Label1", 50}}, 1, 0, 0, 0, 0},
};

TEST_F(Form1Leiterdaten, ConductorRowsFollowTheChosenMethodsAndConductorType) {
    // The expectation is computed from the table, so the count guards against rows being dropped
    // from it unnoticed.
    ASSERT_EQ(Zeilen.size(), 28u);
    struct Fall {
        int tb601, tb207, webs, kirn, puffer;
        // typ is written to conductor_type; only type 1 changes the expectation, by hiding rows 27
        // and 28.
        int16_t typ;
    };
    // Every single method, the combinations TB 601 allows, none, a flag of -1, and
    // TB 601 with every conductor type.
    const std::vector<Fall> faelle{
        {1, 0, 0, 0, 0, 2}, {0, 1, 0, 0, 0, 2}, {0, 0, 1, 0, 0, 2}, {0, 0, 0, 1, 0, 2}, {0, 0, 0, 0, 1, 3},
        {1, 1, 0, 0, 0, 2}, {1, 0, 1, 1, 0, 2}, {0, 0, 1, 1, 0, 2}, {0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, 2},
        {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 3}, {1, 0, 0, 0, 0, 4}, {0, 1, 0, 0, 0, 1},
    };
    Form1& f = F();
    for (const Fall& fall : faelle) {
        // Start from the opposite of every expectation: all rows shown, or all hidden.
        for (bool vorher : {true, false}) {
            for (const Zeile& z : Zeilen)
                for (const auto& n : z.steuerelemente) f.Get<ui::Control>(n.first, n.second).SetVisible(vorher);
            rechnung_cigre601_merker = static_cast<int16_t>(fall.tb601);
            rechnung_cigre207_merker = static_cast<int16_t>(fall.tb207);
            rechnung_webs_merker = static_cast<int16_t>(fall.webs);
            rechnung_kirn_merker = static_cast<int16_t>(fall.kirn);
            rechnung_TBB_merker = static_cast<int16_t>(fall.puffer);
            conductor_type = fall.typ;
            // Every listed control is first set to the opposite of what the procedure might leave,
            // so any control the procedure fails to set shows up in one of the two passes.
            M01_Ergebnisfelder_anzeigen();
            for (const Zeile& z : Zeilen) {
                // Only a flag equal to 1 counts as chosen, so the case with every flag at -1
                // expects every row hidden. For example, {1,0,1,1,0} shows row 3 through TB 601
                // and row 1 through any of the three.
                bool gezeigt = (fall.tb601 == 1 && z.tb601) || (fall.tb207 == 1 && z.tb207) ||
                               (fall.webs == 1 && z.webs) || (fall.kirn == 1 && z.kirn) ||
                               (fall.puffer == 1 && z.puffer);
                // For conductor type 1, rows 27 and 28 stay hidden even when TB 601 would show
                // them.
                if ((z.nr == 27 || z.nr == 28) && fall.typ == 1) gezeigt = false;
                for (const auto& n : z.steuerelemente)
                    EXPECT_EQ(Sichtbar(n), gezeigt) << "row " << z.nr << " " << n.first << n.second << " 601="
                                                    << fall.tb601 << " 207=" << fall.tb207 << " webs=" << fall.webs
                                                    << " kirn=" << fall.kirn << " tbb=" << fall.puffer
                                                    << " type=" << fall.typ << " before=" << vorher;
            }
        }
    }
    // Rows the procedure never touches.
    f.Label2(24).SetVisible(true);
    f.Label68(8).SetVisible(false);
    rechnung_webs_merker = 1;
    M01_Ergebnisfelder_anzeigen();
    EXPECT_TRUE(f.Label2(24).Visible());
    EXPECT_FALSE(f.Label68(8).Visible());
}

TEST_F(Form1Leiterdaten, GmrEntryIsClearedWhenCigre601IsNotChosenAndKeptWhenItIs) {
    Form1& f = F();
    // TB 601 chosen: tick and values stay.
    rechnung_cigre601_merker = 1;
    // With TB 601 chosen, the procedure must leave the tick, GMR_Merker, GMR and GMR_Text exactly
    // as entered.
    f.Check7.SetValue(1);
    f.Text41.SetText("9,07");
    M01_Ergebnisfelder_anzeigen();
    EXPECT_EQ(f.Check7.Value(), 1);
    EXPECT_EQ(GMR_Merker, 1);
    EXPECT_EQ(GMR, 9.07f);
    EXPECT_EQ(GMR_Text, "9,07");

    // TB 601 cleared: the box is unticked through its own handler, then the values go.
    rechnung_cigre601_merker = 0;
    rechnung_cigre207_merker = 1;
    // Hiding the notice first makes its reappearance the evidence that Check7's own handler ran
    // during the untick.
    f.Label1(55).SetVisible(false);
    M01_Ergebnisfelder_anzeigen();
    EXPECT_EQ(f.Check7.Value(), 0);
    EXPECT_TRUE(f.Label1(55).Visible());  // the box's handler ran
    EXPECT_EQ(GMR_Merker, 0);
    EXPECT_EQ(GMR, 0);
    EXPECT_EQ(GMR_Text, "");
    // Check7 is hidden because its row, 24, is shown only for TB 601.
    EXPECT_FALSE(f.Check7.Visible());

    // Box already unticked: no handler runs, the values are cleared all the same.
    f.Label1(55).SetVisible(false);
    // The values are written directly while the box is already unticked, so clearing them can only
    // come from the procedure itself, not from the box's handler.
    GMR = 3;
    GMR_Text = "3";
    GMR_Merker = 1;
    M01_Ergebnisfelder_anzeigen();
    EXPECT_FALSE(f.Label1(55).Visible());
    EXPECT_EQ(GMR_Merker, 0);
    EXPECT_EQ(GMR, 0);
    EXPECT_EQ(GMR_Text, "");
}

TEST_F(Form1Leiterdaten, HiddenCoreTemperatureInputsKeepTheirValues) {
    Form1& f = F();
    rechnung_cigre601_merker = 1;
    conductor_type = 2;
    f.Text7.SetText("100");
    f.Text40.SetText("1,5");
    // Switching from TB 601 to Kirn hides the core-temperature row, but the value parsed from
    // Text7 and the text in Text40 must survive the hiding.
    rechnung_cigre601_merker = 0;
    rechnung_kirn_merker = 1;
    M01_Ergebnisfelder_anzeigen();
    EXPECT_FALSE(f.Text7.Visible());
    EXPECT_EQ(KniepunktTemperatur, 100.f);
    EXPECT_EQ(f.Text40.Text(), "1,5");
}

}  // namespace
