#pragma once
// The control model: windows and their controls as plain objects with the behaviour
// the program relies on. Setting a property from code behaves as in the original
// runtime: events run at once, nested, before the setter returns, and setting the
// value a control already has runs nothing. A view (qt/) observes the objects and
// renders them; it feeds the user's actions back through the User... methods.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/color.h"
#include "platform/draw/surface.h"

namespace ui {

class Form;
class ArrayBase;

using Font = draw::Font;

enum class Kind {
    Form, Label, TextBox, CommandButton, CheckBox, OptionButton, ComboBox, ListBox, Frame, PictureBox, Image,
    HScrollBar, VScrollBar, Timer, SSTab, MSFlexGrid, Menu, Line,
};
const char* KindName(Kind kind);

// What changed, for observers; the observer reads the new state from the control.
enum class Prop {
    Caption, Text, Visible, Enabled, Geometry, ForeColor, BackColor, Font, TabIndex, TabStop, Tag, ToolTipText,
    MousePointer, Container, Value, List, ListIndex, Locked, MaxLength, Selection, Alignment, Style, MultiLine,
    Tab, Tabs, TabCaption, TabEnabled, TabVisible, GridLayout, GridCells, GridCursor, Checked, Picture,
    Interval, Range, Border, WindowState, Default, Cancel, AutoRedraw, Repaint, KeyPreview, Drawing,
};

// Mouse buttons and shift states of mouse and key events.
constexpr int16_t vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;
constexpr int16_t vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;

// Check box values.
constexpr int vbUnchecked = 0, vbChecked = 1, vbGrayed = 2;

class Control {
public:
    // Registers the control with its form; index >= 0 makes it an element of a control array.
    Control(Form* form, Kind kind, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 outside a control array
    // Name for the view's objects: "Text1", or "Text1_5" for element 5 of an array.
    std::string ObjectName() const;
    Form& Parent() const { return *form_; }

    // Container: the form (nullptr), a Frame, a PictureBox, or a page of an SSTab.
    Control* Container() const { return container_; }
    int ContainerTab() const { return containerTab_; }  // tab page when the container is an SSTab, else -1
    void SetContainer(Control* container, int tab = -1);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v) { Move(v, top_, width_, height_); }
    void SetTop(double v) { Move(left_, v, width_, height_); }
    void SetWidth(double v) { Move(left_, top_, v, height_); }
    void SetHeight(double v) { Move(left_, top_, width_, v); }
    void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, width_, height_); }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(int32_t v);
    int32_t BackColor() const { return backColor_; }
    void SetBackColor(int32_t v);
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& f);
    void SetFontName(std::string v) { auto f = font_; f.name = std::move(v); SetFont(f); }
    void SetFontSize(double v) { auto f = font_; f.size = v; SetFont(f); }
    void SetFontBold(bool v) { auto f = font_; f.bold = v; SetFont(f); }
    void SetFontItalic(bool v) { auto f = font_; f.italic = v; SetFont(f); }
    void SetFontUnderline(bool v) { auto f = font_; f.underline = v; SetFont(f); }
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string v);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string v);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int v);

    // Design captions from the layout table (German, English); ApplyCaptions uses them.
    const std::string& DesignCaption(int langId) const { return langId == 2 ? captionEn_ : captionDe_; }
    void SetDesignCaptions(std::string de, std::string en) { captionDe_ = std::move(de); captionEn_ = std::move(en); }
    bool HasDesignCaption() const { return hasDesignCaption_; }
    void SetHasDesignCaption(bool v) { hasDesignCaption_ = v; }

    // Shown on screen as far as the form is concerned: visible itself, every container
    // visible and, on a tab control, on its current tab.
    bool IsShown() const;
    // Enabled itself and every container enabled; on a tab page that is enabled.
    bool IsEnabledInForm() const;
    // Whether this kind of control can hold the focus at all.
    virtual bool Focusable() const { return false; }
    // Moves the focus here; does nothing for a hidden or disabled control, one on another
    // tab, one of a form not shown, or one that cannot hold the focus.
    void SetFocus();
    bool HasFocus() const;
    // Asks the view to repaint the control.
    void Refresh() { Notify(Prop::Repaint); }

    // ---- events (handlers assigned by the window, e.g. Command1.Click = [this] { ... }) ----
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int16_t& KeyAscii)> KeyPress;
    std::function<void(int16_t& KeyCode, int16_t Shift)> KeyDown;
    std::function<void(int16_t& KeyCode, int16_t Shift)> KeyUp;
    std::function<void(int16_t Button, int16_t Shift, float X, float Y)> MouseDown;
    std::function<void(int16_t Button, int16_t Shift, float X, float Y)> MouseMove;
    std::function<void(int16_t Button, int16_t Shift, float X, float Y)> MouseUp;

    // ---- the user's actions, from the view or a test driver ----
    // A click: runs the control's click behaviour when it is shown and enabled.
    virtual void UserClick();
    // A key typed while the control has the focus: the form's KeyPress first when
    // KeyPreview is set, then the control's; returns the key left (0 = cancelled).
    // Text controls then insert the key.
    virtual int16_t UserKeyPress(int16_t keyAscii);
    int16_t UserKeyDown(int16_t keyCode, int16_t shift);
    void UserMouseMove(int16_t button, int16_t shift, float x, float y);

    // ---- observers (the view) ----
    using PropertyObserver = std::function<void(Control&, Prop)>;
    int Observe(PropertyObserver observer);
    void Unobserve(int id);

    // The array this control belongs to, or nullptr.
    ArrayBase* OwnerArray() const { return array_; }
    void SetOwnerArray(ArrayBase* a) { array_ = a; }

protected:
    void Notify(Prop p);
    virtual void OnGeometryChanged() {}
    virtual void OnEnabledChanged() {}
    // Runs a handler when one is set (not while a layout table is applied).
    template <class Fn, class... A>
    static void Fire(const Fn& handler, A&&... args) {
        if (handler && designDepth_ == 0) handler(std::forward<A>(args)...);
    }
    inline static int designDepth_ = 0;

    Form* form_;

private:
    friend class Form;
    Kind kind_;
    std::string name_;
    int index_;
    ArrayBase* array_ = nullptr;
    Control* container_ = nullptr;
    int containerTab_ = -1;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    int32_t foreColor_ = draw::vbButtonText;
    int32_t backColor_ = draw::vbButtonFace;
    ui::Font font_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    std::string tag_;
    std::string toolTip_;
    int mousePointer_ = 0;
    std::string captionDe_, captionEn_;
    bool hasDesignCaption_ = false;
    std::vector<std::pair<int, PropertyObserver>> observers_;
    int nextObserver_ = 1;
};

// In a worker process forked from the window process: from then on the models change
// alone and never reach the views, which belong to the window process.
void DetachViews();
bool ViewsDetached();

// Display text of a caption: a single "&" marks the access key and disappears, "&&" shows one "&".
std::string DisplayText(const std::string& caption);
// The access key of a caption (lower case), or 0.
char AccessKey(const std::string& caption);

}  // namespace ui
