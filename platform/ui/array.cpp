#include "platform/ui/array.h"

#include "platform/ui/form.h"

namespace ui {

ArrayBase::ArrayBase(Form* form, Kind kind, std::string name) : form_(form), kind_(kind), name_(std::move(name)) {
    if (form_) form_->RegisterArray(this);
}

ArrayBase::~ArrayBase() {
    elements_.clear();
    if (form_ && !form_->Destroying()) form_->UnregisterArray(this);
}

Control* ArrayBase::Element(int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.get();
}

Control& ArrayBase::At(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end())
        throw vb::VbError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *it->second;
}

Control& ArrayBase::Create(int index) {
    if (index < 0) vb::RaiseError(vb::errInvalidCall);
    if (elements_.count(index)) throw vb::VbError(360, "Object already loaded");
    auto e = Make(index);
    e->SetOwnerArray(this);
    Control& ref = *e;
    elements_.emplace(index, std::move(e));
    Bind(ref);
    return ref;
}

Control& ArrayBase::Load(int index) {
    if (elements_.empty()) vb::RaiseError(vb::errInvalidCall);
    const Control& model = *elements_.begin()->second;
    Control& c = Create(index);
    c.SetContainer(model.Container(), model.ContainerTab());
    c.Move(model.Left(), model.Top(), model.Width(), model.Height());
    c.SetCaption(model.Caption());
    c.SetForeColor(model.ForeColor());
    c.SetBackColor(model.BackColor());
    c.SetFont(model.Font());
    c.SetEnabled(model.Enabled());
    c.SetVisible(false);
    if (form_) form_->ControlAdded(&c);
    return c;
}

void ArrayBase::Unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end())
        throw vb::VbError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    elements_.erase(it);
}

std::vector<int> ArrayBase::Indices() const {
    std::vector<int> out;
    for (auto& [i, e] : elements_) out.push_back(i);
    return out;
}

int ArrayBase::LBound() const {
    if (elements_.empty()) vb::RaiseError(vb::errSubscript);
    return elements_.begin()->first;
}

int ArrayBase::UBound() const {
    if (elements_.empty()) vb::RaiseError(vb::errSubscript);
    return elements_.rbegin()->first;
}

std::unique_ptr<ArrayBase> MakeArray(Kind kind, Form* form, std::string name) {
    switch (kind) {
        case Kind::Label: return std::make_unique<Array<Label>>(form, std::move(name));
        case Kind::TextBox: return std::make_unique<Array<TextBox>>(form, std::move(name));
        case Kind::CommandButton: return std::make_unique<Array<CommandButton>>(form, std::move(name));
        case Kind::CheckBox: return std::make_unique<Array<CheckBox>>(form, std::move(name));
        case Kind::OptionButton: return std::make_unique<Array<OptionButton>>(form, std::move(name));
        case Kind::ComboBox: return std::make_unique<Array<ComboBox>>(form, std::move(name));
        case Kind::ListBox: return std::make_unique<Array<ListBox>>(form, std::move(name));
        case Kind::Frame: return std::make_unique<Array<Frame>>(form, std::move(name));
        case Kind::PictureBox: return std::make_unique<Array<PictureBox>>(form, std::move(name));
        case Kind::Image: return std::make_unique<Array<Image>>(form, std::move(name));
        case Kind::HScrollBar: return std::make_unique<Array<HScrollBar>>(form, std::move(name));
        case Kind::VScrollBar: return std::make_unique<Array<VScrollBar>>(form, std::move(name));
        case Kind::Timer: return std::make_unique<Array<Timer>>(form, std::move(name));
        case Kind::SSTab: return std::make_unique<Array<SSTab>>(form, std::move(name));
        case Kind::MSFlexGrid: return std::make_unique<Array<MSFlexGrid>>(form, std::move(name));
        case Kind::Menu: return std::make_unique<Array<Menu>>(form, std::move(name));
        case Kind::Line: return std::make_unique<Array<Line>>(form, std::move(name));
        case Kind::Form: break;
    }
    throw std::invalid_argument("no control array of this kind");
}

}  // namespace ui
