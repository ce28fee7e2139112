#include "platform/ui/control.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/array.h"
#include "platform/ui/form.h"

namespace ui {

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Form: return "Form";
        case Kind::Label: return "Label";
        case Kind::TextBox: return "TextBox";
        case Kind::CommandButton: return "CommandButton";
        case Kind::CheckBox: return "CheckBox";
        case Kind::OptionButton: return "OptionButton";
        case Kind::ComboBox: return "ComboBox";
        case Kind::ListBox: return "ListBox";
        case Kind::Frame: return "Frame";
        case Kind::PictureBox: return "PictureBox";
        case Kind::Image: return "Image";
        case Kind::HScrollBar: return "HScrollBar";
        case Kind::VScrollBar: return "VScrollBar";
        case Kind::Timer: return "Timer";
        case Kind::SSTab: return "SSTab";
        case Kind::MSFlexGrid: return "MSFlexGrid";
        case Kind::Menu: return "Menu";
        case Kind::Line: return "Line";
    }
    return "?";
}

Control::Control(Form* form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // A form sets form_ to itself once it is constructed.
    if (kind != Kind::Form && form_) form_->Register(this);
}

Control::~Control() {
    if (kind_ != Kind::Form && form_ && !form_->Destroying()) form_->Unregister(this);
}

std::string Control::ObjectName() const {
    return index_ >= 0 ? name_ + "_" + std::to_string(index_) : name_;
}

void Control::SetContainer(Control* container, int tab) {
    if (container == container_ && tab == containerTab_) return;
    container_ = container;
    containerTab_ = container && container->kind() == Kind::SSTab ? tab : -1;
    Notify(Prop::Container);
}

void Control::Move(double left, double top, double width, double height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(Prop::Geometry);
    OnGeometryChanged();
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Notify(Prop::Visible);
    if (!v && form_ && form_->ActiveControl() && !form_->ActiveControl()->IsShown()) form_->FocusTo(nullptr);
}

void Control::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Notify(Prop::Enabled);
    OnEnabledChanged();
    if (!v && form_ && form_->ActiveControl() && !form_->ActiveControl()->IsEnabledInForm()) form_->FocusTo(nullptr);
}

void Control::SetCaption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    Notify(Prop::Caption);
}

void Control::SetForeColor(int32_t v) {
    if (v == foreColor_) return;
    foreColor_ = v;
    Notify(Prop::ForeColor);
}

void Control::SetBackColor(int32_t v) {
    if (v == backColor_) return;
    backColor_ = v;
    Notify(Prop::BackColor);
}

void Control::SetFont(const ui::Font& f) {
    if (f == font_) return;
    font_ = f;
    Notify(Prop::Font);
}

void Control::SetTabIndex(int v) {
    if (v == tabIndex_) return;
    tabIndex_ = v;
    Notify(Prop::TabIndex);
}

void Control::SetTabStop(bool v) {
    if (v == tabStop_) return;
    tabStop_ = v;
    Notify(Prop::TabStop);
}

void Control::SetTag(std::string v) {
    if (v == tag_) return;
    tag_ = std::move(v);
    Notify(Prop::Tag);
}

void Control::SetToolTipText(std::string v) {
    if (v == toolTip_) return;
    toolTip_ = std::move(v);
    Notify(Prop::ToolTipText);
}

void Control::SetMousePointer(int v) {
    if (v == mousePointer_) return;
    mousePointer_ = v;
    Notify(Prop::MousePointer);
}

bool Control::IsShown() const {
    if (!visible_) return false;
    const Control* c = this;
    while (c->container_) {
        const Control* k = c->container_;
        if (!k->visible_) return false;
        if (k->kind_ == Kind::SSTab) {
            const auto* tab = static_cast<const SSTab*>(k);
            if (c->containerTab_ != tab->Tab()) return false;
        }
        c = k;
    }
    return true;
}

bool Control::IsEnabledInForm() const {
    if (!enabled_) return false;
    const Control* c = this;
    while (c->container_) {
        const Control* k = c->container_;
        if (!k->enabled_) return false;
        if (k->kind_ == Kind::SSTab && c->containerTab_ >= 0) {
            const auto* tab = static_cast<const SSTab*>(k);
            if (c->containerTab_ < tab->Tabs() && !tab->TabEnabled(c->containerTab_)) return false;
        }
        c = k;
    }
    return true;
}

void Control::SetFocus() {
    if (!form_ || kind_ == Kind::Form) return;
    // VB raises error 5 for a hidden or disabled control or a form not shown, and focuses a
    // control on another tab page off screen; here all of them do nothing, so code that
    // touches a hidden window (the engines, the batches) cannot move its focus.
    if (!form_->Visible()) return;
    if (!Focusable() || !IsShown() || !IsEnabledInForm()) return;
    form_->FocusTo(this);
}

bool Control::HasFocus() const { return form_ && form_->ActiveControl() == this; }

void Control::UserClick() {
    if (!IsShown() || !IsEnabledInForm()) return;
    Fire(Click);
}

int16_t Control::UserKeyPress(int16_t keyAscii) {
    if (form_ && form_->KeyPreview()) form_->FireKeyPress(keyAscii);
    if (keyAscii != 0) Fire(KeyPress, keyAscii);
    return keyAscii;
}

int16_t Control::UserKeyDown(int16_t keyCode, int16_t shift) {
    if (form_ && form_->KeyPreview()) form_->FireKeyDown(keyCode, shift);
    if (keyCode != 0) Fire(KeyDown, keyCode, shift);
    return keyCode;
}

void Control::UserMouseMove(int16_t button, int16_t shift, float x, float y) {
    if (!IsShown() || !IsEnabledInForm()) return;
    Fire(MouseMove, button, shift, x, y);
}

int Control::Observe(PropertyObserver observer) {
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void Control::Unobserve(int id) {
    std::erase_if(observers_, [id](const auto& p) { return p.first == id; });
}

namespace {
bool viewsDetached = false;
}  // namespace

void DetachViews() { viewsDetached = true; }
bool ViewsDetached() { return viewsDetached; }

void Control::Notify(Prop p) {
    if (observers_.empty() || viewsDetached) return;
    // A copy: an observer may detach itself.
    auto copy = observers_;
    for (auto& [id, fn] : copy) fn(*this, p);
}

std::string DisplayText(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

char AccessKey(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

}  // namespace ui
