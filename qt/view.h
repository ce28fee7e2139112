#pragma once
// The generic Qt view: it gives every loaded form of the control model a window,
// runs modal forms in nested event loops, drives the model's timers from a real clock
// and measures text with real fonts.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <map>

#include "platform/ui/form.h"

namespace qtview {

class FormWindow;

class View : public QObject, public ui::ModalRunner {
public:
    View();
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The window of a loaded form, or nullptr.
    FormWindow* WindowOf(const ui::Form& form) const;
    // The widget showing a control, or nullptr.
    QWidget* WidgetOf(const ui::Control& control) const;

    // Shows the form in its window and runs a nested event loop until the model hides
    // or unloads it; the other windows take no input meanwhile.
    void RunModal(ui::Form& form) override;

    // The program ends when its last form is unloaded (the app sets this).
    void SetQuitWhenNoForms(bool v) { quitWhenNoForms_ = v; }
    // Drives ui::Clock() from real time (the app starts it; tests advance the clock themselves).
    void StartClock(int resolutionMs = 10);

private:
    void OnFormEvent(ui::Form& form, ui::FormEvent e, ui::Control* control);
    FormWindow* Ensure(ui::Form& form);
    void Drop(ui::Form& form);
    void SchedulePurge();

    std::map<const ui::Form*, FormWindow*> windows_;
    std::map<const ui::Form*, QEventLoop*> loops_;
    int observer_ = 0;
    ui::ModalRunner* previousRunner_ = nullptr;
    bool quitWhenNoForms_ = false;
    bool purgePending_ = false;
    QTimer clockTimer_;
    QElapsedTimer elapsed_;
    int64_t clockBase_ = 0;
};

}  // namespace qtview
