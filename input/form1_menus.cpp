// The menus of the input window: new calculation, data sets, back, settings, languages,
// help, info and exit. A choice is ticked and stored at once.
#include "database/datenbank_befehle.h"
#include "frame/error_protocol.h"
#include "frame/form_main.h"
#include "frame/frm_info_kyt.h"
#include "frame/frm_prog_config.h"
#include "frame/frm_selectPath.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/settings.h"
#include "input/form1.h"
#include "measurement/frm_mess_01.h"
#include "platform/system/ui_service.h"

// Returns at once, changing nothing, when H_Neue_Berechnung_bestaetigt gives false. Otherwise the
// inputs are emptied before the first tab is selected and focus goes to Text4, so the cursor lands
// in an already empty project field. M01_Eingabe_zuruecksetzen clears only while
// Reset_Eingaben_aktiv is vbTrue; in any other case the old inputs stay while the tab is still
// shown.
void Form1::mneu_Click() {
    if (!H_Neue_Berechnung_bestaetigt()) return;
    SSTab1.SetVisible(true);
    M01_Eingabe_zuruecksetzen();
    sys::Ui().SetMousePointer(sys::vbArrow);
    SSTab1.SetTab(0);
    Text4.SetFocus();
}

// The main window, which showed this one modally, goes on.
void Form1::mZurueck_Click() {
    // The inputs are reset before Unload, so the form already holds empty inputs when it is shown
    // again, provided Reset_Eingaben_aktiv is vbTrue.
    M01_Eingabe_zuruecksetzen();
    Unload();
}

// A cancelled file dialog ends a data-set command without a message; an existing file
// is never overwritten by "new database".
void Form1::mOeffnendatenbank_Click() {
    // Only a vb::VbError is caught here. It goes to Fehlerbehandlung with the form and handler
    // name. Any other exception passes on to the caller.
    try {
        Datenbank_oeffnen_Befehl();
    } catch (const vb::VbError& e) {
        Fehlerbehandlung(e, "Form1", "mOeffnendatenbank_Click");
    }
}

void Form1::mbestehendeDatenbank_Click() {
    try {
        In_bestehender_Datenbank_speichern_Befehl();
    } catch (const vb::VbError& e) {
        Fehlerbehandlung(e, "Form1", "mbestehendeDatenbank_Click");
    }
}

void Form1::mneueDatenbank_Click() {
    try {
        In_neuer_Datenbank_speichern_Befehl();
    } catch (const vb::VbError& e) {
        Fehlerbehandlung(e, "Form1", "mneueDatenbank_Click");
    }
}

void Form1::mMesswertaufnahme_Click() { ui::ShowDefault<frm_mess_01>(ui::vbModal); }

// Pfadart is set before Show because the modal dialog runs inside Show. Anything the dialog reads
// from Pfadart is therefore already the 1, 2 or 3 passed by the three handlers below.
void Form1::Pfad_waehlen(int16_t art) {
    Pfadart = art;
    ui::Default<frm_selectPath>().Show(ui::vbModal);
}

void Form1::mVerzeichnispfad_Click() { Pfad_waehlen(1); }
void Form1::mVerzeichnispfad_berech_Click() { Pfad_waehlen(2); }
void Form1::mVerzeichnispfad_worstc_Click() { Pfad_waehlen(3); }

void Form1::mBerechnungs_e_Click() { ui::Default<frm_prog_config>().Show(ui::vbModal); }

// Both menu items are handed over so that one routine can tick them; 1 is passed for the "on" item
// and 2 for the "off" item.
void Form1::mDruckvorschau_ein_Click() { Druckvorschau_waehlen(1, mDruckvorschau_ein, mDruckvorschau_aus); }
void Form1::mDruckvorschau_aus_Click() { Druckvorschau_waehlen(2, mDruckvorschau_ein, mDruckvorschau_aus); }

// The number is written as text, so wert 2 stores "2" under "startfenster" in INI_Abschnitt_WUX
// and ticks only mstartMesswertaufnahme. A value other than 1 or 2 is still stored, but it leaves
// both items unticked.
void Form1::Startfenster_waehlen(int16_t wert) {
    startfenster = wert;
    startfenster_Text = std::to_string(wert);
    INI_Einstellung_schreiben(INI_Abschnitt_WUX, "startfenster", startfenster_Text);
    mstart_startfenster.SetChecked(wert == 1);
    mstartMesswertaufnahme.SetChecked(wert == 2);
}

void Form1::mstart_startfenster_Click() { Startfenster_waehlen(1); }
void Form1::mstartMesswertaufnahme_Click() { Startfenster_waehlen(2); }

// LangId is stored and the menu is ticked first. Then the German texts are taken only for 1; any
// other value, 2 included, selects the _en texts. Beschriftung_setzen runs last so the captions
// read the texts just chosen.
void Form1::Oberflaechensprache_waehlen(int16_t sprache) {
    LangId = sprache;
    Einstellung_LangId_schreiben();
    m_userinterface_german.SetChecked(sprache == 1);
    m_userinterface_english.SetChecked(sprache == 2);
    const bool deutsch = sprache == 1;
    Programmname = deutsch ? Programmname_de : Programmname_en;
    Versionstext = deutsch ? Versionstext_de : Versionstext_en;
    Programmtitel = deutsch ? Programmtitel_de : Programmtitel_en;
    Programmtitel2 = deutsch ? Programmtitel2_de : Programmtitel2_en;
    // The short-circuit part's title and name come from the one place start-up uses.
    KS_Programmtexte_setzen();
    Beschriftung_setzen();
}

void Form1::m_userinterface_german_Click() { Oberflaechensprache_waehlen(1); }
void Form1::m_userinterface_english_Click() { Oberflaechensprache_waehlen(2); }

// Only the printout language LangId_print and its own setting change here; LangId and the program
// texts set by Oberflaechensprache_waehlen stay as they are.
void Form1::Drucksprache_waehlen(int16_t sprache) {
    LangId_print = sprache;
    Einstellung_LangId_print_schreiben();
    m_printer_german.SetChecked(sprache == 1);
    m_printer_english.SetChecked(sprache == 2);
    Beschriftung_setzen();
}

void Form1::m_printer_german_Click() { Drucksprache_waehlen(1); }
void Form1::m_printer_english_Click() { Drucksprache_waehlen(2); }

void Form1::m_sprachwahlprogrammstart_Click() {
    // The new state is the inverse of the menu tick, not of ShowDialog. It is stored as vbTrue or
    // vbFalse and written out before the tick is updated.
    const bool an = !m_sprachwahlprogrammstart.Checked();
    ShowDialog = an ? vbTrue : vbFalse;
    Einstellung_ShowDialog_schreiben();
    m_sprachwahlprogrammstart.SetChecked(an);
}

void Form1::muserbook_Click() {
    form_main::Hilfedokument_oeffnen(Benutzerhandbuch_PDF_de, Benutzerhandbuch_PDF_en, Handbuch_Pfad);
}

void Form1::mquicktutorial_Click() {
    form_main::Hilfedokument_oeffnen(Kurzanleitung_PDF_de, Kurzanleitung_PDF_en, Kurzanleitung_Pfad);
}

void Form1::mshortdescription_Click() {
    form_main::Hilfedokument_oeffnen(Kurzbeschreibung_PDF_de, Kurzbeschreibung_PDF_en, Kurzbeschreibung_Pfad);
}

void Form1::mInfo1_Click() { ui::Default<frm_info_kyt>().Show(ui::vbModal); }

void Form1::mBeenden_Click() { H_Programm_beenden(); }

// Each entry pairs a menu control name with its handler. Only the two save commands set the third
// field to true; the others leave it at its default.
const std::vector<Form1::Menuebefehl> Form1::Menuebefehle{
    {"mneu", &Form1::mneu_Click},
    {"mOeffnendatenbank", &Form1::mOeffnendatenbank_Click},
    {"mbestehendeDatenbank", &Form1::mbestehendeDatenbank_Click, true},
    {"mneueDatenbank", &Form1::mneueDatenbank_Click, true},
    {"mZurueck", &Form1::mZurueck_Click},
    {"mMeßwertaufnahme", &Form1::mMesswertaufnahme_Click},
    {"mVerzeichnispfad", &Form1::mVerzeichnispfad_Click},
    {"mVerzeichnispfad_berech", &Form1::mVerzeichnispfad_berech_Click},
    {"mVerzeichnispfad_worstc", &Form1::mVerzeichnispfad_worstc_Click},
    {"mBerechnungs_e", &Form1::mBerechnungs_e_Click},
    {"mDruckvorschau_ein", &Form1::mDruckvorschau_ein_Click},
    {"mDruckvorschau_aus", &Form1::mDruckvorschau_aus_Click},
    {"mstart_startfenster", &Form1::mstart_startfenster_Click},
    {"mstartMesswertaufnahme", &Form1::mstartMesswertaufnahme_Click},
    {"m_userinterface_english", &Form1::m_userinterface_english_Click},
    {"m_userinterface_german", &Form1::m_userinterface_german_Click},
    {"m_printer_english", &Form1::m_printer_english_Click},
    {"m_printer_german", &Form1::m_printer_german_Click},
    {"m_sprachwahlprogrammstart", &Form1::m_sprachwahlprogrammstart_Click},
    {"muserbook", &Form1::muserbook_Click},
    {"mquicktutorial", &Form1::mquicktutorial_Click},
    {"mshortdescription", &Form1::mshortdescription_Click},
    {"mInfo1", &Form1::mInfo1_Click},
    {"mBeenden", &Form1::mBeenden_Click},
};
