#include "engines/steady/webs_terms.h"

#include <algorithm>
#include <cmath>

#include "frame/modul_h.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace webs {

namespace {
constexpr double kMu0 = 1.25664e-6;  // magnetic constant as the method states it, H/m
constexpr double kP0 = 1013.25 * 100;  // standard air pressure, Pa
constexpr double kRho0 = 1.2929;       // air density at 0 °C and p0, kg/m³
constexpr double kWatt = 1.163;        // kcal/h to W
}  // namespace

double k_ABB(double D_mm, double f, double rho) {
    const double pi4 = kPi * kPi * kPi * kPi;
    return 1 + vb::Div(pi4 / 48 * pow4(D_mm) * f * f, 1e14 * rho * rho);
}

double x_Kiessling(double D_mm, double f, double kappa) {
    return (0.5 * D_mm / 2) * vb::Sqrt(kPi * f * kappa * kMu0 * 1.0);
}

double k_Kiessling(double x) {
    if (x <= 1) return 1 + pow4(x) / 3;
    return 0.25 + x + vb::Div(3, 64 * x);
}

double k_AC(int16_t Formel, double D_mm, double f, double kappa, double rho) {
    switch (Formel) {
    case 1: return k_ABB(D_mm, f, rho);
    case 2: return k_Kiessling(x_Kiessling(D_mm, f, kappa));
    default: return 0.0;
    }
}

double R(const WebsEingabe& e, double Tc) {
    const double Tc_K = Tc + kKelvin;
    const double R_DC = (1 + e.alpha * (Tc_K - 293.15)) * e.DCR_20;
    return e.f > 0 ? R_DC * e.k : R_DC;
}

int32_t Tag_im_Jahr(int32_t Tag, int16_t Monat) {
    static constexpr int32_t kVersatz[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (Monat < 1 || Monat > 12) return 0;
    return Tag + kVersatz[Monat - 1];
}

double Deklination(int32_t N) { return 23.45 * std::sin(Radians(360.0 / 365 * (284 + N))); }

Sonnenstand Sonne(const SonnenEingabe& s) {
    const int32_t N = Tag_im_Jahr(s.Tag, s.Monat);
    const double Uhrzeit = s.Stunden + s.Minuten / 60.0;
    double t = Uhrzeit;
    if (N > 84 && N < 266) {
        t = s.wzsz_merker == 1 ? Uhrzeit - 1 : (s.wzsz_merker == 2 ? Uhrzeit : 0.0);
    }
    const double ts = t + (s.geo_laeng_zeit - s.geo_laeng) * 4 / 60;  // solar time, h
    const double omega = Radians((ts - 12) * 360 / 24);                // hour angle, rad
    const double delta = Radians(Deklination(N));                      // declination, rad
    const double phi = Radians(s.geogr_Breite);                        // latitude, rad
    const double sin_h = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
    double h = std::asin(std::clamp(sin_h, -1.0, 1.0));
    if (h < 0) h = 0;

    Sonnenstand r;
    r.h_Grad = Degrees(h);
    r.h_Bogen = std::cos(h) < 0.001 ? 1.5697 : h;
    const double sin_Zs = std::clamp(std::cos(delta) * std::sin(omega) / std::cos(r.h_Bogen), -0.99999, 0.99999);
    r.Azimut = Degrees(std::asin(sin_Zs));
    return r;
}

double K_H(double H) { return 1 + 1.26667e-4 * H - 2e-8 * H * H + 1.4815e-12 * H * H * H; }

double PS(double D, double epsilon, double H, double G, double h, double Winkel_S_S) {
    const double eta = h != 0 ? H_ArcCos(std::cos(h) * std::cos(kPi - std::fabs(Radians(Winkel_S_S)))) : 0.0;
    return D * epsilon * K_H(H) * G * std::sin(eta);
}

double Ta4(double Ta) { return pow4((Ta + kKelvin) / 100); }

double PR_Ta4(double D, double epsilon, double Tc, double Ta4) {
    static const double Ts4 = pow4(217.0 / 100);
    const double Tc4 = pow4((Tc + kKelvin) / 100);
    return kPi * D * epsilon * 5.7 * (0.75 * (Tc4 - Ta4) + 0.25 * (Tc4 - Ts4));
}

double PR(double D, double epsilon, double Tc, double Ta) { return PR_Ta4(D, epsilon, Tc, Ta4(Ta)); }

double eta_v(double T) { return 1e-6 * (1.75 + 5.13375e-3 * T - 4.081667e-6 * T * T - 1.2558e-8 * T * T * T); }

double lambda_Luft(double T) { return 1e-2 * (2.0864 + 0.00636363 * T); }

double p_Luft(double g, double H) { return kP0 * vb::Pow(2.7182818, -kRho0 * g * H / kP0); }

double rho_Luft(double T, double p) { return vb::Div(273.15 * p, (T + kKelvin) * kP0) * kRho0; }

double beta_Luft(double T) { return 1e-3 * (3.67 - 1.282e-2 * T + 2.5e-5 * T * T + 4.1677e-8 * T * T * T); }

double Gr(double rho_a, double D, double beta, double dT, double eta, double g) {
    return vb::Div(rho_a * rho_a * D * D * D * beta * dT, eta * eta * g);
}

double Re(double v, double D, double rho_a, double g, double eta) { return vb::Div(v * D * rho_a, g * eta); }

double Nu_frei(double Gr) {
    if (Gr < 1) return 0.436;
    if (Gr < 10000) return 0.55 * vb::Pow(Gr, 0.217) + 0.436;
    return 0.55 * vb::Pow(Gr, 0.228);
}

double Nu_erzwungen(double Re) {
    if (Re <= 950) return 0.32 + 0.43 * vb::Pow(Re, 0.52);
    if (Re < 1050) return 0.0007139 * Re + 14.843235;
    return 0.24 * vb::Pow(Re, 0.6);
}

double PC(double lambda, double dT, double Nu) { return kWatt * kPi * lambda * dT * Nu; }

Auswertung Strom(const WebsEingabe& e, double Tc) {
    const double R_T = R(e, Tc);
    const double P_R = e.Ta4_bekannt ? PR_Ta4(e.D, e.epsilon, Tc, e.Ta4) : PR(e.D, e.epsilon, Tc, e.Ta);
    const double dT = (Tc + kKelvin) - (e.Ta + kKelvin);
    const double p = e.p_bekannt ? e.p : p_Luft(e.g, e.H);

    double I2 = 0.0;  // square of the current, A²
    // Forced convection, air at the film temperature.
    const double Tf = (Tc + e.Ta) / 2;
    double R_e = 0.0;  // none in calm air
    if (e.V >= 0.1) {
        const double eta = Tf < 0 ? 1.75e-6 + 4.7e-9 * Tf : eta_v(Tf);
        R_e = Re(e.v, e.D, rho_Luft(Tf, p), e.g, eta);
    }
    // Calm air, or a wind along the conductor that was not raised to the minimum: no flow
    // across the conductor (Re < 0.1), so only natural convection cools it.
    if (R_e < 0.1) {
        // Natural convection, air at the conductor temperature.
        const double G_r = Gr(rho_Luft(Tc, p), e.D, beta_Luft(Tc), dT, eta_v(Tc), e.g);
        if (G_r > 1e7 && !e.Grashof_erlaubt) return {0.0, Zustand::Grashof};
        const double P_C = PC(lambda_Luft(Tc), dT, Nu_frei(G_r));
        I2 = vb::Div(P_R + P_C - e.PS, R_T) * 1000;
    } else {
        const double P_C = PC(lambda_Luft(Tf), dT, Nu_erzwungen(R_e));
        const double Q = P_R + P_C - e.PS;
        I2 = Q < 0 && R_T < 0 ? -std::fabs(vb::Div(Q, R_T) * 1000) : vb::Div(Q, R_T) * 1000;
    }
    vb::CheckFinite(I2);
    return {I2 > 0 ? std::sqrt(I2) : -std::sqrt(std::fabs(I2)), Zustand::Ok};
}

}  // namespace webs
