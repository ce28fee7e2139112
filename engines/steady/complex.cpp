#include "engines/steady/complex.h"

#include <cmath>

#include "platform/vb/vb_math.h"

namespace {
constexpr double kPi = 3.141592654;
constexpr double kHalfPi = 1.570796327;
}  // namespace

Complex Complex_add(const Complex& a, const Complex& b) { return {a.Re + b.Re, a.Im + b.Im}; }

Complex Complex_sub(const Complex& a, const Complex& b) { return {a.Re - b.Re, a.Im - b.Im}; }

Complex Complex_mul(const Complex& a, const Complex& b) {
    return {a.Re * b.Re - a.Im * b.Im, a.Im * b.Re + a.Re * b.Im};
}

Complex Complex_div(const Complex& a, const Complex& b) {
    const double N = b.Re * b.Re + b.Im * b.Im;
    return {vb::Div(a.Re * b.Re + a.Im * b.Im, N), vb::Div(a.Im * b.Re - a.Re * b.Im, N)};
}

Complex Complex_pow(const Complex& z, int32_t n) {
    const double r = vb::Pow(Complex_abs(z), static_cast<double>(n));
    const double phi = Complex_arg(z);
    return {r * std::cos(n * phi), r * std::sin(n * phi)};
}

void Complex_powers_2_to_7(const Complex& z, Complex (&p)[8]) {
    struct Angles {
        bool have = false;
        double phi = 0.0;
        double c[8] = {}, s[8] = {};  // cos and sin of n·phi
    };
    static Angles a;  // the engines run on one thread
    const double r = Complex_abs(z);
    const double phi = Complex_arg(z);
    if (!a.have || !(a.phi == phi)) {
        for (int32_t n = 2; n <= 7; ++n) {
            a.c[n] = std::cos(n * phi);
            a.s[n] = std::sin(n * phi);
        }
        a.phi = phi;
        a.have = true;
    }
    for (int32_t n = 2; n <= 7; ++n) {
        const double rn = vb::Pow(r, static_cast<double>(n));
        p[n] = {rn * a.c[n], rn * a.s[n]};
    }
}

double Complex_abs(const Complex& z) { return std::sqrt(z.Re * z.Re + z.Im * z.Im); }

double Complex_arg(const Complex& z) {
    const double x = z.Re;
    const double y = z.Im;
    if (y == 0.0) return x < 0.0 ? kPi : 0.0;
    if (x == 0.0) return y > 0.0 ? kHalfPi : -kHalfPi;
    if (x > 0.0) return std::atan(y / x);
    return y > 0.0 ? std::atan(y / x) + kPi : std::atan(y / x) - kPi;
}

Complex Complex_real_minus(double x, const Complex& z) { return {x - z.Re, -z.Im}; }

Complex Complex_div_real(const Complex& z, double x) {
    const double x2 = x * x;
    return {vb::Div(x * z.Re, x2), vb::Div(x * z.Im, x2)};
}
