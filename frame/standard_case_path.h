#pragma once
// Path and name of the standard-case database of the short-circuit part (its table
// "st_cases"): start-up sets it from the INI key Standardfalldaten, the path dialog
// (kind 4) changes it, the short-circuit data-set dialogs open it.
#include <string>

extern std::string Standardfalldaten;
