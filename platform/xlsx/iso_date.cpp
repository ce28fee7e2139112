// Date cells stored as ISO 8601 text (t="d") read as the serial number the
// same date has in a number cell, so that both forms of a date agree.
#include <charconv>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

// Days from 1970-01-01 in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int64_t DaysInMonth(int64_t y, int64_t m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Exactly `digits` decimal digits at s[i].
bool Digits(std::string_view s, size_t& i, size_t digits, int64_t& value) {
    if (i + digits > s.size()) return false;
    value = 0;
    for (size_t k = 0; k < digits; ++k) {
        char ch = s[i + k];
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    i += digits;
    return true;
}

// "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff" at s[i] as a fraction of a day.
bool TimeOfDay(std::string_view s, size_t& i, double& fraction) {
    int64_t h, m, sec = 0;
    if (!Digits(s, i, 2, h) || i >= s.size() || s[i++] != ':' || !Digits(s, i, 2, m)) return false;
    double seconds = 0;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!Digits(s, i, 2, sec)) return false;
        seconds = static_cast<double>(sec);
        if (i < s.size() && s[i] == '.') {
            size_t start = i;
            ++i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
            if (i == start + 1) return false;
            double part = 0;
            std::from_chars(s.data() + start, s.data() + i, part);
            seconds += part;
        }
    }
    if (h > 23 || m > 59 || sec > 59) return false;
    fraction = (static_cast<double>(h * 3600 + m * 60) + seconds) / 86400.0;
    return true;
}

}  // namespace

bool IsoDateSerial(std::string_view s, bool date1904, double& serial) {
    if (!s.empty() && s.back() == 'Z') s.remove_suffix(1);
    size_t i = 0;
    double fraction = 0;
    if (s.size() > 2 && s[2] == ':') {  // a time of day alone
        if (!TimeOfDay(s, i, fraction) || i != s.size()) return false;
        serial = fraction;
        return true;
    }
    int64_t y, m, d;
    if (!Digits(s, i, 4, y) || i >= s.size() || s[i++] != '-' || !Digits(s, i, 2, m) || i >= s.size() ||
        s[i++] != '-' || !Digits(s, i, 2, d))
        return false;
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
    if (i < s.size()) {
        if (s[i++] != 'T' || !TimeOfDay(s, i, fraction) || i != s.size()) return false;
    }
    int64_t days;
    if (date1904) {
        days = DaysFromCivil(y, m, d) - DaysFromCivil(1904, 1, 1);
        if (days < 0) return false;
    } else {
        if (y < 1900) return false;
        days = DaysFromCivil(y, m, d) - DaysFromCivil(1899, 12, 30);
        // The 1900 system counts a 29 February 1900 that never was: earlier
        // dates are one less.
        if (days < 61) --days;
    }
    serial = static_cast<double>(days) + fraction;
    return true;
}

}  // namespace xlsx::detail
