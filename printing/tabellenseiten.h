#pragma once
// The parameter-variation table pages of the steady printouts: page loop, page head,
// rows and footer. The printouts differ in the method names, the row head, the cells
// and where the footer stands.
#include <functional>
#include <string>

#include "platform/draw/surface.h"

namespace druck {

struct Tabellenart {
    // The method names of the page title and of the small label above the table.
    std::string methoden;
    // German row head of a current table over conductor temperatures.
    const char* leiter_de;
    // The cell text for the inputs of the cell; temperaturzeilen: the rows are
    // temperatures and the cells currents.
    std::function<std::string(bool temperaturzeilen)> zelle;
    // Font size of the cells.
    double zellschrift_temperaturzeilen;
    double zellschrift_stromzeilen;
    // Origin of the footer (0 or higher up the page).
    int16_t fuss_y;
};

// One cell of a row: the text in Arial of this size (not bold), centred on the wind
// column's text point and on the row's text line. A text too wide for its column is
// set smaller, then on two lines broken after a "/", centred in the row; a number is
// never cut.
void Zelle_drucken(draw::Surface& s, int spalte, double schrift, const std::string& text);

// Draws table pages 2 to Druck_Seiten, each ended as a print job of its own on the
// printer. The inputs a row varies are put back when the row is left.
void Tabellenseiten_drucken(draw::Surface& s, const Tabellenart& art);

}  // namespace druck
