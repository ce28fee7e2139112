#pragma once
// The end of a steady printout on every way out of it.
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "printing/drucker.h"
#include "printing/seitenrahmen.h"

namespace druck {

// Puts the printer's saved orientation back when the printout is left, also through
// its error tail, and shows the arrow again.
class Ausrichtung_zuruecksetzen {
public:
    explicit Ausrichtung_zuruecksetzen(bool drucker) : drucker_(drucker) {}
    ~Ausrichtung_zuruecksetzen() {
        if (drucker_ && gespeichert) Drucker().Orientation = Druckausrichtung_Sicherung;
        sys::Ui().SetMousePointer(sys::vbArrow);
    }
    Ausrichtung_zuruecksetzen(const Ausrichtung_zuruecksetzen&) = delete;
    Ausrichtung_zuruecksetzen& operator=(const Ausrichtung_zuruecksetzen&) = delete;
    bool gespeichert = false;

private:
    bool drucker_;
};

// Start steps of page 1: the hourglass, origin (0, 0) and, on the printer, its
// orientation saved and set to portrait.
void Druckbeginn(Fehlerschwanz& schritt, Ausrichtung_zuruecksetzen& ende);

// Completion of page 1: the page count when a table was made, the end of page 1 on the
// printer, the table pages (on the printer, or one page in the preview), the printer's
// orientation put back and the arrow.
void Seite1_abschliessen(draw::Surface& s, Fehlerschwanz& schritt, void (*tabellenseiten)(draw::Surface&));

}  // namespace druck
