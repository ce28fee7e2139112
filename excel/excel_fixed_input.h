#pragma once
// Shared pieces of the readers of "fixed_input" and of the rows.
#include <cstdint>
#include <optional>
#include <string>

// True when "fixed_input" gave the bundle current: each row then derives the current of
// one sub-conductor from it with the row's own number of sub-conductors.
extern bool Excel_Buendelstrom_fest;

// The format test and the single-precision value of a number text; nullopt when refused.
std::optional<double> Excel_Zahlformat_ok_Single(const std::string& text);
// The same for a current, which must also lie in its physical range; a current outside
// it is refused with the range's detail lines in Meldungstext_Excel.
std::optional<double> Excel_Strom_ok_Single(const std::string& text);

// The calculation mode: "1" temperature given, "2" current given, blank leaves it (and
// on "fixed_input" marks it per row); any other text is refused. False when refused.
bool Excel_Modus_setzen(const std::string& text, int16_t index, bool fix);
