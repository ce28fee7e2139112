#pragma once
// An INI file the program could not read whole (another program saving it held it without
// progress past the wait, no permission, ...): its keys are not taken as missing and no default
// is acted upon; the user learns which file and why.
#include <cstdint>
#include <string>

#include "platform/file/whole_file.h"

// The message in the language (1 German, else English): that the settings file cannot be read,
// the file and why; at start-up, that the program ends.
std::string INI_Lesefehler_Meldung(int16_t sprache, const std::string& datei, const whole_file::Result& r,
                                   bool beim_Start);

// Whether datei reads for the lookups (or is missing: they give their defaults). Called in the
// ini::ReadScope of datei its lookups answer from; where it cannot be read, the user is told (in
// LangId, titled Programmname) and false: the caller reads none of its settings.
bool INI_lesbar(const std::string& datei, bool beim_Start = false);
