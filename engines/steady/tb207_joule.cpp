// Joule heating of Cigre TB 207, with the equivalent current of steel-cored
// conductors whose steel core is magnetised by the current.
#include <cmath>

#include "engines/steady/tb207_terms.h"
#include "platform/vb/vb_math.h"

namespace tb207 {

namespace {

// Root x of f(x) = x / √k(x) = I by three-point halving between 0.98 I and 1.08 I.
// The root is the point whose f met the stop test, not the middle of the halved
// bracket after it, which can lie up to 3 % away from the root in the P and Q bands.
// Each pass moves one point, so the function values of the other two are kept;
// a pass that moves nothing leaves every later pass unchanged.
template <class K>
double EquivalentCurrent(double I, K k) {
    auto f = [&](double x) { return vb::Div(x, vb::Sqrt(k(x))); };
    double a = 0.98 * I, b = 1.04 * I, c = 1.08 * I;
    double fa = f(a), fb = f(b), fc = f(c);
    double s = 0;   // f at the middle point of the last pass that moved
    double xs = 0;  // that middle point
    for (int pass = 1; pass <= 50; ++pass) {
        bool moved = true;
        if (fa <= I && I <= fb) {
            s = fb, xs = b;
            c = b, fc = fb;
            b = (a + b) / 2;
        } else if (fb < I && I <= fc) {
            s = fb, xs = b;
            a = b, fa = fb;
            b = (b + c) / 2;
        } else {
            moved = false;
        }
        if (vb::Div(s, I) <= 1.0001 && vb::Div(I, s) <= 1.0001) break;
        if (!moved) break;  // nothing changes in the remaining passes
        if (pass < 50) fb = f(b);
    }
    if (vb::Div(s, I) >= 1.001 || vb::Div(I, s) >= 1.001) throw InnerHalvingFailed{};
    return xs;
}

}  // namespace

double x_squared(double I, int16_t conductor_type, int16_t n_layers, double A_mm2) {
    if (I == 0) return 0;
    switch (conductor_type) {
    case 1:
    case 4:
        return 1.0123 * (I * I);
    case 2:
        break;
    default:
        return 0;  // undefined type or tubular busbar
    }
    if (n_layers >= 3) {
        const double x = I * vb::Sqrt(1.0123 + 2.36e-5 * I);
        return x * x;
    }
    if (n_layers < 1) return 0;
    const double A = A_mm2;
    // A search asks for the same current more than once (at its first point and at its
    // result); from here on x² depends on I and A alone, so the last one is kept.
    struct Last {
        bool have = false;
        double I = 0, A = 0, x2 = 0;
    };
    static Last last;  // the engines run on one thread
    if (last.have && last.I == I && last.A == A) return last.x2;
    double x;
    if (A >= 175) {
        x = EquivalentCurrent(I, [](double x) { return 1.0045 + 9e-8 * x; });
    } else {
        const double J = vb::Div(I, A);  // current density, A/mm²
        if (J <= 0.742)
            x = I;
        else if (J <= 2.486)
            x = EquivalentCurrent(I, [A](double x) { return 1 + 0.02 * P(x / A); });
        else if (J <= 3.908)
            x = EquivalentCurrent(I, [A](double x) { return 1 + 0.02 * Q(x / A); });
        else
            x = I * std::sqrt(1.1);
    }
    last = {true, I, A, x * x};
    return last.x2;
}

double PJ(double I, double R20, double alpha, double T, int16_t conductor_type, int16_t n_layers, double A_mm2) {
    return vb::CheckFinite(x_squared(I, conductor_type, n_layers, A_mm2) * R_T(R20, alpha, T));
}

}  // namespace tb207
