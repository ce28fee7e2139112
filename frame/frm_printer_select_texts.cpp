/*
 * Design data of the printer selection dialog: form and control geometry with German captions and
 * their English ones in captionEn. It also holds the three German-only messages that cmdOK_Click
 * shows before returning without closing the dialog.
 */
#include "frame/frm_printer_select.h"

using ui::Kind;

const ui::FormSpec frm_printer_select::Entwurf{
    .caption = "Druckerauswahl", .captionEn = "Printer selection", .width = 5520, .height = 2760,
    .scaleWidth = 5400, .scaleHeight = 2280};

// cboPrinter uses the drop-down-list style, so a printer can only be picked from the list that
// Form_Load fills. cmdOK is the default button and cmdAbbrechen the cancel button.
const std::vector<ui::ControlSpec> frm_printer_select::Steuerelemente{
    {.kind = Kind::Label, .name = "lblDrucker", .left = 240, .top = 240, .width = 4920, .height = 255,
     .caption = "Installierte Drucker:", .captionEn = "Installed Printer:"},
    {.kind = Kind::ComboBox, .name = "cboPrinter", .left = 240, .top = 540, .width = 4920, .height = 315,
     .tabIndex = 0, .style = ui::vbComboDropdownList},
    {.kind = Kind::Label, .name = "lblHinweis", .left = 240, .top = 1020, .width = 4920, .height = 495,
     .caption = "Der ausgewaehlte Drucker wird in der vorhandenen INI-Datei im Abschnitt Printer gespeichert.",
     .captionEn = "The selected printer is saved in the existing INI file under the section <Printer>."},
    {.kind = Kind::CommandButton, .name = "cmdOK", .left = 2460, .top = 1740, .width = 1215, .height = 375,
     .caption = "OK", .tabIndex = 1, .isDefault = true},
    {.kind = Kind::CommandButton, .name = "cmdAbbrechen", .left = 3945, .top = 1740, .width = 1215, .height = 375,
     .caption = "Abbrechen", .captionEn = "Cancel", .tabIndex = 2, .isCancel = true},
};

// Shown when no list entry is selected, that is when ListIndex is below 0.
const char* const frm_printer_select::Meldung_kein_Drucker_gewaehlt = "Bitte zuerst einen Drucker auswaehlen.";
// Shown when PS_Drucker_installiert rejects the chosen name.
const char* const frm_printer_select::Meldung_nicht_installiert = "Der ausgewaehlte Drucker ist nicht installiert.";
// Shown when PS_Drucker_aktivieren fails; nothing is written to the INI file then.
const char* const frm_printer_select::Meldung_nicht_aktiviert = "Der Drucker konnte nicht aktiviert werden.";
