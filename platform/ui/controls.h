#pragma once
// The control kinds of the control model.
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/recording_surface.h"
#include "platform/ui/control.h"

namespace ui {

// Alignment values of labels and text boxes.
constexpr int vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2;

class Label : public Control {
public:
    Label(Form* form, std::string name, int index = -1);
    int Alignment() const { return alignment_; }
    void SetAlignment(int v);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; Notify(Prop::Geometry); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; Notify(Prop::Style); }
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void SetBackStyle(int v) { backStyle_ = v; Notify(Prop::Style); }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v) { borderStyle_ = v; Notify(Prop::Border); }

private:
    int alignment_ = vbLeftJustify;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
    int borderStyle_ = 0;
};

class TextBox : public Control {
public:
    TextBox(Form* form, std::string name, int index = -1);
    bool Focusable() const override { return true; }

    const std::string& Text() const { return text_; }
    // Runs Change when the text differs (nested when a Change handler sets its own text).
    void SetText(std::string v);
    // 0 = no limit; limits typed keys, texts set by code (SetText, SetSelText) and pasted text.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v);
    bool Locked() const { return locked_; }
    void SetLocked(bool v);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v);
    int Alignment() const { return alignment_; }
    void SetAlignment(int v);
    // Selection in characters (code points).
    int SelStart() const { return selStart_; }
    void SetSelStart(int v);
    int SelLength() const { return selLength_; }
    void SetSelLength(int v);
    std::string SelText() const;
    void SetSelText(const std::string& v);  // replaces the selection (runs Change), cut to MaxLength

    std::function<void()> Change;

    // Typing: each key passes KeyPress (which may cancel it); Backspace (8) deletes,
    // printable keys replace the selection; Enter is inserted only in a multi-line box.
    int16_t UserKeyPress(int16_t keyAscii) override;
    void UserType(const std::string& text);  // one UserKeyPress per character (ASCII)

private:
    // v cut to `room` code points when the box has a MaxLength.
    std::string Limited(std::string v, int room) const;
    std::string text_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool multiLine_ = false;
    int alignment_ = vbLeftJustify;
    int selStart_ = 0;
    int selLength_ = 0;
};

class CommandButton : public Control {
public:
    CommandButton(Form* form, std::string name, int index = -1);
    bool Focusable() const override { return true; }
    // Only one Default and one Cancel button per form: setting one clears the others.
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v);
    // Value = True from code runs Click.
    void SetValue(bool v);
    void UserClick() override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form* form, std::string name, int index = -1);
    bool Focusable() const override { return true; }
    int Value() const { return value_; }
    void SetValue(int v);  // 0, 1 or 2; runs Click when it changes
    void UserClick() override;  // 0 -> 1, 1 or 2 -> 0

private:
    int value_ = vbUnchecked;
};

class OptionButton : public Control {
public:
    OptionButton(Form* form, std::string name, int index = -1);
    bool Focusable() const override { return true; }
    bool Value() const { return value_; }
    // True clears the siblings (same container, same tab page), then runs Click;
    // True on a chosen button and False run nothing.
    void SetValue(bool v);
    void UserClick() override;
    // An arrow key while this button has the focus: the next (Down, Right) or previous
    // (Up, Left) shown and enabled button of its group, in tab order and wrapping round,
    // takes the focus and is chosen (running its Click).
    void UserArrow(bool forward);

private:
    bool SameGroup(const Control& c) const;
    bool value_ = false;
};

// ComboBox styles.
constexpr int vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2;

// Shared list behaviour of combo and list boxes.
class ListControl : public Control {
public:
    using Control::Control;
    bool Focusable() const override { return true; }

    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int i) const;  // "" outside the list, as the original does
    void SetList(int i, std::string v);
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear();  // empties the list; ListIndex -1; runs no event
    int NewIndex() const { return newIndex_; }
    int ListIndex() const { return listIndex_; }
    // Selects a row (-1 none): runs Click when the selection changes.
    void SetListIndex(int i);
    // The row whose text equals this one, or -1.
    int FindItem(const std::string& text) const;
    const std::vector<std::string>& Items() const { return items_; }

    void UserSelect(int i);  // the user picks a row (if shown and enabled)

protected:
    virtual void OnSelectionText() {}
    std::vector<std::string> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
};

class ComboBox : public ListControl {
public:
    ComboBox(Form* form, std::string name, int index = -1);
    int Style() const { return style_; }
    void SetStyle(int v);
    const std::string& Text() const { return text_; }
    // Style 2 only accepts a row's text (selecting it; another text raises error 383);
    // styles 0 and 1 take any text and run Change when it differs.
    void SetText(std::string v);
    std::function<void()> Change;
    int16_t UserKeyPress(int16_t keyAscii) override;

protected:
    void OnSelectionText() override;

private:
    int style_ = vbComboDropdown;
    std::string text_;
};

class ListBox : public ListControl {
public:
    ListBox(Form* form, std::string name, int index = -1);
    std::string Text() const { return listIndex_ >= 0 ? items_[listIndex_] : std::string(); }
};

class Frame : public Control {
public:
    Frame(Form* form, std::string name, int index = -1);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v) { borderStyle_ = v; Notify(Prop::Border); }

private:
    int borderStyle_ = 1;
};

// A picture box: a container and a drawing surface. Drawing code takes Surface();
// the drawing is kept (as with AutoRedraw) and the view replays it.
class PictureBox : public Control {
public:
    PictureBox(Form* form, std::string name, int index = -1);
    bool Focusable() const override { return true; }
    draw::RecordingSurface& Surface() { return surface_; }
    const draw::RecordingSurface& Surface() const { return surface_; }
    void Cls() { surface_.Cls(); }
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool v) { autoRedraw_ = v; Notify(Prop::AutoRedraw); }
    const std::string& Picture() const { return picture_; }  // file path of a loaded picture
    void SetPicture(std::string path);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v) { borderStyle_ = v; Notify(Prop::Border); OnGeometryChanged(); }
    double ScaleWidth() const { return surface_.ScaleWidth(); }
    double ScaleHeight() const { return surface_.ScaleHeight(); }

protected:
    void OnGeometryChanged() override;

private:
    draw::RecordingSurface surface_;
    bool autoRedraw_ = false;
    std::string picture_;
    int borderStyle_ = 1;
};

class Image : public Control {
public:
    Image(Form* form, std::string name, int index = -1);
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string path);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; Notify(Prop::Style); }

private:
    std::string picture_;
    bool stretch_ = false;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form* form, Kind kind, std::string name, int index = -1);
    bool Focusable() const override { return true; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int v);  // the value is pulled into the new range (running Change)
    void SetMax(int v);
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    void SetSmallChange(int v) { smallChange_ = v; Notify(Prop::Range); }
    void SetLargeChange(int v) { largeChange_ = v; Notify(Prop::Range); }
    int Value() const { return value_; }
    // A value between Min and Max (either order); runs Change when it differs;
    // a value outside raises error 380.
    void SetValue(int v);
    std::function<void()> Change;
    std::function<void()> Scroll;
    void UserScroll(int v);  // the user moves the thumb to v (clamped)

private:
    int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1, value_ = 0;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Form* form, std::string name, int index = -1) : ScrollBar(form, Kind::HScrollBar, std::move(name), index) {}
};
class VScrollBar : public ScrollBar {
public:
    VScrollBar(Form* form, std::string name, int index = -1) : ScrollBar(form, Kind::VScrollBar, std::move(name), index) {}
};

// A timer, driven by ui::Clock(): it fires Tick (the original's Timer event) every
// Interval ms while Enabled, Interval > 0 and its form is loaded.
class Timer : public Control {
public:
    Timer(Form* form, std::string name, int index = -1);
    ~Timer() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);  // restarts the countdown
    bool TimerEnabled() const { return Enabled(); }
    std::function<void()> Tick;

    // For the clock.
    bool Armed() const;
    int64_t Due() const { return due_; }
    void Rearm();
    void FireTick();

protected:
    void OnEnabledChanged() override { Rearm(); }

private:
    int interval_ = 0;
    int64_t due_ = 0;
};

// Tab control. Controls sit on a page through SetContainer(tab, page).
class SSTab : public Control {
public:
    SSTab(Form* form, std::string name, int index = -1);
    bool Focusable() const override { return true; }
    int Tabs() const { return static_cast<int>(pages_.size()); }
    void SetTabs(int n);
    int Tab() const { return tab_; }
    // Changes the current tab and runs Click(PreviousTab); the same tab runs nothing;
    // outside 0..Tabs-1 raises error 380.
    void SetTab(int t);
    const std::string& TabCaption(int i) const;
    void SetTabCaption(int i, std::string v);
    bool TabEnabled(int i) const;
    void SetTabEnabled(int i, bool v);
    bool TabVisible(int i) const;
    void SetTabVisible(int i, bool v);
    // Design captions of the pages (German, English).
    void SetDesignTabCaptions(std::vector<std::string> de, std::vector<std::string> en);
    void ApplyTabCaptions(int langId);

    std::function<void(int16_t PreviousTab)> Click;  // hides Control::Click
    // The user picks a page: only an enabled, visible page of a shown, enabled control.
    void UserSelectTab(int t);
    void UserClick() override {}

private:
    struct Page {
        std::string caption;
        bool enabled = true;
        bool visible = true;
        std::string de, en;
    };
    Page& At(int i);
    const Page& At(int i) const;
    std::vector<Page> pages_;
    int tab_ = 0;
};

// Flex grid alignment codes.
constexpr int flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2, flexAlignCenterTop = 3,
              flexAlignCenterCenter = 4, flexAlignCenterBottom = 5, flexAlignRightTop = 6,
              flexAlignRightCenter = 7, flexAlignRightBottom = 8, flexAlignGeneral = 9;

class MSFlexGrid : public Control {
public:
    MSFlexGrid(Form* form, std::string name, int index = -1);
    bool Focusable() const override { return true; }
    int Rows() const { return rows_; }
    void SetRows(int n);  // keeps the cells that remain
    int Cols() const { return cols_; }
    void SetCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int Row() const { return row_; }
    void SetRow(int r);  // error 30009 outside 0..Rows-1
    int Col() const { return col_; }
    void SetCol(int c);  // error 30010 outside 0..Cols-1
    const std::string& Text() const { return TextMatrix(row_, col_); }
    void SetText(std::string v) { SetTextMatrix(row_, col_, std::move(v)); }
    const std::string& TextMatrix(int r, int c) const;
    void SetTextMatrix(int r, int c, std::string v);
    double ColWidth(int c) const;
    void SetColWidth(int c, double twips);
    double RowHeight(int r) const;
    void SetRowHeight(int r, double twips);
    int ColAlignment(int c) const;
    void SetColAlignment(int c, int a);
    int FixedAlignment(int c) const;
    void SetFixedAlignment(int c, int a);
    // Alignment and text colour of the current cell (-1 / 0x7FFFFFFF when not set per cell).
    int CellAlignment() const;
    void SetCellAlignment(int a);
    int32_t CellForeColor() const;
    void SetCellForeColor(int32_t c);
    void Clear();  // empties every cell; keeps rows, columns and layout
    // Effective alignment of a cell for the view: cell, else fixed/column alignment.
    int AlignmentAt(int r, int c) const;

private:
    size_t Cell(int r, int c) const;
    void Resize(int rows, int cols);
    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1, row_ = 1, col_ = 1;
    std::vector<std::string> cells_;
    std::vector<int> cellAlign_;
    std::vector<int32_t> cellFore_;
    std::vector<double> colWidth_;
    std::vector<double> rowHeight_;
    std::vector<int> colAlign_;
    std::vector<int> fixedAlign_;
};

// A menu item; Container() is the parent item (nullptr on the menu bar). Caption "-" is a separator.
class Menu : public Control {
public:
    Menu(Form* form, std::string name, int index = -1);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool IsSeparator() const { return Caption() == "-"; }
    Menu* ParentMenu() const;
    std::vector<Menu*> Items() const;  // child items in declaration order
    // Runs Click when the item and all its parents are visible and enabled.
    void UserClick() override;

private:
    bool checked_ = false;
};

// A line drawn on the form or a container: Left/Top/Width/Height are unused, X1..Y2 hold it.
class Line : public Control {
public:
    Line(Form* form, std::string name, int index = -1);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetPoints(double x1, double y1, double x2, double y2);
    void SetX1(double v) { SetPoints(v, y1_, x2_, y2_); }
    void SetY1(double v) { SetPoints(x1_, v, x2_, y2_); }
    void SetX2(double v) { SetPoints(x1_, y1_, v, y2_); }
    void SetY2(double v) { SetPoints(x1_, y1_, x2_, v); }
    int32_t BorderColor() const { return borderColor_; }
    void SetBorderColor(int32_t v) { if (v != borderColor_) { borderColor_ = v; Notify(Prop::Border); } }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v) { if (v != borderWidth_) { borderWidth_ = v; Notify(Prop::Border); } }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v) { if (v != borderStyle_) { borderStyle_ = v; Notify(Prop::Border); } }

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int32_t borderColor_ = draw::vbWindowText;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
};

// Creates a control of a kind (layout tables, runtime loading of array elements).
std::unique_ptr<Control> MakeControl(Kind kind, Form* form, std::string name, int index);

}  // namespace ui
