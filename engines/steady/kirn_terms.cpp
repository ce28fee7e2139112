#include "engines/steady/kirn_terms.h"

#include <algorithm>
#include <cmath>

#include "engines/steady/webs_terms.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace kirn {

double Luftmasse(double h_Grad, double h) { return h_Grad <= 1.5 ? 40.0 : vb::Div(1, std::sin(h)); }

double Truebung(int16_t Monat) {
    const double T_L = 4.8 - 1.25 * std::cos(Radians(30.0 * (Monat - 1))) + 0.2 * std::sin(Radians(60.0 * (Monat - 1))) +
                       0.3 * std::cos(Radians(15.0 * (Monat - 2)));
    return std::min(T_L, 5.0);
}

double tau(double m, double T_L) {
    const double a = 0.9 + 0.007 * vb::Pow(m, 0.8);
    const double b = -0.477 - 0.01 * T_L + 1.55 * a;
    return vb::Pow(vb::Div(b + 0.0001, vb::Pow(a + 0.0001, T_L)), m);
}

Sonnenstand Sonne(const SonnenEingabe& s) {
    const int16_t N = vb::ToInteger(webs::Tag_im_Jahr(s.Tag, s.Monat));
    double t = s.Stunden + s.Minuten / 60.0;
    if (N > 84 && N < 266) t -= 1;
    const double ts = t + (s.geo_laeng_zeit - s.geo_laeng) * 4 / 60;  // solar time, h
    const double omega = Radians((ts - 12) * 15);                      // hour angle, rad
    const double delta = Radians(webs::Deklination(N));                // declination, rad
    const double phi = Radians(s.geogr_Breite);
    const double sin_h = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
    double h = std::asin(std::clamp(sin_h, -1.0, 1.0));
    if (h < 0) h = 0;

    Sonnenstand r;
    r.h_Grad = h * 180 / kPi;
    r.m = Luftmasse(r.h_Grad, h);
    r.tau = tau(r.m, Truebung(s.Monat));
    if (std::cos(h) < 0.001) h = 1.5697;
    r.h = h;
    const double sin_Zs = std::clamp(std::cos(delta) * std::sin(omega) / std::cos(h), -0.99999, 0.99999);
    r.Zs = std::asin(sin_Zs);
    return r;
}

double Neigung(double Hoehendifferenz, double Feldlaenge) {
    double s = vb::Div(Hoehendifferenz, Feldlaenge);
    if (s == 1) s = 0.999995;
    if (s == -1) s = -0.999995;
    if (s < 1) return std::atan(s / vb::Sqrt(1 - s * s));
    return std::atan(s / vb::Sqrt(s * s - 1));
}

double theta(double beta, double Zc, double h, double Zs) {
    if (h <= 0) return 0.0;
    const double cos_theta = std::cos(beta) * std::cos(Zc) * std::cos(h) * std::cos(Zs) +
                             std::cos(beta) * std::sin(Zc) * std::cos(h) * std::sin(Zs) + std::sin(beta) * std::sin(h);
    const double th = std::acos(std::clamp(cos_theta, -1.0, 1.0));
    return th > kPi / 2 ? kPi - th : th;
}

double PS(double D, double epsilon, double G, double Bodenart, double Bewoelkungsgrad, double tau, double theta,
          double h, double Tg) {
    const double G1 = G + 0.1;  // W/m², never 0 for the ratios below
    const double c_sky = 2 * Bewoelkungsgrad / (1 + tau) * (2 * std::sin(theta) / kPi - 1);
    const double c_ground = vb::Div(1.35 * kSigma * pow4(Tg), G1);
    const double c_low = h <= 1.5 ? vb::Div(60, G1) : 0.0;
    return (1 + Bodenart + c_low + c_ground + c_sky) * G1 * epsilon * D * kPi / 2;
}

double K_Wind(double psi, double v) {
    return (1 - 0.4 * std::pow(std::fabs(std::cos(Radians(psi))), 2.8)) *
           vb::Exp(vb::Div(0.0242 * v * (psi - 90), 115.7 - psi));
}

double B_Oberflaeche(double epsilon) {
    if (epsilon == 0.9) return 4.4;  // the limit of the formula from both sides
    const double e = (epsilon - 0.3) / (0.9 - epsilon);
    return 4.5 - vb::Div(0.1 * e, 1.3 + e);
}

double PC(double D, double B, double A, double v, double Tc, double Ta) {
    const double S = Tc + Ta;     // sum of the temperatures, K
    const double dT = Tc - Ta;    // excess temperature, K
    const double S0 = S - 264.61;
    const double u_n = 146 * vb::Pow(std::fabs(vb::Div(D * D * D * std::fabs(dT), S0 * S0 * Ta)), 0.25);  // m/s
    const double u = std::sqrt(u_n * u_n + v * v);                    // effective air speed, m/s
    const double C = 4500 * vb::Pow(std::fabs(u * D * B), 0.75);
    const double E = vb::Pow(S0, 0.6175 - 0.00035 * dT);
    return vb::Div(dT * (S + 124.78) * (vb::Div(C, E) + 1), A);
}

double PR(double D, double epsilon, double Tc) { return kSigma * D * kPi * pow4(Tc) * epsilon; }

Auswertung Strom(const KirnEingabe& e, double Tc_C) {
    const double Tc = Tc_C + kKelvin;
    const double Q = PC(e.D, e.B, e.A, e.v, Tc, e.Ta) + PR(e.D, e.epsilon, Tc) - e.PS;
    const double R_T = R(e.R20, e.alpha, Tc);
    const double I2 = Q < 0 && R_T < 0 ? -std::fabs(vb::Div(Q, R_T)) : vb::Div(Q, R_T);
    return {I2 > 0 ? std::sqrt(I2) : -std::sqrt(std::fabs(I2)), I2};
}

}  // namespace kirn
