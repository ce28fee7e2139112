// Set-up of the short-circuit window, its caption method, the choice lists and what
// choosing a row does to the other inputs.
#include "shortcircuit/ks_form1.h"

#include "frame/form_main.h"
#include "frame/mod01.h"
#include "platform/draw/color.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

std::string KS_Handbuch_Name = "ruq_benutzerhandbuch.pdf";
std::string KS_Kurzbeschreibung_Name = "ruq_kurzbeschreibung.pdf";
std::string KS_Handbuch_Pfad;
std::string KS_Kurzbeschreibung_Pfad;
int16_t Standardfall_Merker = 0;

KS_Form1::KS_Form1() : Form("KS_Form1") {
    ApplyLayout(Entwurf, Steuerelemente);

    SSTab1.Click = [this](int16_t previous) { SSTab1_Click(previous); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo1.KeyPress = [this](int16_t& k) { Combo1_KeyPress(k); };
    Combo2.KeyPress = [this](int16_t& k) { Combo2_KeyPress(k); };
    Combo3.KeyPress = [this](int16_t& k) { Combo3_KeyPress(k); };
    Combo5.KeyPress = [this](int16_t& k) { Combo5_KeyPress(k); };

    Text4.Change = [this] { Text4_Change(); };
    Text20.Change = [this] { Text20_Change(); };
    Text21.Change = [this] { Text21_Change(); };
    Text22.Change = [this] { Text22_Change(); };
    for (ui::TextBox* box : {&Text4, &Text20, &Text21, &Text22})
        box->KeyPress = [this, box](int16_t& k) { Projektfeld_KeyPress(*box, k); };
    Zahlfelder_verbinden();

    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Befehl6.Click = [this] { Befehl6_Click(); };
    Befehl5.Click = [this] { Befehl5_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    mOeffnendatenbank.Click = [this] { mOeffnendatenbank_Click(); };
    mbestehendeDatenbank.Click = [this] { mbestehendeDatenbank_Click(); };
    mneueDatenbank.Click = [this] { mneueDatenbank_Click(); };

    mneu.Click = [this] { mneu_Click(); };
    mZurueck.Click = [this] { mZurueck_Click(); };
    mBeenden.Click = [this] { mBeenden_Click(); };
    mVerzeichnispfad_worstc.Click = [this] { mVerzeichnispfad_worstc_Click(); };
    mInfo1.Click = [this] { mInfo1_Click(); };
    m_userinterface_german.Click = [this] { m_userinterface_german_Click(); };
    m_printer_german.Click = [this] { m_printer_german_Click(); };
    m_printer_english.Click = [this] { m_printer_english_Click(); };
    m_printer_french.Click = [this] { m_printer_french_Click(); };
    m_printer_spanish.Click = [this] { m_printer_spanish_Click(); };
    mDruckvorschau_ein.Click = [this] { mDruckvorschau_ein_Click(); };
    mDruckvorschau_aus.Click = [this] { mDruckvorschau_aus_Click(); };
    m_shortdescription_ruq.Click = [this] { m_shortdescription_ruq_Click(); };
    m_userbook_ruq.Click = [this] { m_userbook_ruq_Click(); };
}

void KS_Form1::Form_Load() {
    KS_Form1_Beschriftungen_setzen();
    sys::Ui().SetMousePointer(sys::vbArrow);
    SSTab1.SetTab(0);

    if (Vollbildmodus == 1) {
        SetWindowState(ui::vbMaximized);
        SSTab1.SetLeft((sys::Ui().ScreenWidthTwips() - SSTab1.Width()) / 2);
        SSTab1.SetTop((sys::Ui().ScreenHeightTwips() - SSTab1.Height()) / 3 - 100);
        if (SSTab1.Top() < 100) SSTab1.SetTop(100);
    } else if (Vollbildmodus == 2) {
        SetWindowState(ui::vbNormal);
        if (const form_main* haupt = ui::LoadedDefault<form_main>()) {
            SetWidth(haupt->Width());
            SetHeight(haupt->Height());
            SetLeft(haupt->Left());
            SetTop(haupt->Top());
        }
        SSTab1.SetLeft((Width() - SSTab1.Width()) / 2);
        SSTab1.SetTop(100);
    }

    SetCaption(Fenstertitel);
    Standardfall_Merker = vbFalse;
    Label2.Move(612, 430, 984, 288);
    Label2.SetVisible(true);

    auto fuellen = [](ui::ComboBox& liste, const std::vector<const char*>& zeilen) {
        liste.Clear();
        for (std::size_t i = 0; i < zeilen.size(); ++i) liste.AddItem(zeilen[i], static_cast<int>(i));
    };
    fuellen(Combo1, Combo1_Zeilen);
    Zeile_waehlen(Combo1, 0);
    ks_Strombegrenzschalter = 0;
    fuellen(Combo2, Combo2_Zeilen);
    Zeile_waehlen(Combo2, 0);
    ks_generatornah = 0;
    fuellen(Combo3, Combo3_Zeilen);
    Zeile_waehlen(Combo3, 0);
    ks_Anzahl_KS_fluesse = 0;
    fuellen(Combo5, Combo5_Zeilen);
    Zeile_waehlen(Combo5, 0);
    ks_Leiter_Bmittel = 0;
    Combo4.Clear();
    for (std::size_t i = 0; i < Combo4_Zeilen.size(); ++i) Combo4.AddItem(Combo4_Zeilen[i].text, static_cast<int>(i));
    Zeile_waehlen(Combo4, 0);
    ks_Leitermaterial = 0;

    sys::Ui().SetMousePointer(sys::vbArrow);
}

void KS_Form1::Form_Activate() {
    sys::Ui().SetMousePointer(sys::vbArrow);
    if (LangId == 1) m_userinterface_german.SetChecked(true);
    else if (LangId == 2) m_userinterface_german.SetChecked(false);
    if (LangId_print >= 1 && LangId_print <= 4) {
        m_printer_german.SetChecked(LangId_print == 1);
        m_printer_english.SetChecked(LangId_print == 2);
        m_printer_french.SetChecked(LangId_print == 3);
        m_printer_spanish.SetChecked(LangId_print == 4);
    }
    if (Druckvorschau == 1 || Druckvorschau == 2) {
        mDruckvorschau_ein.SetChecked(Druckvorschau == 1);
        mDruckvorschau_aus.SetChecked(Druckvorschau == 2);
    }
}

void KS_Form1::KS_Form1_Beschriftungen_setzen() {
    for (const Beschriftung& b : Beschriftungen) Get<ui::Control>(b.name, b.index).SetCaption(b.text);
    Label_results.ForEach([](ui::Label& l) { l.SetCaption("LR(" + std::to_string(l.Index()) + ")"); });
    for (int i = 0; i < 3; ++i) SSTab1.SetTabCaption(i, Registerkarten[i]);
}

// ---------------------------------------------------------------- switching inputs

void KS_Form1::Einschalten(ui::Control& eingabe, ui::Control* beschriftung) {
    eingabe.SetEnabled(true);
    eingabe.SetBackColor(draw::vbWindowBackground);
    if (beschriftung) beschriftung->SetForeColor(0);
}

void KS_Form1::Ausschalten(ui::Control& eingabe, ui::Control* beschriftung) {
    eingabe.SetEnabled(false);
    eingabe.SetBackColor(Farbe_grau);
    if (beschriftung) beschriftung->SetForeColor(Farbe_Beschriftung_aus);
}

void KS_Form1::Leeren(ui::TextBox& box, std::string& text, double& zahl) {
    box.SetText("");
    text.clear();
    zahl = 0;
}

void KS_Form1::Zeile_waehlen(ui::ComboBox& liste, int zeile) {
    if (liste.ListIndex() == zeile) {
        if (liste.Click) liste.Click();
    } else {
        liste.SetListIndex(zeile);
    }
}

std::string KS_Form1::Vorgabetext(const char* text) {
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = vb::DecimalSeparator();
    return s;
}

// ---------------------------------------------------------------- choice lists

// Current-limiting switching devices: group A gives I_th and T_k, group B the currents.
void KS_Form1::Combo1_Click() {
    const int zeile = Combo1.ListIndex();
    auto gruppe_B_ein = [this] {
        Einschalten(Combo2, &Bezeichnung40);
        Einschalten(Text25, &Bezeichnung41);
        Einschalten(Text24, &Label5);
        Einschalten(Text26, &Label8);
        Einschalten(Combo3, &Label30(0));
        Einschalten(Text27, &Label9);
        Einschalten(Text1, &Label21);
        Einschalten(Text2, &Label22);
    };
    if (zeile == 0) {
        ks_Strombegrenzschalter = 0;
        gruppe_B_ein();
    } else if (zeile == 1) {
        ks_Strombegrenzschalter = 1;
        gruppe_B_ein();
        Ausschalten(Text15, &Label26);
        Leeren(Text15, ks_Ith_Text, ks_Ith);
        Ausschalten(Text16, &Label28);
        Leeren(Text16, ks_T_k_Text, ks_T_k);
    } else if (zeile == 2) {
        ks_Strombegrenzschalter = 2;
        Einschalten(Text15, &Label26);
        Einschalten(Text16, &Label28);
        Zeile_waehlen(Combo2, 0);
        Ausschalten(Combo2, &Bezeichnung40);
        Ausschalten(Text25, &Bezeichnung41);
        Leeren(Text25, ks_IK2_Text, ks_IK2);
        Ausschalten(Text24, &Label5);
        Leeren(Text24, ks_IK_Text, ks_IK);
        Ausschalten(Text26, &Label8);
        Leeren(Text26, ks_Kappa_Text, ks_Kappa);
        Zeile_waehlen(Combo3, 0);
        Ausschalten(Combo3, &Label30(0));
        Ausschalten(Text27, &Label9);
        Leeren(Text27, ks_TK1_Text, ks_TK1);
        Ausschalten(Text1, &Label21);
        Leeren(Text1, ks_TK2_Text, ks_TK2);
        Ausschalten(Text2, &Label22);
        Leeren(Text2, ks_TK3_Text, ks_TK3);
    }
}

// Near to or far from a generator: Ik is needed only near to one.
void KS_Form1::Combo2_Click() {
    const int zeile = Combo2.ListIndex();
    if (zeile < 0 || zeile > 2) return;
    ks_generatornah = static_cast<int16_t>(zeile);
    if (zeile == 2) {
        Ausschalten(Text24, &Label5);
        Leeren(Text24, ks_IK_Text, ks_IK);
    } else {
        Einschalten(Text24, &Label5);
    }
}

// Number of current flows: one duration box per flow.
void KS_Form1::Combo3_Click() {
    const int zeile = Combo3.ListIndex();
    if (zeile < 0 || zeile > 3) return;
    ks_Anzahl_KS_fluesse = static_cast<int16_t>(zeile);
    Einschalten(Text27, &Label9);
    if (zeile == 1) {
        Ausschalten(Text1, &Label21);
        Leeren(Text1, ks_TK2_Text, ks_TK2);
    } else {
        Einschalten(Text1, &Label21);
    }
    if (zeile == 1 || zeile == 2) {
        Ausschalten(Text2, &Label22);
        Leeren(Text2, ks_TK3_Text, ks_TK3);
    } else {
        Einschalten(Text2, &Label22);
    }
}

// Material presets: the four material values, exact numbers and their texts.
void KS_Form1::Combo4_Click() {
    ks_Tastatureingabe_Merker = 0;
    const int zeile = Combo4.ListIndex();
    if (zeile < 0 || zeile >= static_cast<int>(Combo4_Zeilen.size())) return;
    ks_Leitermaterial = static_cast<int16_t>(zeile);
    if (zeile == 0) return;
    const Werkstoff& w = Combo4_Zeilen[zeile];
    ks_waermekapaz = w.c;
    Text8.SetText(Vorgabetext(w.c_Text));
    ks_waermekapaz_Text = Text8.Text();
    ks_TK20 = w.alpha20;
    Text10.SetText(Vorgabetext(w.alpha20_Text));
    ks_TK20_Text = Text10.Text();
    ks_kappa20 = w.kappa20;
    Text9.SetText(Vorgabetext(w.kappa20_Text));
    ks_kappa20_Text = Text9.Text();
    ks_Dichte_rho = w.rho;
    Text12.SetText(Vorgabetext(w.rho_Text));
    ks_Dichte_rho_Text = Text12.Text();
}

// Bare conductor or equipment: I_thr only for equipment, conductor data only for a bare conductor.
void KS_Form1::Combo5_Click() {
    const int zeile = Combo5.ListIndex();
    if (zeile == 0) {
        ks_Leiter_Bmittel = 0;
        Einschalten(Text7, &Label6(2));
        SSTab1.SetTabEnabled(1, true);
    } else if (zeile == 1) {
        ks_Leiter_Bmittel = 1;
        Ausschalten(Text7, &Label6(2));
        Leeren(Text7, ks_Ithr_Text, ks_Ithr);
        SSTab1.SetTabEnabled(1, true);
        Text11.SetBackColor(draw::vbWindowBackground);
        Text14.SetBackColor(draw::vbWindowBackground);
        Label6(0).SetForeColor(0);
        Label23.SetForeColor(0);
    } else if (zeile == 2) {
        ks_Leiter_Bmittel = 2;
        Einschalten(Text7, &Label6(2));
        SSTab1.SetTabEnabled(1, false);
        // The temperatures are greyed and emptied but stay enabled.
        Text11.SetBackColor(Farbe_grau);
        Label6(0).SetForeColor(Farbe_Beschriftung_aus);
        Leeren(Text11, ks_theta_b_Text, ks_theta_b);
        Text14.SetBackColor(Farbe_grau);
        Label23.SetForeColor(Farbe_Beschriftung_aus);
        Leeren(Text14, ks_theta_e_Text, ks_theta_e);
    }
}

void KS_Form1::Combo1_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != 13) return;
    if (ks_Strombegrenzschalter == 0) Combo1.SetFocus();
    else if (ks_Strombegrenzschalter == 1) Combo2.SetFocus();
    else if (ks_Strombegrenzschalter == 2) Text15.SetFocus();
}

void KS_Form1::Combo2_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 9) Text26.SetFocus();
}

void KS_Form1::Combo3_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13 && ks_Anzahl_KS_fluesse == 0) Combo3.SetFocus();
    else Text27.SetFocus();
}

void KS_Form1::Combo5_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 9) Text6.SetFocus();
}
