#include "shortcircuit/ks_calculation.h"

#include <cmath>

KsInput KS_Eingabe;
KsResult KS_Ergebnis;

// m = (e^(4 f T L) - 1) / (2 f T L), L = ln(kappa - 1); dimensionless.
double KS_Faktor_m(double T) {
    const double f = KS_Eingabe.Frequenz;
    const double L = std::log(KS_Eingabe.Kappa - 1.0);
    // kappa = 2 makes L zero: m takes its limit 2 there, so the admitted range stays valid.
    if (L == 0.0) return 2.0;
    return (1.0 / (2.0 * f * T * L)) * (std::exp(4.0 * f * T * L) - 1.0);
}

// n from the decay of the AC component, x = Ik''/Ik; dimensionless.
double KS_Faktor_n(double T) {
    if (KS_Eingabe.generatornah == 2) return 1.0;
    if (KS_Eingabe.generatornah != 1) return 0.0;
    const double x = KS_Eingabe.IK2 / KS_Eingabe.IK;
    if (x == 1.0) return 1.0;
    const double y = x / (0.88 + 0.17 * x);
    const double Td = 3.1 / y;  // T'd in s
    const double A1 = (x - y) * (x - y) * Td / (20.0 * T) * (1.0 - std::exp(-20.0 * T / Td));
    const double A2 = (y - 1.0) * (y - 1.0) * Td / (2.0 * T) * (1.0 - std::exp(-2.0 * T / Td));
    const double A3 = (x - y) * Td / (5.0 * T) * (1.0 - std::exp(-10.0 * T / Td));
    const double A4 = (y - 1.0) * 2.0 * Td / T * (1.0 - std::exp(-T / Td));
    const double A5 = (x - y) * (y - 1.0) * Td / (5.051 * T) * (1.0 - std::exp(-10.1 * T / Td));
    return (1.0 / (x * x)) * (1.0 + A1 + A2 + A3 + A4 + A5);
}

// I_th = sqrt((1/T_k) * sum(I_th,i² T_k,i)), I_th,i = Ik'' sqrt(m_i + n_i); kA.
double KS_Ith_berechnen(double T_k) {
    KsResult& r = KS_Ergebnis;
    r.I_th1 = r.I_th2 = r.I_th3 = 0;
    r.Faktor_m1 = r.Faktor_n1 = r.Faktor_m2 = r.Faktor_n2 = r.Faktor_m3 = r.Faktor_n3 = 0;
    const KsInput& e = KS_Eingabe;
    const double Ik2 = e.IK2;
    if (e.Anzahl_KS_fluesse >= 1) {
        r.Faktor_m1 = KS_Faktor_m(e.TK1);
        r.Faktor_n1 = KS_Faktor_n(e.TK1);
        r.I_th1 = Ik2 * std::sqrt(r.Faktor_m1 + r.Faktor_n1);
    }
    if (e.Anzahl_KS_fluesse >= 2) {
        r.Faktor_m2 = KS_Faktor_m(e.TK2);
        r.Faktor_n2 = KS_Faktor_n(e.TK2);
        r.I_th2 = Ik2 * std::sqrt(r.Faktor_m2 + r.Faktor_n2);
    }
    if (e.Anzahl_KS_fluesse >= 3) {
        r.Faktor_m3 = KS_Faktor_m(e.TK3);
        r.Faktor_n3 = KS_Faktor_n(e.TK3);
        r.I_th3 = Ik2 * std::sqrt(r.Faktor_m3 + r.Faktor_n3);
    }
    return std::sqrt((1.0 / T_k) *
                     (r.I_th1 * r.I_th1 * e.TK1 + r.I_th2 * r.I_th2 * e.TK2 + r.I_th3 * r.I_th3 * e.TK3));
}

// S_thr = k / sqrt(T_kr), k = sqrt(rho kappa20 c / alpha20 * ln(a_e / a_b)) / 10^6; A/mm².
double KS_Sthr_berechnen() {
    const KsInput& e = KS_Eingabe;
    KS_Ergebnis.k = 0;
    const double P = e.Dichte_rho * e.kappa20 * e.waermekapaz / e.TK20;
    const double a_e = 1.0 + e.TK20 * (e.theta_e - 20.0);
    const double a_b = 1.0 + e.TK20 * (e.theta_b - 20.0);
    KS_Ergebnis.k = std::sqrt(P * std::log(a_e / a_b)) / 1000000.0;
    return KS_Ergebnis.k / std::sqrt(e.Tkr);
}

void KS_thermische_Festigkeit_pruefen() {
    const KsInput& e = KS_Eingabe;
    KsResult& r = KS_Ergebnis;
    r.I_th = r.T_k = r.S_thr = r.S_th = r.S_thr_Tk = 0;
    r.Ergebnis_Betriebsmittel = r.Ergebnis_Leiter = 0;

    if (e.Strombegrenzschalter == 2) {
        r.I_th = e.I_th;
        r.T_k = e.T_k;
    } else if (e.Strombegrenzschalter == 1) {
        r.T_k = e.TK2 + e.TK1 + e.TK3;
        r.I_th = KS_Ith_berechnen(r.T_k);
    }

    if (e.Leiter_Bmittel == 2) {
        // Equipment: rated short-time current, reduced for longer short circuits.
        if (r.T_k <= e.Tkr)
            r.Ergebnis_Betriebsmittel = r.I_th <= e.Ithr ? 1 : 2;
        else
            r.Ergebnis_Betriebsmittel = e.Ithr * std::sqrt(e.Tkr / r.T_k) >= r.I_th ? 1 : 2;
    } else if (e.Leiter_Bmittel == 1) {
        // Bare conductor: current densities, kA -> A/mm².
        r.S_thr = KS_Sthr_berechnen();
        r.S_thr_Tk = r.S_thr * std::sqrt(e.Tkr / r.T_k);
        r.Ergebnis_Leiter = 1;
        r.S_th = r.I_th * 1000.0 / e.A_Leiter;
        if (!(r.S_th <= r.S_thr_Tk)) r.Ergebnis_Leiter = 2;
    }
}
