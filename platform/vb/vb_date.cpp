// VB's Date: a day count from 30 Dec 1899 with the time of day as the fraction, and
// the date patterns of Format.
#include <cmath>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/vb.h"

namespace vb {
namespace {

// Days since 1 Jan 1970 of a proleptic Gregorian date (the well-known era algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

constexpr int64_t kSerialEpoch = -25569;  // 30 Dec 1899 in days since 1 Jan 1970

struct Parts {
    int year, month, day, hour, minute, second, weekday;  // weekday 1 = Sunday
};

// VB's dates run from 1 Jan 100 (serial -657434, its time of day counting towards
// -657435) to 31 Dec 9999 (2958465.99...). A value beyond them, NaN or an infinity is
// no date: VB refuses it with error 5, and the day arithmetic below would overflow.
constexpr double kBeforeFirstSerial = -657435.0;
constexpr double kAfterLastSerial = 2958466.0;

Parts Split(double serial) {
    Parts p{};
    if (!(serial > kBeforeFirstSerial && serial < kAfterLastSerial)) RaiseError(errInvalidCall);
    // The date part counts towards zero; the time of day is the fraction's size.
    double whole = std::trunc(serial);
    int64_t secs = static_cast<int64_t>(std::llround(std::fabs(serial - whole) * 86400.0));
    int64_t day = static_cast<int64_t>(whole);
    if (secs >= 86400) {
        secs -= 86400;
        day += 1;
    }
    CivilFromDays(day + kSerialEpoch, p.year, p.month, p.day);
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>(secs / 60 % 60);
    p.second = static_cast<int>(secs % 60);
    const int64_t z = day + kSerialEpoch;              // 1 Jan 1970 was a Thursday
    p.weekday = static_cast<int>(((z % 7) + 7 + 4) % 7) + 1;
    return p;
}

void Two(std::string& out, int v) {
    out.push_back(static_cast<char>('0' + v / 10 % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct Token {
    char kind;   // d m y h n s, or 0 for a literal
    int count;
    std::string text;
};

inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

Date DateSerial(int year, int month, int day) {
    if (year >= 0 && year < 30) year += 2000;
    else if (year >= 30 && year < 100) year += 1900;
    int64_t y = year;
    int64_t m0 = static_cast<int64_t>(month) - 1;
    y += m0 >= 0 ? m0 / 12 : (m0 - 11) / 12;
    m0 = ((m0 % 12) + 12) % 12;
    const int64_t days = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (day - 1);
    return Date{static_cast<double>(days - kSerialEpoch)};
}

Date TimeSerial(int hour, int minute, int second) {
    return Date{(hour * 3600.0 + minute * 60.0 + second) / 86400.0};
}

namespace {

std::function<Date()>& Uhr() {
    static std::function<Date()> uhr;
    return uhr;
}

}  // namespace

void SetClockForTest(std::function<Date()> clock) { Uhr() = std::move(clock); }

Date Now() {
    if (const auto& uhr = Uhr()) return uhr();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    const Date d = DateSerial(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return Date{d.serial + TimeSerial(tm.tm_hour, tm.tm_min, tm.tm_sec).serial};
}

int Year(Date d) { return Split(d.serial).year; }
int Month(Date d) { return Split(d.serial).month; }
int Day(Date d) { return Split(d.serial).day; }
int Hour(Date d) { return Split(d.serial).hour; }
int Minute(Date d) { return Split(d.serial).minute; }
int Second(Date d) { return Split(d.serial).second; }

std::string Format(Date value, std::string_view pattern) {
    if (pattern.empty()) pattern = "dd/mm/yyyy hh:nn:ss";
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char l = Lower(c);
        if (c == '"') {
            const size_t close = pattern.find('"', i + 1);
            const size_t stop = close == std::string_view::npos ? pattern.size() : close;
            tokens.push_back({0, 0, std::string(pattern.substr(i + 1, stop - i - 1))});
            i = stop;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) tokens.push_back({0, 0, std::string(1, pattern[++i])});
        } else if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 'n' || l == 's') {
            int n = 1;
            while (i + 1 < pattern.size() && Lower(pattern[i + 1]) == l) {
                ++n;
                ++i;
            }
            tokens.push_back({l, n, {}});
        } else if (c == '/') {
            tokens.push_back({0, 0, std::string(1, DateSeparator())});
        } else if (c == ':') {
            tokens.push_back({0, 0, std::string(1, TimeSeparator())});
        } else {
            tokens.push_back({0, 0, std::string(1, c)});
        }
    }
    // "m" / "mm" is the minute right after an hour or right before a second.
    char previous = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.kind) continue;
        if (t.kind == 'm' && t.count <= 2) {
            char next = 0;
            for (size_t j = i + 1; j < tokens.size() && !next; ++j) next = tokens[j].kind;
            if (previous == 'h' || next == 's') t.kind = 'n';
        }
        previous = t.kind;
    }
    const Parts p = Split(value.serial);
    std::string out;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case 0: out += t.text; break;
        case 'd':
            if (t.count == 1) out += std::to_string(p.day);
            else if (t.count == 2) Two(out, p.day);
            else if (t.count == 3) out += std::string(kDayNames[p.weekday - 1]).substr(0, 3);
            else out += kDayNames[p.weekday - 1];
            break;
        case 'm':
            if (t.count == 1) out += std::to_string(p.month);
            else if (t.count == 2) Two(out, p.month);
            else if (t.count == 3) out += std::string(kMonthNames[p.month - 1]).substr(0, 3);
            else out += kMonthNames[p.month - 1];
            break;
        case 'y':
            if (t.count == 1) {  // day of the year
                const double first = DateSerial(p.year, 1, 1).serial;
                out += std::to_string(static_cast<int>(std::trunc(value.serial) - first) + 1);
            } else if (t.count == 2) Two(out, p.year % 100);
            else out += std::to_string(p.year);
            break;
        case 'h':
            if (t.count == 1) out += std::to_string(p.hour);
            else Two(out, p.hour);
            break;
        case 'n':
            if (t.count == 1) out += std::to_string(p.minute);
            else Two(out, p.minute);
            break;
        case 's':
            if (t.count == 1) out += std::to_string(p.second);
            else Two(out, p.second);
            break;
        }
    }
    return out;
}

}  // namespace vb
