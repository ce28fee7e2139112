#pragma once
// The template workbooks of the Excel batches in the demo's data folder.
#include <string>

namespace demo {

// Copies every workbook of `von` into `nach` that is not there yet. Throws on failure.
void Vorlagen_kopieren(const std::string& von, const std::string& nach);

}  // namespace demo
