// Joule heating with the formula and the table resistance model, the skin effect
// and the magnetic heating factor, each with its failure handling.
#include "engines/steady/cigre601_failure.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search_cache.h"
#include "engines/steady/cigre601_terms.h"
#include "platform/vb/vb_math.h"

using tb601::g_search;
using tb601::TrapForm;

double ST_F06_CigreTB601_skin_effect_factor_601(Tb601SteadyInput& input, HeatBalance& balance) {
    try {
        return tb601::skin_effect_factor(input, balance.T);
    } catch (const vb::VbError& e) {
        tb601::TermFailure(e, TrapForm::A, "ST_F06_CigreTB601_skin_effect_factor_601",
                           "ST_F06_CigreTB601_skin_effect_factor_601");
        return 0.0;
    }
}

double ST_F08_CigreTB601_magnetic_heating_factor_einfach(Tb601SteadyInput& input, HeatBalance& balance) {
    try {
        return tb601::magnetic_heating_factor(input, balance.I);
    } catch (const vb::VbError& e) {
        tb601::TermFailure(e, TrapForm::A, "ST_F08_CigreTB601_magnetic_heating_factor_einfach",
                           "ST_F08_CigreTB601_magnetic_heating_factor_einfach");
        return 0.0;
    }
}

float ST_F01_CigreTB601_Resistance(double& T) {
    try {
        return tb601::R_table(ST_CigreTB601_Widerstandspaare, T);
    } catch (const vb::VbError& e) {
        tb601::TermFailure(e, TrapForm::B, "ST_F01_CigreTB601_Resistance", "ST_F01_CigreTB601_Resistance");
        return 0.0f;
    }
}

namespace {

// Within a search the temperature-dependent parts are computed once per temperature.
bool Cached(double T) { return g_search.active && g_search.haveT && g_search.T == T; }

void Remember(double T) {
    if (!g_search.active) return;
    if (!(g_search.haveT && g_search.T == T)) {
        g_search.haveTable = false;
        g_search.k_s = 0.0;
    }
    g_search.haveT = true;
    g_search.T = T;
}

// AC resistance of the table model, Ω/m
double TableResistance(double T) {
    if (Cached(T) && g_search.haveTable) return g_search.R_table;
    const float R = ST_F01_CigreTB601_Resistance(T);
    if (g_search.active && ST_CigreTB601_Fehlertext.empty()) {
        Remember(T);
        g_search.R_table = R;
        g_search.haveTable = true;
    }
    return R;
}

}  // namespace

double ST_F01_CigreTB601_PJ_steady(Tb601SteadyInput& input, HeatBalance& balance) {
    ST_CigreTB601_Skineffektfaktor_Anzeige = 0.0;
    try {
        const double I = balance.I;  // A
        double T = balance.T;        // mean conductor temperature, °C
        if (I == 0.0) return 0.0;
        const double f = input.Netzfrequenz;  // Hz

        if (f > 0.5 && f < 61.0) {
            if (input.ACDC_R_Option_Merker == 2) {
                // the table holds AC resistances: no skin effect, no magnetic factor
                return vb::CheckFinite(I * I * TableResistance(T));
            }
            if (input.ACDC_R_Option_Merker != 1) return 0.0;

            double R_dc, k_s;
            if (Cached(T) && g_search.k_s != 0.0) {
                R_dc = g_search.R_dc;
                k_s = g_search.k_s;
            } else {
                R_dc = tb601::R_dc(input, T);
                k_s = ST_F06_CigreTB601_skin_effect_factor_601(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz);
                if (g_search.active && ST_CigreTB601_Fehlertext.empty()) {
                    Remember(T);
                    g_search.R_dc = R_dc;
                    g_search.k_s = k_s;
                }
            }
            ST_CigreTB601_Skineffektfaktor = k_s;
            ST_CigreTB601_Skineffektfaktor_Anzeige = k_s;

            double k_m = 1.0;
            if (input.conductor_type == 2 && input.DrahtlagenzahlLeiter == 3) {
                k_m = ST_F08_CigreTB601_magnetic_heating_factor_einfach(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz);
            } else if (input.conductor_type == 2 && input.DrahtlagenzahlLeiter == 1) {
                tb601::SingleLayerRefusal();
                return 0.0;
            }
            ST_CigreTB601_Magnetfaktor = k_m;
            return vb::CheckFinite(I * I * k_s * k_m * R_dc);  // W/m
        }

        if (f >= 0.0 && f < 0.5) {
            // Direct current by the formula fields, whatever the model. Without a DC
            // resistance there is no Joule heating to balance: no result.
            if (input.DCR_20 == 0.0) vb::RaiseError(vb::errInvalidCall);
            return vb::CheckFinite(I * I * tb601::R_dc(input, T));
        }
        return 0.0;
    } catch (const vb::VbError& e) {
        tb601::TermFailure(e, TrapForm::A, "ErrHandler_ST_F01_CigreTB601_PJ_steady",
                           "ErrHandler_ST_F01_CigreTB601_PJ_steady");
        return 0.0;
    }
}
