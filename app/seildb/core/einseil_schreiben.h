#pragma once
// Writing the conductor exchange record (EinseilSatz) that the main program's conductor
// import reads: the same field order (frame/einseil_satz.h), little-endian numbers, and
// the file replaced all at once so that a reader never sees half a record.
#include <array>
#include <cstddef>
#include <string>

#include "frame/einseil_satz.h"

namespace seildb {

using Satzbytes = std::array<unsigned char, static_cast<std::size_t>(EinseilSatz_Laenge)>;

// The 714 bytes of the record: fields 1 to 67 in file order, then the ten variable texts
// (a 2-byte length and the characters each), the rest zero. Throws std::length_error when
// the variable texts do not fit into the record.
Satzbytes EinseilSatz_kodieren(const EinseilSatz& satz);

// Writes the bytes to pfad all or nothing: into a new file beside it, flushed to disk, then
// renamed over pfad. On failure pfad is unchanged, no new file is left, and fehler (when
// given) holds the reason.
bool Datei_ersetzen(const std::string& pfad, const void* daten, std::size_t laenge, std::string* fehler = nullptr);

// The record as the exchange file at pfad, all or nothing.
bool EinseilSatz_schreiben(const std::string& pfad, const EinseilSatz& satz, std::string* fehler = nullptr);

}  // namespace seildb
