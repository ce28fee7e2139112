#pragma once
// Texts fitted into their places on a printed page. A text too wide for its place is set
// smaller in half points down to the smallest size still legible on paper; what then
// still does not fit is left to the caller: the short-circuit report cuts its texts but
// the conductor's designation, the steady printouts set theirs on two lines, since they
// never cut a number.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/surface.h"

namespace druck {

inline constexpr double kKleinste_Schrift = 6;  // pt
inline constexpr int kAbstand = 40;               // twips kept free before the next rule or item

// Makes the surface's font smaller in half points, down to kKleinste_Schrift, until the
// text is at most breite twips wide; whether it fits then.
bool Schrift_verkleinern(draw::Surface& s, std::string_view text, double breite);

// The lines of a text fitted into a place breite twips wide and hoehe twips high, in the
// surface's font: one line, set smaller as needed; when that does not fit even at the
// smallest size, two lines, broken at the trenner that leaves the wider line narrowest
// (the trenner stays at the end of the first line, blanks at the break go), set smaller
// again from the font's first size. Nothing is cut: when neither fits at the smallest
// size, that size takes two lines where the place is high enough for them, else one.
std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, const std::string& text, double breite,
                                             double hoehe, std::string_view trenner);
// The same, broken at whichever of the trenner leaves the wider line narrowest.
std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, const std::string& text, double breite,
                                             double hoehe, std::initializer_list<std::string_view> trenner);

// Prints the lines in the surface's font, each centred on x, the block centred on y_mitte.
void Zentriert_drucken(draw::Surface& s, double x, double y_mitte, const std::vector<std::string>& zeilen);

}  // namespace druck
