#pragma once
// The message of a setting the INI file did not take: the setting holds for this session all
// the same, and the user learns which file refused it and why.
#include <cstdint>
#include <string>

#include "platform/ini/ini.h"

// Why the write failed, in the language (1 German, else English).
std::string INI_Schreibgrund(const ini::WriteResult& r, int16_t sprache);

// The whole message: the setting (its key), the INI file (and the file that failed, where
// that is another one) and the reason.
std::string INI_Schreibfehler_Meldung(int16_t sprache, const std::string& schluessel, const std::string& datei,
                                      const ini::WriteResult& r);
