// A cell of the table pages, fitted into its column and row.
#include "printing/tabellenseiten.h"

#include <algorithm>

#include "frame/mod01.h"
#include "printing/einpassen.h"
#include "printing/seitenrahmen.h"

namespace druck {

namespace {

// Relative to the row's origin: the column's rules and the cell's text point, the row's
// rules and its text line.
constexpr int kSpalte_links = 2400, kSpaltenbreite = 1400, kText_x = 3120;
constexpr int kZeile_oben = 2100, kZeile_unten = 2500, kText_y = 2350;
// Two lines keep this much free above and below them.
constexpr int kAbstand_senkrecht = 20;

}  // namespace

void Zelle_drucken(draw::Surface& s, int spalte, double schrift, const std::string& text) {
    Druck_Text = text;
    Arial(s, schrift, false);
    const int links = kSpalte_links + kSpaltenbreite * spalte;
    const int mitte = kText_x + kSpaltenbreite * spalte;
    const int halbe = std::min(mitte - links, links + kSpaltenbreite - mitte) - kLinienabstand;
    const std::vector<std::string> zeilen =
        In_Zeilen_einpassen(s, text, 2.0 * halbe, kZeile_unten - kZeile_oben - 2 * kAbstand_senkrecht, "/");
    // One line stands on the row's text line, two lines in the middle of the row.
    const int y = zeilen.size() == 1 ? kText_y : (kZeile_oben + kZeile_unten) / 2;
    Zentriert_drucken(s, Druck_X + mitte, Druck_Y + y, zeilen);
}

}  // namespace druck
