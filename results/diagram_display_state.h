#pragma once
// The display colours of the diagram windows under the names the windows use: they
// are the diagram colour variables of the global calculation state.
#include <cstdint>

#include "frame/mod01_ranges_print_batch.h"

// Background of a diagram window and its pictures.
inline int32_t& Diagramm_Hintergrundfarbe = Diagramm_Farbe_Hintergrund;
// Axes, ticks, scale, legend and condition texts.
inline int32_t& Diagramm_Linienfarbe = Diagramm_Farbe_Linien;
