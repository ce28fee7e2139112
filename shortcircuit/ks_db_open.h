#pragma once
// The open dialog of short-circuit data sets: lists the short-circuit tables of a
// database, browses the rows of the chosen one with a summary of the current row,
// takes a row over into the short-circuit window, deletes rows and tables. In
// standard-case mode (Standardfall_Merker set before showing) it opens the table
// "st_cases" of the standard-case database at once. German only, except the
// table-drop question and its error report.
//
// Files: layout (ks_db_open_layout.cpp), handlers (ks_db_open.cpp), the window's
// listing, browsing and deleting services (ks_db_open_dienste.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/form.h"

class Ks_Form4 : public ui::Form {
public:
    ui::PictureBox Picture2{this, "Picture2"};  // selection panel
    ui::Array<ui::Label> Label8{this, "Label8"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::PictureBox Picture1{this, "Picture1"};
    ui::HScrollBar HScroll1{this, "HScroll1"};
    ui::Label Label9{this, "Label9"};
    ui::CommandButton Command1{this, "Command1"}, Command2{this, "Command2"}, Command3{this, "Command3"};
    ui::PictureBox Picture4{this, "Picture4"};  // record panel
    ui::Frame Frame1{this, "Frame1"}, Rahmen4{this, "Rahmen4"}, Frame2{this, "Frame2"};
    ui::Array<ui::Label> Label14{this, "Label14"};
    ui::Menu mback{this, "mback"};

    Ks_Form4();
    void Form_Load() override;
    void Ks_Form4_Beschriftungen_setzen();
    void Combo1_Click();
    void HScroll1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void mback_Click();

    // Shows or hides what acts on a current row: navigation, its label, take-over and
    // delete buttons, the record panel.
    void Datensatzsteuerung(bool sichtbar);

    // ---- design data (ks_db_open_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
};

// ---- services of the short-circuit window for this dialog (ks_db_open_dienste.cpp) ----
// Opens Datenbankpfad_oeffnen and lists its short-circuit tables into Ks_Form4.Combo1.
void KS7_Datenbank_oeffnen_Tabellen_auflisten();
// Opens Tabellenname, counts its rows, stands on the first, sets the bar and the label.
void KS71_Anzeige_1_Datensatz_v_Tabelle();
// Moves to the row the bar names and sets the label.
void KS71_Anzeige_n_Datensatz_v_Tabelle();
// The summary of the current row in Label14 and the record controls shown.
void KS71_Daten_anzeigen();
// Deletes the current row, reopens and recounts the table, stands on its first row.
void KS72_aktuellen_Datensatz_loeschen();
// Drops the table Tabellenname from Datenbankpfad_oeffnen.
void KS72_aktuelle_Tabelle_loeschen();
// Closes the table and the database.
void KS83_Tabelle_u_Datenbank_schliessen();
// The record label: "Datensatz " n " von " count.
std::string KS_Datensatz_von(int32_t n, int32_t anzahl);
