#pragma once
// The loader's messages, in the user-interface language (LangId 1 German, 2 English).
#include <cstdint>
#include <string>

// Rows of former versions carry no method of calculation.
std::string Altversion_Meldung(int16_t sprache);
// The questions whether a stored setting is to be taken over.
std::string Schwerkraft_Frage(int16_t sprache, double gespeichert, double aktuell);
std::string Formel_Frage(int16_t sprache, bool gespeichert_formel1);
std::string Sommerzeit_Frage(int16_t sprache, bool gespeichert_ja);
// A row that cannot be converted whole: the inputs stay, the field is named.
std::string Ladefehler_Meldung(int16_t sprache, const std::string& feld);
// Shows that message: the one word of a data-set loader on a row it refuses.
void Ladefehler_zeigen(int16_t sprache, const std::string& feld);
// A taken-over setting that could not be written to the settings file.
