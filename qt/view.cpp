/*
 * Gives each loaded form of the control model a FormWindow and keeps the window in step with the
 * form's events. The constructor makes the view the model's modal runner and text measurer and
 * subscribes to form events; the destructor undoes this. windows_ owns one raw FormWindow per
 * form, created on load or show and dropped on unload or destruction. RunModal nests a QEventLoop
 * per form in loops_, which OnFormEvent quits when that form is hidden or unloaded. Purging
 * unloaded forms is deferred to the outermost event loop.
 */
#include "qt/view.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>

#include "platform/draw/surface.h"
#include "platform/ui/clock.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"

namespace qtview {

namespace {
// Lives for the whole program, so the pointer handed to draw::SetMeasurer stays valid for as long
// as any view holds it.
const QtTextMeasurer kMeasurer;
}

View::View() {
    // Kept so the destructor can put the earlier runner back.
    previousRunner_ = ui::GetModalRunner();
    ui::SetModalRunner(this);
    draw::SetMeasurer(&kMeasurer);
    // The returned id is what the destructor passes to UnobserveForms.
    observer_ = ui::ObserveForms([this](ui::Form& f, ui::FormEvent e, ui::Control* c) { OnFormEvent(f, e, c); });
    // Forms loaded before the view existed.
    for (ui::Form* f : ui::Forms()) {
        FormWindow* w = Ensure(*f);
        // A form that was already visible had its Shown event before the observer existed, so the
        // event is replayed to its new window.
        if (f->Visible()) w->OnFormEvent(ui::FormEvent::Shown, nullptr);
    }
}

View::~View() {
    ui::UnobserveForms(observer_);
    // Restores the earlier runner only if no other runner has replaced this one since.
    if (ui::GetModalRunner() == this) ui::SetModalRunner(previousRunner_);
    draw::SetMeasurer(nullptr);
    // Unlike Drop, deletion here is immediate, and each window is detached from its form first.
    for (auto& [f, w] : windows_) {
        w->Detach();
        delete w;
    }
    windows_.clear();
}

FormWindow* View::WindowOf(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* View::WidgetOf(const ui::Control& c) const {
    FormWindow* w = WindowOf(c.Parent());
    return w ? w->WidgetOf(c) : nullptr;
}

FormWindow* View::Ensure(ui::Form& form) {
    // Idempotent: a form never gets a second window.
    if (FormWindow* w = WindowOf(form)) return w;
    auto* w = new FormWindow(form);
    windows_[&form] = w;
    return w;
}

void View::Drop(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    // The entry is erased before the deferred delete, so WindowOf returns nullptr for this form
    // from now on.
    windows_.erase(it);
    w->Detach();
    w->hide();
    // The window may be the sender of the click that unloaded its form.
    w->deleteLater();
}

void View::OnFormEvent(ui::Form& form, ui::FormEvent e, ui::Control* control) {
    switch (e) {
        case ui::FormEvent::Loaded: Ensure(form); return;
        case ui::FormEvent::Unloaded:
        case ui::FormEvent::Destroyed:
            // Ends the form's nested loop so RunModal's condition is checked again and finds the
            // form no longer loaded.
            if (auto it = loops_.find(&form); it != loops_.end()) it->second->quit();
            Drop(form);
            if (e == ui::FormEvent::Unloaded) {
                SchedulePurge();
                // Only an unload counts, not a destruction, and only when the app has set the
                // flag.
                if (quitWhenNoForms_ && ui::Forms().empty()) QCoreApplication::quit();
            }
            return;
        case ui::FormEvent::Hidden:
            // Falls through to the forwarding below, so the window also learns that it was hidden.
            if (auto it = loops_.find(&form); it != loops_.end()) it->second->quit();
            break;
        default: break;
    }
    // Only Shown creates a missing window; any other event reaches a window only if one already
    // exists.
    if (FormWindow* w = (e == ui::FormEvent::Shown ? Ensure(form) : WindowOf(form))) w->OnFormEvent(e, control);
}

void View::RunModal(ui::Form& form) {
    FormWindow* w = Ensure(form);
    // The form's showing has opened its window modal already; modality can only be set
    // while the window is hidden, so any other window is shown anew.
    if (!w->isVisible() || w->windowModality() != Qt::ApplicationModal) {
        w->hide();
        w->setWindowModality(Qt::ApplicationModal);
        w->OnFormEvent(ui::FormEvent::Shown, nullptr);
    }
    QEventLoop loop;
    loops_[&form] = &loop;
    w->SetModalLoop(&loop);
    while (form.IsLoaded() && form.Visible()) loop.exec();
    loops_.erase(&form);
    // The form may have been unloaded during the loop, and then its window is already gone.
    if (FormWindow* still = WindowOf(form)) {
        still->SetModalLoop(nullptr);
        still->hide();
        still->setWindowModality(Qt::NonModal);
    }
}

void View::SchedulePurge() {
    // Several unloads in one pass share a single purge.
    if (purgePending_) return;
    purgePending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Only from the outermost loop: no handler of an unloaded form is running then.
        if (QThread::currentThread()->loopLevel() > 1) {
            QTimer::singleShot(50, this, [this] {
                purgePending_ = false;
                SchedulePurge();
            });
            return;
        }
        purgePending_ = false;
        ui::PurgeUnloaded();
    });
}

void View::StartClock(int resolutionMs) {
    elapsed_.start();
    // Each tick sets the clock to an absolute time rather than adding a step: with a base of 1000
    // and 250 ms elapsed, the clock goes to 1250, so late ticks lose no time.
    clockBase_ = ui::Clock().Now();
    clockTimer_.setInterval(resolutionMs);
    // While the timer is running, a second call only changes the interval and restarts it, without
    // connecting the handler twice.
    if (!clockTimer_.isActive())
        QObject::connect(&clockTimer_, &QTimer::timeout, this, [this] {
            RunForUser([this] { ui::Clock().AdvanceTo(clockBase_ + elapsed_.elapsed()); });
        });
    clockTimer_.start();
}

}  // namespace qtview
