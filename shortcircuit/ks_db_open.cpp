// Handlers of the open dialog of short-circuit data sets.
#include "shortcircuit/ks_db_open.h"

#include "database/datenbank_zustand.h"
#include "frame/error_protocol.h"
#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/standard_case_path.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_fehlermeldung.h"
#include "shortcircuit/ks_form1.h"

using namespace ksfehler;

Ks_Form4::Ks_Form4() : Form("Ks_Form4") {
    ApplyLayout(Entwurf, Steuerelemente);
    Combo1.Click = [this] { Combo1_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    mback.Click = [this] { mback_Click(); };
}

void Ks_Form4::Ks_Form4_Beschriftungen_setzen() {
    SetCaption("KS_Form4");
    for (int i = 0; i <= 18; ++i) Label14(i).SetCaption("L14(" + std::to_string(i) + ")");
}

void Ks_Form4::Datensatzsteuerung(bool sichtbar) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &Picture1, &Picture4, &Label8(1),
                                                              &HScroll1})
        c->SetVisible(sichtbar);
}

void Ks_Form4::Form_Load() {
    Ks_Form4_Beschriftungen_setzen();
    int schritt = 0;
    const bool standardfall = Standardfall_Merker != vbFalse;
    // The drop command acts only on a table shown in this opening.
    Command3.SetEnabled(false);
    try {
        sys::Ui().SetMousePointer(sys::vbArrow);
        schritt = 1;
        if (Vollbildmodus == 1) {
            SetWindowState(ui::vbMaximized);
            const double b = sys::Ui().ScreenWidthTwips(), h = sys::Ui().ScreenHeightTwips();
            Picture2.Move((b - Picture2.Width()) / 2, (h - Picture2.Height() - Picture4.Height()) / 3);
            Picture4.Move((b - Picture4.Width()) / 2, Picture2.Top() + 1300);
        } else if (Vollbildmodus == 2) {
            SetWindowState(ui::vbNormal);
            if (const form_main* haupt = ui::LoadedDefault<form_main>())
                Move(haupt->Left(), haupt->Top(), haupt->Width(), haupt->Height());
            Picture2.Move((Width() - Picture2.Width()) / 2, 0);
            Picture4.Move((Width() - Picture4.Width()) / 2, 1300);
        }
        schritt = 2;
        if (standardfall) {
            Tabellenname = "st_cases";
            Datenbankpfad_oeffnen = Standardfalldaten;
            SetCaption("Öffnen der Datenbank " + Datenbankpfad_oeffnen + " ->Tabelle: st_cases");
            schritt = 3;
            KS7_Datenbank_oeffnen_Tabellen_auflisten();
            schritt = 4;
            KS71_Anzeige_1_Datensatz_v_Tabelle();
            schritt = 5;
            KS71_Daten_anzeigen();
            Command3.SetEnabled(true);
        } else {
            Combo1.SetListIndex(-1);
            Combo1.SetEnabled(true);
            SetCaption("Öffnen der Datenbank " + Datenbankpfad_oeffnen);
            schritt = 3;
            KS7_Datenbank_oeffnen_Tabellen_auflisten();
        }
    } catch (const vb::VbError& e) {
        const bool weiter = KS_Lokale_Fehlermeldung(
            " Fehler in Funktion KS_Form4_load", e, schritt, Alle,
            {{3265, {"Ausgewählte Datenbank enthält", "keinen für das Programm verwendbaren Datensatz! "}},
             {3024,
              {"Die ausgewählte Datenbank existiert", "in diesem Verzeichnis nicht.! ",
               "Wählen Sie 'Speichern in neuer Datenbank'", "oder schauen Sie in einem anderen Verzeichnis nach.! "},
              true},
             {3021, {}, false, true, true}});
        if (e.number() == 3024) {
            Standardfall_Merker = vbFalse;
            Unload();
            return;
        }
        (void)weiter;
    }
    if (standardfall) {
        // A loading that failed before the table was listed has no entry to show.
        if (Combo1.FindItem("st_cases") >= 0) Combo1.SetText("st_cases");
        Combo1.SetEnabled(false);
    }
    // Cleared on every way through the loading, so the next opening is a normal one.
    Standardfall_Merker = vbFalse;
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Ks_Form4::Combo1_Click() {
    if (Standardfall_Merker != vbFalse || Combo1.ListIndex() < 0) return;
    int schritt = 1;
    try {
        // The exact name of the entry: a trimmed one could name another table.
        Tabellenname = Combo1.List(Combo1.ListIndex());
        Tabellenindex = static_cast<int16_t>(Combo1.ListIndex());
        schritt = 2;
        KS71_Anzeige_1_Datensatz_v_Tabelle();
        schritt = 3;
        KS71_Daten_anzeigen();
        Command3.SetEnabled(true);
    } catch (const vb::VbError& e) {
        // A table without rows shows none of an earlier table's rows.
        Datensatzsteuerung(false);
        Command3.SetEnabled(e.number() == 3021 || e.number() == 26469);
        KS_Lokale_Fehlermeldung("Fehler in Funktion KS_Form4_combo1_click", e, schritt,
                                Fall5_ohne_Blank | Fall6 | Fall11 | Fall32755 | Vorgabe,
                                {{3021,
                                  {"Datenbankfehlermeldung: Kein aktueller Datensatz !",
                                   "Die ausgewählte Tabelle enthält keinen Datensatz  ", "oder keinen gültigen Datensatz. ",
                                   "Wählen Sie eine andere Tabelle ", "oder wechseln Sie die Datenbank !"}},
                                 {26469, {"Keine Datensätze in geoeffneter Tabelle vorhanden !"}}});
    }
}

void Ks_Form4::HScroll1_Change() {
    try {
        KS71_Anzeige_n_Datensatz_v_Tabelle();
        KS71_Daten_anzeigen();
    } catch (const vb::VbError& e) {
        KS_Lokale_Fehlermeldung(" Fehler in Funktion KS_Form4_HScroll1_Change", e, 1, Alle,
                                {{26469, {"Keine Datensätze in geoeffneter Tabelle vorhanden !"}}});
    }
}

void Ks_Form4::Command1_Click() {
    KS72_Daten_einlesen();
    KS83_Tabelle_u_Datenbank_schliessen();
    sys::Ui().SetMousePointer(sys::vbArrow);
    KS_Form1& f = ui::Default<KS_Form1>();
    f.SSTab1.SetTab(0);
    Unload();
    f.Text4.SetFocus();
}

void Ks_Form4::Command2_Click() {
    Meldungstext = "Wollen Sie den aktuellen Datensatz wirklich löschen?";
    MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbCritical, ""));
    if (MsgBox_Antwort == sys::vbNo) return;
    try {
        try {
            KS72_aktuellen_Datensatz_loeschen();
        } catch (const vb::VbError& e) {
            if (e.number() != 3021) throw;
            // The table is empty now: nothing is left to show or take over.
            Datensatzsteuerung(false);
            return;
        }
        HScroll1.SetValue(0);
        HScroll1.SetMin(0);
        HScroll1.SetMax(Datensatzanzahl - 1);
        Label9.SetCaption(KS_Datensatz_von(HScroll1.Value() + 1, Datensatzanzahl));
        KS71_Daten_anzeigen();
    } catch (const vb::VbError&) {
    }
}

void Ks_Form4::Command3_Click() {
    if (LangId == 2) {
        Meldungstext = "Do you really to delete this table ?\r\nAll conductor in there will be lost! ";
        MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbExclamation, Programmname));
    } else {
        Meldungstext = "Wollen Sie die  aktuelle Tabelle wirklich löschen?\r\n"
                       "Alle darin enthaltenen Datensätze gehen verloren !";
        MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbYesNo + sys::vbCritical, ""));
    }
    if (MsgBox_Antwort == sys::vbNo) return;
    int schritt = 1;
    try {
        KS72_aktuelle_Tabelle_loeschen();
        schritt = 2;
        if (Tabellenindex >= 0 && Tabellenindex < Combo1.ListCount() && Combo1.List(Tabellenindex) == Tabellenname)
            Combo1.RemoveItem(Tabellenindex);
        // Nothing of the dropped table stays on show or can be taken over.
        Datensatzsteuerung(false);
        Command3.SetEnabled(false);
    } catch (const vb::VbError& e) {
        const std::string n = std::to_string(e.number()), z = std::to_string(schritt);
        std::string eigene = Eigene_Fehlerbeschreibung(e);
        if (!eigene.empty()) eigene += "\r\n";
        if (LangId == 2)
            Meldungstext = "Error " + n + " in KS_Form4_command3_click\r\nError " + n + " at row " + z +
                           " occured.\r\n" + eigene + "Please shut down program and start new\r\nIf this occures more often\r\n"
                           "please contact the developer of the program.\r\n";
        else
            Meldungstext = "Fehler " + n + " in KS_Form4_command3_click\r\nFehler " + n + " bei Zeile " + z +
                           " aufgetreten.\r\n" + eigene + "Bitte Programm schließen und neu starten\r\nTritt dieser Fehler häufig "
                           "auf\r\nsetzen Sie sich bitte mit dem Entwickler\r\ndes Programms in Verbindung.\r\n";
        sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, LangId == 2 ? "Unhandled error" : "Unbehandelter Fehler");
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
}

void Ks_Form4::mback_Click() {
    if (Datenbank_offen_Merker) {
        KS83_Tabelle_u_Datenbank_schliessen();
        Datenbank_offen_Merker = false;
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
    Unload();
}
