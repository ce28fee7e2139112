// Convective cooling: forced and natural convection with the air properties at
// the film temperature; the larger of the two counts.
#include <cmath>

#include "engines/steady/cigre601_terms.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace tb601 {

using vb::Div;
using vb::Pow;

namespace {

struct Band {
    double B;  // coefficient
    double n;  // exponent
};

// Nu90 band of a smooth conductor (or a tube) by the Reynolds number.
Band smooth_band(double Re, ConvectionRange& range) {
    if (Re < 5000.0) return {0.583, 0.471};
    if (Re < 50000.0) return {0.148, 0.633};
    if (Re > 200000.0) range = ConvectionRange::Reynolds200000;
    return {0.0208, 0.814};
}

// Nu90 band of a stranded conductor by the Reynolds number and the roughness Rs.
Band stranded_band(double Re, double Rs, ConvectionRange& range) {
    if (Re < 2650.0) return {0.641, 0.471};
    if (Re > 50000.0) range = Rs <= 0.05 ? ConvectionRange::Reynolds50000Smooth : ConvectionRange::Reynolds50000Rough;
    return Rs <= 0.05 ? Band{0.178, 0.633} : Band{0.048, 0.800};
}

// Natural-convection band by X = Gr · Pr.
Band natural_band(double X, ConvectionRange& range) {
    if (X < 100.0) return {1.02, 0.148};
    if (X < 1.0e4) return {0.850, 0.188};
    if (X <= 1.0e7) return {0.480, 0.250};
    if (X > 1.0e12) range = ConvectionRange::PrandtlGrashof;
    return {0.125, 0.333};
}

bool in_parallel_band(double delta) {  // within 24° of the conductor axis, degrees
    return (delta >= 0.0 && delta <= 24.0) || (delta >= 156.0 && delta <= 204.0) ||
           (delta >= 336.0 && delta <= 360.0);
}

bool is_smooth(const ConvectionInput& c) { return c.shape == 2 || c.type == 3; }

bool is_stranded(const ConvectionInput& c) {
    return !is_smooth(c) && c.shape == 1 && (c.type == 1 || c.type == 2 || c.type == 4);
}

// density of air at 0 °C at the altitude H, kg/m³
double rho_altitude(double H) { return 1.293 - 1.525e-4 * H + 6.379e-9 * H * H; }

// surface roughness Rs = d / (2 (D − d))
double roughness(double D, double d) { return Div(d, 2.0 * (D - d)); }

// Nu_δ / Nu_90 for the angle δ (degrees) between wind and conductor
double wind_angle_ratio(const ConvectionInput& c) {
    const double delta = c.delta * kPi / 180.0;  // rad
    if (is_smooth(c)) {
        const double s = std::sin(delta), co = std::cos(delta);
        return Pow(s * s + 0.0169 * co * co, 0.225);
    }
    const double s = std::fabs(std::sin(delta));
    return in_parallel_band(c.delta) ? 0.42 + 0.68 * Pow(s, 1.08) : 0.42 + 0.58 * Pow(s, 0.90);
}

}  // namespace

void fixed_convection(const ConvectionInput& c, FixedTerms& f) {
    f.convection = false;
    try {
        f.D3 = vb::CheckFinite(cube(c.D));
        f.rho_H = rho_altitude(c.H);
        f.Rs = is_stranded(c) ? roughness(c.D, c.d) : 0.0;
        f.Nu_ratio = is_smooth(c) || is_stranded(c) ? wind_angle_ratio(c) : 0.0;
        f.convection = true;
    } catch (const vb::VbError&) {
        // left to the term, which reports it where the plain evaluation does
    }
}

ConvectionResult PC(const ConvectionInput& c, bool nearestBandSilently, const FixedTerms* fixed) {
    if (fixed && !fixed->convection) fixed = nullptr;
    ConvectionResult r;
    const double V = c.V, D = c.D, d = c.d, Ts = c.Ts, Ta = c.Ta, H = c.H, g = c.g;

    const double T_f = (Ta + Ts) / 2.0;  // film temperature, °C
    // thermal conductivity of air, W/(m·K)
    const double lambda_f = 2.368e-2 + 7.23e-5 * T_f - 2.763e-8 * T_f * T_f;
    // dynamic viscosity of air, kg/(m·s)
    const double mu_f = (17.239 + 4.635e-2 * T_f - 2.03e-5 * T_f * T_f) * 1e-6;
    // density of air, kg/m³
    const double rho_f = Div(fixed ? fixed->rho_H : rho_altitude(H), 1.0 + 0.00367 * T_f);
    const double nu_f = Div(mu_f, rho_f);                    // kinematic viscosity, m²/s
    const double Pr = Div(1005.0 * mu_f, lambda_f);          // Prandtl number
    const double Re = Div(V * D, nu_f);                      // Reynolds number
    const double D3 = fixed ? fixed->D3 : cube(D);  // m³
    double Gr = Div(D3 * (Ts - Ta) * g, (T_f + kKelvin) * (nu_f * nu_f));  // Grashof number
    if (Gr < 0.0) Gr = -Gr;

    // forced convection, W/m
    double P_forced = 0.0;
    if (V > 0.0) {
        const bool smooth = is_smooth(c);
        const bool stranded = is_stranded(c);
        double Nu_90 = 0.0, Nu_delta = 0.0;
        if (smooth) {
            const Band b = smooth_band(Re, r.range);
            if (r.range != ConvectionRange::None && !nearestBandSilently) return r;
            r.range = ConvectionRange::None;
            Nu_90 = b.B * Pow(Re, b.n);
            Nu_delta = Nu_90 * (fixed ? fixed->Nu_ratio : wind_angle_ratio(c));
        } else if (stranded) {
            const double Rs = fixed ? fixed->Rs : roughness(D, d);
            const Band b = stranded_band(Re, Rs, r.range);
            if (r.range != ConvectionRange::None && !nearestBandSilently) return r;
            r.range = ConvectionRange::None;
            Nu_90 = b.B * Pow(Re, b.n);
            Nu_delta = Nu_90 * (fixed ? fixed->Nu_ratio : wind_angle_ratio(c));
        }
        if (c.delta == 90.0 || c.delta == 270.0) Nu_delta = Nu_90;
        P_forced = vb::CheckFinite(kPi * lambda_f * (Ts - Ta) * Nu_delta);
    }

    // natural convection, W/m
    double P_natural = 0.0;
    if (V <= 1.0) {
        const double X = Gr * Pr;
        const Band b = natural_band(X, r.range);
        if (r.range != ConvectionRange::None && !nearestBandSilently) return r;
        r.range = ConvectionRange::None;
        const double Nu_nat = b.B * Pow(std::fabs(X), b.n);
        P_natural = vb::CheckFinite(kPi * lambda_f * (Ts - Ta) * Nu_nat);
    }

    r.PC = P_natural > P_forced ? P_natural : P_forced;
    return r;
}

}  // namespace tb601
