// The main window: loading, the commands of its menus and closing.
#include "frame/form_main.h"

#include "shortcircuit/ks_form1.h"

#include <algorithm>

#include "excel/excel_batch_stat.h"
#include "excel/excel_state.h"
#include "excel/frm_excel_IO.h"
#include "frame/frm_info_kyt.h"
#include "frame/frm_prog_config.h"
#include "frame/frm_selectPath.h"
#include "frame/mod01.h"
#include "frame/mod_printer_select.h"
#include "frame/modul_h.h"
#include "frame/settings.h"
#include "input/form1.h"
#include "measurement/frm_mess_01.h"
#include "platform/system/ui_service.h"
#include "shortcircuit/ks_form1.h"
#include "platform/vb/vb_error.h"

form_main::form_main() : Form("form_main") {
    ApplyLayout(Entwurf, Steuerelemente);
    SetBackColor(Fensterfarbe);
    for (ui::Label* l : {&Label2, &Label3, &Label4, &Label5, &Label7, &Label8, &Label9, &Label10, &Label6(0), &Label6(1)})
        l->SetBackStyle(0);
    // Designed to open maximised.
    SetWindowState(ui::vbMaximized);

    mVerzeichnispfad.Click = [this] { mVerzeichnispfad_Click(); };
    mVerzeichnispfad_berech.Click = [this] { mVerzeichnispfad_berech_Click(); };
    mVerzeichnispfad_worstc.Click = [this] { mVerzeichnispfad_worstc_Click(); };
    mBerechnungs_e.Click = [this] { mBerechnungs_e_Click(); };
    mDruckerEinrichten.Click = [this] { mDruckerEinrichten_Click(); };
    mDruckvorschau_ein.Click = [this] { mDruckvorschau_ein_Click(); };
    mDruckvorschau_aus.Click = [this] { mDruckvorschau_aus_Click(); };
    MVollbildein.Click = [this] { MVollbildein_Click(); };
    MVollbildaus.Click = [this] { MVollbildaus_Click(); };
    m_userinterface_english.Click = [this] { m_userinterface_english_Click(); };
    m_userinterface_german.Click = [this] { m_userinterface_german_Click(); };
    m_printer_english.Click = [this] { m_printer_english_Click(); };
    m_printer_german.Click = [this] { m_printer_german_Click(); };
    m_sprachwahlprogrammstart.Click = [this] { m_sprachwahlprogrammstart_Click(); };
    muserbook.Click = [this] { muserbook_Click(); };
    mquicktutorial.Click = [this] { mquicktutorial_Click(); };
    mshortdescription.Click = [this] { mshortdescription_Click(); };
    mInfo.Click = [this] { mInfo_Click(); };
    mBeenden.Click = [this] { mBeenden_Click(); };
    mkurzschlussfestigkeit.Click = [this] { mkurzschlussfestigkeit_Click(); };
    m_Strom_Temp_stat_u_transient.Click = [this] { m_Strom_Temp_stat_u_transient_Click(); };
    mMesswertaufnahme.Click = [this] { mMesswertaufnahme_Click(); };
    m_St_Temp_Excel.Click = [this] { m_St_Temp_Excel_Click(); };
    m_transient_Temp_Excel.Click = [this] { m_transient_Temp_Excel_Click(); };
    Label6.Connect(&ui::Control::Click, [this](int) { Label6_Click(); });
}

void form_main::Form_Load() {
    Beschriftung_setzen();
    m_sprachwahlprogrammstart.SetChecked(ShowDialog != vbFalse);
    if (LangId == 1) {
        m_userinterface_german.SetChecked(true);
        m_userinterface_english.SetChecked(false);
    } else if (LangId == 2) {
        m_userinterface_english.SetChecked(true);
        m_userinterface_german.SetChecked(false);
    }
    Module_verfuegbar_machen();
    for (ui::Control* c : Controls())
        if (c->kind() == ui::Kind::PictureBox || c->kind() == ui::Kind::Label) c->SetBackColor(BackColor());
}

void form_main::Module_verfuegbar_machen() {
    for (ui::Control* c : Controls()) {
        if (c->kind() == ui::Kind::Menu) {
            c->SetVisible(true);
            c->SetEnabled(true);
        } else if (c->kind() == ui::Kind::Label) {
            c->SetVisible(true);
        }
    }
    Label7.SetTop(Top_Label7);
    Label10.SetTop(Top_Label10);
    Label6(0).SetTop(Top_Label6_0);
    Label6(1).SetTop(Top_Label6_1);
}

void form_main::Form_Unload(int& Cancel) {
    H_Programm_beenden();
    // Still here: the user answered No, so the window stays open.
    Cancel = 1;
}

void form_main::mVerzeichnispfad_Click() {
    Pfadart = 1;
    ui::Default<frm_selectPath>().Show(ui::vbModal);
}

void form_main::mVerzeichnispfad_berech_Click() {
    Pfadart = 2;
    ui::Default<frm_selectPath>().Show(ui::vbModal);
}

void form_main::mVerzeichnispfad_worstc_Click() {
    Pfadart = 3;
    ui::Default<frm_selectPath>().Show(ui::vbModal);
}

void form_main::mBerechnungs_e_Click() { ui::Default<frm_prog_config>().Show(ui::vbModal); }

void form_main::mDruckerEinrichten_Click() {
    try {
        PS_Druckerauswahl_anzeigen(true);
    } catch (const vb::VbError&) {
        // Not reported: the pointer is set back and the command ends.
        SetMousePointer(sys::vbArrow);
    }
}

void form_main::mDruckvorschau_ein_Click() { Druckvorschau_waehlen(1, mDruckvorschau_ein, mDruckvorschau_aus); }
void form_main::mDruckvorschau_aus_Click() { Druckvorschau_waehlen(2, mDruckvorschau_ein, mDruckvorschau_aus); }

void form_main::mInfo_Click() { ui::Default<frm_info_kyt>().Show(ui::vbModal); }

void form_main::mBeenden_Click() { H_Programm_beenden(); }

void form_main::mkurzschlussfestigkeit_Click() { ui::Default<KS_Form1>().Show(ui::vbModal); }

// The main window stays shown underneath and goes on when the input window is unloaded.
void form_main::m_Strom_Temp_stat_u_transient_Click() {
    Berechnungsmodus = 1;
    M01_Form1_einrichten();
    M01_Eingabe_zuruecksetzen();
    ui::Default<Form1>().Refresh();
    ui::Default<Form1>().Show(ui::vbModal);
}

void form_main::m_St_Temp_Excel_Click() {
    Berechnungsmodus = 2;
    Excel_Berechnungsart = 1;
    ui::Default<frm_excel_IO>().Show(ui::vbModal);
}

void form_main::m_transient_Temp_Excel_Click() {
    Berechnungsmodus = 2;
    Excel_Berechnungsart = 2;
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    f.Label1.SetCaption("");
    f.Label2.SetCaption("");
    Fortschritt_Prozent = 0;
    Fortschritt_Text1 = "";
    Fortschritt_Text2 = "";
    S_04_io_excel_Programmfortschritt_anzeigen(Fortschritt_Prozent, Fortschritt_Text1, Fortschritt_Text2);
    f.Refresh();
    f.Show(ui::vbModal);
}

void form_main::mMesswertaufnahme_Click() { ui::ShowDefault<frm_mess_01>(ui::vbModal); }

// Either element of the short-circuit title opens the short-circuit window.
void form_main::Label6_Click() { mkurzschlussfestigkeit_Click(); }
