#pragma once
// Complex arithmetic on a plain record, used by the skin-effect series.
// The operations trap nothing: a division by zero raises the run-time error
// (11, or 6 for 0/0) in the procedure that called them.
#include <cstdint>

struct Complex {
    double Re = 0.0;  // real part
    double Im = 0.0;  // imaginary part
};

Complex Complex_add(const Complex& a, const Complex& b);
Complex Complex_sub(const Complex& a, const Complex& b);
Complex Complex_mul(const Complex& a, const Complex& b);
Complex Complex_div(const Complex& a, const Complex& b);
Complex Complex_pow(const Complex& z, int32_t n);
// p[n] = Complex_pow(z, n) for n = 2..7, with |z| and arg z taken once. The cosines
// and sines of n·arg z are kept from the call before while arg z stays the same, as it
// does in the skin-effect series (z = w/2 · (1 − j) at every temperature).
void Complex_powers_2_to_7(const Complex& z, Complex (&p)[8]);
double Complex_abs(const Complex& z);
double Complex_arg(const Complex& z);
Complex Complex_real_minus(double x, const Complex& z);  // x - z
Complex Complex_div_real(const Complex& z, double x);    // x*z / x^2
