// Overhead-conductor printout, second routine, first part: the grid of the lower half of
// page 1 with the conductor, resistance, layer, core and thermal data.
#include "frame/mod01.h"
#include "printing/fl_ausdruck.h"
#include "printing/fl_ausdruck_daten.h"

namespace druck::freileitung {

void Leiterdaten(draw::Surface& s, Fehlerschwanz& schritt) {
    schritt([] { Ursprung(0, -700); });
    for (const Strich& st : Leiter_Striche) schritt([&] { Zeichnen(s, st); });
    for (const auto* block : {&Leiter_Eintraege, &Widerstand_Eintraege, &Lagen_Eintraege, &Kern_Eintraege})
        for (const Eintrag& e : *block) schritt([&] { Zeichnen(s, e, *block, Leiter_Striche); });
}

}  // namespace druck::freileitung
