#pragma once
// Heat terms of Cigre TB 207 (overhead conductors) and of the 2018 tubular-busbar
// method, as pure functions of their arguments (SI units unless noted).
// They raise vb::VbError where the VB run time traps (11, 6, 5); the module's
// procedures ST_F01.. to ST_F04.. add the failure handling around them.
#include <cstdint>

namespace tb207 {

inline constexpr double kPi = 3.141592654;
inline constexpr double kSigma = 5.670367e-8;  // Stefan-Boltzmann constant, W/(m²K⁴)
inline constexpr double kKelvin = 273.15;

// Degrees to radians with the program's own value of pi, rad.
inline double Radians(double degrees) { return degrees * 3.141592654 / 180; }

// ---- Joule heating -------------------------------------------------------------

// DC resistance at the conductor temperature, Ω/m.
inline double R_T(double R20, double alpha, double T) { return R20 * (1 + alpha * (T - 20)); }

// The inner halving for the equivalent current of a steel-cored conductor found no root.
struct InnerHalvingFailed {};

// Polynomials of the current density j (A/mm²) for the bands 0.742..2.486 and 2.486..3.908,
// inline: the equivalent current's inner halving takes one at every pass.
// 25.62 − 133.9 j + 288.6 j² − 334.5 j³ + 226.5 j⁴ − 89.73 j⁵ + 19.31 j⁶ − 1.744 j⁷
inline double P(double j) {
    return 25.62 + j * (-133.9 + j * (288.6 + j * (-334.5 + j * (226.5 + j * (-89.73 + j * (19.31 + j * -1.744))))));
}
// 2.978 − 22.02 j + 24.87 j² − 11.64 j³ + 2.973 j⁴ − 0.4135 j⁵ + 0.02445 j⁶
inline double Q(double j) {
    return 2.978 + j * (-22.02 + j * (24.87 + j * (-11.64 + j * (2.973 + j * (-0.4135 + j * 0.02445)))));
}

// Square of the equivalent current x that heats R(T) like I does, A².
// Throws InnerHalvingFailed, or vb::VbError (J = I / A with A = 0, a root of a negative k).
double x_squared(double I, int16_t conductor_type, int16_t n_layers, double A_mm2);

// Joule heating PJ = x² · R(T), W/m.
double PJ(double I, double R20, double alpha, double T, int16_t conductor_type, int16_t n_layers, double A_mm2);

// ---- Solar heating and radiative cooling ------------------------------------------

// Solar heating PS = αs · G · D, W/m.
inline double PS(double alpha_s, double G, double D) { return alpha_s * G * D; }

// Radiative cooling PR = π D ε σ ((T + 273.15)⁴ − (Ta + 273.15)⁴), W/m.
double PR(double D, double epsilon, double T, double Ta);

// What the radiative and convective terms take from the conductor, the ambient air,
// the altitude and the wind alone: the same at every point of a temperature search.
// Parts that would raise an error are left to the terms (valid false).
struct Fixed {
    bool valid = false;
    double PR_factor = 0.0;  // π D ε σ, W/(m·K⁴)
    double Ta4 = 0.0;        // (Ta + 273.15)⁴, K⁴
    double rho_r = 0.0;      // relative air density e^(−1.16e-4 y)
    double Rs = 0.0;         // surface roughness
    double K_delta = 0.0;    // Nu / Nu90 for the wind angle
};
Fixed FixedTerms(double V, double delta, double Ta, double y, double D, double d, double epsilon);

// PR with the fixed parts.
double PR(const Fixed& f, double T);

// ---- Convective cooling -------------------------------------------------------------

// Which validity range of the correlations the operating point leaves.
enum class Range { Inside, Reynolds, PrandtlGrashof };

// Forced-convection Nusselt number across the conductor, Nu90 = B1 · Re^n; Re > 50000
// is reported in *range and takes the 2650..50000 row of its roughness class.
double Nu90(double Re, double Rs, Range* range);

// Ratio Nu / Nu90 for the wind angle δ (degrees) between wind and conductor axis.
double WindAngleFactor(double delta);

// Natural-convection Nusselt number Nun = A2 · X^m2 for X = Gr · Pr ≥ 0; X > 10⁶ is
// reported in *range and takes the 10⁴..10⁶ row.
double NaturalNusselt(double X, Range* range);

struct Convection {
    double PC = 0.0;              // convective cooling, W/m (0 when the range was left and reported)
    Range range = Range::Inside;  // the first range left at this point
};

// Convective cooling PC, W/m. V wind speed (m/s), delta angle (degrees), T and Ta (°C),
// y altitude (m), D outer and d wire diameter (m), g gravity (m/s²).
// With nearestBand false the term stops at the first range it leaves (PC = 0);
// with nearestBand true it computes on with the nearest band and still reports it.
Convection PC(double V, double delta, double T, double Ta, double y, double D, double d, double g,
              bool nearestBand, const Fixed* fixed = nullptr);

}  // namespace tb207

namespace tbb {

inline constexpr double kPi = 3.141592654;
inline constexpr double kSigma = 5.670367e-8;  // W/(m²K⁴)

// DC resistance of the tube at 20 °C from its resistivity (nΩ·m) and diameters (mm), Ω/m.
double R20_tube(double rho20_nOhm_m, double Da_mm, double Di_mm);

// AC factor k of the Joule term; false for a frequency outside 0..1 Hz and 49..61 Hz.
bool AcFactor(double f, double* k);

// Joule heating PJ = I² k R20 (1 + α (T − 20)), W/m, with the AC factor k.
inline double PJ(double I, double k, double R20, double alpha, double T) {
    return I * I * k * R20 * (1 + alpha * (T - 20));
}

// Solar heating PS = αs · G · D, W/m.
inline double PS(double alpha_s, double G, double D) { return alpha_s * G * D; }

// Radiative cooling PR = π D ε σ ((T + 273.15)⁴ − (Ta + 273.15)⁴), W/m.
double PR(double D, double epsilon, double T, double Ta);

// What the busbar's radiative and convective terms take from the tube, the ambient air,
// the altitude and the wind alone (valid false: left to the terms).
struct Fixed {
    bool valid = false;
    double PR_factor = 0.0;  // π D ε σ, W/(m·K⁴)
    double Ta4 = 0.0;        // (Ta + 273.15)⁴, K⁴
    double rho_y = 0.0;      // 1.293 − 1.525e-4 y + 6.379e-9 y², kg/m³
    double beta = 0.0;       // 1 / (Ta + 273.15), 1/K
    double K = 0.0;          // wind-angle factor
};
Fixed FixedTerms(double delta, double Ta, double y, double D, double epsilon);

// PR with the fixed parts.
double PR(const Fixed& f, double T);

// Wind-angle factor K for the angle δ (degrees) between wind and busbar axis:
// 1 across the busbar, 0 along it.
double WindAngleFactor(double delta);

// Convective cooling PC, W/m: model (always 1), V (m/s), delta (degrees), T and Ta (°C),
// y altitude (m), D (m), g (m/s²).
double PC(int16_t model, double V, double delta, double T, double Ta, double y, double D, double g,
          const Fixed* fixed = nullptr);

}  // namespace tbb
