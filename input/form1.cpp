// The input window: construction from its design, loading, set-up, activation and
// unloading.
#include "input/form1.h"

#include <utility>

#include "frame/form_main.h"
#include "frame/mod01.h"
#include "input/m01_berechnung.h"
#include "input/form1_field_rule.h"
#include "platform/draw/color.h"
#include "platform/system/ui_service.h"

// Form_Activate reads this value: 1 checks the start-window menu and 2 the measurement menu; any
// other value leaves both menu checks as they are.
int16_t startfenster = 0;
std::string startfenster_Text;

// The tab count is set before the design layout is applied. The German captions come next, and the
// handlers are connected only after all captions are in place.
Form1::Form1() : Form("Form1") {
    SSTab1.SetTabs(4);
    ApplyLayout(Entwurf, Steuerelemente);
    // Design looks the layout table has no column for: label frames and word wrap.
    for (const ui::ControlSpec& s : Steuerelemente) {
        if (s.kind != ui::Kind::Label) continue;
        ui::Label& l = Get<ui::Label>(s.name, s.index);
        if (s.borderStyle == 1) l.SetBorderStyle(1);
        if (s.multiLine) l.SetWordWrap(true);
    }
    // Design captions are the German texts.
    for (const Beschriftung& b : Beschriftungen) Get<ui::Control>(b.name, b.index).SetCaption(b.de);
    // Label2(13) takes its caption from Drahtdurchmesser rather than from the Beschriftungen
    // table. Tabs 0 to 3 take theirs from Registerkarten.
    Label2(13).SetCaption(Drahtdurchmesser.de);
    for (int i = 0; i < 4; ++i) SSTab1.SetTabCaption(i, Registerkarten[i].de);

    // A method chosen or dropped changes the steady results shown, though not the changes
    // of state (the boxes leave the notice Label1(55) alone).
    const std::pair<ui::CheckBox*, void (Form1::*)()> methoden[] = {
        {&Check2, &Form1::Check2_Click}, {&Check3, &Form1::Check3_Click}, {&Check4, &Form1::Check4_Click},
        {&Check5, &Form1::Check5_Click}, {&Check6, &Form1::Check6_Click}};
    // The member pointer is copied into each closure because methoden ends with the constructor.
    // Ergebnis_veraltet is set before the box's own handler runs, so that handler already sees it.
    for (const auto& [box, handler] : methoden)
        box->Click = [this, h = handler] {
            Ergebnis_veraltet = true;
            (this->*h)();
        };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option9.Click = [this] { Option9_Click(); };
    Option1.KeyPress = [this](int16_t& k) { Option1_KeyPress(k); };
    Option2.KeyPress = [this](int16_t& k) { Option2_KeyPress(k); };
    Rahmen3.MouseMove = [this](int16_t b, int16_t s, float x, float y) { Rahmen3_MouseMove(b, s, x, y); };
    Check1.Click = [this] { Check1_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo3.KeyPress = [this](int16_t& k) { Combo3_KeyPress(k); };
    Command8.Click = [this] { Command8_Click(); };
    Option10.Click = [this] { Option10_Click(); };
    Option11.Click = [this] { Option11_Click(); };
    Check7.Click = [this] { Check7_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.KeyPress = [this](int16_t& k) { Combo1_KeyPress(k); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Befehl5.Click = [this] { Befehl5_Click(); };
    Befehl5.KeyPress = [this](int16_t& k) { Befehl5_KeyPress(k); };
    // Command2 is a control array: Connect hands the clicked element's index to Command2_Click.
    Command2.Connect(&ui::Control::Click, [this](int index) { Command2_Click(index); });
    Befehl6.Click = [this] { Befehl6_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    Command16.Click = [this] { Command16_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    // A menu leaves the focus where it is. Before a save an entry still being typed is
    // judged, and a refused one ends the command (it would be stored otherwise); every
    // other command goes ahead and leaves the entry to be judged when its box is left.
    for (const Menuebefehl& m : Menuebefehle)
        Get<ui::Menu>(m.name).Click = [this, h = m.handler, zuerst = m.Eingabe_zuerst] {
            if (!zuerst || Form1_Felder_abschliessen(*this)) (this->*h)();
        };
    Form1_Felder_verbinden(*this);
    Projektfelder_verbinden();
    // Rows 1 to 6 are each an array of boxes; a change passes the row and the element index.
    // Form1_Zustand_Text_Change is tested on every change, so it may be assigned after
    // construction, and while it is empty changes are ignored.
    for (int k = 1; k <= 6; ++k)
        Zustandsfelder(k).Connect(&ui::TextBox::Change, [k](int index) {
            if (Form1_Zustand_Text_Change) Form1_Zustand_Text_Change(static_cast<int16_t>(k), static_cast<int16_t>(index));
        });
    M01_Berechnung_verbinden(*this);
}

// Precondition: zeile is 1 to 6. Row 5, for example, gives Text48 and row 6 gives Text49.
ui::Array<ui::TextBox>& Form1::Zustandsfelder(int zeile) {
    ui::Array<ui::TextBox>* felder[6] = {&Text32, &Text33, &Text34, &Text35, &Text48, &Text49};
    return *felder[zeile - 1];
}

// The option arrays of the same rows: row 1 gives Option3 and row 6 gives Option8.
ui::Array<ui::OptionButton>& Form1::Zustandsoptionen(int zeile) {
    ui::Array<ui::OptionButton>* optionen[6] = {&Option3, &Option4, &Option5, &Option6, &Option7, &Option8};
    return *optionen[zeile - 1];
}

// The hourglass shows during set-up, and tab 0 is selected before it. Refresh paints the window
// after set-up and again after the input reset.
void Form1::Form_Load() {
    sys::Ui().SetMousePointer(sys::vbHourglass);
    SSTab1.SetTab(0);
    M01_Form1_einrichten();
    Refresh();
    M01_Eingabe_zuruecksetzen();
    Refresh();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

// The caption is always set. Everything else runs only while Aufbau_Form1_aktiv is vbTrue. The
// fourth tab, index 3, is disabled. A LangId other than 1 or 2 leaves the language menu checks as
// they are.
void M01_Form1_einrichten() {
    Form1& f = ui::Default<Form1>();
    f.SetCaption(Programmtitel2);
    if (Aufbau_Form1_aktiv != vbTrue) return;
    sys::Ui().SetMousePointer(sys::vbArrow);
    f.SSTab1.SetTab(0);
    f.SSTab1.SetTabEnabled(3, false);

    if (LangId == 1) {
        f.m_userinterface_german.SetChecked(true);
        f.m_userinterface_english.SetChecked(false);
    } else if (LangId == 2) {
        f.m_userinterface_german.SetChecked(false);
        f.m_userinterface_english.SetChecked(true);
    }
    // A ShowDialog value other than vbTrue or 0 leaves the check unchanged.
    if (ShowDialog == vbTrue) f.m_sprachwahlprogrammstart.SetChecked(true);
    else if (ShowDialog == 0) f.m_sprachwahlprogrammstart.SetChecked(false);
    if (LangId_print == 1 || LangId_print == 2) {
        f.m_printer_german.SetChecked(LangId_print == 1);
        f.m_printer_english.SetChecked(LangId_print == 2);
    }
    // Label1(59) is visible only while cigre_TKW_merker is 2.
    f.Label1(59).SetVisible(cigre_TKW_merker == 2);

    // The tab sits centred across the screen and a third of the free height down, less 100 twips.
    // A screen 11520 high with a tab 9000 high gives (11520 - 9000) / 3 - 100 = 740. The tab is
    // never placed above 100 twips.
    if (Vollbildmodus == 1) {
        f.SetWindowState(ui::vbMaximized);
        f.SSTab1.SetLeft((sys::Ui().ScreenWidthTwips() - f.SSTab1.Width()) / 2);
        f.SSTab1.SetTop((sys::Ui().ScreenHeightTwips() - f.SSTab1.Height()) / 3 - 100);
        if (f.SSTab1.Top() < 100) f.SSTab1.SetTop(100);
    } else if (Vollbildmodus == 2) {
        f.SetWindowState(ui::vbNormal);
        // A batch or test without the main window keeps the design size.
        if (const form_main* haupt = ui::LoadedDefault<form_main>()) {
            f.SetWidth(haupt->Width());
            f.SetHeight(haupt->Height());
            f.SetLeft(haupt->Left());
            f.SetTop(haupt->Top());
        }
        f.SSTab1.SetLeft((f.Width() - f.SSTab1.Width()) / 2);
        f.SSTab1.SetTop(75);
    }

    f.Methoden_abwaehlen();

    // Combo3 is refilled with eight entries only for LangId 1 or 2, each with its position as item
    // data. Anzahl_Teilleiter 1 to 8 selects entry Anzahl_Teilleiter - 1; any other value, 0 for
    // example, is reset to 1 and selects the first entry.
    if (LangId == 1 || LangId == 2) {
        f.Combo3.Clear();
        for (int i = 0; i < 8; ++i)
            f.Combo3.AddItem(LangId == 2 ? Form1::Combo3_Einrichtung[i].en : Form1::Combo3_Einrichtung[i].de, i);
    }
    if (Anzahl_Teilleiter >= 1 && Anzahl_Teilleiter <= 8) {
        f.Combo3.SetListIndex(Anzahl_Teilleiter - 1);
    } else {
        Anzahl_Teilleiter = 1;
        f.Combo3.SetListIndex(0);
    }

    Wind1.clear();
    Wind2.clear();
    Wind3.clear();
    Wind4.clear();
    Wind5.clear();
    Wind6.clear();

    // Grid1's first column is 1020 twips wide and columns 1 to 6 are 2500 each, all aligned
    // left-bottom.
    f.Grid1.SetColWidth(0, 1020);
    for (int c = 1; c <= 6; ++c) f.Grid1.SetColWidth(c, 2500);
    f.Grid1.SetFixedAlignment(0, ui::flexAlignLeftBottom);
    for (int c = 1; c <= 6; ++c) f.Grid1.SetColAlignment(c, ui::flexAlignLeftBottom);

    // Every change-of-state box in all six rows starts disabled and grey.
    for (int k = 1; k <= 6; ++k) f.Zustandsfelder(k).ForEach([](ui::TextBox& t) { t.SetEnabled(false); });
    for (int k = 1; k <= 6; ++k)
        f.Zustandsfelder(k).ForEach([](ui::TextBox& t) { t.SetBackColor(Form1::Farbe_grau); });
    sys::Ui().SetMousePointer(sys::vbArrow);
}

// Runs on each activation. For a measurement, Leitertemp_Merker vbTrue shows Label92 and Text46,
// and any other value shows Label93 and Text47. For LangId 2 to 4 only the German menu item is
// unchecked; the English item is left as it is.
void Form1::Form_Activate() {
    sys::Ui().SetMousePointer(sys::vbArrow);
    Beschriftung_setzen();
    Picture2.SetVisible(true);
    if (Mess_merker == vbTrue) {
        const bool strom = Leitertemp_Merker == vbTrue;
        Label92.SetVisible(strom);
        Text46.SetVisible(strom);
        Label93.SetVisible(!strom);
        Text47.SetVisible(!strom);
    }
    if (LangId == 1) m_userinterface_german.SetChecked(true);
    else if (LangId >= 2 && LangId <= 4) m_userinterface_german.SetChecked(false);
    if (LangId_print == 1 || LangId_print == 2) {
        m_printer_german.SetChecked(LangId_print == 1);
        m_printer_english.SetChecked(LangId_print == 2);
    }
    if (startfenster == 1 || startfenster == 2) {
        mstart_startfenster.SetChecked(startfenster == 1);
        mstartMesswertaufnahme.SetChecked(startfenster == 2);
    }
    if (Druckvorschau == 1 || Druckvorschau == 2) {
        mDruckvorschau_ein.SetChecked(Druckvorschau == 1);
        mDruckvorschau_aus.SetChecked(Druckvorschau == 2);
    }
}

// Cancel is never set, so the unload goes ahead. The site, weather and time entry texts, the flags
// and the conductor's basic values are reset, so the next load starts without them.
void Form1::Form_Unload(int& /*Cancel*/) {
    for (std::string* s : {&Hoehe_ueber_NN_Text, &Winkel_S_S_Text, &Seilrichtung_Nord_Text, &geogr_Breite_Text,
                           &geo_laeng_Text, &geo_laeng_zeit_Text, &Windgeschwindigkeit_Text, &Winkel_W_S_Text,
                           &Windrichtung_Nord_Text, &Umgebungstemperatur_Text, &Bodentemp_Text, &Bodenart_Text,
                           &Globalstrahlung_Text, &Bewoelkungsgrad_Text, &Tag_Text, &Monat_Text, &Stunden_Text,
                           &Minuten_Text, &Feldlaenge_Text, &Hoehendifferenz_Text, &Netzfrequenz_Text,
                           &Emissionsverhaeltnis_Text, &Absorptionsverhaeltnis_Text})
        s->clear();
    Leitertemp_Merker = 0;
    Stromstaerke_Merker = 0;
    // The table goes with the window's grid: a window opened again prints none.
    Tabelle_Strom_Merker = vbFalse;
    Tabelle_Temp_Merker = vbFalse;
    Leitertemp_Text.clear();
    Stromstaerke_Text.clear();
    Seilquerschnitt = 0;
    Seildurchmesser = 0;
    DCR_20 = 0;
    Dauerstrombelastbarkeit = 0;
}

// Shows the notice Label1(55) and marks the shown results as outdated.
void Form1::Eingabe_geaendert() {
    Label1(55).SetVisible(true);
    Ergebnis_veraltet = true;
}

// Sperren greys out, disables and empties the box. Freigeben below restores the window colour and
// enables the box but leaves its text alone.
void Form1::Sperren(ui::TextBox& feld) {
    feld.SetBackColor(Farbe_grau);
    feld.SetEnabled(false);
    feld.SetText("");
}

void Form1::Freigeben(ui::TextBox& feld) {
    feld.SetBackColor(draw::vbWindowBackground);
    feld.SetEnabled(true);
}

// ---------------------------------------------------------------- single labels

void Form1_Label6_Caption(const std::string& caption) { ui::Default<Form1>().Label6.SetCaption(caption); }
// Getter and setter pairs on the default instance, so that other modules reach these labels
// without holding the window.
const std::string& Form1_Label6_Caption() { return ui::Default<Form1>().Label6.Caption(); }
void Form1_Label8_Caption(const std::string& caption) { ui::Default<Form1>().Label8.SetCaption(caption); }
const std::string& Form1_Label8_Caption() { return ui::Default<Form1>().Label8.Caption(); }
void Form1_Label20_Caption(const std::string& caption) { ui::Default<Form1>().Label20.SetCaption(caption); }
const std::string& Form1_Label20_Caption() { return ui::Default<Form1>().Label20.Caption(); }
void Form1_Label21_Caption(const std::string& caption) { ui::Default<Form1>().Label21.SetCaption(caption); }
const std::string& Form1_Label21_Caption() { return ui::Default<Form1>().Label21.Caption(); }
void Form1_Label26_Caption(const std::string& caption) { ui::Default<Form1>().Label26.SetCaption(caption); }
const std::string& Form1_Label26_Caption() { return ui::Default<Form1>().Label26.Caption(); }
void Form1_Label95_Caption(const std::string& caption) { ui::Default<Form1>().Label95.SetCaption(caption); }
const std::string& Form1_Label95_Caption() { return ui::Default<Form1>().Label95.Caption(); }
void Form1_Label98_Caption(const std::string& caption) { ui::Default<Form1>().Label98.SetCaption(caption); }
const std::string& Form1_Label98_Caption() { return ui::Default<Form1>().Label98.Caption(); }
