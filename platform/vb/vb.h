#pragma once
// VB types and the run-time conversions the system relies on: number text in the
// user's locale, Format patterns, banker's rounding, overflow and type errors.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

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

// The locale's date and time separators, which the "/" and ":" of date patterns stand
// for (taken from the locale's date and time formats). Tests may force them.
char DateSeparator();
char TimeSeparator();
void SetDateSeparatorForTest(char sep);  // 0 returns to the locale
void SetTimeSeparatorForTest(char sep);

// Format(value, pattern) for the numeric patterns the system uses
// ("##0.0#", "###0.0", "####0", "0#0.0", "#####0", ...), with the locale separator;
// VB rounding of the last shown digit (half away from zero on the decimal text).
//
// Number patterns: "0" a digit always shown, "#" a digit shown only when significant
// (a "#" right of a "0" in the integer part shows like "0"), "." the locale separator
// (kept even when no decimal follows, "0.##" gives "2."), other characters and
// "\x" / "..." literals are copied. Integer digits beyond the pattern are shown in
// full; a value that rounds to zero keeps its minus sign ("-0.0"), as VB does.
// An empty pattern gives the general form (as CStr). A pattern with date tokens and
// no "0"/"#" (d m y h n s) formats the value as a date serial: Format(span, "nn").
std::string Format(double value, std::string_view pattern);
std::string Format(double value);  // no pattern: the general form
// A Single is formatted from its own seven significant digits, as VB formats a Single:
// 2827.4 held in single precision gives "2827.4" through "####0.0###", never "2827.3999".
std::string Format(float value, std::string_view pattern);
std::string Format(float value);
// Whole numbers are exact in a Double (and would be ambiguous between the two above).
template <class T>
    requires std::is_integral_v<T>
std::string Format(T value, std::string_view pattern) {
    return Format(static_cast<double>(value), pattern);
}
template <class T>
    requires std::is_integral_v<T>
std::string Format(T value) {
    return Format(static_cast<double>(value));
}
// A Double that holds a Single's value (a number taken from a Single field of a data set,
// the conductor exchange record, or a box read in single precision), shown as that Single.
inline std::string FormatSingle(double held, std::string_view pattern) {
    return Format(static_cast<float>(held), pattern);
}

// VB's Date: days since 30 Dec 1899, the time of day as the fraction.
struct Date {
    double serial = 0.0;
};
Date Now();                                     // the clock (the local system clock unless set)
// Sets the clock Now reads, so that tests can fix the date and time they print; an
// empty function returns to the local system clock.
void SetClockForTest(std::function<Date()> clock);
Date DateSerial(int year, int month, int day);  // month and day may overflow, as in VB
Date TimeSerial(int hour, int minute, int second);
inline Date operator+(Date a, Date b) { return Date{a.serial + b.serial}; }
inline double operator-(Date a, Date b) { return a.serial - b.serial; }
// Date patterns: d dd m mm yy yyyy h hh n nn s ss ("m" after "h" or before "s" is
// minutes), "/" the locale date separator, ":" the locale time separator.
// A value outside VB's dates (1 Jan 100 to 31 Dec 9999), NaN or an infinity raises 5,
// here and in Year ... Second, as in Format(number, date pattern).
std::string Format(Date value, std::string_view pattern);
int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);

// Str(): point separator, a leading blank for values >= 0, up to 15 significant digits.
std::string Str(double value);
std::string Str(float value);  // up to 7 significant digits
std::string Str(int32_t value);

// CStr(): locale separator, shortest VB text (15 digits Double, 7 digits Single).
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(int32_t value);

std::string CStr(bool value);  // "True" / "False"

// Val(): leading number with a point separator; stops at the first other character.
// Blanks, tabs and line feeds anywhere are skipped ("1 2" is 12); "&H" / "&O" read
// hexadecimal / octal (16-bit when up to 4 hex digits, as VB). Overflow raises 6.
double Val(std::string_view text);

// IsNumeric(): lenient as VB (blanks around, sign, locale separator, exponent).
// A value beyond the Double range is not numeric; one too small for it is (as 0).
// The other one of "," and "." is the group separator and is skipped in the integer
// part ("1.234,5" with ","), so "1.5" reads as 15 when "," is the decimal separator.
// Also accepted: a trailing sign, parentheses for negative, "&H" / "&O".
// The empty text and blanks only are not numeric.
bool IsNumeric(std::string_view text);

// Conversions that throw VbError 13 (type mismatch) or 6 (overflow: a value beyond
// the type's range, judged by its full size, ".5e999" as much as "5e999"); a value too
// small for the type becomes 0 ("5e-400", "1e-50" for CSng), as in Val.
double CDbl(std::string_view text);
float CSng(std::string_view text);
float CSng(double value);            // overflow 6 beyond float range
int16_t CInt(double value);          // banker's rounding, overflow 6
int16_t CInt(std::string_view text);
int32_t CLng(double value);
int32_t CLng(std::string_view text);
bool CBool(std::string_view text);   // "True"/"False" (any case) or a number; else 13

// Rounding and parts of numbers.
double Fix(double value);                   // towards zero
double Int(double value);                   // towards minus infinity
int Sgn(double value);                      // -1, 0, 1
double Round(double value, int decimals = 0);  // halves to the even digit; decimals < 0 raises 5

// String functions with VB's 1-based positions. Texts are UTF-8; positions and
// lengths count characters, as VB does, not bytes. A negative count or a
// position below 1 raises 5; Mid's length -1 means "to the end".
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
int64_t Len(std::string_view s);
std::string Space(int64_t n);                 // n < 0 raises 5
std::string String(int64_t n, char32_t ch);   // String$(n, ch); n < 0 raises 5
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
std::string Chr(int32_t code);  // Windows-1252 code (0..255) to the UTF-8 character; else 5
int32_t Asc(std::string_view s);  // the first character's Windows-1252 code; "" raises 5

// Line break as message texts build it.
inline const std::string vbCrLf = "\r\n";
inline const std::string vbCr = "\r";
inline const std::string vbLf = "\n";

}  // namespace vb
