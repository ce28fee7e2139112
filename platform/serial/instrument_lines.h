#pragma once
// The line protocols of the measurement window's instruments.
//
// The ultrasonic anemometer speaks NMEA 0183: "$--MWV,angle,ref,speed,unit,status*hh"
// for the wind and "$--MTA,temp,C*hh" or "$--XDR,C,temp,C,name*hh" for the air
// temperature. A line counts only with a correct checksum; a void status, an unknown
// unit or a field that is no number drops it.
//
// The radiation meter sends one ASCII line per reading: the irradiance in W/m²,
// optionally followed by its unit ("W/m2", "W/m²", "W/m^2", "Wm-2", "W/qm").
#include <cstdint>
#include <optional>
#include <string_view>

namespace serial {

struct WindReading {
    double bearing;  // degrees clockwise from north, 0 <= bearing < 360
    double speed;    // m/s
};

// What one anemometer line delivers (at most one of the two).
struct AnemometerLine {
    std::optional<WindReading> wind;
    std::optional<double> airTemperature;  // °C
};

// True when the line is "$" + body + "*" + two hex digits and the digits are the XOR
// of the body's bytes (blanks after the digits are allowed).
bool NmeaChecksumOk(std::string_view line);
AnemometerLine ParseAnemometerLine(std::string_view line);

// The irradiance of a radiation-meter line as a whole number (halves to the even
// neighbour), or nullopt when the line is no such reading or beyond 16 bits.
std::optional<int16_t> ParseRadiationLine(std::string_view line);

}  // namespace serial
