#pragma once
// Small whole-number powers by multiplication, for the heat terms that take them at
// every balance, where pow would pay an exponential and a logarithm each time.
// Unchecked: a term passes its result through vb::CheckFinite, which raises the
// overflow the checked power raised.

inline constexpr double sq(double x) { return x * x; }
inline constexpr double cube(double x) { return x * x * x; }
inline constexpr double pow4(double x) { return sq(sq(x)); }
