#pragma once
// Start-up: from the empty global state to the shown main window. Finds the folders
// and the INI file, asks for the language, refuses unsupported systems, reads the
// settings, opens the database workspace, lays out and shows form_main and makes the
// stored printer current. When it returns, the event loop runs the program.
#include <cstdint>
#include <string>

// The program's entry procedure: the whole start-up, as a program start.
void Main();

// Programmstart: True at the program start (the language dialog is then skipped when
// the user chose not to see it again).
void S00_Start_Programminitialisierung(int16_t Programmstart);

// Path of a shell special folder; only 35, the common application-data folder, is
// known. "" when it cannot be found.
inline constexpr int32_t CSIDL_COMMON_APPDATA = 35;
std::string M_Spezialordner_Pfad(int32_t& ordner);

// Betriebssystem_Major := the operating system's major version as decimal digits.
void M_Betriebssystem_Version();

// The start-up messages (lines joined with CR LF as shown), by LangId (1 German, else English).
std::string Meldung_Betriebssystem(int16_t sprache);
std::string Meldung_Seildatenbank_fehlt(int16_t sprache);
std::string Meldung_Einseil1_dat_fehlt(int16_t sprache);
