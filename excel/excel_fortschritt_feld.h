#pragma once
// The progress lines as a box of the batch window can show them whole.
#include <string>

#include "platform/ui/controls.h"

// The box shows no scroll bar: a text with more lines than the box holds (wrapped at its
// width) keeps its first block, the workbook and its path, and as many of its last lines
// as fit below a line "…" that stands for those left out, so that a stop's lines show
// whole. A text that fits comes back as it is.
std::string Excel_Text_im_Feld(const ui::Label& feld, const std::string& text);
