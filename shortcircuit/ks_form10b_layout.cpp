/*
 * Design data of the report preview. The window is 12000 by 9000 twips, and its white page box,
 * 15800 twips high, is taller than the window, so a vertical bar running 0 to 100 moves it.
 * Form_Load hides the horizontal bar and, in full-screen modes 1 and 2, places the bar and the
 * corner box again.
 */
#include "platform/draw/color.h"
#include "shortcircuit/ks_form10b.h"

using ui::Kind;

const ui::FormSpec Ks_Form10b::Entwurf{.caption = "Druckvorschau", .width = 12000, .height = 9000};

const std::vector<ui::ControlSpec> Ks_Form10b::Steuerelemente{
    {.kind = Kind::PictureBox, .name = "Picture3", .left = 0, .top = 0, .width = 11200, .height = 15800,
     .backColor = draw::vbWhite},
    {.kind = Kind::VScrollBar, .name = "VScroll1", .left = 11400, .top = 15, .width = 255, .height = 8000,
     .min = 0, .max = 100, .smallChange = 5, .largeChange = 25},
    {.kind = Kind::HScrollBar, .name = "HScroll1", .left = 0, .top = 8300, .width = 11200, .height = 255},
    {.kind = Kind::PictureBox, .name = "Picture2", .left = 11400, .top = 8300, .width = 250, .height = 250},
    {.kind = Kind::Menu, .name = "mPrint", .caption = "Drucken"},
    {.kind = Kind::Menu, .name = "mDruckereinrichtungks", .caption = "Drucker einrichten"},
    {.kind = Kind::Menu, .name = "mback", .caption = "Zurück"},
};

// Form_Load applies these over the design captions above; the empty name stands for the window
// title.
const std::vector<Ks_Form10b::Beschriftung> Ks_Form10b::Beschriftungen{
    {"", "Druckvorschau"},
    {"mback", "Zurück"},
    {"mPrint", "Drucken"},
    {"mDruckereinrichtungks", "Drucker einrichten"},
};
