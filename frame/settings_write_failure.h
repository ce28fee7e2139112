#pragma once
// A write the INI file did not take: the settings hold for this session all the same, and the
// user learns once which file refused them and why.
#include <cstdint>
#include <string>

#include "platform/ini/ini.h"

// The INI file as a message names it: datei, and after it the file that failed where that is
// another one (ziel, the end of the INI file's links).
std::string INI_Datei_benennen(const std::string& datei, const std::string& ziel);

// Why the write failed, in the language (1 German, else English).
std::string INI_Schreibgrund(const ini::WriteResult& r, int16_t sprache);

// The whole message: that the settings chosen hold until the program ends (the one value
// chosen, for a value the file cannot take), the INI file (and the file that failed, where
// that is another one) and the reason.
std::string INI_Schreibfehler_Meldung(int16_t sprache, const std::string& datei, const ini::WriteResult& r);

// Tells the user of a write the INI file datei did not take (in LangId, titled Programmname):
// a file that refuses writes is told at its first failed write of the session only, since every
// later setting fails alike and holds alike; a value the file cannot take is told each time,
// as it is the value's fault, not the file's.
void INI_Schreibfehler_melden(const std::string& datei, const ini::WriteResult& r);

// Tests only: a new session, in which no file has been told yet.
void INI_Schreibfehler_vergessen();
