#include "platform/draw/color.h"
#include "shortcircuit/ks_db_save.h"

using ui::Kind;

namespace {
constexpr int32_t kBlau = 0xFF0000;  // BGR
const ui::Font kFett{"MS Sans Serif", 8.25, true};
}  // namespace

const ui::FormSpec Ks_Form3::Entwurf{.width = 6735, .height = 4230, .scaleWidth = 6615, .scaleHeight = 3570};

const std::vector<ui::ControlSpec> Ks_Form3::Steuerelemente{
    {.kind = Kind::Frame, .name = "Frame1", .left = 300, .top = 240, .width = 6015, .height = 945,
     .caption = "Speichern in ...", .font = kFett},
    {.kind = Kind::OptionButton, .name = "Option1", .container = "Frame1", .left = 300, .top = 300, .width = 2535,
     .height = 500, .caption = "bestehender Tabelle", .tabIndex = 0, .foreColor = kBlau},
    {.kind = Kind::OptionButton, .name = "Option2", .container = "Frame1", .left = 3810, .top = 300, .width = 1635,
     .height = 500, .caption = "neuer Tabelle", .tabIndex = 1, .foreColor = kBlau},
    {.kind = Kind::Label, .name = "Label8", .index = 0, .left = 300, .top = 1410, .width = 1905, .height = 360,
     .caption = "Tabellenauswahl:", .visible = false, .font = kFett},
    {.kind = Kind::Label, .name = "Label8", .index = 1, .left = 300, .top = 1380, .width = 1935, .height = 360,
     .caption = "Tabellenname:", .visible = false, .font = kFett},
    {.kind = Kind::ComboBox, .name = "Combo1", .left = 300, .top = 1740, .width = 6000, .height = 360,
     .visible = false, .tabIndex = 2, .foreColor = kBlau, .backColor = draw::vbWindowBackground, .font = kFett,
     .style = ui::vbComboDropdownList},
    {.kind = Kind::TextBox, .name = "Text1", .left = 300, .top = 1740, .width = 6000, .height = 360,
     .visible = false, .tabIndex = 3, .foreColor = kBlau, .backColor = draw::vbWindowBackground, .font = kFett,
     .maxLength = 30},
    {.kind = Kind::CommandButton, .name = "Command1", .left = 1770, .top = 2295, .width = 2895, .height = 360,
     .caption = "Datensatz speichern...", .visible = false, .tabIndex = 4},
    {.kind = Kind::Label, .name = "Label10", .left = 60, .top = 2700, .width = 6495, .height = 705, .caption = "",
     .foreColor = kBlau},
    {.kind = Kind::Menu, .name = "mback", .caption = "Zurück"},
};

const ui::FormSpec Ks_Form8::Entwurf{.width = 6735, .height = 4200, .scaleWidth = 6615, .scaleHeight = 3540};

const std::vector<ui::ControlSpec> Ks_Form8::Steuerelemente{
    {.kind = Kind::Label, .name = "Label8", .index = 0, .left = 360, .top = 120, .width = 3735, .height = 360,
     .caption = "Datenbankname u. Verzeichnis:"},
    {.kind = Kind::Label, .name = "Label8", .index = 2, .left = 360, .top = 480, .width = 6015, .height = 255,
     .caption = ""},
    {.kind = Kind::Label, .name = "Label8", .index = 1, .left = 360, .top = 1200, .width = 1935, .height = 360,
     .caption = "Tabellenname:"},
    {.kind = Kind::TextBox, .name = "Text1", .left = 360, .top = 1560, .width = 6000, .height = 360, .tabIndex = 0,
     .foreColor = kBlau, .backColor = draw::vbWindowBackground, .font = kFett, .maxLength = 30},
    {.kind = Kind::CommandButton, .name = "Command1", .left = 1770, .top = 2295, .width = 2895, .height = 360,
     .caption = "Datensatz speichern...", .visible = false, .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label10", .left = 60, .top = 2700, .width = 6495, .height = 705, .caption = "",
     .foreColor = kBlau},
    {.kind = Kind::Menu, .name = "mback", .caption = "Zurück"},
};
