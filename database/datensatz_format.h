#pragma once
// The calculation data-set table: creating its 180 fields, recognising a table of this
// format among the tables of a database, and the one rule for the name of a new table.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/dao.h"

namespace ui {
class ComboBox;
}

// Fewer fields than this: a table of version 2.0 of the format, never saved into.
inline constexpr int kMindestfelder_Berechnungstabelle = 178;

// Creates the 180 fields of the layout into DAO_Felder(0..179), all of them first, then
// appends them in field order to DAO_TableDef_neu (made by the caller and not yet
// appended to the database). A failure raises and leaves the rest to the caller.
void S30_Access_Tabellenfelder_erzeugen_u_hinzufuegen();

// Whether the table counts as a calculation data table: its Attributes value is neither
// -2147483648 nor 2 (the whole value, no bit test), and opened, it has at least 178
// fields whose first four are named exactly "Projekt_db", "Datum_db", "Bearbeiter_db"
// and "Abteilung_db". The recordset opened for the test is closed again.
bool Ist_Berechnungstabelle(const dao::Database& db, const dao::TableDef& tabelle);

// The names of the calculation data tables of the database, in the order of its tables.
// An error while a table is opened raises, with the names found before it in `gefunden`.
std::vector<std::string> Berechnungstabellen(const dao::Database& db, std::vector<std::string>* gefunden = nullptr);

// Adds the table names a listing finds to a dialog's list; when the listing fails, the
// names it found before are added before the error goes on.
void Tabellen_in_Liste(ui::ComboBox& liste, const std::function<void(std::vector<std::string>&)>& auflisten);

// A stored method flag as the loader and the open dialog's preview both read it: an
// empty text (a Null field, as rows of former versions hold) is 0, a number is 1 when it
// is 1 and 0 otherwise; other text raises the conversion error 13.
int16_t Methodenflag(const std::string& text);

// A stored field as the open dialogs' previews read it. An empty text (a Null field, as
// another program may leave one) is no value: no code, no truth, no text; a number is
// converted; other text raises the conversion error 13.
std::optional<int16_t> Feldcode(const std::string& text);
bool Feldwahrheit(const std::string& text);

// The characters refused when typed into a new table's name (codes of code page 1252).
extern const std::vector<int16_t> Tabellenname_gesperrte_Tasten;
// Whether a character code is one of those refused in table names.
bool Tabellenname_Zeichen_gesperrt(int32_t code);
// KeyPress filter of the name fields: a refused character is cancelled with the beep.
void Tabellenname_Tastenfilter(int16_t& KeyAscii);
// The system's beep; the program sets it, and without it a refused key is only dropped.
extern std::function<void()> Tabellenname_Signalton;
// The rule a new table's name must pass at saving, whatever way it was entered:
// 1 to 30 characters, no blank at either end, none of the refused characters, no
// control character, no bracket and no double quote.
bool Tabellenname_zulaessig(const std::string& name);
// Tells the user that the name is refused (LangId 1 German, else English).
void Tabellenname_abgelehnt_melden();

// The refusal to save into a table of version 2.0 (fewer than 178 fields): built in
// Meldungstext, OK only, no icon, no title of its own; no box for a LangId other than 1, 2.
void Version20_Meldung_zeigen();
