#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/clock.h"

namespace ui {

namespace {

struct Registry {
    std::vector<Form*> loaded;
    std::vector<Form*> zorder;  // shown forms, the most recently activated last
    Form* active = nullptr;
    std::vector<std::pair<int, Form::FormObserver>> observers;
    int nextObserver = 1;
    ModalRunner* runner = nullptr;
    std::map<std::type_index, std::unique_ptr<Form>> defaults;
    std::vector<std::unique_ptr<Form>> retired;
};

// Never destroyed: forms may still be alive while statics are torn down.
Registry& R() {
    static Registry* r = new Registry;
    return *r;
}

void Activate(Form* f) {
    Registry& r = R();
    if (r.active == f) return;
    Form* previous = r.active;
    r.active = f;
    std::erase(r.zorder, f);
    r.zorder.push_back(f);
    if (previous && previous->IsLoaded()) {
        previous->Form_Deactivate();
        previous->NotifyForm(FormEvent::Deactivated);
    }
    f->Form_Activate();
    f->NotifyForm(FormEvent::Activated);
}

}  // namespace

ModalRunner* GetModalRunner() { return R().runner; }
void SetModalRunner(ModalRunner* runner) { R().runner = runner; }

const std::vector<Form*>& Forms() { return R().loaded; }
Form* ActiveForm() { return R().active; }

int ObserveForms(Form::FormObserver observer) {
    Registry& r = R();
    r.observers.emplace_back(r.nextObserver, std::move(observer));
    return r.nextObserver++;
}

void UnobserveForms(int id) {
    std::erase_if(R().observers, [id](const auto& p) { return p.first == id; });
}

Form::Form(std::string name) : Control(nullptr, Kind::Form, std::move(name)) {
    form_ = this;
    Control::SetVisible(false);
}

Form::~Form() {
    NotifyForm(FormEvent::Destroyed);
    destroying_ = true;
    Registry& r = R();
    std::erase(r.loaded, this);
    std::erase(r.zorder, this);
    if (r.active == this) r.active = nullptr;
    owned_.clear();
    ownedArrays_.clear();
}

// ------------------------------------------------------------ lifecycle

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    R().loaded.push_back(this);
    for (Control* c : controls_)
        if (c->kind() == Kind::Timer) static_cast<Timer*>(c)->Rearm();
    NotifyForm(FormEvent::Loaded);
    Form_Load();
}

void Form::Show(int modal) {
    Load();
    // An Unload inside Form_Load: the Show returns at once (VB raises error 364); the
    // callers of such windows go on with their next statement either way.
    if (!loaded_) return;
    if (modal == vbModal && Visible()) throw vb::VbError(400, "Form already displayed; can't show modally");
    if (modal == vbModal) modal_ = true;  // before Shown: the view opens a modal window
    if (!Visible()) {
        Control::SetVisible(true);
        R().zorder.push_back(this);
        NotifyForm(FormEvent::Shown);
        if (!shownOnce_) {
            shownOnce_ = true;
            Form_Resize();
        }
    }
    Activate(this);
    if (modal != vbModal) return;

    ModalRunner* runner = GetModalRunner();
    if (!runner) {
        modal_ = false;
        Control::SetVisible(false);
        std::erase(R().zorder, this);
        if (R().active == this) R().active = nullptr;
        throw ModalError("modal show of " + Name() + " without a modal runner");
    }
    try {
        runner->RunModal(*this);
    } catch (...) {
        // The run was abandoned (a failed test script, the program ending): the form
        // is no longer modal, so a later showing starts clean.
        if (Visible()) {
            modal_ = false;
            Control::SetVisible(false);
            std::erase(R().zorder, this);
            if (R().active == this) R().active = nullptr;
        }
        throw;
    }
    if (loaded_ && Visible()) {
        modal_ = false;
        Control::SetVisible(false);
        std::erase(R().zorder, this);
        if (R().active == this) R().active = nullptr;
        throw ModalError("modal run of " + Name() + " ended while the form is shown");
    }
}

void Form::Hide() {
    if (!Visible()) return;
    Control::SetVisible(false);
    Hidden();
}

void Form::Hidden() {
    Registry& r = R();
    modal_ = false;
    std::erase(r.zorder, this);
    NotifyForm(FormEvent::Hidden);
    if (r.active == this) {
        r.active = nullptr;
        // The window below becomes active again (a closed dialog returns to its caller).
        for (auto it = r.zorder.rbegin(); it != r.zorder.rend(); ++it)
            if ((*it)->IsLoaded() && (*it)->Visible()) {
                Activate(*it);
                break;
            }
    }
}

bool Form::Unload(int unloadMode) {
    if (!loaded_ || unloading_) return true;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0) Form_Unload(cancel);
    if (cancel != 0) {
        unloading_ = false;
        return false;
    }
    if (Visible()) {
        Control::SetVisible(false);
        Hidden();
    }
    loaded_ = false;
    unloadedOnce_ = true;
    activeControl_ = nullptr;
    std::erase(R().loaded, this);
    unloading_ = false;
    NotifyForm(FormEvent::Unloaded);
    return true;
}

// ------------------------------------------------------------ properties

void Form::SetWindowState(int v) {
    if (v < vbNormal || v > vbMaximized) vb::RaiseError(vb::errInvalidPropertyValue);
    if (v == windowState_) return;
    windowState_ = v;
    Notify(Prop::WindowState);
    if (loaded_) Form_Resize();
}

void Form::OnGeometryChanged() {
    const bool sized = Width() != lastWidth_ || Height() != lastHeight_;
    lastWidth_ = Width();
    lastHeight_ = Height();
    if (!sized) return;
    if (!clientSizeSet_) {
        scaleWidth_ = std::max(0.0, Width() - 120);
        scaleHeight_ = std::max(0.0, Height() - 480);
    }
    if (loaded_ && designDepth_ == 0) Form_Resize();
}

void Form::SetClientSize(double scaleWidth, double scaleHeight) {
    clientSizeSet_ = true;
    if (scaleWidth == scaleWidth_ && scaleHeight == scaleHeight_) return;
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
    Notify(Prop::Geometry);
    if (loaded_ && designDepth_ == 0) Form_Resize();
}

void Form::SetKeyPreview(bool v) {
    if (v == keyPreview_) return;
    keyPreview_ = v;
    Notify(Prop::KeyPreview);
}

CommandButton* Form::DefaultButton() const {
    for (Control* c : controls_)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Default())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

CommandButton* Form::CancelButton() const {
    for (Control* c : controls_)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Cancel())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

// ------------------------------------------------------------ controls

void Form::Register(Control* c) { controls_.push_back(c); }

void Form::Unregister(Control* c) {
    if (activeControl_ == c) activeControl_ = nullptr;
    if (loaded_) NotifyForm(FormEvent::ControlRemoved, c);
    std::erase(controls_, c);
}

void Form::RegisterArray(ArrayBase* a) { arrays_.push_back(a); }
void Form::UnregisterArray(ArrayBase* a) { std::erase(arrays_, a); }

void Form::ControlAdded(Control* c) {
    if (loaded_) NotifyForm(FormEvent::ControlAdded, c);
}

Control* Form::Find(const std::string& name, int index) const {
    if (index < 0 && name == Name()) return const_cast<Form*>(this);
    for (Control* c : controls_)
        if (c->Index() == index && c->Name() == name) return c;
    return nullptr;
}

ArrayBase* Form::FindArray(const std::string& name) const {
    for (ArrayBase* a : arrays_)
        if (a->Name() == name) return a;
    return nullptr;
}

std::vector<Menu*> Form::MenuBar() const {
    std::vector<Menu*> out;
    for (Control* c : controls_)
        if (c->kind() == Kind::Menu && !c->Container()) out.push_back(static_cast<Menu*>(c));
    return out;
}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> out;
    for (Control* c : controls_)
        if (c->Focusable() && c->TabStop()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return out;
}

void Form::FocusTo(Control* c) {
    if (c == activeControl_) return;
    Control* old = activeControl_;
    activeControl_ = c;
    if (old) Fire(old->LostFocus);
    NotifyForm(FormEvent::FocusChanged, c);
    if (c && activeControl_ == c) Fire(c->GotFocus);
}

void Form::UserPressEnter() {
    if (activeControl_ && activeControl_->kind() == Kind::CommandButton) {
        activeControl_->UserClick();
        return;
    }
    if (CommandButton* b = DefaultButton()) b->UserClick();
}

void Form::UserPressEscape() {
    if (CommandButton* b = CancelButton()) b->UserClick();
}

// ------------------------------------------------------------ layout

void Form::ApplyLayout(const FormSpec& form, const std::vector<ControlSpec>& table) {
    ++designDepth_;
    if (form.caption) {
        SetCaption(*form.caption);
        SetDesignCaptions(*form.caption, form.captionEn.value_or(*form.caption));
        SetHasDesignCaption(true);
    }
    Move(form.left, form.top, form.width, form.height);
    if (form.scaleWidth > 0 || form.scaleHeight > 0) {
        clientSizeSet_ = true;
        scaleWidth_ = form.scaleWidth;
        scaleHeight_ = form.scaleHeight;
    }
    --designDepth_;
    ApplyLayout(table);
}

void Form::ApplyLayout(const std::vector<ControlSpec>& table) {
    struct Depth {
        Depth() { ++designDepth_; }
        ~Depth() { --designDepth_; }
    } depth;
    std::vector<Control*> made;
    made.reserve(table.size());
    for (const ControlSpec& s : table) {
        Control* c = Find(s.name, s.index);
        if (!c && s.index >= 0) {
            ArrayBase* a = FindArray(s.name);
            if (!a) {
                ownedArrays_.push_back(MakeArray(s.kind, this, s.name));
                a = ownedArrays_.back().get();
            }
            if (a->kind() != s.kind)
                throw std::logic_error("layout of " + Name() + ": array " + s.name + " is not of kind " + KindName(s.kind));
            c = &a->Create(s.index);
        } else if (!c) {
            owned_.push_back(MakeControl(s.kind, this, s.name, -1));
            c = owned_.back().get();
        }
        if (c->kind() != s.kind)
            throw std::logic_error("layout of " + Name() + ": " + c->ObjectName() + " is a " + KindName(c->kind()) +
                                   ", not a " + KindName(s.kind));
        made.push_back(c);
    }
    for (size_t i = 0; i < table.size(); ++i) ApplySpec(*made[i], table[i]);
}

void Form::ApplySpec(Control& c, const ControlSpec& s) {
    if (!s.container.empty()) {
        Control* k = Find(s.container, s.containerIndex);
        if (!k) throw std::logic_error("layout of " + Name() + ": no container " + s.container + " for " + c.ObjectName());
        c.SetContainer(k == this ? nullptr : k, s.tab);
    }
    if (s.kind == Kind::Line) static_cast<Line&>(c).SetPoints(s.left, s.top, s.width, s.height);
    else c.Move(s.left, s.top, s.width, s.height);
    c.SetVisible(s.visible);
    c.SetEnabled(s.enabled);
    if (s.tabIndex >= 0) c.SetTabIndex(s.tabIndex);
    c.SetTabStop(s.tabStop);
    if (s.foreColor) {
        if (s.kind == Kind::Line) static_cast<Line&>(c).SetBorderColor(*s.foreColor);
        else c.SetForeColor(*s.foreColor);
    }
    if (s.backColor) c.SetBackColor(*s.backColor);
    if (s.font) c.SetFont(*s.font);
    if (!s.tag.empty()) c.SetTag(s.tag);
    if (!s.toolTip.empty()) c.SetToolTipText(s.toolTip);
    const bool textKind = s.kind == Kind::TextBox || s.kind == Kind::ComboBox || s.kind == Kind::ListBox;
    if (s.caption && !textKind) {
        c.SetCaption(*s.caption);
        c.SetDesignCaptions(*s.caption, s.captionEn.value_or(*s.caption));
        c.SetHasDesignCaption(true);
    }
    switch (s.kind) {
        case Kind::Label: {
            auto& l = static_cast<Label&>(c);
            l.SetAlignment(s.alignment);
            if (s.borderStyle >= 0) l.SetBorderStyle(s.borderStyle);
            break;
        }
        case Kind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            t.SetMaxLength(s.maxLength);
            t.SetLocked(s.locked);
            t.SetMultiLine(s.multiLine);
            t.SetAlignment(s.alignment);
            if (s.caption) t.SetText(*s.caption);
            break;
        }
        case Kind::CommandButton: {
            auto& b = static_cast<CommandButton&>(c);
            if (s.isDefault) b.SetDefault(true);
            if (s.isCancel) b.SetCancel(true);
            break;
        }
        case Kind::CheckBox: static_cast<CheckBox&>(c).SetValue(s.value); break;
        case Kind::OptionButton: static_cast<OptionButton&>(c).SetValue(s.value != 0); break;
        case Kind::ComboBox: {
            auto& b = static_cast<ComboBox&>(c);
            b.SetStyle(s.style);
            b.Clear();
            for (const auto& item : s.items) b.AddItem(item);
            if (s.caption && s.style != vbComboDropdownList) b.SetText(*s.caption);
            break;
        }
        case Kind::ListBox: {
            auto& b = static_cast<ListBox&>(c);
            b.Clear();
            for (const auto& item : s.items) b.AddItem(item);
            break;
        }
        case Kind::Frame:
            if (s.borderStyle >= 0) static_cast<Frame&>(c).SetBorderStyle(s.borderStyle);
            break;
        case Kind::PictureBox: {
            auto& p = static_cast<PictureBox&>(c);
            if (!s.picture.empty()) p.SetPicture(s.picture);
            if (s.borderStyle >= 0) p.SetBorderStyle(s.borderStyle);
            break;
        }
        case Kind::Image:
            if (!s.picture.empty()) static_cast<Image&>(c).SetPicture(s.picture);
            break;
        case Kind::HScrollBar:
        case Kind::VScrollBar: {
            auto& b = static_cast<ScrollBar&>(c);
            b.SetMin(s.min);
            b.SetMax(s.max);
            b.SetSmallChange(s.smallChange);
            b.SetLargeChange(s.largeChange);
            b.SetValue(s.value);
            break;
        }
        case Kind::Timer: static_cast<Timer&>(c).SetInterval(s.interval); break;
        case Kind::SSTab: {
            auto& t = static_cast<SSTab&>(c);
            if (!s.items.empty()) t.SetDesignTabCaptions(s.items, s.itemsEn);
            if (s.value >= 0 && s.value < t.Tabs()) t.SetTab(s.value);
            break;
        }
        case Kind::MSFlexGrid: {
            auto& g = static_cast<MSFlexGrid&>(c);
            g.SetFixedRows(0);
            g.SetFixedCols(0);
            g.SetRows(s.rows);
            g.SetCols(s.cols);
            g.SetFixedRows(s.fixedRows);
            g.SetFixedCols(s.fixedCols);
            break;
        }
        case Kind::Menu: static_cast<Menu&>(c).SetChecked(s.value != 0); break;
        case Kind::Line: {
            auto& l = static_cast<Line&>(c);
            l.SetBorderWidth(s.borderWidth);
            if (s.borderStyle >= 0) l.SetBorderStyle(s.borderStyle);
            break;
        }
        case Kind::Form: break;
    }
}

void Form::ApplyCaptions(int langId) {
    if (langId != 1 && langId != 2) return;
    if (HasDesignCaption()) SetCaption(DesignCaption(langId));
    for (Control* c : controls_) {
        if (c->HasDesignCaption()) c->SetCaption(c->DesignCaption(langId));
        if (c->kind() == Kind::SSTab) static_cast<SSTab*>(c)->ApplyTabCaptions(langId);
    }
}

// ------------------------------------------------------------ observers

int Form::ObserveForm(FormObserver observer) {
    formObservers_.emplace_back(nextFormObserver_, std::move(observer));
    return nextFormObserver_++;
}

void Form::UnobserveForm(int id) {
    std::erase_if(formObservers_, [id](const auto& p) { return p.first == id; });
}

void Form::NotifyForm(FormEvent e, Control* control) {
    if (ViewsDetached()) return;
    auto own = formObservers_;
    for (auto& [id, fn] : own) fn(*this, e, control);
    auto global = R().observers;
    for (auto& [id, fn] : global) fn(*this, e, control);
}

// ------------------------------------------------------------ default instances

namespace detail {

Form* FindDefault(std::type_index type) {
    auto& d = R().defaults;
    auto it = d.find(type);
    return it == d.end() ? nullptr : it->second.get();
}

Form& InstallDefault(std::type_index type, std::unique_ptr<Form> form) {
    Registry& r = R();
    auto& slot = r.defaults[type];
    if (slot) r.retired.push_back(std::move(slot));
    slot = std::move(form);
    return *slot;
}

}  // namespace detail

void PurgeUnloaded() { R().retired.clear(); }

void ResetDefaults() {
    Registry& r = R();
    for (auto& [type, f] : r.defaults) r.retired.push_back(std::move(f));
    r.defaults.clear();
    r.retired.clear();
    r.zorder.clear();
    r.active = nullptr;
}

}  // namespace ui
