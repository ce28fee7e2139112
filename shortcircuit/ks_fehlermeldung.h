#pragma once
// The local error report of the short-circuit data-set commands and dialogs: a header
// line, the standard cases a handler takes part in, and the handler's own cases.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/vb/vb_error.h"

namespace ksfehler {

// Standard cases, combined by |.
enum Standard : unsigned {
    Fall5 = 1,       // invalid function call
    Fall6 = 2,       // overflow
    Fall11 = 4,      // division by zero
    Fall32755 = 8,   // a file dialog cancelled: silent
    Vorgabe = 16,    // any other number: number and step, stop icon
    Fall5_ohne_Blank = 32,  // case 5 starting "Funktionsaufruf unzulässig " (no leading blank)
    Fall11_ue = 64,         // case 11 with "ueberprüfen" in its sixth line
    Alle = Fall5 | Fall6 | Fall11 | Fall32755 | Vorgabe,
};

// A handler's own case.
struct Eigener_Fall {
    int32_t nummer;
    std::vector<const char*> zeilen;  // appended to the header (or replacing it)
    bool ersetzen = false;            // the lines replace the header
    bool still = false;               // no message
    bool weiter = false;              // the handler goes on with its next step
};

}  // namespace ksfehler

// Appends to Meldungstext, on a line of its own, the description the error brings of
// its own (the database layer's clear text), so the number is never all the user sees.
void KS_Fehlerbeschreibung_anfuegen(const vb::VbError& e);

// Shows at most one box for the error, sets the mouse pointer to the arrow, and tells
// the handler whether to go on (true only for an own case that says so). kopf nullptr:
// no header line. zeile: the handler's failing step.
bool KS_Lokale_Fehlermeldung(const char* kopf, const vb::VbError& e, int zeile, unsigned standard,
                             std::initializer_list<ksfehler::Eigener_Fall> eigene = {});
