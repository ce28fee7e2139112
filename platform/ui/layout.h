#pragma once
// Layout as data: a window declares its design (kind, name, index, container, tab page,
// geometry, captions in both languages, font, ...) in a table and applies it in its
// constructor. Controls that are members of the window class get their design values;
// rows without a member create the control (reach it with Form::Get<T>(name, index)).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

struct ControlSpec {
    Kind kind = Kind::Label;
    std::string name;
    int index = -1;                 // element of a control array when >= 0
    std::string container;          // "" = the form; a Frame, PictureBox, SSTab or parent Menu
    int containerIndex = -1;        // when the container is an array element
    int tab = -1;                   // page of an SSTab container
    double left = 0, top = 0, width = 0, height = 0;  // Line: x1, y1, x2, y2
    std::optional<std::string> caption;    // design caption / text (German)
    std::optional<std::string> captionEn;  // English caption where it differs
    std::vector<std::string> items;        // combo/list rows; SSTab page captions (German)
    std::vector<std::string> itemsEn;      // SSTab page captions (English)
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;
    bool tabStop = true;
    std::optional<int32_t> foreColor;
    std::optional<int32_t> backColor;
    std::optional<Font> font;
    int value = 0;        // CheckBox 0/1/2, OptionButton 0/1, scroll value, SSTab current tab, Menu checked
    int style = 0;        // ComboBox style; Label/TextBox alignment via alignment
    int alignment = 0;
    int maxLength = 0;
    bool locked = false;
    bool multiLine = false;
    int min = 0, max = 32767, smallChange = 1, largeChange = 1;  // scroll bars
    int interval = 0;     // Timer
    int rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;  // MSFlexGrid
    int borderWidth = 1;  // Line
    int borderStyle = -1; // -1 keeps the kind's default
    bool isDefault = false, isCancel = false;  // CommandButton
    std::string tag;
    std::string toolTip;
    std::string picture;
};

// A row with its kind, name, array index, container and geometry (Line: x1, y1, x2, y2);
// every other field keeps its default.
inline ControlSpec MakeSpec(Kind kind, std::string name, int index, std::string container, double left, double top,
                            double width, double height) {
    ControlSpec s;
    s.kind = kind;
    s.name = std::move(name);
    s.index = index;
    s.container = std::move(container);
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    return s;
}

// Window caption and geometry of the form itself, for Form::ApplyLayout.
struct FormSpec {
    std::optional<std::string> caption;
    std::optional<std::string> captionEn;
    double left = 0, top = 0, width = 0, height = 0;
    double scaleWidth = 0, scaleHeight = 0;  // client area; 0 = width/height less the frame
};

}  // namespace ui
