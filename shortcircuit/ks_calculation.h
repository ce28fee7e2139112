#pragma once
// Thermal short-circuit strength of a bare conductor or an item of equipment by
// EN 60865-1. Pure calculation: reads KS_Eingabe, writes KS_Ergebnis, shows nothing.
// The caller keeps the inputs inside the formulas' domains (the window's checks).
#include "shortcircuit/ks_records.h"

// Factor m (DC component) for one current flow of duration T (s).
double KS_Faktor_m(double T);
// Factor n (AC component) for one current flow of duration T (s).
double KS_Faktor_n(double T);
// Thermally equivalent short-time current I_th (kA) over all flows for the total
// duration T_k (s); writes I_th1..3 and the factors of KS_Ergebnis.
double KS_Ith_berechnen(double T_k);
// Rated short-time current density S_thr (A/mm²); writes k of KS_Ergebnis.
double KS_Sthr_berechnen();
// The whole check: fills KS_Ergebnis and its verdict.
void KS_thermische_Festigkeit_pruefen();
