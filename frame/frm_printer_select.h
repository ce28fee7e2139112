#pragma once
// The printer selection dialog: the installed printers in a list; OK makes the chosen
// one current and, when the caller's Tag is "1", stores it in the INI file.
#include <vector>

#include "platform/ui/form.h"

class frm_printer_select : public ui::Form {
public:
    ui::Label lblDrucker{this, "lblDrucker"};
    ui::ComboBox cboPrinter{this, "cboPrinter"};
    ui::Label lblHinweis{this, "lblHinweis"};
    ui::CommandButton cmdOK{this, "cmdOK"};
    ui::CommandButton cmdAbbrechen{this, "cmdAbbrechen"};

    frm_printer_select();
    void Form_Load() override;
    void Form_Activate() override;
    void Beschriftung_setzen();
    void cmdOK_Click();
    void cmdAbbrechen_Click();

    // Design and captions (frm_printer_select_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    // The dialog's messages (German only).
    static const char* const Meldung_kein_Drucker_gewaehlt;
    static const char* const Meldung_nicht_installiert;
    static const char* const Meldung_nicht_aktiviert;
};
