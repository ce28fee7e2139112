// Adapters of labels, text boxes, buttons, lists and scroll bars.
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>

#include "qt/adapters.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"

namespace qtview {

namespace {

// Any value other than right-justify or center, including an unknown one, falls back to left.
Qt::Alignment HAlign(int vbAlignment) {
    switch (vbAlignment) {
        case ui::vbRightJustify: return Qt::AlignRight;
        case ui::vbCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// Caret positions: the model counts CR LF as two characters, a multi-line widget shows LF.
int ModelToWidgetPos(const QString& modelText, int pos) {
    // Subtracts one for each CR LF pair that starts before pos. For example, model "ab\r\ncd" at
    // pos 5 (before 'd') counts the pair at index 2 and gives 4, which is 'd' in the widget's
    // "ab\ncd". The result is clamped so it never goes below zero.
    int out = pos;
    for (int i = 0; i + 1 < modelText.size() && i < pos; ++i)
        if (modelText[i] == '\r' && modelText[i + 1] == '\n') --out;
    return std::max(0, out);
}

// Adds one for each LF before pos, because each LF stands for CR LF in the model. For example,
// widget "ab\ncd" at pos 4 gives model pos 5, which reverses the example above.
int WidgetToModelPos(const QString& widgetText, int pos) {
    int out = pos;
    for (int i = 0; i < pos && i < widgetText.size(); ++i)
        if (widgetText[i] == '\n') ++out;
    return out;
}

}  // namespace

// Returns the caption unchanged when it already holds a line break or its shown width fits.
// Otherwise it wraps greedily at spaces. For example, "Save all files", when only "Save all" fits,
// becomes "Save all\nfiles".
QString ButtonLines(const QString& caption, const QFontMetrics& fm, int width) {
    // What is measured is what shows: a single "&" marks the access key, "&&" shows one.
    auto shown = [](QString t) { return t.replace("&&", "\x01").remove('&').replace("\x01", "&"); };
    if (caption.contains('\n') || fm.horizontalAdvance(shown(caption)) <= width) return caption;
    // Skipping empty parts collapses runs of spaces in a wrapped caption.
    const QStringList words = caption.split(' ', Qt::SkipEmptyParts);
    QString out, line;
    for (const QString& w : words) {
        const QString longer = line.isEmpty() ? w : line + ' ' + w;
        // A word is never tested on its own while the line is empty, so a word wider than the
        // button gets a line to itself and is not cut.
        if (!line.isEmpty() && fm.horizontalAdvance(shown(longer)) > width) {
            out += line + '\n';
            line = w;
        } else {
            line = longer;
        }
    }
    return out + line;
}

// ---------------------------------------------------------------- Label

QWidget* LabelAdapter::Create(QWidget* parent) {
    // Plain text makes characters such as '<' show literally instead of being read as markup.
    label_ = new QLabel(parent);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);  // a label wraps its caption at its width, as the original does
    return label_;
}

// Any nonzero BackStyle fills; 0 is the transparent style that GeometryPx treats specially.
bool LabelAdapter::FillsBackground() const { return M().BackStyle() != 0; }

void LabelAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    // Caption comes after the base sync because GeometryPx depends on the label's text, and the
    // Caption case places the label again once the text is set.
    Sync(ui::Prop::Caption);
    Sync(ui::Prop::Alignment);
    Sync(ui::Prop::Border);
}

QRect LabelAdapter::GeometryPx() const {
    QRect r = ControlAdapter::GeometryPx();
    // A transparent label paints nothing but its text: where the designed height cuts
    // through its last line (line spacing differs a little between fonts), the line shows
    // whole. Lines wholly below the design stay hidden, as designed.
    if (label_ && M().BackStyle() == 0 && !label_->text().isEmpty()) {
        // heightForWidth relies on word wrap being on. For example, with a designed height of 30,
        // a need of 34 and a line spacing of 16, the gap is 4, which is under 16, so the height
        // becomes 34. A need of 50 leaves a gap of 20 and keeps 30.
        const int need = label_->heightForWidth(r.width());
        if (need > r.height() && need - r.height() < label_->fontMetrics().lineSpacing()) r.setHeight(need);
    }
    return r;
}

void LabelAdapter::Sync(ui::Prop p) {
    switch (p) {
        case ui::Prop::Caption:
            // SyncAlignment and Place follow because both the one-line test and the
            // transparent-label height depend on the new text.
            label_->setText(FromCrLf(ui::DisplayText(M().Caption())));
            SyncAlignment();
            Place();
            break;
        case ui::Prop::Style:
            ControlAdapter::Sync(p);
            // Place is rerun so GeometryPx's transparent-label height rule is applied afresh.
            Place();
            break;
        case ui::Prop::Alignment: SyncAlignment(); break;
        case ui::Prop::Border:
            // Only BorderStyle 1 gives a frame. The frame shrinks contentsRect, so the one-line
            // test in SyncAlignment is rerun.
            label_->setFrameStyle(M().BorderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
            SyncAlignment();
            break;
        case ui::Prop::Geometry:
        case ui::Prop::Font:
            ControlAdapter::Sync(p);
            // A new width or font changes whether the text fits on one line, so alignment and
            // height are recomputed.
            SyncAlignment();
            Place();
            break;
        default: ControlAdapter::Sync(p);
    }
}

void LabelAdapter::SyncAlignment() {
    // A bordered label shows one line of text in the middle of its box (value cells beside
    // their captions); longer text starts at the top, as in any label.
    const QString text = label_->text();
    // For example, a bordered label 80 px wide inside its frame, holding text 60 px wide, centres
    // vertically. The same text at 90 px, or any text with a line break, aligns to the top.
    const bool oneLine = !text.contains('\n') &&
                         label_->fontMetrics().horizontalAdvance(text) <= label_->contentsRect().width();
    const bool centre = M().BorderStyle() == 1 && oneLine;
    label_->setAlignment(HAlign(M().Alignment()) | (centre ? Qt::AlignVCenter : Qt::AlignTop));
}

// ---------------------------------------------------------------- TextBox

QWidget* TextBoxAdapter::Create(QWidget* parent) {
    // The widget type is chosen once, at creation. Exactly one of multi_ and line_ is set, and the
    // rest of the class branches on line_.
    if (M().MultiLine()) {
        multi_ = new QPlainTextEdit(parent);
        multi_->setTabChangesFocus(true);
        // textChanged also fires when the text is set programmatically, so EditedByUser filters
        // those calls with syncing_ and a text comparison.
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] { EditedByUser(); });
        return multi_;
    }
    line_ = new QLineEdit(parent);
    line_->setFrame(true);
    // textEdited fires only for user edits, never for setText.
    connect(line_, &QLineEdit::textEdited, this, [this] { EditedByUser(); });
    return line_;
}

void TextBoxAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::MaxLength);
    SyncText();
    Sync(ui::Prop::Locked);
    Sync(ui::Prop::Alignment);
}

void TextBoxAdapter::Sync(ui::Prop p) {
    switch (p) {
        case ui::Prop::Text: SyncText(); break;
        case ui::Prop::Selection: SyncSelection(); break;
        case ui::Prop::MaxLength:
            // Pasting keeps what fits at the caret; the model cuts every other path.
            if (line_) line_->setMaxLength(M().MaxLength() > 0 ? M().MaxLength() : 32767);
            break;
        case ui::Prop::Locked:
            // Locked maps to read-only rather than disabled, so the text can still be focused and
            // selected.
            if (line_) line_->setReadOnly(M().Locked());
            else multi_->setReadOnly(M().Locked());
            break;
        case ui::Prop::Alignment:
            // Only the single-line box follows Alignment; the multi-line editor ignores it.
            if (line_) line_->setAlignment(HAlign(M().Alignment()) | Qt::AlignVCenter);
            break;
        default: ControlAdapter::Sync(p);
    }
}

void TextBoxAdapter::SyncText() {
    const QString t = FromCrLf(M().Text());
    if (line_) {
        // Comparing first keeps an unchanged text from resetting the caret. The selection is
        // reapplied only after a real replacement.
        if (line_->text() != t) {
            line_->setText(t);
            SyncSelection();
        }
    } else if (multi_->toPlainText() != t) {
        multi_->setPlainText(t);
        SyncSelection();
    }
}

void TextBoxAdapter::SyncSelection() {
    const int start = M().SelStart(), length = M().SelLength();
    if (line_) {
        // Single-line positions go to the widget unconverted.
        if (length > 0) line_->setSelection(start, length);
        else line_->setCursorPosition(start);
        return;
    }
    const QString modelText = Q(M().Text());
    QTextCursor c = multi_->textCursor();
    // Model positions count CR LF as two characters, so both ends are converted before they reach
    // the QTextCursor.
    c.setPosition(ModelToWidgetPos(modelText, start));
    if (length > 0) c.setPosition(ModelToWidgetPos(modelText, start + length), QTextCursor::KeepAnchor);
    multi_->setTextCursor(c);
}

void TextBoxAdapter::SelectionToModel() {
    // Reads the widget's caret or selection into the model. For the multi-line box, both ends are
    // converted. For example, a selection 1..4 in "ab\ncd" becomes start 1, end 5, length 4,
    // because it spans one line break.
    int start = 0, length = 0;
    if (line_) {
        if (line_->hasSelectedText()) {
            start = line_->selectionStart();
            length = static_cast<int>(line_->selectedText().size());
        } else {
            start = line_->cursorPosition();
        }
    } else {
        const QString t = multi_->toPlainText();
        const QTextCursor c = multi_->textCursor();
        start = WidgetToModelPos(t, c.selectionStart());
        length = WidgetToModelPos(t, c.selectionEnd()) - start;
    }
    ++syncing_;  // the model's selection notices need not move the widget's caret
    M().SetSelStart(start);
    M().SetSelLength(length);
    --syncing_;
}

bool TextBoxAdapter::TypedKey(int16_t key) {
    // Escape takes the base path, which reports whether the model consumed it.
    if (key == 27) return ControlAdapter::TypedKey(key);
    // The widget's caret is copied to the model first, so the model inserts the key where the user
    // sees the caret.
    SelectionToModel();
    RunForUser([&] { M().UserKeyPress(key); });
    return true;  // the model inserted the key (or a handler cancelled it)
}

void TextBoxAdapter::EditedByUser() {
    // syncing_ drops the textChanged signals caused by setPlainText during a sync, and a null
    // model_ means the adapter is detached.
    if (syncing_ || !model_) return;
    // Edits that are not typed keys (paste, cut, delete, undo) set the text as a whole.
    const std::string t = line_ ? S(line_->text()) : ToCrLf(multi_->toPlainText());
    if (t == M().Text()) return;
    RunForUser([&] {
        M().SetText(t);
        // model_ is tested again because handlers run by SetText may detach the adapter.
        if (model_) SelectionToModel();
    });
}

// ---------------------------------------------------------------- CommandButton

QWidget* CommandButtonAdapter::Create(QWidget* parent) {
    button_ = new QPushButton(parent);
    // Without this, Qt would make the focused button act as default. Here only the model's Default
    // property and OnKey's Enter handling decide.
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] { ForUser([this] { model_->UserClick(); }); });
    return button_;
}

void CommandButtonAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::Caption);
    Sync(ui::Prop::Default);
}

void CommandButtonAdapter::Sync(ui::Prop p) {
    // The cast assumes this adapter is only ever attached to a CommandButton model.
    auto& m = static_cast<ui::CommandButton&>(*model_);
    switch (p) {
        case ui::Prop::Caption: ShowCaption(); break;
        case ui::Prop::Default: button_->setDefault(m.Default()); break;
        case ui::Prop::Geometry:
        case ui::Prop::Font:
            ControlAdapter::Sync(p);
            ShowCaption();
            break;
        default: ControlAdapter::Sync(p);
    }
}

void CommandButtonAdapter::ShowCaption() {
    // "&" marks the access key in both. A caption wider than the button breaks at its
    // spaces, as the original buttons do, instead of being cut at both ends.
    const int rand = 2 * button_->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button_);
    button_->setText(ButtonLines(Q(static_cast<ui::CommandButton&>(*model_).Caption()), button_->fontMetrics(),
                                 button_->width() - rand));
}

// ---------------------------------------------------------------- CheckBox

QWidget* CheckBoxAdapter::Create(QWidget* parent) {
    box_ = new QCheckBox(parent);
    // Tristate lets the Grayed value show. Whatever Qt toggles on a click, the resync in ForUser
    // then sets the state the model kept.
    box_->setTristate(true);
    // A button fills with its Button role; the model's BackColor is the Window role.
    box_->setBackgroundRole(QPalette::Window);
    connect(box_, &QCheckBox::clicked, this, [this] { ForUser([this] { model_->UserClick(); }); });
    return box_;
}

void CheckBoxAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::Caption);
    Sync(ui::Prop::Value);
}

void CheckBoxAdapter::Sync(ui::Prop p) {
    auto& m = static_cast<ui::CheckBox&>(*model_);
    switch (p) {
        case ui::Prop::Caption: box_->setText(Q(m.Caption())); break;
        case ui::Prop::Value:
            // Any value other than checked or grayed shows as unchecked.
            box_->setCheckState(m.Value() == ui::vbChecked  ? Qt::Checked
                                : m.Value() == ui::vbGrayed ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
            break;
        default: ControlAdapter::Sync(p);
    }
}

// ---------------------------------------------------------------- OptionButton

QWidget* OptionButtonAdapter::Create(QWidget* parent) {
    button_ = new QRadioButton(parent);
    button_->setAutoExclusive(false);  // the model clears the siblings
    button_->setBackgroundRole(QPalette::Window);  // as the check box
    // The click goes to the model, and the resync in ForUser then sets every button to the value
    // the model holds.
    connect(button_, &QRadioButton::clicked, this, [this] { ForUser([this] { model_->UserClick(); }); });
    return button_;
}

void OptionButtonAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::Caption);
    Sync(ui::Prop::Value);
}

void OptionButtonAdapter::Sync(ui::Prop p) {
    auto& m = static_cast<ui::OptionButton&>(*model_);
    switch (p) {
        case ui::Prop::Caption: button_->setText(Q(m.Caption())); break;
        case ui::Prop::Value: button_->setChecked(m.Value()); break;
        default: ControlAdapter::Sync(p);
    }
}

bool OptionButtonAdapter::ArrowKey(bool forward) {
    // The buttons are not exclusive in Qt (the model clears the siblings), so Qt's own
    // arrow-key walk through the group does not apply: the model's does.
    ForUser([this, forward] { static_cast<ui::OptionButton&>(*model_).UserArrow(forward); });
    // Returning true consumes the arrow, so the widget does not also move focus.
    return true;
}

// ---------------------------------------------------------------- ComboBox

QWidget* ComboBoxAdapter::Create(QWidget* parent) {
    combo_ = new QComboBox(parent);
    // Only the dropdown-list style is read-only; every other style gets a line edit for typing.
    combo_->setEditable(M().Style() != ui::vbComboDropdownList);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(12);
    // activated fires only for the user's choice, never for setCurrentIndex, so syncing the index
    // does not echo back.
    connect(combo_, &QComboBox::activated, this, [this](int i) { ForUser([this, i] { M().UserSelect(i); }); });
    if (QLineEdit* e = combo_->lineEdit()) {
        // The line edit receives its own key and mouse events, so it needs the same filter and
        // mark as the combo itself.
        Watch(e);
        connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
            // The text is sent only outside a sync, while attached, and when it differs from the
            // model's text.
            if (!syncing_ && model_ && S(t) != M().Text()) ForUser([this, t] { M().SetText(S(t)); });
        });
    }
    return combo_;
}

void ComboBoxAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    SyncItems();
}

void ComboBoxAdapter::SyncItems() {
    QStringList items;
    for (const auto& s : M().Items()) items << Q(s);
    // The list is rebuilt only when its items differ, because clear() would also reset the current
    // index and the edit text.
    bool same = combo_->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = combo_->itemText(i) == items[i];
    if (!same) {
        combo_->clear();
        combo_->addItems(items);
    }
    SyncIndexAndText();
}

void ComboBoxAdapter::SyncIndexAndText() {
    // An index of -1 clears the choice. In an editable combo, changing the index replaces the edit
    // text, so the model's Text is applied after it.
    combo_->setCurrentIndex(M().ListIndex());
    if (combo_->isEditable() && combo_->currentText() != Q(M().Text())) combo_->setEditText(Q(M().Text()));
}

void ComboBoxAdapter::Sync(ui::Prop p) {
    switch (p) {
        case ui::Prop::List: SyncItems(); break;
        case ui::Prop::ListIndex:
        case ui::Prop::Text: SyncIndexAndText(); break;
        case ui::Prop::Style:
            // Toggling edit mode can change the shown text, so the index and text are applied
            // again.
            combo_->setEditable(M().Style() != ui::vbComboDropdownList);
            SyncIndexAndText();
            ControlAdapter::Sync(p);
            break;
        default: ControlAdapter::Sync(p);
    }
}

bool ComboBoxAdapter::TypedKey(int16_t key) {
    // Keys go to the base path when the combo is not editable, and Escape and Enter always do. Any
    // other key goes to the model and is always consumed.
    if (!combo_->isEditable() || key == 27 || key == 13) return ControlAdapter::TypedKey(key);
    RunForUser([&] { M().UserKeyPress(key); });
    return true;
}

// ---------------------------------------------------------------- ListBox

QWidget* ListBoxAdapter::Create(QWidget* parent) {
    list_ = new QListWidget(parent);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // currentRowChanged also fires when setCurrentRow is called during a sync. QSignalBlocker and
    // ForUser's syncing_ check keep those changes out of the model, and a row of -1 is never sent.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ForUser([this, row] { M().UserSelect(row); });
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        // RunForUser rather than ForUser is used, so no resync follows a double-click.
        if (model_ && model_->DblClick) RunForUser([this] { model_->DblClick(); });
    });
    return list_;
}

void ListBoxAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    SyncItems();
}

void ListBoxAdapter::SyncItems() {
    QStringList items;
    for (const auto& s : M().Items()) items << Q(s);
    bool same = list_->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = list_->item(i)->text() == items[i];
    if (!same) {
        list_->clear();
        list_->addItems(items);
    }
    SyncIndex();
}

void ListBoxAdapter::SyncIndex() {
    const int i = M().ListIndex();
    // A negative index clears both the current row and any selection.
    if (i < 0) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
    } else {
        list_->setCurrentRow(i);
        // Scrolls the chosen row into view when the model changes the index.
        list_->scrollToItem(list_->item(i));
    }
}

void ListBoxAdapter::Sync(ui::Prop p) {
    switch (p) {
        case ui::Prop::List: SyncItems(); break;
        case ui::Prop::ListIndex: SyncIndex(); break;
        default: ControlAdapter::Sync(p);
    }
}

// ---------------------------------------------------------------- scroll bars

QWidget* ScrollBarAdapter::Create(QWidget* parent) {
    // The orientation is fixed at creation from the model's kind.
    bar_ = new QScrollBar(model_->kind() == ui::Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
    // valueChanged also fires for the setValue in SyncRange; that signal is blocked during a sync.
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { ForUser([this, v] { M().UserScroll(v); }); });
    return bar_;
}

void ScrollBarAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    SyncRange();
}

void ScrollBarAdapter::SyncRange() {
    // QScrollBar needs lo <= hi, so a reversed range is swapped and then inverted. For example,
    // Min 100 and Max 0 give range 0..100 shown inverted, so the value 100 sits at the start.
    const int lo = std::min(M().Min(), M().Max()), hi = std::max(M().Min(), M().Max());
    bar_->setRange(lo, hi);
    bar_->setInvertedAppearance(M().Min() > M().Max());
    bar_->setInvertedControls(M().Min() > M().Max());
    bar_->setSingleStep(M().SmallChange());
    bar_->setPageStep(M().LargeChange());
    // The value is set last so that it is clamped to the new range, not the old one.
    bar_->setValue(M().Value());
}

void ScrollBarAdapter::Sync(ui::Prop p) {
    switch (p) {
        case ui::Prop::Range:
        case ui::Prop::Value: SyncRange(); break;
        default: ControlAdapter::Sync(p);
    }
}

}  // namespace qtview
