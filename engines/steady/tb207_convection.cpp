// Convective cooling of Cigre TB 207: forced convection with the wind-angle
// correction, natural convection, and their combination at low wind speeds.
#include <cmath>

#include "engines/steady/tb207_terms.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace tb207 {

double Nu90(double Re, double Rs, Range* range) {
    double B1, n;
    if (Re <= 2650) {
        B1 = 0.641, n = 0.471;
    } else {
        if (Re > 50000) *range = Range::Reynolds;
        if (Rs <= 0.05)
            B1 = 0.178, n = 0.633;
        else
            B1 = 0.048, n = 0.800;
    }
    return B1 * vb::Pow(Re, n);
}

double WindAngleFactor(double delta) {
    if (delta == 0 || delta == 180 || delta == 360) return 0.42;
    if (delta == 90 || delta == 270) return 1;
    if (delta < 0 || delta > 360) return 0;
    const double sin_delta = std::fabs(std::sin(Radians(delta)));
    const bool near_axis = (delta > 0 && delta <= 24) || (delta >= 156 && delta < 180) ||
                           (delta > 180 && delta <= 204) || (delta >= 336 && delta < 360);
    if (near_axis) return 0.42 + 0.68 * vb::Pow(sin_delta, 1.08);
    return 0.42 + 0.58 * vb::Pow(sin_delta, 0.90);
}

double NaturalNusselt(double X, Range* range) {
    if (X < 1e4) return 0.850 * vb::Pow(X, 0.188);
    if (X > 1e6) *range = Range::PrandtlGrashof;
    return 0.480 * vb::Pow(X, 0.250);
}

namespace {

// The factor of the combined cooling at 45°, 0.42 + 0.58 · |sin 45°|^0.90
double K45() { return 0.42 + 0.58 * vb::Pow(std::fabs(std::sin(Radians(45))), 0.90); }

}  // namespace

Fixed FixedTerms(double V, double delta, double Ta, double y, double D, double d, double epsilon) {
    Fixed f;
    try {
        f.PR_factor = kPi * D * epsilon * kSigma;
        f.Ta4 = vb::CheckFinite(pow4(Ta + kKelvin));
        f.rho_r = vb::Exp(-1.16e-4 * y);
        f.Rs = vb::Div(d, 2 * (D - d));
        f.K_delta = V > 0 ? WindAngleFactor(delta) : 0.0;
        f.valid = true;
    } catch (const vb::VbError&) {
        // left to the terms, which report it where the plain evaluation does
    }
    return f;
}

Convection PC(double V, double delta, double T, double Ta, double y, double D, double d, double g,
              bool nearestBand, const Fixed* fixed) {
    if (fixed && !fixed->valid) fixed = nullptr;
    Convection out;
    // Air at the film temperature.
    const double Tf = 0.5 * (T + Ta);                // film temperature, °C
    const double nu_f = 1.32e-5 + 9.5e-8 * Tf;       // kinematic viscosity, m²/s
    const double lambda_f = 2.42e-2 + 7.2e-5 * Tf;   // thermal conductivity, W/(m K)
    const double Pr = 0.715 - 2.5e-4 * Tf;           // Prandtl number
    const double rho_r = fixed ? fixed->rho_r : vb::Exp(-1.16e-4 * y);  // relative air density
    // Dimensionless numbers.
    const double Re = vb::Div(rho_r * V * D, nu_f);                                    // Reynolds
    const double Rs = fixed ? fixed->Rs : vb::Div(d, 2 * (D - d));                    // surface roughness
    const double Gr = vb::Div(D * D * D * (T - Ta) * g, nu_f * nu_f * (Tf + kKelvin));  // Grashof
    const double dT = T - Ta;

    double Nu_90 = 0, PCf = 0;
    if (V > 0) {
        Nu_90 = Nu90(Re, Rs, &out.range);
        if (out.range != Range::Inside && !nearestBand) return out;
        PCf = kPi * lambda_f * dT * (Nu_90 * (fixed ? fixed->K_delta : WindAngleFactor(delta)));  // forced cooling, W/m
    }
    double PCn = 0;
    if (V < 0.5) {
        double X = Gr * Pr;
        if (X < 0) X = 0;
        Range natural = Range::Inside;
        const double Nun = NaturalNusselt(X, &natural);
        if (natural != Range::Inside && out.range == Range::Inside) {
            out.range = natural;
            if (!nearestBand) return out;
        }
        PCn = kPi * lambda_f * dT * Nun;  // natural cooling, W/m
    }

    if (V >= 0.5) {
        out.PC = PCf;
    } else if (V == 0) {
        out.PC = PCn;
    } else if (V > 0) {
        static const double k45 = K45();
        const double PC45 = kPi * lambda_f * dT * Nu_90 * k45;
        const double PCcor = kPi * lambda_f * dT * 0.55 * Nu_90;
        out.PC = PC45;
        if (PCn > out.PC) out.PC = PCn;
        if (PCcor > out.PC) out.PC = PCcor;
    } else {
        out.PC = 0;  // negative wind speed
    }
    out.PC = vb::CheckFinite(out.PC);
    return out;
}

}  // namespace tb207
