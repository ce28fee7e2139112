#pragma once
// Heat terms of the Webs method as pure functions. They raise vb::VbError where the
// VB run time traps (division by zero 11, overflow 6, invalid argument 5); the
// module's procedures add the failure handling around them.
#include <cstdint>

#include "engines/steady/webs_input.h"

namespace webs {

inline constexpr double kPi = 3.141592654;
inline constexpr double kKelvin = 273.15;

// Degrees to radians with the program's value of pi, rad.
inline double Radians(double degrees) { return degrees * kPi / 180; }
inline double Degrees(double radians) { return radians * 180 / kPi; }

// ---- Resistance -------------------------------------------------------------------

// AC factor by formula 1 (ABB): k = 1 + (π⁴/48) · D⁴ · f² / (10¹⁴ · ρ²); D_mm in mm, ρ in Ω·mm²/m.
double k_ABB(double D_mm, double f, double rho);

// Skin-depth ratio of formula 2 (Kiessling): x = (D/4) · √(π f κ μ0 μr); D_mm in mm, κ in S·m/mm².
double x_Kiessling(double D_mm, double f, double kappa);

// AC factor by formula 2 (Kiessling): 1 + x⁴/3 for x ≤ 1, else 0.25 + x + 3/(64·x).
double k_Kiessling(double x);

// AC factor for the chosen formula (1 ABB, 2 Kiessling, any other 0).
double k_AC(int16_t Formel, double D_mm, double f, double kappa, double rho);

// Resistance at the conductor temperature Tc (°C): R_DC · k when f > 0, else R_DC, Ω/km.
double R(const WebsEingabe& e, double Tc);

// ---- Sun --------------------------------------------------------------------------

struct SonnenEingabe {
    int32_t Tag = 0;             // day of the month
    int16_t Monat = 0;           // month 1..12
    int16_t Stunden = 0;         // clock time, h
    int16_t Minuten = 0;         // clock time, min
    int16_t wzsz_merker = 0;     // 1 summer time in the summer-time period, 2 not
    double geogr_Breite = 0.0;   // latitude φ, degrees
    double geo_laeng = 0.0;      // longitude, degrees
    double geo_laeng_zeit = 0.0; // longitude of the standard-time meridian, degrees
};

struct Sonnenstand {
    double h_Grad = 0.0;   // altitude of the sun, degrees, 0 below the horizon
    double h_Bogen = 0.0;  // altitude for the solar term, rad (1.5697 near the zenith)
    double Azimut = 0.0;   // azimuth of the sun, degrees
};

// Day of the year without leap day; 0 for a month outside 1..12.
int32_t Tag_im_Jahr(int32_t Tag, int16_t Monat);

// Declination of the sun δ = 23.45 · sin(360/365 · (284 + N)), degrees.
double Deklination(int32_t N);

// Altitude and azimuth of the sun from date, clock time and place.
Sonnenstand Sonne(const SonnenEingabe& s);

// ---- Heat terms (W/m) ---------------------------------------------------------------

// Altitude factor of the global radiation K_H = 1 + 1.26667e-4 H − 2e-8 H² + 1.4815e-12 H³.
double K_H(double H);

// Solar heating PS = D · ε · K_H · G · sin η with η the angle of incidence, W/m.
double PS(double D, double epsilon, double H, double G, double h, double Winkel_S_S);

// Radiative cooling against air (3/4) and a 217 K sky (1/4), W/m.
double PR(double D, double epsilon, double Tc, double Ta);
// The same with the air's term ((Ta + 273.15) / 100)⁴ worked out beforehand.
double PR_Ta4(double D, double epsilon, double Tc, double Ta4);
// ((Ta + 273.15) / 100)⁴ of the radiation to the air.
double Ta4(double Ta);

// Air at the temperature T (°C): viscosity kp·s/m², conductivity kcal/(m·h·K), density kg/m³.
struct Luft {
    double eta = 0.0;     // dynamic viscosity, kp·s/m²
    double lambda = 0.0;  // heat conductivity, kcal/(m·h·K)
    double rho = 0.0;     // density, kg/m³
};

// Dynamic viscosity η_v = 10⁻⁶ (1.75 + 5.13375e-3 T − 4.081667e-6 T² − 1.2558e-8 T³), kp·s/m².
double eta_v(double T);
// Heat conductivity λ = 10⁻² (2.0864 + 0.00636363 T), kcal/(m·h·K).
double lambda_Luft(double T);
// Air pressure at the altitude H, p = p0 · e^(−ρ0 g H / p0), Pa.
double p_Luft(double g, double H);
// Air density ρ_a = 273.15 p / (T_K p0) · ρ0, kg/m³.
double rho_Luft(double T, double p);
// Expansion coefficient β = 10⁻³ (3.67 − 1.282e-2 T + 2.5e-5 T² + 4.1677e-8 T³), 1/K.
double beta_Luft(double T);

// Grashof number Gr = ρ_a² D³ β ΔT / (η_v² g).
double Gr(double rho_a, double D, double beta, double dT, double eta, double g);
// Reynolds number Re = v D ρ_a / (g η_v).
double Re(double v, double D, double rho_a, double g, double eta);

// Nusselt number of natural convection; Gr > 10⁷ uses 0.55 Gr^0.228 (asked first by the caller).
double Nu_frei(double Gr);
// Nusselt number of forced convection for Re ≥ 0.1.
double Nu_erzwungen(double Re);

// Convective cooling PC = 1.163 π λ ΔT Nu, W/m.
double PC(double lambda, double dT, double Nu);

// ---- One evaluation ---------------------------------------------------------------

enum class Zustand {
    Ok,
    Grashof,   // Gr > 10⁷ and the user has not agreed yet: ask, then evaluate again
};

struct Auswertung {
    double I = 0.0;  // current that holds Tc, A; negative when the cooling cannot carry the sun
    Zustand zustand = Zustand::Ok;
};

// Current that holds the conductor temperature Tc (°C) for the record's conditions.
Auswertung Strom(const WebsEingabe& e, double Tc);

}  // namespace webs
