#include "database/frm_db_new.h"

#include "platform/draw/color.h"

using ui::Kind;

const char* const frm_db_new::Fenstertitel[2] = {"Speichern in : ", "Save in : "};

const ui::FormSpec frm_db_new::Entwurf{.width = 7710, .height = 3150, .scaleWidth = 7590, .scaleHeight = 2490};

const std::vector<ui::ControlSpec> frm_db_new::Steuerelemente{
    {.kind = Kind::Label, .name = "Label8", .index = 0, .left = 240, .top = 180, .width = 7095, .height = 255,
     .caption = "Datenbankname u. Verzeichnis:", .captionEn = "path and name of database:"},
    {.kind = Kind::Label, .name = "Label8", .index = 2, .left = 240, .top = 480, .width = 7095, .height = 285,
     .caption = "", .backColor = draw::vbWindowBackground, .borderStyle = 1},
    {.kind = Kind::Label, .name = "Label8", .index = 1, .left = 240, .top = 960, .width = 7095, .height = 255,
     .caption = "Tabellenname:", .captionEn = "Table name:"},
    {.kind = Kind::TextBox, .name = "Text1", .left = 240, .top = 1260, .width = 4095, .height = 315, .tabIndex = 0,
     .backColor = draw::vbWindowBackground, .maxLength = 30},
    {.kind = Kind::CommandButton, .name = "Command1", .left = 240, .top = 1800, .width = 4095, .height = 435,
     .caption = "Datensatz speichern...", .captionEn = "Save data record speichern...", .visible = false,
     .tabIndex = 1, .isDefault = true},
    {.kind = Kind::Menu, .name = "mback", .caption = "Zurück", .captionEn = "Back"},
};
