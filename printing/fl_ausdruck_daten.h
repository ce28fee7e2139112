#pragma once
// Layout of the overhead-conductor printout as data: lines and boxes, and the items of
// page 1 in drawing order with the condition under which each is printed. Coordinates
// are relative to each block's origin.
#include <string>
#include <vector>

#include "printing/seitenrahmen.h"

namespace druck::freileitung {

// When an item of page 1 is printed.
enum class Bedingung {
    Immer,
    Kirn,    // Kirn chosen
    Webs,    // Webs chosen
    Cigre,   // Cigre TB 601 or TB 207 chosen
    Kern,    // composite conductor (conductor_type 2 or 4)
};
bool Erfuellt(Bedingung b);

// One item: a text by the print language (en null: the same in both), or a value.
struct Eintrag {
    Bedingung bedingung;
    int x, y;
    bool fett;
    const char* de;
    const char* en;
    std::string (*wert)();
};
// The item in its place (druck::Posten_im_Feld), a label as a value: one too wide for it
// is set smaller, so that it keeps its distance from the rule. The place ends at the next
// item of its row in the block or at the next rule of the grid across its row, whichever
// comes first.
void Zeichnen(draw::Surface& s, const Eintrag& e, const std::vector<Eintrag>& block, const std::vector<Strich>& gitter);

// Input-data block (origin (0, -500)): lines, then the items down to the number of
// conductors, then the labels of the three load rows.
extern const std::vector<Strich> Eingabe_Striche;
extern const std::vector<Eintrag> Eingabe_Eintraege;

// Grid of the second half of page 1 (origin (0, -700)) and its items: conductor data,
// resistances, layer data, core data and thermal rows.
extern const std::vector<Strich> Leiter_Striche;
extern const std::vector<Eintrag> Leiter_Eintraege;
extern const std::vector<Eintrag> Widerstand_Eintraege;
extern const std::vector<Eintrag> Lagen_Eintraege;
extern const std::vector<Eintrag> Kern_Eintraege;

// A stored value that may be missing: formatted when greater than 0, else "-".
std::string Wert_oder_Strich(double wert, const char* muster);
// The same for a value held in single precision (conductor data from the record, a data set or
// a conductor box): shown with the Single's own digits.
std::string Single_oder_Strich(double wert, const char* muster);

}  // namespace druck::freileitung
