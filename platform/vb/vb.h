#pragma once
// VB types and the run-time conversions the system relies on: number text in the
// user's locale, Format patterns, banker's rounding, overflow and type errors.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/vb_error.h"

namespace vb {

using Integer = int16_t;
using Long = int32_t;
using Single = float;
using Double = double;
using Boolean = bool;

// A Boolean as a number (INI files, settings): True is -1.
constexpr int16_t BoolToInt(bool b) { return b ? -1 : 0; }

// The decimal separator of the user's locale: KYT_DECIMAL_SEPARATOR ("," or ".")
// when set, else the process locale's. Tests may force it.
char DecimalSeparator();
void SetDecimalSeparatorForTest(char sep);  // 0 returns to the environment/locale

// Format(value, pattern) for the numeric patterns the system uses
// ("##0.0#", "###0.0", "####0", "0#0.0", "#####0", ...), with the locale separator;
// VB rounding of the last shown digit (half away from zero on the decimal text).
std::string Format(double value, std::string_view pattern);

// Str(): point separator, a leading blank for values >= 0, up to 15 significant digits.
std::string Str(double value);
std::string Str(float value);  // up to 7 significant digits

// CStr(): locale separator, shortest VB text (15 digits Double, 7 digits Single).
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(int32_t value);

// Val(): leading number with a point separator; stops at the first other character.
double Val(std::string_view text);

// IsNumeric(): lenient as VB (blanks around, sign, locale separator, exponent).
bool IsNumeric(std::string_view text);

// Conversions that throw VbError 13 (type mismatch) or 6 (overflow).
double CDbl(std::string_view text);
float CSng(std::string_view text);
float CSng(double value);            // overflow 6 beyond float range
int16_t CInt(double value);          // banker's rounding, overflow 6
int16_t CInt(std::string_view text);
int32_t CLng(double value);
int32_t CLng(std::string_view text);

// String functions with VB's 1-based positions.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Left(std::string_view s, int64_t n);
std::string Right(std::string_view s, int64_t n);
std::string Mid(std::string_view s, int64_t start, int64_t length = -1);
int64_t InStr(std::string_view s, std::string_view find, int64_t start = 1);  // 0 if absent
int64_t InStrRev(std::string_view s, std::string_view find);                 // 0 if absent
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Line break as message texts build it.
inline const std::string vbCrLf = "\r\n";
inline const std::string vbCr = "\r";
inline const std::string vbLf = "\n";

}  // namespace vb
