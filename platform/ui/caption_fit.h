#pragma once
// A label's caption kept whole on its one line: a text wider than the label's inside is set
// smaller in half points, down to the smallest size still legible on screen.
#include <string>

#include "platform/draw/surface.h"
#include "platform/ui/controls.h"

namespace ui {

inline constexpr double kSmallestCaptionFont = 6;  // pt

// Sets the caption; the font is design where the text fits the label's inside (its width
// less a sunken frame and the room the view keeps inside it), else design set smaller until
// it fits or kSmallestCaptionFont is reached.
void FitCaption(Label& label, const std::string& text, const draw::Font& design);

}  // namespace ui
