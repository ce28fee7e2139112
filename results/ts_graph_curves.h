#pragma once
// The curves of the transient diagram on the diagram window (target code 1), the print
// preview (2) or the printer (3): the current step curve and the temperature course
// over the changes of state, one twin per transient module. They read the scales the
// caption routine left in TS_Graph_Skala / TS_Graph_Skala_TB601 and erase nothing.
#include <cstdint>

#include "platform/draw/surface.h"

void TS_G03_CigreTB207_graph_current_curve(draw::Surface& target, int16_t& code);
void TS_G03_CigreTB601_graph_current_curve(draw::Surface& target, int16_t& code);
void TS_G02_CigreTB207_graph_temperature_curve(draw::Surface& target, int16_t& code);
void TS_G02_CigreTB601_graph_temperature_curve(draw::Surface& target, int16_t& code);
