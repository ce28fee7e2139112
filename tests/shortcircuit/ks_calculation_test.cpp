// The thermal short-circuit check by EN 60865-1: the published oracles, the branches
// of the factor formulas and both verdicts of each kind.
#include <gtest/gtest.h>

#include <cmath>

#include "shortcircuit/ks_calculation.h"

namespace {

class KsRechnung : public ::testing::Test {
protected:
    void SetUp() override {
        KS_Eingabe = KsInput{};
        KS_Ergebnis = KsResult{};
        KS_Eingabe.Frequenz = 50;
        KS_Eingabe.Kappa = 1.8;
        KS_Eingabe.generatornah = 1;
        KS_Eingabe.IK2 = 20;
        KS_Eingabe.IK = 10;
    }
    static void Kupfer() {
        KsInput& e = KS_Eingabe;
        e.Leiter_Bmittel = 1;
        e.Dichte_rho = 8900;
        e.waermekapaz = 390;
        e.kappa20 = 56e6;
        e.TK20 = 0.0039;
        e.theta_b = 70;
        e.theta_e = 200;
        e.Tkr = 1;
    }
};

TEST_F(KsRechnung, PublishedOracles) {
    EXPECT_NEAR(KS_Faktor_m(1.0), 0.044814, 5e-7);
    EXPECT_NEAR(KS_Faktor_m(0.1), 0.442975, 5e-7);
    // x = Ik''/Ik = 2: the constant 5.051 (not 5.05) is pinned by the sixth digit.
    EXPECT_NEAR(KS_Faktor_n(1.0), 0.619816, 5e-7);
    EXPECT_NEAR(KS_Faktor_n(0.1), 0.907762, 5e-7);

    KS_Eingabe.Strombegrenzschalter = 1;
    KS_Eingabe.Anzahl_KS_fluesse = 1;
    KS_Eingabe.TK1 = 0.5;
    KS_thermische_Festigkeit_pruefen();
    EXPECT_NEAR(KS_Ergebnis.Faktor_m1, 0.089628, 5e-7);
    EXPECT_NEAR(KS_Ergebnis.Faktor_n1, 0.719912, 5e-7);
    EXPECT_NEAR(KS_Ergebnis.I_th1, 17.9949, 5e-5);
    EXPECT_DOUBLE_EQ(KS_Ergebnis.I_th, KS_Ergebnis.I_th1);
    EXPECT_DOUBLE_EQ(KS_Ergebnis.T_k, 0.5);

    Kupfer();
    EXPECT_NEAR(KS_Sthr_berechnen(), 132.764, 5e-4);
    EXPECT_NEAR(KS_Ergebnis.k, 132.764, 5e-4);
}

// Branches of m and n.
struct FaktorFall {
    const char* name;
    int16_t generatornah;
    double kappa, IK2, IK, T;
    double m, n;  // expected; NAN: not checked
};

TEST_F(KsRechnung, FactorBranches) {
    const FaktorFall faelle[] = {
        {"far from generator: n = 1 whatever Ik''/Ik", 2, 1.8, 20, 5, 1.0, NAN, 1.0},
        {"near, Ik'' = Ik: n = 1 exactly", 1, 1.8, 10, 10, 1.0, NAN, 1.0},
        {"near, Ik > Ik'' is computed", 1, 1.8, 10, 20, 1.0, NAN, NAN},
        {"no choice: n = 0", 0, 1.8, 20, 10, 1.0, NAN, 0.0},
        {"kappa = 2: m takes its limit 2", 2, 2.0, 20, 10, 0.3, 2.0, 1.0},
        {"kappa just below 2 approaches the limit", 2, 1.9999999, 20, 10, 0.3, 2.0, 1.0},
    };
    for (const FaktorFall& f : faelle) {
        SCOPED_TRACE(f.name);
        KS_Eingabe.generatornah = f.generatornah;
        KS_Eingabe.Kappa = f.kappa;
        KS_Eingabe.IK2 = f.IK2;
        KS_Eingabe.IK = f.IK;
        const double m = KS_Faktor_m(f.T);
        const double n = KS_Faktor_n(f.T);
        EXPECT_TRUE(std::isfinite(m));
        EXPECT_TRUE(std::isfinite(n));
        if (!std::isnan(f.m)) {
            EXPECT_NEAR(m, f.m, 1e-5);
        }
        if (!std::isnan(f.n)) {
            EXPECT_DOUBLE_EQ(n, f.n);
        }
    }
}

TEST_F(KsRechnung, FlowsAndModes) {
    KsInput& e = KS_Eingabe;
    e.Strombegrenzschalter = 1;
    e.generatornah = 2;
    // Two equal flows: the same current as one.
    e.Anzahl_KS_fluesse = 2;
    e.TK1 = e.TK2 = 0.3;
    KS_thermische_Festigkeit_pruefen();
    EXPECT_NEAR(KS_Ergebnis.I_th, KS_Ergebnis.I_th1, 1e-12);
    EXPECT_DOUBLE_EQ(KS_Ergebnis.T_k, 0.6);
    EXPECT_EQ(KS_Ergebnis.I_th3, 0);

    // Three flows: the time-weighted root mean square.
    e.Anzahl_KS_fluesse = 3;
    e.TK1 = 0.1;
    e.TK2 = 0.2;
    e.TK3 = 0.4;
    KS_thermische_Festigkeit_pruefen();
    const KsResult& r = KS_Ergebnis;
    EXPECT_NEAR(r.I_th, std::sqrt((r.I_th1 * r.I_th1 * 0.1 + r.I_th2 * r.I_th2 * 0.2 + r.I_th3 * r.I_th3 * 0.4) / 0.7),
                1e-12);
    EXPECT_GT(r.I_th1, r.I_th3);  // the DC component decays

    // Mode 2 copies I_th and T_k and leaves the flow values of the last mode-1 run.
    const double I_th1_vorher = r.I_th1;
    e.Strombegrenzschalter = 2;
    e.I_th = 12.5;
    e.T_k = 0.7;
    KS_thermische_Festigkeit_pruefen();
    EXPECT_EQ(r.I_th, 12.5);
    EXPECT_EQ(r.T_k, 0.7);
    EXPECT_EQ(r.I_th1, I_th1_vorher);
}

// Verdicts: equality counts as proof everywhere.
struct UrteilFall {
    const char* name;
    int16_t art;  // 1 bare conductor, 2 equipment
    double I_th, T_k, Tkr, Ithr, A;
    int16_t Betriebsmittel, Leiter;
};

TEST_F(KsRechnung, Verdicts) {
    Kupfer();
    const UrteilFall faelle[] = {
        {"equipment, T_k = T_kr, I_th = I_thr", 2, 20, 1, 1, 20, 0, 1, 0},
        {"equipment, T_k < T_kr, I_th above I_thr", 2, 20.001, 0.5, 1, 20, 0, 2, 0},
        {"equipment, T_k > T_kr, reduced current equal", 2, 10, 4, 1, 20, 0, 1, 0},
        {"equipment, T_k > T_kr, reduced current too small", 2, 10.01, 4, 1, 20, 0, 2, 0},
        {"bare conductor, current density well below", 1, 10, 1, 1, 0, 100, 0, 1},
        {"bare conductor, current density above", 1, 20, 1, 1, 0, 100, 0, 2},
        {"bare conductor, T_k < T_kr raises the limit", 1, 17, 0.5, 1, 0, 100, 0, 1},
    };
    for (const UrteilFall& f : faelle) {
        SCOPED_TRACE(f.name);
        KsInput& e = KS_Eingabe;
        e.Leiter_Bmittel = f.art;
        e.Strombegrenzschalter = 2;
        e.I_th = f.I_th;
        e.T_k = f.T_k;
        e.Tkr = f.Tkr;
        e.Ithr = f.Ithr;
        e.A_Leiter = f.A;
        KS_thermische_Festigkeit_pruefen();
        EXPECT_EQ(KS_Ergebnis.Ergebnis_Betriebsmittel, f.Betriebsmittel);
        EXPECT_EQ(KS_Ergebnis.Ergebnis_Leiter, f.Leiter);
        if (f.art == 2) {
            EXPECT_EQ(KS_Ergebnis.S_thr, 0);
            EXPECT_EQ(KS_Ergebnis.S_th, 0);
            EXPECT_EQ(KS_Ergebnis.S_thr_Tk, 0);
        }
    }

    // Bare conductor exactly at its limit: proof.
    KsInput& e = KS_Eingabe;
    e.Leiter_Bmittel = 1;
    e.T_k = 1;
    e.A_Leiter = 1000;
    e.I_th = KS_Sthr_berechnen();  // S_th = I_th * 1000 / 1000 = S_thr
    KS_thermische_Festigkeit_pruefen();
    EXPECT_EQ(KS_Ergebnis.S_th, KS_Ergebnis.S_thr_Tk);
    EXPECT_EQ(KS_Ergebnis.Ergebnis_Leiter, 1);

    // theta_e = theta_b: k = 0, so any current fails.
    e.theta_e = e.theta_b;
    e.I_th = 0.01;
    KS_thermische_Festigkeit_pruefen();
    EXPECT_EQ(KS_Ergebnis.k, 0);
    EXPECT_EQ(KS_Ergebnis.S_thr, 0);
    EXPECT_EQ(KS_Ergebnis.Ergebnis_Leiter, 2);

    // The equipment run after it leaves k as the conductor run computed it.
    e.Leiter_Bmittel = 2;
    KS_Ergebnis.k = 7;
    KS_thermische_Festigkeit_pruefen();
    EXPECT_EQ(KS_Ergebnis.k, 7);
    EXPECT_EQ(KS_Ergebnis.Ergebnis_Leiter, 0);
}

}  // namespace
