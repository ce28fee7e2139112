// The main window's texts in the user-interface language, and its language items.
#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/settings.h"

// Captions come from the active titles, so Titel_uebernehmen must run first. Each Menuetexte entry
// is looked up by name and gets its German text when LangId is 1 and its English text when LangId
// is 2; menu items without an entry keep their designed caption.
void form_main::Beschriftung_setzen() {
    // Any other LangId leaves every caption as it was.
    if (LangId != 1 && LangId != 2) return;
    Label2.SetCaption(Programmname);
    Label3.SetCaption(Programmname);
    Label4.SetCaption(Programmtitel);
    Label5.SetCaption(Programmtitel);
    SetCaption(Programmtitel2);
    Label7.SetCaption(KS_Programmname);
    Label10.SetCaption(KS_Programmname);
    Label6(0).SetCaption(KS_Programmtitel);
    Label6(1).SetCaption(KS_Programmtitel);
    for (const Menuetext& t : Menuetexte) Get<ui::Menu>(t.name).SetCaption(LangId == 1 ? t.de : t.en);
}

namespace {

// The active titles of the new language.
void Titel_uebernehmen() {
    // Any LangId other than 1 takes the English set.
    if (LangId == 1) {
        Programmname = Programmname_de;
        Versionstext = Versionstext_de;
        Programmtitel = Programmtitel_de;
        Programmtitel2 = Programmtitel2_de;
    } else {
        Programmname = Programmname_en;
        Versionstext = Versionstext_en;
        Programmtitel = Programmtitel_en;
        Programmtitel2 = Programmtitel2_en;
    }
    KS_Programmtexte_setzen();
}

}  // namespace

// The order matters: LangId is stored before the titles are copied, and the captions are set last,
// because Beschriftung_setzen reads the titles that Titel_uebernehmen has just assigned.
void form_main::m_userinterface_german_Click() {
    LangId = 1;
    Einstellung_LangId_schreiben();
    m_userinterface_german.SetChecked(true);
    m_userinterface_english.SetChecked(false);
    Titel_uebernehmen();
    Module_verfuegbar_machen();
    Beschriftung_setzen();
}

void form_main::m_userinterface_english_Click() {
    LangId = 2;
    Einstellung_LangId_schreiben();
    m_userinterface_english.SetChecked(true);
    m_userinterface_german.SetChecked(false);
    Titel_uebernehmen();
    Module_verfuegbar_machen();
    Beschriftung_setzen();
}

// Only the printout language changes; the screen captions stay as they are.
void form_main::m_printer_german_Click() {
    LangId_print = 1;
    Einstellung_LangId_print_schreiben();
    m_printer_german.SetChecked(true);
    m_printer_english.SetChecked(false);
}

void form_main::m_printer_english_Click() {
    LangId_print = 2;
    Einstellung_LangId_print_schreiben();
    m_printer_english.SetChecked(true);
    m_printer_german.SetChecked(false);
}

void form_main::m_sprachwahlprogrammstart_Click() {
    // The new state is the opposite of the current tick, so ShowDialog and the tick stay in step.
    if (m_sprachwahlprogrammstart.Checked()) {
        ShowDialog = vbFalse;
        Einstellung_ShowDialog_schreiben();
        m_sprachwahlprogrammstart.SetChecked(false);
    } else {
        ShowDialog = vbTrue;
        Einstellung_ShowDialog_schreiben();
        m_sprachwahlprogrammstart.SetChecked(true);
    }
}
