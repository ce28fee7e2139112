// Dialogs whose window goes: a message box, an input box or a file dialog running while
// its window's form is unloaded goes with the window and answers as cancelled; a window
// already taken off the screen (deleted by the view a moment later) takes no dialog with
// it; and a form destroyed while its window shows it lets go of every control and menu
// item as they are destroyed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "platform/system/ui_service.h"
#include "platform/ui/ui.h"
#include "qt/form_window.h"
#include "qt/qt_ui_service.h"
#include "qt/view.h"
#include "qt_app.h"
#include "support/temp_dir.h"

namespace {

using qt_test::App;

// A window whose controls are its members, as the program's windows have them: they are
// destroyed before the form's own destructor runs.
class OwnerForm : public ui::Form {
public:
    OwnerForm() : ui::Form("frmOwner") {
        Move(600, 900, 6000, 4000);
        mnuFile.SetCaption("&Datei");
        mnuOpen.SetCaption("Ö&ffnen");
        mnuOpen.SetContainer(&mnuFile);
        mnuClose.SetCaption("&Schließen");
        mnuClose.SetContainer(&mnuFile);
        Text1.Move(240, 240, 2400, 315);
        Command1.Move(240, 720, 1200, 375);
        Command1.SetCaption("OK");
    }
    ui::Menu mnuFile{this, "mnuFile"};
    ui::Menu mnuOpen{this, "mnuOpen"};
    ui::Menu mnuClose{this, "mnuClose"};
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};
};

// Runs the event loop until the condition holds; bounded by a count a working program
// beats by far.
bool Until(const std::function<bool()>& condition) {
    for (int i = 0; i < 3000 && !condition(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return condition();
}

QDialog* RunningDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// One kind of dialog: how the program runs it (its answer as text), what it answers
// cancelled, and a user's answer given in the dialog with what the program then gets.
struct DialogKind {
    const char* name;
    std::function<std::string(qtview::QtUiService&, const std::string& dir)> run;
    std::string cancelled;
    std::function<void(QDialog&)> answer;
    std::function<std::string(const std::string& dir)> answered;
};

const std::vector<DialogKind>& Kinds() {
    static const std::vector<DialogKind> kinds{
        {"message box",
         [](qtview::QtUiService& ui, const std::string&) {
             return std::to_string(ui.MsgBox("Weiter?", sys::vbYesNo + sys::vbQuestion, "KYT"));
         },
         std::to_string(sys::vbNo),
         [](QDialog& d) { static_cast<QMessageBox&>(d).button(QMessageBox::Yes)->click(); },
         [](const std::string&) { return std::to_string(sys::vbYes); }},
        {"input box",
         [](qtview::QtUiService& ui, const std::string&) {
             return ui.InputBox("Kennung:", "KYT", "alt").value_or("<none>");
         },
         "<none>",
         [](QDialog& d) {
             static_cast<QInputDialog&>(d).setTextValue("KeepMe");
             d.accept();
         },
         [](const std::string&) { return std::string("KeepMe"); }},
        {"file dialog",
         [](qtview::QtUiService& ui, const std::string& dir) {
             sys::FileDialogRequest r;
             r.save = true;
             r.title = "Datenbank speichern unter";
             r.filter = "Access-database (*.mdb)";
             r.filterIndex = 1;
             r.defaultExt = "mdb";
             r.initDir = dir;
             return ui.FileDialog(r).value_or("<none>");
         },
         "<none>",
         [](QDialog& d) {
             static_cast<QFileDialog&>(d).selectFile("neu.mdb");
             d.accept();
         },
         [](const std::string& dir) { return dir + "/neu.mdb"; }},
    };
    return kinds;
}

class QtDialogWindow : public ::testing::Test {
protected:
    void SetUp() override { App(); }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A form shown in its window, that window the active one.
    std::unique_ptr<OwnerForm> ShownForm() {
        auto form = std::make_unique<OwnerForm>();
        form->Show();
        QWidget* window = view.WindowOf(*form);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(Until([&] { return QApplication::activeWindow() == window; }));
        return form;
    }

    sys::RecordingUi recorder;
    qtview::View view;
    qtview::QtUiService service;
    testing_support::TempDir dir;
};

TEST_F(QtDialogWindow, ADialogWhoseFormIsUnloadedWhileItRunsGoesWithItsWindowAndAnswersCancelled) {
    for (const DialogKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<OwnerForm> form = ShownForm();
        QWidget* const owner = view.WindowOf(*form);
        QPointer<QWidget> window = owner;
        QWidget* parent = nullptr;
        int leftOpen = 0;
        QObject timers;  // ends the timers with the case: a late one would act on the next
        QTimer::singleShot(0, &timers, [&] {
            QDialog* d = RunningDialog();
            ASSERT_NE(d, nullptr);
            parent = d->parentWidget();
            form->Unload();  // as a timer of the program or another window's code does
            QTimer::singleShot(100, &timers, [&] {
                // The window's deletion, if the loop has not come to it yet (a busy machine).
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // A dialog its window did not take away is closed here, so the test never hangs.
                if (QDialog* still = RunningDialog()) {
                    ++leftOpen;
                    still->reject();
                }
            });
        });
        EXPECT_EQ(kind.run(service, dir.path().string()), kind.cancelled);
        EXPECT_EQ(parent, owner);
        EXPECT_FALSE(form->IsLoaded());
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(leftOpen, 0);
        EXPECT_EQ(RunningDialog(), nullptr);
    }
}

TEST_F(QtDialogWindow, AWindowTakenOffTheScreenTakesNoDialogWithItAndTheUserStillAnswers) {
    for (const DialogKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        auto form = std::make_unique<OwnerForm>();
        form->Show();
        QPointer<QWidget> window = view.WindowOf(*form);
        // Unloaded before the window system made the window active: the view hides it now
        // and deletes it once an event loop runs (the dialog's), and the late activation
        // leaves it the active window meanwhile.
        form->Unload();
        ASSERT_TRUE(Until([&] { return QApplication::activeWindow() == window; }));
        ASSERT_FALSE(window.isNull());
        ASSERT_FALSE(window->isVisible());
        QWidget* parent = window.data();
        bool answered = false;
        QObject timers;
        int tries = 0;
        std::function<void()> answer = [&] {
            // The user answers after the window went.
            if (!window.isNull() && ++tries < 1000) {
                QTimer::singleShot(10, &timers, answer);
                return;
            }
            QDialog* d = RunningDialog();
            ASSERT_NE(d, nullptr);
            parent = d->parentWidget();
            kind.answer(*d);
            answered = true;
        };
        QTimer::singleShot(0, &timers, answer);
        EXPECT_EQ(kind.run(service, dir.path().string()), kind.answered(dir.path().string()));
        EXPECT_TRUE(answered);
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(parent, nullptr);
    }
}

TEST_F(QtDialogWindow, AFormDestroyedWhileItsWindowShowsItLetsGoOfEveryControlAsItGoes) {
    std::unique_ptr<OwnerForm> form = ShownForm();
    QPointer<qtview::FormWindow> window = view.WindowOf(*form);
    ASSERT_FALSE(window.isNull());
    QPointer<QAction> open = window->ActionOf(form->mnuOpen);
    QPointer<QAction> close = window->ActionOf(form->mnuClose);
    ASSERT_TRUE(open && close);
    ASSERT_TRUE(open->isVisible() && close->isVisible());
    QPointer<QWidget> text = window->WidgetOf(form->Text1);
    ASSERT_FALSE(text.isNull());

    // Destroyed while loaded and shown: each member control tells the window as it goes,
    // and the window takes its item off the menu before the control is gone.
    form.reset();
    ASSERT_TRUE(open && close);
    EXPECT_FALSE(open->isVisible());
    EXPECT_FALSE(close->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(text.isNull());
}

}  // namespace
