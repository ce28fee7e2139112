/*
 * Lays out the Info box: a logo area at the top, the program name as two overlapping labels, the
 * title beneath it, a grey bar and the Back button.
 */
#include "frame/frm_info_kyt.h"

#include "platform/draw/color.h"

using ui::Kind;

namespace {

// Both copies of the name share this font, so only their position and colour differ.
const ui::Font Programmname_Schrift{.name = "Arial", .size = 27.75, .bold = true};
const ui::Font Titel_Schrift{.name = "Arial", .size = 9.75, .bold = true};

}  // namespace

// Sizes are in twips. The controls centre within the scale width of 4485: Befehl1 starts at 402
// with width 3680, so its middle is at 2242, half of 4485. Picture1 spans the full width at the
// top.
const ui::FormSpec frm_info_kyt::Entwurf{
    .caption = "Info...", .width = 4605, .height = 5100, .scaleWidth = 4485, .scaleHeight = 4620};

// The names come from the program texts when the box opens. Label12 lies under Label2,
// 15 twips to the right and 10 down: the dark copy is the name's shadow.
const std::vector<ui::ControlSpec> frm_info_kyt::Steuerelemente{
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 4500, .height = 1815,
     .tabStop = false, .backColor = draw::vbWindowBackground, .borderStyle = 0},
    {.kind = Kind::PictureBox, .name = "Picture3", .container = "Picture1", .left = 240, .top = 480, .width = 4095,
     .height = 735, .tabStop = false, .backColor = draw::vbWindowBackground, .borderStyle = 0},
    {.kind = Kind::Label, .name = "Label12", .left = 120, .top = 1930, .width = 4245, .height = 705,
     .foreColor = draw::RGB(64, 64, 64), .font = Programmname_Schrift, .alignment = ui::vbCenter},
    {.kind = Kind::Label, .name = "Label2", .left = 105, .top = 1920, .width = 4245, .height = 705,
     .foreColor = draw::RGB(192, 192, 192), .font = Programmname_Schrift, .alignment = ui::vbCenter},
    {.kind = Kind::Label, .name = "Label4", .left = 200, .top = 2640, .width = 4050, .height = 600,
     .foreColor = draw::RGB(128, 128, 128), .font = Titel_Schrift, .alignment = ui::vbCenter},
    {.kind = Kind::PictureBox, .name = "Picture2", .left = 240, .top = 3660, .width = 3975, .height = 135,
     .tabStop = false, .backColor = draw::RGB(128, 128, 128), .borderStyle = 0},
    {.kind = Kind::CommandButton, .name = "Befehl1", .left = 402, .top = 3960, .width = 3680, .height = 492,
     .caption = "Zurück", .captionEn = "Back", .tabIndex = 0, .isDefault = true, .isCancel = true},
};
