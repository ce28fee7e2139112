#pragma once
// The fields of a conductor as the conductor-database program lists, edits and writes
// them: one row per field of the exchange record that the engines, the input checks and
// the short-circuit window read, with the caption and unit of the input window's
// conductor tab and the range a physical value can take.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace seildb {

enum class Feldart {
    Text,      // fixed text of the record (laenge characters, Windows-1252)
    Ganzzahl,  // Integer
    Code,      // Single holding a whole code (conductor type and shape)
    Einfach,   // Single
    Doppelt,   // Double
};

// Sections of the window, in the order shown.
enum class Gruppe { Bezeichnung, Widerstand, Leiterlagen, Kern, Belastbarkeit };

struct Feld {
    const char* name;     // field of the record, column of the data file
    Feldart art;
    std::size_t laenge;   // Text: characters the record holds
    const char* de;       // caption, German
    const char* en;       // caption, English
    const char* einheit;  // unit, as the input window shows it
    double min;           // accepted range, both ends included
    double max;
    Gruppe gruppe;
};

// Every field, in the order of the record.
const std::vector<Feld>& Felder();

// Index of the field of that name in Felder(); -1 when there is none.
int Feldindex(std::string_view name);

// Caption of a field or section in the interface language (1 German, else English).
std::string Beschriftung(const Feld& f, int sprache);
std::string Gruppenname(Gruppe g, int sprache);

}  // namespace seildb
