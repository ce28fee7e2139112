#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <string>

#include "platform/vb/vb.h"
#include "separator_scope.h"

namespace {

class BothSeparators : public ::testing::TestWithParam<char> {};
INSTANTIATE_TEST_SUITE_P(Separators, BothSeparators, ::testing::Values('.', ','));

TEST_P(BothSeparators, CStrOfDoubleIsTheShortVbText) {
    const char sep = GetParam();
    SeparatorScope scope(sep);
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {1.5, "1.5"},
        {10.0, "10"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},                 // 15 digits hide the binary artefact
        {1.0 / 3.0, "0.333333333333333"},
        {9.80665, "9.80665"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {-1.5e20, "-1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.25e-7, "1.25E-07"},
        {1e100, "1E+100"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.value), WithSeparator(c.expected, sep)) << c.value;
}

TEST_P(BothSeparators, ASingleWidenedToDoubleShowsItsBinaryArtefact) {
    const char sep = GetParam();
    SeparatorScope scope(sep);
    // A frequency of 16.7 read as Single and kept in a Double shows 15 digits of the Single.
    const float f = vb::CSng(WithSeparator("16.7", sep));
    const double d = f;
    EXPECT_EQ(vb::CStr(d), WithSeparator("16.7000007629395", sep));
    EXPECT_EQ(vb::CStr(f), WithSeparator("16.7", sep));
    EXPECT_EQ(vb::CStr(vb::CSng(50.0)), "50");
}

TEST_P(BothSeparators, CStrOfSingleHasSevenDigits) {
    const char sep = GetParam();
    SeparatorScope scope(sep);
    EXPECT_EQ(vb::CStr(0.1f), WithSeparator("0.1", sep));
    EXPECT_EQ(vb::CStr(1234567.0f), "1234567");
    EXPECT_EQ(vb::CStr(1e7f), "1E+07");
    EXPECT_EQ(vb::CStr(1.0f / 3.0f), WithSeparator("0.3333333", sep));
}

TEST_P(BothSeparators, StrUsesThePointAndALeadingBlank) {
    SeparatorScope scope(GetParam());  // Str ignores the locale
    EXPECT_EQ(vb::Str(80.0), " 80");
    EXPECT_EQ(vb::Str(80.25), " 80.25");
    EXPECT_EQ(vb::Str(-80.5), "-80.5");
    EXPECT_EQ(vb::Str(0.0), " 0");
    EXPECT_EQ(vb::Str(0.5), " .5");   // VB writes no zero before the point
    EXPECT_EQ(vb::Str(-0.5), "-.5");
    EXPECT_EQ(vb::Str(1e16), " 1E+16");
    EXPECT_EQ(vb::Str(16.7f), " 16.7");
    EXPECT_EQ(vb::Str(int32_t{-1}), "-1");
    EXPECT_EQ(vb::Str(int16_t{2}), " 2");
    EXPECT_EQ(vb::Str(static_cast<double>(16.7f)), " 16.7000007629395");
}

TEST(CStr, IntegersAndBooleans) {
    EXPECT_EQ(vb::CStr(int32_t{-1}), "-1");
    EXPECT_EQ(vb::CStr(int32_t{2147483647}), "2147483647");
    EXPECT_EQ(vb::CStr(true), "True");
    EXPECT_EQ(vb::CStr(false), "False");
}

TEST(Val, ReadsTheLeadingNumberWithAPoint) {
    SeparatorScope scope(',');  // Val ignores the locale
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12.5", 12.5},   {"  1 2 3", 123},  {"1 2", 12},       {"12abc", 12},   {"abc", 0},
        {"", 0},          {"-3.5e2x", -350}, {"1,5", 1},        {".5", 0.5},     {"+7", 7},
        {"&H1F", 31},     {"&HFFFF", -1},    {"&H10000", 65536}, {"&O17", 15},   {"1e", 1},
        {"1d2", 100},     {"--5", 0},        {"1.2.3", 1.2},    {"\t-4\n", -4},  {"- 5", -5},
        {"0.000001", 1e-6}, {"1e-400", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(ErrorNumberOf([] { vb::Val("1e400"); }), 6);
}

TEST(IsNumeric, CommaLocaleIsLenientAsVb) {
    SeparatorScope scope(',');
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"1,5", true},    {" 1,5 ", true},  {"-1,5", true},  {"+3", true},     {"1,5e3", true},
        {"1E-2", true},   {"1.234,5", true}, {"1.5", true},  {"5-", true},     {"(5)", true},
        {"&H10", true},   {"- 5", true},    {",5", true},    {"5,", true},     {"\t7\t", true},
        {"", false},      {"   ", false},   {"abc", false},  {"1,5x", false},  {",", false},
        {"1,2,3", false}, {"1e", false},    {"1 5", false},  {"(5", false},    {"--5", false},
        {"1e400", false}, {".5", false},    {"-", false},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(IsNumeric, PointLocale) {
    SeparatorScope scope('.');
    EXPECT_TRUE(vb::IsNumeric("1.5"));
    EXPECT_TRUE(vb::IsNumeric("1,000.25"));
    EXPECT_FALSE(vb::IsNumeric("1.000.25"));
    EXPECT_FALSE(vb::IsNumeric(",5"));
}

TEST(CDbl, ReadsTheLocaleFormAndTreatsTheOtherSeparatorAsGrouping) {
    {
        SeparatorScope scope(',');
        EXPECT_DOUBLE_EQ(vb::CDbl("1,5"), 1.5);
        EXPECT_DOUBLE_EQ(vb::CDbl(" -1,5 "), -1.5);
        EXPECT_DOUBLE_EQ(vb::CDbl("1.234,5"), 1234.5);
        EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 15.0);  // "." groups digits under a "," locale
        EXPECT_DOUBLE_EQ(vb::CDbl("2,5E2"), 250.0);
        EXPECT_DOUBLE_EQ(vb::CDbl("5-"), -5.0);
        EXPECT_DOUBLE_EQ(vb::CDbl("(5)"), -5.0);
        EXPECT_DOUBLE_EQ(vb::CDbl("&HFFFF"), -1.0);
    }
    {
        SeparatorScope scope('.');
        EXPECT_DOUBLE_EQ(vb::CDbl("1.5"), 1.5);
        EXPECT_DOUBLE_EQ(vb::CDbl("1,5"), 15.0);
        EXPECT_DOUBLE_EQ(vb::CDbl("1,000.25"), 1000.25);
    }
}

TEST(CDbl, ErrorsAreTypeMismatchAndOverflow) {
    SeparatorScope scope(',');
    EXPECT_EQ(ErrorNumberOf([] { vb::CDbl(""); }), 13);
    EXPECT_EQ(ErrorNumberOf([] { vb::CDbl("abc"); }), 13);
    EXPECT_EQ(ErrorNumberOf([] { vb::CDbl("1,5 A"); }), 13);
    EXPECT_EQ(ErrorNumberOf([] { vb::CDbl("1e400"); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::CSng("1e39"); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::CSng("x"); }), 13);
}

// Numbers out of range are judged by their full size, not by the exponent's sign or
// the digits before the point: too large is overflow 6 (and not numeric), too small is
// 0. Each row gives the outcome of CDbl, CSng, IsNumeric and Val; err 0 means a value.
TEST(CDbl, HugeAndTinyExponentsOverflowOrVanishByTheirSize) {
    SeparatorScope scope('.');  // the same text for Val and the locale readers
    const std::string many_nines(400, '9');
    const std::string tiny_fraction = "0." + std::string(400, '0') + "1";
    const struct {
        std::string text;
        double dbl;
        int dbl_err;
        float sng;
        int sng_err;
        bool numeric;
    } cases[] = {
        {"1e400", 0, 6, 0, 6, false},
        {"-1e400", 0, 6, 0, 6, false},
        {".5e999", 0, 6, 0, 6, false},
        {"0.0001e400", 0, 6, 0, 6, false},
        {"1e99999999999999999999", 0, 6, 0, 6, false},
        {many_nines, 0, 6, 0, 6, false},
        {"1000e306", 0, 6, 0, 6, false},
        {"5e-400", 0, 0, 0, 0, true},
        {"-5e-400", 0, 0, 0, 0, true},
        {"5000e-400", 0, 0, 0, 0, true},
        {"1e-99999999999999999999", 0, 0, 0, 0, true},
        {tiny_fraction, 0, 0, 0, 0, true},
        {"0e99999", 0, 0, 0, 0, true},
        {"0.0001e312", 1e308, 0, 0, 6, true},
        {"100e306", 1e308, 0, 0, 6, true},
        {"1e39", 1e39, 0, 0, 6, true},
        {".5e39", 5e38, 0, 0, 6, true},
        {"1e-50", 1e-50, 0, 0, 0, true},
        {"5000e-50", 5e-47, 0, 0, 0, true},
        {".5e38", 5e37, 0, 5e37f, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        EXPECT_EQ(ErrorNumberOf([&] { vb::CDbl(c.text); }), c.dbl_err);
        if (c.dbl_err == 0) { EXPECT_EQ(vb::CDbl(c.text), c.dbl); }
        EXPECT_EQ(ErrorNumberOf([&] { vb::CSng(c.text); }), c.sng_err);
        if (c.sng_err == 0) { EXPECT_EQ(vb::CSng(c.text), c.sng); }
        EXPECT_EQ(vb::IsNumeric(c.text), c.numeric);
        // Val reads the same text the same way.
        EXPECT_EQ(ErrorNumberOf([&] { vb::Val(c.text); }), c.dbl_err);
        if (c.dbl_err == 0) { EXPECT_EQ(vb::Val(c.text), c.dbl); }
    }
}

TEST(CSng, NarrowingOverflowsBeyondTheSingleRange) {
    EXPECT_EQ(vb::CSng(3.4e38), 3.4e38f);
    EXPECT_EQ(vb::CSng(-1.0), -1.0f);
    EXPECT_EQ(ErrorNumberOf([] { vb::CSng(1e39); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::CSng(-1e39); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::CSng(HUGE_VAL); }), 6);
    EXPECT_EQ(vb::CSng(1e-50), 0.0f);  // underflow is no error
}

TEST(CInt, BankersRoundingAndOverflow) {
    const struct {
        double value;
        int expected;  // 99999: overflow
    } cases[] = {
        {2.5, 2},        {3.5, 4},         {-2.5, -2},       {-3.5, -4},     {2.4999, 2},
        {2.5001, 3},     {0.5, 0},         {1.5, 2},         {-0.5, 0},      {32767.4, 32767},
        {32767.5, 99999}, {-32768.5, -32768}, {-32768.6, 99999}, {-32769.0, 99999}, {1e10, 99999},
    };
    for (const auto& c : cases) {
        if (c.expected == 99999) EXPECT_EQ(ErrorNumberOf([&] { vb::CInt(c.value); }), 6) << c.value;
        else EXPECT_EQ(vb::CInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(ErrorNumberOf([] { vb::CInt(std::nan("")); }), 6);
}

TEST(CInt, TextIsReadInTheLocaleThenRounded) {
    SeparatorScope scope(',');
    EXPECT_EQ(vb::CInt(" 2,5 "), 2);
    EXPECT_EQ(vb::CInt("3,5"), 4);
    EXPECT_EQ(vb::CInt("-1"), -1);
    EXPECT_EQ(ErrorNumberOf([] { vb::CInt("abc"); }), 13);
    EXPECT_EQ(ErrorNumberOf([] { vb::CInt(""); }), 13);
    EXPECT_EQ(ErrorNumberOf([] { vb::CInt("40000"); }), 6);
}

TEST(CLng, BankersRoundingAndOverflow) {
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CLng(-2147483648.4), -2147483647 - 1);
    EXPECT_EQ(vb::CLng(1e5 + 0.5), 100000);
    EXPECT_EQ(ErrorNumberOf([] { vb::CLng(2147483647.5); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::CLng(-2147483649.0); }), 6);
    SeparatorScope scope('.');
    EXPECT_EQ(vb::CLng("123456.5"), 123456);
    EXPECT_EQ(ErrorNumberOf([] { vb::CLng("1x"); }), 13);
}

TEST(CBool, WordsAndNumbers) {
    SeparatorScope scope(',');
    EXPECT_TRUE(vb::CBool("True"));
    EXPECT_FALSE(vb::CBool(" false "));
    EXPECT_TRUE(vb::CBool("-1"));
    EXPECT_TRUE(vb::CBool("0,5"));
    EXPECT_FALSE(vb::CBool("0"));
    EXPECT_EQ(ErrorNumberOf([] { vb::CBool("ja"); }), 13);
}

TEST(Rounding, FixIntSgnRound) {
    EXPECT_EQ(vb::Fix(-2.5), -2.0);
    EXPECT_EQ(vb::Int(-2.5), -3.0);
    EXPECT_EQ(vb::Fix(2.7), 2.0);
    EXPECT_EQ(vb::Int(2.7), 2.0);
    EXPECT_EQ(vb::Sgn(-0.1), -1);
    EXPECT_EQ(vb::Sgn(0.0), 0);
    EXPECT_EQ(vb::Sgn(3.0), 1);
    EXPECT_EQ(vb::Round(2.5), 2.0);
    EXPECT_EQ(vb::Round(3.5), 4.0);
    EXPECT_EQ(vb::Round(-2.5), -2.0);
    EXPECT_DOUBLE_EQ(vb::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(vb::Round(1.2345, 3), 1.234);
    EXPECT_DOUBLE_EQ(vb::Round(1.23456, 3), 1.235);
    EXPECT_EQ(ErrorNumberOf([] { vb::Round(1.0, -1); }), 5);
}

TEST(DecimalSeparator, OverrideAndReturnToTheEnvironment) {
    const char before = vb::DecimalSeparator();
    EXPECT_TRUE(before == ',' || before == '.');
    vb::SetDecimalSeparatorForTest(before == ',' ? '.' : ',');
    EXPECT_NE(vb::DecimalSeparator(), before);
    vb::SetDecimalSeparatorForTest(0);
    EXPECT_EQ(vb::DecimalSeparator(), before);
}

TEST(DecimalSeparator, ReadingTheLocaleLeavesTheProgramsLocaleAlone) {
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    vb::SetDecimalSeparatorForTest(0);
    (void)vb::DecimalSeparator();
    (void)vb::DateSeparator();
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), numeric);
}

}  // namespace

namespace {

// The environment is read once per process, so each case runs in a fresh one.
TEST(DecimalSeparatorDeathTest, EnvironmentOverridesTheLocale) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* sep : {",", "."}) {
        setenv("KYT_DECIMAL_SEPARATOR", sep, 1);
        EXPECT_EXIT(
            {
                vb::SetDecimalSeparatorForTest(0);
                const bool ok = vb::DecimalSeparator() == sep[0] &&
                                vb::CStr(1.5) == std::string("1") + sep + "5" && vb::CDbl(std::string("2") + sep + "5") == 2.5;
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << sep;
    }
    unsetenv("KYT_DECIMAL_SEPARATOR");
}

}  // namespace
