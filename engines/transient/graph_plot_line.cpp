#include "engines/transient/graph_plot_line.h"

#include "engines/transient/graph_scale.h"
#include "platform/draw/color.h"
#include "platform/draw/plot.h"

TS_Graph_Skala_Typ TS_Graph_Skala;
TS_Graph_Skala_TB601_Typ TS_Graph_Skala_TB601;

void TS_G04_graph_plot_line(draw::Surface& target, int16_t& code, double& x0, double& x1, double& y0, double& y1,
                            double& xScale, double& yScale, int32_t& colour) {
    // window: time 0 at x 650, axis minimum at y 8200; paper: 1200 and 9600
    const bool window = code == 1;
    const double left = window ? 650.0 : 1200.0;
    const double base = window ? 8200.0 : 9600.0;
    const draw::PlotFrame frame{window ? 10600.0 : 11200.0, window ? 8160.0 : 9560.0, window ? 220.0 : 1620.0};
    target.DrawWidth = 1;
    const int32_t c = window ? colour : draw::vbWindowText;
    draw::PlotClampedLine(target, x0 * xScale + left, base - y0 * yScale, x1 * xScale + left, base - y1 * yScale,
                          frame, c);
}
