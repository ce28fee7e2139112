/*
 * Implements the control kinds of the form model. Most setters check their argument (raising a VB
 * runtime error on a bad value), return early when nothing changes, store the value and call
 * Notify with the property so observers can redraw, then run the control's event callback (Change,
 * Click, Tick) where there is one. User* methods carry input: they first require the control to be
 * shown and enabled in its form, then go through the same setters, so typed or clicked changes
 * fire the same events as code. Text lengths and selections are counted in UTF-8 code points and
 * turned into byte offsets only for slicing. Controls that keep one choice per group walk the
 * form's Controls() list.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <climits>

#include "platform/ui/clock.h"
#include "platform/ui/form.h"
#include "platform/vb/vb_error.h"

namespace ui {

namespace {

// Byte offset of code point n in a UTF-8 text (the end when n is past it).
size_t ByteOffset(const std::string& s, int n) {
    // Walks the text one code point at a time, skipping a lead byte and then any continuation
    // bytes (10xxxxxx). For "aé" (bytes 61 C3 A9), n = 1 gives 1 and n = 2 gives 3, the size.
    size_t i = 0;
    int cp = 0;
    while (i < s.size()) {
        if (cp == n) return i;
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++cp;
    }
    return s.size();
}

// Counts every byte that is not a continuation byte, so each code point counts once whatever its
// length: "aé" gives 2. This matches ByteOffset, so ByteOffset(s, CodePoints(s)) is s.size().
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A typed key (ANSI code) as UTF-8 text.
std::string KeyText(int16_t key) {
    // Casting through uint16_t and keeping the low byte turns a negative key into its byte: -28
    // becomes 0xE4. Bytes below 0x80 stay one char; the others are taken as the code point of that
    // value and written as two bytes, so 0xE4 gives C3 A4.
    const auto k = static_cast<unsigned>(static_cast<uint16_t>(key)) & 0xFF;
    if (k < 0x80) return std::string(1, static_cast<char>(k));
    std::string out;
    out += static_cast<char>(0xC0 | (k >> 6));
    out += static_cast<char>(0x80 | (k & 0x3F));
    return out;
}

// Marks a grid cell with no colour of its own; CellForeColor then falls back to the control's
// ForeColor.
constexpr int32_t kNoColor = INT32_MIN;

}  // namespace

// ---------------------------------------------------------------- Label
Label::Label(Form* form, std::string name, int index) : Control(form, Kind::Label, std::move(name), index) {}

void Label::SetAlignment(int v) {
    if (v == alignment_) return;
    alignment_ = v;
    Notify(Prop::Alignment);
}

// ---------------------------------------------------------------- TextBox
TextBox::TextBox(Form* form, std::string name, int index) : Control(form, Kind::TextBox, std::move(name), index) {
    // Text boxes start with the window colours instead of the base control's colours.
    SetBackColor(draw::vbWindowBackground);
    SetForeColor(draw::vbWindowText);
}

// MaxLength cuts a text however it arrives (typed, set by code, pasted): the windows
// rely on a limited field holding at most its length.
std::string TextBox::Limited(std::string v, int room) const {
    // Cuts only when the box has a limit. A negative room (text already over the limit) is taken
    // as 0 and leaves an empty string; room 2 turns "xyz" into "xy".
    if (maxLength_ > 0 && CodePoints(v) > room) v.resize(ByteOffset(v, std::max(room, 0)));
    return v;
}

void TextBox::SetText(std::string v) {
    // A new text resets the selection to an empty one at the start. Change runs only after the
    // text is stored and announced.
    v = Limited(std::move(v), maxLength_);
    if (v == text_) return;
    text_ = std::move(v);
    selStart_ = 0;
    selLength_ = 0;
    Notify(Prop::Text);
    Fire(Change);
}

void TextBox::SetMaxLength(int v) {
    // Lowering the limit does not cut the current text; only later input is limited.
    if (v < 0) vb::RaiseError(vb::errInvalidPropertyValue);
    if (v == maxLength_) return;
    maxLength_ = v;
    Notify(Prop::MaxLength);
}

void TextBox::SetLocked(bool v) {
    if (v == locked_) return;
    locked_ = v;
    Notify(Prop::Locked);
}

void TextBox::SetMultiLine(bool v) {
    if (v == multiLine_) return;
    multiLine_ = v;
    Notify(Prop::MultiLine);
}

void TextBox::SetAlignment(int v) {
    if (v == alignment_) return;
    alignment_ = v;
    Notify(Prop::Alignment);
}

void TextBox::SetSelStart(int v) {
    if (v < 0) vb::RaiseError(vb::errInvalidPropertyValue);
    // A start past the end is pulled to the end. The length is cleared too, so the same start with
    // a selection still open still notifies.
    v = std::min(v, CodePoints(text_));
    if (v == selStart_ && selLength_ == 0) return;
    selStart_ = v;
    selLength_ = 0;
    Notify(Prop::Selection);
}

void TextBox::SetSelLength(int v) {
    if (v < 0) vb::RaiseError(vb::errInvalidPropertyValue);
    // Cut so the selection ends at the text's end: with 5 code points, start 3 and a request of 10
    // give 2.
    v = std::min(v, CodePoints(text_) - selStart_);
    if (v == selLength_) return;
    selLength_ = v;
    Notify(Prop::Selection);
}

std::string TextBox::SelText() const {
    // Both ends are code-point positions turned into byte offsets, so a multi-byte character is
    // never split.
    const size_t a = ByteOffset(text_, selStart_), b = ByteOffset(text_, selStart_ + selLength_);
    return text_.substr(a, b - a);
}

void TextBox::SetSelText(const std::string& text) {
    // The room is the limit minus what stays once the selection is removed: limit 5 and "abcd"
    // with 1 selected leave room 2. With no limit, Limited returns the text unchanged.
    const std::string v = Limited(text, maxLength_ - (CodePoints(text_) - selLength_));
    const size_t a = ByteOffset(text_, selStart_), b = ByteOffset(text_, selStart_ + selLength_);
    std::string t = text_.substr(0, a) + v + text_.substr(b);
    // The caret lands after the inserted text, counted after cutting.
    const int caret = selStart_ + CodePoints(v);
    // When the replacement yields the same text (empty selection, empty insert), nothing is
    // notified and the selection is kept.
    if (t == text_) return;
    text_ = std::move(t);
    selStart_ = caret;
    selLength_ = 0;
    Notify(Prop::Text);
    Fire(Change);
}

int16_t TextBox::UserKeyPress(int16_t keyAscii) {
    // The base KeyPress handling may change the key or cancel it by returning 0. A cancelled key,
    // a locked box or a disabled box returns without editing.
    keyAscii = Control::UserKeyPress(keyAscii);
    if (keyAscii == 0 || locked_ || !IsEnabledInForm()) return keyAscii;
    if (keyAscii == 8) {
        // Backspace with no selection first selects the character before the caret, so one
        // SetSelText deletes it; at position 0 there is nothing to delete.
        if (selLength_ == 0) {
            if (selStart_ == 0) return keyAscii;
            --selStart_;
            selLength_ = 1;
        }
        SetSelText("");
        return keyAscii;
    }
    std::string insert;
    if (keyAscii == 13) {
        if (!multiLine_) return keyAscii;
        // Enter inserts a CR LF pair, which counts as two code points against MaxLength.
        insert = "\r\n";
    } else if (keyAscii < 32 && keyAscii >= 0) {
        // Other control characters pass through without editing.
        return keyAscii;
    } else {
        // Negative keys land here too; KeyText turns them into their high byte.
        insert = KeyText(keyAscii);
    }
    // A key that would not fit is refused whole and the text stays as it was; SetSelText would cut
    // it instead.
    if (maxLength_ > 0 && CodePoints(text_) - selLength_ + CodePoints(insert) > maxLength_) return keyAscii;
    SetSelText(insert);
    return keyAscii;
}

void TextBox::UserType(const std::string& text) {
    // Each byte goes in as its own key, so KeyPress handlers see and may cancel every character.
    for (unsigned char c : text) UserKeyPress(static_cast<int16_t>(c));
}

// ---------------------------------------------------------------- CommandButton
CommandButton::CommandButton(Form* form, std::string name, int index)
    : Control(form, Kind::CommandButton, std::move(name), index) {}

void CommandButton::SetDefault(bool v) {
    if (v == default_) return;
    // Every other command button is switched off through its own SetDefault, so each one that
    // changes sends its own notification. Without a form, only this button changes.
    if (v && form_)
        for (Control* c : form_->Controls())
            if (c != this && c->kind() == Kind::CommandButton) static_cast<CommandButton*>(c)->SetDefault(false);
    default_ = v;
    Notify(Prop::Default);
}

void CommandButton::SetCancel(bool v) {
    if (v == cancel_) return;
    // Same single-holder rule as Default, for the Cancel flag.
    if (v && form_)
        for (Control* c : form_->Controls())
            if (c != this && c->kind() == Kind::CommandButton) static_cast<CommandButton*>(c)->SetCancel(false);
    cancel_ = v;
    Notify(Prop::Cancel);
}

void CommandButton::SetValue(bool v) {
    // Only True does anything: it runs Click and stores nothing. False is ignored.
    if (v) Fire(Click);
}

void CommandButton::UserClick() {
    // Focus moves to the button before Click runs, so a handler already sees the new focus.
    if (!IsShown() || !IsEnabledInForm()) return;
    SetFocus();
    Fire(Click);
}

// ---------------------------------------------------------------- CheckBox
CheckBox::CheckBox(Form* form, std::string name, int index) : Control(form, Kind::CheckBox, std::move(name), index) {}

void CheckBox::SetValue(int v) {
    // 2 is accepted from code, though UserClick never produces it.
    if (v < 0 || v > 2) vb::RaiseError(vb::errInvalidPropertyValue);
    if (v == value_) return;
    value_ = v;
    Notify(Prop::Value);
    // Click runs for code changes as well as for user clicks.
    Fire(Click);
}

void CheckBox::UserClick() {
    if (!IsShown() || !IsEnabledInForm()) return;
    SetFocus();
    // Any value other than unchecked, 2 included, becomes unchecked.
    SetValue(value_ == vbUnchecked ? vbChecked : vbUnchecked);
}

// ---------------------------------------------------------------- OptionButton
OptionButton::OptionButton(Form* form, std::string name, int index)
    : Control(form, Kind::OptionButton, std::move(name), index) {}

bool OptionButton::SameGroup(const Control& c) const {
    // Buttons placed straight on different pages of a tab control form one group per page
    // (VB makes them one group across the pages); no window needs VB's way.
    return c.kind() == Kind::OptionButton && c.Container() == Container() && c.ContainerTab() == ContainerTab();
}

void OptionButton::SetValue(bool v) {
    if (v == value_) return;
    if (v && form_) {
        // Siblings are cleared on their field directly, not through SetValue, so they get a redraw
        // notification but run no Click and start no recursion.
        for (Control* c : form_->Controls()) {
            if (c == this || !SameGroup(*c)) continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->Notify(Prop::Value);
            }
        }
    }
    value_ = v;
    Notify(Prop::Value);
    // Only choosing runs Click; setting False just clears this button.
    if (v) Fire(Click);
}

void OptionButton::UserClick() {
    if (!IsShown() || !IsEnabledInForm()) return;
    SetFocus();
    SetValue(true);
}

void OptionButton::UserArrow(bool forward) {
    if (!form_ || !IsShown() || !IsEnabledInForm()) return;
    std::vector<OptionButton*> group;
    // This button joins the group whatever the shown/enabled check gives; its own state was
    // checked above.
    for (Control* c : form_->Controls())
        if (SameGroup(*c) && (c == this || (c->IsShown() && c->IsEnabledInForm())))
            group.push_back(static_cast<OptionButton*>(c));
    // The stable sort keeps form order among buttons with equal TabIndex.
    std::stable_sort(group.begin(), group.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    const auto at = std::find(group.begin(), group.end(), this) - group.begin();
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    // Backward adds n - 1 and wraps: with 3 buttons and this at 0, backward gives 2, and forward
    // from 2 gives 0.
    OptionButton* next = group[(at + (forward ? 1 : n - 1)) % n];
    // In a group of one the choice stays as it is.
    if (next == this) return;
    next->SetFocus();
    if (next->HasFocus()) next->SetValue(true);  // unless a focus handler sent the focus elsewhere
}

// ---------------------------------------------------------------- lists
const std::string& ListControl::List(int i) const {
    // A function-local static lets the returned reference outlive the call for indexes outside the
    // list.
    static const std::string kEmpty;
    return i >= 0 && i < ListCount() ? items_[i] : kEmpty;
}

void ListControl::SetList(int i, std::string v) {
    // Unlike reading through List, writing outside the list raises.
    if (i < 0 || i >= ListCount()) vb::RaiseError(381);
    if (items_[i] == v) return;
    items_[i] = std::move(v);
    Notify(Prop::List);
    // Rewriting the selected row lets a combo box refresh its text. No Click runs, because the
    // index is unchanged.
    if (i == listIndex_) OnSelectionText();
}

void ListControl::AddItem(std::string item, int index) {
    if (index < -1 || index > ListCount()) vb::RaiseError(vb::errInvalidCall);
    // -1 appends, and an index equal to ListCount appends as well.
    if (index == -1) index = ListCount();
    items_.insert(items_.begin() + index, std::move(item));
    newIndex_ = index;
    // The selection follows its row: selected row 2 and an insert at 1 give 3, and inserting at
    // the selected index shifts it too. A -1 selection never shifts, because index is at least 0
    // here.
    if (listIndex_ >= index) ++listIndex_;
    Notify(Prop::List);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) vb::RaiseError(vb::errInvalidCall);
    items_.erase(items_.begin() + index);
    Notify(Prop::List);
    // Removing the selected row drops the selection without running Click. Removing an earlier row
    // moves the index down, so it still names the same row.
    if (index == listIndex_) {
        listIndex_ = -1;
        OnSelectionText();
        Notify(Prop::ListIndex);
    } else if (index < listIndex_) {
        --listIndex_;
    }
}

void ListControl::Clear() {
    // NewIndex is reset together with the selection.
    items_.clear();
    newIndex_ = -1;
    listIndex_ = -1;
    OnSelectionText();
    Notify(Prop::List);
    Notify(Prop::ListIndex);
}

void ListControl::SetListIndex(int i) {
    // -1 clears the selection. Click runs for code changes as well.
    if (i < -1 || i >= ListCount()) vb::RaiseError(vb::errInvalidPropertyValue);
    if (i == listIndex_) return;
    listIndex_ = i;
    OnSelectionText();
    Notify(Prop::ListIndex);
    Fire(Click);
}

int ListControl::FindItem(const std::string& text) const {
    // The first exact, case-sensitive match wins, so duplicates give the lowest index.
    for (int i = 0; i < ListCount(); ++i)
        if (items_[i] == text) return i;
    return -1;
}

void ListControl::UserSelect(int i) {
    if (!IsShown() || !IsEnabledInForm()) return;
    SetListIndex(i);
}

ComboBox::ComboBox(Form* form, std::string name, int index) : ListControl(form, Kind::ComboBox, std::move(name), index) {
    SetBackColor(draw::vbWindowBackground);
    SetForeColor(draw::vbWindowText);
}

void ComboBox::SetStyle(int v) {
    if (v < 0 || v > 2) vb::RaiseError(vb::errInvalidPropertyValue);
    if (v == style_) return;
    style_ = v;
    Notify(Prop::Style);
}

void ComboBox::OnSelectionText() {
    // Copies the selected row into the text, notifying Text but not running Change.
    std::string t = listIndex_ >= 0 ? items_[listIndex_] : std::string();
    if (t == text_) return;
    text_ = std::move(t);
    Notify(Prop::Text);
}

void ComboBox::SetText(std::string v) {
    // In the drop-down list style the text moves only by selecting a row: a matching text selects
    // its first matching row (running Click), and any other text raises.
    if (style_ == vbComboDropdownList) {
        if (v == text_) return;
        const int i = FindItem(v);
        if (i < 0) throw vb::VbError(383, "'Text' property is read-only");
        SetListIndex(i);
        return;
    }
    if (v == text_) return;
    text_ = std::move(v);
    // Free text that no longer equals the selected row drops the selection, without running Click.
    if (listIndex_ >= 0 && items_[listIndex_] != text_) {
        listIndex_ = -1;
        Notify(Prop::ListIndex);
    }
    Notify(Prop::Text);
    Fire(Change);
}

int16_t ComboBox::UserKeyPress(int16_t keyAscii) {
    keyAscii = Control::UserKeyPress(keyAscii);
    // Style 2 ignores typing. This box keeps no caret, so keys always act at the end of the text.
    if (keyAscii == 0 || style_ == vbComboDropdownList || !IsEnabledInForm()) return keyAscii;
    if (keyAscii == 8) {
        // Backspace drops the last code point whole, even when it is multi-byte.
        if (!text_.empty()) SetText(text_.substr(0, ByteOffset(text_, CodePoints(text_) - 1)));
    } else if (keyAscii >= 32 || keyAscii < 0) {
        SetText(text_ + KeyText(keyAscii));
    }
    return keyAscii;
}

ListBox::ListBox(Form* form, std::string name, int index) : ListControl(form, Kind::ListBox, std::move(name), index) {
    SetBackColor(draw::vbWindowBackground);
    SetForeColor(draw::vbWindowText);
}

// ---------------------------------------------------------------- Frame, pictures
Frame::Frame(Form* form, std::string name, int index) : Control(form, Kind::Frame, std::move(name), index) {}

PictureBox::PictureBox(Form* form, std::string name, int index)
    : Control(form, Kind::PictureBox, std::move(name), index), surface_(0, 0) {
    // The surface copies colours and font once here, because the observer below only sees later
    // changes.
    SetBackColor(draw::vbButtonFace);
    surface_.BackColor = BackColor();
    surface_.ForeColor = ForeColor();
    surface_.SetFont(Font());
    // The drawing state follows the control's colours and font, as one object in the original.
    Observe([this](Control&, Prop p) {
        if (p == Prop::BackColor) surface_.BackColor = BackColor();
        else if (p == Prop::ForeColor) surface_.ForeColor = ForeColor();
        else if (p == Prop::Font) surface_.SetFont(Font());
    });
    // The surface's draw callback becomes a Drawing notification for observers of the control.
    surface_.onDraw = [this] { Notify(Prop::Drawing); };
}

void PictureBox::SetPicture(std::string path) {
    if (path == picture_) return;
    picture_ = std::move(path);
    Notify(Prop::Picture);
}

// The surface follows the control's size; SetBorderStyle also calls this.
void PictureBox::OnGeometryChanged() { surface_.SetSize(Width(), Height()); }

Image::Image(Form* form, std::string name, int index) : Control(form, Kind::Image, std::move(name), index) {}

void Image::SetPicture(std::string path) {
    if (path == picture_) return;
    picture_ = std::move(path);
    Notify(Prop::Picture);
}

// ---------------------------------------------------------------- ScrollBar
ScrollBar::ScrollBar(Form* form, Kind kind, std::string name, int index) : Control(form, kind, std::move(name), index) {}

void ScrollBar::SetValue(int v) {
    // Min may exceed Max, and the allowed range lies between the two in either order: Min 10 and
    // Max 0 accept 0..10.
    if (v < std::min(min_, max_) || v > std::max(min_, max_)) vb::RaiseError(vb::errInvalidPropertyValue);
    if (v == value_) return;
    value_ = v;
    Notify(Prop::Value);
    Fire(Change);
}

void ScrollBar::SetMin(int v) {
    if (v == min_) return;
    min_ = v;
    Notify(Prop::Range);
    // The range notification comes first, then the value is pulled in through SetValue: with value
    // 80, SetMax(50) sets 50 and runs Change.
    SetValue(std::clamp(value_, std::min(min_, max_), std::max(min_, max_)));
}

void ScrollBar::SetMax(int v) {
    if (v == max_) return;
    max_ = v;
    Notify(Prop::Range);
    SetValue(std::clamp(value_, std::min(min_, max_), std::max(min_, max_)));
}

void ScrollBar::UserScroll(int v) {
    if (!IsShown() || !IsEnabledInForm()) return;
    // User input is clamped, while an out-of-range value from code raises.
    SetValue(std::clamp(v, std::min(min_, max_), std::max(min_, max_)));
}

// ---------------------------------------------------------------- Timer
Timer::Timer(Form* form, std::string name, int index) : Control(form, Kind::Timer, std::move(name), index) {
    // Registers with the clock for the timer's whole life; the destructor unregisters it.
    Clock().Add(this);
}

Timer::~Timer() { Clock().Remove(this); }

void Timer::SetInterval(int ms) {
    if (ms < 0) vb::RaiseError(vb::errInvalidPropertyValue);
    // There is no same-value check, so setting the same interval still restarts the countdown from
    // now.
    interval_ = ms;
    Rearm();
    Notify(Prop::Interval);
}

// All four conditions must hold; a timer without a form never counts as armed.
bool Timer::Armed() const { return Enabled() && interval_ > 0 && form_ && form_->IsLoaded(); }

void Timer::Rearm() { due_ = Clock().Now() + interval_; }

void Timer::FireTick() {
    // The next due time advances from the previous one rather than from now, keeping the schedule
    // that Rearm started.
    due_ += interval_;
    Fire(Tick);
}

// ---------------------------------------------------------------- SSTab
SSTab::SSTab(Form* form, std::string name, int index) : Control(form, Kind::SSTab, std::move(name), index) {
    // A new tab control starts with three pages.
    pages_.resize(3);
}

void SSTab::SetTabs(int n) {
    if (n < 1) vb::RaiseError(vb::errInvalidPropertyValue);
    if (n == Tabs()) return;
    pages_.resize(n);
    // Shrinking below the current tab moves it to the last page without a Tab notification or
    // Click.
    if (tab_ >= n) tab_ = n - 1;
    Notify(Prop::Tabs);
}

void SSTab::SetTab(int t) {
    if (t < 0 || t >= Tabs()) vb::RaiseError(vb::errInvalidPropertyValue);
    if (t == tab_) return;
    const int previous = tab_;
    tab_ = t;
    Notify(Prop::Tab);
    // After the switch, focus on a control that is no longer shown is dropped before Click runs.
    if (form_ && form_->ActiveControl() && !form_->ActiveControl()->IsShown()) form_->FocusTo(nullptr);
    Fire(Click, static_cast<int16_t>(previous));
}

SSTab::Page& SSTab::At(int i) {
    // Both overloads raise for an index outside the pages.
    if (i < 0 || i >= Tabs()) vb::RaiseError(381);
    return pages_[i];
}
const SSTab::Page& SSTab::At(int i) const {
    if (i < 0 || i >= Tabs()) vb::RaiseError(381);
    return pages_[i];
}

const std::string& SSTab::TabCaption(int i) const { return At(i).caption; }
void SSTab::SetTabCaption(int i, std::string v) {
    Page& p = At(i);
    if (p.caption == v) return;
    p.caption = std::move(v);
    Notify(Prop::TabCaption);
}
bool SSTab::TabEnabled(int i) const { return At(i).enabled; }
void SSTab::SetTabEnabled(int i, bool v) {
    Page& p = At(i);
    if (p.enabled == v) return;
    p.enabled = v;
    Notify(Prop::TabEnabled);
    // Disabling a page drops the focus when the focused control is no longer enabled in the form.
    if (!v && form_ && form_->ActiveControl() && !form_->ActiveControl()->IsEnabledInForm()) form_->FocusTo(nullptr);
}
bool SSTab::TabVisible(int i) const { return At(i).visible; }
void SSTab::SetTabVisible(int i, bool v) {
    Page& p = At(i);
    if (p.visible == v) return;
    p.visible = v;
    // Hiding a page does not move the current tab or the focus.
    Notify(Prop::TabVisible);
}

void SSTab::SetDesignTabCaptions(std::vector<std::string> de, std::vector<std::string> en) {
    // More captions than pages add pages; fewer captions leave the extra pages untouched.
    if (static_cast<int>(de.size()) > Tabs()) SetTabs(static_cast<int>(de.size()));
    for (size_t i = 0; i < de.size(); ++i) {
        pages_[i].de = de[i];
        // A missing en caption falls back to the de one, and the de caption is shown first.
        pages_[i].en = i < en.size() ? en[i] : de[i];
        SetTabCaption(static_cast<int>(i), de[i]);
    }
}

void SSTab::ApplyTabCaptions(int langId) {
    // 1 picks the de captions and 2 the en ones; any other value leaves the captions as they are.
    if (langId != 1 && langId != 2) return;
    for (int i = 0; i < Tabs(); ++i) {
        const Page& p = pages_[i];
        // Pages without design captions keep captions set by code.
        if (p.de.empty() && p.en.empty()) continue;
        SetTabCaption(i, langId == 1 ? p.de : p.en);
    }
}

void SSTab::UserSelectTab(int t) {
    // Invalid or blocked choices are ignored silently, where SetTab would raise.
    if (!IsShown() || !IsEnabledInForm() || t < 0 || t >= Tabs()) return;
    if (!pages_[t].enabled || !pages_[t].visible) return;
    SetTab(t);
}

// ---------------------------------------------------------------- MSFlexGrid
MSFlexGrid::MSFlexGrid(Form* form, std::string name, int index)
    : Control(form, Kind::MSFlexGrid, std::move(name), index) {
    SetBackColor(draw::vbWindowBackground);
    SetForeColor(draw::vbWindowText);
    // Starts as 2 x 2; this first Resize copies nothing because cells_ is still empty.
    Resize(2, 2);
}

size_t MSFlexGrid::Cell(int r, int c) const {
    // Row-major index: with 3 columns, cell (1, 2) is 1 * 3 + 2 = 5.
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) vb::RaiseError(381);
    return static_cast<size_t>(r) * cols_ + c;
}

void MSFlexGrid::Resize(int rows, int cols) {
    std::vector<std::string> cells(static_cast<size_t>(rows) * cols);
    std::vector<int> align(cells.size(), -1);
    std::vector<int32_t> fore(cells.size(), kNoColor);
    // Copies the overlap of the old and new sizes, re-indexing by width: from 2x2 to 3x3, cell
    // (1,1) moves from 1*2+1 = 3 to 1*3+1 = 4.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const size_t from = static_cast<size_t>(r) * cols_ + c, to = static_cast<size_t>(r) * cols + c;
            // Before the first resize, rows_ and cols_ already hold 2 while the vectors are empty,
            // so the old index is checked against the vector.
            if (from < cells_.size()) {
                cells[to] = std::move(cells_[from]);
                align[to] = cellAlign_[from];
                fore[to] = cellFore_[from];
            }
        }
    cells_ = std::move(cells);
    cellAlign_ = std::move(align);
    cellFore_ = std::move(fore);
    // Existing widths, heights and alignments keep their values. New columns get 975 twips and
    // general alignment, new rows 240 twips.
    colWidth_.resize(cols, 975);
    colAlign_.resize(cols, flexAlignGeneral);
    fixedAlign_.resize(cols, flexAlignGeneral);
    rowHeight_.resize(rows, 240);
    rows_ = rows;
    cols_ = cols;
    // The current cell is pulled back into the grid; with zero rows or columns it stays at 0.
    if (row_ >= rows_) row_ = std::max(0, rows_ - 1);
    if (col_ >= cols_) col_ = std::max(0, cols_ - 1);
}

void MSFlexGrid::SetRows(int n) {
    // The grid may not shrink below its fixed rows; SetFixedRows checks the other direction.
    if (n < 0 || n < fixedRows_) vb::RaiseError(vb::errInvalidPropertyValue);
    if (n == rows_) return;
    Resize(n, cols_);
    Notify(Prop::GridLayout);
}

void MSFlexGrid::SetCols(int n) {
    if (n < 0 || n < fixedCols_) vb::RaiseError(vb::errInvalidPropertyValue);
    if (n == cols_) return;
    Resize(rows_, n);
    Notify(Prop::GridLayout);
}

void MSFlexGrid::SetFixedRows(int n) {
    if (n < 0 || n > rows_) vb::RaiseError(vb::errInvalidPropertyValue);
    if (n == fixedRows_) return;
    fixedRows_ = n;
    Notify(Prop::GridLayout);
}

void MSFlexGrid::SetFixedCols(int n) {
    if (n < 0 || n > cols_) vb::RaiseError(vb::errInvalidPropertyValue);
    if (n == fixedCols_) return;
    fixedCols_ = n;
    Notify(Prop::GridLayout);
}

void MSFlexGrid::SetRow(int r) {
    // Row and Col raise their own error numbers rather than the generic invalid-value error.
    if (r < 0 || r >= rows_) throw vb::VbError(30009, "Invalid Row value");
    if (r == row_) return;
    row_ = r;
    Notify(Prop::GridCursor);
}

void MSFlexGrid::SetCol(int c) {
    if (c < 0 || c >= cols_) throw vb::VbError(30010, "Invalid Col value");
    if (c == col_) return;
    col_ = c;
    Notify(Prop::GridCursor);
}

const std::string& MSFlexGrid::TextMatrix(int r, int c) const { return cells_[Cell(r, c)]; }

void MSFlexGrid::SetTextMatrix(int r, int c, std::string v) {
    std::string& cell = cells_[Cell(r, c)];
    if (cell == v) return;
    cell = std::move(v);
    Notify(Prop::GridCells);
}

double MSFlexGrid::ColWidth(int c) const {
    if (c < 0 || c >= cols_) vb::RaiseError(381);
    return colWidth_[c];
}
void MSFlexGrid::SetColWidth(int c, double twips) {
    if (c < 0 || c >= cols_) vb::RaiseError(381);
    if (colWidth_[c] == twips) return;
    colWidth_[c] = twips;
    Notify(Prop::GridLayout);
}
double MSFlexGrid::RowHeight(int r) const {
    if (r < 0 || r >= rows_) vb::RaiseError(381);
    return rowHeight_[r];
}
void MSFlexGrid::SetRowHeight(int r, double twips) {
    if (r < 0 || r >= rows_) vb::RaiseError(381);
    if (rowHeight_[r] == twips) return;
    rowHeight_[r] = twips;
    Notify(Prop::GridLayout);
}
int MSFlexGrid::ColAlignment(int c) const {
    if (c < 0 || c >= cols_) vb::RaiseError(381);
    return colAlign_[c];
}
void MSFlexGrid::SetColAlignment(int c, int a) {
    if (c < 0 || c >= cols_) vb::RaiseError(381);
    if (a < 0 || a > 9) vb::RaiseError(vb::errInvalidPropertyValue);
    if (colAlign_[c] == a) return;
    colAlign_[c] = a;
    Notify(Prop::GridLayout);
}
int MSFlexGrid::FixedAlignment(int c) const {
    if (c < 0 || c >= cols_) vb::RaiseError(381);
    return fixedAlign_[c];
}
void MSFlexGrid::SetFixedAlignment(int c, int a) {
    if (c < 0 || c >= cols_) vb::RaiseError(381);
    if (a < 0 || a > 9) vb::RaiseError(vb::errInvalidPropertyValue);
    if (fixedAlign_[c] == a) return;
    fixedAlign_[c] = a;
    Notify(Prop::GridLayout);
}
int MSFlexGrid::AlignmentAt(int r, int c) const {
    // -1 means no per-cell alignment. Cells in a fixed row or fixed column then use
    // FixedAlignment, other cells ColAlignment: with one fixed row, cell (0, 3) uses
    // fixedAlign_[3].
    const int a = cellAlign_[Cell(r, c)];
    if (a >= 0) return a;
    return r < fixedRows_ || c < fixedCols_ ? fixedAlign_[c] : colAlign_[c];
}
int MSFlexGrid::CellAlignment() const { return AlignmentAt(row_, col_); }
void MSFlexGrid::SetCellAlignment(int a) {
    if (a < 0 || a > 9) vb::RaiseError(vb::errInvalidPropertyValue);
    // The cell properties act on the current Row/Col cell.
    int& cell = cellAlign_[Cell(row_, col_)];
    if (cell == a) return;
    cell = a;
    Notify(Prop::GridCells);
}
int32_t MSFlexGrid::CellForeColor() const {
    const int32_t c = cellFore_[Cell(row_, col_)];
    return c == kNoColor ? ForeColor() : c;
}
void MSFlexGrid::SetCellForeColor(int32_t color) {
    int32_t& cell = cellFore_[Cell(row_, col_)];
    if (cell == color) return;
    cell = color;
    Notify(Prop::GridCells);
}
void MSFlexGrid::Clear() {
    // Only contents and per-cell formatting are reset; sizes and column settings stay.
    for (auto& s : cells_) s.clear();
    std::fill(cellAlign_.begin(), cellAlign_.end(), -1);
    std::fill(cellFore_.begin(), cellFore_.end(), kNoColor);
    Notify(Prop::GridCells);
}

// ---------------------------------------------------------------- Menu
Menu::Menu(Form* form, std::string name, int index) : Control(form, Kind::Menu, std::move(name), index) {}

void Menu::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    Notify(Prop::Checked);
}

// Gives null for items on the menu bar or under a container that is not a menu.
Menu* Menu::ParentMenu() const { return Container() && Container()->kind() == Kind::Menu ? static_cast<Menu*>(Container()) : nullptr; }

std::vector<Menu*> Menu::Items() const {
    std::vector<Menu*> out;
    if (!form_) return out;
    for (Control* c : form_->Controls())
        if (c->kind() == Kind::Menu && c->Container() == this) out.push_back(static_cast<Menu*>(c));
    return out;
}

void Menu::UserClick() {
    if (IsSeparator()) return;
    // Walks this item and every container above it; any hidden or disabled one blocks Click.
    for (const Control* m = this; m; m = m->Container())
        if (!m->Visible() || !m->Enabled()) return;
    Fire(Click);
}

// ---------------------------------------------------------------- Line
Line::Line(Form* form, std::string name, int index) : Control(form, Kind::Line, std::move(name), index) {}

void Line::SetPoints(double x1, double y1, double x2, double y2) {
    // One notification covers all four points, so each single-coordinate setter also sends just
    // one.
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Notify(Prop::Geometry);
}

// ---------------------------------------------------------------- factory
std::unique_ptr<Control> MakeControl(Kind kind, Form* form, std::string name, int index) {
    switch (kind) {
        case Kind::Label: return std::make_unique<Label>(form, std::move(name), index);
        case Kind::TextBox: return std::make_unique<TextBox>(form, std::move(name), index);
        case Kind::CommandButton: return std::make_unique<CommandButton>(form, std::move(name), index);
        case Kind::CheckBox: return std::make_unique<CheckBox>(form, std::move(name), index);
        case Kind::OptionButton: return std::make_unique<OptionButton>(form, std::move(name), index);
        case Kind::ComboBox: return std::make_unique<ComboBox>(form, std::move(name), index);
        case Kind::ListBox: return std::make_unique<ListBox>(form, std::move(name), index);
        case Kind::Frame: return std::make_unique<Frame>(form, std::move(name), index);
        case Kind::PictureBox: return std::make_unique<PictureBox>(form, std::move(name), index);
        case Kind::Image: return std::make_unique<Image>(form, std::move(name), index);
        case Kind::HScrollBar: return std::make_unique<HScrollBar>(form, std::move(name), index);
        case Kind::VScrollBar: return std::make_unique<VScrollBar>(form, std::move(name), index);
        case Kind::Timer: return std::make_unique<Timer>(form, std::move(name), index);
        case Kind::SSTab: return std::make_unique<SSTab>(form, std::move(name), index);
        case Kind::MSFlexGrid: return std::make_unique<MSFlexGrid>(form, std::move(name), index);
        case Kind::Menu: return std::make_unique<Menu>(form, std::move(name), index);
        case Kind::Line: return std::make_unique<Line>(form, std::move(name), index);
        // Form falls through to the throw, as do values outside the enum.
        case Kind::Form: break;
    }
    throw std::invalid_argument("no control of this kind");
}

}  // namespace ui
