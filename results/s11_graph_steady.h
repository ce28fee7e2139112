#pragma once
// The steady diagram's calculations on the window frm_graph_steady: the set-up at
// loading (ranges by a pass of the engines at both ends, scales, axis titles, grid-unit
// and condition texts) and the curves of one method.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class frm_graph_steady;

// Set-up at loading. Resets colours, grid and legend, sorts the wind speeds, runs the
// range pass and writes scales and texts. When the range cannot be found (an engine
// without result, a span of 0, an end at the no-result mark) it reports it and unloads
// the window.
void S11_frm_graph_steady_load();

// Draws the curves of one method ("cigre207", "cigre601", "webs", "kirn") into Picture1:
// one curve of 100 segments per wind speed, labelled with its wind speed at its end.
void S11_frm_graph_steady_Kurve_zeichnen(std::string& Schluessel);

// ---- pieces of the set-up, each by itself ----
enum class Diagrammart { Keine, Temperatur, Strom };  // sought: the temperature or the current
Diagrammart Diagramm_Art();

// Result of the range pass: true when both ends were found and span a range.
bool S11_Bereichsdurchlauf();
// The two ends of the range pass and the inputs of each (also the printout's pass):
// the swept quantity at its end and the wind speed that gives the extreme there.
enum class Bereichsende { Unten, Oben };
void Bereichsende_einstellen(Diagrammart art, Bereichsende ende);

// Scale texts of the horizontal axis (before the range pass) and of the vertical axis (after).
void S11_Skala_horizontal(frm_graph_steady& f);
void S11_Skala_vertikal(frm_graph_steady& f);

// Conductor name and calculation conditions.
void S11_Bedingungen_schreiben(frm_graph_steady& f);

// ---- texts ----
struct Diagrammtext {
    const char* de;
    const char* en;
};
// Bundle text by the number of sub-conductors 1 .. 8.
extern const std::array<Diagrammtext, 8> Buendeltexte;
// The lines after the first of the no-result message.
extern const std::array<Diagrammtext, 3> Kein_Ergebnis_Zeilen;
// Refusal of a range without span or with an end at the no-result mark.
extern const std::array<Diagrammtext, 3> Bereich_ungueltig_Zeilen;
// Title of the set-up's messages.
inline constexpr const char* Einrichtung_Titel = "S11_frm_graph_steady_load";

// Curve colours by method key, the same as the legend's sample lines.
struct Kurvenverfahren {
    const char* schluessel;
    int32_t farbe;
};
extern const std::array<Kurvenverfahren, 4> Kurvenverfahren_Tabelle;
