/*
 * Reads the instruments' text lines: anemometer lines must pass the NMEA checksum, are cut into
 * comma-separated fields, and go by the three letters after the two-letter talker to the MWV, MTA
 * or XDR reader, while a radiation-meter line is a signed number with an optional unit. Numbers go
 * through Number, so blanks, exponents and non-finite values are refused everywhere.
 */
#include "platform/serial/instrument_lines.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace serial {

namespace {

// Counts the address field too, so a sentence may carry at most 23 data fields.
constexpr std::size_t kMaxFields = 24;

// The comma-separated fields of an NMEA body (address first); false when too many.
struct Fields {
    std::array<std::string_view, kMaxFields> f{};
    std::size_t n = 0;
    std::string_view operator[](std::size_t i) const { return i < n ? f[i] : std::string_view{}; }
};

// An empty body gives one empty field and a trailing comma gives a trailing empty field; for
// example "WIMWV,270.0,R,5.2,M,A" gives 6 fields.
bool Split(std::string_view body, Fields& out) {
    out.n = 0;
    std::size_t start = 0;
    for (;;) {
        // Checked before each field is stored, so false means a 25th field would have begun.
        if (out.n == kMaxFields) return false;
        const auto comma = body.find(',', start);
        out.f[out.n++] = body.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

// A decimal number with a point, without blanks or exponent; the whole field.
std::optional<double> Number(std::string_view s) {
    // The "+" is dropped because from_chars accepts no plus sign.
    if (s.empty()) return std::nullopt;
    if (s.front() == '+') s.remove_prefix(1);
    double v = 0;
    // The fixed format refuses "1e3"; a stop before the end, as in "1.2.3", fails the end check.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Speed in m/s from the MWV unit: K km/h, M m/s, N knots, S statute miles per hour.
std::optional<double> MetresPerSecond(double v, std::string_view unit) {
    if (unit == "M") return v;
    if (unit == "K") return v / 3.6;
    // For example, 10 knots gives 10 * 1852 / 3600, about 5.14 m/s.
    if (unit == "N") return v * 1852.0 / 3600.0;
    if (unit == "S") return v * 1609.344 / 3600.0;
    return std::nullopt;
}

std::optional<WindReading> Mwv(const Fields& f) {
    // angle, reference (R relative to the instrument's north mark, T true), speed, unit, status
    if (f.n != 6 || f[5] != "A" || (f[2] != "R" && f[2] != "T")) return std::nullopt;
    const auto angle = Number(f[1]);
    const auto speed = Number(f[3]);
    if (!angle || !speed || *angle < 0 || *angle > 360) return std::nullopt;
    const auto ms = MetresPerSecond(*speed, f[4]);
    if (!ms) return std::nullopt;
    // A bearing of 360 becomes 0, so the bearing stays below 360.
    return WindReading{*angle == 360 ? 0.0 : *angle, *ms};
}

std::optional<double> Mta(const Fields& f) {
    if (f.n != 3 || f[2] != "C") return std::nullopt;
    return Number(f[1]);
}

// The first temperature quadruple (type C, unit C) of a transducer sentence; unreadable
// when it is there but its value is no number.
std::optional<double> Xdr(const Fields& f, bool& unreadable) {
    // Walks quadruples of type, value, unit and name from field 1; i + 2 < n needs the unit. For
    // example "IIXDR,C,21.5,C,AIRT" has 5 fields, so i = 1 matches and gives 21.5. When no
    // quadruple matches, unreadable keeps the caller's value.
    for (std::size_t i = 1; i + 2 < f.n; i += 4)
        if (f[i] == "C" && f[i + 2] == "C") {
            const auto v = Number(f[i + 1]);
            unreadable = !v;
            return v;
        }
    return std::nullopt;
}

}  // namespace

bool NmeaChecksumOk(std::string_view line) {
    line = TrimRight(line);
    if (line.size() < 4 || line.front() != '$') return false;
    // The "*" stands three places from the end, before the two hex digits.
    const auto star = line.size() - 3;
    if (line[star] != '*') return false;
    const int hi = Hex(line[star + 1]), lo = Hex(line[star + 2]);
    if (hi < 0 || lo < 0) return false;
    unsigned sum = 0;
    // The XOR covers every byte between "$" and "*"; for "$*00" the body is empty and the sum is
    // 0.
    for (std::size_t i = 1; i < star; ++i) sum ^= static_cast<unsigned char>(line[i]);
    return sum == static_cast<unsigned>(hi * 16 + lo);
}

AnemometerLine ParseAnemometerLine(std::string_view line) {
    AnemometerLine r;
    // Stays true for a failed checksum or too many fields.
    r.unreadable = true;
    if (!NmeaChecksumOk(line)) return r;
    line = TrimRight(line);
    Fields f;
    // Cuts off the "$" and the "*hh".
    if (!Split(line.substr(1, line.size() - 4), f)) return r;
    const std::string_view address = f[0];
    r.unreadable = address.empty();
    if (address.size() != 5) return r;  // a sentence of another kind (proprietary ones are longer)
    const std::string_view type = address.substr(2);
    // The type is read only after the length check, so it is always three characters.
    if (type == "MWV") {
        r.wind = Mwv(f);
        // A six-field void sentence is readable but delivers no wind.
        r.unreadable = !r.wind && !(f.n == 6 && f[5] == "V");
    } else if (type == "MTA") {
        r.airTemperature = Mta(f);
        r.unreadable = !r.airTemperature;
    } else if (type == "XDR") {
        r.airTemperature = Xdr(f, r.unreadable);
    }
    return r;
}

std::optional<double> ParseRadiationLine(std::string_view line) {
    auto skip = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skip();
    line = TrimRight(line);
    std::size_t end = 0;
    // Only the sign, digits and points belong to the number; the rest is the unit, so " -1.5 W/m2"
    // gives -1.5.
    if (end < line.size() && (line[end] == '+' || line[end] == '-')) ++end;
    while (end < line.size() && ((line[end] >= '0' && line[end] <= '9') || line[end] == '.')) ++end;
    std::string_view number = line.substr(0, end);
    std::string_view unit = line.substr(end);
    while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t')) unit.remove_prefix(1);
    if (!unit.empty() && unit != "W/m2" && unit != "W/m\xC2\xB2" && unit != "W/m^2" && unit != "Wm-2" &&
        unit != "W/qm")
        return std::nullopt;
    bool negative = false;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    const auto v = Number(number);
    // A line with only a unit leaves the number empty, and Number refuses it.
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

}  // namespace serial
