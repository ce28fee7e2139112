// Every single-line caption of the input window fits its control in both languages
// (measured with the built-in measurer, which is wider than the fonts on screen).
#include <string>

#include "form1_fixture.h"
#include "platform/draw/surface.h"

namespace {

// Room a control kind keeps beside its text: the box or circle of a check box or
// option button, the frame of a button.
double Rand(ui::Kind kind) {
    switch (kind) {
        case ui::Kind::CheckBox:
        case ui::Kind::OptionButton: return 300;
        case ui::Kind::CommandButton: return 120;
        default: return 0;
    }
}

TEST_F(Form1Test, EverySingleLineCaptionFitsItsControlInBothLanguages) {
    Form1& f = F();
    for (int lang : {1, 2}) {
        LangId = static_cast<int16_t>(lang);
        conductor_type = 1;  // the longest type text
        conductor_shape = 2;  // the longest surface text
        f.Beschriftung_setzen();
        for (const ui::Control* c : f.Controls()) {
            const ui::Kind k = c->kind();
            if (k != ui::Kind::Label && k != ui::Kind::CheckBox && k != ui::Kind::OptionButton &&
                k != ui::Kind::CommandButton && k != ui::Kind::Frame)
                continue;
            if (k == ui::Kind::Label && static_cast<const ui::Label*>(c)->WordWrap()) continue;
            const double breite = draw::Measurer().Width(c->Font(), ui::DisplayText(c->Caption())) + Rand(k);
            EXPECT_LE(breite, c->Width()) << c->ObjectName() << " (" << lang << "): " << c->Caption();
        }
    }
}

}  // namespace
