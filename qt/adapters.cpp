/*
 * Builds the Qt adapter that matches a model control's kind, giving it the control and the form
 * window it belongs to. The caller owns the returned adapter. A null result means the kind gets no
 * adapter here.
 */
#include "qt/adapters.h"

namespace qtview {

std::unique_ptr<ControlAdapter> MakeAdapter(ui::Control& c, FormWindow& w) {
    switch (c.kind()) {
        case ui::Kind::Label: return std::make_unique<LabelAdapter>(c, w);
        case ui::Kind::TextBox: return std::make_unique<TextBoxAdapter>(c, w);
        case ui::Kind::CommandButton: return std::make_unique<CommandButtonAdapter>(c, w);
        case ui::Kind::CheckBox: return std::make_unique<CheckBoxAdapter>(c, w);
        case ui::Kind::OptionButton: return std::make_unique<OptionButtonAdapter>(c, w);
        case ui::Kind::ComboBox: return std::make_unique<ComboBoxAdapter>(c, w);
        case ui::Kind::ListBox: return std::make_unique<ListBoxAdapter>(c, w);
        case ui::Kind::Frame: return std::make_unique<FrameAdapter>(c, w);
        case ui::Kind::PictureBox: return std::make_unique<PictureBoxAdapter>(c, w);
        case ui::Kind::Image: return std::make_unique<ImageAdapter>(c, w);
        // Both scroll bar orientations share one adapter.
        case ui::Kind::HScrollBar:
        case ui::Kind::VScrollBar: return std::make_unique<ScrollBarAdapter>(c, w);
        case ui::Kind::Timer: return std::make_unique<TimerAdapter>(c, w);
        case ui::Kind::SSTab: return std::make_unique<SSTabAdapter>(c, w);
        case ui::Kind::MSFlexGrid: return std::make_unique<GridAdapter>(c, w);
        case ui::Kind::Line: return std::make_unique<LineAdapter>(c, w);
        // Menus and forms get no adapter from this factory.
        case ui::Kind::Menu:
        case ui::Kind::Form: return nullptr;
    }
    // Returned for a kind value outside the listed cases.
    return nullptr;
}

}  // namespace qtview
