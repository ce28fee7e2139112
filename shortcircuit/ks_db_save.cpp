// Ks_Form3, the save dialog into an existing database, the name filter of both save
// dialogs, and the window's services that list and choose tables for saving.
#include "shortcircuit/ks_db_save.h"

#include <algorithm>

#include "database/datenbank_zustand.h"
#include "database/datensatz_format.h"
#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_fehlermeldung.h"

using namespace ksfehler;

// A name pasted into the field passes the same filter as typed keys: refused
// characters (and control characters) are taken out again, with the beep.
bool KS_Tabellenname_bereinigen(ui::TextBox& box) {
    const std::string text = box.Text();
    std::string rein;
    for (size_t i = 0; i < text.size();) {
        // One character of the UTF-8 text, judged by its code page code where it has one.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        int code = c;
        if (n == 2 && i + 1 < text.size())
            code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
        const bool weg = code < 32 || code == '"' || (code < 256 && Tabellenname_Zeichen_gesperrt(code));
        if (!weg) rein += text.substr(i, n);
        i += n;
    }
    if (rein == text) return false;
    if (Tabellenname_Signalton) Tabellenname_Signalton();
    box.SetText(rein);
    return true;
}

bool KS_Tabellenname_uebernehmen(ui::TextBox& box) {
    if (KS_Tabellenname_bereinigen(box)) return false;
    Tabellenname_neu = box.Text();
    return true;
}

void KS8_Vorhandene_Tabellen_anzeigen() {
    Ks_Form3& d = ui::Default<Ks_Form3>();
    KS_Datenbank = dao::DBEngine.Workspaces(0).OpenDatabase(Datenbankpfad_speichern);
    Datenbank_offen_Merker = true;
    Tabellen_in_Liste(d.Combo1, [](std::vector<std::string>& namen) { KS_Tabellen_auflisten(KS_Datenbank, namen); });
}

void KS8_Tabelle_ausgewaehlt() {
    KS_Recordset = KS_Datenbank.OpenRecordset(Tabellenname);
    KS_Recordset.MoveLast();
    Datensatzanzahl = KS_Recordset.RecordCount();
}

Ks_Form3::Ks_Form3() : Form("Ks_Form3") {
    ApplyLayout(Entwurf, Steuerelemente);
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text1.KeyPress = [this](int16_t& k) { Text1_KeyPress(k); };
    Command1.Click = [this] { Command1_Click(); };
    mback.Click = [this] { mback_Click(); };
    Label8(0).MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(kshinweis::Tabellenauswahl); };
    Label8(1).MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(kshinweis::Tabellenname); };
    Option2.MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(kshinweis::Neue_Tabelle); };
    MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(""); };
    Frame1.MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(""); };
}

void Ks_Form3::Hinweis(const char* text) {
    Hinweistext = text;
    Label10.SetCaption(Hinweistext);
}

void Ks_Form3::Ks_Form3_Beschriftungen_setzen() { ApplyCaptions(1); }

void Ks_Form3::Form_Load() {
    Ks_Form3_Beschriftungen_setzen();
    int schritt = 0;
    try {
        Dialog_platzieren(*this, "KS_Form1");
        SetCaption("Speichern in: " + Datenbankpfad_speichern);
        Tabellenname.clear();
        Tabellenname_neu.clear();
        Option1.SetValue(true);
        Option2.SetValue(true);
        schritt = 1;
        KS8_Vorhandene_Tabellen_anzeigen();
        Datenbank_geoeffnet_ = true;
    } catch (const vb::VbError& e) {
        KS_Lokale_Fehlermeldung(" Fehler in Funktion KS_Form3_load", e, schritt, Fall11 | Fall32755 | Vorgabe,
                                {{3024,
                                  {"Die ausgewählte Datenbank existiert", "in diesem Verzeichnis nicht.! ",
                                   "Wählen Sie 'Speichern in neuer Datenbank'",
                                   "oder schauen Sie in einem anderen Verzeichnis nach.! "},
                                  true},
                                 {3265, {}, false, true, true}});
        // Without its own database the dialog saves nowhere.
        Datenbank_geoeffnet_ = false;
        if (!KS_Datenbank.IsNothing() && !KS_Datenbank.IsOpen()) Datenbank_offen_Merker = false;
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Ks_Form3::Option1_Click() {
    Label8(0).SetVisible(true);
    Combo1.SetVisible(true);
    Label8(1).SetVisible(false);
    Text1.SetVisible(false);
}

void Ks_Form3::Option2_Click() {
    Label8(0).SetVisible(false);
    Combo1.SetVisible(false);
    Label8(1).SetVisible(true);
    Text1.SetVisible(true);
}

void Ks_Form3::Combo1_Click() {
    if (Combo1.ListIndex() < 0) return;
    try {
        // The exact name of the entry, so that no other table of a similar name is meant.
        Tabellenname = Combo1.List(Combo1.ListIndex());
        KS8_Tabelle_ausgewaehlt();
        Command1.SetVisible(Datenbank_geoeffnet_);
    } catch (const vb::VbError& e) {
        Command1.SetVisible(false);
        KS_Lokale_Fehlermeldung("Fehler in Funktion KS_Form3_combo1_click", e, 2,
                                Fall5_ohne_Blank | Fall6 | Fall11_ue | Fall32755 | Vorgabe,
                                {{3021,
                                  {"Datenbankfehlermeldung: Kein aktueller Datensatz !",
                                   "Die ausgewählte Tabelle enthält keine Daten ", "bzw. keine gültigen Daten. ",
                                   "Wählen Sie eine andere Tabelle ", "oder wechseln Sie die Datenbank !"}}});
    }
}

void Ks_Form3::Text1_Change() {
    if (KS_Tabellenname_uebernehmen(Text1)) Command1.SetVisible(Datenbank_geoeffnet_ && !Text1.Text().empty());
}

void Ks_Form3::Text1_KeyPress(int16_t& KeyAscii) { Tabellenname_Tastenfilter(KeyAscii); }

void Ks_Form3::Command1_Click() {
    if (!Datenbank_geoeffnet_) return;
    int schritt = 0;
    try {
        if (Combo1.Visible()) {
            schritt = 1;
            KS8_Zu_vorhandener_Tabelle_hinzufuegen();
        }
        if (Text1.Visible()) {
            schritt = 2;
            KS8_Neue_Tabelle_erzeugen();
        }
    } catch (const vb::VbError& e) {
        // The dialog stays open; every failure is told, not only a name in use.
        KS_Lokale_Fehlermeldung("Fehler in Funktion KS_Form3_Command1_click", e, schritt, Vorgabe,
                                {{3010,
                                  {" Eine Tabelle mit diesem Namen ist bereits in der Datenbank  ",
                                   " vorhanden. Bitte geben Sie einen anderen Tabellennamen ein",
                                   " oder wählen Sie 'Speichern in ...bestehender Tabelle'  "}}});
        return;
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
    Unload();
}

void Ks_Form3::mback_Click() {
    if (Datenbank_offen_Merker) {
        KS_Datenbank_schliessen();
    }
    Unload();
}
