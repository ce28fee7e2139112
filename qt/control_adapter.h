#pragma once
// One adapter per control kind: it renders a control of the model as a Qt widget at the
// control's twips geometry and keeps both in step. Model changes reach the widget with
// its signals blocked; the user's actions reach the model through its User... methods,
// so nothing echoes back and forth.
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/ui/form.h"

class QKeyEvent;
class QMouseEvent;

namespace qtview {

class FormWindow;

// Runs a model call made for the user. A run-time error that no handler caught is shown
// as the run time shows it, and the program goes on; anything else passes.
void RunForUser(const std::function<void()>& call);

// The key code of a key event (vbKeyA = 65, vbKeyF1 = 112, ...), or 0.
int16_t VbKeyCode(const QKeyEvent& e);
// The Shift argument of key and mouse events.
int16_t VbShift(Qt::KeyboardModifiers m);
// Whether the point of the receiver lies on the widget of a control inside it: a mouse
// event there has come up from that control.
bool MouseOverInnerControl(const QWidget& receiver, QPoint pos);

class ControlAdapter : public QObject {
public:
    ControlAdapter(ui::Control& model, FormWindow& window);
    ~ControlAdapter() override;

    ui::Control* Model() const { return model_; }
    QWidget* Widget() const { return widget_; }
    FormWindow& Window() const { return window_; }

    // Creates the widget (parented to the form's client area for now) and reads the model.
    void Build();
    // Lets go of the model: no more observing, no more calls into it.
    virtual void Detach();
    // Puts the widget into its container's widget and position.
    void Place();

    // Containers: the widget that holds the children of a page, and where the model's
    // coordinate origin lies inside it.
    virtual QWidget* ChildHost(int tab) { return nullptr; }
    virtual QPoint ChildOrigin(int tab) const { return {}; }

protected:
    // The widget for this kind; may be nullptr (timers). Called once by Build.
    virtual QWidget* Create(QWidget* parent) = 0;
    // Brings the widget in step with one property (called with the widget's signals blocked).
    virtual void Sync(ui::Prop p);
    // Everything at once (after creation).
    virtual void SyncAll();
    // Palette roles that BackColor and ForeColor set; Window back colours fill the widget.
    virtual QPalette::ColorRole BackRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole ForeRole() const { return QPalette::WindowText; }
    virtual bool FillsBackground() const { return true; }
    // A typed character (ANSI code, 8 backspace, 13 enter); true when consumed.
    virtual bool TypedKey(int16_t key);
    // An arrow key (Down and Right forward); true when the control moved on by it.
    virtual bool ArrowKey(bool forward) { return false; }
    // Whether the widget reports its own clicks (buttons); others click on mouse release.
    virtual bool ClicksItself() const { return true; }
    // Mouse coordinates in the control's own scale (twips).
    virtual QPointF ToModel(QPoint widgetPos) const;
    // The widget's rectangle in its container's model coordinates, in pixels.
    virtual QRect GeometryPx() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool OnKey(QKeyEvent& e);
    bool OnMouse(QEvent& e);
    // Watches an (inner) widget for keys, focus and mouse.
    void Watch(QWidget* w);
    void ApplyColors();
    // Calls into the model for the user; afterwards the widget is brought in step with
    // the model (a handler may have refused or replaced the change).
    void ForUser(const std::function<void()>& call);

    ui::Control* model_;
    FormWindow& window_;
    QPointer<QWidget> widget_;
    int observer_ = 0;
    int syncing_ = 0;  // > 0 while the widget is being set from the model
    bool pressed_ = false;
};

// The adapter for a control of any kind (Menu controls are built by the form window).
std::unique_ptr<ControlAdapter> MakeAdapter(ui::Control& control, FormWindow& window);

}  // namespace qtview
