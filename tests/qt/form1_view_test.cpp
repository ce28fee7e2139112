// The input window in the Qt view: the pointer passing over the line-data frame.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>

#include "input/form1.h"
#include "input/form1_fixture.h"
#include "qt/view.h"
#include "qt_app.h"

namespace {

class Form1Ansicht : public Form1Test {
protected:
    void SetUp() override {
        qt_test::App();
        Form1Test::SetUp();
    }
};

// A point of the widget on which no other widget lies.
std::optional<QPoint> FreieStelle(const QWidget& w) {
    // Scans from the bottom-right corner in 3-pixel steps, so x and y stay at least 1 and at most
    // size minus 3; a 10-pixel-wide widget tries x = 7, 4, 1.
    for (int y = w.height() - 3; y > 0; y -= 3)
        for (int x = w.width() - 3; x > 0; x -= 3)
            if (!w.childAt(x, y)) return QPoint(x, y);
    // Empty when children cover every sampled point.
    return std::nullopt;
}

void Zeiger(QWidget* w, QPoint p) {
    // No button is held, so the widget receives a plain hover move at that point.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(Form1Ansicht, ThePointerOverTheLineDataFrameEmptiesTheConductorRemark) {
    qtview::View view;
    Form1& f = Gezeigt();
    ASSERT_NE(view.WindowOf(f), nullptr);
    QWidget* rahmen = view.WidgetOf(f.Rahmen3);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(rahmen->isVisible());
    const std::optional<QPoint> frei = FreieStelle(*rahmen);
    ASSERT_TRUE(frei);
    Anmerkung = "Testseil";
    f.Bezeichnung17.SetCaption("Testseil");
    // The move lands on the frame itself, as no child covers the chosen point.
    Zeiger(rahmen, *frei);
    EXPECT_EQ(f.Bezeichnung17.Caption(), "");
    // Only the shown caption empties; the remark variable keeps its text.
    EXPECT_EQ(Anmerkung, "Testseil");
}
