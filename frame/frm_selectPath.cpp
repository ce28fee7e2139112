/*
 * Runs the path dialog. Pfadart, a variable shared with the rest of the program, selects the path
 * variable through Pfad_der_Pfadart and selects the matching Pfadarten entry for title, label,
 * file-dialog settings and INI key. Form_Activate shows the current path. Befehl3 opens the file
 * dialog and, when a file is chosen, stores it in the variable and the INI file. Befehl2 sets
 * Pfadart to 0 and unloads the dialog.
 */
#include "frame/frm_selectPath.h"

#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/settings.h"
#include "frame/standard_case_path.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

// Returns the variable's address so that callers change the global path itself. Kind k also
// indexes Pfadarten at k - 1.
std::string* Pfad_der_Pfadart(int16_t pfadart) {
    switch (pfadart) {
    case 1: return &Seildatenbanknamepluspfad;
    case 2: return &Berechnungsdaten;
    case 3: return &worstcasedaten;
    case 4: return &Standardfalldaten;
    default: return nullptr;
    }
}

frm_selectPath::frm_selectPath() : Form("frm_selectPath") {
    ApplyLayout(Entwurf, Steuerelemente);
    Befehl3.Click = [this] { Befehl3_Click(); };
    Befehl2.Click = [this] { Befehl2_Click(); };
}

void frm_selectPath::Form_Load() {
    Beschriftung_setzen();
    Dialog_platzieren(*this, "form_main");
}

void frm_selectPath::Beschriftung_setzen() { ApplyCaptions(LangId); }

void frm_selectPath::Form_Activate() {
    const std::string* pfad = Pfad_der_Pfadart(Pfadart);
    // For a kind outside 1..4, or for another language, the captions stay as ApplyCaptions left
    // them.
    if (!pfad || (LangId != 1 && LangId != 2)) return;
    const Pfadart_Daten& d = Pfadarten[static_cast<size_t>(Pfadart - 1)];
    SetCaption(d.titel[LangId - 1]);
    Bezeichnung1.SetCaption(d.bezeichnung[LangId - 1]);
    Bezeichnung2.SetCaption(" " + *pfad);
}

std::string frm_selectPath::Startordner(const std::string& pfad) {
    std::string ordner = vb::Trim(pfad);
    // Examples: C:\daten\seil.mdb gives C:\daten. seil.mdb has no separator and gives an empty
    // string, a one-character path is kept as it is, and both of these then become "/".
    if (ordner.size() >= 2) {
        // Cut characters off the end up to and including the last separator.
        const auto pos = ordner.find_last_of("\\/");
        ordner = pos == std::string::npos ? std::string() : ordner.substr(0, pos);
    }
    // "/" stands for the drive root the dialog falls back to.
    return ordner.size() < 2 ? std::string("/") : ordner;
}

void frm_selectPath::Befehl3_Click() {
    std::string* pfad = Pfad_der_Pfadart(Pfadart);
    if (!pfad) return;
    const Pfadart_Daten& d = Pfadarten[static_cast<size_t>(Pfadart - 1)];
    const std::string sicherung = *pfad;
    try {
        sys::FileDialogRequest anfrage;
        anfrage.save = !d.programm;
        anfrage.title = Caption() + "...";
        // LangId 2 takes the English filter; every other value takes the German one.
        anfrage.filter = d.filter[LangId == 2 ? 1 : 0];
        anfrage.filterIndex = 1;
        if (d.programm) anfrage.executableFilter = 1;
        // Read-only check box hidden; no overwrite prompt: naming an existing file replaces nothing.
        anfrage.flags = sys::cdlOFNHideReadOnly;
        anfrage.defaultExt = d.erweiterung;
        anfrage.initDir = Startordner(*pfad);
        // A nullptr dateiname keeps the name from the previous choice as the dialog's suggestion.
        if (d.dateiname) CommonDialog1_FileName = d.dateiname;
        anfrage.fileName = CommonDialog1_FileName;
        const std::optional<std::string> gewaehlt = sys::Ui().FileDialog(anfrage);
        if (!gewaehlt) {
            sys::Ui().SetMousePointer(sys::vbArrow);
            return;  // cancelled: nothing changes
        }
        CommonDialog1_FileName = *gewaehlt;
        *pfad = *gewaehlt;
        // The variable in memory is set first, then the INI file, then the shown path.
        INI_Einstellung_schreiben(d.abschnitt, d.schluessel, *pfad);
        Bezeichnung2.SetCaption(" " + *pfad);
    } catch (const vb::VbError&) {
        // The path in memory goes back; what the INI file may already hold stays.
        *pfad = sicherung;
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
}

void frm_selectPath::Befehl2_Click() {
    // With Pfadart 0, Pfad_der_Pfadart returns nullptr, so Form_Activate and Befehl3_Click do
    // nothing until a kind is set again.
    Pfadart = 0;
    Unload();
}
