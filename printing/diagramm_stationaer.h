#pragma once
// The two halves of the steady diagram printout: axes, ranges and labels; curves, legend
// columns and the condition line.
#include <string>

#include "platform/draw/surface.h"

namespace stdiagramm {

// The no-result mark of the Webs and Kirn temperature searches. Such a value is missing,
// not a temperature: it takes no part in a range and breaks a curve.
constexpr double Kein_Ergebnis = 9999;
bool Fehlt(double temperatur);

// Axes, ticks, auxiliary lines, x labels, the range pass, y labels, unit lines and
// captions. False when a Cigre engine found no result at an end of the range: the
// failure has been reported and the steady diagram window unloaded.
bool Achsen_und_Bereich(draw::Surface& s);
// The y axis's caption above the axis: "T / °C" over temperatures, "I / A" over
// currents; bold, centred on kAchsentitel_x.
std::string Achsentitel_y();
inline constexpr int kAchsentitel_x = 1200;
inline constexpr double kAchsentitel_schrift = 8;
// Whether the range pass found a range with a span (the curves need one).
bool Bereich_brauchbar();

// The curves of every selected method, their wind-speed labels and line samples, and the
// method names under the label columns. The labels keep inside their columns: all set
// smaller alike, then a label too wide even so on two lines.
void Kurven(draw::Surface& s);

// The condition line; its temperature part is prepared before the range pass.
void Temperaturteil_vorbereiten();
void Bedingungszeile(draw::Surface& s);

}  // namespace stdiagramm
