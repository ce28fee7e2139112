// The temperature course of one change of state, drawn as segments of at least one
// point interval each.
#include <algorithm>
#include <cmath>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/transient/graph_plot_line.h"
#include "engines/transient/stepping.h"
#include "engines/transient/transient_messages.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "frame/physical_ranges.h"
#include "platform/vb/vb_math.h"

namespace {

constexpr double kBand = 0.02;  // W/m, both modules
constexpr double kStep = 0.01;  // K, both modules

// Uses the same stepping rules as StepTemperature but gathers steps into segments of at least
// interval seconds. Each segment is drawn as one line from the previous segment's end temperature
// to the current one. After the equilibrium, flat segments fill the rest of the period.
void Curve(transient::StepModel& model, McThetaInput& mc, double Tmin, draw::Surface& target, int16_t& code,
           int16_t k, double offset, double interval, double& xScale, double& yScale, int32_t& colour) {
    // With keepDiameter set, the diameter stored for the run is preserved.
    TS_MC_Daten_fuellen(mc, true);
    // The first change of state starts at state 0. Each later one starts from the previous
    // change's temperature.
    const double T0 = k == 1 ? Zustand0_Temp : Zustand16(k - 1).Temp;
    const ChangeOfState& z = Zustand16(k);
    // The minute field is truncated to an integer. Example: 2 min and 30 s give D = 150 s.
    const double D = static_cast<int32_t>(z.min) * 60 + z.sec;
    const double I = z.Strom;

    double T = T0, t = 0.0, Tp = T0, P = 0.0;
    if (!model.Surplus(I, T0, P)) return;  // the term has reported itself: nothing drawn
    double step = 0.0;
    if (P > kBand) step = kStep;
    else if (P < -kBand) step = -kStep;
    else t = D;  // steady: nothing drawn
    const bool heating = step > 0.0;
    bool held = false;  // past the equilibrium the temperature holds
    int32_t n = 0;
    for (;;) {
        double a = 0.0;
        do {
            // The period check comes before each step, so a segment still shorter than interval
            // when the period ends is not drawn.
            if (t >= D) return;
            double delta;
            if (held) {
                // A non-positive or NaN interval would never complete a held segment, so drawing
                // stops.
                if (!(interval > 0.0)) return;
                delta = interval - a;
            } else {
                // The step limit is the same shared constant as in the stepping runs, so drawing
                // stops where a run would report StepLimit.
                if (n >= transient::kTemperatureStepLimit) return;
                ++n;
                const double Tn = T + step;
                // no course beyond the highest conductor temperature (the run stops there too)
                if (Tn > physikalisch::Hoechste_Leitertemperatur) return;
                double C = 0.0;
                if (!model.Step(I, Tn, heating ? n : -n, C, P)) return;
                if (heating ? !(P > 0.0) : !(P < 0.0)) {
                    held = true;
                    if (!(interval > 0.0)) return;
                    delta = interval - a;
                } else {
                    T = Tn;
                    delta = std::fabs(vb::Div(C * step, P));
                }
            }
            t += delta;
            a += delta;
        } while (a < interval);
        // Both x ends are clamped to D and shifted by offset, placing the change of state along
        // the time axis. The y values are taken relative to the axis minimum.
        double x0 = std::min(t - a, D) + offset, x1 = std::min(t, D) + offset;
        double y0 = Tp - Tmin, y1 = T - Tmin;
        TS_G04_graph_plot_line(target, code, x0, x1, y0, y1, xScale, yScale, colour);
        Tp = T;
    }
}

}  // namespace

void TS_S020_CigreTB207_temp_strom_transient_state_temp_graph(draw::Surface& target, int16_t& code, int16_t& k,
                                                              double& offset, double& interval, double& xScale,
                                                              double& yScale, int32_t& colour) {
    static const std::string P = "TS_S020_CigreTB207_temp_strom_transient_state_temp_graph";
    try {
        // A fresh model per curve takes its fixed terms from the current record. Its Finish is a
        // no-op, so none is called.
        transient::Tb207StepModel model;
        Curve(model, TS_CigreTB207_MC_Daten, TS_Graph_Skala.Temp_Achse_min, target, code, k, offset, interval, xScale,
              yScale, colour);
    } catch (const vb::VbError& e) {
        transient::TransientErrorHandler(e, P, ST_CigreTB207_Fehlertext, transient::HandlerKind::Curve);
    }
}

void TS_S020_cigreTB601_temp_strom_transient_state_temp_graph(draw::Surface& target, int16_t& code, int16_t& k,
                                                              double& offset, double& interval, double& xScale,
                                                              double& yScale, int32_t& colour) {
    static const std::string P = "TS_S020_cigreTB601_temp_strom_transient_state_temp_graph";
    try {
        transient::Tb601StepModel model;
        // The fresh model is reset explicitly, and Finish afterwards restores the records if the
        // last point came from kept terms.
        model.Reset();
        Curve(model, TS_CigreTB601_MC_Daten, TS_Graph_Skala_TB601.Temp_Achse_min, target, code, k, offset, interval,
              xScale, yScale, colour);
        model.Finish();
    } catch (const vb::VbError& e) {
        transient::TransientErrorHandler(e, P, ST_CigreTB601_Fehlertext, transient::HandlerKind::Curve);
    }
}
