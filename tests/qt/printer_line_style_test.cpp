// Dashed and dotted lines at the printer's resolution: the steady diagram printout tells
// its methods apart only by the line style, so the dashes must stay visible on paper.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "platform/draw/surface.h"
#include "qt/painter_surface.h"
#include "qt_app.h"

namespace {

// Lengths of the inked and the blank runs along row y, in pixels, from the first ink.
struct Runs {
    std::vector<int> ink, blank;
};

Runs Row(const QImage& img, int y) {
    Runs r;
    bool started = false, inked = false;
    int len = 0;
    for (int x = 0; x < img.width(); ++x) {
        const bool dark = img.pixelColor(x, y).lightness() < 128;
        if (!started) {
            if (!dark) continue;
            started = inked = true;
        }
        if (dark == inked) {
            ++len;
            continue;
        }
        (inked ? r.ink : r.blank).push_back(len);
        inked = dark;
        len = 1;
    }
    return r;
}

// One inch of line in the given style at the scale, without smoothing.
QImage Line(const qtview::PaintScale& s, int drawStyle, int px) {
    QImage img(px + 40, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    qtview::PaintLine(p, s, 20 / s.x, 10 / s.y, (20 + px) / s.x, 10 / s.y, draw::vbBlack, 1, drawStyle,
                      draw::LineKind::Line, draw::vbFSTransparent, draw::vbBlack);
    return img;
}

TEST(PrinterLineStyle, DashesOnThePrinterAreAsLongAsOnTheScreen) {
    qt_test::App();
    const double dpi = qtview::PrinterSurface::kResolution;
    const qtview::PaintScale printer = qtview::PaintScale::ForDpi(dpi, dpi);
    const double step = dpi / 96;  // one screen pixel on paper: 6.25 dots at 600 dpi
    const struct {
        int style;
        double dash, gap;  // in screen pixels
    } styles[] = {{draw::vbDash, 4, 2}, {draw::vbDot, 1, 2}, {draw::vbDashDot, 4, 2}};
    for (const auto& st : styles) {
        SCOPED_TRACE(st.style);
        const Runs r = Row(Line(printer, st.style, static_cast<int>(dpi)), 10);
        ASSERT_GE(r.ink.size(), 10u) << "a line of an inch holds many dashes";
        ASSERT_GE(r.blank.size(), 10u);
        EXPECT_NEAR(r.ink[0], st.dash * step, 2);
        EXPECT_NEAR(r.blank[0], st.gap * step, 2);
    }
    const Runs solid = Row(Line(printer, draw::vbSolid, static_cast<int>(dpi)), 10);
    EXPECT_TRUE(solid.blank.empty());
    EXPECT_EQ(solid.ink.size(), 1u);
}

TEST(PrinterLineStyle, TheScreenKeepsItsPixelPattern) {
    qt_test::App();
    const Runs r = Row(Line(qtview::PaintScale::ForDpi(96), draw::vbDash, 96), 10);
    ASSERT_GE(r.ink.size(), 10u);
    EXPECT_NEAR(r.ink[0], 4, 1);
    EXPECT_NEAR(r.blank[0], 2, 1);
}

}  // namespace
