#pragma once
// The display colours of the diagram windows under the names the windows use: they
// are the diagram colour variables of the global calculation state.
#include <cstdint>

#include "frame/mod01_program.h"
#include "frame/mod01_ranges_print_batch.h"

// Background of a diagram window and its pictures.
inline int32_t& Diagramm_Hintergrundfarbe = Diagramm_Farbe_Hintergrund;
// Axes, ticks, scale, legend and condition texts.
inline int32_t& Diagramm_Linienfarbe = Diagramm_Farbe_Linien;

// The background button of both diagram windows: white ground with black lines, or back
// to the black ground with white lines; the auxiliary lines stay grey. True: now white.
inline bool Diagramm_Hintergrund_wechseln() {
    const bool hell = Diagramm_Hintergrund_hell == vbFalse;
    Diagramm_Hintergrund_hell = hell ? vbTrue : vbFalse;
    Diagramm_Hintergrundfarbe = hell ? 0xFFFFFF : 0;
    Diagramm_Linienfarbe = hell ? 0 : 0xFFFFFF;
    Diagramm_Farbe_Hilfslinien = 0x808080;
    return hell;
}
