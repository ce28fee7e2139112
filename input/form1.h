#pragma once
// The input window Form1, a single default instance (ui::Default<Form1>()): touching
// one of its controls loads it hidden when it is not loaded, also during a batch.
// Four tabs: calculation methods and input data, conductor data, steady result,
// changes of state and transient results. Other parts of the program read and write
// its controls directly, by the names and array indexes declared here.
//
// Files: layout (form1_layout.cpp), captions in both languages (form1_captions.cpp),
// set-up and lifecycle (form1.cpp), reset of all inputs (form1_reset.cpp), method boxes
// (form1_methods.cpp), calculated quantity (form1_quantity.cpp), number fields
// (form1_field_*.cpp), ground temperature tied to the ambient one
// (form1_ground_temperature.cpp), bundle size (form1_bundle.cpp), resistance model and GMR
// (form1_resistance.cpp), conductor rows per method (form1_conductor_tab.cpp), table
// and diagram ranges (form1_ranges.cpp, form1_table_button.cpp),
// buttons (form1_buttons.cpp), menus (form1_menus.cpp), the transient tab's entry
// points (form1_transient_fields.cpp), emissivity dialog (frm_emissivity*.cpp).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/form.h"

// Window shown at program start: 1 start window, 2 measurement window.
extern int16_t startfenster;
extern std::string startfenster_Text;

class Form1 : public ui::Form {
public:
    struct Zweisprachig {
        const char* de;
        const char* en;
    };

    // ---- tab control, containers ----
    ui::SSTab SSTab1{this, "SSTab1"};
    ui::Frame Frame1{this, "Frame1"}, Frame2{this, "Frame2"}, Frame3{this, "Frame3"}, Frame4{this, "Frame4"};
    ui::Frame Frame5{this, "Frame5"}, Frame6{this, "Frame6"}, Frame7{this, "Frame7"}, Frame8{this, "Frame8"};
    ui::Frame Frame9{this, "Frame9"}, Frame10{this, "Frame10"}, Frame11{this, "Frame11"}, Frame13{this, "Frame13"};
    ui::Array<ui::Frame> Frame12{this, "Frame12"};
    ui::Frame Rahmen1{this, "Rahmen1"}, Rahmen2{this, "Rahmen2"}, Rahmen3{this, "Rahmen3"}, Rahmen4{this, "Rahmen4"};
    ui::PictureBox Bild1{this, "Bild1"};
    ui::PictureBox Picture1{this, "Picture1"}, Picture2{this, "Picture2"};
    ui::PictureBox Picture50{this, "Picture50"}, Picture51{this, "Picture51"};
    ui::Array<ui::PictureBox> Picture3{this, "Picture3"};
    ui::Array<ui::PictureBox> Picture6{this, "Picture6"};

    // ---- label arrays (captions, units, notices) ----
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::Array<ui::Label> Label2{this, "Label2"};
    ui::Array<ui::Label> Label4{this, "Label4"};
    ui::Array<ui::Label> Label18{this, "Label18"};
    ui::Array<ui::Label> Label36{this, "Label36"};
    ui::Array<ui::Label> Label37{this, "Label37"};
    ui::Array<ui::Label> Label61{this, "Label61"};
    ui::Array<ui::Label> Label62{this, "Label62"};
    ui::Array<ui::Label> Label63{this, "Label63"};
    ui::Array<ui::Label> Label64{this, "Label64"};
    ui::Array<ui::Label> Label65{this, "Label65"};
    ui::Array<ui::Label> Label66{this, "Label66"};
    ui::Array<ui::Label> Label68{this, "Label68"};
    ui::Array<ui::Label> Bezeichnung21{this, "Bezeichnung21"};
    ui::Array<ui::Line> Line4{this, "Line4"};

    // ---- tab 0: buttons, project, methods, site, surroundings, date, line data ----
    ui::CommandButton Befehl5{this, "Befehl5"}, Command9{this, "Command9"}, Command15{this, "Command15"};
    ui::TextBox Text4{this, "Text4"}, Text21{this, "Text21"}, Text20{this, "Text20"}, Text22{this, "Text22"};
    ui::CheckBox Check2{this, "Check2"}, Check3{this, "Check3"}, Check4{this, "Check4"};
    ui::CheckBox Check5{this, "Check5"}, Check6{this, "Check6"};
    ui::TextBox Text3{this, "Text3"}, Text27{this, "Text27"}, Text25{this, "Text25"}, Text24{this, "Text24"};
    ui::TextBox Text26{this, "Text26"};
    ui::TextBox Text11{this, "Text11"}, Text1{this, "Text1"}, Text19{this, "Text19"}, Text36{this, "Text36"};
    ui::TextBox Text37{this, "Text37"}, Text14{this, "Text14"}, Text43{this, "Text43"};
    ui::CheckBox Check1{this, "Check1"}, Check8{this, "Check8"};
    ui::TextBox Text30{this, "Text30"}, Text29{this, "Text29"}, Text28{this, "Text28"}, Text15{this, "Text15"};
    ui::OptionButton Option1{this, "Option1"}, Option2{this, "Option2"}, Option9{this, "Option9"};
    ui::TextBox Text16{this, "Text16"}, Text18{this, "Text18"}, Text39{this, "Text39"};
    ui::ComboBox Combo3{this, "Combo3"};
    ui::TextBox Text44{this, "Text44"}, Text45{this, "Text45"}, Text17{this, "Text17"};
    ui::TextBox Text2{this, "Text2"}, Text31{this, "Text31"};
    ui::CommandButton Command8{this, "Command8"};

    // ---- tab 1: conductor data ----
    ui::CommandButton Command3{this, "Command3"}, Command4{this, "Command4"}, Command16{this, "Command16"};
    ui::Label Label12{this, "Label12"}, Label13{this, "Label13"}, Bezeichnung54{this, "Bezeichnung54"};
    ui::Label Label15{this, "Label15"}, Bezeichnung4{this, "Bezeichnung4"};
    ui::Label Label3{this, "Label3"}, Label45{this, "Label45"};
    ui::Label Bezeichnung5{this, "Bezeichnung5"}, Bezeichnung6{this, "Bezeichnung6"};
    ui::CheckBox Check7{this, "Check7"};
    ui::TextBox Text41{this, "Text41"};
    ui::CommandButton Command1{this, "Command1"};
    ui::OptionButton Option11{this, "Option11"}, Option10{this, "Option10"};
    ui::Label Bezeichnung14{this, "Bezeichnung14"}, Label46{this, "Label46"};
    // AC resistances 1..6 and their temperatures.
    ui::Label Label29{this, "Label29"}, Label31{this, "Label31"}, Label34{this, "Label34"};
    ui::Label Label35{this, "Label35"}, Label38{this, "Label38"}, Label30{this, "Label30"};
    ui::Label Label40{this, "Label40"}, Label41{this, "Label41"}, Label42{this, "Label42"};
    ui::Label Label43{this, "Label43"}, Label44{this, "Label44"}, Label47{this, "Label47"};
    // Layers and core.
    ui::Label Label10{this, "Label10"}, Label11{this, "Label11"}, Label25{this, "Label25"}, Label27{this, "Label27"};
    ui::Label Label14{this, "Label14"}, Label19{this, "Label19"}, Label28{this, "Label28"}, Label32{this, "Label32"};
    ui::Label Bezeichnung15{this, "Bezeichnung15"}, Label17{this, "Label17"}, Bezeichnung17{this, "Bezeichnung17"};
    // Surface and core temperature inputs of Cigre TB 601.
    ui::TextBox Text23{this, "Text23"}, Text7{this, "Text7"}, Text40{this, "Text40"};
    ui::CommandButton Command10{this, "Command10"};

    // ---- tab 2: steady result ----
    ui::Label Label74{this, "Label74"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label7{this, "Label7"}, Label22{this, "Label22"}, Label23{this, "Label23"}, Label24{this, "Label24"};
    ui::Label Label9{this, "Label9"}, Label16{this, "Label16"};
    ui::Label Label20{this, "Label20"};  // TB 601 skin-effect factor by Kiessling
    ui::Label Label21{this, "Label21"};  // TB 601 magnetic heating factor
    ui::Label Label26{this, "Label26"};  // TB 601 skin-effect factor
    ui::Label Label8{this, "Label8"};    // heat-balance line of Cigre TB 601
    ui::Label Label6{this, "Label6"};    // heat-balance line of Cigre TB 207 / tubular busbar
    ui::TextBox Text5{this, "Text5"}, Text6{this, "Text6"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::CommandButton Command5{this, "Command5"};
    ui::Label Label39{this, "Label39"}, Label71{this, "Label71"};
    ui::TextBox Text8{this, "Text8"}, Text9{this, "Text9"}, Text10{this, "Text10"};
    ui::TextBox Text12{this, "Text12"}, Text13{this, "Text13"}, Text38{this, "Text38"};
    ui::MSFlexGrid Grid1{this, "Grid1"};
    ui::Label Label92{this, "Label92"}, Label93{this, "Label93"};
    ui::TextBox Text46{this, "Text46"}, Text47{this, "Text47"};
    ui::Label Label90{this, "Label90"}, Label86{this, "Label86"}, Label88{this, "Label88"}, Label73{this, "Label73"};
    ui::Label Label94{this, "Label94"};
    ui::Label Label95{this, "Label95"};  // angle between wind and conductor
    ui::Label Label96{this, "Label96"};
    ui::Label Label98{this, "Label98"};  // perpendicular wind Wind90
    ui::Array<ui::CommandButton> Command2{this, "Command2"};
    ui::CommandButton Command6{this, "Command6"}, Befehl6{this, "Befehl6"};

    // ---- tab 3: changes of state ----
    // Row k = 1..6: options OptionN(1..3) (new current, new temperature, duration),
    // fields TextN(0..3) (current, temperature, minutes, seconds), clear button Command13(k).
    ui::Array<ui::OptionButton> Option3{this, "Option3"}, Option4{this, "Option4"}, Option5{this, "Option5"};
    ui::Array<ui::OptionButton> Option6{this, "Option6"}, Option7{this, "Option7"}, Option8{this, "Option8"};
    ui::Array<ui::TextBox> Text32{this, "Text32"}, Text33{this, "Text33"}, Text34{this, "Text34"};
    ui::Array<ui::TextBox> Text35{this, "Text35"}, Text48{this, "Text48"}, Text49{this, "Text49"};
    ui::Array<ui::CommandButton> Command13{this, "Command13"};
    ui::CommandButton Command12{this, "Command12"}, Command11{this, "Command11"}, Command14{this, "Command14"};

    // ---- menu bar, in menu order ----
    ui::Menu mDatei{this, "mDatei"};
    ui::Menu mneu{this, "mneu"}, mtrenn11{this, "mtrenn11"}, mOeffnendatenbank{this, "mOeffnendatenbank"};
    ui::Menu mSpeicherndatenbank{this, "mSpeicherndatenbank"};
    ui::Menu mbestehendeDatenbank{this, "mbestehendeDatenbank"}, mneueDatenbank{this, "mneueDatenbank"};
    ui::Menu mtrenn12{this, "mtrenn12"};
    ui::Menu mZurueck{this, "mZurueck"};
    ui::Menu mMesswertaufnahme{this, "mMeßwertaufnahme"};
    ui::Menu mEinstellungen{this, "mEinstellungen"};
    ui::Menu mVerzeichnispfad{this, "mVerzeichnispfad"}, mVerzeichnispfad_berech{this, "mVerzeichnispfad_berech"};
    ui::Menu mVerzeichnispfad_worstc{this, "mVerzeichnispfad_worstc"};
    ui::Menu mtrenn32{this, "mtrenn32"}, mBerechnungs_e{this, "mBerechnungs_e"}, mtrenn121{this, "mtrenn121"};
    ui::Menu mDruckvorschau{this, "mDruckvorschau"};
    ui::Menu mDruckvorschau_ein{this, "mDruckvorschau_ein"}, mDruckvorschau_aus{this, "mDruckvorschau_aus"};
    ui::Menu mtrenn52{this, "mtrenn52"};
    ui::Menu mProgrammstart{this, "mProgrammstart"};
    ui::Menu mstart_startfenster{this, "mstart_startfenster"};
    ui::Menu mstartMesswertaufnahme{this, "mstartMesswertaufnahme"};
    ui::Menu mlanguage{this, "mlanguage"}, mlanguageUserinterface{this, "mlanguageUserinterface"};
    ui::Menu m_userinterface_english{this, "m_userinterface_english"};
    ui::Menu m_userinterface_german{this, "m_userinterface_german"};
    ui::Menu mlanguage_print{this, "mlanguage_print"};
    ui::Menu m_printer_english{this, "m_printer_english"}, m_printer_german{this, "m_printer_german"};
    ui::Menu m_sprachwahlprogrammstart{this, "m_sprachwahlprogrammstart"};
    ui::Menu Mhilfe{this, "Mhilfe"};
    ui::Menu muserbook{this, "muserbook"}, mquicktutorial{this, "mquicktutorial"};
    ui::Menu mshortdescription{this, "mshortdescription"}, mtrenn43{this, "mtrenn43"}, mInfo1{this, "mInfo1"};
    ui::Menu mBeenden{this, "mBeenden"};

    Form1();

    // ---- lifecycle (form1.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // ---- whether the results shown belong to the inputs shown (form1.cpp) ----
    // An input of the calculation changed: the notice Label1(55) that the changes of
    // state shown are out of date, and the mark that the steady result is.
    void Eingabe_geaendert();
    // True from the window's loading and from any change of an input, a chosen method or
    // the resistance model until a steady calculation of the inputs: the transient tab
    // then needs a fresh steady result before it can start from it.
    bool Ergebnis_veraltet = true;
    // Changes of state have been calculated in this window. Before that the notice
    // Label1(55) has nothing to refer to: the transient tab hides it, and its commands
    // take the missing results as out of date.
    bool Zustaende_gerechnet = false;

    // ---- captions (form1_captions.cpp) ----
    void Beschriftung_setzen();
    // Label1(53) and Label1(54) show their design captions again instead of a start state.
    void Startzustand_zuruecknehmen();

    // ---- method boxes (form1_methods.cpp) ----
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();

    // ---- calculated quantity (form1_quantity.cpp) ----
    void Option1_Click();
    void Option2_Click();
    void Option9_Click();
    void Option1_KeyPress(int16_t& KeyAscii);
    void Option2_KeyPress(int16_t& KeyAscii);
    void Rahmen3_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

    // ---- ground temperature tied to the ambient one (form1_ground_temperature.cpp) ----
    void Check1_Click();

    // ---- bundle size (form1_bundle.cpp) ----
    void Combo3_Click();
    void Combo3_KeyPress(int16_t& KeyAscii);

    // ---- emissivity dialog (frm_emissivity.cpp) ----
    void Command8_Click();

    // ---- project fields (form1_project_fields.cpp) ----
    struct Projektfeld {
        const char* name;
        std::string* ziel;  // the global the text goes to
        int max_Laenge;
        const char* weiter;  // Tab and Enter move here
        bool datum;          // keys: digits, Backspace and "." only
    };
    static const std::vector<Projektfeld> Projektfelder;
    void Projektfelder_verbinden();
    void Projektfeld_KeyPress(const Projektfeld& p, int16_t& KeyAscii);

    // ---- resistance model and GMR switch (form1_resistance.cpp) ----
    void Option10_Click();
    void Option11_Click();
    void Check7_Click();
    static constexpr int32_t Farbe_dunkelgrau = 0x808080;
    std::vector<ui::Control*> Widerstandsmodell1() const;  // DC resistance at 20 °C
    std::vector<ui::Control*> Widerstandsmodell2() const;  // six AC resistances at a frequency

    // ---- conductor-data rows per method (form1_conductor_tab.cpp) ----
    struct Leiterdatenzeile {
        int nr;
        std::vector<std::pair<const char*, int>> steuerelemente;  // name, index (-1 none)
    };
    static const std::vector<Leiterdatenzeile> Leiterdatenzeilen;
    void Zeilen_zeigen(int von, int bis, bool sichtbar);  // rows von..bis

    // ---- table and diagram ranges (form1_ranges.cpp) ----
    void Combo1_Click();
    void Combo1_KeyPress(int16_t& KeyAscii);
    void Command5_Click();  // form1_table_button.cpp
    void Command6_Click();
    // The diagram's range checks in their order; false after the first failed one (its
    // message shown, the focus on its field), and without a calculated quantity.
    bool Diagrammbereich_pruefen();
    struct Bereichspruefung {
        enum Art { Min_leer, Max_leer, Min_groesser, Min_gleich, Schritt_leer, Kein_Wind } art;
        const char* fokus;
        std::vector<const char*> strom[2];       // prompt lines, German and English
        std::vector<const char*> temperatur[2];
        Zweisprachig titel;
    };
    static const std::vector<Bereichspruefung> Bereichspruefungen;

    // ---- buttons leading out of the window (form1_buttons.cpp) ----
    void Befehl5_Click();
    void Befehl5_KeyPress(int16_t& KeyAscii);
    void Command2_Click(int Index);
    void Befehl6_Click();
    void Command1_Click();
    void Command10_Click();
    void Command15_Click();
    void Command16_Click();
    void Command3_Click();
    void Command4_Click();
    void Command9_Click();

    // ---- menus (form1_menus.cpp) ----
    void mneu_Click();
    void mOeffnendatenbank_Click();
    void mbestehendeDatenbank_Click();
    void mneueDatenbank_Click();
    void mZurueck_Click();
    void mMesswertaufnahme_Click();
    void mVerzeichnispfad_Click();
    void mVerzeichnispfad_berech_Click();
    void mVerzeichnispfad_worstc_Click();
    void mBerechnungs_e_Click();
    void mDruckvorschau_ein_Click();
    void mDruckvorschau_aus_Click();
    void mstart_startfenster_Click();
    void mstartMesswertaufnahme_Click();
    void m_userinterface_english_Click();
    void m_userinterface_german_Click();
    void m_printer_english_Click();
    void m_printer_german_Click();
    void m_sprachwahlprogrammstart_Click();
    void muserbook_Click();
    void mquicktutorial_Click();
    void mshortdescription_Click();
    void mInfo1_Click();
    void mBeenden_Click();
    struct Menuebefehl {
        const char* name;
        void (Form1::*handler)();
        // The command saves the inputs: an entry still being typed is judged first, and a
        // refused one ends the command. The others go ahead.
        bool Eingabe_zuerst = false;
    };
    static const std::vector<Menuebefehl> Menuebefehle;  // item and its click handler

    // ---- tab pages (form1_layout.cpp) ----
    // The tab page a control lies on, through its frames and picture boxes; -1 outside
    // the tab control.
    int Registerkarte(const ui::Control& c) const;
    // Every label on a tab page.
    std::vector<ui::Label*> Beschriftungsfelder(int tab) const;

    // ---- design data (form1_layout.cpp, form1_captions.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;
        int index;  // -1 outside a control array
        const char* de;
        const char* en;
        bool fest;  // keeps its design text: the caption method leaves it alone
    };
    static const std::vector<Beschriftung> Beschriftungen;
    static const Zweisprachig Registerkarten[4];
    // Bundle-size list: the set-up's rows, and the caption method's rows.
    static const Zweisprachig Combo3_Einrichtung[8];
    static const Zweisprachig Combo3_Beschriftung[8];
    // Label3 by conductor_type 0..4, Label45 by conductor_shape 0..2.
    static const Zweisprachig Leiterart[5];
    static const Zweisprachig Leiteroberflaeche[3];
    static const Zweisprachig Drahtdurchmesser, Wandstaerke;

    // ---- the groups the method boxes show and hide (form1_methods.cpp) ----
    std::vector<ui::Control*> Widerstandsgruppe() const;  // resistance options, units and six AC rows
    std::vector<ui::Control*> GMR_Gruppe() const;
    std::vector<ui::Control*> Radialgruppe_A() const;  // Frame8 and row A
    std::vector<ui::Control*> Radialgruppe_BC() const;  // rows B and C
    std::vector<ui::Control*> Quadratgruppe() const;
    std::vector<ui::Control*> TB601_Ergebniszeilen() const;
    std::vector<ui::Control*> Gesamtquerschnitt() const;
    // No method chosen: each box cleared before its flag is set to 0 (a ticked box runs
    // its handler as it is cleared), the transient tab disabled.
    void Methoden_abwaehlen();

    // The change-of-state field arrays of rows 1..6 and the option arrays.
    ui::Array<ui::TextBox>& Zustandsfelder(int zeile);
    ui::Array<ui::OptionButton>& Zustandsoptionen(int zeile);

    // Input field looks (form1_quantity.cpp).
    static constexpr int32_t Farbe_grau = 0xC0C0C0;
    static void Sperren(ui::TextBox& feld);       // disabled, emptied, grey
    static void Freigeben(ui::TextBox& feld);     // enabled, window background

private:
    void Widerstandsmodell_waehlen();
    void Pfad_waehlen(int16_t art);
    void Startfenster_waehlen(int16_t wert);
    void Oberflaechensprache_waehlen(int16_t sprache);
    void Drucksprache_waehlen(int16_t sprache);
};

// Sets Form1 up: caption, and with Aufbau_Form1_aktiv the tab, menu ticks, layout,
// method boxes, bundle list, wind texts, grid columns and change-of-state fields.
void M01_Form1_einrichten();
// Empties the whole input model and Form1's inputs (guarded by Reset_Eingaben_aktiv).
void M01_Eingabe_zuruecksetzen();
// Shows the conductor-data rows the chosen methods use and hides the others; clears
// the GMR entry unless Cigre TB 601 is chosen.
void M01_Ergebnisfelder_anzeigen();

// Caption writes and reads of single labels through the default instance (loading it
// when needed), kept for the callers written before the window existed.
void Form1_Label6_Caption(const std::string& caption);
const std::string& Form1_Label6_Caption();
void Form1_Label8_Caption(const std::string& caption);
const std::string& Form1_Label8_Caption();
void Form1_Label20_Caption(const std::string& caption);
const std::string& Form1_Label20_Caption();
void Form1_Label21_Caption(const std::string& caption);
const std::string& Form1_Label21_Caption();
void Form1_Label26_Caption(const std::string& caption);
const std::string& Form1_Label26_Caption();
void Form1_Label95_Caption(const std::string& caption);
const std::string& Form1_Label95_Caption();
void Form1_Label98_Caption(const std::string& caption);
const std::string& Form1_Label98_Caption();

// ---- Transient tab: change-of-state fields and elapsed times ----
// Per change of state k = 1..6 one array of four text fields, Text32, Text33, Text34,
// Text35, Text48, Text49; element 0 current, 1 temperature, 2 minutes, 3 seconds.

// Sets the text; when it differs, runs the field's change handler.
void Form1_Zustand_Text(int16_t zustand, int16_t element, const std::string& text);
const std::string& Form1_Zustand_Text(int16_t zustand, int16_t element);
// Name of the array of change of state k: "Text32" .. "Text49".
const char* Form1_Zustand_Textfeld(int16_t zustand);
// The change handler of the fields, connected by the transient input (empty: none).
extern std::function<void(int16_t zustand, int16_t element)> Form1_Zustand_Text_Change;
// True while a result display writes computed values into the fields: the change
// handlers then take the value over without their range messages.
extern bool Form1_Ergebnisanzeige_aktiv;
// Caption of Label18(k), k = 1..6: the time elapsed up to the end of change of state k.
void Form1_Label18_Caption(int16_t index, const std::string& caption);
const std::string& Form1_Label18_Caption(int16_t index);
