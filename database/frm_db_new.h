#pragma once
// The new-database dialog: creates the database file Datenbankpfad_neu when it loads,
// and on saving a calculation table in it, under the name the user types, holding the
// current inputs as its first row. It closes the database whichever way it is left.
#include <cstdint>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/form.h"

class frm_db_new : public ui::Form {
public:
    ui::Array<ui::Label> Label8{this, "Label8"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Menu mback{this, "mback"};

    frm_db_new();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void SetLanguageCaptions();
    void Text1_Change();
    void Text1_KeyPress(int16_t& KeyAscii);
    void Command1_Click();
    void mback_Click();

    // Design and texts (frm_db_new_texts.cpp).
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    static const char* const Fenstertitel[2];  // German, English; followed by the path

private:
    void Speichern_freigeben();
};
