// The heat balances and heat capacities of the two transient modules behind the
// stepping loops.
#include <cmath>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_terms.h"
#include "engines/steady/tb207_module.h"
#include "engines/transient/heat_capacity.h"
#include "engines/transient/step_model.h"
#include "frame/mod01.h"
#include "platform/vb/vb_math.h"

namespace transient {

// ---- Cigre TB 207 / busbar ----

bool Tb207StepModel::Surplus(double I, double T, double& P) {
    // The balance record is shared module state, so after this call it holds this (I, T) point.
    ST_CigreTB207_Bilanz.I = I;
    ST_CigreTB207_Bilanz.T = T;
    // The fixed terms come from the input record at the first call on this object and are kept for
    // its lifetime. The record therefore must not change while the object is in use.
    if (!haveFixed_) {
        fixed_ = Tb207_fixed_terms(ST_CigreTB207_Eingabe);
        haveFixed_ = true;
    }
    ST_F00_CigreTB207_TBB_heat_balance(ST_CigreTB207_Bilanz, ST_CigreTB207_Eingabe, Tb207Ranges::Warn, &fixed_);
    // Failure is detected through the module error text, not a return value. The text is assumed
    // to be empty before the call.
    if (!ST_CigreTB207_Fehlertext.empty()) return false;
    P = HeatBalanceSurplus(ST_CigreTB207_Bilanz);
    return true;
}

// n is ignored. The heat capacity is evaluated first, so a failure there stops the step before any
// balance is evaluated.
bool Tb207StepModel::Step(double I, double T, int32_t, double& C, double& P) {
    TS_CigreTB207_MC_Daten.Theta = T;
    if (!TS_MC_Theta_TB207(TS_CigreTB207_MC_Daten, C)) return false;
    return Surplus(I, T, P);
}

// ---- Cigre TB 601 ----

void Tb601StepModel::Reset() {
    ready_ = true;
    heating_.clear();
    cooling_.clear();
    haveKm_ = false;
    evaluated_ = false;
    path_ = Path::Plain;
    // Without reuse, path_ stays Plain, and every evaluation goes through the full module balance.
    if (!reuse_) return;

    const Tb601SteadyInput& in = ST_CigreTB601_Eingabe;
    const double f = in.Netzfrequenz;
    // AC between 0.5 and 61 Hz picks the table or formula model from the R option. A frequency in
    // [0, 0.5) with a nonzero DCR_20 picks Direct. Anything else, such as exactly 0.5 Hz or 61 Hz,
    // stays Plain.
    if (f > 0.5 && f < 61.0) {
        if (in.ACDC_R_Option_Merker == 2) path_ = Path::Table;
        else if (in.ACDC_R_Option_Merker == 1 && !(in.conductor_type == 2 && in.DrahtlagenzahlLeiter == 1))
            path_ = Path::Formula;
    } else if (f >= 0.0 && f < 0.5 && in.DCR_20 != 0.0) {
        path_ = Path::Direct;
    }
    if (path_ == Path::Plain) return;
    fixed_ = tb601::fixed_terms(in);
    try {
        // The solar term depends on the record alone, so it is computed once per Reset.
        PS_ = vb::CheckFinite(tb601::PS(in));
    } catch (const vb::VbError&) {
        path_ = Path::Plain;  // the plain balance reports the failure
    }
}

bool Tb601StepModel::Plain(double I, double T, double& P) {
    evaluated_ = true;
    // This clears lastFast_ so that Finish does not re-evaluate a point that the full balance has
    // already written to the records.
    lastFast_ = false;
    ST_CigreTB601_Bilanz.I = I;
    ST_CigreTB601_Bilanz.T = T;
    ST_F00_CigreTB601_heat_balance(ST_CigreTB601_Bilanz, ST_CigreTB601_Eingabe);
    if (!ST_CigreTB601_Fehlertext.empty()) return false;
    P = HeatBalanceSurplus(ST_CigreTB601_Bilanz);
    return true;
}

bool Tb601StepModel::Capacity(double T, double& C) {
    TS_CigreTB601_MC_Daten.Theta = T;
    return TS_MC_Theta_TB601(TS_CigreTB601_MC_Daten, C);
}

// The current-independent parts of the Joule term at T, as the balance computes them.
bool Tb601StepModel::TermsAt(double T, Terms& terms) {
    terms.T = T;
    try {
        const Tb601SteadyInput& in = ST_CigreTB601_Eingabe;
        switch (path_) {
            case Path::Formula:
                terms.R_dc = tb601::R_dc(in, T);
                terms.k_s = tb601::skin_effect_factor(in, T);
                break;
            case Path::Table: terms.R_tab = tb601::R_table(ST_CigreTB601_Widerstandspaare, T); break;
            case Path::Direct: terms.R_dc = tb601::R_dc(in, T); break;
            // Returning false makes Surplus and Step fall back to the full balance.
            case Path::Plain: return false;
        }
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

// The balance at (I, terms.T) from the kept terms; false when a term would fail or
// warn, which the plain balance then reports.
bool Tb601StepModel::Fast(double I, const Terms& terms, double& P) {
    const Tb601SteadyInput& in = ST_CigreTB601_Eingabe;
    const double T = terms.T;
    try {
        double PJ = 0.0;
        // At zero current PJ stays 0, and no resistance or magnetic factor is used.
        if (I != 0.0) {
            switch (path_) {
                case Path::Formula: {
                    double k_m = 1.0;
                    // The magnetic factor applies only to type 2 conductors with three layers. It
                    // is cached for the last current, because one trial run evaluates many
                    // temperatures at the same I.
                    if (in.conductor_type == 2 && in.DrahtlagenzahlLeiter == 3) {
                        if (!haveKm_ || kmI_ != I) {
                            k_m_ = tb601::magnetic_heating_factor(in, I);
                            kmI_ = I;
                            haveKm_ = true;
                        }
                        k_m = k_m_;
                    }
                    PJ = vb::CheckFinite(I * I * terms.k_s * k_m * terms.R_dc);
                    break;
                }
                case Path::Table: PJ = vb::CheckFinite(I * I * terms.R_tab); break;
                case Path::Direct: PJ = vb::CheckFinite(I * I * terms.R_dc); break;
                case Path::Plain: return false;
            }
        }
        // radial step
        double Ts = T;
        {
            const double dT = tb601::delta_T_radial(in, T, PJ, &fixed_);
            // Convection and radiation are evaluated at Ts. Example: T = 80 °C and dT = 4 K give
            // Ts = 78 °C. A Ts below 0 falls back to T.
            Ts = T - dT / 2.0;
            if (Ts < 0.0) Ts = T;
        }
        const tb601::ConvectionResult c =
            tb601::PC({in.Windgeschwindigkeit, in.Winkel_Wind_Leiter, Ts, in.Umgebungstemperatur, in.Hoehe_ueber_NN,
                       in.Seildurchmesser, in.DrahtdurchmesserLeiter, in.Erdbeschleunigung, in.conductor_type,
                       in.conductor_shape},
                      false, &fixed_);
        // Any convection range flag makes the fast path abstain, so that the full balance raises
        // the warning.
        if (c.range != tb601::ConvectionRange::None) return false;
        const double PR = tb601::PR(in, Ts, &fixed_);
        P = (PS_ + PJ) - (PR + c.PC);
        evaluated_ = true;
        lastFast_ = true;
        lastI_ = I;
        lastT_ = T;
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

bool Tb601StepModel::Surplus(double I, double T, double& P) {
    // Reset runs lazily if the caller never called it.
    if (!ready_) Reset();
    Terms terms;
    if (path_ != Path::Plain && TermsAt(T, terms) && Fast(I, terms, P)) return true;
    return Plain(I, T, P);
}

bool Tb601StepModel::Step(double I, double T, int32_t n, double& C, double& P) {
    if (!ready_) Reset();
    // n = 0 means no sequence, as when TrialRuns::Settle re-evaluates a point. Then nothing is
    // looked up or stored.
    if (path_ == Path::Plain || n == 0) {
        if (!Capacity(T, C)) return false;
        return Surplus(I, T, P);
    }
    std::vector<Terms>& table = n > 0 ? heating_ : cooling_;
    // Step n maps to slot |n| − 1. For example, n = 3 uses heating slot 2, and n = −1 uses cooling
    // slot 0.
    const std::size_t k = static_cast<std::size_t>(n > 0 ? n : -n) - 1;
    const Terms* terms = nullptr;
    Terms fresh;
    // A kept entry is reused only when its temperature matches exactly. A run from another start
    // temperature steps through different values and so misses.
    if (k < table.size() && table[k].T == T) {
        terms = &table[k];
    } else {
        if (!Capacity(T, C)) return false;
        // Here C has already been computed, but the Joule terms failed, so the balance goes
        // through the full path.
        if (!TermsAt(T, fresh)) return Plain(I, T, P);
        fresh.C = C;
        fresh.haveC = true;
        // When k equals the size, the entry is appended. When k is smaller, the entries from k on
        // are dropped first. Example: size 5, k = 2 and a new T leave size 3. A k past the end is
        // used once and not stored.
        if (k <= table.size()) {
            // a new sequence (another start temperature) replaces the old from here on
            table.resize(k);
            table.push_back(fresh);
            terms = &table.back();
        } else {
            terms = &fresh;
        }
    }
    // On reuse the heat capacity is not recomputed, so TS_CigreTB601_MC_Daten.Theta may lag
    // behind. Finish sets it again.
    C = terms->C;
    if (Fast(I, *terms, P)) return true;
    return Plain(I, T, P);
}

void Tb601StepModel::Finish() {
    // If the last point went through the full balance, the records already reflect it.
    if (!evaluated_ || !lastFast_) return;
    // the module records as the plain evaluation of the last point leaves them
    ST_CigreTB601_Bilanz.I = lastI_;
    ST_CigreTB601_Bilanz.T = lastT_;
    ST_F00_CigreTB601_heat_balance(ST_CigreTB601_Bilanz, ST_CigreTB601_Eingabe);
    TS_CigreTB601_MC_Daten.Theta = lastT_;
}

}  // namespace transient
