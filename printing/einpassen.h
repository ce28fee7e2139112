#pragma once
// Texts fitted into their places on a printed page. Every text that can be longer than
// its place goes through In_Zeilen_einpassen: set smaller in half points down to the
// smallest size still legible on paper, then broken over as many lines as the place's
// height holds, at the separators first and at any character where they do not serve;
// only a text that does not fit even so is cut, its last line marked with "…". Every
// line stays inside its place.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/surface.h"

namespace druck {

inline constexpr double kKleinste_Schrift = 6;  // pt
inline constexpr int kAbstand = 40;               // twips kept free before the next rule or item
// Twips from a text to the middle of a rule beside it on the steady and transient
// printouts: kAbstand clear of the widest rule as the preview draws it (a frame, three
// screen pixels of 15 twips).
inline constexpr int kLinienabstand = 60;
inline constexpr std::string_view kAuslassung = "…";

// Where a designation, a name or a path may be broken: after a blank, a "/" or a "-"
// (the separator stays at the end of the line, blanks at a break go).
inline constexpr std::array<std::string_view, 3> kTrenner = {" ", "/", "-"};

// Makes the surface's font smaller in half points, down to kKleinste_Schrift, until the
// text is at most breite twips wide; whether it fits then.
bool Schrift_verkleinern(draw::Surface& s, std::string_view text, double breite);

// The lines of a text fitted whole into a place breite twips wide and hoehe twips high,
// in the surface's font, trying in this order: one line, set smaller from the font's
// size; two lines, again from the font's size down; three ... as many as the height
// holds at the smallest size (one at least); the counts first broken only after the
// trenner, then again at any character where no separator serves, then again at any
// character, every line filled. The lines are as even as their count allows. letzte_frei twips stay free at the end
// of the last line (for a unit that follows the text). The font is left at the size
// chosen; nullopt (font at the smallest size) when the text does not fit whole.
std::optional<std::vector<std::string>> Ganz_einpassen(draw::Surface& s, std::string_view text, double breite,
                                                       double hoehe, std::span<const std::string_view> trenner = kTrenner,
                                                       double letzte_frei = 0);

// As Ganz_einpassen; a text that does not fit whole takes, at the smallest size, the
// lines the height holds, the last one cut at a character and marked with "…".
std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, std::string_view text, double breite, double hoehe,
                                             std::span<const std::string_view> trenner = kTrenner,
                                             double letzte_frei = 0);
std::vector<std::string> In_Zeilen_einpassen(draw::Surface& s, std::string_view text, double breite, double hoehe,
                                             std::string_view trenner);

// The text on one line within breite twips: set smaller, then cut with "…".
std::string Einzeilig_einpassen(draw::Surface& s, std::string_view text, double breite);

// Prints the lines in the surface's font one under the other, the block centred on
// y_mitte: each centred on x (zentriert) or with its left edge at x. The widest line's width.
double Zeilen_drucken(draw::Surface& s, double x, double y_mitte, const std::vector<std::string>& zeilen,
                      bool zentriert);
inline void Zentriert_drucken(draw::Surface& s, double x, double y_mitte, const std::vector<std::string>& zeilen) {
    Zeilen_drucken(s, x, y_mitte, zeilen, true);
}

}  // namespace druck
