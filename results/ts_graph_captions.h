#pragma once
// The caption and scale routine of the transient diagram, one twin per transient
// module: resets the diagram colours, fills the legend, sizes and centres the window,
// sets up grid and axes, and derives the time, current and temperature scales from the
// change-of-state table into TS_Graph_Skala (time fields, and the current and
// temperature fields of TB 207 / tubular busbar) or TS_Graph_Skala_TB601. Runs when
// frm_graph_unsteady loads; draws no curve.
#include "engines/transient/graph_scale.h"
#include "frame/change_of_state.h"

void TS_G01_CigreTB207_graph_captions();
void TS_G01_CigreTB601_graph_captions();

// A value axis from the initial value and one field of the active changes of state of
// Zustand16. All values equal give 0 .. twice the value; where that has no span either
// (a value of 0 or below) the axis becomes 2 × value .. 0, or 0 .. 1 for 0, so that every
// axis has a positive span.
struct TS_Achse {
    double min, max, bereich, einheit;  // einheit: one labelled division, bereich / 8
};
TS_Achse TS_Achse_bilden(double startwert, double ChangeOfState::*feld);
