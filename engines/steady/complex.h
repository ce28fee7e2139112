#pragma once
// Complex arithmetic on a plain record, used by the skin-effect series.
// The operations trap nothing: a division by zero raises the run-time error
// (11, or 6 for 0/0) in the procedure that called them. The elementary operations
// are inline: the series calls them at every temperature of a search or a step.
#include <cmath>
#include <cstdint>

#include "platform/vb/vb_math.h"

struct Complex {
    double Re = 0.0;  // real part
    double Im = 0.0;  // imaginary part
};

inline Complex Complex_add(const Complex& a, const Complex& b) { return {a.Re + b.Re, a.Im + b.Im}; }

inline Complex Complex_sub(const Complex& a, const Complex& b) { return {a.Re - b.Re, a.Im - b.Im}; }

inline Complex Complex_mul(const Complex& a, const Complex& b) {
    return {a.Re * b.Re - a.Im * b.Im, a.Im * b.Re + a.Re * b.Im};
}

inline Complex Complex_div(const Complex& a, const Complex& b) {
    const double N = b.Re * b.Re + b.Im * b.Im;
    return {vb::Div(a.Re * b.Re + a.Im * b.Im, N), vb::Div(a.Im * b.Re - a.Re * b.Im, N)};
}

Complex Complex_pow(const Complex& z, int32_t n);
// p[n] = z^n for n = 2..7, with |z| and arg z taken once and |z|^n by multiplication
// (Complex_pow's to the last bits). The cosines
// and sines of n·arg z are kept from the call before while arg z stays the same, as it
// does in the skin-effect series (z = w/2 · (1 − j) at every temperature).
void Complex_powers_2_to_7(const Complex& z, Complex (&p)[8]);

inline double Complex_abs(const Complex& z) { return std::sqrt(z.Re * z.Re + z.Im * z.Im); }

double Complex_arg(const Complex& z);

inline Complex Complex_real_minus(double x, const Complex& z) { return {x - z.Re, -z.Im}; }  // x - z

inline Complex Complex_div_real(const Complex& z, double x) {  // x*z / x^2
    const double x2 = x * x;
    return {vb::Div(x * z.Re, x2), vb::Div(x * z.Im, x2)};
}
