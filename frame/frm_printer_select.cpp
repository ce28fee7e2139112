#include "frame/frm_printer_select.h"

#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/mod_printer_select.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

frm_printer_select::frm_printer_select() : Form("frm_printer_select") {
    ApplyLayout(Entwurf, Steuerelemente);
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAbbrechen.Click = [this] { cmdAbbrechen_Click(); };
}

void frm_printer_select::Form_Load() {
    PS_Druckerliste_fuellen(cboPrinter);
    // A stored printer the INI file could not give (told) is no choice of the user's either.
    std::string name = PS_Drucker_aus_INI_lesen().value_or("");
    if (vb::Trim(name).empty()) {
        // The current printer; with no printer installed there is none and nothing is preselected.
        name = sys::CurrentPrinterName().empty() ? sys::Ui().DefaultPrinterName() : sys::CurrentPrinterName();
    }
    if (vb::Trim(name).empty()) return;
    for (int i = 0; i < cboPrinter.ListCount(); ++i) {
        if (vb::LCase(cboPrinter.List(i)) == vb::LCase(name)) {
            cboPrinter.SetListIndex(i);
            break;
        }
    }
}

void frm_printer_select::Form_Activate() {
    Beschriftung_setzen();
    Fenster_ueber_Fenster_zentrieren(*this, "form_main");
}

void frm_printer_select::Beschriftung_setzen() { ApplyCaptions(LangId); }

void frm_printer_select::cmdOK_Click() {
    if (cboPrinter.ListIndex() < 0) {
        sys::MsgBox(Meldung_kein_Drucker_gewaehlt, sys::vbOKOnly + sys::vbExclamation, sys::AppTitle());
        return;
    }
    const std::string name = cboPrinter.Text();
    if (!PS_Drucker_installiert(name)) {
        sys::MsgBox(Meldung_nicht_installiert, sys::vbCritical, sys::AppTitle());
        return;
    }
    if (!PS_Drucker_aktivieren(name)) {
        sys::MsgBox(Meldung_nicht_aktiviert, sys::vbCritical, sys::AppTitle());
        return;
    }
    // The printer is current from here on. A file that does not take it tells so as every
    // setting does, once per session, and the printer holds until the program ends: the choice
    // is made all the same.
    if (Tag() == "1") PS_Drucker_in_INI_schreiben(name);
    Druckerauswahl_Ergebnis = vbTrue;
    Unload();
}

void frm_printer_select::cmdAbbrechen_Click() {
    Druckerauswahl_Ergebnis = vbFalse;
    Unload();
}
