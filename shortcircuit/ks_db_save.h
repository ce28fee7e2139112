#pragma once
// The two save dialogs of short-circuit data sets. Ks_Form3 stores the input set in a
// database that exists (Datenbankpfad_speichern), appended to one of its short-circuit
// tables or as the first row of a new table; Ks_Form8 creates the database
// Datenbankpfad_neu when it loads and stores the set as the first row of a table named
// in it. German only.
//
// Files: layouts and texts (ks_db_save_layout.cpp), Ks_Form3 (ks_db_save.cpp),
// Ks_Form8 (ks_db_new.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/form.h"

// A name pasted into the field passes the same filter as typed keys (the calculation
// data sets' Tabellenname_Zeichen_gesperrt): refused characters, control characters and
// double quotes are taken out again, with the beep. True when the text was changed.
bool KS_Tabellenname_bereinigen(ui::TextBox& box);
// The name field's change handler of both dialogs (their keys pass the calculation data
// sets' Tabellenname_Tastenfilter). A changed name is cleaned first (the field then
// changes once more), else taken as Tabellenname_neu: true when taken.
bool KS_Tabellenname_uebernehmen(ui::TextBox& box);

class Ks_Form3 : public ui::Form {
public:
    ui::Frame Frame1{this, "Frame1"};
    ui::OptionButton Option1{this, "Option1"}, Option2{this, "Option2"};
    ui::Array<ui::Label> Label8{this, "Label8"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Label Label10{this, "Label10"};
    ui::Menu mback{this, "mback"};

    Ks_Form3();
    void Form_Load() override;
    void Ks_Form3_Beschriftungen_setzen();
    void Option1_Click();
    void Option2_Click();
    void Combo1_Click();
    void Text1_Change();
    void Text1_KeyPress(int16_t& KeyAscii);
    void Command1_Click();
    void mback_Click();
    void Hinweis(const char* text);

    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;

private:
    bool Datenbank_geoeffnet_ = false;  // this dialog's own opening succeeded
};

class Ks_Form8 : public ui::Form {
public:
    ui::Array<ui::Label> Label8{this, "Label8"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Label Label10{this, "Label10"};
    ui::Menu mback{this, "mback"};

    Ks_Form8();
    void Form_Load() override;
    void Ks_Form8_Beschriftungen_setzen();
    void Text1_Change();
    void Text1_KeyPress(int16_t& KeyAscii);
    void Command1_Click();
    void mback_Click();
    void Hinweis(const char* text);

    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;

private:
    bool Datenbank_angelegt_ = false;  // this dialog created its database
};

// Help texts of the save dialogs.
namespace kshinweis {
inline constexpr const char* Tabellenauswahl =
    "Wählen Sie eine der nachfolgend im Pull-Down-Listenfeld aufgeführten Tabellen aus.";
inline constexpr const char* Tabellenname = "Geben Sie den Namen der neuen Tabelle ein.";
inline constexpr const char* Neue_Tabelle = "Der Datensatz wird in einer neuen Tabelle gespeichert. Im nachfolgenden "
                                            "Feld ist der Name der neuen Tabelle einzugeben.";
inline constexpr const char* Datenbankname = "Es wird Name u. Verzeichnisbaum der neu anzulegenden Datenbank angezeigt.";
inline constexpr const char* Tabellenname_neu = "Geben Sie den Namen der Tabelle ein, unter welcher der Datensatz in "
                                                "der neuen Datenbank abgelegt werden soll.";
inline constexpr const char* Speichern = "Der Datensatz wird nun in der neu angelegten Datenbank in der soeben "
                                         "definierten Tabelle gepeichert.";
}  // namespace kshinweis

// Services of the short-circuit window for Ks_Form3.
// Opens Datenbankpfad_speichern and lists its short-circuit tables into Ks_Form3.Combo1.
void KS8_Vorhandene_Tabellen_anzeigen();
// Opens Tabellenname, moves to its last row (3021 when it has none) and counts its rows.
void KS8_Tabelle_ausgewaehlt();
