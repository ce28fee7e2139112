#pragma once
// The window of one loaded form: a top-level widget with an optional menu bar and a
// client area in which every control's widget sits at its twips geometry.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <map>
#include <memory>

#include "platform/ui/form.h"
#include "qt/control_adapter.h"

class QEventLoop;

namespace qtview {

class FormWindow : public QWidget {
public:
    explicit FormWindow(ui::Form& form);
    ~FormWindow() override;

    ui::Form* Model() const { return form_; }
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    ControlAdapter* AdapterOf(const ui::Control& c) const;
    QWidget* WidgetOf(const ui::Control& c) const;
    QAction* ActionOf(const ui::Menu& m) const;

    // Model events that concern the whole window.
    void OnFormEvent(ui::FormEvent e, ui::Control* control);
    // Lets go of the model (unloaded or destroyed): no observing, no calls into it.
    void Detach();
    // Modal showing: the nested loop to end when the model hides or unloads the form.
    void SetModalLoop(QEventLoop* loop) { modalLoop_ = loop; }

    void AddControl(ui::Control& c);
    void RemoveControl(ui::Control& c);
    void UpdateTabOrder();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SyncForm(ui::Prop p);
    void ApplyGeometry();
    void LayoutClient();
    void BuildMenus();
    void SyncMenu(ui::Menu& m);
    void ShowFromModel();
    void Maximise();
    void RestoreNormalGeometry();
    void ReportSize();
    void ReportSizeLater();

    ui::Form* form_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<const ui::Control*, std::unique_ptr<ControlAdapter>> adapters_;
    struct MenuItem {
        QAction* action = nullptr;  // the item's action (a submenu's menuAction)
        QMenu* menu = nullptr;      // when the item has children
        int observer = 0;
    };
    // By the item as a control: an item being destroyed is found without treating what
    // is left of it as a menu item.
    std::map<const ui::Control*, MenuItem> menus_;
    int observer_ = 0;
    int formObserver_ = 0;
    int syncing_ = 0;
    double extraW_ = 120, extraH_ = 480;  // outer size less the client area, in twips
    double appliedW_ = -1, appliedH_ = -1;
    QRect normalGeometry_;  // outer corner and inner size before the view maximised the window itself
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace qtview
