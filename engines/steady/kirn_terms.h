#pragma once
// Heat terms of the Kirn method as pure functions. Temperatures in kelvin unless
// noted. They raise vb::VbError where the VB run time traps (11, 6, 5).
#include <cstdint>

#include "engines/steady/kirn_input.h"

namespace kirn {

inline constexpr double kPi = 3.141592654;
inline constexpr double kKelvin = 273.15;
inline constexpr double kSigma = 5.67 / 1e8;  // Stefan-Boltzmann constant, W/(m²K⁴)

inline double Radians(double degrees) { return degrees * kPi / 180; }

// ---- Sun --------------------------------------------------------------------------

struct SonnenEingabe {
    int32_t Tag = 0;             // day of the month
    int16_t Monat = 0;           // month 1..12
    int16_t Stunden = 0;         // clock time, h
    int16_t Minuten = 0;         // clock time, min
    double geogr_Breite = 0.0;   // latitude φ, degrees
    double geo_laeng = 0.0;      // longitude, degrees
    double geo_laeng_zeit = 0.0; // longitude of the standard-time meridian, degrees
};

struct Sonnenstand {
    double h = 0.0;       // altitude for the later terms, rad (0 at night, 1.5697 near the zenith)
    double h_Grad = 0.0;  // altitude, degrees
    double m = 0.0;       // air mass
    double tau = 0.0;     // transmittance of the atmosphere
    double Zs = 0.0;      // azimuth of the sun, rad
};

// Air mass m = 40 for h ≤ 1.5°, else 1 / sin h.
double Luftmasse(double h_Grad, double h);
// Turbidity T_L of the month, at most 5.
double Truebung(int16_t Monat);
// Transmittance τ = ((b + 0.0001) / (a + 0.0001)^T_L)^m with a = 0.9 + 0.007 m^0.8.
double tau(double m, double T_L);

// Sun position, air mass and transmittance; the clock time is always summer time
// in days 85 to 265.
Sonnenstand Sonne(const SonnenEingabe& s);

// ---- Geometry ---------------------------------------------------------------------

// Inclination β of the conductor from the slope Hoehendifferenz / Feldlaenge, rad;
// a slope of exactly ±1 counts as ±0.999995.
double Neigung(double Hoehendifferenz, double Feldlaenge);

// Angle θ between the sun's rays and the conductor, 0..π/2 rad (0 at night).
double theta(double beta, double Zc, double h, double Zs);

// ---- Heat terms (W/m) ---------------------------------------------------------------

// Absorbed radiation PS = (1 + albedo + c_low + c_ground + c_sky) · G' · ε · D · π/2.
double PS(double D, double epsilon, double G, double Bodenart, double Bewoelkungsgrad, double tau, double theta,
          double h, double Tg);

// Wind-direction factor K = (1 − 0.4 |cos ψ|^2.8) · exp(0.0242 v (ψ − 90) / (115.7 − ψ)); ψ in degrees.
double K_Wind(double psi, double v);

// Surface factor B = 4.5 − 0.1 e / (1.3 + e), e = (ε − 0.3) / (0.9 − ε); 4.4 at ε = 0.9 (the limit).
double B_Oberflaeche(double epsilon);

// Convective cooling of natural convection and wind together, W/m.
double PC(double D, double B, double A, double v, double Tc, double Ta);

// Radiative cooling PR = σ D π Tc⁴ ε, W/m.
double PR(double D, double epsilon, double Tc);

// Resistance R = (1 + α (Tc − 293)) · R20, Ω/m.
inline double R(double R20, double alpha, double Tc) { return (1 + alpha * (Tc - 293)) * R20; }

// ---- One evaluation ---------------------------------------------------------------

struct Auswertung {
    double I = 0.0;   // current that holds Tc, A; negative when the cooling cannot carry PS
    double I2 = 0.0;  // its square with the sign of the balance, A²
};

// Current for the conductor temperature Tc (°C).
Auswertung Strom(const KirnEingabe& e, double Tc);

}  // namespace kirn
