#include "platform/ui/caption_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/system/ui_service.h"

namespace ui {

void FitCaption(Label& label, const std::string& text, const draw::Font& design) {
    const double twips_per_pixel = sys::Ui().TwipsPerPixelX();
    // A sunken frame and the room the view keeps inside it take 4 pixels on each side.
    const double frame = label.BorderStyle() != 0 ? 2 * 4 * twips_per_pixel : 0;
    const double inside = label.Width() - frame;
    // The screen shows a size in whole pixels: the text is measured at the size it is shown.
    const auto shown = [&](draw::Font f) {
        f.size = std::round(f.size * 20 / twips_per_pixel) * twips_per_pixel / 20;
        return f;
    };
    draw::Font font = design;
    while (font.size > kSmallestCaptionFont && draw::Measurer().Width(shown(font), DisplayText(text)) > inside)
        font.size = std::max(kSmallestCaptionFont, font.size - 0.5);
    label.SetFont(font);
    label.SetCaption(text);
}

}  // namespace ui
