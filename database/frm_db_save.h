#pragma once
// The save dialog: stores the current inputs as one data set in a database that exists,
// appended to one of its calculation tables or as the first row of a new table.
// The database is Datenbankpfad_speichern; the dialog opens it on loading and closes
// it whichever way it is left.
#include <cstdint>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/form.h"

class frm_db_save : public ui::Form {
public:
    ui::Frame Frame1{this, "Frame1"};
    ui::OptionButton Option1{this, "Option1"}, Option2{this, "Option2"};
    ui::Array<ui::Label> Label8{this, "Label8"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Menu mback{this, "mback"};

    frm_db_save();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void SetLanguageCaptions();
    void Option1_Click();
    void Option2_Click();
    void Combo1_Click();
    void Text1_Change();
    void Text1_KeyPress(int16_t& KeyAscii);
    void Command1_Click();
    void mback_Click();

    // Design and texts (frm_db_save_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    static const char* const Fenstertitel[2];  // German, English; followed by the path

private:
    // The save button is offered only for a choice made in this opening: a table picked
    // from the list, or a name typed for a new table, and only with the database open.
    void Speichern_freigeben();
    bool In_bestehende_Tabelle();
    bool In_neue_Tabelle();
    void Schliessen_und_entladen();
};
