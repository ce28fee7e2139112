// Ks_Form8, the dialog that creates a new database for short-circuit data sets and
// stores the input set as the first row of a table named in it.
#include "database/datenbank_zustand.h"
#include "database/datensatz_format.h"
#include "frame/dialog_placement.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_db_save.h"
#include "shortcircuit/ks_fehlermeldung.h"

using namespace ksfehler;

Ks_Form8::Ks_Form8() : Form("Ks_Form8") {
    ApplyLayout(Entwurf, Steuerelemente);
    Text1.Change = [this] { Text1_Change(); };
    Text1.KeyPress = [this](int16_t& k) { Text1_KeyPress(k); };
    Command1.Click = [this] { Command1_Click(); };
    mback.Click = [this] { mback_Click(); };
    Label8(0).MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(kshinweis::Datenbankname); };
    Label8(1).MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(kshinweis::Tabellenname_neu); };
    Command1.MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(kshinweis::Speichern); };
    MouseMove = [this](int16_t, int16_t, float, float) { Hinweis(""); };
}

void Ks_Form8::Hinweis(const char* text) {
    Hinweistext = text;
    Label10.SetCaption(Hinweistext);
}

void Ks_Form8::Ks_Form8_Beschriftungen_setzen() { ApplyCaptions(1); }

void Ks_Form8::Form_Load() {
    Ks_Form8_Beschriftungen_setzen();
    int schritt = 0;
    try {
        Dialog_platzieren(*this, "KS_Form1");
        SetCaption("Speichern in : " + Datenbankpfad_neu);
        Label8(2).SetCaption(Datenbankpfad_neu);
        Tabellenname_neu.clear();
        schritt = 1;
        KS8_Definiere_neue_Datenbank();
        Datenbank_angelegt_ = true;
    } catch (const vb::VbError& e) {
        KS_Lokale_Fehlermeldung(" Fehler in Funktion frm_db_save_load", e, schritt, Alle,
                                {{3204,
                                  {"Eine Datenbank diesen Namens ist in", "diesem Verzeichnis bereits vorhanden.",
                                   "Wechseln Sie Namen oder Verzeichnis!", "oder wählen Sie ",
                                   "' Speichern in...  bestehender Datenbank'"},
                                  true}});
        if (e.number() == 3204) {
            Unload();
            return;
        }
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Ks_Form8::Text1_Change() {
    if (KS_Tabellenname_uebernehmen(Text1)) Command1.SetVisible(Datenbank_angelegt_ && !Text1.Text().empty());
}

void Ks_Form8::Text1_KeyPress(int16_t& KeyAscii) { Tabellenname_Tastenfilter(KeyAscii); }

void Ks_Form8::Command1_Click() {
    // Only into the database this dialog created, never into one left open elsewhere.
    if (!Datenbank_angelegt_) return;
    try {
        if (Text1.Visible()) KS8_Neue_Tabelle_erzeugen();
    } catch (const vb::VbError& e) {
        KS_Lokale_Fehlermeldung(" Fehler in Funktion KS_Form8_Command1_Click", e, 1, Alle);
        return;
    }
    Unload();
}

void Ks_Form8::mback_Click() {
    if (Datenbank_offen_Merker || Datenbank_angelegt_) KS_Datenbank_schliessen();
    Unload();
}
