#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

#include "platform/vb/vb.h"
#include "separator_scope.h"

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;  // written with '.'
};

// Every number pattern the system uses, with the rounding cases that matter:
// halves away from zero on the decimal text, optional and forced digits,
// integer digits beyond the pattern, and values that round to zero.
const FormatCase kFormatCases[] = {
    {0.0, "##0.0#", "0.0"},
    {1.5, "##0.0#", "1.5"},
    {1.234, "##0.0#", "1.23"},
    {1.235, "##0.0#", "1.24"},     // binary 1.23499999... : VB rounds the decimal text
    {12.345, "##0.0#", "12.35"},
    {1234.5, "##0.0#", "1234.5"},  // integer digits are never cut
    {-3.14159, "##0.0#", "-3.14"},
    {0.004, "##0.0#", "0.0"},
    {0.005, "##0.0#", "0.01"},
    {99.999, "##0.0#", "100.0"},
    {-0.001, "##0.0#", "-0.0"},    // VB keeps the sign of a value that rounds to zero
    {0.05, "###0.0", "0.1"},
    {0.25, "###0.0", "0.3"},
    {2.25, "###0.0", "2.3"},
    {-0.25, "###0.0", "-0.3"},
    {12345.67, "###0.0", "12345.7"},
    {2.5, "####0", "3"},
    {3.5, "####0", "4"},
    {-2.5, "####0", "-3"},
    {0.4, "####0", "0"},
    {123456.7, "####0", "123457"},
    {5.0, "####00", "05"},
    {0.0, "####00", "00"},
    {412.4, "####00", "412"},
    {5.0, "0#0.0", "005.0"},       // a "#" right of a "0" shows like "0"
    {45.0, "0#0.0", "045.0"},
    {123.45, "0#0.0", "123.5"},
    {1234.0, "0#0.0", "1234.0"},
    {0.5, "#####0", "1"},
    {1e6, "#####0", "1000000"},
    {0.1, "#0.0##", "0.1"},
    {1.23456, "#0.0##", "1.235"},
    {0.0005, "#0.0##", "0.001"},
    {0.00403, "##0.0####", "0.00403"},
    {1.0 / 3.0, "##0.0####", "0.33333"},
    {2.0 / 3.0, "##0.0###", "0.6667"},
    {240.0, "#####0.0#", "240.0"},
    {240.0, "####0.0#", "240.0"},
    {243.05, "####0.0###", "243.05"},
    {240.0, "####0.0###", "240.0"},
    {434.29, "####0.0###", "434.29"},
    {0.00403, "0.0####", "0.00403"},
    {0.0000049, "0.0####", "0.0"},
    {0.125, "0.00", "0.13"},
    {2.675, "0.00", "2.68"},
    {1.005, "0.00", "1.01"},
    {0.0, "0.00", "0.00"},
    {3.0, "###0.00#", "3.00"},
    {3.14159, "###0.00#", "3.142"},
    {0.1, "#0.00###", "0.10"},
    {0.123456, "#0.00###", "0.12346"},
    {12.3456, "#0.00##", "12.3456"},
    {7.0, "######0.00", "7.00"},
    {7.0, "######0.0###", "7.0"},
    {9.80665, "######0.0##", "9.807"},
    {9.80665, "######0.0#", "9.81"},
    {2006.0, "0000", "2006"},
    {0.0, "0000", "0000"},
    {7.0, "0000", "0007"},
    {7.0, "00", "07"},
    {12.0, "00", "12"},
    {123.0, "00", "123"},
    {0.0, "#####", ""},            // no forced digit: nothing for zero
    {0.4, "#####", ""},
    {0.5, "#####", "1"},
    {412.4, "#####", "412"},
    {0.0, "####", ""},
    {2.0, "####0.##", "2."},       // VB keeps the point when no decimal follows
    {2.5, "####0.##", "2.5"},
    {0.0038, "####0.##", "0."},
    {99.5, "##0", "100"},
    {1234.0, "###0", "1234"},
    {0.95, "#0.0#", "0.95"},
    {0.995, "#0.0#", "1.0"},
    {1e20, "0.0", "100000000000000000000.0"},
    {123456789012345678.0, "0", "123456789012346000"},  // 15 significant digits, as VB
    {5.0, "0.0 A", "5.0 A"},
    {5.0, "\"x\"0", "x5"},
    {12.345, "##0.0# m/s", "12.35 m/s"},  // letters beside placeholders are literals
};

class FormatBothSeparators : public ::testing::TestWithParam<char> {};

TEST_P(FormatBothSeparators, PatternsRoundAndUseTheLocaleSeparator) {
    const char sep = GetParam();
    SeparatorScope scope(sep);
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(vb::Format(c.value, c.pattern), WithSeparator(c.expected, sep))
            << "Format(" << c.value << ", \"" << c.pattern << "\")";
    }
}

TEST_P(FormatBothSeparators, NoPatternGivesTheGeneralForm) {
    const char sep = GetParam();
    SeparatorScope scope(sep);
    EXPECT_EQ(vb::Format(16.25), WithSeparator("16.25", sep));
    EXPECT_EQ(vb::Format(16.25, ""), WithSeparator("16.25", sep));
    EXPECT_EQ(vb::Format(1e20), "1E+20");
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatBothSeparators, ::testing::Values('.', ','));

// A Single shows the seven significant digits it holds, whatever the pattern; the same
// value widened to a Double shows its fifteen. Expected texts from the decimal values of
// the Singles (2827.4f = 2827.39990234375, 0.0001234f = 0.000123399993753992, ...).
TEST(Format, SingleValuesFormatAsTheNumberTheyHold) {
    SeparatorScope scope(',');
    struct Fall {
        float wert;
        const char* muster;
        const char* als_Single;
        const char* als_Double;
    };
    const Fall faelle[] = {
        {2827.4f, "####0.0###", "2827,4", "2827,3999"},
        {-2827.4f, "####0.0###", "-2827,4", "-2827,3999"},
        {2827.4f, "####0", "2827", "2827"},
        {16.7f, "##0.0#", "16,7", "16,7"},
        {16.7f, "##0.0######", "16,7", "16,7000008"},
        {0.1f, "0.0##########", "0,1", "0,10000000149"},
        {1234567.0f, "####0.0###", "1234567,0", "1234567,0"},
        {0.0001234f, "0.0##########", "0,0001234", "0,00012339999"},
        {9999.9f, "####0.0###", "9999,9", "9999,9004"},
        {1234567.8f, "####0.0###", "1234568,0", "1234567,75"},  // held as 1234567.75
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.muster) + " " + std::to_string(f.wert));
        EXPECT_EQ(vb::Format(f.wert, f.muster), f.als_Single);
        EXPECT_EQ(vb::FormatSingle(static_cast<double>(f.wert), f.muster), f.als_Single);
        EXPECT_EQ(vb::Format(static_cast<double>(f.wert), f.muster), f.als_Double);
    }
    // Without a pattern: the general text of each type.
    EXPECT_EQ(vb::Format(2827.4f), "2827,4");
    EXPECT_EQ(vb::Format(static_cast<double>(2827.4f)), "2827,39990234375");
    // Whole numbers of every width keep the Double's way.
    EXPECT_EQ(vb::Format(int16_t{3}, "00"), "03");
    EXPECT_EQ(vb::Format(int32_t{16777217}, "#0.0"), "16777217,0");
}

TEST(FormatDate, DateAndTimePatternsUseTheLocaleSeparators) {
    const vb::Date d{vb::DateSerial(2024, 7, 5).serial + vb::TimeSerial(13, 30, 9).serial};
    {
        SeparatorScope scope(',', '.', ':');
        EXPECT_EQ(vb::Format(d, "dd/mm/yyyy"), "05.07.2024");
        EXPECT_EQ(vb::Format(d, "hh:mm"), "13:30");  // "mm" after "hh" is the minute
        EXPECT_EQ(vb::Format(d, "hh:nn:ss"), "13:30:09");
        EXPECT_EQ(vb::Format(d, "dd.mm.yyyy"), "05.07.2024");
    }
    {
        SeparatorScope scope('.', '/', ':');
        EXPECT_EQ(vb::Format(d, "dd/mm/yyyy"), "05/07/2024");
        EXPECT_EQ(vb::Format(d, "d/m/yy"), "5/7/24");
        EXPECT_EQ(vb::Format(d, "nn"), "30");
        EXPECT_EQ(vb::Format(d, "ss"), "09");
    }
}

TEST(FormatDate, ASpanFormatsAsATimeOfDay) {
    SeparatorScope scope('.');
    const vb::Date start{vb::DateSerial(2024, 1, 31).serial + vb::TimeSerial(23, 59, 0).serial};
    const vb::Date end{vb::DateSerial(2024, 2, 1).serial + vb::TimeSerial(1, 1, 3).serial};
    const double span = end - start;  // 1 h 2 min 3 s
    EXPECT_EQ(vb::Format(span, "nn"), "02");
    EXPECT_EQ(vb::Format(span, "ss"), "03");
    EXPECT_EQ(vb::Format(0.5, "hh"), "12");
}

TEST(FormatDate, SerialsMatchTheVbCalendar) {
    EXPECT_EQ(vb::DateSerial(1899, 12, 30).serial, 0.0);
    EXPECT_EQ(vb::DateSerial(1900, 1, 1).serial, 2.0);
    EXPECT_EQ(vb::DateSerial(2000, 1, 1).serial, 36526.0);
    EXPECT_EQ(vb::DateSerial(2024, 13, 1).serial, vb::DateSerial(2025, 1, 1).serial);  // month overflow
    EXPECT_EQ(vb::DateSerial(2024, 3, 0).serial, vb::DateSerial(2024, 2, 29).serial);  // day 0
    const vb::Date d{vb::DateSerial(2024, 2, 29).serial + vb::TimeSerial(6, 7, 8).serial};
    EXPECT_EQ(vb::Year(d), 2024);
    EXPECT_EQ(vb::Month(d), 2);
    EXPECT_EQ(vb::Day(d), 29);
    EXPECT_EQ(vb::Hour(d), 6);
    EXPECT_EQ(vb::Minute(d), 7);
    EXPECT_EQ(vb::Second(d), 8);
}

// VB's dates run from 1 Jan 100 (serial -657434) to 31 Dec 9999 (serial 2958465);
// beyond them a date pattern and the date parts raise 5 instead of overflowing.
TEST(FormatDate, ValuesOutsideTheDateRangeRaise5) {
    SeparatorScope scope('.', '/', ':');
    const struct {
        double serial;
        int year, month, day, hour;
    } edges[] = {
        {-657434.0, 100, 1, 1, 0},
        {-657434.5, 100, 1, 1, 12},  // a negative serial's fraction counts towards the past
        {2958465.0, 9999, 12, 31, 0},
        {2958465.5, 9999, 12, 31, 12},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.serial);
        const vb::Date d{e.serial};
        EXPECT_EQ(vb::Year(d), e.year);
        EXPECT_EQ(vb::Month(d), e.month);
        EXPECT_EQ(vb::Day(d), e.day);
        EXPECT_EQ(vb::Hour(d), e.hour);
    }
    EXPECT_EQ(vb::Format(2958465.0, "dd/mm/yyyy"), "31/12/9999");

    const double outside[] = {-657435.0, -657435.5, 2958466.0, 2958466.5, 1e20, -1e20, 1e300, -1e300,
                              std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (const double v : outside) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ErrorNumberOf([&] { vb::Format(v, "dd/mm/yyyy"); }), 5);
        EXPECT_EQ(ErrorNumberOf([&] { vb::Format(v, "nn"); }), 5);
        EXPECT_EQ(ErrorNumberOf([&] { vb::Format(vb::Date{v}, "hh:nn"); }), 5);
        EXPECT_EQ(ErrorNumberOf([&] { vb::Format(vb::Date{v}, "y"); }), 5);
        EXPECT_EQ(ErrorNumberOf([&] { vb::Year(vb::Date{v}); }), 5);
        EXPECT_EQ(ErrorNumberOf([&] { vb::Second(vb::Date{v}); }), 5);
    }
}

TEST(FormatDate, NowIsTodayOnTheLocalClock) {
    const vb::Date now = vb::Now();
    EXPECT_GT(now.serial, vb::DateSerial(2020, 1, 1).serial);
    EXPECT_GE(vb::Hour(now), 0);
    EXPECT_LE(vb::Hour(now), 23);
}

}  // namespace
