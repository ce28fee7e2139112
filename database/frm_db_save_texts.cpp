#include "database/frm_db_save.h"

#include "platform/draw/color.h"

using ui::Kind;

const char* const frm_db_save::Fenstertitel[2] = {"Speichern in: ", "Save in: "};

const ui::FormSpec frm_db_save::Entwurf{.width = 6390, .height = 3390, .scaleWidth = 6270, .scaleHeight = 2730};

// The list and the name field share one place, and so do their labels.
const std::vector<ui::ControlSpec> frm_db_save::Steuerelemente{
    {.kind = Kind::Frame, .name = "Frame1", .left = 240, .top = 120, .width = 5775, .height = 735,
     .caption = "Speichern in ...", .captionEn = "Save in ..."},
    {.kind = Kind::OptionButton, .name = "Option1", .container = "Frame1", .left = 240, .top = 300, .width = 2535,
     .height = 300, .caption = "bestehender Tabelle", .captionEn = "Existing table", .tabIndex = 0},
    {.kind = Kind::OptionButton, .name = "Option2", .container = "Frame1", .left = 3000, .top = 300, .width = 2535,
     .height = 300, .caption = "neuer Tabelle", .captionEn = "New table", .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label8", .index = 0, .left = 240, .top = 1020, .width = 5775, .height = 255,
     .caption = "Tabellenauswahl:", .captionEn = "Select table:", .visible = false},
    {.kind = Kind::ComboBox, .name = "Combo1", .left = 240, .top = 1320, .width = 5775, .height = 315,
     .visible = false, .tabIndex = 2, .backColor = draw::vbWindowBackground, .style = ui::vbComboDropdownList},
    {.kind = Kind::Label, .name = "Label8", .index = 1, .left = 240, .top = 1020, .width = 5775, .height = 255,
     .caption = "Eingabe neuer Tabellenname:", .captionEn = "Input of the new table name :", .visible = false},
    {.kind = Kind::TextBox, .name = "Text1", .left = 240, .top = 1320, .width = 5775, .height = 315,
     .visible = false, .tabIndex = 3, .backColor = draw::vbWindowBackground, .maxLength = 30},
    {.kind = Kind::CommandButton, .name = "Command1", .left = 240, .top = 1920, .width = 5775, .height = 495,
     .caption = "Datensatz speichern...", .captionEn = "Save data record...", .visible = false, .tabIndex = 4,
     .isDefault = true},
    {.kind = Kind::Menu, .name = "mback", .caption = "Zurück", .captionEn = "Back"},
};
