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

// What the radial, radiative and convective terms take from the record alone (the
// conductor, the ambient air, the altitude and the wind direction): the same at every
// point of a search or a transient run, so worked out once. A part that would raise an
// error is marked not valid; the term then computes and reports it as without it.
struct FixedTerms {
    bool radial = false;     // radial_bracket is valid
    double radial_bracket = 0.0;  // 1/2 − D_c²/(D² − D_c²) · ln(D/D_c)
    bool radiation = false;  // PR_factor and Ta4 are valid
    double PR_factor = 0.0;  // π · D · ε · σ, W/(m·K⁴)
    double Ta4 = 0.0;        // (Ta + 273.15)⁴, K⁴
    bool convection = false; // the four below are valid
    double D3 = 0.0;         // D³, m³
    double rho_H = 0.0;      // 1.293 − 1.525e-4 H + 6.379e-9 H², kg/m³ (air density at 0 °C)
    double Rs = 0.0;         // surface roughness of a stranded conductor
    double Nu_ratio = 0.0;   // Nu_δ / Nu_90 of the wind angle
};

FixedTerms fixed_terms(const Tb601SteadyInput& in);

// The bracket of the radial formula with a core, 1/2 − D_c² / (D² − D_c²) · ln(D / D_c).
double radial_bracket(const Tb601SteadyInput& in);

// Radial temperature difference core to surface for Joule heating P, K.
double delta_T_radial(const Tb601SteadyInput& in, double T, double P, const FixedTerms* fixed = nullptr);

// Radiative cooling PR at surface temperature Ts, W/m.
double PR(const Tb601SteadyInput& in, double Ts, const FixedTerms* fixed = nullptr);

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

// The convective parts of FixedTerms for the wind, the conductor and the altitude of c.
void fixed_convection(const ConvectionInput& c, FixedTerms& f);

// With fixed, the parts of the record worked out beforehand for the same record.
ConvectionResult PC(const ConvectionInput& c, bool nearestBandSilently, const FixedTerms* fixed = nullptr);

}  // namespace tb601
