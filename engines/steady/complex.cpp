#include "engines/steady/complex.h"

#include <cmath>

#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace {
constexpr double kPi = 3.141592654;
constexpr double kHalfPi = 1.570796327;
}  // namespace

Complex Complex_pow(const Complex& z, int32_t n) {
    const double r = vb::Pow(Complex_abs(z), static_cast<double>(n));
    const double phi = Complex_arg(z);
    return {r * std::cos(n * phi), r * std::sin(n * phi)};
}

namespace {

// What arg z depends on: the axis or quadrant z lies in and, off the axes, y / x.
struct ArgKey {
    int where = 0;  // 1, 2: on the real axis; 3, 4: on the imaginary axis; 5..7: off the axes
    double q = 0.0; // y / x off the axes
};

ArgKey KeyOf(const Complex& z) {
    const double x = z.Re, y = z.Im;
    if (y == 0.0) return {x < 0.0 ? 1 : 2, 0.0};
    if (x == 0.0) return {y > 0.0 ? 3 : 4, 0.0};
    return {x > 0.0 ? 5 : (y > 0.0 ? 6 : 7), y / x};
}

}  // namespace

void Complex_powers_2_to_7(const Complex& z, Complex (&p)[8]) {
    struct Angles {
        bool have = false;
        ArgKey key;
        double c[8] = {}, s[8] = {};  // cos and sin of n·phi
    };
    static Angles a;  // the engines run on one thread
    const double r = Complex_abs(z);
    // arg z is a function of the key alone, so the angles are taken again only when the
    // key changes (a quotient that is not a number never matches)
    const ArgKey key = KeyOf(z);
    if (!a.have || key.where != a.key.where || !(key.q == a.key.q)) {
        const double phi = Complex_arg(z);
        for (int32_t n = 2; n <= 7; ++n) {
            a.c[n] = std::cos(n * phi);
            a.s[n] = std::sin(n * phi);
        }
        a.key = key;
        a.have = true;
    }
    // |z|^n by multiplication: the series is taken at every balance, and the factor it
    // gives is rounded to single precision
    double rn[8];
    rn[2] = sq(r);
    rn[3] = rn[2] * r;
    rn[4] = sq(rn[2]);
    rn[5] = rn[4] * r;
    rn[6] = sq(rn[3]);
    rn[7] = rn[6] * r;
    for (int32_t n = 2; n <= 7; ++n) {
        const double m = vb::CheckFinite(rn[n]);
        p[n] = {m * a.c[n], m * a.s[n]};
    }
}

double Complex_arg(const Complex& z) {
    const double x = z.Re;
    const double y = z.Im;
    if (y == 0.0) return x < 0.0 ? kPi : 0.0;
    if (x == 0.0) return y > 0.0 ? kHalfPi : -kHalfPi;
    if (x > 0.0) return std::atan(y / x);
    return y > 0.0 ? std::atan(y / x) + kPi : std::atan(y / x) - kPi;
}

