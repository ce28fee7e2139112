#pragma once
// Plotting a curve segment inside a diagram frame.
#include <cstdint>
#include <limits>

#include "platform/draw/surface.h"

namespace draw {

// A diagram frame in twips of the surface. y grows downwards: bottom > top.
struct PlotFrame {
    double right;   // largest x
    double bottom;  // largest y (the lower edge)
    double top;     // smallest y (the upper edge)
    double left = -std::numeric_limits<double>::infinity();  // no left limit unless given
};

// Keeps each end point inside the frame, each coordinate by itself (a y below the lower
// edge becomes the lower edge, else a y above the upper edge becomes the upper edge), and
// draws the segment with the surface's current DrawWidth and DrawStyle. A segment that
// leaves the frame is thus drawn along the border rather than cut off.
void PlotClampedLine(Surface& surface, double x1, double y1, double x2, double y2, const PlotFrame& frame,
                     int32_t color);

}  // namespace draw
