#pragma once
// The explanation window for two conductor-data inputs: the geometric mean radius
// (Zusatzinfo_Thema "GMR") and the knee-point temperature with the radial thermal
// conductivity ("KPT"), in the user-interface language.
#include <vector>

#include "platform/ui/form.h"

class frm_additional_info : public ui::Form {
public:
    ui::Label Label1{this, "Label1"};
    ui::CommandButton Command1{this, "Command1"};

    frm_additional_info();
    void Form_Load() override;
    void Beschriftung_setzen();
    void Command1_Click();

    // One line of an explanation and whether an empty line follows it.
    struct Zeile {
        const char* text;
        bool leerzeile_danach;
    };
    struct Erklaerung {
        std::vector<Zeile> zeilen;
        bool umbruch_nach_letzter = true;
    };
    // Design and texts (frm_additional_info_texts.cpp): [0] German, [1] English.
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    static const Erklaerung GMR_Text[2];
    static const Erklaerung KPT_Text[2];
    // The text as the label shows it: each line ends with a line feed followed by a
    // carriage return, an empty line adds another such break.
    static std::string Zusammensetzen(const Erklaerung& erklaerung);
};
