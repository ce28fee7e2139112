// The event rules of the control model on a test form: what runs, how often, in which order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_forms.h"
#include "platform/ui/scripted_modal.h"

using namespace uitest;
using ::testing::ElementsAre;

namespace {

// SetUp runs after f is built, so each test's log holds only its own actions. TearDown restores
// the UI defaults for the next test.
class Events : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }
    void TearDown() override { ui::ResetDefaults(); }
    TestForm f;
};

// Values from the form's design are set without running any handler, so the change count is still
// 0.
TEST_F(Events, LayoutValuesRunNoHandlers) {
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(f.Text1.Text(), "10");
    EXPECT_EQ(f.changesText1, 0);
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.HScroll1.Value(), 3);
}

TEST_F(Events, TextChangeRunsOnceOnlyWhenTheTextDiffers) {
    struct Case {
        const char* text;
        int changes;
    };
    // Each row gives the Change count expected relative to the row before: the first "10" repeats
    // the design value, so it counts 0.
    const Case cases[] = {{"10", 0}, {"abc", 1}, {"abc", 0}, {"", 1}, {"", 0}, {"10", 1}};
    for (const Case& c : cases) {
        const int before = f.changesText1;
        f.Text1.SetText(c.text);
        EXPECT_EQ(f.changesText1 - before, c.changes) << "text '" << c.text << "'";
        EXPECT_EQ(f.Text1.Text(), c.text);
    }
}

TEST_F(Events, HandlerSettingItsOwnTextNests) {
    f.Text2.SetText("ab");
    // Text2's handler sets its own text in upper case, which runs a nested Change. That nested
    // call sets the same "AB" again, so no third level follows.
    EXPECT_THAT(Log(), ElementsAre("enter Text2_Change(ab)", "enter Text2_Change(AB)", "exit Text2_Change(AB)",
                                   "exit Text2_Change(ab)"));
    EXPECT_EQ(f.Text2.Text(), "AB");
}

TEST_F(Events, OptionButtonClearsSiblingsOfItsContainerAndTabPageAndRunsClick) {
    // Design: Option1 (Frame1), Option3 (Frame2), Option4 (tab 0) and Option5 (tab 1) chosen.
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_TRUE(f.Option5.Value());

    // Choosing Option2 clears only the other options in its own frame and on its own tab page,
    // then runs its Click.
    f.Option2.SetValue(true);
    EXPECT_THAT(Log(), ElementsAre("Option2_Click"));
    EXPECT_FALSE(f.Option1.Value());
    EXPECT_TRUE(f.Option3.Value()) << "another frame";
    EXPECT_TRUE(f.Option4.Value()) << "another container";

    Log().clear();
    // Setting an option that is already chosen, or clearing one, runs no Click.
    f.Option2.SetValue(true);  // already chosen
    f.Option1.SetValue(false); // clearing runs nothing
    EXPECT_TRUE(Log().empty());

    f.Option5.SetValue(false);
    f.Option5.SetValue(true);
    EXPECT_THAT(Log(), ElementsAre("Option5_Click"));
    EXPECT_TRUE(f.Option4.Value()) << "another tab page";
}

TEST_F(Events, OptionClickSeesSiblingsAlreadyCleared) {
    bool option1Seen = true;
    f.Option2.Click = [&] { option1Seen = f.Option1.Value(); };
    f.Option2.SetValue(true);
    EXPECT_FALSE(option1Seen);
}

// Setting the value it already has runs no Click. A user click on the grey value 2 clears it to 0.
// Values outside 0 to 2 raise error 380.
TEST_F(Events, CheckBoxValueChangeRunsClick) {
    f.Check1.SetValue(1);
    f.Check1.SetValue(1);
    f.Check1.SetValue(2);
    f.Check1.UserClick();  // grey -> cleared
    EXPECT_THAT(Log(), ElementsAre("Check1_Click(1)", "Check1_Click(2)", "Check1_Click(0)"));
    try {
        f.Check1.SetValue(3);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 380);
    }
}

TEST_F(Events, ListIndexChangeRunsClick) {
    f.Combo1.SetListIndex(1);
    f.Combo1.SetListIndex(1);
    f.Combo1.SetListIndex(-1);
    f.List1.SetListIndex(0);
    f.List1.SetListIndex(0);
    // The Click receives the current Text, so index -1 passes an empty string. The second,
    // repeated call on each list runs nothing.
    EXPECT_THAT(Log(), ElementsAre("Combo1_Click(  5 )", "Combo1_Click()", "List1_Click(0)"));
    EXPECT_EQ(f.List1.Text(), "a");
}

TEST_F(Events, DropDownListTakesOnlyItsOwnRowsAsText) {
    // The text must match a row exactly, blanks included: "  2 " selects row 2, while "7" matches
    // no row and raises error 383.
    f.Combo1.SetText("  2 ");
    EXPECT_EQ(f.Combo1.ListIndex(), 2);
    EXPECT_THAT(Log(), ElementsAre("Combo1_Click(  2 )"));
    try {
        f.Combo1.SetText("7");
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 383);
    }
}

TEST_F(Events, ListEditsKeepTheSelectedRowAndRunNoClick) {
    f.Combo1.SetListIndex(1);
    Log().clear();
    // Inserting at 0 shifts the selected row from 1 to 2, and removing row 0 shifts it back.
    // Removing the selected row itself leaves -1 and an empty text. List past the end returns "".
    f.Combo1.AddItem("first", 0);
    EXPECT_EQ(f.Combo1.ListIndex(), 2);
    EXPECT_EQ(f.Combo1.NewIndex(), 0);
    f.Combo1.RemoveItem(0);
    EXPECT_EQ(f.Combo1.ListIndex(), 1);
    f.Combo1.RemoveItem(1);
    EXPECT_EQ(f.Combo1.ListIndex(), -1);
    EXPECT_EQ(f.Combo1.Text(), "");
    f.Combo1.Clear();
    EXPECT_EQ(f.Combo1.ListCount(), 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(f.Combo1.List(5), "");
}

TEST_F(Events, TabChangePassesThePreviousTabAndNests) {
    f.SSTab1.SetTab(2);
    f.SSTab1.SetTab(2);
    // Each Click records the tab it came from, and setting the current tab again runs none.
    EXPECT_EQ(f.tabClicks, (std::vector<int>{0}));

    // A tab handler that sends the user back runs a nested Click.
    f.sendBackToTab0 = true;
    f.SSTab1.SetTab(1);
    // The move to tab 1 records 2. Its handler then moves back to tab 0 inside the click, which
    // records 1 in a nested Click and leaves tab 0 current.
    EXPECT_EQ(f.tabClicks, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(f.SSTab1.Tab(), 0);
}

// Only the user's choice respects TabEnabled; code can still select the disabled tab 2, while tab
// 3 raises an error.
TEST_F(Events, DisabledTabCannotBeChosenByTheUserButByCode) {
    f.SSTab1.SetTabEnabled(2, false);
    f.SSTab1.UserSelectTab(2);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    f.SSTab1.UserSelectTab(1);
    EXPECT_EQ(f.SSTab1.Tab(), 1);
    f.SSTab1.SetTab(2);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    EXPECT_THROW(f.SSTab1.SetTab(3), vb::VbError);
}

TEST_F(Events, KeyPressCanCancelAKey) {
    f.Text3.SetText("");
    // Text3's KeyPress cancels non-digits, and key 8 deletes one character. MaxLength 4 stops
    // typing after four characters, and a cancelled key comes back as 0.
    f.Text3.UserType("1a2");
    EXPECT_EQ(f.Text3.Text(), "12");
    f.Text3.UserKeyPress(8);
    EXPECT_EQ(f.Text3.Text(), "1");
    f.Text3.UserType("23456");  // MaxLength 4 limits typing
    EXPECT_EQ(f.Text3.Text(), "1234");
    EXPECT_EQ(f.Text3.UserKeyPress('q'), 0);
}

TEST_F(Events, KeyPreviewLetsTheFormSeeTheKeyFirst) {
    f.Text1.SetText("");
    f.Text1.UserType("axb");
    EXPECT_EQ(f.Text1.Text(), "axb");
    // With KeyPreview on, the form's handler drops "x" before the text box sees it.
    f.SetKeyPreview(true);
    f.Text1.SetText("");
    f.Text1.UserType("axb");
    EXPECT_EQ(f.Text1.Text(), "ab");
}

TEST_F(Events, TypingRunsChangePerKeyAndLockedBoxesIgnoreKeys) {
    f.Text1.SetText("");
    f.changesText1 = 0;
    // Each typed key runs one Change. A locked box keeps its text.
    f.Text1.UserType("12");
    EXPECT_EQ(f.changesText1, 2);
    f.Text1.SetLocked(true);
    f.Text1.UserType("3");
    EXPECT_EQ(f.Text1.Text(), "12");
}

TEST_F(Events, SetFocusOnlyReachesShownEnabledControls) {
    f.Show();
    struct Case {
        ui::Control* control;
        bool takes;
    };
    // A hidden control, a disabled one, one on a tab that is not shown, one in a disabled frame,
    // and a label never take the focus; each of these leaves the focus where it was.
    const Case cases[] = {
        {&f.TextHidden, false},          {&f.TextDisabled, false},        {&f.TextOnTab1, false},
        {&f.TextInDisabledFrame, false}, {&f.Get<ui::Label>("Label1", 55), false},             {&f.Text2, true},
        {&f.Text1, true},
    };
    for (const Case& c : cases) {
        ui::Control* before = f.ActiveControl();
        c.control->SetFocus();
        if (c.takes) EXPECT_EQ(f.ActiveControl(), c.control) << c.control->Name();
        else EXPECT_EQ(f.ActiveControl(), before) << c.control->Name();
    }
    // On its tab the control takes the focus; leaving the tab drops it.
    f.SSTab1.SetTab(1);
    EXPECT_EQ(f.ActiveControl(), nullptr);
    f.TextOnTab1.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &f.TextOnTab1);
}

TEST_F(Events, FocusMovesRunLostAndGotFocus) {
    f.Show();
    Log().clear();
    f.Text1.LostFocus = [] { Log().push_back("Text1_LostFocus"); };
    f.Text2.GotFocus = [] { Log().push_back("Text2_GotFocus"); };
    f.Text1.SetFocus();
    f.Text2.SetFocus();
    // Setting the focus on the control that already has it runs no events. Hiding the active
    // control clears the focus.
    f.Text2.SetFocus();
    EXPECT_THAT(Log(), ElementsAre("Text1_LostFocus", "Text2_GotFocus"));
    f.Text2.SetVisible(false);
    EXPECT_EQ(f.ActiveControl(), nullptr);
}

TEST_F(Events, SetFocusOnAFormNotShownDoesNothing) {
    f.Text2.GotFocus = [] { Log().push_back("Text2_GotFocus"); };
    f.Text2.SetFocus();  // created, not loaded
    f.Load();
    f.Text2.SetFocus();  // loaded, hidden
    EXPECT_EQ(f.ActiveControl(), nullptr);
    f.Show();
    f.Text2.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &f.Text2);
    f.Hide();
    // While the form is hidden, SetFocus changes nothing and runs no GotFocus.
    f.Text1.SetFocus();  // hidden again: the focus stays where it was
    EXPECT_EQ(f.ActiveControl(), &f.Text2);
    EXPECT_THAT(Log(), ElementsAre("TestForm.Form_Load", "TestForm.Form_Activate", "Text2_GotFocus"));
}

TEST_F(Events, MaxLengthCutsTextSetByCodeAsWellAsTypedText) {
    struct Case {
        int maxLength;
        const char* before;
        int selStart, selLength;  // -1: SetText instead of SetSelText
        const char* set;
        const char* after;
        int changes;
    };
    // A selStart of -1 means the value is set with SetText instead of being pasted at a selection.
    // In the paste row, "12" with the caret at 1 has room for two of "abcd" under MaxLength 4,
    // giving "1ab2".
    const Case cases[] = {
        {5, "", -1, 0, "0.84545", "0.845", 1},   // a value taken over by code
        {5, "", -1, 0, "0.84", "0.84", 1},
        {5, "", -1, 0, "12345", "12345", 1},     // exactly the length
        {5, "12345", -1, 0, "123456", "12345", 0},  // cut to the text it has: no Change
        {3, "", -1, 0, "Grüße", "Grü", 1},        // characters, not bytes
        {0, "", -1, 0, "1234567890", "1234567890", 1},  // 0 = no limit
        {4, "12", 1, 0, "abcd", "1ab2", 1},       // pasted at the caret: what fits
        {4, "1234", 1, 1, "xyz", "1x34", 1},      // replacing a selection frees its room
        {4, "1234", 4, 0, "5", "1234", 0},        // full: nothing is inserted
        {4, "1234", 0, 4, "", "", 1},             // deleting is never cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " <- " + c.set);
        ui::TextBox& t = f.Text2;
        // The starting text is set with no handler and no limit, so the preparation is never cut
        // and never counted.
        t.Change = nullptr;
        t.SetMaxLength(0);
        t.SetText(c.before);
        t.SetMaxLength(c.maxLength);
        int changes = 0;
        t.Change = [&] { ++changes; };
        if (c.selStart < 0) {
            t.SetText(c.set);
        } else {
            t.SetSelStart(c.selStart);
            t.SetSelLength(c.selLength);
            t.SetSelText(c.set);
        }
        EXPECT_EQ(t.Text(), c.after);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(Events, ArrowKeysMoveThroughTheOptionGroupAndRunClick) {
    // Frame1's group in tab order: Option1, OptionOff (disabled), Option2, OptionLast.
    ui::OptionButton off{&f, "OptionOff"}, last{&f, "OptionLast"};
    for (ui::OptionButton* o : {&off, &last}) {
        o->SetContainer(&f.Frame1);
        o->Click = [o] { Log().push_back(o->Name() + "_Click"); };
    }
    off.SetEnabled(false);
    f.Option1.SetTabIndex(10);
    off.SetTabIndex(11);
    f.Option2.SetTabIndex(12);
    last.SetTabIndex(13);
    f.Show();
    f.Option1.SetFocus();
    Log().clear();
    struct Case {
        bool forward;
        ui::OptionButton* chosen;
    };
    const Case cases[] = {
        {true, &f.Option2}, {true, &last}, {true, &f.Option1},  // forward, skipping the disabled one, wrapping
        {false, &last},     {false, &f.Option2}, {false, &f.Option1},
    };
    std::vector<std::string> clicks;
    for (const Case& c : cases) {
        // Forward moves skip the disabled button and wrap from the last to the first. Each move
        // chooses the reached button alone in the group and runs its Click.
        static_cast<ui::OptionButton*>(f.ActiveControl())->UserArrow(c.forward);
        EXPECT_EQ(f.ActiveControl(), c.chosen);
        for (ui::OptionButton* o : {&f.Option1, &off, &f.Option2, &last})
            EXPECT_EQ(o->Value(), o == c.chosen) << o->Name();
        clicks.push_back(c.chosen->Name() + "_Click");
    }
    EXPECT_EQ(Log(), clicks);
    EXPECT_TRUE(f.Option3.Value()) << "another group";
    // A button alone in its group, or one on a hidden form, stays as it is.
    f.Option4.SetFocus();
    Log().clear();
    f.Option4.UserArrow(true);
    EXPECT_EQ(f.ActiveControl(), &f.Option4);
    f.Hide();
    f.Option1.UserArrow(true);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Events, ControlArrayHandlersReceiveTheIndex) {
    // The handler gets each element's index. Index 3 has no element, so asking for it raises error
    // 340. ObjectName joins the name and the index.
    f.Text32(5).SetText("7");
    f.Text32(0).SetText("x");
    EXPECT_THAT(Log(), ElementsAre("Text32_Change(5,7)", "Text32_Change(0,x)"));
    try {
        f.Text32(3);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 340);
    }
    EXPECT_EQ(f.Text32(5).ObjectName(), "Text32_5");
}

TEST_F(Events, LoadedArrayElementCopiesTheDesignAndGetsTheHandler) {
    f.Text32(0).Move(100, 200, 300, 400);
    // A loaded element starts hidden. It copies element 0's position, container and tab, and it
    // shares the array's Change handler. Loading an index that already exists raises an error.
    ui::TextBox& t = static_cast<ui::TextBox&>(f.Text32.Load(9));
    EXPECT_FALSE(t.Visible());
    EXPECT_EQ(t.Left(), 100);
    EXPECT_EQ(t.Container(), &f.SSTab1);
    EXPECT_EQ(t.ContainerTab(), 2);
    t.SetText("n");
    EXPECT_THAT(Log(), ElementsAre("Text32_Change(9,n)"));
    EXPECT_EQ(f.Text32.UBound(), 9);
    EXPECT_THROW(f.Text32.Load(9), vb::VbError);
}

TEST_F(Events, ScrollBarValueRunsChangeAndStaysInRange) {
    f.HScroll1.SetValue(7);
    f.HScroll1.SetValue(7);
    // Lowering Max to 5 pulls the value 7 down to 5 and runs Change. Setting a value above Max
    // raises an error.
    f.HScroll1.SetMax(5);  // pulls the value in
    EXPECT_THAT(Log(), ElementsAre("HScroll1_Change(7)", "HScroll1_Change(5)"));
    EXPECT_THROW(f.HScroll1.SetValue(6), vb::VbError);
}

TEST_F(Events, DefaultAndCancelButtonsAnswerEnterAndEscape) {
    f.Show();
    f.Text1.SetFocus();
    // Enter clicks the default button and Escape the cancel button, but Enter with a button
    // focused clicks that button. Making Command2 the default clears Command1's default.
    f.UserPressEnter();
    f.UserPressEscape();
    f.Command2.SetFocus();
    f.UserPressEnter();  // Enter on a button clicks that button
    EXPECT_THAT(Log(), ElementsAre("TestForm.Form_Load", "TestForm.Form_Activate", "Command1_Click",
                                   "Command2_Click", "Command2_Click"));
    f.Command2.SetDefault(true);
    EXPECT_FALSE(f.Command1.Default());
}

TEST_F(Events, UserClicksOnDisabledOrHiddenControlsRunNothing) {
    f.Command1.SetEnabled(false);
    f.Command1.UserClick();
    f.Check1.SetVisible(false);
    f.Check1.UserClick();
    f.Option1.SetValue(false);
    // Disabled or hidden controls ignore user clicks. A user click on the cleared Option1 chooses
    // it and runs its Click, while Check1 keeps 0.
    f.Option1.UserClick();  // Frame1 is on the current tab: it runs
    EXPECT_THAT(Log(), ElementsAre("Option1_Click"));
    EXPECT_EQ(f.Check1.Value(), 0);
}

TEST_F(Events, MenusRunClickOnlyWhenTheyAndTheirParentsAreAvailable) {
    // Only mneu runs a Click; the other three menus either are a separator or have themselves or a
    // parent unavailable, as the form sets them up.
    f.mneu.UserClick();
    f.mAus.UserClick();
    f.mUnter.UserClick();
    f.mtrenn1.UserClick();
    EXPECT_THAT(Log(), ElementsAre("mneu_Click"));
    EXPECT_TRUE(f.mneu.Checked());
    EXPECT_TRUE(f.mtrenn1.IsSeparator());
    EXPECT_EQ(f.MenuBar(), (std::vector<ui::Menu*>{&f.mDatei}));
    EXPECT_EQ(f.mDatei.Items(), (std::vector<ui::Menu*>{&f.mneu, &f.mtrenn1, &f.mAus, &f.mVersteckt}));
    EXPECT_EQ(f.mUnter.ParentMenu(), &f.mVersteckt);
}

TEST(AccessKeys, CaptionsShowTheirAccessKeyAndLiteralAmpersands) {
    struct Case {
        const char* caption;
        const char* display;
        char key;
    };
    // A single "&" marks the next character as the access key, returned in lower case, and is
    // dropped from the displayed text. "&&" shows one literal "&". Captions without a marker
    // return key 0 and keep their blanks.
    const Case cases[] = {
        {"&Datei", "Datei", 'd'},
        {"Stan&dard-Voreinstellungen", "Standard-Voreinstellungen", 'd'},
        {"Statische && transiente Berechnung", "Statische & transiente Berechnung", 0},
        {"A && B &x", "A & B x", 'x'},
        {"Ohne", "Ohne", 0},
        {" führende Blanks ", " führende Blanks ", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::DisplayText(c.caption), c.display) << c.caption;
        EXPECT_EQ(ui::AccessKey(c.caption), c.key) << c.caption;
    }
}

}  // namespace
