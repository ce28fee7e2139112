#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "qt/qt_convert.h"
#include "qt/qt_ui_service.h"
#include "qt_app.h"

namespace {

using qt_test::App;

// Closes the next message box the way a user does: Escape, or a click on a button.
void CloseNextBox(int key) {
    QTimer::singleShot(0, [key] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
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
    EXPECT_EQ(ui.MsgBox("Quit?", sys::vbYesNo + sys::vbQuestion, "t"), sys::vbNo);
    CloseNextBox(Qt::Key_Yes);
    EXPECT_EQ(ui.MsgBox("Quit?", sys::vbYesNo + sys::vbQuestion, "t"), sys::vbYes);
}

TEST(QtUiService, ConvertsFileFilters) {
    EXPECT_EQ(qtview::QtFilterFromVb("Access (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*"),
              "Access (*.mdb);;Alle Dateien (*)");
    EXPECT_EQ(qtview::QtFilterFromVb("Excel (*.xls;*.xlsx)|*.xls;*.xlsx"), "Excel (*.xls *.xlsx)");
}

TEST(QtConvert, EveryLineBreakFormIsOneBreak) {
    struct Case { const char* in; const char* out; };
    for (Case c : {Case{"a\r\nb", "a\nb"}, Case{"a\n\rb", "a\nb"}, Case{"a\rb", "a\nb"}, Case{"a\nb", "a\nb"},
                   Case{"a\n\r\n\rb", "a\n\nb"}, Case{"a\r\n\r\nb", "a\n\nb"}, Case{"a\n\nb", "a\n\nb"}}) {
        EXPECT_EQ(qtview::FromCrLf(c.in).toStdString(), c.out) << c.in;
    }
}

TEST(QtUiService, ListsAPdfPrinterWhenNoneIsInstalled) {
    qtview::QtUiService ui;
    const auto names = ui.PrinterNames();
    ASSERT_FALSE(names.empty());
    EXPECT_FALSE(ui.DefaultPrinterName().empty());
}
