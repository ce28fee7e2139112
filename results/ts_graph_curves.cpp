// The current step curve and the temperature curve of the transient diagram. Every
// segment goes through TS_G04_graph_plot_line; the temperature course of each change
// of state is recomputed and drawn by the engine's curve routine.
#include "results/ts_graph_curves.h"

#include "engines/transient/graph_plot_line.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "results/frm_graph_unsteady.h"

namespace {

int32_t Dauer(const ChangeOfState& z) { return static_cast<int32_t>(z.min) * 60 + z.sec; }

void Diagrammfenster_auffrischen() {
    if (frm_graph_unsteady* f = ui::LoadedDefault<frm_graph_unsteady>()) f->Refresh();
}

// Dotted steps: a connector at the start of every change of state from the level before
// it, and a level over its duration. A time axis or current axis without span (no
// caption routine has run, or no active change of state) draws nothing.
template <class R>
void Stromkurve(draw::Surface& target, int16_t& code, const R& skala, int32_t farbe) {
    target.DrawStyle = draw::vbDot;
    target.DrawWidth = 1;
    sys::Ui().SetMousePointer(sys::vbHourglass);
    const int32_t gesamt = TS_Graph_Skala.Zeitdauer_gesamt;
    if (gesamt > 0 && skala.Strombereich > 0) {
        double xs = 10000.0 / gesamt, ys = 8000.0 / skala.Strombereich;
        const double unten = skala.Strom_Achse_min;
        // the level before: the initial state, then the last active change of state
        double vorher = Zustand0_Strom - unten;
        bool erster = true;
        double t = 0;
        for (int i = 1; i <= 6; ++i) {
            const ChangeOfState& z = Zustand16(i);
            if (z.merker == 0) continue;
            const int32_t d = Dauer(z);
            t += d;
            double y = z.Strom - unten, x0 = t - d, x1 = t;
            if (erster) {
                double null = 0, y0 = vorher;
                TS_G04_graph_plot_line(target, code, null, null, y0, y, xs, ys, farbe);
            }
            double yh = y;
            TS_G04_graph_plot_line(target, code, x0, x1, y, yh, xs, ys, farbe);
            if (!erster) {
                double xv = x0, yv = y, y0 = vorher;
                TS_G04_graph_plot_line(target, code, xv, xv, yv, y0, xs, ys, farbe);
            }
            vorher = y;
            erster = false;
        }
    }
    Diagrammfenster_auffrischen();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

using Kurvenroutine = void (*)(draw::Surface&, int16_t&, int16_t&, double&, double&, double&, double&, int32_t&);

// The engine's course of every active change of state, each from its start time on,
// with segments of at least a thousandth of the whole duration.
template <class R>
void Temperaturkurve(draw::Surface& target, int16_t& code, const R& skala, int32_t farbe, Kurvenroutine verlauf) {
    // drawn solid on the window as on paper, also after a dotted current curve
    if (frm_graph_unsteady* f = ui::LoadedDefault<frm_graph_unsteady>()) {
        f->Picture1.Surface().DrawWidth = 1;
        f->Picture1.Surface().DrawStyle = draw::vbSolid;
    }
    sys::Ui().SetMousePointer(sys::vbHourglass);
    const int32_t gesamt = TS_Graph_Skala.Zeitdauer_gesamt;
    if (gesamt > 0 && skala.Temperaturbereich > 0) {
        double schritt = gesamt / 1000.0, xs = 10000.0 / gesamt, ys = 8000.0 / skala.Temperaturbereich;
        double t = 0;
        for (int16_t i = 1; i <= 6; ++i) {
            const ChangeOfState& z = Zustand16(i);
            if (z.merker == 0) continue;
            int16_t k = i;
            double start = t;
            verlauf(target, code, k, start, schritt, xs, ys, farbe);
            t += Dauer(Zustand16(i));
        }
    }
    Diagrammfenster_auffrischen();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

bool Hell() { return Diagramm_Hintergrund_hell != vbFalse; }

}  // namespace

void TS_G03_CigreTB207_graph_current_curve(draw::Surface& target, int16_t& code) {
    Stromkurve(target, code, TS_Graph_Skala, 0x0000FF);
}

void TS_G03_CigreTB601_graph_current_curve(draw::Surface& target, int16_t& code) {
    Stromkurve(target, code, TS_Graph_Skala_TB601, 0xFF00FF);
}

void TS_G02_CigreTB207_graph_temperature_curve(draw::Surface& target, int16_t& code) {
    Temperaturkurve(target, code, TS_Graph_Skala, Hell() ? 0xC00000 : 0xFFFFC0,
                    TS_S020_CigreTB207_temp_strom_transient_state_temp_graph);
}

void TS_G02_CigreTB601_graph_temperature_curve(draw::Surface& target, int16_t& code) {
    Temperaturkurve(target, code, TS_Graph_Skala_TB601, Hell() ? 0x008000 : 0x00C000,
                    TS_S020_cigreTB601_temp_strom_transient_state_temp_graph);
}
