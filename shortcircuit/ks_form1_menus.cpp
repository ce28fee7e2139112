// The menu commands of the short-circuit window.
#include "frame/frm_info_kyt.h"
#include "frame/frm_selectPath.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/program_start_refusal.h"
#include "frame/settings.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"
#include "shortcircuit/ks_form1.h"

namespace {

// Opens a help document of the program folder; a failure names the path and the reason.
void Hilfedokument_oeffnen(const std::string& name, std::string& pfad) {
    // The full path is written back through the reference, so the caller's path member holds the
    // last document tried.
    pfad = sys::AppPath() + "/" + name;
    whole_file::Result verweigert;
    // The refusal details are filled by ShellOpen and passed on to the refusal report below.
    const int retval = sys::ShellOpen(pfad, verweigert);
    // Only results from 1 to 32 are treated as failures. Any value above 32, or below 1, returns
    // without a message; 42, for example, returns at once, while 2 continues.
    if (retval < 1 || retval > 32) return;
    // The refusal report gets the first chance. If it returns true, no further message is shown.
    if (Programmstart_verweigert_melden(pfad, verweigert)) return;
    const bool deutsch = LangId == 1;
    // A message is built only for LangId 1 (German texts) or 2 (English texts). For any other
    // value the failure passes silently.
    if (!deutsch && LangId != 2) return;
    std::vector<std::string> zeilen{pfad};
    // The first line always names the path. For example, retval 5 adds "Error(retval) number = 5"
    // in English.
    switch (retval) {
        case 2: zeilen.push_back(deutsch ? "Datei wurde nicht gefunden." : "file was not found."); break;
        case 3: zeilen.push_back(deutsch ? "Pfad wurde nicht gefunden." : "path not found."); break;
        case 31:
            if (deutsch) {
                zeilen.insert(zeilen.end(), {"ist nicht mit einer Anwendung verknüpft.",
                                             "Zum Lesen dieses Dokumentes ist die Installation",
                                             "eines PDF-Leseprogrammes auf ihrem PC erforderlich.",
                                             "(z.B. Adobe Reader)"});
            } else {
                zeilen.insert(zeilen.end(), {"is not associated with an application.",
                                             "Please install a PDF-Document Reader",
                                             "(e.g. Adobe Reader) on your PC."});
            }
            break;
        default:
            zeilen.push_back((deutsch ? "Fehlernumer(retval) = " : "Error(retval) number = ") + std::to_string(retval));
    }
    // Meldungstext is shared state. It is cleared first, and each line is then appended with CRLF.
    Meldungstext.clear();
    for (const std::string& z : zeilen) Meldungstext += z + "\r\n";
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, deutsch ? "Fehlermeldung" : "Error");
}

}  // namespace

void KS_Form1::mneu_Click() {
    // If the user does not confirm, nothing is reset.
    if (!H_Neue_Berechnung_bestaetigt()) return;

    SSTab1.SetVisible(true);
    // Only the window's own inputs are reset; the main calculation's project and
    // conductor data belong to the input window and stay as they are.
    Text4.SetText("");
    Text21.SetText("");
    Text20.SetText("");
    Text22.SetText("");
    // Links a text box to its numeric value and its text copy, so the loop below can clear all
    // three for each entry.
    struct Feld {
        ui::TextBox KS_Form1::*box;
        double KS_Form1::*zahl;
        std::string KS_Form1::*text;
    };
    static const Feld felder[] = {
        {&KS_Form1::Text3, &KS_Form1::ks_Frequenz, &KS_Form1::ks_Frequenz_Text},
        {&KS_Form1::Text15, &KS_Form1::ks_Ith, &KS_Form1::ks_Ith_Text},
        {&KS_Form1::Text16, &KS_Form1::ks_T_k, &KS_Form1::ks_T_k_Text},
        {&KS_Form1::Text24, &KS_Form1::ks_IK, &KS_Form1::ks_IK_Text},
        {&KS_Form1::Text25, &KS_Form1::ks_IK2, &KS_Form1::ks_IK2_Text},
        {&KS_Form1::Text26, &KS_Form1::ks_Kappa, &KS_Form1::ks_Kappa_Text},
        {&KS_Form1::Text27, &KS_Form1::ks_TK1, &KS_Form1::ks_TK1_Text},
        {&KS_Form1::Text1, &KS_Form1::ks_TK2, &KS_Form1::ks_TK2_Text},
        {&KS_Form1::Text2, &KS_Form1::ks_TK3, &KS_Form1::ks_TK3_Text},
        {&KS_Form1::Text11, &KS_Form1::ks_theta_b, &KS_Form1::ks_theta_b_Text},
        {&KS_Form1::Text14, &KS_Form1::ks_theta_e, &KS_Form1::ks_theta_e_Text},
    };
    // For each of the 11 entries the number is set to 0, the text copy is cleared and the box is
    // emptied.
    for (const Feld& f : felder) {
        this->*f.zahl = 0;
        (this->*f.text).clear();
        (this->*f.box).SetText("");
    }
    // Each combo goes back to its empty row 0, and the value stored with it is set to 0.
    Zeile_waehlen(Combo1, 0);
    ks_Strombegrenzschalter = 0;
    Zeile_waehlen(Combo2, 0);
    ks_generatornah = 0;
    Zeile_waehlen(Combo3, 0);
    ks_Anzahl_KS_fluesse = 0;

    // The conductor taken over goes with its labels, so no report names it afterwards.
    for (ui::Label* l : {&Label12, &Label13, &Label15, &Bezeichnung54, &Bezeichnung4, &Bezeichnung5, &Bezeichnung14})
        l->SetCaption("");
    // The stored conductor description is cleared together with its labels.
    ks_Werkstoff.clear();
    ks_Nennquerschnitt.clear();
    ks_Norm.clear();
    ks_Normjahr = 0;
    ks_Normmonat = 0;
    ks_Seilquerschnitt = 0;
    ks_Mantelquerschnitt = 0;

    ks_A_Leiter = 0;
    ks_A_Leiter_Text.clear();
    Text5.SetText("");
    // Combo4 row 0 is the user-defined entry. The material values and their texts are then zeroed
    // to match that empty entry.
    Zeile_waehlen(Combo4, 0);
    ks_waermekapaz = 0;
    ks_Leitermaterial = 0;
    Text8.SetText("");
    ks_TK20 = 0;
    Text10.SetText("");
    ks_kappa20 = 0;
    Text9.SetText("");
    ks_Dichte_rho = 0;
    Text12.SetText("");
    ks_waermekapaz_Text.clear();
    ks_TK20_Text.clear();
    ks_kappa20_Text.clear();
    ks_Dichte_rho_Text.clear();

    sys::Ui().SetMousePointer(sys::vbArrow);
    // Tab 0 is selected first, so that Text4, which sits on it, is on the shown page when it takes
    // focus.
    SSTab1.SetTab(0);
    Text4.SetFocus();
}

// Unloads only this window.
void KS_Form1::mZurueck_Click() { Unload(); }

// Ends the whole program through the shared routine.
void KS_Form1::mBeenden_Click() { H_Programm_beenden(); }

void KS_Form1::mVerzeichnispfad_worstc_Click() {
    // The global path kind is set before Show, since the dialog is modal and runs inside that
    // call.
    Pfadart = 4;
    ui::Default<frm_selectPath>().Show(ui::vbModal);
}

void KS_Form1::mInfo1_Click() { ui::Default<frm_info_kyt>().Show(ui::vbModal); }

void KS_Form1::m_userinterface_german_Click() {
    // The choice is stored in the settings at once. The English item stays unchecked and, in this
    // window, disabled.
    LangId = 1;
    Einstellung_LangId_schreiben();
    m_userinterface_german.SetChecked(true);
    m_userinterface_english.SetChecked(false);
}

// The print language of the other printouts: this window's own report is always German.
void KS_Form1::Drucksprache_waehlen(int16_t sprache) {
    LangId_print = sprache;
    Einstellung_LangId_print_schreiben();
    // Exactly one item is checked for 1 to 4. Any other value unchecks all four.
    m_printer_german.SetChecked(sprache == 1);
    m_printer_english.SetChecked(sprache == 2);
    m_printer_french.SetChecked(sprache == 3);
    m_printer_spanish.SetChecked(sprache == 4);
}

void KS_Form1::m_printer_german_Click() { Drucksprache_waehlen(1); }
void KS_Form1::m_printer_english_Click() { Drucksprache_waehlen(2); }
void KS_Form1::m_printer_french_Click() { Drucksprache_waehlen(3); }
void KS_Form1::m_printer_spanish_Click() { Drucksprache_waehlen(4); }

// 1 turns the print preview on and 2 turns it off. Both menu items are passed so the shared
// routine can set their check marks.
void KS_Form1::mDruckvorschau_ein_Click() { Druckvorschau_waehlen(1, mDruckvorschau_ein, mDruckvorschau_aus); }
void KS_Form1::mDruckvorschau_aus_Click() { Druckvorschau_waehlen(2, mDruckvorschau_ein, mDruckvorschau_aus); }

// The name is taken from KS_Kurzbeschreibung_Name, and the path that was tried is kept in
// KS_Kurzbeschreibung_Pfad.
void KS_Form1::m_shortdescription_ruq_Click() { Hilfedokument_oeffnen(KS_Kurzbeschreibung_Name, KS_Kurzbeschreibung_Pfad); }

// Same as above for the manual, using KS_Handbuch_Name and KS_Handbuch_Pfad.
void KS_Form1::m_userbook_ruq_Click() { Hilfedokument_oeffnen(KS_Handbuch_Name, KS_Handbuch_Pfad); }
