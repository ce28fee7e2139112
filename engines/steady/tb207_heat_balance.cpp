// The heat balance of the Cigre TB 207 / tubular-busbar module at one point (I, T).
#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_terms.h"
#include "frame/mod01.h"

namespace {

// A failing term ends the evaluation; the terms from the failing one on are then 0, so
// that no value of an earlier point is left in the record for a caller to take.
void ClearTerms(HeatBalance& b) { b.PJ = b.PS = b.PC = b.PR = 0; }

}  // namespace

Tb207FixedTerms Tb207_fixed_terms(const Tb207SteadyInput& in) {
    const double D = in.Seildurchmesser / 1000;  // m
    Tb207FixedTerms f;
    // the same choice of method as the balance below makes
    if (rechnung_cigre207_merker == 1) {
        f.tb207 = tb207::FixedTerms(in.Windgeschwindigkeit, in.Winkel_Wind_Leiter, in.Umgebungstemperatur,
                                    in.Hoehe_ueber_NN, D, in.DrahtdurchmesserLeiter / 1000, in.Emissionsverhaeltnis);
    } else if (rechnung_TBB_merker == 1) {
        f.busbar = tbb::FixedTerms(in.Winkel_Wind_Leiter, in.Umgebungstemperatur, in.Hoehe_ueber_NN, D,
                                   in.Emissionsverhaeltnis);
    }
    return f;
}

void ST_F00_CigreTB207_TBB_heat_balance(HeatBalance& b, Tb207SteadyInput& in, Tb207Ranges ranges) {
    ST_F00_CigreTB207_TBB_heat_balance(b, in, ranges, nullptr);
}

void ST_F00_CigreTB207_TBB_heat_balance(HeatBalance& b, Tb207SteadyInput& in, Tb207Ranges ranges,
                                        const Tb207FixedTerms* fixed) {
    const double D = in.Seildurchmesser / 1000;  // m
    ST_CigreTB207_Fehlertext.clear();

    if (rechnung_cigre207_merker == 1) {
        ClearTerms(b);
        const double R20 = in.DCR_20 / 1000;  // Ω/m
        b.PJ = ST_F01_CigreTB207_PJ_steady(b.I, R20, in.T_Koeff_DC_Resist_Leiter_linear, b.T, in.conductor_type,
                                           in.DrahtlagenzahlLeiter, in.Mantelquerschnitt);
        if (!ST_CigreTB207_Fehlertext.empty()) return;
        b.PS = ST_F02_CigreTB207_PS_steady(in.Absorptionsverhaeltnis, in.Globalstrahlung, D);
        if (!ST_CigreTB207_Fehlertext.empty()) return;
        const double d = in.DrahtdurchmesserLeiter / 1000;  // m
        b.PC = ST_F03_CigreTB207_PC_steady(in.Windgeschwindigkeit, in.Winkel_Wind_Leiter, b.T, in.Umgebungstemperatur,
                                           in.Hoehe_ueber_NN, D, d, in.Erdbeschleunigung, ranges,
                                           fixed ? &fixed->tb207 : nullptr);
        if (!ST_CigreTB207_Fehlertext.empty()) return;
        b.PR = ST_F04_CigreTB207_PR_steady(D, in.Emissionsverhaeltnis, b.T, in.Umgebungstemperatur,
                                           fixed ? &fixed->tb207 : nullptr);
    } else if (rechnung_TBB_merker == 1) {
        ClearTerms(b);
        double R20;
        try {
            R20 = tbb::R20_tube(in.DC_Resist_Leiter, in.Rohr_Aussendurchmesser, in.Rohr_Innendurchmesser);
        } catch (...) {
            // No trap of its own: the error goes to the caller's, with the record marked as failed.
            ST_CigreTB207_Fehlertext = "ST_F00_CigreTB207_TBB_heat_balance";
            throw;
        }
        b.PJ = ST_F01_TBB_PJ_steady(b.I, in.Netzfrequenz, R20, in.T_Koeff_DC_Resist_Leiter_linear, b.T);
        if (!ST_CigreTB207_Fehlertext.empty()) return;
        b.PS = ST_F02_CigreTBB_PS_steady(in.Absorptionsverhaeltnis, in.Globalstrahlung, D);
        if (!ST_CigreTB207_Fehlertext.empty()) return;
        b.PC = ST_F03_TBB_PC_steady(in.Konvektionsmodell, in.Windgeschwindigkeit, in.Winkel_Wind_Leiter, b.T,
                                    in.Umgebungstemperatur, in.Hoehe_ueber_NN, D, in.Erdbeschleunigung,
                                    fixed ? &fixed->busbar : nullptr);
        if (!ST_CigreTB207_Fehlertext.empty()) return;
        b.PR = ST_F04_TBB_PR_steady(D, in.Emissionsverhaeltnis, b.T, in.Umgebungstemperatur,
                                    fixed ? &fixed->busbar : nullptr);
    }
}
