#include "qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/system/ui_service.h"
#include "qt/qt_convert.h"
#include "qt/window_manager.h"

namespace qtview {

FormWindow::FormWindow(ui::Form& form) : QWidget(nullptr, Qt::Window), form_(&form) {
    setObjectName(Q(form.Name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new QWidget(this);
    client_->setObjectName(Q(form.Name() + "_client"));
    // The form's own MouseMove: the pointer passing over the bare window, no button held.
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    if (form.Width() > 0 && form.ScaleWidth() > 0) extraW_ = std::max(0.0, form.Width() - form.ScaleWidth());
    if (form.Height() > 0 && form.ScaleHeight() > 0) extraH_ = std::max(0.0, form.Height() - form.ScaleHeight());

    ++syncing_;
    for (ui::Control* c : form.Controls()) {
        if (c->kind() == ui::Kind::Menu) continue;
        auto a = MakeAdapter(*c, *this);
        if (!a) continue;
        ControlAdapter* raw = a.get();
        adapters_[c] = std::move(a);
        raw->Build();
    }
    // Containers may come after their children in the form's list: place every widget again.
    for (auto& [c, a] : adapters_) a->Place();
    BuildMenus();
    SyncForm(ui::Prop::Caption);
    SyncForm(ui::Prop::Enabled);
    SyncForm(ui::Prop::BackColor);
    SyncForm(ui::Prop::Font);
    ApplyGeometry();
    UpdateTabOrder();
    --syncing_;

    observer_ = form.Observe([this](ui::Control&, ui::Prop p) {
        if (!form_) return;
        ++syncing_;
        SyncForm(p);
        --syncing_;
    });
}

FormWindow::~FormWindow() { Detach(); }

void FormWindow::Detach() {
    if (!form_) return;
    if (modalLoop_) modalLoop_->quit();
    form_->Unobserve(observer_);
    for (auto& [m, item] : menus_)
        if (item.observer) const_cast<ui::Control*>(m)->Unobserve(item.observer);
    menus_.clear();
    for (auto& [c, a] : adapters_) a->Detach();
    form_ = nullptr;
}

ControlAdapter* FormWindow::AdapterOf(const ui::Control& c) const {
    auto it = adapters_.find(&c);
    return it == adapters_.end() ? nullptr : it->second.get();
}

QWidget* FormWindow::WidgetOf(const ui::Control& c) const {
    if (&c == form_) return const_cast<FormWindow*>(this);
    ControlAdapter* a = AdapterOf(c);
    return a ? a->Widget() : nullptr;
}

QAction* FormWindow::ActionOf(const ui::Menu& m) const {
    auto it = menus_.find(&m);
    return it == menus_.end() ? nullptr : it->second.action;
}

void FormWindow::AddControl(ui::Control& c) {
    if (c.kind() == ui::Kind::Menu) {
        BuildMenus();
        return;
    }
    if (adapters_.count(&c)) return;
    auto a = MakeAdapter(c, *this);
    if (!a) return;
    ControlAdapter* raw = a.get();
    adapters_[&c] = std::move(a);
    raw->Build();
    UpdateTabOrder();
}

void FormWindow::RemoveControl(ui::Control& c) {
    // Called from the control's destructor as well: only what every control has is used.
    if (c.kind() == ui::Kind::Menu) {
        auto it = menus_.find(&c);
        if (it != menus_.end()) {
            c.Unobserve(it->second.observer);
            it->second.observer = 0;
            if (it->second.action) it->second.action->setVisible(false);
            menus_.erase(it);
        }
        return;
    }
    auto it = adapters_.find(&c);
    if (it == adapters_.end()) return;
    it->second->Detach();
    adapters_.erase(it);
}

// ------------------------------------------------------------ the form itself

void FormWindow::SyncForm(ui::Prop p) {
    switch (p) {
        case ui::Prop::Caption: setWindowTitle(Q(form_->Caption())); break;
        case ui::Prop::Enabled: setEnabled(form_->Enabled()); break;
        case ui::Prop::BackColor: {
            QPalette pal = client_->palette();
            pal.setColor(QPalette::Window, ToQColor(form_->BackColor()));
            client_->setPalette(pal);
            client_->setAutoFillBackground(true);
            break;
        }
        case ui::Prop::Font: {
            const QFont f = ToWidgetFont(form_->Font());
            setFont(f);
            if (menuBar_) menuBar_->setFont(f);
            for (auto& [m, item] : menus_)
                if (item.menu) item.menu->setFont(f);
            break;
        }
        case ui::Prop::Geometry: ApplyGeometry(); break;
        case ui::Prop::WindowState:
            if (isVisible()) {
                const int s = form_->WindowState();
                if (s == ui::vbMinimized) showMinimized();
                else if (s == ui::vbMaximized) {
                    if (!isMaximized()) Maximise();
                } else {
                    showNormal();
                    RestoreNormalGeometry();
                }
            }
            break;
        case ui::Prop::MousePointer:
            if (form_->MousePointer() == sys::vbHourglass) setCursor(Qt::WaitCursor);
            else unsetCursor();
            break;
        case ui::Prop::TabIndex:
        case ui::Prop::TabStop: UpdateTabOrder(); break;
        default: break;
    }
}

void FormWindow::ApplyGeometry() {
    // The model's Width and Height are the outer window; the client area is what the
    // controls are laid out in. A new outer size from code gives a new client area.
    double cw = form_->ScaleWidth(), ch = form_->ScaleHeight();
    if (appliedW_ >= 0 && (form_->Width() != appliedW_ || form_->Height() != appliedH_)) {
        cw = std::max(0.0, form_->Width() - extraW_);
        ch = std::max(0.0, form_->Height() - extraH_);
        form_->SetClientSize(cw, ch);
    }
    appliedW_ = form_->Width();
    appliedH_ = form_->Height();
    const int mb = menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0;
    if (form_->WindowState() == ui::vbNormal || !isVisible()) {
        resize(std::max(1, Px(cw)), std::max(1, Px(ch)) + mb);
        move(Px(form_->Left()), Px(form_->Top()));
    }
    LayoutClient();
}

void FormWindow::LayoutClient() {
    const int mb = menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), mb);
    client_->setGeometry(0, mb, width(), std::max(0, height() - mb));
}

void FormWindow::ReportSize() {
    if (!form_ || syncing_) return;
    ++syncing_;
    RunForUser([this] {
        const double cw = Twips(client_->width()), ch = Twips(client_->height());
        form_->SetClientSize(cw, ch);
        if (!form_) return;
        // The frame as the window system has it now: QWidget's own copy of the borders is
        // taken at a move or size change only, and a window manager may change the borders
        // after it has sized the window (a maximised window may lose its side borders).
        const QRect outer = windowHandle() ? windowHandle()->frameGeometry() : frameGeometry();
        form_->Move(Twips(outer.x()), Twips(outer.y()), cw + extraW_, ch + extraH_);
        appliedW_ = form_->Width();
        appliedH_ = form_->Height();
    });
    --syncing_;
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    LayoutClient();
    if (e->spontaneous() && isVisible()) ReportSize();
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (e->spontaneous() && isVisible()) ReportSize();
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A hidden window's state is the window manager's bookkeeping (it drops the state of a
    // window taken off the screen), not the user's choice: the model keeps its own.
    if (e->type() != QEvent::WindowStateChange || !form_ || syncing_ || !isVisible()) return;
    const int s = isMinimized() ? ui::vbMinimized : isMaximized() ? ui::vbMaximized : ui::vbNormal;
    if (s == form_->WindowState()) return;
    ++syncing_;
    RunForUser([&] { form_->SetWindowState(s); });
    --syncing_;
}

bool FormWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // New borders move the outer corner without a move or size event: the model learns it
    // once the window system has taken them in.
    if (FrameChanged(eventType, message) && form_ && isVisible()) ReportSizeLater();
    return QWidget::nativeEvent(eventType, message, result);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The close box asks the form: QueryUnload and Unload may cancel; the model's
    // Unloaded event then takes the window away.
    e->ignore();
    if (!form_) return;
    RunForUser([this] { form_->UserClose(); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched != client_ || e->type() != QEvent::MouseMove || !form_ || syncing_)
        return QWidget::eventFilter(watched, e);
    const auto& m = *static_cast<QMouseEvent*>(e);
    const QPoint p = m.position().toPoint();
    if (MouseOverInnerControl(*client_, p)) return false;
    int16_t button = 0;
    if (m.buttons() & Qt::LeftButton) button |= ui::vbLeftButton;
    if (m.buttons() & Qt::RightButton) button |= ui::vbRightButton;
    if (m.buttons() & Qt::MiddleButton) button |= ui::vbMiddleButton;
    RunForUser([&] {
        form_->UserMouseMove(button, VbShift(m.modifiers()), static_cast<float>(Twips(p.x())),
                             static_cast<float>(Twips(p.y())));
    });
    return false;
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    // Keys that no control took (no control has the focus).
    if (!form_) return QWidget::keyPressEvent(e);
    const int k = e->key();
    if (k == Qt::Key_Escape && form_->CancelButton()) {
        RunForUser([this] { form_->UserPressEscape(); });
        return;
    }
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && form_->DefaultButton()) {
        RunForUser([this] { form_->UserPressEnter(); });
        return;
    }
    if (form_->KeyPreview() && !e->text().isEmpty() && e->text().at(0).unicode() >= 0x20 &&
        e->text().at(0).unicode() <= 0xFF) {
        int16_t key = static_cast<int16_t>(e->text().at(0).unicode());
        RunForUser([&] { form_->FireKeyPress(key); });
        return;
    }
    QWidget::keyPressEvent(e);
}

void FormWindow::ShowFromModel() {
    ApplyGeometry();
    // Modality is set before the window is mapped: showing it once more to make it modal
    // would have the window manager drop the maximised state of the first mapping.
    if (!isVisible()) setWindowModality(form_->IsModal() ? Qt::ApplicationModal : Qt::NonModal);
    const int s = form_->WindowState();
    if (s == ui::vbMaximized) Maximise();
    else if (s == ui::vbMinimized) showMinimized();
    else show();
    raise();
    activateWindow();
}

void FormWindow::Maximise() {
    if (WindowSystemMaximises()) {
        showMaximized();
        return;
    }
    // No one else maximises the window: it takes the screen's work area itself, and goes
    // back to the place and size it had when it leaves the maximised state.
    if (!isVisible() || !normalGeometry_.isValid()) normalGeometry_ = QRect(pos(), size());
    if (const QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen()) setGeometry(sc->availableGeometry());
    showMaximized();
    ReportSizeLater();
}

void FormWindow::RestoreNormalGeometry() {
    if (!normalGeometry_.isValid()) return;
    resize(normalGeometry_.size());
    move(normalGeometry_.topLeft());  // the outer corner, as the model's Left and Top
    normalGeometry_ = QRect();
    ReportSizeLater();
}

void FormWindow::ReportSizeLater() {
    // A size the view set itself raises no event from the window system: the model learns
    // it once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        if (form_ && isVisible()) ReportSize();
    });
}

void FormWindow::OnFormEvent(ui::FormEvent e, ui::Control* control) {
    if (!form_) return;
    ++syncing_;
    switch (e) {
        case ui::FormEvent::Shown: ShowFromModel(); break;
        case ui::FormEvent::Hidden:
            hide();
            if (modalLoop_) modalLoop_->quit();
            break;
        case ui::FormEvent::Activated:
            if (isVisible()) {
                raise();
                activateWindow();
            }
            break;
        case ui::FormEvent::FocusChanged:
            if (control)
                if (QWidget* w = WidgetOf(*control); w && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
            break;
        case ui::FormEvent::ControlAdded:
            if (control) AddControl(*control);
            break;
        case ui::FormEvent::ControlRemoved:
            if (control) RemoveControl(*control);
            break;
        default: break;
    }
    --syncing_;
}

void FormWindow::UpdateTabOrder() {
    if (!form_) return;
    QWidget* previous = nullptr;
    for (ui::Control* c : form_->TabOrder()) {
        QWidget* w = WidgetOf(*c);
        if (!w) continue;
        if (c->kind() == ui::Kind::Label) continue;
        w->setFocusPolicy(Qt::StrongFocus);
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    for (ui::Control* c : form_->Controls()) {
        if (!c->Focusable() || c->TabStop()) continue;
        if (QWidget* w = WidgetOf(*c)) w->setFocusPolicy(Qt::ClickFocus);  // TabStop False: no Tab key stop
    }
}

// ------------------------------------------------------------ menus

void FormWindow::BuildMenus() {
    for (auto& [m, item] : menus_)
        if (item.observer) const_cast<ui::Control*>(m)->Unobserve(item.observer);
    menus_.clear();
    const auto top = form_->MenuBar();
    if (top.empty()) {
        if (menuBar_) menuBar_->hide();
        LayoutClient();
        return;
    }
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(Q(form_->Name() + "_menu"));
        menuBar_->setNativeMenuBar(false);
    }
    menuBar_->clear();
    menuBar_->show();
    std::function<void(ui::Menu*, QWidget*)> add = [&](ui::Menu* m, QWidget* parent) {
        MenuItem item;
        const auto children = m->Items();
        if (!children.empty()) {
            item.menu = new QMenu(parent);
            item.menu->setObjectName(Q(m->ObjectName()));
            // A drop-down is a window of its own: it takes no font from the bar.
            item.menu->setFont(ToWidgetFont(form_->Font()));
            // An item's tooltip says why it is not available.
            item.menu->setToolTipsVisible(true);
            item.action = item.menu->menuAction();
            for (ui::Menu* child : children) add(child, item.menu);
        } else {
            item.action = new QAction(parent);
            item.action->setObjectName(Q(m->ObjectName()));
            connect(item.action, &QAction::triggered, this, [this, m] {
                if (!form_) return;
                RunForUser([m] { m->UserClick(); });
                if (form_ && menus_.count(m)) SyncMenu(*m);
            });
        }
        if (auto* bar = qobject_cast<QMenuBar*>(parent)) bar->addAction(item.action);
        else static_cast<QMenu*>(parent)->addAction(item.action);
        item.observer = m->Observe([this, m](ui::Control&, ui::Prop) {
            if (form_) SyncMenu(*m);
        });
        menus_[m] = item;
        SyncMenu(*m);
    };
    for (ui::Menu* m : top) add(m, menuBar_);
    menuBar_->setFont(ToWidgetFont(form_->Font()));
    LayoutClient();
}

void FormWindow::SyncMenu(ui::Menu& m) {
    auto it = menus_.find(&m);
    if (it == menus_.end()) return;
    QAction* a = it->second.action;
    const QSignalBlocker block(a);
    a->setSeparator(m.IsSeparator());
    if (!m.IsSeparator()) a->setText(Q(m.Caption()));  // "&" access keys, "&&" a literal "&", as Qt reads them
    a->setEnabled(m.Enabled());
    a->setToolTip(Q(m.ToolTipText()));
    a->setVisible(m.Visible());
    a->setCheckable(m.Checked());
    a->setChecked(m.Checked());
    if (it->second.menu) it->second.menu->setTitle(Q(m.Caption()));
}

}  // namespace qtview
