#include "platform/draw/plot.h"

namespace draw {

namespace {
double ClampX(double x, const PlotFrame& f) {
    if (x > f.right) return f.right;
    if (x < f.left) return f.left;
    return x;
}
double ClampY(double y, const PlotFrame& f) {
    if (y > f.bottom) return f.bottom;
    if (y < f.top) return f.top;
    return y;
}
}  // namespace

void PlotClampedLine(Surface& surface, double x1, double y1, double x2, double y2, const PlotFrame& frame,
                     int32_t color) {
    surface.Line(ClampX(x1, frame), ClampY(y1, frame), ClampX(x2, frame), ClampY(y2, frame), color);
}

}  // namespace draw
