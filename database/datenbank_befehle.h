#pragma once
// What the input window's data-set commands do: its menu entries "Öffnen (Access-
// Datenbankformat *.mdb)...", "in bestehender Datenbank...", "in neuer Datenbank...",
// the quick-access pick Befehl5 and the quick-access save Command2. Each is the whole
// body of that handler; the window's handler only calls it.

// mOeffnendatenbank: an open-file dialog; the chosen file goes to Datenbankpfad_oeffnen
// and frm_db_open is shown modally in list mode. Cancelling shows nothing.
void Datenbank_oeffnen_Befehl();
// mbestehendeDatenbank: a save-file dialog; the chosen file goes to
// Datenbankpfad_speichern and frm_db_save is shown modally.
void In_bestehender_Datenbank_speichern_Befehl();
// mneueDatenbank: a save-file dialog; the chosen file goes to Datenbankpfad_neu and
// frm_db_new is shown modally.
void In_neuer_Datenbank_speichern_Befehl();
// Befehl5: frm_db_open in quick-access mode on the table "worst_cases" of worstcasedaten;
// shown only when it found a row to show (otherwise its message stands alone).
void Schnellzugriff_auswaehlen_Befehl();
// Command2, after the steady input check has passed (Eingabe_ok True): appends the
// current inputs to the table "worst_cases" of worstcasedaten, which must exist, and
// tells the user it is done. True when the row was stored. A table of version 2.0 is
// refused with its message. Leaves the arrow pointer in every case.
bool Schnellzugriff_speichern_Befehl();
