#pragma once
// The Cigre TB 601 heat terms as pure functions of the input record.
// They raise vb::VbError where the run time would trap (11, 6, 5); the module's
// procedures (ST_F01.., ST_F02.., ...) add the failure handling around them.
#include "engines/steady/cigre601_input.h"

namespace tb601 {

inline constexpr double kPi = 3.141592654;
inline constexpr double k2Pi = 6.283185308;
inline constexpr double k4Pi = 12.566370616;
inline constexpr double kKelvin = 273.15;
inline constexpr double kSigma = 5.66697e-8;  // W/(m²K⁴), this method's value

// DC resistance at T by the formula model, Ω/m.
double R_dc(const Tb601SteadyInput& in, double T);

// AC resistance at T from the resistance table, Ω/m (32-bit).
float R_table(const Tb601ResistancePair (&pairs)[6], double T);

// Skin-effect factor k_s = R_ac / R_dc at T, dimensionless.
double skin_effect_factor(const Tb601SteadyInput& in, double T);

// Magnetic heating factor k_m of a steel-cored conductor at current I, dimensionless.
double magnetic_heating_factor(const Tb601SteadyInput& in, double I);

// Solar heating PS, W/m.
double PS(const Tb601SteadyInput& in);

// Radial temperature difference core to surface for Joule heating P, K.
double delta_T_radial(const Tb601SteadyInput& in, double T, double P);

// Radiative cooling PR at surface temperature Ts, W/m.
double PR(const Tb601SteadyInput& in, double Ts);

// Convective cooling. Outside the method's ranges the term either reports which
// range was left (range != None) or, when told to stay silent, uses the nearest band.
enum class ConvectionRange { None, Reynolds200000, Reynolds50000Smooth, Reynolds50000Rough, PrandtlGrashof };

struct ConvectionResult {
    double PC = 0.0;                          // W/m
    ConvectionRange range = ConvectionRange::None;
};

struct ConvectionInput {
    double V;       // wind speed, m/s
    double delta;   // angle wind to conductor, degrees
    double Ts;      // surface temperature, °C
    double Ta;      // ambient temperature, °C
    double H;       // altitude, m
    double D;       // outer diameter, m
    double d;       // outer wire diameter, m
    double g;       // gravity, m/s²
    int16_t type;   // conductor_type
    int16_t shape;  // conductor_shape
};

ConvectionResult PC(const ConvectionInput& c, bool nearestBandSilently);

}  // namespace tb601
