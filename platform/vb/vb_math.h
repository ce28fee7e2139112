#pragma once
// Checked arithmetic with the errors VB raises where C++ quietly yields inf or NaN:
// division by zero 11, overflow 6, invalid argument 5. Inline so the engines pay
// one compare per operation on the good path.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/vb/vb_error.h"

namespace vb {

// Overflow 6 for a result that is no longer a finite number.
inline double CheckFinite(double x) {
    if (!std::isfinite(x)) [[unlikely]]
        RaiseError(errOverflow);
    return x;
}

inline double Add(double a, double b) { return CheckFinite(a + b); }
inline double Sub(double a, double b) { return CheckFinite(a - b); }
inline double Mul(double a, double b) { return CheckFinite(a * b); }

// a / b: 11 for x / 0, 6 for 0 / 0 (VB reports the undefined quotient as overflow)
// and for a quotient beyond the double range.
inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]]
        RaiseError(a == 0.0 || std::isnan(a) ? errOverflow : errDivByZero);
    return CheckFinite(a / b);
}

inline double Sqrt(double x) {
    if (x < 0.0 || std::isnan(x)) [[unlikely]]
        RaiseError(errInvalidCall);
    return std::sqrt(x);
}

inline double Log(double x) {
    if (!(x > 0.0)) [[unlikely]]
        RaiseError(errInvalidCall);
    return std::log(x);
}

inline double Exp(double x) { return CheckFinite(std::exp(x)); }

// a ^ b: a negative base needs an integral exponent and 0 a non-negative one (5);
// a result beyond the double range raises 6.
inline double Pow(double a, double b) {
    if (a < 0.0 && b != std::trunc(b)) [[unlikely]]
        RaiseError(errInvalidCall);
    if (a == 0.0 && b < 0.0) [[unlikely]]
        RaiseError(errInvalidCall);
    return CheckFinite(std::pow(a, b));
}

// Narrowing as an assignment to a Single / Integer / Long variable: overflow 6.
// Integers take VB's rounding (halves to the even number).
inline float ToSingle(double x) {
    // Beyond FLT_MAX plus half an ulp the value would round to infinity.
    constexpr double kLimit = 0x1.ffffffp+127;
    if (!(std::fabs(x) < kLimit)) [[unlikely]]
        RaiseError(errOverflow);
    return static_cast<float>(x);
}

// Nearest integer, halves to the even one, whatever the FPU rounding mode.
inline double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

inline int16_t ToInteger(double x) {
    const double r = RoundHalfEven(x);
    if (!(r >= -32768.0 && r <= 32767.0)) [[unlikely]]
        RaiseError(errOverflow);
    return static_cast<int16_t>(r);
}

inline int32_t ToLong(double x) {
    const double r = RoundHalfEven(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) [[unlikely]]
        RaiseError(errOverflow);
    return static_cast<int32_t>(r);
}

// Integer division (\) and Mod work on Long values: the operands are first rounded
// (halves to even), divisor 0 raises 11.
inline int32_t IntDiv(double a, double b) {
    const int32_t ia = ToLong(a), ib = ToLong(b);
    if (ib == 0) [[unlikely]]
        RaiseError(errDivByZero);
    if (ia == INT32_MIN && ib == -1) [[unlikely]]
        RaiseError(errOverflow);
    return ia / ib;
}
inline int32_t Mod(double a, double b) {
    const int32_t ia = ToLong(a), ib = ToLong(b);
    if (ib == 0) [[unlikely]]
        RaiseError(errDivByZero);
    if (ib == -1) return 0;
    return ia % ib;  // sign of the dividend, as VB
}

// 16-bit integer arithmetic as VB does it on Integer operands: overflow 6.
inline int16_t AddInteger(int16_t a, int16_t b) {
    const int32_t r = int32_t{a} + int32_t{b};
    if (r < -32768 || r > 32767) [[unlikely]]
        RaiseError(errOverflow);
    return static_cast<int16_t>(r);
}
inline int16_t MulInteger(int16_t a, int16_t b) {
    const int32_t r = int32_t{a} * int32_t{b};
    if (r < -32768 || r > 32767) [[unlikely]]
        RaiseError(errOverflow);
    return static_cast<int16_t>(r);
}
inline int32_t AddLong(int32_t a, int32_t b) {
    const int64_t r = int64_t{a} + int64_t{b};
    if (r < INT32_MIN || r > INT32_MAX) [[unlikely]]
        RaiseError(errOverflow);
    return static_cast<int32_t>(r);
}
inline int32_t MulLong(int32_t a, int32_t b) {
    const int64_t r = int64_t{a} * int64_t{b};
    if (r < INT32_MIN || r > INT32_MAX) [[unlikely]]
        RaiseError(errOverflow);
    return static_cast<int32_t>(r);
}

}  // namespace vb
