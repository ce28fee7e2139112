// The instruments' line protocols: NMEA 0183 sentences of the anemometer (checksums
// computed by hand) and the radiation meter's reading lines.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/serial/instrument_lines.h"
#include "platform/serial/serial_port.h"

namespace {

struct NmeaCase {
    const char* line;
    std::optional<double> bearing, speed, temperature;
    bool unreadable = false;  // neither a sentence of another kind nor a void one: a garbled line
};

const std::vector<NmeaCase> kNmea{
    {"$WIMWV,045.0,R,10.0,M,A*10", 45.0, 10.0, {}},
    {"$WIMWV,270.0,T,36.0,K,A*10", 270.0, 10.0, {}},          // km/h
    {"$WIMWV,090,R,10,N,A*1B", 90.0, 5.144444444444445, {}},  // knots
    {"$WIMWV,180.5,R,10,S,A*1D", 180.5, 4.4704, {}},          // statute miles per hour
    {"$WIMWV,045.0,R,10.0,M,A*10  ", 45.0, 10.0, {}},         // blanks after the checksum
    {"$WIMWV,360.0,R,2.5,M,A*22", 0.0, 2.5, {}},              // 360 is north
    {"$WIMWV,045.0,R,10.0,M,V*07", {}, {}, {}},               // void status
    {"$WIMWV,045.0,R,10.0,X,A*05", {}, {}, {}, true},  // unknown unit
    {"$WIMWV,045.0,X,10.0,M,A*1A", {}, {}, {}, true},  // unknown reference
    {"$WIMWV,400.0,R,2.5,M,A*23", {}, {}, {}, true},  // no bearing
    {"$WIMWV,045.0,R,-1.0,M,A*0D", 45.0, -1.0, {}},           // negative speed: for the reader's range to refuse
    {"$WIMWV,,R,,M,A*20", {}, {}, {}, true},  // empty fields
    {"$WIMWV,045.0,R,10.0,M,A*11", {}, {}, {}, true},  // wrong checksum
    {"$WIMWV,045.0,R,19.0,M,A*10", {}, {}, {}, true},  // a digit changed in transit
    {"$WIMWV,045.0,R,10.0,M,A", {}, {}, {}, true},                  // no checksum
    {"WIMWV,045.0,R,10.0,M,A*10", {}, {}, {}, true},  // no start mark
    {"$IIMTA,12.5,C*03", {}, {}, 12.5},
    {"$IIMTA,-3.2,C*19", {}, {}, -3.2},
    {"$IIMTA,12.5,F*06", {}, {}, {}, true},  // Fahrenheit is no unit of this sentence
    {"$WIXDR,C,21.3,C,TEMP*42", {}, {}, 21.3},
    {"$WIXDR,P,1.013,B,BARO,C,-4.0,C,AIR*2C", {}, {}, -4.0},  // the temperature quadruple after the pressure
    {"$WIXDR,C,21.3,C*62", {}, {}, 21.3},                     // without its trailing name field
    {"$WIXDR,P,1.013,B,BARO,C,-4.0,C*5A", {}, {}, -4.0},      // the last quadruple without its name
    {"$WIXDR,P,1.013,B,BARO*71", {}, {}, {}},                 // no temperature
    {"", {}, {}, {}, true},
    {"$*00", {}, {}, {}, true},
    {"$WIMWV,nan,R,2.5,M,A*68", {}, {}, {}, true},
    {"$IIMTA,1e308,C*74", {}, {}, {}, true},
    {"$WIXDR,C,,C,TEMP*5C", {}, {}, {}, true},  // the temperature quadruple without its value
    {"$WIMWD,045.0,T,,M,10.0,N,5.1,M*40", {}, {}, {}},       // a sentence of another kind
    {"$PXXXA,1,2*4A", {}, {}, {}},                           // a proprietary sentence
};

TEST(InstrumentLines, AnemometerSentencesGiveWindAndTemperatureOrNothing) {
    for (const NmeaCase& c : kNmea) {
        SCOPED_TRACE(c.line);
        const serial::AnemometerLine r = serial::ParseAnemometerLine(c.line);
        ASSERT_EQ(r.wind.has_value(), c.bearing.has_value());
        if (c.bearing) {
            EXPECT_DOUBLE_EQ(r.wind->bearing, *c.bearing);
            EXPECT_DOUBLE_EQ(r.wind->speed, *c.speed);
        }
        ASSERT_EQ(r.airTemperature.has_value(), c.temperature.has_value());
        if (c.temperature) {
            EXPECT_DOUBLE_EQ(*r.airTemperature, *c.temperature);
        }
        EXPECT_EQ(r.unreadable, c.unreadable);
    }
}

TEST(InstrumentLines, ChecksumDigitsMayBeLowerCase) {
    EXPECT_TRUE(serial::NmeaChecksumOk("$WIXDR,P,1.013,B,BARO,C,-4.0,C,AIR*2c"));
    EXPECT_FALSE(serial::NmeaChecksumOk("$WIXDR,P,1.013,B,BARO,C,-4.0,C,AIR*2G"));
}

struct RadiationCase {
    const char* line;
    std::optional<double> value;
};

TEST(InstrumentLines, RadiationLinesGiveWattsPerSquareMetreAsSent) {
    const std::vector<RadiationCase> cases{
        {"523", 523},
        {"  523.4 W/m2", 523.4},
        {"523.5", 523.5},
        {"+812 W/m\xC2\xB2", 812},
        {"812 W/m^2", 812},
        {"812Wm-2", 812},
        {"812 W/qm", 812},
        {"-2", -2},  // a pyranometer at night; the reader's range decides
        {"30000", 30000},
        {"1370.0001", 1370.0001},
        {"812 mW/cm2", {}},
        {"W/m2", {}},
        {"abc", {}},
        {"", {}},
        {"1.2.3", {}},
        {"12,5", {}},
        {"nan", {}},
        {"0x1F4", {}},
        {"1e3", {}},
    };
    for (const RadiationCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(serial::ParseRadiationLine(c.line), c.value);
    }
}

TEST(LineSettings, TheSettingsTextReadsBaudParityDataAndStopBits) {
    using S = serial::LineSettings;
    const std::vector<std::pair<const char*, std::optional<S>>> cases{
        {"9600,N,8,1", S{}},
        {"19200, e ,7,2", S{19200, 'E', 7, 2}},
        {"4800,O,8,1", S{4800, 'O', 8, 1}},
        {"115200,n,8,1", S{115200, 'N', 8, 1}},
        {"9600,N,8", std::nullopt},
        {"9601,N,8,1", std::nullopt},
        {"9600,X,8,1", std::nullopt},
        {"9600,N,9,1", std::nullopt},
        {"9600,N,8,3", std::nullopt},
        {"", std::nullopt},
        {"kein Eintrag gefunden", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(serial::ParseSettings(text), expected);
    }
}

}  // namespace
