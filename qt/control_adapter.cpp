/*
 * Ties one model control to one Qt widget and carries changes both ways. Build asks the subclass's
 * Create for the widget, marks and filters it, subscribes to the model so each property notice
 * reaches Sync, and ends with a full SyncAll. User input arrives either through eventFilter (keys,
 * focus, mouse) or through widget signals wrapped in ForUser, and RunForUser turns model errors
 * into message boxes. The syncing_ counter and QSignalBlocker keep programmatic widget updates
 * from being read back as user edits. Detach clears model_, and after that every entry point
 * returns early.
 */
#include "qt/control_adapter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/draw/color.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb_error.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"

namespace qtview {

// Runs a model call for a Qt handler and shows a VbError or std::exception as a critical message
// box instead of letting it escape. Other exception types are not caught here.
void RunForUser(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::VbError& e) {
        sys::MsgBox("Run-time error '" + std::to_string(e.number()) + "':\r\n\r\n" + e.description(), sys::vbCritical);
    } catch (const std::exception& e) {
        sys::MsgBox(e.what(), sys::vbCritical);
    }
}

// Builds the model's shift mask from Qt modifiers; Meta has no bit and is ignored.
int16_t VbShift(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= ui::vbShiftMask;
    if (m & Qt::ControlModifier) s |= ui::vbCtrlMask;
    if (m & Qt::AltModifier) s |= ui::vbAltMask;
    return s;
}

int16_t VbKeyCode(const QKeyEvent& e) {
    const int k = e.key();
    // Qt's codes for A-Z and 0-9 equal their ASCII codes, so they pass through unchanged.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<int16_t>(k);
    // F1..F16 map to 112 upward; for example, F5 gives 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        // Any unlisted key gives 0, and OnKey then sends no KeyDown for it.
        default: return 0;
    }
}

ControlAdapter::ControlAdapter(ui::Control& model, FormWindow& window) : model_(&model), window_(window) {}

ControlAdapter::~ControlAdapter() {
    // Detaching first stops model notices from reaching a half-destroyed adapter. deleteLater
    // defers deleting the widget to the event loop, so it is not destroyed while one of its events
    // is still being handled.
    Detach();
    if (widget_) widget_->deleteLater();
}

void ControlAdapter::Build() {
    // Create may return null, and every later widget step checks for that.
    QWidget* w = Create(window_.Client());
    widget_ = w;
    if (w) {
        w->setObjectName(Q(model_->ObjectName()));
        Watch(w);
    }
    // Each property notice runs Sync with syncing_ raised and, when there is a widget, with its
    // signals blocked, so programmatic changes are not read back as user input.
    observer_ = model_->Observe([this](ui::Control&, ui::Prop p) {
        if (!model_) return;
        ++syncing_;
        if (widget_) {
            const QSignalBlocker block(widget_.data());
            Sync(p);
        } else {
            Sync(p);
        }
        --syncing_;
    });
    // The first full sync runs under the same guard as the notices.
    ++syncing_;
    if (widget_) {
        const QSignalBlocker block(widget_.data());
        SyncAll();
    } else {
        SyncAll();
    }
    --syncing_;
}

void ControlAdapter::Detach() {
    if (model_ && observer_) model_->Unobserve(observer_);
    observer_ = 0;
    model_ = nullptr;
}

namespace {
// Marks the widgets that stand for a control or a part of one, so that a container can
// tell a mouse event on its own area from one passed up to it by a control inside.
constexpr char kControlWidget[] = "kytControl";
}  // namespace

// Walks from the deepest child under pos up to the receiver. For example, a click on a button
// inside a frame, passed up to the frame, finds the marked button, so the frame leaves it alone.
bool MouseOverInnerControl(const QWidget& receiver, QPoint pos) {
    for (QWidget* w = receiver.childAt(pos); w && w != &receiver; w = w->parentWidget())
        if (w->property(kControlWidget).toBool()) return true;
    return false;
}

void ControlAdapter::Watch(QWidget* w) {
    w->installEventFilter(this);
    // This property is what MouseOverInnerControl looks for.
    w->setProperty(kControlWidget, true);
    // MouseMove runs while the pointer merely passes over the control, no button held.
    w->setMouseTracking(true);
}

void ControlAdapter::Place() {
    if (!widget_ || !model_) return;
    QWidget* host = window_.Client();
    QPoint origin;
    // A control inside a container goes into that container's host widget for its tab, offset by
    // the host's origin. Otherwise it sits on the form's client.
    if (ui::Control* k = model_->Container()) {
        if (ControlAdapter* a = window_.AdapterOf(*k); a && a->ChildHost(model_->ContainerTab())) {
            host = a->ChildHost(model_->ContainerTab());
            origin = a->ChildOrigin(model_->ContainerTab());
        }
    }
    if (widget_->parentWidget() != host) {
        // Qt hides a widget when it is reparented, so visibility is restored. Colours are
        // reapplied because the check for a background matching the parent's depends on the
        // parent.
        widget_->setParent(host);
        widget_->setVisible(model_->Visible());
        ApplyColors();
    }
    // For example, an origin of (10,20) and a geometry at (50,60) place the widget at (40,40)
    // within its host.
    widget_->setGeometry(GeometryPx().translated(-origin));
}

QRect ControlAdapter::GeometryPx() const {
    return PxRect(model_->Left(), model_->Top(), model_->Width(), model_->Height());
}

void ControlAdapter::SyncAll() {
    Place();
    if (!widget_) return;
    widget_->setVisible(model_->Visible());
    widget_->setEnabled(model_->Enabled());
    widget_->setFont(ToWidgetFont(model_->Font()));
    widget_->setToolTip(Q(model_->ToolTipText()));
    ApplyColors();
}

void ControlAdapter::Sync(ui::Prop p) {
    if (!widget_) return;
    switch (p) {
        case ui::Prop::Geometry:
        case ui::Prop::Container: Place(); break;
        case ui::Prop::Visible: widget_->setVisible(model_->Visible()); break;
        case ui::Prop::Enabled: widget_->setEnabled(model_->Enabled()); break;
        case ui::Prop::Font: widget_->setFont(ToWidgetFont(model_->Font())); break;
        case ui::Prop::ToolTipText: widget_->setToolTip(Q(model_->ToolTipText())); break;
        case ui::Prop::ForeColor:
        case ui::Prop::BackColor:
        case ui::Prop::Style: ApplyColors(); break;
        case ui::Prop::MousePointer:
            // Only the two hourglass pointers are mapped; every other value restores the default
            // cursor.
            if (model_->MousePointer() == sys::vbHourglass) widget_->setCursor(Qt::WaitCursor);
            else if (model_->MousePointer() == sys::vbArrowHourglass) widget_->setCursor(Qt::BusyCursor);
            else widget_->unsetCursor();
            break;
        default: break;
    }
}

void ControlAdapter::ApplyColors() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    // The application palette for this widget resolves system colours.
    const QPalette base = QApplication::palette(widget_);
    const QColor back = ToQColor(model_->BackColor(), &base);
    pal.setColor(BackRole(), back);
    // The text colour holds for an enabled control only: a disabled one shows the system's
    // grey text whatever its ForeColor, as the original does. That grey stays readable on
    // the light grey of a locked field, where the windows show computed values.
    const QColor fore = ToQColor(model_->ForeColor(), &base);
    pal.setColor(QPalette::Active, ForeRole(), fore);
    pal.setColor(QPalette::Inactive, ForeRole(), fore);
    pal.setColor(QPalette::Disabled, ForeRole(), DisabledTextColor());
    widget_->setPalette(pal);
    // A control whose background is its container's needs no filling: the container's
    // own look (a frame's panel, a tab page) then shows through, as it does in the original.
    const QWidget* parent = widget_->parentWidget();
    const bool sameAsParent = parent && parent->palette().color(QPalette::Window) == back &&
                              draw::IsSystemColor(model_->BackColor());
    // The widget fills only with the Window role, only when the subclass fills, and only when its
    // system background differs from its parent's.
    widget_->setAutoFillBackground(BackRole() == QPalette::Window && FillsBackground() && !sameAsParent);
}

void ControlAdapter::ForUser(const std::function<void()>& call) {
    // Calls are ignored during a sync and after detach, so programmatic widget changes never reach
    // the model as user actions.
    if (!model_ || syncing_) return;
    RunForUser(call);
    if (!model_) return;  // the form went away meanwhile
    ++syncing_;
    if (widget_) {
        const QSignalBlocker block(widget_.data());
        // A full resync follows, so the widget shows whatever state the model kept after the call.
        SyncAll();
    }
    --syncing_;
}

bool ControlAdapter::TypedKey(int16_t key) {
    // The model returns the key it left over, and 0 means it took or cancelled it. An error keeps
    // the original key, so the key counts as not consumed.
    int16_t left = key;
    RunForUser([&] { left = model_->UserKeyPress(key); });
    return left == 0;
}

QPointF ControlAdapter::ToModel(QPoint pos) const { return QPointF(Twips(pos.x()), Twips(pos.y())); }

// Steps run in order: KeyDown, then arrows, Enter, Escape, Backspace, then each printable
// character as a typed key. Returning true stops the event before the widget sees it.
bool ControlAdapter::OnKey(QKeyEvent& e) {
    ui::Form& form = model_->Parent();
    const bool plain = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (const int16_t code = VbKeyCode(e)) {
        RunForUser([&] { model_->UserKeyDown(code, VbShift(e.modifiers())); });
        // A KeyDown handler may detach the adapter, and then the key is swallowed.
        if (!model_) return true;
    }
    const int k = e.key();
    if (plain && (k == Qt::Key_Up || k == Qt::Key_Left || k == Qt::Key_Down || k == Qt::Key_Right) &&
        ArrowKey(k == Qt::Key_Down || k == Qt::Key_Right))
        return true;
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && plain) {
        // A default button, or the focused button, takes Enter before the control does.
        if (form.DefaultButton() || model_->kind() == ui::Kind::CommandButton) {
            RunForUser([&] { form.UserPressEnter(); });
            return true;
        }
        // Enter is always consumed, whatever the control did with it.
        return TypedKey(13) || true;
    }
    if (k == Qt::Key_Escape) {
        if (form.CancelButton()) {
            RunForUser([&] { form.UserPressEscape(); });
            return true;
        }
        return TypedKey(27);
    }
    if (k == Qt::Key_Backspace && plain) return TypedKey(8);
    const QString text = e.text();
    // Modified keys, control characters and DEL are left to the widget.
    if (!plain || text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F) return false;
    bool consumed = false;
    for (QChar ch : text) {
        if (!model_) return true;
        // Typed keys reach the program as ANSI codes; Latin-1 covers them.
        if (ch.unicode() > 0xFF) continue;
        consumed = TypedKey(static_cast<int16_t>(ch.unicode())) || consumed;
    }
    return consumed;
}

bool ControlAdapter::OnMouse(QEvent& e) {
    auto& m = static_cast<QMouseEvent&>(e);
    const QPointF p = ToModel(m.position().toPoint());
    const auto x = static_cast<float>(p.x()), y = static_cast<float>(p.y());
    const int16_t shift = VbShift(m.modifiers());
    auto button = [](Qt::MouseButtons b) -> int16_t {
        int16_t r = 0;
        if (b & Qt::LeftButton) r |= ui::vbLeftButton;
        if (b & Qt::RightButton) r |= ui::vbRightButton;
        if (b & Qt::MiddleButton) r |= ui::vbMiddleButton;
        return r;
    };
    ui::Control* c = model_;
    // A hidden control, or one disabled within its form, gets no mouse events.
    if (!c->IsShown() || !c->IsEnabledInForm()) return false;
    switch (e.type()) {
        case QEvent::MouseButtonPress:
            pressed_ = true;
            if (c->MouseDown) RunForUser([&] { c->MouseDown(button(m.button()), shift, x, y); });
            break;
        case QEvent::MouseButtonRelease:
            if (model_ && c->MouseUp) RunForUser([&] { c->MouseUp(button(m.button()), shift, x, y); });
            // A click is synthesised only for a left release after a press on this control, and
            // only when the control does not report clicks on its own.
            if (model_ && pressed_ && !ClicksItself() && m.button() == Qt::LeftButton) RunForUser([&] { c->UserClick(); });
            pressed_ = false;
            break;
        case QEvent::MouseMove: RunForUser([&] { c->UserMouseMove(button(m.buttons()), shift, x, y); }); break;
        case QEvent::MouseButtonDblClick:
            if (c->DblClick) RunForUser([&] { c->DblClick(); });
            break;
        default: break;
    }
    // Always returns false, so the widget still handles the mouse itself.
    return false;
}

bool ControlAdapter::eventFilter(QObject* watched, QEvent* event) {
    // After detach or during a sync, every event passes straight to the widget.
    if (!model_ || syncing_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: return OnKey(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // Tells the model that focus moved here, unless it already holds focus.
            if (model_->Focusable() && !model_->HasFocus()) RunForUser([&] { model_->SetFocus(); });
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            // An event that a control inside passed up belongs to that control alone.
            if (MouseOverInnerControl(*static_cast<QWidget*>(watched),
                                      static_cast<QMouseEvent*>(event)->position().toPoint()))
                return false;
            return OnMouse(*event);
        default: return false;
    }
}

}  // namespace qtview
