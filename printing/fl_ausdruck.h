#pragma once
// The steady printout for overhead conductors (Cigre TB 601, Cigre TB 207, Webs, Kirn).
#include <string>

#include "platform/draw/surface.h"
#include "printing/seitenrahmen.h"

// Page 1: frame, header, project block and input data, then the second routine on the
// object chosen by Druckziel.
void S01_print_tab_stat_cigrewebskirn_1(draw::Surface& ausgabe);
// Page 1 continued: conductor grid, results, footer, page count, table pages, end.
void S01_print_tab_stat_cigrewebskirn_2(draw::Surface& ausgabe);
// The parameter-variation table pages.
void S01_print_tab_stat_cigrewebskirn_3(draw::Surface& ausgabe);

// Makes the printout the dispatcher's and the preview's overhead-conductor printout.
void Freileitungsausdruck_einrichten();

namespace druck::freileitung {

// The texts of the result box, each method computed again by its engine.
struct Ergebnistexte {
    std::string satz;   // result sentence
    std::string zeile;  // the chosen methods' results
    std::string kern;   // Cigre TB 601 surface and core temperatures
};
Ergebnistexte Ergebnis_bilden();

// Conductor grid with its items (origin (0, -700)).
void Leiterdaten(draw::Surface& s, Fehlerschwanz& schritt);
// Result box (origin (0, 0)).
void Ergebnisblock(draw::Surface& s, Fehlerschwanz& schritt);

}  // namespace druck::freileitung
