#pragma once
// The "Info..." box: the program's name and version, shadowed, and its long title in
// the user-interface language.
#include <vector>

#include "platform/ui/form.h"

class frm_info_kyt : public ui::Form {
public:
    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture3{this, "Picture3"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label12{this, "Label12"};
    ui::Label Label4{this, "Label4"};
    ui::PictureBox Picture2{this, "Picture2"};
    ui::CommandButton Befehl1{this, "Befehl1"};

    frm_info_kyt();
    void Form_Load() override;
    void Form_Activate() override;
    void Beschriftung_setzen();
    void Befehl1_Click();

    // Design and captions (frm_info_kyt_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;

private:
    void Logo_zeichnen();
};
