#pragma once
// The input and result records of the thermal short-circuit check by EN 60865-1.
// The window fills KS_Eingabe from its checked inputs, the check writes KS_Ergebnis;
// the short-circuit report reads both.
#include <cstdint>
#include <string>

struct KsInput {
    std::string Projekt;             // report only
    std::string Bearbeiter;          // report only
    std::string Datum;               // report only
    std::string Abteilung;           // report only
    double Frequenz = 0;             // f, Hz
    int16_t Strombegrenzschalter = 0;  // 1 no current-limiting devices (I_th computed), 2 present (I_th, T_k given)
    double I_th = 0;                 // given I_th, kA (mode 2)
    double T_k = 0;                  // given T_k, s (mode 2)
    int16_t generatornah = 0;        // 1 near to a generator, 2 far from it
    double IK2 = 0;                  // Ik'', kA
    double IK = 0;                   // Ik, kA
    double Kappa = 0;                // peak factor kappa
    int16_t Anzahl_KS_fluesse = 0;   // 1 to 3 current flows
    double TK1 = 0;                  // s
    double TK2 = 0;                  // s (0 when not used)
    double TK3 = 0;                  // s (0 when not used)
    double Tkr = 0;                  // rated short time T_kr, s
    double Ithr = 0;                 // rated short-time current I_thr, kA
    int16_t Leiter_Bmittel = 0;      // 1 bare conductor, 2 electrical equipment
    double theta_b = 0;              // °C at the start of the short circuit
    double theta_e = 0;              // °C at its end
    std::string Werkstoff;           // report only
    std::string Nennquerschnitt;     // report only
    std::string Norm;                // report only
    int16_t Normjahr = 0;            // report only
    int16_t Normmonat = 0;           // report only
    double Seilquerschnitt = 0;      // mm², report only
    double Mantelquerschnitt = 0;    // mm², report only
    double A_Leiter = 0;             // conductor material cross-section A, mm²
    int16_t Leitermaterial = 0;      // material choice 0 to 7, report only
    double TK20 = 0;                 // alpha20, 1/K
    double Dichte_rho = 0;           // rho, kg/m³
    double waermekapaz = 0;          // c, J/(kg K)
    double kappa20 = 0;              // kappa20, S/m
};

struct KsResult {
    double I_th = 0;       // kA, used for the verdict
    double T_k = 0;        // s, used for the verdict
    double I_th1 = 0;      // kA per flow
    double I_th2 = 0;
    double I_th3 = 0;
    double Faktor_m1 = 0;
    double Faktor_n1 = 0;
    double Faktor_m2 = 0;
    double Faktor_n2 = 0;
    double Faktor_m3 = 0;
    double Faktor_n3 = 0;
    double k = 0;          // A s^0.5 / mm²
    double S_thr = 0;      // A/mm², k / sqrt(T_kr)
    double S_th = 0;       // A/mm²
    double S_thr_Tk = 0;   // A/mm², S_thr sqrt(T_kr / T_k)
    int16_t Ergebnis_Betriebsmittel = 0;  // 0 not judged, 1 proof, 2 not
    int16_t Ergebnis_Leiter = 0;          // 0 not judged, 1 proof, 2 not
};

// The one instance of each record, for the whole run.
extern KsInput KS_Eingabe;
extern KsResult KS_Ergebnis;
