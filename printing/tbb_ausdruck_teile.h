#pragma once
// The blocks of page 1 of the busbar printout that the second routine draws.
#include <string>

#include "platform/draw/surface.h"
#include "printing/seitenrahmen.h"

namespace druck::schiene {

// Conductor and material grid (origin (0, -4950)).
void Leiterdaten(draw::Surface& s, Fehlerschwanz& schritt);

// The two result lines of the result block; runs the busbar engine to detect a failure.
struct Ergebniszeilen {
    std::string erste;
    std::string zweite;
};
Ergebniszeilen Ergebnis_bilden();

// Result block (origin (0, 300)).
void Ergebnisblock(draw::Surface& s, Fehlerschwanz& schritt);

}  // namespace druck::schiene
