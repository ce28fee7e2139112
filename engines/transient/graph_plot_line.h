#pragma once
// One segment of a transient diagram curve, in seconds and in units above the axis
// minimum, on the diagram window (code 1), the preview picture (2) or the printer (3).
// Shared by the engines' temperature curves and the diagram's current curves.
#include <cstdint>

#include "platform/draw/surface.h"

void TS_G04_graph_plot_line(draw::Surface& target, int16_t& code, double& x0, double& x1, double& y0, double& y1,
                            double& xScale, double& yScale, int32_t& colour);
