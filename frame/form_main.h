#pragma once
// The main window: a grey start screen with the program's names and the menu bar from
// which every part of the program is reached. It is the only window shown modeless;
// every window its commands open is shown modally on top of it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/form.h"

class form_main : public ui::Form {
public:
    // ---- start screen (stacking order inside Picture4: bottom to top) ----
    ui::PictureBox Picture1{this, "Picture1"};
    ui::PictureBox Picture4{this, "Picture4"};
    ui::PictureBox Picture5{this, "Picture5"};
    ui::PictureBox Picture6{this, "Picture6"};
    ui::PictureBox Picture7{this, "Picture7"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label8{this, "Label8"};
    ui::Label Label7{this, "Label7"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label9{this, "Label9"};
    ui::Label Label10{this, "Label10"};
    ui::Array<ui::Label> Label6{this, "Label6"};  // 0 grey, 1 white short-circuit title
    ui::Label Label5{this, "Label5"};

    // ---- menu bar, in menu order ----
    ui::Menu mDauerstrom{this, "mDauerstrom"};
    ui::Menu m_Strom_Temp_stat_u_transient{this, "m_Strom_Temp_stat_u_transient"};
    ui::Menu mtrenn40{this, "mtrenn40"};
    ui::Menu m_St_Temp_Excel{this, "m_St_Temp_Excel"};
    ui::Menu mtrenn141{this, "mtrenn141"};
    ui::Menu m_transient_Temp_Excel{this, "m_transient_Temp_Excel"};
    ui::Menu mkurzschlussfestigkeit{this, "mkurzschlußfestigkeit"};
    ui::Menu mEinstellungen{this, "mEinstellungen"};
    ui::Menu mVerzeichnispfad{this, "mVerzeichnispfad"};
    ui::Menu mVerzeichnispfad_berech{this, "mVerzeichnispfad_berech"};
    ui::Menu mVerzeichnispfad_worstc{this, "mVerzeichnispfad_worstc"};
    ui::Menu mtrenn301{this, "mtrenn301"};
    ui::Menu mBerechnungs_e{this, "mBerechnungs_e"};
    ui::Menu mtrenn311{this, "mtrenn311"};
    ui::Menu mDruckerEinrichten{this, "mDruckerEinrichten"};
    ui::Menu mDruckvorschau{this, "mDruckvorschau"};
    ui::Menu mDruckvorschau_ein{this, "mDruckvorschau_ein"};
    ui::Menu mDruckvorschau_aus{this, "mDruckvorschau_aus"};
    ui::Menu mtrenn51{this, "mtrenn51"};
    ui::Menu MVollbildmodus{this, "MVollbildmodus"};
    ui::Menu MVollbildein{this, "MVollbildein"};
    ui::Menu MVollbildaus{this, "MVollbildaus"};
    ui::Menu mtrenn43{this, "mtrenn43"};
    ui::Menu mlanguage{this, "mlanguage"};
    ui::Menu mUserinterface{this, "mUserinterface"};
    ui::Menu m_userinterface_english{this, "m_userinterface_english"};
    ui::Menu m_userinterface_german{this, "m_userinterface_german"};
    ui::Menu mlanguage_print{this, "mlanguage_print"};
    ui::Menu m_printer_english{this, "m_printer_english"};
    ui::Menu m_printer_german{this, "m_printer_german"};
    ui::Menu m_sprachwahlprogrammstart{this, "m_sprachwahlprogrammstart"};
    ui::Menu mtrenn44{this, "mtrenn44"};
    ui::Menu mMesswertaufnahme{this, "mMeßwertaufnahme"};
    ui::Menu Mhilfe{this, "Mhilfe"};
    ui::Menu muserbook{this, "muserbook"};
    ui::Menu mquicktutorial{this, "mquicktutorial"};
    ui::Menu mshortdescription{this, "mshortdescription"};
    ui::Menu mtrenn34{this, "mtrenn34"};
    ui::Menu mInfo{this, "mInfo"};
    ui::Menu mBeenden{this, "mBeenden"};

    form_main();

    // ---- window events ----
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

    // ---- commands (form_main.cpp) ----
    void mVerzeichnispfad_Click();
    void mVerzeichnispfad_berech_Click();
    void mVerzeichnispfad_worstc_Click();
    void mBerechnungs_e_Click();
    void mDruckerEinrichten_Click();
    void mDruckvorschau_ein_Click();
    void mDruckvorschau_aus_Click();
    void mInfo_Click();
    void mBeenden_Click();
    void mkurzschlussfestigkeit_Click();
    void m_Strom_Temp_stat_u_transient_Click();
    void mMesswertaufnahme_Click();
    void m_St_Temp_Excel_Click();
    void m_transient_Temp_Excel_Click();
    void Label6_Click();

    // ---- captions and languages (form_main_language.cpp) ----
    void Beschriftung_setzen();
    void m_userinterface_german_Click();
    void m_userinterface_english_Click();
    void m_printer_german_Click();
    void m_printer_english_Click();
    void m_sprachwahlprogrammstart_Click();

    // ---- layout and full-screen mode (form_main_layout.cpp) ----
    void M01_Vollbild_Layout();
    void MVollbildein_Click();
    void MVollbildaus_Click();

    // ---- help documents (help_documents.cpp) ----
    void muserbook_Click();
    void mquicktutorial_Click();
    void mshortdescription_Click();

    // Every menu item visible and enabled, the start-screen labels shown, the
    // short-circuit labels at their tops.
    void Module_verfuegbar_machen();

    // ---- design data (form_main_texts.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    // Menu captions by language; separators and the transient Excel item are absent:
    // they keep their designed captions.
    struct Menuetext {
        const char* name;
        const char* de;
        const char* en;
    };
    static const std::vector<Menuetext> Menuetexte;

    // Geometry of the start screen.
    static constexpr int32_t Fensterfarbe = 0xC0C0C0;  // light grey
    static constexpr double Panel_Breite = 9000, Panel_Hoehe = 7000;
    static constexpr double Aussenbild_Hoehe = 9080;  // the outer panel Picture1 as designed
    static constexpr double Normal_Breite = 20490, Normal_Hoehe = 11520;
    static constexpr double Top_Label7 = 5010, Top_Label10 = 5020, Top_Label6_0 = 5880, Top_Label6_1 = 5890;

    // Opens a help document of the program folder in the user-interface language (its
    // path kept in pfad); a failure is reported with the path and the reason. The input
    // window's help buttons and menus use it too.
    static void Hilfedokument_oeffnen(const std::string& name_de, const std::string& name_en, std::string& pfad);

private:
    // Picture4 centred on the screen or on the window (exact division, 100 twips higher).
    void Panel_am_Bildschirm_zentrieren();
    void Panel_am_Fenster_zentrieren();
    // The top-aligned pictures follow the client width.
    void Bilder_ausrichten();
};
