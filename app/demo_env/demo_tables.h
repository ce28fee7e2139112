#pragma once
// The demo databases: empty tables in the data-set layouts.
#include <string>
#include <vector>

#include "database/data_set_layouts.h"

namespace demo {

// Creates the database file with one empty table of this layout (or no table when
// the layout is empty). Raises the database layer's errors.
void Datenbank_anlegen(const std::string& pfad, const std::string& tabelle, const std::vector<DatensatzFeld>& felder);

}  // namespace demo
