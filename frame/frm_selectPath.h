#pragma once
// The path dialog: shows the path of one of four files the program keeps in its INI
// file (Pfadart 1 conductor-database program, 2 calculation database, 3 quick-access
// database, 4 standard-case database) and lets the user name another one, which is
// in force at once, in memory and in the INI file.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/form.h"

class frm_selectPath : public ui::Form {
public:
    ui::Label Bezeichnung1{this, "Bezeichnung1"};
    ui::Label Bezeichnung2{this, "Bezeichnung2"};
    ui::CommandButton Befehl3{this, "Befehl3"};
    ui::CommandButton Befehl2{this, "Befehl2"};
    // The standard file dialog's file name, kept between uses while the dialog is loaded.
    std::string CommonDialog1_FileName;

    frm_selectPath();
    void Form_Load() override;
    void Form_Activate() override;
    void Beschriftung_setzen();
    void Befehl3_Click();
    void Befehl2_Click();

    // Design and texts (frm_selectPath_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Pfadart_Daten {
        const char* titel[2];     // German, English
        const char* bezeichnung[2];
        const char* abschnitt;    // INI section and key
        const char* schluessel;
        const char* filter[2];    // file dialog, German, English
        const char* erweiterung;
        const char* dateiname;    // nullptr: the name of the previous use stays
        // A program: chosen among existing files in an open dialog whose first filter lists
        // what the user may run. Otherwise the save form, so that a new file can be named.
        bool programm;
    };
    static const std::array<Pfadart_Daten, 4> Pfadarten;  // Pfadart 1..4
    // The initial folder of the file dialog for a path: its folder without the closing
    // separator, or the file system's root when that is shorter than 2 characters.
    static std::string Startordner(const std::string& pfad);
};

// The path variable of a kind (1..4), or nullptr for any other kind.
std::string* Pfad_der_Pfadart(int16_t pfadart);
