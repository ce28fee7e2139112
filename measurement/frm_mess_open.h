#pragma once
// The measurement-table dialog: the fixed layout where a stored measurement table is
// chosen and browsed. Its list, scroll bar and three buttons have no function yet
// (no format of a measurement table exists); only "Zurück" acts. German.
#include <vector>

#include "platform/ui/form.h"

class frm_mess_open : public ui::Form {
public:
    ui::Array<ui::Label> Label8{this, "Label8"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::HScrollBar HScroll1{this, "HScroll1"};
    ui::Label Label9{this, "Label9"};
    ui::CommandButton Command1{this, "Command1"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CommandButton Command3{this, "Command3"};
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame5{this, "Frame5"};
    ui::Frame Frame4{this, "Frame4"};
    ui::Frame Rahmen1{this, "Rahmen1"};
    ui::Array<ui::Label> Label14{this, "Label14"};
    ui::Array<ui::Label> Label27{this, "Label27"};
    ui::Array<ui::Label> Label53{this, "Label53"};
    // Row captions and units of the four frames.
    ui::Array<ui::Label> Zeilentext{this, "Zeilentext"};
    ui::Array<ui::Label> Einheit{this, "Einheit"};
    ui::Menu mback{this, "mback"};

    frm_mess_open();
    void Form_Load() override;
    void Form_Activate() override;
    void SetLanguageCaptions();
    void mback_Click();

    // ---- design data (frm_mess_open_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;
        int index;
        const char* text;
    };
    static const std::vector<Beschriftung> Beschriftungen;
};
