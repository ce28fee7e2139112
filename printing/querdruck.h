#pragma once
// The landscape printouts: the steady diagram (print kind 2), the transient diagram (3)
// and the transient table (4), and the print commands of the windows that offer them.
#include <cstdint>

#include "platform/draw/surface.h"

void S02_Print_Graph_Steady(draw::Surface& ausgabe);
void S03_Print_Tab_transient_Cigre207_601_TBB(draw::Surface& ausgabe);
// zielcode: 2 preview, 3 printer; handed on to the curve routines.
void S04_Print_Graph_transient_Cigre207_601_TBB(draw::Surface& ausgabe, int16_t& zielcode);

// Registers the three printouts with the print dispatcher and the preview.
void Querformat_Ausdrucke_anmelden();

// A print command: sets Druckart, then shows the preview modally (Druckvorschau 1) or
// prints through the dispatcher (Druckvorschau 2, Druckziel 1).
void Querformat_drucken(int16_t druckart);
