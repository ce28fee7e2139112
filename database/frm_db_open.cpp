#include "database/frm_db_open.h"

#include "database/daten_einlesen.h"
#include "database/datenbank_zustand.h"
#include "database/daten_speichern.h"
#include "database/datensatz_format.h"
#include "frame/dialog_placement.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

void (*S30_Access_Daten_einlesen_Prozedur)() = &S30_Access_Daten_uebernehmen;

namespace {
constexpr const char* kModul = "frm_db_open";
constexpr int kKeineDatensaetze = 26469;
const char* Text(const frm_db_open::Zweisprachig& z) { return LangId == 1 ? z.de : z.en; }
}  // namespace

frm_db_open::frm_db_open() : Form("frm_db_open") {
    ApplyLayout(Entwurf, Steuerelemente);
    Entwurfsschrift_ = Label13.Font();
    Combo1.Click = [this] { Combo1_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    mback.Click = [this] { mback_Click(); };
}

const char* frm_db_open::Leiterart_Text(int code) {
    if (LangId != 1 && LangId != 2) return nullptr;
    if (code < 1) return Text(Leiterart[0]);
    return code <= 4 ? Text(Leiterart[code]) : nullptr;
}

const char* frm_db_open::Leiteroberflaeche_Text(int code) {
    if (LangId != 1 && LangId != 2) return nullptr;
    if (code < 1) return Text(Leiteroberflaeche[0]);
    return code <= 2 ? Text(Leiteroberflaeche[code]) : nullptr;
}

void frm_db_open::SetLanguageCaptions() {
    if (LangId != 1 && LangId != 2) return;
    ApplyCaptions(LangId);
    if (const char* t = Leiterart_Text(conductor_type)) Label18.SetCaption(t);
    if (const char* t = Leiteroberflaeche_Text(conductor_shape)) Label21.SetCaption(t);
}

void frm_db_open::Form_Load() {
    SetLanguageCaptions();
    S01_frm_db_open_Load();
}

void frm_db_open::Tabellen_auflisten() {
    DAO_TableDef = dao::TableDef();
    Tabellen_in_Liste(Combo1, [](std::vector<std::string>& namen) { Berechnungstabellen(DAO_Database, &namen); });
}

void frm_db_open::S01_frm_db_open_Load() {
    sys::Ui().SetMousePointer(sys::vbArrow);
    Fenster_ueber_Fenster_zentrieren(*this, "Form1");
    // Only a table chosen in this opening may be deleted.
    Tabellenname.clear();
    Tabellenindex = -1;
    Command3.SetEnabled(false);
    Schnellzugriff_ = Worstcase_Merker != vbFalse;
    bool Datensatz_gezeigt = false;
    try {
        if (Schnellzugriff_) {
            Datenbankpfad_oeffnen = worstcasedaten;
            if (LangId == 1 || LangId == 2)
                SetCaption(std::string(Text(Titel)) + Datenbankpfad_oeffnen + Text(Titel_Schnellzugriff));
            DAO_Workspace = dao::DBEngine.Workspaces(0);
            DAO_Database = DAO_Workspace.OpenDatabase(Datenbankpfad_oeffnen);
            Datenbank_offen_Merker = true;
            Tabellen_auflisten();
            Combo1.SetText("worst_cases");  // 383 when the table is not among them
            Combo1.SetEnabled(false);
            Tabellenname = "worst_cases";
            Tabelle_oeffnen();
            Datensatz_gezeigt = true;
        } else {
            Combo1.SetListIndex(-1);
            Combo1.SetEnabled(true);
            if (LangId == 1 || LangId == 2) SetCaption(std::string(Text(Titel)) + Datenbankpfad_oeffnen);
            DAO_Workspace = dao::DBEngine.Workspaces(0);
            DAO_Database = DAO_Workspace.OpenDatabase(Datenbankpfad_oeffnen);
            Datenbank_offen_Merker = true;
            Tabellen_auflisten();
        }
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, "Modul_Daten_einlesen_speichern", "S01_frm_db_open_Load");
    }
    Worstcase_Merker = vbFalse;  // never outlives the opening it selected
    sys::Ui().SetMousePointer(sys::vbArrow);
    // Quick access offers no other table: when it found no row to show, the dialog
    // closes after the message instead of opening empty.
    if (Schnellzugriff_ && !Datensatz_gezeigt) Unload();
}

void frm_db_open::Datensatzsteuerung(bool sichtbar) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &Picture1, &Picture4, &Label8(1)})
        c->SetVisible(sichtbar);
}

void frm_db_open::Datensatz_Position_zeigen(int n) {
    Label9.SetCaption(std::string(Text(Datensatz_von[0])) + std::to_string(n + 1) + Text(Datensatz_von[1]) +
                      std::to_string(Datensatzanzahl));
}

void frm_db_open::Tabelle_oeffnen(bool Sichtbar_machen) {
    DAO_Recordset = DAO_Database.OpenRecordset(Tabellenname);
    Datensatzanzahl = DAO_Recordset.RecordCount();
    if (Datensatzanzahl == 0) {
        // Nothing to show, take over or delete.
        Datensatzsteuerung(false);
        throw vb::VbError(kKeineDatensaetze, "No records");
    }
    DAO_Recordset.MoveFirst();
    HScroll1.SetValue(0);  // shows record 1 through the change handler when it moved
    HScroll1.SetMin(0);
    HScroll1.SetMax(Datensatzanzahl - 1);
    Datensatz_Position_zeigen(HScroll1.Value());
    if (Sichtbar_machen) Datensatzsteuerung(true);
    S02_frm_db_open_Anzeige_Datensatz();
}

void frm_db_open::Combo1_Click() {
    if (Schnellzugriff_) return;
    try {
        Tabellenname = vb::Trim(Combo1.Text());
        Tabellenindex = static_cast<int16_t>(Combo1.ListIndex());
        Command3.SetEnabled(Tabellenindex >= 0);
        Tabelle_oeffnen();
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "combo1_click");
    }
}

void frm_db_open::HScroll1_Change() {
    try {
        if (DAO_Recordset.IsNothing() || Datensatzanzahl <= 0) return;
        const int n = HScroll1.Value();
        DAO_Recordset.MoveFirst();
        DAO_Recordset.Move(n);
        Datensatz_Position_zeigen(n);
        S02_frm_db_open_Anzeige_Datensatz();
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "HScroll1_Change");
    }
}

void frm_db_open::Command2_Click() {
    if (!Command2.Visible()) return;
    try {
        Meldungstext.clear();
        Meldungstext = Text(Frage_Datensatz);
        MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbCritical, ""));
        if (MsgBox_Antwort == sys::vbNo) return;
        DAO_Recordset.Delete();
        Tabelle_oeffnen(false);
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "command2_click");
    }
}

void frm_db_open::Command3_Click() {
    // Only the table chosen in this opening, and only in list mode.
    if (Schnellzugriff_ || Tabellenindex < 0 || Tabellenname.empty() || !Datenbank_offen_Merker) return;
    try {
        Meldungstext.clear();
        Meldungstext = Text(Frage_Tabelle);
        MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbCritical, ""));
        if (MsgBox_Antwort == sys::vbNo) return;
        sys::Ui().SetMousePointer(sys::vbHourglass);
        if (!DAO_Recordset.IsNothing()) DAO_Recordset.Close();
        // The name reaches the database only as a name, never inside a statement text.
        SQL_Anweisung = "Drop table [" + Tabellenname + "];";
        DAO_Database.TableDefs().Delete(Tabellenname);
        Combo1.RemoveItem(Tabellenindex);
        Combo1.SetListIndex(-1);
        Datensatzsteuerung(false);
        Tabellenname.clear();
        Tabellenindex = -1;
        Command3.SetEnabled(false);
        sys::Ui().SetMousePointer(sys::vbArrow);
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "command3_click");
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
}

void frm_db_open::Command1_Click() {
    if (!Command1.Visible() || !S30_Access_Daten_einlesen_Prozedur) return;
    try {
        // The loader resets the inputs itself, and only once the whole row converted.
        S30_Access_Daten_einlesen_Prozedur();
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "command1_click");
    }
    if (!DAO_Recordset.IsNothing()) DAO_Recordset.Close();
    Datenbank_schliessen_wenn_offen();
    sys::Ui().SetMousePointer(sys::vbArrow);
    Form1& eingabe = ui::Default<Form1>();
    eingabe.SSTab1.SetVisible(true);
    eingabe.SSTab1.SetTab(0);
    Unload();
    eingabe.Text4.SetFocus();
}

void frm_db_open::mback_Click() {
    Datenbank_schliessen_wenn_offen();
    sys::Ui().SetMousePointer(sys::vbArrow);
    Unload();
}

void frm_db_open::Form_Unload(int& /*Cancel*/) {
    // Leaving by the close box closes the database as Back does.
    Datenbank_schliessen_wenn_offen();
    Eingabefenster_Register_zeigen();
}

void S02_frm_db_open_Anzeige_Datensatz() {
    if (frm_db_open* f = ui::LoadedDefault<frm_db_open>()) f->S02_frm_db_open_Anzeige_Datensatz();
}
