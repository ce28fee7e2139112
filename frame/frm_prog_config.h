#pragma once
// The settings dialog: calculation, display and Excel options. Every choice takes
// effect at once (the option variable, and its INI key where the option lasts);
// Back only closes the dialog; the defaults button restores seven options.
#include <string>
#include <vector>

#include "platform/ui/form.h"

class frm_prog_config : public ui::Form {
public:
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"};
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame2{this, "Frame2"};
    ui::Frame Frame3{this, "Frame3"};
    ui::Frame Frame4{this, "Frame4"};
    ui::Frame Frame5{this, "Frame5"};
    ui::Frame Frame6{this, "Frame6"};
    ui::Frame Frame7{this, "Frame7"};
    ui::Frame Frame8{this, "Frame8"};
    ui::Frame Frame9{this, "Frame9"};
    ui::OptionButton Option1{this, "Option1"};
    ui::OptionButton Option2{this, "Option2"};
    ui::OptionButton Option3{this, "Option3"};
    ui::OptionButton Option4{this, "Option4"};
    ui::OptionButton Option5{this, "Option5"};
    ui::OptionButton Option6{this, "Option6"};
    ui::OptionButton Option7{this, "Option7"};
    ui::OptionButton Option8{this, "Option8"};
    ui::OptionButton Option9{this, "Option9"};
    ui::OptionButton Option10{this, "Option10"};
    ui::OptionButton Option11{this, "Option11"};
    ui::OptionButton Option12{this, "Option12"};
    ui::OptionButton Option13{this, "Option13"};
    ui::OptionButton Option14{this, "Option14"};
    ui::OptionButton Option15{this, "Option15"};
    ui::OptionButton Option16{this, "Option16"};
    ui::OptionButton Option17{this, "Option17"};
    ui::OptionButton Option18{this, "Option18"};
    ui::OptionButton Option19{this, "Option19"};
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command4{this, "Command4"};

    frm_prog_config();
    void Form_Load() override;
    void Beschriftung_setzen();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option4_Click();
    void Option19_Click();
    void Option18_Click();
    void Option17_Click();
    void Option16_Click();
    void Option5_Click();
    void Option6_Click();
    void Option15_Click();
    void Option14_Click();
    void Option12_Click();
    void Option13_Click();
    void Option10_Click();
    void Option11_Click();
    void Command3_Click();
    void Command4_Click();

    // Design and captions (frm_prog_config_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    // The heat-capacity message by language: [0] German, [1] English.
    static const char* const Waermekapazitaet_Titel[2];
    static const std::vector<std::string> Waermekapazitaet_Zeilen[2];
    // Outer heights of the Excel batch window: program-test buttons shown or not.
    static constexpr int16_t Excel_IO_Hoehe_Standard = 10700;
    static constexpr int16_t Excel_IO_Hoehe_Programmtest = 11600;
};

// The defaults button: gravity 9.80665, Webs formula 2, no summer/winter time, heat
// capacity with its temperature coefficient, Excel results as one array, minimum
// values reported, no measured-value fields. Marks the buttons of the loaded dialog.
void M01_Merker_INI_speichern();
