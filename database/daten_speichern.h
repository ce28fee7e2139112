#pragma once
// The writer of a calculation data set: the whole input state into the new row of
// DAO_Recordset, and the save of one such row as a whole.
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/dao.h"

// Sets the fields of the new row of DAO_Recordset (started by the caller with AddNew)
// from the input state and the six table wind-speed boxes of Form1 (without the
// window loaded: their texts Wind1..Wind6); adds, updates and
// closes nothing. True when every field was set. On the first error it stops: the
// central error protocol reports it (a field the table lacks is reported by name, too),
// and the result is false, so that the caller cancels the row instead of storing part of it.
bool S30_Access_Daten_speichern();

// The fields the writer sets in some case, in the order it sets them.
const std::vector<std::string>& Datensatz_Schreibfelder();
// The first of those fields that the recordset lacks, or "" when it has them all.
std::string Fehlendes_Schreibfeld(const dao::Recordset& rs);

// Adds a row to DAO_Recordset, lets the writer fill it and stores it; when the writer
// fails or the update fails, the row is cancelled and nothing is stored. True when stored.
// An update error goes to the central error protocol under the caller's names.
bool Datensatz_anhaengen(const char* modul, const char* prozedur);

// Runs schreiben (a new table made and its first row added) in one transaction of db:
// what it wrote lasts when it returns true, and is undone when it returns false or
// raises (the error goes on). A program killed in between leaves neither behind.
bool In_einer_Transaktion(dao::Database& db, const std::function<bool()>& schreiben);

// Creates the table Tabellenname_neu in DAO_Database and adds the current inputs as its
// first row, both in one transaction; DAO_Recordset stays open on the new table when it
// succeeds, closed when not. An update error is reported under modul.
bool Neue_Tabelle_mit_Datensatz(const char* modul);

// The error tail of the data-set procedures: the central error protocol reports the
// error; a locked table or database (3008, 3356) only leaves the procedure, so that the
// user's inputs survive another program holding the file. Returns the action to obey
// (10, 20 or 30); any other action ends the program.
int16_t Datenbank_Fehlerbehandlung(const vb::VbError& e, const char* modul, const char* prozedur);
