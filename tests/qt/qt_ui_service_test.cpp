#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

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
