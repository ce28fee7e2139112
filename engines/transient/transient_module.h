#pragma once
// The transient runs: up to six changes of state of the conductor temperature by
// Cigre TB 207 / tubular busbar or by Cigre TB 601, the TATL search of the transient
// Excel batch, the times display and the temperature curves.
#include <cstdint>

#include "engines/transient/graph_scale.h"
#include "engines/transient/heat_capacity.h"
#include "engines/transient/start_values.h"
#include "frame/change_of_state.h"
#include "platform/draw/surface.h"

// Computes the open quantity of every change of state of Zustand16 from
// Zustand0_Temp / Zustand0_Strom, with the heat balance that the last steady run of the
// module left in its input record; then shows the results on Form1.
void TS_S01_CigreTB207_temp_strom_transient_state();
void TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();

// The TATL current of one row and preload of the transient Excel batch into
// Excel_trans_PATL_Werte(Excel_trans_PATL_Index): the current per sub-conductor, or
// 1 (a trial run did not finish), 2 (the limit is not bracketed), 3 (100 iterations).
void TS_S01_CigreTB601_temp_strom_transient_state_Excel();
// The code of that last call (0 = a current was found), so that a code is never taken
// for a small current.
extern int16_t TS_Excel_Code;

// Writes the computed quantities into Z1_Strom .. Z6_sec and the transient fields of
// Form1, and the elapsed times into Label18(1..6).
void TS_S03_CigreTB207_display_state_times();
void TS_S03_CigreTB601_display_state_times();

// Draws the temperature course of change of state k from time offset on (s), one
// segment per point interval (s), through TS_G04_graph_plot_line.
void TS_S020_CigreTB207_temp_strom_transient_state_temp_graph(draw::Surface& target, int16_t& code, int16_t& k,
                                                              double& offset, double& interval, double& xScale,
                                                              double& yScale, int32_t& colour);
void TS_S020_cigreTB601_temp_strom_transient_state_temp_graph(draw::Surface& target, int16_t& code, int16_t& k,
                                                              double& offset, double& interval, double& xScale,
                                                              double& yScale, int32_t& colour);
