#pragma once
// Working state of the Excel batches that other subsystems read.
#include <string>

// Name of the worksheet that the batch is about to select ("fixed_input",
// "variable_input_result"); the central error protocol names it when a sheet is missing.
extern std::string Excel_Arbeitsblatt_Name;
