/*
 * Declares one adapter per control kind, each derived from ControlAdapter. Create builds the
 * widget, Sync applies one changed model property, and SyncAll applies them all. Where
 * ControlAdapter's defaults do not suit a kind, an adapter overrides them, for example to pick
 * palette roles for the background and text colours. Containers override ChildHost so child
 * controls are placed into the right widget. Each M() casts model_ to the concrete model type
 * without a check, so it holds only when the adapter was chosen for that kind, as MakeAdapter
 * does.
 */
#pragma once
// The adapters of the control kinds (used by the form window and the tests).
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>

#include "qt/control_adapter.h"

namespace qtview {

class LabelAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    bool FillsBackground() const override;
    bool ClicksItself() const override { return false; }
    QRect GeometryPx() const override;
private:
    // An unchecked static cast, which is valid only if model_ is a ui::Label.
    ui::Label& M() const { return static_cast<ui::Label&>(*model_); }
    void SyncAlignment();
    QLabel* label_ = nullptr;
};

class TextBoxAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    QPalette::ColorRole BackRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
    // Receives a typed key code, a 16-bit value, and returns whether the adapter handled it.
    bool TypedKey(int16_t key) override;
private:
    ui::TextBox& M() const { return static_cast<ui::TextBox&>(*model_); }
    void SyncText();
    void SyncSelection();
    void SelectionToModel();
    void EditedByUser();
    // The adapter holds one pointer for a single-line editor and one for a multi-line editor. Code
    // using them must check which one is set.
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
};

class CommandButtonAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    QPalette::ColorRole BackRole() const override { return QPalette::Button; }
    QPalette::ColorRole ForeRole() const override { return QPalette::ButtonText; }
private:
    void ShowCaption();
    QPushButton* button_ = nullptr;
};

// The caption broken at its spaces into lines no wider than width (what fits stays one line).
QString ButtonLines(const QString& caption, const QFontMetrics& fm, int width);

class CheckBoxAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
private:
    QCheckBox* box_ = nullptr;
};

class OptionButtonAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    // Moves the choice to the next option (forward true) or the previous one, and returns whether
    // the key was used.
    bool ArrowKey(bool forward) override;
private:
    QRadioButton* button_ = nullptr;
};

class ComboBoxAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    QPalette::ColorRole BackRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
    bool TypedKey(int16_t key) override;
private:
    ui::ComboBox& M() const { return static_cast<ui::ComboBox&>(*model_); }
    void SyncItems();
    void SyncIndexAndText();
    QComboBox* combo_ = nullptr;
};

class ListBoxAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    QPalette::ColorRole BackRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
private:
    ui::ListBox& M() const { return static_cast<ui::ListBox&>(*model_); }
    void SyncItems();
    void SyncIndex();
    QListWidget* list_ = nullptr;
};

class ScrollBarAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
private:
    ui::ScrollBar& M() const { return static_cast<ui::ScrollBar&>(*model_); }
    void SyncRange();
    QScrollBar* bar_ = nullptr;
};

class FrameAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    // A frame has a single host for its children, so the tab index is ignored.
    QWidget* ChildHost(int) override { return box_; }
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    bool ClicksItself() const override { return false; }
private:
    QGroupBox* box_ = nullptr;
};

// The tab control: a tab bar over a panel with one page per tab. Controls on a page are
// placed in the tab control's coordinates, as the model gives them.
class SSTabAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    // Returns the page widget for the given tab, so controls on a tab live and hide with that
    // page.
    QWidget* ChildHost(int tab) override;
    // Gives the offset that maps the tab control's model coordinates onto the page.
    QPoint ChildOrigin(int tab) const override;
    // Exposes the tab bar and the page stack, for example to tests.
    QTabBar* TabBar() const { return bar_; }
    QStackedWidget* Pages() const { return stack_; }
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
private:
    ui::SSTab& M() const { return static_cast<ui::SSTab&>(*model_); }
    void SyncTabs();
    void LayoutParts();
    QWidget* host_ = nullptr;
    QTabBar* bar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
};

class GridAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    // Brings a pending cell update onto the table at once (updates are gathered until idle).
    void Flush();
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    QPalette::ColorRole BackRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
private:
    ui::MSFlexGrid& M() const { return static_cast<ui::MSFlexGrid&>(*model_); }
    // Queues at most one Flush, however many changes arrive before the event loop runs again.
    void Schedule();
    QTableWidget* table_ = nullptr;
    // True while a Flush is queued or forced. Flush does nothing while this is false.
    bool pending_ = false;
};

// A picture box: its drawing is replayed into a backing image at 96 dpi, adding only the
// operations drawn since the last paint.
class PictureWidget;
class PictureBoxAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    // Child controls of a picture box are placed on the picture widget itself.
    QWidget* ChildHost(int) override;
    // The picture as shown (brings the backing image up to date).
    QImage Picture();
    // Cuts the picture widget's link to the model before the base Detach.
    void Detach() override;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    bool ClicksItself() const override { return false; }
    QPointF ToModel(QPoint widgetPos) const override;
private:
    // The same widget the base class holds, kept with its concrete type so the backing image can
    // be reached.
    PictureWidget* picture_ = nullptr;
};

class ImageAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    bool ClicksItself() const override { return false; }
    bool FillsBackground() const override { return false; }
private:
    QLabel* label_ = nullptr;
};

class LineAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    // Clears the line widget's model pointer so a paint after detaching draws nothing.
    void Detach() override;
protected:
    QWidget* Create(QWidget* parent) override;
    void Sync(ui::Prop p) override;
    void SyncAll() override;
    // The endpoints' bounding box in pixels, padded by the pen width so thick lines are not
    // clipped.
    QRect GeometryPx() const override;
    bool FillsBackground() const override { return false; }
};

// Timers have no widget: the view's clock drives them.
class TimerAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
protected:
    // Returning null means the base class has no widget to place or sync for this control.
    QWidget* Create(QWidget*) override { return nullptr; }
};

}  // namespace qtview
