/*
 * Drives the Qt user-interface service offscreen and answers its modal boxes the way a user would.
 * Each box test queues a zero-delay timer before making the blocking call. The timer fires inside
 * the box's own event loop, finds the visible QMessageBox among the top-level widgets and closes
 * it with a key or a button. The answer then comes back as the call's return value or, for the
 * range warning, in MsgBox_Antwort. Further tests cover Qt's button texts following the program's
 * language, file-filter and line-break conversion, and the printer list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "engines/steady/range_question.h"
#include "frame/mod01.h"
#include "qt/qt_convert.h"
#include "qt/qt_translations.h"
#include "qt/qt_ui_service.h"
#include "qt_app.h"

namespace {

using qt_test::App;

// Closes the next message box the way a user does: Escape, or a click on a button.
void CloseNextBox(int key) {
    // A zero-delay single shot runs only once an event loop spins, which here is the modal loop of
    // the box the caller opens next. It must therefore be queued before the call, and it closes
    // only the first visible box it finds.
    QTimer::singleShot(0, [key] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                // Any key other than Escape means a click on Yes. reject() is what Escape does to
                // a box.
                if (key == Qt::Key_Escape) box->reject();
                else box->button(QMessageBox::Yes)->click();
                return;
            }
        }
    });
}

}  // namespace

TEST(QtUiService, EscapeOnAYesNoQuestionAnswersNo) {
    App();
    qtview::QtUiService ui;
    CloseNextBox(Qt::Key_Escape);
    // The box has only Yes and No and no Cancel, yet Escape still has to come back as vbNo.
    EXPECT_EQ(ui.MsgBox("Quit?", sys::vbYesNo + sys::vbQuestion, "t"), sys::vbNo);
    CloseNextBox(Qt::Key_Yes);
    EXPECT_EQ(ui.MsgBox("Quit?", sys::vbYesNo + sys::vbQuestion, "t"), sys::vbYes);
}

// A range warning of a calculation in the real box: No is its default button, and Enter
// answers No, so the program goes on.
TEST(QtUiService, EnterOnARangeWarningOfACalculationAnswersNo) {
    App();
    // If the answer were Yes, the overridden EndProgram would throw ProgramEnd. EXPECT_NO_THROW
    // below therefore proves that the program goes on.
    struct Service : qtview::QtUiService {
        [[noreturn]] void EndProgram() override { throw sys::ProgramEnd{}; }
    } ui;
    // Programm_beenden_fragen reaches the box through the service registered here. The
    // registration is undone after the call, so nothing keeps pointing at this local object.
    sys::SetUi(&ui);
    bool noIsDefault = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
                // The Return key is sent to the box itself and not to a button, so whichever
                // button is the default answers.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box, &enter);
            }
    });
    Meldungstext = "Reynolds number is bigger than 50000 .\r\nDo you want to close the application ?";
    EXPECT_NO_THROW(Programm_beenden_fragen("Funktion: ST_F03_CigreTB207_PC_steady"));
    sys::SetUi(nullptr);
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(MsgBox_Antwort, sys::vbNo);
}

TEST(QtUiService, QtsOwnButtonsFollowTheProgramsLanguage) {
    App();
    ASSERT_TRUE(std::filesystem::exists(qtview::QtTranslationsFolder() + "/qtbase_de.qm"))
        << "Qt's translations are missing (Debian package qt6-translations-l10n)";
    qtview::QtUiService ui;
    int lang = 1;
    // The callback is read again for every box: changing lang between rows switches the button
    // texts. Here 1 gives German and 2 gives English.
    ui.FollowLanguage([&lang] { return lang; });
    struct Row {
        int lang;
        const char* yes;
        const char* no;
    };
    // The last row goes back to 1, which checks that switching back works too and not only the
    // first switch.
    for (const Row r : {Row{1, "&Ja", "&Nein"}, Row{2, "&Yes", "&No"}, Row{1, "&Ja", "&Nein"}}) {
        SCOPED_TRACE(r.lang);
        lang = r.lang;
        QString yes, no;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    yes = box->button(QMessageBox::Yes)->text();
                    no = box->button(QMessageBox::No)->text();
                    box->reject();
                }
        });
        // The timer rejects the box, which counts as No.
        EXPECT_EQ(ui.MsgBox("?", sys::vbYesNo, "t"), sys::vbNo);
        EXPECT_EQ(yes, r.yes);
        EXPECT_EQ(no, r.no);
    }
    // The file dialog's own texts come from the same catalogue.
    lang = 1;
    EXPECT_TRUE(qtview::UseQtLanguage(lang));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Öffnen");
    EXPECT_TRUE(qtview::UseQtLanguage(2));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
}

TEST(QtUiService, ConvertsFileFilters) {
    EXPECT_EQ(qtview::QtFilterFromVb("Access (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*"),
              "Access (*.mdb);;Alle Dateien (*)");
    EXPECT_EQ(qtview::QtFilterFromVb("Excel (*.xls;*.xlsx)|*.xls;*.xlsx"), "Excel (*.xls *.xlsx)");
}

TEST(QtConvert, EveryLineBreakFormIsOneBreak) {
    struct Case { const char* in; const char* out; };
    // A "\n\r" pair is also one break. "\n\r\n\r" yields two breaks, so each pair counts once, in
    // either order.
    for (Case c : {Case{"a\r\nb", "a\nb"}, Case{"a\n\rb", "a\nb"}, Case{"a\rb", "a\nb"}, Case{"a\nb", "a\nb"},
                   Case{"a\n\r\n\rb", "a\n\nb"}, Case{"a\r\n\r\nb", "a\n\nb"}, Case{"a\n\nb", "a\n\nb"}}) {
        EXPECT_EQ(qtview::FromCrLf(c.in).toStdString(), c.out) << c.in;
    }
}

TEST(QtUiService, ListsAPdfPrinterWhenNoneIsInstalled) {
    qtview::QtUiService ui;
    const auto names = ui.PrinterNames();
    ASSERT_FALSE(names.empty());
    // Even on a machine with no printer installed the list is not empty and a default name exists.
    EXPECT_FALSE(ui.DefaultPrinterName().empty());
}
