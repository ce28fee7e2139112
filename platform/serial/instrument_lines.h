#pragma once
// The line protocols of the measurement window's instruments.
//
// The ultrasonic anemometer speaks NMEA 0183: "$--MWV,angle,ref,speed,unit,status*hh"
// for the wind and "$--MTA,temp,C*hh" or "$--XDR,C,temp,C,name*hh" for the air
// temperature. A line counts only with a correct checksum; a void status, an unknown
// unit or a field that is no number drops it. Whether a value is physically possible
// is the reader's question, not the protocol's.
//
// The radiation meter sends one ASCII line per reading: the irradiance in W/m²,
// optionally followed by its unit ("W/m2", "W/m²", "W/m^2", "Wm-2", "W/qm").
#include <optional>
#include <string_view>

namespace serial {

struct WindReading {
    double bearing;  // degrees clockwise from north, 0 <= bearing < 360
    double speed;    // m/s, as sent (converted from its unit)
};

// What one anemometer line delivers (at most one of the two).
struct AnemometerLine {
    std::optional<WindReading> wind;
    std::optional<double> airTemperature;  // °C
    // No sentence (no "$", a wrong checksum), or a wind or temperature sentence whose
    // fields cannot be read. A void wind sentence and sentences of other kinds are
    // readable lines that deliver nothing.
    bool unreadable = false;
};

// True when the line is "$" + body + "*" + two hex digits and the digits are the XOR
// of the body's bytes (blanks after the digits are allowed).
bool NmeaChecksumOk(std::string_view line);
AnemometerLine ParseAnemometerLine(std::string_view line);

// The irradiance of a radiation-meter line in W/m² as sent, or nullopt when the line is
// no such reading.
std::optional<double> ParseRadiationLine(std::string_view line);

}  // namespace serial
