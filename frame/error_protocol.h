#pragma once
// The central error protocol: a trapped run-time error becomes a message in the
// user's language and an action code for the failing procedure.
#include <cstdint>
#include <string>

#include "platform/vb/vb_error.h"

// Action codes.
inline constexpr int16_t Aktion_verlassen = 10;  // leave the procedure
inline constexpr int16_t Aktion_weiter = 20;     // continue with the statement after the failing one
inline constexpr int16_t Aktion_abbrechen = 30;  // leave the procedure
inline constexpr int16_t Aktion_beenden = 40;    // end the program

// The description the error brings of its own (a database layer's clear text, say),
// also the standard text of a database engine's number (3000 to 3999); "" for a run-time
// error that carries only the standard text of its number.
std::string Eigene_Fehlerbeschreibung(const vb::VbError& fehler);

// Shows the message for the error (at most two boxes; none for the numbers passed
// over silently) and returns the action code, also left in Fehler_Aktion: 20, 30 or 40.
// Counts tolerated errors 380 in Fehler380_Zaehler; closes Excel after error 9.
// Never ends the program itself.
int16_t ZentralerFehlerhandler(const vb::VbError& fehler, int16_t zeile, const std::string& modul,
                               const std::string& prozedur);

// A procedure's error tail: stores modul and prozedur in Fehler_Modul and
// Fehler_Prozedur, calls the handler with the error's line and stores and returns
// the action in Fehler_Aktion.
int16_t Fehlerprotokoll(const vb::VbError& e, const char* modul, const char* prozedur);

// Obeys an action code as the usual error tail does: 10, 20 and 30 return the code
// (20: go on with the next statement, otherwise leave), 40 and any other code end the
// program.
int16_t Fehleraktion_ausfuehren(int16_t aktion);

// The usual error tail in one call: Fehlerprotokoll, then Fehleraktion_ausfuehren.
int16_t Fehlerbehandlung(const vb::VbError& e, const char* modul, const char* prozedur);

// The error tail of the transient Excel batch: 10 and 20 as usual; 30, 40 and every
// other code close Excel and return, so that the caller leaves. Never ends the program.
int16_t Fehlerbehandlung_Excel_transient(const vb::VbError& e, const char* modul, const char* prozedur);
