/*
 * Reads, stores, tests and selects the printer used for printouts. At start-up,
 * PS_Drucker_beim_Start_setzen reads the stored device name from the INI file and makes the
 * matching installed printer current. PS_Druckerauswahl_anzeigen clears Druckerauswahl_Ergebnis,
 * passes the store choice to the modal dialog through its tag and reads the result the dialog
 * leaves behind. Device names are compared after LCase on both sides.
 */
#include "frame/mod_printer_select.h"

#include "frame/frm_printer_select.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_read_failure.h"
#include "platform/ini/ini.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"

int16_t Druckerauswahl_Ergebnis = vbFalse;

namespace {

bool Gleicher_Name(const std::string& a, const std::string& b) { return vb::LCase(a) == vb::LCase(b); }

}  // namespace

std::optional<std::string> PS_Drucker_aus_INI_lesen() {
    const ini::ReadScope einmal_lesen(INI_Datei);
    if (!INI_lesbar(INI_Datei)) return std::nullopt;
    // A buffer of 255 limits the stored name to 254 characters.
    return ini::GetPrivateProfileString(INI_Abschnitt_Printer, "DeviceName", "", INI_Datei, 255);
}

bool PS_Drucker_in_INI_schreiben(const std::string& geraetename) {
    return INI_Einstellung_schreiben(INI_Abschnitt_Printer, "DeviceName", geraetename);
}

bool PS_Drucker_installiert(const std::string& geraetename) {
    for (const std::string& drucker : sys::Ui().PrinterNames())
        if (Gleicher_Name(drucker, geraetename)) return true;
    return false;
}

bool PS_Drucker_aktivieren(const std::string& geraetename) {
    for (const std::string& drucker : sys::Ui().PrinterNames()) {
        if (Gleicher_Name(drucker, geraetename)) {
            // The platform's own spelling of the name is made current, not the spelling that was
            // passed in.
            sys::SetCurrentPrinterName(drucker);
            return true;
        }
    }
    return false;
}

void PS_Druckerliste_fuellen(ui::ComboBox& liste) {
    liste.Clear();
    for (const std::string& drucker : sys::Ui().PrinterNames()) liste.AddItem(drucker);
}

bool PS_Drucker_beim_Start_setzen() {
    const std::optional<std::string> name = PS_Drucker_aus_INI_lesen();
    // A name made only of blanks counts as none stored.
    if (!name || vb::Trim(*name).empty()) return false;
    return PS_Drucker_aktivieren(*name);
}

bool PS_Druckerauswahl_anzeigen(bool in_INI_speichern) {
    // The result is reset before the dialog opens, so a dialog closed without a successful OK
    // returns false.
    Druckerauswahl_Ergebnis = vbFalse;
    // The tag carries in_INI_speichern to the dialog as "1" or "0".
    ui::Default<frm_printer_select>().SetTag(in_INI_speichern ? "1" : "0");
    ui::Default<frm_printer_select>().Show(ui::vbModal);
    return Druckerauswahl_Ergebnis != vbFalse;
}
