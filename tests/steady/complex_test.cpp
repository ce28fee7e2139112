#include <gtest/gtest.h>

#include <cmath>

#include "engines/steady/complex.h"
#include "platform/vb/vb_error.h"

namespace {

int ErrorNumberOf(auto&& f) {
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(Complex, ArithmeticOfTwoNumbers) {
    const Complex a{3.0, -2.0}, b{1.5, 4.0};
    const Complex s = Complex_add(a, b), d = Complex_sub(a, b), p = Complex_mul(a, b), q = Complex_div(a, b);
    EXPECT_DOUBLE_EQ(s.Re, 4.5);
    EXPECT_DOUBLE_EQ(s.Im, 2.0);
    EXPECT_DOUBLE_EQ(d.Re, 1.5);
    EXPECT_DOUBLE_EQ(d.Im, -6.0);
    EXPECT_DOUBLE_EQ(p.Re, 3.0 * 1.5 + 2.0 * 4.0);
    EXPECT_DOUBLE_EQ(p.Im, -2.0 * 1.5 + 3.0 * 4.0);
    // (3 - 2j) / (1.5 + 4j) = ((4.5 - 8) + (-3 - 12) j) / 18.25
    EXPECT_DOUBLE_EQ(q.Re, -3.5 / 18.25);
    EXPECT_DOUBLE_EQ(q.Im, -15.0 / 18.25);
    EXPECT_DOUBLE_EQ(Complex_abs({3.0, -4.0}), 5.0);
    const Complex m = Complex_real_minus(2.0, {0.5, 1.5});
    EXPECT_DOUBLE_EQ(m.Re, 1.5);
    EXPECT_DOUBLE_EQ(m.Im, -1.5);
    const Complex h = Complex_div_real({3.0, -6.0}, 4.0);
    EXPECT_DOUBLE_EQ(h.Re, 0.75);
    EXPECT_DOUBLE_EQ(h.Im, -1.5);
}

TEST(Complex, ArgumentByQuadrantWithTheTenDigitPi) {
    struct Case { Complex z; double arg; };
    const Case cases[] = {
        {{-1.0, 0.0}, 3.141592654}, {{0.0, -2.0}, -1.570796327}, {{0.0, 0.0}, 0.0},
        {{0.0, 5.0}, 1.570796327},  {{2.0, 0.0}, 0.0},           {{1.0, 1.0}, 0.7853981633974483},
        {{-1.0, 1.0}, -0.7853981633974483 + 3.141592654},       {{-1.0, -1.0}, 0.7853981633974483 - 3.141592654},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Complex_arg(c.z), c.arg) << c.z.Re << "," << c.z.Im;
}

TEST(Complex, PowerInPolarForm) {
    const Complex zero = Complex_pow({0.0, 0.0}, 3);
    EXPECT_EQ(zero.Re, 0.0);
    EXPECT_EQ(zero.Im, 0.0);
    const Complex z{0.3, -0.3};
    Complex product = z;
    for (int n = 2; n <= 7; ++n) {
        product = Complex_mul(product, z);
        const Complex p = Complex_pow(z, n);
        EXPECT_NEAR(p.Re, product.Re, 1e-15) << n;
        EXPECT_NEAR(p.Im, product.Im, 1e-15) << n;
    }
}

// The skin-effect series takes z^2 .. z^7 at once, |z|^n by multiplication: the same
// numbers as the polar power to the last bits, and overflow 6 where |z|^n leaves the
// double range, as the checked power raised it.
TEST(Complex, PowersTwoToSevenAsThePolarPower) {
    for (const Complex z : {Complex{0.3, -0.3}, Complex{1.7, -1.7}, Complex{-2.5, 0.4}, Complex{0.0, 3.0}}) {
        Complex p[8];
        Complex_powers_2_to_7(z, p);
        for (int n = 2; n <= 7; ++n) {
            const Complex q = Complex_pow(z, n);
            const double scale = std::pow(Complex_abs(z), n);
            EXPECT_NEAR(p[n].Re, q.Re, 1e-15 * scale) << z.Re << "," << z.Im << " ^" << n;
            EXPECT_NEAR(p[n].Im, q.Im, 1e-15 * scale) << z.Re << "," << z.Im << " ^" << n;
        }
    }
    Complex p[8];
    EXPECT_EQ(ErrorNumberOf([&] { Complex_powers_2_to_7({1e50, -1e50}, p); }), vb::errOverflow);
    EXPECT_EQ(ErrorNumberOf([&] { Complex_powers_2_to_7({1e40, -1e40}, p); }), 0);
}

TEST(Complex, DivisionByZeroRaisesTheRunTimeError) {
    EXPECT_EQ(ErrorNumberOf([] { Complex_div_real({1.0, 1.0}, 0.0); }), vb::errOverflow);  // x·z / x² = 0 / 0
    // by (0, 0) both numerators are 0 as well: 0 / 0
    EXPECT_EQ(ErrorNumberOf([] { Complex_div({1.0, 2.0}, {0.0, 0.0}); }), vb::errOverflow);
    EXPECT_EQ(ErrorNumberOf([] { Complex_div({1.0, 2.0}, {1.0, 1.0}); }), 0);
}

}  // namespace
