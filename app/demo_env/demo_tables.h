#pragma once
// Table layouts of the demo databases: the calculation data-set layout (the
// quick-access table "worst_cases" has it) and the short-circuit data-set layout
// (the standard-case table "st_cases").
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct Feld {
    std::string name;
    int16_t typ;
    int32_t groesse;  // Text only
};

std::vector<Feld> Berechnungsdatensatz_Felder();  // 180 fields
std::vector<Feld> KS_Datensatz_Felder();          // 150 fields

// Creates the database file with one empty table of this layout (or no table when
// the layout is empty). Raises the database layer's errors.
void Datenbank_anlegen(const std::string& pfad, const std::string& tabelle, const std::vector<Feld>& felder);

}  // namespace demo
