#pragma once
// The arithmetic of a cycle's evaluation, as plain functions.
#include <optional>

// π as the measurement window takes it.
inline constexpr double Mess_Pi = 3.141592654;

// The mathematical angle in degrees (anticlockwise from east) of a wind bearing
// (degrees clockwise from north): 360 − bearing + 90, less 360 when that reaches 360.
double Mess_Winkel_Grad(double bearing);
// Degrees to radians with Mess_Pi.
double Mess_Bogenmass(double grad);

// The bearing (0 ≤ b < 360, clockwise from north) of the summed wind vector, east
// component x and north component y, in every quadrant; nullopt when the sum has no
// direction (both components vanish against the summed speeds).
std::optional<double> Mess_mittlere_Richtung(double x, double y, double summe_geschwindigkeit);
