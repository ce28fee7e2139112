#pragma once
// The language dialog of the program start: German or English, and whether it shall
// appear again at the next start. OK stores both in the per-user settings; Cancel
// ends the program.
#include <cstdint>
#include <vector>

#include "platform/ui/form.h"

class frm_languageselect : public ui::Form {
public:
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::PictureBox Picture3{this, "Picture3"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"};
    ui::OptionButton Option1{this, "Option1"};
    ui::OptionButton Option2{this, "Option2"};
    ui::CheckBox chkShowOnStartup{this, "chkShowOnStartup"};
    ui::Label Label5{this, "Label5"};
    ui::CommandButton OkButton{this, "OkButton"};
    ui::CommandButton CancelButton{this, "CancelButton"};

    frm_languageselect();
    void Form_Load() override;
    void Picture1_Click();
    void Picture2_Click();
    void OkButton_Click();
    void CancelButton_Click();

    // Design (frm_languageselect_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    // The button captions start-up sets by LangId: [0] German, [1] English.
    static const char* const OK_Beschriftung[2];
    static const char* const Abbrechen_Beschriftung[2];

private:
    void Flaggen_zeichnen();
};

// The language step of the program start: loads the dialog, preselects the stored
// language and the check box, sets the button captions, shows the dialog modally
// (unless ShowDialog is False at the program start) and reads LangId and ShowDialog
// back from the per-user settings afterwards. Cancel in the dialog ends the program.
void Sprachauswahl_beim_Start(int16_t Programmstart);
