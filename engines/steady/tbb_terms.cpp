// Heat terms of the 2018 tubular-busbar method: a round tube of outer diameter D.
#include <cmath>

#include "engines/steady/tb207_terms.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace tbb {

double R20_tube(double rho20_nOhm_m, double Da_mm, double Di_mm) {
    return vb::Div(4 * rho20_nOhm_m, (Da_mm * Da_mm - Di_mm * Di_mm) * kPi) / 1000;
}

bool AcFactor(double f, double* k) {
    if (f > 49 && f < 61) {
        *k = 1.006;
        return true;
    }
    if (f >= 0 && f <= 1) {
        *k = 1;  // direct current
        return true;
    }
    return false;
}

double PR(double D, double epsilon, double T, double Ta) {
    const double TK = T + 273.15, TaK = Ta + 273.15;  // K
    return vb::CheckFinite(kPi * D * epsilon * kSigma * (pow4(TK) - pow4(TaK)));
}

double PR(const Fixed& f, double T) {
    const double TK = T + 273.15;  // K
    return vb::CheckFinite(f.PR_factor * (pow4(TK) - f.Ta4));
}

namespace {
// density of air at 0 °C at the altitude y, kg/m³
double rho_altitude(double y) { return 1.293 - 1.525e-4 * y + 6.379e-9 * y * y; }
}  // namespace

Fixed FixedTerms(double delta, double Ta, double y, double D, double epsilon) {
    Fixed f;
    try {
        f.PR_factor = kPi * D * epsilon * kSigma;
        f.Ta4 = vb::CheckFinite(pow4(Ta + 273.15));
        f.rho_y = rho_altitude(y);
        f.beta = vb::Div(1, Ta + 273.15);
        f.K = WindAngleFactor(delta);
        f.valid = true;
    } catch (const vb::VbError&) {
        // left to the terms, which report it where the plain evaluation does
    }
    return f;
}

double WindAngleFactor(double delta) {
    const double d = tb207::Radians(delta - 90);  // δ' = δ − 90°
    return 1.194 - std::fabs(std::sin(d)) - 0.194 * std::fabs(std::cos(2 * d)) + 0.368 * std::fabs(std::sin(2 * d));
}

double PC(int16_t model, double V, double delta, double T, double Ta, double y, double D, double g,
          const Fixed* fixed) {
    if (fixed && !fixed->valid) fixed = nullptr;
    // Air at the film temperature.
    const double Tf = 0.5 * (T + Ta);                                          // °C
    const double lambda = 2.368e-2 + 7.23e-5 * Tf - 2.763e-8 * Tf * Tf;        // thermal conductivity, W/(m K)
    const double eta = 1e-6 * (17.239 + 4.635e-2 * Tf - 2.03e-5 * Tf * Tf);    // dynamic viscosity, Pa s
    const double rho = vb::Div(fixed ? fixed->rho_y : rho_altitude(y), 1 + 0.00367 * Tf);  // density, kg/m³
    const double nu = vb::Div(eta, rho);                                       // kinematic viscosity, m²/s
    const double beta = fixed ? fixed->beta : vb::Div(1, Ta + 273.15);        // expansion coefficient, 1/K
    const double dT = T - Ta;

    if (V < 0) return 0;

    double PCn = 0;  // natural cooling, W/m
    if (V < 0.5 && model == 1) {
        double Gr = vb::Div(D * D * D * dT * beta * g, nu * nu);  // Grashof
        if (Gr < 0) Gr = 0;
        const double Nun = 0.439 * vb::Pow(Gr, 0.25);
        PCn = kPi * lambda * Nun * dT;
    }
    if (V == 0) return vb::CheckFinite(PCn);

    const double Re = vb::Div(D * V, nu);                     // Reynolds
    const double lgRe = vb::Div(vb::Log(Re), std::log(10.0));  // decimal logarithm
    const double E = -0.07043 + 0.31531 * lgRe + 0.03553 * lgRe * lgRe;
    const double Nuf = vb::Pow(10, E) * (fixed ? fixed->K : WindAngleFactor(delta));
    const double PCf = kPi * lambda * Nuf * dT;  // forced cooling, W/m

    if (V >= 0.5) return vb::CheckFinite(PCf);
    return vb::CheckFinite(PCf > PCn ? PCf : PCn);
}

}  // namespace tbb
