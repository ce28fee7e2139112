/*
 * Defines the global that holds the standard-case database path.
 */
#include "frame/standard_case_path.h"

std::string Standardfalldaten;
