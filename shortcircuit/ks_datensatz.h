#pragma once
// Short-circuit data sets: one input set of the short-circuit window as one row of a
// table in the KS_Datensatz layout (database/data_set_layouts.h), in user-named tables
// of user-chosen databases and in the standard-case table "st_cases". The services
// work on one open short-circuit database and one recordset at a time.
//
// Files: table format and listing (ks_datensatz_format.cpp), writing and storing
// (ks_datensatz_schreiben.cpp), reading into the window (ks_datensatz_lesen.cpp).
#include <string>
#include <vector>

#include "platform/dao/dao.h"

class KS_Form1;

extern dao::Workspace KS_Workspace;
extern dao::Database KS_Datenbank;
extern dao::Recordset KS_Recordset;

// ---- table format ----
// Creates the database Datenbankpfad_neu (3204 when the file exists) and keeps it open
// in KS_Datenbank; Datenbank_offen_Merker is left as it is.
void KS8_Definiere_neue_Datenbank();
// Appends the 150 fields of the layout to a table definition not yet appended.
void KS81_Tabellenfelder_erzeugen_u_hinzufuegen(const dao::TableDef& def);
// The names of the short-circuit tables of the database, in the order of its tables:
// not the engine's own, 149 to 151 fields, the first four named exactly Projekt_ks,
// Datum_ks, Bearbeiter_ks, Abteilung_ks. A table that cannot be opened ends the
// listing with its error; gefunden keeps what was found before.
void KS_Tabellen_auflisten(const dao::Database& db, std::vector<std::string>& gefunden);

// ---- writing and storing ----
// Fills the pending row of rs from the window's variables; a field that fails raises
// its error (the caller then stores nothing).
void KS82_Tabellendaten_speichern(const KS_Form1& f, dao::Recordset& rs);
// Creates the table Tabellenname_neu in KS_Datenbank and stores the input set as its
// first row; table and row exist together or not at all (3010: a table of that name
// exists, the database stays open). Closes the database on success.
void KS8_Neue_Tabelle_erzeugen();
// Appends the input set to Tabellenname of KS_Datenbank and closes the database.
void KS8_Zu_vorhandener_Tabelle_hinzufuegen();
// Appends one row, filled by the writer, to the open table rs; a failing field leaves
// no row behind and raises its error.
void KS_Zeile_anhaengen(dao::Recordset& rs);
// Closes KS_Recordset and KS_Datenbank and clears Datenbank_offen_Merker.
void KS_Datenbank_schliessen();

// ---- reading into the window ----
// One field of the current row of KS_Recordset as text ("" for Null), for the open
// dialog's summary; a failure shows its two messages and gives "".
std::string GetField(const std::string& name);
// Loads the current row of KS_Recordset into the short-circuit window, all or nothing:
// every field the row's codes use is read and taken first (a text field may be Null; a
// number or code must be there, stored as a number the window can take). A row with a
// field that cannot be taken changes no input and is told once, naming the field.
void KS72_Daten_einlesen();
