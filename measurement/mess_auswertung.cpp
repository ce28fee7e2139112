#include "measurement/mess_auswertung.h"

#include <cmath>

double Mess_Winkel_Grad(double bearing) {
    double a = 360.0 - bearing + 90.0;
    if (a >= 360.0) a -= 360.0;
    return a;
}

double Mess_Bogenmass(double grad) { return grad * Mess_Pi / 180.0; }

std::optional<double> Mess_mittlere_Richtung(double x, double y, double summe_geschwindigkeit) {
    // Opposite winds of equal strength cancel to rounding noise: no direction then.
    if (std::hypot(x, y) <= 1e-9 * std::fabs(summe_geschwindigkeit) || (x == 0.0 && y == 0.0)) return std::nullopt;
    const double phi = std::atan2(y, x) * 180.0 / Mess_Pi;  // anticlockwise from east
    double b = std::fmod(450.0 - phi, 360.0);
    if (b < 0) b += 360.0;
    // A vector pointing north within rounding is north, not 360.
    if (b >= 360.0 - 1e-9) b = 0.0;
    return b;
}
