#pragma once
// Windows used by the control-model tests: a main form with one control of each kind
// that has an event rule, and a small dialog shown modally from it.
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace uitest {

using ui::ControlSpec;
using ui::Kind;

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// The dialog: OK unloads it, Hide hides it, its Tag carries the caller's instruction.
class Dialog : public ui::Form {
public:
    ui::CommandButton cmdOK{this, "cmdOK"};
    ui::CommandButton cmdHide{this, "cmdHide"};
    ui::TextBox txtName{this, "txtName"};

    Dialog() : Form("Dialog") {
        ApplyLayout({.caption = "Dialog", .width = 3000, .height = 2000},
                    {{.kind = Kind::CommandButton, .name = "cmdOK", .caption = "&OK", .isDefault = true},
                     {.kind = Kind::CommandButton, .name = "cmdHide", .caption = "Hide"},
                     {.kind = Kind::TextBox, .name = "txtName", .caption = "design"}});
        cmdOK.Click = [this] {
            Log().push_back("Dialog.cmdOK_Click");
            Unload();
        };
        cmdHide.Click = [this] { Hide(); };
    }
    void Form_Load() override { Log().push_back("Dialog.Form_Load"); }
    void Form_Activate() override { Log().push_back("Dialog.Form_Activate"); }
    void Form_QueryUnload(int&, int mode) override { Log().push_back("Dialog.Form_QueryUnload(" + std::to_string(mode) + ")"); }
    void Form_Unload(int&) override { Log().push_back("Dialog.Form_Unload"); }
};

class TestForm : public ui::Form {
public:
    ui::SSTab SSTab1{this, "SSTab1"};
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame2{this, "Frame2"};
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    ui::TextBox Text3{this, "Text3"};
    ui::TextBox TextHidden{this, "TextHidden"};
    ui::TextBox TextDisabled{this, "TextDisabled"};
    ui::TextBox TextOnTab1{this, "TextOnTab1"};
    ui::TextBox TextInDisabledFrame{this, "TextInDisabledFrame"};
    ui::Array<ui::TextBox> Text32{this, "Text32"};
    ui::OptionButton Option1{this, "Option1"};
    ui::OptionButton Option2{this, "Option2"};
    ui::OptionButton Option3{this, "Option3"};
    ui::OptionButton Option4{this, "Option4"};
    ui::OptionButton Option5{this, "Option5"};
    ui::CheckBox Check1{this, "Check1"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::ListBox List1{this, "List1"};
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Command2{this, "Command2"};
    ui::HScrollBar HScroll1{this, "HScroll1"};
    ui::Timer Timer1{this, "Timer1"};
    ui::MSFlexGrid Grid1{this, "Grid1"};
    ui::PictureBox Picture1{this, "Picture1"};
    ui::Menu mDatei{this, "mDatei"};
    ui::Menu mneu{this, "mneu"};
    ui::Menu mtrenn1{this, "mtrenn1"};
    ui::Menu mAus{this, "mAus"};
    ui::Menu mVersteckt{this, "mVersteckt"};
    ui::Menu mUnter{this, "mUnter"};

    int loads = 0;
    int changesText1 = 0;
    std::vector<int> tabClicks;  // PreviousTab of each SSTab1_Click
    bool sendBackToTab0 = false;

    static std::vector<ControlSpec> Layout() {
        return {
            {.kind = Kind::SSTab, .name = "SSTab1", .left = 120, .top = 120, .width = 9000, .height = 6000,
             .items = {"Eingabe", "Leiter", "Ergebnis"}, .itemsEn = {"Input", "Conductor", "Result"}},
            {.kind = Kind::Frame, .name = "Frame1", .container = "SSTab1", .tab = 0, .caption = " Rahmen 1 ",
             .captionEn = " Frame 1 "},
            {.kind = Kind::Frame, .name = "Frame2", .container = "SSTab1", .tab = 0, .caption = "Rahmen 2"},
            {.kind = Kind::TextBox, .name = "Text1", .container = "SSTab1", .tab = 0, .left = 200, .top = 300,
             .width = 1200, .height = 285, .caption = "10", .tabIndex = 1},
            {.kind = Kind::TextBox, .name = "Text2", .container = "SSTab1", .tab = 0, .tabIndex = 2},
            {.kind = Kind::TextBox, .name = "Text3", .container = "SSTab1", .tab = 0, .tabIndex = 3, .maxLength = 4},
            {.kind = Kind::TextBox, .name = "TextHidden", .container = "SSTab1", .tab = 0, .visible = false},
            {.kind = Kind::TextBox, .name = "TextDisabled", .container = "SSTab1", .tab = 0, .enabled = false},
            {.kind = Kind::TextBox, .name = "TextOnTab1", .container = "SSTab1", .tab = 1},
            {.kind = Kind::TextBox, .name = "TextInDisabledFrame", .container = "Frame2"},
            {.kind = Kind::TextBox, .name = "Text32", .index = 0, .container = "SSTab1", .tab = 2},
            {.kind = Kind::TextBox, .name = "Text32", .index = 5, .container = "SSTab1", .tab = 2, .caption = "5"},
            {.kind = Kind::OptionButton, .name = "Option1", .container = "Frame1", .caption = "eins", .value = 1},
            {.kind = Kind::OptionButton, .name = "Option2", .container = "Frame1", .caption = "zwei"},
            {.kind = Kind::OptionButton, .name = "Option3", .container = "Frame2", .caption = "drei", .value = 1},
            {.kind = Kind::OptionButton, .name = "Option4", .container = "SSTab1", .tab = 0, .value = 1},
            {.kind = Kind::OptionButton, .name = "Option5", .container = "SSTab1", .tab = 1, .value = 1},
            {.kind = Kind::CheckBox, .name = "Check1", .container = "SSTab1", .tab = 0, .caption = "Haken"},
            {.kind = Kind::ComboBox, .name = "Combo1", .container = "SSTab1", .tab = 0, .items = {" 10 ", "  5 ", "  2 "},
             .style = ui::vbComboDropdownList},
            {.kind = Kind::ListBox, .name = "List1", .container = "SSTab1", .tab = 0, .items = {"a", "b"}},
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "&Rechnen", .captionEn = "&Calculate",
             .isDefault = true},
            {.kind = Kind::CommandButton, .name = "Command2", .caption = "Zurück", .isCancel = true},
            {.kind = Kind::HScrollBar, .name = "HScroll1", .value = 3, .min = 0, .max = 10},
            {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 500},
            {.kind = Kind::MSFlexGrid, .name = "Grid1", .container = "SSTab1", .tab = 2, .rows = 2, .cols = 7,
             .fixedRows = 0, .fixedCols = 1},
            {.kind = Kind::PictureBox, .name = "Picture1", .width = 4000, .height = 3000},
            {.kind = Kind::Label, .name = "Label1", .index = 55, .container = "SSTab1", .tab = 2,
             .caption = "Es erfolgte eine Eingabeänderung", .captionEn = "There has been a change of input data",
             .visible = false},
            {.kind = Kind::Menu, .name = "mDatei", .caption = "&Datei", .captionEn = "&File"},
            {.kind = Kind::Menu, .name = "mneu", .container = "mDatei", .caption = "&Neu", .value = 1},
            {.kind = Kind::Menu, .name = "mtrenn1", .container = "mDatei", .caption = "-"},
            {.kind = Kind::Menu, .name = "mAus", .container = "mDatei", .caption = "Aus", .enabled = false},
            {.kind = Kind::Menu, .name = "mVersteckt", .container = "mDatei", .caption = "Versteckt", .visible = false},
            {.kind = Kind::Menu, .name = "mUnter", .container = "mVersteckt", .caption = "Unter"},
        };
    }

    TestForm() : Form("TestForm") {
        ApplyLayout({.caption = "Testfenster", .captionEn = "Test window", .width = 9600, .height = 7200}, Layout());
        Frame2.SetEnabled(false);
        Text1.Change = [this] {
            ++changesText1;
            Log().push_back("Text1_Change(" + Text1.Text() + ")");
        };
        // A handler that sets its own control: the nested Change runs inside the outer one.
        Text2.Change = [this] {
            const std::string t = Text2.Text();
            Log().push_back("enter Text2_Change(" + t + ")");
            std::string upper = t;
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            Text2.SetText(upper);
            Log().push_back("exit Text2_Change(" + t + ")");
        };
        // Digits and Backspace only, as the number fields filter their keys.
        Text3.KeyPress = [](int16_t& KeyAscii) {
            if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != 8) KeyAscii = 0;
        };
        Text32.Connect(&ui::TextBox::Change, [this](int Index) {
            Log().push_back("Text32_Change(" + std::to_string(Index) + "," + Text32(Index).Text() + ")");
        });
        for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5})
            o->Click = [o] { Log().push_back(o->Name() + "_Click"); };
        Check1.Click = [this] { Log().push_back("Check1_Click(" + std::to_string(Check1.Value()) + ")"); };
        Combo1.Click = [this] { Log().push_back("Combo1_Click(" + Combo1.Text() + ")"); };
        List1.Click = [this] { Log().push_back("List1_Click(" + std::to_string(List1.ListIndex()) + ")"); };
        SSTab1.Click = [this](int16_t PreviousTab) {
            tabClicks.push_back(PreviousTab);
            Log().push_back("SSTab1_Click(" + std::to_string(PreviousTab) + ")");
            if (sendBackToTab0 && SSTab1.Tab() == 1) SSTab1.SetTab(0);
        };
        Command1.Click = [] { Log().push_back("Command1_Click"); };
        Command2.Click = [] { Log().push_back("Command2_Click"); };
        HScroll1.Change = [this] { Log().push_back("HScroll1_Change(" + std::to_string(HScroll1.Value()) + ")"); };
        Timer1.Tick = [] { Log().push_back("Timer1_Timer(" + std::to_string(ui::Clock().Now()) + ")"); };
        mneu.Click = [] { Log().push_back("mneu_Click"); };
        mAus.Click = [] { Log().push_back("mAus_Click"); };
        mUnter.Click = [] { Log().push_back("mUnter_Click"); };
    }

    void Form_Load() override {
        ++loads;
        Log().push_back("TestForm.Form_Load");
    }
    void Form_Activate() override { Log().push_back("TestForm.Form_Activate"); }
    void Form_Deactivate() override { Log().push_back("TestForm.Form_Deactivate"); }
    void Form_KeyPress(int16_t& KeyAscii) override {
        if (KeyAscii == 'x') KeyAscii = 0;  // with KeyPreview the form sees the key first
    }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        Log().push_back("TestForm.Form_QueryUnload(" + std::to_string(UnloadMode) + ")");
        if (refuseClose && UnloadMode == ui::vbFormControlMenu) Cancel = 1;
    }
    void Form_Unload(int&) override { Log().push_back("TestForm.Form_Unload"); }

    bool refuseClose = false;
};

}  // namespace uitest
