/*
 * Checks the VB-style checked arithmetic, narrowing and error objects. Each failure is a thrown
 * vb::VbError whose number the test reads through ErrorNumberOf: 11 for a zero divisor, 6 for a
 * result that overflows or is not finite, and 5 for an argument outside a function's domain. The
 * last two tests pin the standard message of each error number and the fields a VbError carries.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/vb/vb.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_math.h"
#include "separator_scope.h"

namespace {

TEST(CheckedMath, DivisionTrapsAsVb) {
    EXPECT_DOUBLE_EQ(vb::Div(1.0, 4.0), 0.25);
    // A zero divisor under a nonzero dividend raises 11 whatever the zero's sign, while 0/0 raises
    // 6, and so does a finite quotient too large for a Double.
    EXPECT_EQ(ErrorNumberOf([] { vb::Div(1.0, 0.0); }), 11);
    EXPECT_EQ(ErrorNumberOf([] { vb::Div(-1.0, -0.0); }), 11);
    EXPECT_EQ(ErrorNumberOf([] { vb::Div(0.0, 0.0); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::Div(1e308, 1e-10); }), 6);
    EXPECT_EQ(vb::IntDiv(7.0, 2.0), 3);
    EXPECT_EQ(ErrorNumberOf([] { vb::IntDiv(7.0, 0.4); }), 11);  // 0.4 rounds to 0
    EXPECT_EQ(vb::Mod(7.5, 2.0), 0);   // 7.5 rounds to 8
    // The remainder keeps the dividend's sign: -7 Mod 3 is -1, not 2.
    EXPECT_EQ(vb::Mod(-7.0, 3.0), -1);
    EXPECT_EQ(ErrorNumberOf([] { vb::Mod(1.0, 0.0); }), 11);
}

TEST(CheckedMath, InvalidArgumentsRaise5) {
    EXPECT_DOUBLE_EQ(vb::Sqrt(4.0), 2.0);
    EXPECT_EQ(vb::Sqrt(0.0), 0.0);
    EXPECT_EQ(ErrorNumberOf([] { vb::Sqrt(-1e-300); }), 5);
    EXPECT_DOUBLE_EQ(vb::Log(std::exp(1.0)), 1.0);
    EXPECT_EQ(ErrorNumberOf([] { vb::Log(0.0); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Log(-1.0); }), 5);
    EXPECT_DOUBLE_EQ(vb::Pow(-2.0, 3.0), -8.0);
    EXPECT_DOUBLE_EQ(vb::Pow(2.0, 0.5), std::sqrt(2.0));
    // 0 ^ 0 gives 1, but 0 to a negative power raises 5 rather than 11, and so does a negative
    // base with a fractional exponent.
    EXPECT_EQ(vb::Pow(0.0, 0.0), 1.0);
    EXPECT_EQ(ErrorNumberOf([] { vb::Pow(-8.0, 1.0 / 3.0); }), 5);
    EXPECT_EQ(ErrorNumberOf([] { vb::Pow(0.0, -1.0); }), 5);
}

TEST(CheckedMath, OverflowRaises6) {
    EXPECT_EQ(ErrorNumberOf([] { vb::Pow(10.0, 400.0); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::Exp(1000.0); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::Mul(1e200, 1e200); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::Add(DBL_MAX, DBL_MAX); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::CheckFinite(INFINITY); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::CheckFinite(NAN); }), 6);
    EXPECT_EQ(vb::CheckFinite(1.5), 1.5);
}

TEST(CheckedMath, NarrowingToSingleIntegerLong) {
    EXPECT_EQ(vb::ToSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(ErrorNumberOf([] { vb::ToSingle(1e39); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::ToSingle(0x1.ffffffp+127); }), 6);  // would round to infinity
    // Rounding to Integer and Long goes to the even neighbour: 2.5 gives 2 and -2.5 gives -2.
    EXPECT_EQ(vb::ToInteger(2.5), 2);
    EXPECT_EQ(vb::ToInteger(-32768.0), -32768);
    EXPECT_EQ(ErrorNumberOf([] { vb::ToInteger(40000.0); }), 6);
    EXPECT_EQ(vb::ToLong(-2.5), -2);
    EXPECT_EQ(ErrorNumberOf([] { vb::ToLong(3e9); }), 6);
    // The whole-number helpers raise 6 as soon as the exact result leaves the type's range, for
    // example 200 * 200 = 40000 > 32767.
    EXPECT_EQ(vb::AddInteger(32766, 1), 32767);
    EXPECT_EQ(ErrorNumberOf([] { vb::AddInteger(32767, 1); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::MulInteger(200, 200); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::AddLong(2147483647, 1); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { vb::MulLong(65536, 65536); }), 6);
}

TEST(VbError, NumbersCarryTheStandardTexts) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {53, "File not found"},
        {55, "File already open"},
        {70, "Permission denied"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {380, "Invalid property value"},
        {482, "Printer error"},
        {3021, "No current record."},
        {3265, "Item not found in this collection."},
        {12345, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::ErrorText(c.number), c.text) << c.number;
    // Each listed number, the server-disconnect constant included, must have its own text,
    // distinct from the generic text that 12345 gets.
    for (int n : {3, 7, 28, 35, 52, 54, 57, 58, 61, 62, 67, 68, 71, 75, 92, 94, 339, 364, 424, 438, 440, 462, 484,
                  3008, 3010, 3024, 3043, 3044, 3045, 3051, 3204, 3356, 32755, vb::errServerDisconnected})
        EXPECT_NE(vb::ErrorText(n), vb::ErrorText(12345)) << n;
}

TEST(VbError, RaiseAndDescription) {
    try {
        vb::RaiseError(vb::errDivByZero);
        FAIL() << "no error raised";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 11);
        EXPECT_EQ(e.description(), "Division by zero");
        EXPECT_STREQ(e.what(), "Division by zero");
        // RaiseError leaves the line at 0, while the three-argument constructor keeps the given
        // number, description and line.
        EXPECT_EQ(e.line(), 0);
    }
    vb::VbError own(26469, "Keine Datensätze", 120);
    EXPECT_EQ(own.description(), "Keine Datensätze");
    EXPECT_EQ(own.line(), 120);
}

}  // namespace
