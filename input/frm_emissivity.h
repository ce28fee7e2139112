#pragma once
// The emissivity dialog: estimates the emissivity of a bare overhead conductor from
// its age, ε = 0.3 + 0.6 · age / (1 + age), and hands it to the emissivity field of the
// input window.
#include <optional>
#include <string>
#include <vector>

#include "frame/number_field_rule.h"
#include "platform/ui/form.h"

// The age entered (text and years) and the last computed emissivity; they outlive the
// dialog for the whole run of the program.
extern std::string Seilalter_Text;
extern double Seilalter;
extern double Emissionsverhaeltnis_berechnet;

class frm_emissivity : public ui::Form {
public:
    ui::Label Bezeichnung2{this, "Bezeichnung2"}, Bezeichnung3{this, "Bezeichnung3"};
    ui::Label Bezeichnung4{this, "Bezeichnung4"}, Bezeichnung5{this, "Bezeichnung5"};
    ui::Label Bezeichnung6{this, "Bezeichnung6"}, Bezeichnung7{this, "Bezeichnung7"};
    ui::Label Bezeichnung8{this, "Bezeichnung8"}, Bezeichnung9{this, "Bezeichnung9"};
    ui::Label Bezeichnung10{this, "Bezeichnung10"};
    ui::Label Bezeichnung14{this, "Bezeichnung14"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Befehl1{this, "Befehl1"};
    ui::Label Bezeichnung12{this, "Bezeichnung12"}, Bezeichnung15{this, "Bezeichnung15"};
    ui::CommandButton Befehl2{this, "Befehl2"}, Command1{this, "Command1"};

    frm_emissivity();
    void Form_Load() override;
    void Form_Activate() override;
    void Beschriftung_setzen();
    void Text1_Change();
    void Text1_KeyPress(int16_t& KeyAscii);
    void Text1_LostFocus();
    void Befehl1_Click();
    void Befehl2_Click();
    void Command1_Click();

    // The not-a-number message; the stored age text is emptied, the focus goes back.
    void Alter_Ablehnen();
    Zahlfeld_Eingabe Alter_Eingabe{1};

    // ε from the age, in the order of operations of the formula; nullopt for age -1,
    // where the formula has no value.
    static std::optional<double> Emissionsverhaeltnis_aus_Alter(double alter);

    // Design and texts (frm_emissivity_texts.cpp). A null text: the caption is not set
    // in that language (the design text stays).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Text {
        const char* name;
        const char* de;
        const char* en;
    };
    static const std::vector<Text> Texte;
    static const Text Titel;
};
