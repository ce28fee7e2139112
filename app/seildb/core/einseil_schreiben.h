#pragma once
// Writing the conductor exchange record (EinseilSatz) that the main program's conductor
// import reads: the same field order (frame/einseil_satz.h), little-endian numbers, and
// the file replaced whole so that a reader never sees half a record.
#include <array>
#include <cstddef>
#include <string>

#include "frame/einseil_satz.h"
#include "platform/file/whole_file.h"

namespace seildb {

using Satzbytes = std::array<unsigned char, static_cast<std::size_t>(EinseilSatz_Laenge)>;

// The 714 bytes of the record: fields 1 to 67 in file order, then the ten variable texts
// (a 2-byte length and the characters each), the rest zero. Throws std::length_error when
// the variable texts do not fit into the record.
Satzbytes EinseilSatz_kodieren(const EinseilSatz& satz);

// Why a file could not be written, for the user: the file and the reason in the interface
// language (1 German, else English).
std::string Schreibgrund(const whole_file::Result& r, int sprache);

// The record as the exchange file at pfad, written whole (platform/file/whole_file.h): a
// link is written through, a target that is no regular file is refused, and so is an
// existing file that is neither empty nor an exchange record (its size and form): the INI
// entry may name a user's own file. On failure the file is unchanged and fehler (when
// given) holds the reason, naming the file.
bool EinseilSatz_schreiben(const std::string& pfad, const EinseilSatz& satz, std::string* fehler = nullptr,
                           int sprache = 2);

}  // namespace seildb
