#pragma once
// The transient commands' outputs that live in other windows: the transient diagram
// (shown modally) and the printout of the transient table (the preview or the printer
// by Druckvorschau). Empty: the command brings the results up to date and shows nothing.
#include <functional>

extern std::function<void()> Transientdiagramm_zeigen;
extern std::function<void()> Transientergebnisse_drucken;

// The check and the run of the chosen transient method. True when the check passed and
// the run finished every change of state; then the out-of-date notice is hidden.
bool Transient_pruefen_und_rechnen();
