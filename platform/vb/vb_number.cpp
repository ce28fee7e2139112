// Number text as the VB run time writes and reads it: Format patterns, Str/CStr,
// Val, IsNumeric and the checked conversions. All text work here is independent of
// the C library's global locale; the separator comes from DecimalSeparator().
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/vb/vb.h"
#include "platform/vb/vb_math.h"

namespace vb {
namespace {

// A finite non-negative number as at most 15 significant decimal digits:
// value = d[0].d[1]d[2]... x 10^exp. n == 0 stands for zero.
struct Digits {
    char d[20];
    int n = 0;
    int exp = 0;
};

// The decimal text of |value| with `precision` significant digits, 15 for a Double and 7
// for a Single (VB works on this text, not on the binary value, so that 2.675 rounds as
// the 2.675 the user sees, and a Single's 2827.4 as 2827.4, not as 2827.39990234375).
Digits DecimalDigits(double value, int precision) {
    Digits r;
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value)) return r;
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    const char* p = buf;
    const char* end = res.ptr;
    int n = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') r.d[n++] = *p;
    int e = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, e);
    while (n > 0 && r.d[n - 1] == '0') --n;
    r.n = n;
    r.exp = e;
    return r;
}

// Rounds to `decimals` places after the point, halves away from zero.
void RoundDigits(Digits& x, int decimals) {
    if (x.n == 0) return;
    const int keep = x.exp + decimals + 1;  // digits that stay
    if (keep >= x.n) return;
    if (keep < 0) {
        x.n = 0;
        return;
    }
    const bool up = x.d[keep] >= '5';
    x.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && x.d[i] == '9') x.d[i--] = '0';
        if (i >= 0) {
            ++x.d[i];
        } else {  // carry out of the first digit (also the keep == 0 case)
            x.d[0] = '1';
            x.n = 1;
            x.exp += 1;
        }
    }
    while (x.n > 0 && x.d[x.n - 1] == '0') --x.n;
}

// The digit at the place 10^place.
inline char DigitAt(const Digits& x, int place) {
    const int i = x.exp - place;
    return (x.n > 0 && i >= 0 && i < x.n) ? x.d[i] : '0';
}

struct NumberPattern {
    std::string prefix;   // literals before the first placeholder
    std::string suffix;   // literals after it
    int int_min = 0;      // integer digits always shown
    int dec_min = 0;      // decimals always shown
    int dec_max = 0;      // decimals at most (rounding place)
    bool point = false;   // the pattern has a decimal point
};

NumberPattern ParseNumberPattern(std::string_view p) {
    NumberPattern np;
    bool seen_placeholder = false;
    bool in_fraction = false;
    int int_count = 0;
    int first_zero = -1;  // index of the first integer "0" among the integer placeholders
    int dec_count = 0;
    auto literal = [&](std::string_view s) {
        (seen_placeholder || in_fraction ? np.suffix : np.prefix).append(s);
    };
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '"') {
            const size_t close = p.find('"', i + 1);
            const size_t stop = close == std::string_view::npos ? p.size() : close;
            literal(p.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '\\') {
            if (i + 1 < p.size()) literal(p.substr(++i, 1));
        } else if (c == '#' || c == '0') {
            if (in_fraction) {
                ++dec_count;
                if (c == '0') np.dec_min = dec_count;
            } else {
                if (c == '0' && first_zero < 0) first_zero = int_count;
                ++int_count;
            }
            seen_placeholder = true;
        } else if (c == '.' && !in_fraction) {
            in_fraction = true;
            np.point = true;
        } else {
            literal(p.substr(i, 1));
        }
    }
    np.int_min = first_zero < 0 ? 0 : int_count - first_zero;
    np.dec_max = dec_count;
    return np;
}

// Date tokens and no digit placeholder: "nn", "dd/mm/yyyy"; "0.0 m/s" stays a number.
bool IsDatePattern(std::string_view p) {
    bool date_letter = false;
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '"') {
            const size_t close = p.find('"', i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        } else if (c == '\\') {
            ++i;
        } else if (c == '0' || c == '#') {
            return false;
        } else {
            switch (c) {
            case 'd': case 'D': case 'm': case 'M': case 'y': case 'Y': case 'h': case 'H':
            case 'n': case 'N': case 's': case 'S': case 'w': case 'W': case 'q': case 'Q':
                date_letter = true;
                break;
            default:
                break;
            }
        }
    }
    return date_letter;
}

std::string FormatNumber(double value, const NumberPattern& np, int precision) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    Digits x = DecimalDigits(value, precision);
    RoundDigits(x, np.dec_max);
    std::string out;
    out.reserve(32);
    if (value < 0) out.push_back('-');  // also when it rounds to zero, as VB
    out += np.prefix;
    // Integer digits: all the number has, at least int_min.
    const int top = (x.n > 0 && x.exp >= 0) ? x.exp : -1;
    const int highest = std::max(top, np.int_min - 1);
    for (int place = highest; place >= 0; --place) out.push_back(DigitAt(x, place));
    if (np.point) {
        out.push_back(DecimalSeparator());
        int shown = np.dec_max;
        while (shown > np.dec_min && DigitAt(x, -shown) == '0') --shown;
        for (int k = 1; k <= shown; ++k) out.push_back(DigitAt(x, -k));
    }
    out += np.suffix;
    return out;
}

// %G-like text: up to `precision` significant digits, "E+16" / "E-05" forms. A Single
// is written from its own value, not widened to a Double first.
template <class Real>
std::string GeneralText(Real value, int precision, char separator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    char buf[48];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    std::string s(buf, res.ptr);
    for (char& c : s) {
        if (c == 'e') c = 'E';
        else if (c == '.') c = separator;
    }
    if (s == "-0") s = "0";
    return s;
}

// Str(): a leading blank for values >= 0 and no zero before the point (" .5", "-.5").
std::string StrForm(std::string s) {
    if (s.size() >= 2 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    else if (s.size() >= 3 && s[0] == '-' && s[1] == '0' && s[2] == '.') s.erase(1, 1);
    if (s.empty() || s[0] != '-') s.insert(s.begin(), ' ');
    return s;
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Exponent { None, Empty, Read };

// The exponent of a number at s[i]: its letter ("E", "e", or "D", "d" as older files
// write it), an optional sign and the digits. Read: it is appended to norm as
// "e[-]digits", i moves past it and negative tells its sign. Empty: a letter without
// digits, and None: no letter; both leave everything as it was.
Exponent ReadExponent(std::string_view s, size_t& i, std::string& norm, bool& negative) {
    if (i >= s.size() || !(s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) return Exponent::None;
    size_t k = i + 1;
    std::string e = "e";
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
        if (s[k] == '-') e.push_back('-');
        ++k;
    }
    const size_t first = k;
    while (k < s.size() && IsDigit(s[k])) e.push_back(s[k++]);
    if (k == first) return Exponent::Empty;
    norm += e;
    negative = e[1] == '-';
    i = k;
    return Exponent::Read;
}

enum class Parse { Ok, NotNumber, Overflow };

// Hex / octal digits after "&H" / "&O": up to 4 hex (6 octal) digits give a 16-bit
// Integer, more a 32-bit Long, both with VB's wrap to negative values.
Parse ParseRadix(std::string_view digits, int radix, double& out) {
    if (digits.empty()) return Parse::NotNumber;
    uint64_t v = 0;
    for (char c : digits) {
        int d;
        if (IsDigit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return Parse::NotNumber;
        if (d >= radix) return Parse::NotNumber;
        v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) return Parse::Overflow;
    }
    if (v <= 0xFFFF) out = static_cast<int16_t>(static_cast<uint16_t>(v));
    else out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return Parse::Ok;
}

// The sign of the decimal exponent of a normalised number text: > 0 when its size is
// beyond 1, < 0 when below, 0 for zero. Only used when the value is out of range, so
// that "0.5e999" (huge) and "5000e-400" (tiny) are told apart by their true size,
// not by the exponent's sign or the digits before the point alone.
int MagnitudeSign(const std::string& s) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    int64_t place = 0;  // decimal exponent of the first significant digit
    int64_t int_digits = 0;
    bool point = false, found = false;
    for (; i < s.size() && s[i] != 'e'; ++i) {
        const char c = s[i];
        if (c == '.') {
            point = true;
        } else if (!found && c == '0') {
            if (point) --place;
        } else if (!found) {
            found = true;
            if (point) --place;
            else ++int_digits;
        } else if (!point) {
            ++int_digits;
        }
    }
    if (!found) return 0;
    if (int_digits > 0) place = int_digits - 1;
    int64_t exp = 0;
    if (i < s.size()) {  // 'e', an optional '-', digits
        size_t k = i + 1;
        const bool negative = k < s.size() && s[k] == '-';
        if (negative) ++k;
        for (; k < s.size(); ++k)
            if (exp < 1000000000) exp = exp * 10 + (s[k] - '0');  // saturates far beyond any range
        if (negative) exp = -exp;
    }
    const int64_t total = place + exp;
    return total > 0 ? 1 : total < 0 ? -1 : 0;
}

// Converts "[-]digits[.digits][e[-]digits]" (normalised by the callers) to double or
// float; a too large value is an overflow, a too small one becomes 0.
template <typename T>
Parse Convert(const std::string& s, T& out) {
    T v{};
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range && res.ptr == s.data() + s.size()) {
        if (MagnitudeSign(s) < 0) {
            out = T{};
            return Parse::Ok;
        }
        return Parse::Overflow;
    }
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return Parse::NotNumber;
    if (!std::isfinite(v)) return Parse::Overflow;
    out = v;
    return Parse::Ok;
}

// Normalised text of a locale number; see IsNumeric in vb.h for what is accepted.
// radix_value is set for "&H" / "&O" texts.
Parse ScanLocaleNumber(std::string_view t, std::string& norm, bool& is_radix, double& radix_value) {
    const char dec = DecimalSeparator();
    const char grp = dec == ',' ? '.' : ',';
    size_t i = 0;
    bool minus = false, sign = false, paren = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (IsBlank(c)) continue;
        if ((c == '+' || c == '-') && !sign) {
            sign = true;
            minus = c == '-';
            continue;
        }
        if (c == '(' && !paren) {
            paren = true;
            continue;
        }
        break;
    }
    norm.clear();
    is_radix = false;
    size_t body_end = i;
    if (i + 1 < t.size() && t[i] == '&' && (t[i + 1] == 'H' || t[i + 1] == 'h' || t[i + 1] == 'O' || t[i + 1] == 'o')) {
        const int radix = (t[i + 1] == 'H' || t[i + 1] == 'h') ? 16 : 8;
        size_t j = i + 2;
        auto hex_letter = [](char c) { return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
        while (j < t.size() && (IsDigit(t[j]) || (radix == 16 && hex_letter(t[j])))) ++j;
        const Parse r = ParseRadix(t.substr(i + 2, j - i - 2), radix, radix_value);
        if (r != Parse::Ok) return r;
        is_radix = true;
        body_end = j;
    } else {
        if (minus) norm.push_back('-');
        int digits = 0;
        bool point = false;
        size_t j = i;
        for (; j < t.size(); ++j) {
            const char c = t[j];
            if (IsDigit(c)) {
                norm.push_back(c);
                ++digits;
            } else if (c == dec && !point) {
                point = true;
                norm.push_back('.');
            } else if (c == grp && !point && digits > 0) {
                // group separator: skipped wherever it stands in the integer part
            } else {
                break;
            }
        }
        if (digits == 0) return Parse::NotNumber;
        bool negative = false;
        if (ReadExponent(t, j, norm, negative) == Exponent::Empty) return Parse::NotNumber;
        body_end = j;
    }
    bool closed = false;
    for (i = body_end; i < t.size(); ++i) {
        const char c = t[i];
        if (IsBlank(c)) continue;
        if ((c == '+' || c == '-') && !sign) {
            sign = true;
            minus = c == '-';
            if (minus && !is_radix) norm.insert(norm.begin(), '-');
            continue;
        }
        if (c == ')' && paren && !closed) {
            closed = true;
            continue;
        }
        return Parse::NotNumber;
    }
    if (paren && !closed) return Parse::NotNumber;
    if (paren) {  // "(5)" is -5
        if (is_radix) radix_value = -radix_value;
        else if (!norm.empty() && norm[0] == '-') norm.erase(0, 1);
        else norm.insert(norm.begin(), '-');
    }
    if (is_radix && minus) radix_value = -radix_value;
    return Parse::Ok;
}

template <typename T>
Parse ParseLocale(std::string_view text, T& out) {
    std::string norm;
    bool is_radix = false;
    double radix_value = 0;
    const Parse r = ScanLocaleNumber(text, norm, is_radix, radix_value);
    if (r != Parse::Ok) return r;
    if (is_radix) {
        out = static_cast<T>(radix_value);
        return Parse::Ok;
    }
    return Convert<T>(norm, out);
}

[[noreturn]] void Fail(Parse r) { RaiseError(r == Parse::Overflow ? errOverflow : errTypeMismatch); }

}  // namespace

// ---------------------------------------------------------------- Format

namespace {

// Format of a Double (15 significant digits) or a Single (7).
template <class T>
std::string FormatOf(T value, std::string_view pattern, int precision) {
    if (pattern.empty()) return CStr(value);
    if (IsDatePattern(pattern)) return Format(Date{value}, pattern);
    return FormatNumber(value, ParseNumberPattern(pattern), precision);
}

}  // namespace

std::string Format(double value, std::string_view pattern) { return FormatOf(value, pattern, 15); }

std::string Format(float value, std::string_view pattern) { return FormatOf(value, pattern, 7); }

std::string Format(double value) { return CStr(value); }
std::string Format(float value) { return CStr(value); }

// ---------------------------------------------------------------- Str / CStr

std::string Str(double value) { return StrForm(GeneralText(value, 15, '.')); }
std::string Str(float value) { return StrForm(GeneralText(value, 7, '.')); }
std::string Str(int32_t value) {
    std::string s = std::to_string(value);
    if (value >= 0) s.insert(s.begin(), ' ');
    return s;
}

std::string CStr(double value) { return GeneralText(value, 15, DecimalSeparator()); }
std::string CStr(float value) { return GeneralText(value, 7, DecimalSeparator()); }
std::string CStr(int32_t value) { return std::to_string(value); }
std::string CStr(bool value) { return value ? "True" : "False"; }

// ---------------------------------------------------------------- Val

double Val(std::string_view text) {
    // Blanks, tabs and line feeds count nowhere.
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        const char k = s[1];
        const int radix = (k == 'H' || k == 'h') ? 16 : (k == 'O' || k == 'o') ? 8 : 0;
        if (radix == 0) return 0.0;
        size_t j = 2;
        auto ok = [&](char c) {
            return IsDigit(c) ? (c - '0') < radix : radix == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        };
        while (j < s.size() && ok(s[j])) ++j;
        double v = 0;
        const Parse r = ParseRadix(std::string_view(s).substr(2, j - 2), radix, v);
        if (r == Parse::Overflow) RaiseError(errOverflow);
        return r == Parse::Ok ? v : 0.0;
    }

    std::string norm;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') norm.push_back('-');
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            norm.push_back(c);
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
            norm.push_back('.');
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;
    bool negative = false;
    ReadExponent(s, i, norm, negative);
    double v = 0;
    const Parse r = Convert<double>(norm, v);
    if (r == Parse::Overflow) RaiseError(errOverflow);
    return r == Parse::Ok ? v : 0.0;
}

// ---------------------------------------------------------------- IsNumeric and conversions

bool IsNumeric(std::string_view text) {
    double v = 0;
    return ParseLocale<double>(text, v) == Parse::Ok;
}

double CDbl(std::string_view text) {
    double v = 0;
    const Parse r = ParseLocale<double>(text, v);
    if (r != Parse::Ok) Fail(r);
    return v;
}

float CSng(std::string_view text) {
    float v = 0;
    const Parse r = ParseLocale<float>(text, v);
    if (r != Parse::Ok) Fail(r);
    return v;
}

float CSng(double value) { return ToSingle(value); }
int16_t CInt(double value) { return ToInteger(value); }
int32_t CLng(double value) { return ToLong(value); }
int16_t CInt(std::string_view text) { return ToInteger(CDbl(text)); }
int32_t CLng(std::string_view text) { return ToLong(CDbl(text)); }

bool CBool(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    auto equals = [&](std::string_view word) {
        if (t.size() != word.size()) return false;
        for (size_t i = 0; i < t.size(); ++i) {
            char c = t[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return CDbl(text) != 0.0;
}

double Fix(double value) { return std::trunc(value); }
double Int(double value) { return std::floor(value); }
int Sgn(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

double Round(double value, int decimals) {
    if (decimals < 0) RaiseError(errInvalidCall);
    if (decimals == 0) return RoundHalfEven(value);
    if (decimals > 22) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return RoundHalfEven(scaled) / scale;
}

}  // namespace vb
