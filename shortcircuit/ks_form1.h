#pragma once
// The short-circuit window: short-circuit, conductor and material data are entered
// (typed, chosen from material presets or taken over from the conductor exchange
// record), checked when the result tab is chosen, and judged for thermal
// short-circuit strength by EN 60865-1. German only.
//
// Files: layout and captions (ks_form1_layout.cpp), set-up and choice lists
// (ks_form1.cpp), input fields (ks_form1_fields.cpp), input check and calculation run
// (ks_form1_checks.cpp), result display (ks_result_display.cpp), conductor take-over
// (ks_form1_import.cpp), menus (ks_form1_menus.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "frame/number_field_rule.h"
#include "platform/ui/form.h"

// Help documents of the short-circuit part (file names set at start; full paths
// kept by the help menu).
extern std::string KS_Handbuch_Name;
extern std::string KS_Kurzbeschreibung_Name;
extern std::string KS_Handbuch_Pfad;
extern std::string KS_Kurzbeschreibung_Pfad;
// True while the standard-case selection of the short-circuit data sets is under way.
extern int16_t Standardfall_Merker;

class KS_Form1 : public ui::Form {
public:
    // ---- tab control and frames ----
    ui::SSTab SSTab1{this, "SSTab1"};
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Rahmen4{this, "Rahmen4"};
    ui::Frame Frame5{this, "Frame5"};
    ui::Frame Frame6{this, "Frame6"};
    ui::PictureBox Bild1{this, "Bild1"};
    ui::Frame Frame3{this, "Frame3"};
    ui::Frame Frame7{this, "Frame7"};
    ui::Frame Frame8{this, "Frame8"};
    ui::Frame Frame2{this, "Frame2"};
    ui::Frame Frame4{this, "Frame4"};

    // ---- tab 0: project data ----
    ui::Label Label2{this, "Label2"};
    ui::TextBox Text4{this, "Text4"};
    ui::TextBox Text21{this, "Text21"};
    ui::TextBox Text20{this, "Text20"};
    ui::TextBox Text22{this, "Text22"};

    // ---- tab 0: short-circuit data (caption labels switched with their inputs) ----
    ui::TextBox Text3{this, "Text3"};
    ui::Label Bezeichnung18{this, "Bezeichnung18"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::Label Label26{this, "Label26"};
    ui::TextBox Text15{this, "Text15"};
    ui::Label Label28{this, "Label28"};
    ui::TextBox Text16{this, "Text16"};
    ui::Label Bezeichnung40{this, "Bezeichnung40"};
    ui::ComboBox Combo2{this, "Combo2"};
    ui::Label Label8{this, "Label8"};
    ui::TextBox Text26{this, "Text26"};
    ui::Label Bezeichnung41{this, "Bezeichnung41"};
    ui::TextBox Text25{this, "Text25"};
    ui::Label Label5{this, "Label5"};
    ui::TextBox Text24{this, "Text24"};
    ui::Array<ui::Label> Label30{this, "Label30"};
    ui::ComboBox Combo3{this, "Combo3"};
    ui::Label Label9{this, "Label9"};
    ui::TextBox Text27{this, "Text27"};
    ui::Label Label21{this, "Label21"};
    ui::TextBox Text1{this, "Text1"};
    ui::Label Label22{this, "Label22"};
    ui::TextBox Text2{this, "Text2"};
    ui::ComboBox Combo5{this, "Combo5"};
    ui::Array<ui::Label> Label6{this, "Label6"};
    ui::TextBox Text6{this, "Text6"};
    ui::TextBox Text7{this, "Text7"};
    ui::TextBox Text11{this, "Text11"};
    ui::Label Label23{this, "Label23"};
    ui::TextBox Text14{this, "Text14"};
    ui::CommandButton Befehl5{this, "Befehl5"};

    // ---- tab 1: conductor data ----
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command4{this, "Command4"};
    ui::Label Label12{this, "Label12"};
    ui::Label Bezeichnung54{this, "Bezeichnung54"};
    ui::Label Label13{this, "Label13"};
    ui::Label Label15{this, "Label15"};
    ui::Label Bezeichnung4{this, "Bezeichnung4"};
    ui::Label Bezeichnung5{this, "Bezeichnung5"};
    ui::Label Bezeichnung14{this, "Bezeichnung14"};
    ui::TextBox Text5{this, "Text5"};
    ui::ComboBox Combo4{this, "Combo4"};
    ui::TextBox Text8{this, "Text8"};
    ui::TextBox Text10{this, "Text10"};
    ui::TextBox Text9{this, "Text9"};
    ui::TextBox Text12{this, "Text12"};

    // ---- tab 2: results ----
    ui::Label Label72{this, "Label72"};
    ui::Array<ui::Label> Label_results{this, "Label_results"};
    ui::CommandButton Befehl6{this, "Befehl6"};
    ui::CommandButton Command2{this, "Command2"};

    // ---- menu bar, in menu order (separators mtrenn1..5) ----
    ui::Menu mDatei{this, "mDatei"};
    ui::Menu mneu{this, "mneu"};
    ui::Menu mtrenn1{this, "mtrenn1"};
    ui::Menu mOeffnendatenbank{this, "mOeffnendatenbank"};
    ui::Menu mSpeicherndatenbank{this, "mSpeicherndatenbank"};
    ui::Menu mbestehendeDatenbank{this, "mbestehendeDatenbank"};
    ui::Menu mneueDatenbank{this, "mneueDatenbank"};
    ui::Menu mtrenn2{this, "mtrenn2"};
    ui::Menu mBeenden{this, "mBeenden"};
    ui::Menu mZurueck{this, "mZurueck"};
    ui::Menu mEinstellungen{this, "mEinstellungen"};
    ui::Menu mVerzeichnispfad{this, "mVerzeichnispfad"};
    ui::Menu mVerzeichnispfad_berech{this, "mVerzeichnispfad_berech"};
    ui::Menu mVerzeichnispfad_worstc{this, "mVerzeichnispfad_worstc"};
    ui::Menu mtrenn3{this, "mtrenn3"};
    ui::Menu mBerechnungs_e{this, "mBerechnungs_e"};
    ui::Menu mDruckvorschau{this, "mDruckvorschau"};
    ui::Menu mDruckvorschau_ein{this, "mDruckvorschau_ein"};
    ui::Menu mDruckvorschau_aus{this, "mDruckvorschau_aus"};
    ui::Menu mtrenn4{this, "mtrenn4"};
    ui::Menu mlanguage{this, "mlanguage"};
    ui::Menu mlanguageUserinterface{this, "mlanguageUserinterface"};
    ui::Menu m_userinterface_german{this, "m_userinterface_german"};
    ui::Menu m_userinterface_english{this, "m_userinterface_english"};
    ui::Menu mlanguage_print{this, "mlanguage_print"};
    ui::Menu m_printer_german{this, "m_printer_german"};
    ui::Menu m_printer_english{this, "m_printer_english"};
    ui::Menu m_printer_french{this, "m_printer_french"};
    ui::Menu m_printer_spanish{this, "m_printer_spanish"};
    ui::Menu Mhilfe{this, "Mhilfe"};
    ui::Menu m_userbook_ruq{this, "m_userbook_ruq"};
    ui::Menu m_shortdescription_ruq{this, "m_shortdescription_ruq"};
    ui::Menu mInhalt{this, "mInhalt"};
    ui::Menu mSuchen{this, "mSuchen"};
    ui::Menu mtrenn5{this, "mtrenn5"};
    ui::Menu mInfo1{this, "mInfo1"};

    // ---- the window's input variables (start as 0 / empty with every loading) ----
    std::string ks_Projekt, ks_Bearbeiter, ks_Datum, ks_Abteilung;
    double ks_Frequenz = 0;      std::string ks_Frequenz_Text;
    int16_t ks_Strombegrenzschalter = 0;
    double ks_Ith = 0;           std::string ks_Ith_Text;
    double ks_T_k = 0;           std::string ks_T_k_Text;
    int16_t ks_generatornah = 0;
    double ks_IK2 = 0;           std::string ks_IK2_Text;
    double ks_IK = 0;            std::string ks_IK_Text;
    double ks_Kappa = 0;         std::string ks_Kappa_Text;
    int16_t ks_Anzahl_KS_fluesse = 0;
    double ks_TK1 = 0;           std::string ks_TK1_Text;
    double ks_TK2 = 0;           std::string ks_TK2_Text;
    double ks_TK3 = 0;           std::string ks_TK3_Text;
    int16_t ks_Leiter_Bmittel = 0;
    double ks_Tkr = 0;           std::string ks_Tkr_Text;
    double ks_Ithr = 0;          std::string ks_Ithr_Text;
    double ks_theta_b = 0;       std::string ks_theta_b_Text;
    double ks_theta_e = 0;       std::string ks_theta_e_Text;
    double ks_A_Leiter = 0;      std::string ks_A_Leiter_Text;
    int16_t ks_Leitermaterial = 0;
    double ks_Dichte_rho = 0;    std::string ks_Dichte_rho_Text;
    double ks_waermekapaz = 0;   std::string ks_waermekapaz_Text;
    double ks_TK20 = 0;          std::string ks_TK20_Text;
    double ks_kappa20 = 0;       std::string ks_kappa20_Text;
    std::string ks_Werkstoff, ks_Nennquerschnitt, ks_Norm;
    int16_t ks_Normjahr = 0, ks_Normmonat = 0;
    double ks_Seilquerschnitt = 0, ks_Mantelquerschnitt = 0;
    // 2 while a key typed into a material box awaits that box's change handler.
    int16_t ks_Tastatureingabe_Merker = 0;

    KS_Form1();

    // ---- set-up, captions, choice lists (ks_form1.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    void KS_Form1_Beschriftungen_setzen();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Combo1_KeyPress(int16_t& KeyAscii);
    void Combo2_KeyPress(int16_t& KeyAscii);
    void Combo3_KeyPress(int16_t& KeyAscii);
    void Combo5_KeyPress(int16_t& KeyAscii);

    // ---- input fields (ks_form1_fields.cpp) ----
    // The number boxes as data: variables, limits (inclusive, compared at single
    // precision), German range messages, and where Enter (and Tab) lead.
    enum class Feldart {
        Maximum,     // upper limit only
        Temperatur,  // maximum tested first, then minimum, each with its own message
        Material,    // one message for both limits; works only on typed keys
        Frei,        // no range test
    };
    struct Zahlfeld {
        const char* name;
        ui::TextBox KS_Form1::*box;
        double KS_Form1::*zahl;
        std::string KS_Form1::*text;
        Feldart art;
        float min, max;
        std::vector<const char*> meldung;        // maximum / combined message lines
        std::vector<const char*> meldung_min;    // Temperatur: minimum message lines
        bool nur_Enter;                          // Tab does not move on
        ui::Control* (*weiter)(KS_Form1&);       // focus target; nullptr: none
    };
    static const std::vector<Zahlfeld> Zahlfelder;
    void Zahlfelder_verbinden();
    // The change and key handlers of the number boxes, by the box's row in Zahlfelder.
    void Zahlfeld_Change(int feld);
    void Zahlfeld_KeyPress(int feld, int16_t& KeyAscii);
    // Leaving a box finishes a typed entry: a sign or separator alone is refused as no
    // number, a value below the minimum with the range message. False when refused.
    bool Zahlfeld_LostFocus(int feld);
    // The check of a change: typed (getippt) entries that may still become valid wait
    // for the box to be left; everything else is checked at once. False when refused.
    bool Zahlfeld_pruefen(int feld, bool getippt);
    // Which change is a typed one, and which typed entries wait for their final check.
    Zahlfeld_Eingabe Zahlfeld_Tasten;
    // The range test of a box; on a failure shows its message and refuses the value
    // (number 0, twin empty, box emptied, focus to the box). True when accepted.
    bool Bereich_pruefen(const Zahlfeld& f, double wert);
    void Text4_Change();
    void Text20_Change();
    void Text21_Change();
    void Text22_Change();
    void Projektfeld_KeyPress(ui::TextBox& box, int16_t& KeyAscii);

    // ---- input check and calculation run (ks_form1_checks.cpp) ----
    void SSTab1_Click(int16_t PreviousTab);
    // The checks of the result tab in their order: completeness (missing or non-numeric
    // entries, missing choices), then minimum values, then the limits of the formulas.
    enum class Pruefart { Vollstaendigkeit, Minimum };
    struct Pruefung {
        int nr;
        bool (*gilt)(const KS_Form1&);   // whether the check applies
        bool (*fehlt)(const KS_Form1&);  // whether it fails
        Pruefart art;
        std::vector<const char*> zeilen;  // message lines, joined with CR LF
        const char* titel;
        int tab;            // tab shown after a failure
        const char* fokus;  // control given the focus
    };
    static const std::vector<Pruefung> Pruefungen;
    // Runs the checks; the first failure shows its message, switches the tab, moves the
    // focus and clears Eingabe_ok.
    void Eingaben_pruefen();
    // Copies the window's variables into KS_Eingabe.
    void KS_Eingabe_fuellen() const;

    // ---- conductor take-over (ks_form1_import.cpp) ----
    void Command3_Click();
    void Command4_Click();

    // ---- menus (ks_form1_menus.cpp) ----
    void mneu_Click();
    void mZurueck_Click();
    void mBeenden_Click();
    void mVerzeichnispfad_worstc_Click();
    void mInfo1_Click();
    void m_userinterface_german_Click();
    void m_printer_german_Click();
    void m_printer_english_Click();
    void m_printer_french_Click();
    void m_printer_spanish_Click();
    void mDruckvorschau_ein_Click();
    void mDruckvorschau_aus_Click();
    // Sets and stores the print language and ticks its item alone.
    void Drucksprache_waehlen(int16_t sprache);
    void m_shortdescription_ruq_Click();
    void m_userbook_ruq_Click();

    // ---- print button (ks_form1_druck.cpp) ----
    void Befehl6_Click();

    // ---- data-set commands (ks_form1_datensaetze.cpp) ----
    void mOeffnendatenbank_Click();
    void mbestehendeDatenbank_Click();
    void mneueDatenbank_Click();
    void Befehl5_Click();
    void Command2_Click();

    // ---- design data (ks_form1_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Beschriftung {
        const char* name;
        int index;  // -1 outside a control array
        const char* text;
    };
    static const std::vector<Beschriftung> Beschriftungen;
    static const char* const Registerkarten[3];
    static const char* const Fenstertitel;
    // Rows of the choice lists.
    static const std::vector<const char*> Combo1_Zeilen, Combo2_Zeilen, Combo3_Zeilen, Combo5_Zeilen;
    struct Werkstoff {
        const char* text;
        double c, alpha20, kappa20, rho;                          // J/(kg K), 1/K, m/(Ohm mm²), kg/m³
        const char *c_Text, *alpha20_Text, *kappa20_Text, *rho_Text;  // written with a decimal comma
    };
    static const std::vector<Werkstoff> Combo4_Zeilen;  // row 0: user-defined values

    // ---- switching inputs on and off (ks_form1.cpp) ----
    static constexpr int32_t Farbe_grau = 0xC0C0C0;
    static constexpr int32_t Farbe_Beschriftung_aus = 0x808080;
    void Einschalten(ui::Control& eingabe, ui::Control* beschriftung);
    void Ausschalten(ui::Control& eingabe, ui::Control* beschriftung);
    // Empties the box, then the twin, then the number.
    void Leeren(ui::TextBox& box, std::string& text, double& zahl);
    // Selects a row and runs the list's handler even when the row was already chosen.
    void Zeile_waehlen(ui::ComboBox& liste, int zeile);
    // A preset's number text with the locale's decimal separator.
    static std::string Vorgabetext(const char* text);
};

// Writes the verdict and the intermediate results of the last check onto the result
// tab of the short-circuit window (ks_result_display.cpp).
void KS_Ergebnisse_anzeigen();
