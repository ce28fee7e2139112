#pragma once
// Reading the conductor exchange record (EinseilSatz) that the conductor-database
// program leaves in the file named by Einseil1_dat. Shared by the conductor import of
// the input window and the take-over of the short-circuit window. The file is only read.
#include <array>
#include <cstddef>
#include <string>

#include "frame/einseil_satz.h"

// Decodes one record from its 714 bytes (little-endian numbers, fixed single-byte texts,
// ten variable texts from byte 674 as far as the record holds them).
EinseilSatz EinseilSatz_dekodieren(const unsigned char* bytes);

// Reads record 1, the first 714 bytes, of the file. False when the file cannot be opened
// or read or is shorter than one record; satz is then left as it was.
bool EinseilSatz_lesen(const std::string& pfad, EinseilSatz& satz);

// Reads record 1 of Einseil1_dat into Einseil1, setting Einseil1_Satzlaenge (714),
// Einseil1_Dateinummer and Einseil1_Satznummer (1) as the file access does. False (and
// Einseil1 unchanged) when the file is missing, unreadable or too short.
bool Einseil1_einlesen();

// A fixed text of the record (Windows-1252 bytes) as UTF-8 with all its characters,
// trailing blanks included; a NUL byte reads as a blank.
std::string EinseilSatz_Text(const char* zeichen, std::size_t anzahl);
template <std::size_t N>
std::string EinseilSatz_Text(const std::array<char, N>& feld) {
    return EinseilSatz_Text(feld.data(), N);
}
