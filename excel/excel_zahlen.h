#pragma once
// Number texts of workbook cells in the user's locale.
#include <optional>
#include <string>

// A plain decimal number in the user's locale: sign, digits, at most one locale
// decimal separator with digits after it. The texts the batches write as results.
bool Excel_ist_Zahltext(const std::string& text);

// The format test of a numeric cell: not empty, numeric in the user's locale, and
// free of the separator that is not the locale's decimal separator (which the locale
// would take for a group separator, reading "1.5" as 15 under a decimal comma).
bool Excel_Zahlformat_ok(const std::string& text);

// The text as a single-precision value (nullopt when it does not fit a Single), and
// as a 16-bit whole number, halves to even (nullopt when it does not fit).
std::optional<double> Excel_als_Single(const std::string& text);
std::optional<int16_t> Excel_als_Integer(const std::string& text);
