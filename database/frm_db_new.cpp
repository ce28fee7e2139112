#include "database/frm_db_new.h"

#include "database/datenbank_zustand.h"
#include "database/daten_speichern.h"
#include "database/datensatz_format.h"
#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"

frm_db_new::frm_db_new() : Form("frm_db_new") {
    ApplyLayout(Entwurf, Steuerelemente);
    Text1.Change = [this] { Text1_Change(); };
    Text1.KeyPress = [this](int16_t& k) { Text1_KeyPress(k); };
    Command1.Click = [this] { Command1_Click(); };
    mback.Click = [this] { mback_Click(); };
}

void frm_db_new::SetLanguageCaptions() {
    if (LangId == 1 || LangId == 2) ApplyCaptions(LangId);
}

void frm_db_new::Form_Load() {
    SetLanguageCaptions();
    Dialog_platzieren(*this, "Form1");
    if (LangId == 1 || LangId == 2) {
        SetCaption(Fenstertitel[LangId - 1] + Datenbankpfad_neu);
        Label8(2).SetCaption(Datenbankpfad_neu);
    }
    Tabellenname_neu.clear();
    try {
        DAO_Workspace = dao::DBEngine.Workspaces(0);
        DAO_Database = DAO_Workspace.CreateDatabase(Datenbankpfad_neu, dao::dbLangGeneral);
        Datenbank_offen_Merker = true;
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, "errhandler_frm_db_new", "Load");
    }
    // Without a database of its own the dialog offers no save.
    if (!Datenbank_offen_Merker) Text1.SetEnabled(false);
    Speichern_freigeben();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void frm_db_new::Speichern_freigeben() {
    Command1.SetVisible(Datenbank_offen_Merker && !Text1.Text().empty());
}

void frm_db_new::Text1_Change() {
    Tabellenname_neu = Text1.Text();
    Speichern_freigeben();
}

void frm_db_new::Text1_KeyPress(int16_t& KeyAscii) { Tabellenname_Tastenfilter(KeyAscii); }

void frm_db_new::Command1_Click() {
    if (!Datenbank_offen_Merker) return;
    if (!Tabellenname_zulaessig(Tabellenname_neu)) {
        Tabellenname_abgelehnt_melden();
        return;
    }
    try {
        // The table and its first row are stored together or not at all.
        if (!Neue_Tabelle_mit_Datensatz("frm_db_new")) {
            sys::Ui().SetMousePointer(sys::vbArrow);
            return;
        }
        DAO_Recordset.Close();
        Datenbank_schliessen_wenn_offen();
        sys::Ui().SetMousePointer(sys::vbArrow);
        Eingabefenster_Register_zeigen();
        Unload();
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, "frm_db_new", "Command1_click");
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
}

void frm_db_new::mback_Click() {
    Datenbank_schliessen_wenn_offen();  // the file stays, without a table
    Unload();
}

void frm_db_new::Form_Unload(int& /*Cancel*/) {
    Datenbank_schliessen_wenn_offen();
    Eingabefenster_Register_zeigen();
}
