#pragma once
// The open dialog: lists the calculation tables of a database, browses the rows of the
// chosen one with a preview of the current row, deletes rows and tables, and takes a
// row over into the inputs. In quick-access mode (Worstcase_Merker set before showing)
// it opens the table "worst_cases" of worstcasedaten at once.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/form.h"

class frm_db_open : public ui::Form {
public:
    ui::Array<ui::Label> Label8{this, "Label8"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::CommandButton Command1{this, "Command1"}, Command2{this, "Command2"}, Command3{this, "Command3"};
    ui::PictureBox Picture1{this, "Picture1"};
    ui::HScrollBar HScroll1{this, "HScroll1"};
    ui::Label Label9{this, "Label9"};
    ui::PictureBox Picture4{this, "Picture4"};
    ui::Frame Frame1{this, "Frame1"}, Frame2{this, "Frame2"}, Frame3{this, "Frame3"}, Frame4{this, "Frame4"},
        Frame5{this, "Frame5"}, Frame7{this, "Frame7"};
    ui::Label Label5{this, "Label5"}, Label6{this, "Label6"}, Label7{this, "Label7"}, Label10{this, "Label10"},
        Label11{this, "Label11"};
    ui::Label Label12{this, "Label12"}, Label13{this, "Label13"}, Label15{this, "Label15"};
    ui::Label Bezeichnung4{this, "Bezeichnung4"}, Bezeichnung54{this, "Bezeichnung54"};
    ui::Label Label18{this, "Label18"}, Label21{this, "Label21"};
    ui::Array<ui::Label> Label14{this, "Label14"};
    ui::Array<ui::Label> Label27{this, "Label27"};
    ui::Menu mback{this, "mback"};

    frm_db_open();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void SetLanguageCaptions();
    void S01_frm_db_open_Load();
    void Combo1_Click();
    void HScroll1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void mback_Click();
    // The preview of the current row of DAO_Recordset (frm_db_open_anzeige.cpp).
    void S02_frm_db_open_Anzeige_Datensatz();
    // A designation of the preview (50 characters in the record) whole in its value
    // label: the design font, set smaller as needed (ui::FitCaption).
    void Bezeichnung_zeigen(ui::Label& l, const std::string& text) const;

    // Design and texts (frm_db_open_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    struct Zweisprachig {
        const char* de;
        const char* en;
    };
    static const Zweisprachig Leiterart[5];          // conductor_type below 1, 1 .. 4
    static const Zweisprachig Leiteroberflaeche[3];  // conductor_shape below 1, 1, 2
    static const Zweisprachig Buendel[8];            // 1 .. 8 sub-conductors
    static const Zweisprachig Titel, Titel_Schnellzugriff, Frage_Datensatz, Frage_Tabelle;
    static const Zweisprachig Datensatz_von[2];  // "Datensatz " n " von " count
    // The text of a code by LangId, or nullptr where the label keeps its text.
    static const char* Leiterart_Text(int code);
    static const char* Leiteroberflaeche_Text(int code);

private:
    // Opens Tabellenname for browsing and shows its first row; with Sichtbar_machen
    // also shows the strip, the preview and the row buttons. A table without rows raises
    // the no-records error after hiding them.
    void Tabelle_oeffnen(bool Sichtbar_machen = true);
    void Datensatz_Position_zeigen(int n);
    // Shows or hides what acts on a current row: strip, preview, take-over, delete row.
    void Datensatzsteuerung(bool sichtbar);
    void Tabellen_auflisten();
    bool Schnellzugriff_ = false;
    ui::Font Entwurfsschrift_;  // of the designations' value labels
};

// The preview procedure by its name: previews on the loaded open dialog (nothing when
// it is not loaded).
void S02_frm_db_open_Anzeige_Datensatz();

// The loader of a data set: reads the current row of DAO_Recordset into the inputs and
// Form1, resetting the inputs first once the row converted (S30_Access_Daten_einlesen).
extern void (*S30_Access_Daten_einlesen_Prozedur)();
