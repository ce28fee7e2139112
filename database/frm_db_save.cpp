#include "database/frm_db_save.h"

#include "database/datenbank_zustand.h"
#include "database/daten_speichern.h"
#include "database/datensatz_format.h"
#include "frame/dialog_placement.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {
constexpr const char* kModul = "frm_db_save";
}

frm_db_save::frm_db_save() : Form("frm_db_save") {
    ApplyLayout(Entwurf, Steuerelemente);
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text1.KeyPress = [this](int16_t& k) { Text1_KeyPress(k); };
    Command1.Click = [this] { Command1_Click(); };
    mback.Click = [this] { mback_Click(); };
}

void frm_db_save::SetLanguageCaptions() {
    if (LangId != 1 && LangId != 2) return;
    ApplyCaptions(LangId);
    SetCaption(Fenstertitel[LangId - 1] + Datenbankpfad_speichern);
}

void frm_db_save::Form_Load() {
    SetLanguageCaptions();
    Dialog_platzieren(*this, "Form1");
    // Names of an earlier opening must not decide where this one saves.
    Tabellenname.clear();
    Tabellenname_neu.clear();
    Option1.SetValue(true);
    Option2.SetValue(true);
    try {
        DAO_Workspace = dao::DBEngine.Workspaces(0);
        DAO_Database = DAO_Workspace.OpenDatabase(Datenbankpfad_speichern);
        Datenbank_offen_Merker = true;
        DAO_TableDef = dao::TableDef();
        Tabellen_in_Liste(Combo1,
                          [](std::vector<std::string>& namen) { Berechnungstabellen(DAO_Database, &namen); });
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "Load");
    }
    if (!Datenbank_offen_Merker) {
        // Without the chosen database there is nothing to save into.
        Frame1.SetEnabled(false);
        Text1.SetEnabled(false);
    }
    Speichern_freigeben();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void frm_db_save::Speichern_freigeben() {
    const bool tabelle = Combo1.Visible() && Combo1.ListIndex() >= 0 && !Tabellenname.empty();
    const bool name = Text1.Visible() && !Text1.Text().empty();
    Command1.SetVisible(Datenbank_offen_Merker && (tabelle || name));
}

void frm_db_save::Option1_Click() {
    Label8(0).SetVisible(true);
    Combo1.SetVisible(true);
    Label8(1).SetVisible(false);
    Text1.SetVisible(false);
    Speichern_freigeben();
}

void frm_db_save::Option2_Click() {
    Label8(0).SetVisible(false);
    Combo1.SetVisible(false);
    Label8(1).SetVisible(true);
    Text1.SetVisible(true);
    Speichern_freigeben();
}

void frm_db_save::Combo1_Click() {
    try {
        Tabellenname = vb::Trim(Combo1.Text());
        DAO_Recordset = DAO_Database.OpenRecordset(Tabellenname);
        if (DAO_Recordset.RecordCount() > 0) DAO_Recordset.MoveLast();  // an empty table has no last record
        Datensatzanzahl = DAO_Recordset.RecordCount();
    } catch (const vb::VbError& e) {
        Tabellenname.clear();
        Datenbank_Fehlerbehandlung(e, kModul, "combo1_click");
    }
    Speichern_freigeben();
}

void frm_db_save::Text1_Change() {
    Tabellenname_neu = Text1.Text();
    Speichern_freigeben();
}

void frm_db_save::Text1_KeyPress(int16_t& KeyAscii) { Tabellenname_Tastenfilter(KeyAscii); }

bool frm_db_save::In_bestehende_Tabelle() {
    DAO_Recordset = DAO_Database.OpenRecordset(Tabellenname);
    if (DAO_Recordset.Fields().Count() < kMindestfelder_Berechnungstabelle) {
        Version20_Meldung_zeigen();
        return true;  // refused: the dialog closes as after a save
    }
    if (!Datensatz_anhaengen(kModul, "Command1_click")) {
        DAO_Recordset.Close();
        return false;
    }
    return true;
}

bool frm_db_save::In_neue_Tabelle() {
    if (!Tabellenname_zulaessig(Tabellenname_neu)) {
        Tabellenname_abgelehnt_melden();
        return false;
    }
    // The table and its first row are stored together or not at all.
    return Neue_Tabelle_mit_Datensatz(kModul);
}

void frm_db_save::Command1_Click() {
    if (!Datenbank_offen_Merker) return;
    try {
        bool fertig = true;
        if (Combo1.Visible()) fertig = In_bestehende_Tabelle();
        if (fertig && Text1.Visible()) fertig = In_neue_Tabelle();
        if (!fertig) {
            sys::Ui().SetMousePointer(sys::vbArrow);
            return;  // nothing stored; the user may choose again or go back
        }
        Schliessen_und_entladen();
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "Command1_click");
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
}

void frm_db_save::Schliessen_und_entladen() {
    if (!DAO_Recordset.IsNothing()) DAO_Recordset.Close();
    Datenbank_schliessen_wenn_offen();
    sys::Ui().SetMousePointer(sys::vbArrow);
    Eingabefenster_Register_zeigen();
    Unload();
}

void frm_db_save::mback_Click() {
    Datenbank_schliessen_wenn_offen();
    Unload();
}

void frm_db_save::Form_Unload(int& /*Cancel*/) {
    // Whichever way the dialog is left, it leaves no database open behind it.
    Datenbank_schliessen_wenn_offen();
    Eingabefenster_Register_zeigen();
}
