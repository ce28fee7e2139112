#pragma once
// State the calculation-data-set dialogs share beyond the database objects of the
// global state (frame/mod01_database_objects.h).
#include <cstdint>
#include <string>

// True while a data-set dialog holds DAO_Database open; the dialog closes it on leaving.
extern bool Datenbank_offen_Merker;
// List position of the table chosen in the open dialog (-1: none chosen in this opening).
extern int16_t Tabellenindex;
// The logical statement of the last table deletion, "Drop table [name];", for the record:
// the table itself is dropped through the database layer by its name.
extern std::string SQL_Anweisung;

// Closes DAO_Database when a dialog holds it open, and clears the mark.
void Datenbank_schliessen_wenn_offen();

// Makes the input window's tab control visible again when a data-set dialog closes
// (nothing when the input window is not loaded: it is never loaded only for this).
void Eingabefenster_Register_zeigen();
