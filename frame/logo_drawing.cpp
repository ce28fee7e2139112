/*
 * Draws the emblem: two filled blue masts inside a margin of a tenth of the shorter side, each at
 * least 30 wide. A red curve of 24 straight segments runs between the masts' inner top corners.
 */
#include "frame/logo_drawing.h"

#include <algorithm>

#include "platform/draw/color.h"
#include "platform/draw/surface.h"

void Logo_zeichnen(draw::Surface& flaeche, double breite, double hoehe) {
    const int32_t blau = draw::RGB(0, 51, 153);
    const int32_t rot = draw::RGB(200, 16, 46);
    const double rand = std::min(breite, hoehe) * 0.1;
    const double mast = std::max(30.0, breite * 0.02);
    const double links = rand, rechts = breite - rand - mast;
    const double oben = rand, unten = hoehe - rand;
    // The two masts.
    flaeche.Line(links, oben, links + mast, unten, blau, draw::LineKind::BoxFill);
    flaeche.Line(rechts, oben, rechts + mast, unten, blau, draw::LineKind::BoxFill);
    // The conductor: a parabola through both mast tops, sagging gently.
    const double x0 = links + mast, x1 = rechts;
    // Example for 1000 by 500: margin 50, mast 30, span 80 to 920, sag min(133.3, 100.8) = 100.8,
    // deepest at t = 0.5.
    const double durchhang = std::min((unten - oben) / 3, (x1 - x0) * 0.12);
    flaeche.DrawWidth = 3;
    flaeche.CurrentX = x0;
    flaeche.CurrentY = oben;
    constexpr int schritte = 24;
    for (int i = 1; i <= schritte; ++i) {
        const double t = static_cast<double>(i) / schritte;
        flaeche.LineTo(x0 + t * (x1 - x0), oben + 4 * durchhang * t * (1 - t), rot);
    }
    // Restores the line width so later drawing on the same surface is thin again.
    flaeche.DrawWidth = 1;
}
