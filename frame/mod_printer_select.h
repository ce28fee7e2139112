#pragma once
// The printer for all printouts: the stored printer (INI section Printer, key
// DeviceName), the installed printers, the current printer of the process and the
// selection dialog frm_printer_select. Device names compare without regard to case.
#include <cstdint>
#include <optional>
#include <string>

namespace ui {
class ComboBox;
}

// True (-1) when the selection dialog was closed with a successful OK, else False.
extern int16_t Druckerauswahl_Ergebnis;

// The stored device name (at most 254 characters), "" when none is stored; nullopt where the
// INI file cannot be read (the user is told, as INI_lesbar tells).
std::optional<std::string> PS_Drucker_aus_INI_lesen();
// Stores the device name as a setting (INI_Einstellung_schreiben: a file that takes it not is
// told once per session); true when the file holds it.
bool PS_Drucker_in_INI_schreiben(const std::string& geraetename);
// True when an installed printer has this device name.
bool PS_Drucker_installiert(const std::string& geraetename);
// Makes the first installed printer of this device name the current printer; false
// (the current printer unchanged) when none has it.
bool PS_Drucker_aktivieren(const std::string& geraetename);
// Empties the list, then lists every installed printer in the platform's order.
void PS_Druckerliste_fuellen(ui::ComboBox& liste);
// Start-up: makes the stored printer current; false when none is stored or it is
// not installed (the default printer stays current, silently), or the INI file cannot be read
// (told).
bool PS_Drucker_beim_Start_setzen();
// Shows the selection dialog modally; in_INI_speichern: OK also stores the printer.
// Returns Druckerauswahl_Ergebnis.
bool PS_Druckerauswahl_anzeigen(bool in_INI_speichern);
