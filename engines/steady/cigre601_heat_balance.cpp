// The heat balance PJ + PS = PC + PR at one operating point, and the solar,
// radial, convective and radiative procedures it calls.
#include "engines/steady/cigre601_failure.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search_cache.h"
#include "engines/steady/cigre601_terms.h"
#include "platform/vb/vb_math.h"

using tb601::TrapForm;

namespace {
// Within a search, the parts of the terms that depend on the record alone.
const tb601::FixedTerms* Fixed() { return tb601::g_search.active ? &tb601::g_search.fixed : nullptr; }
}  // namespace

double ST_F02_CigreTB601_PS_steady(Tb601SteadyInput& input) {
    try {
        return vb::CheckFinite(tb601::PS(input));
    } catch (const vb::VbError& e) {
        tb601::TermFailure(e, TrapForm::B, "ST_F02_CigreTB601_PS_steady", "ST_F02_CigreTB601_PS_steady");
        return 0.0;
    }
}

namespace {

// Tsurface and Tcore from the mean temperature and the Joule heating P (W/m).
void RadialStep(double P) {
    const Tb601SteadyInput& input = ST_CigreTB601_Eingabe;
    const double T = ST_CigreTB601_Bilanz.T;
    // a failing step leaves no temperatures of an earlier point behind
    Tcore = T;
    Tsurface = T;
    try {
        const double dT = tb601::delta_T_radial(input, T, P, Fixed());  // K
        Tcore = T + dT / 2.0;
        Tsurface = T - dT / 2.0;
        if (Tsurface < 0.0) Tsurface = T;
    } catch (const vb::VbError& e) {
        tb601::TermFailure(e, TrapForm::A, "ST_S09_CigreTB601_Tsurface_conductor_temperature_distribution",
                           "ST_S09_CigreTB601_Tsurface_conductor_temperature_distribution");
    }
}

}  // namespace

void ST_S09_CigreTB601_Tsurface_conductor_temperature_distribution() {
    RadialStep(ST_F01_CigreTB601_PJ_steady(ST_CigreTB601_Eingabe, ST_CigreTB601_Bilanz));
}

std::optional<double> ST_F03_CigreTB601_PC_steady(double& V, double& delta, double& Ts, double& Ta, double& H,
                                                  double& D, double& d, double& g, int16_t& conductor_type,
                                                  int16_t& conductor_shape) {
    try {
        const tb601::ConvectionResult r = tb601::PC({V, delta, Ts, Ta, H, D, d, g, conductor_type, conductor_shape},
                                                    tb601::g_search.rangesSilent, Fixed());
        if (r.range != tb601::ConvectionRange::None) {
            tb601::RangeWarning(r.range);
            return std::nullopt;
        }
        return r.PC;
    } catch (const vb::VbError& e) {
        tb601::ConvectionFailure(e);
        return std::nullopt;
    }
}

double ST_F04_CigreTB601_PR_steady(Tb601SteadyInput& input, HeatBalance& balance) {
    try {
        return tb601::PR(input, Tsurface, Fixed());
    } catch (const vb::VbError& e) {
        tb601::TermFailure(e, TrapForm::B, " ST_F04_CigreTB601_PR_steady", "ST_F04_CigreTB601_PR_steady");
        return 0.0;
    }
}

void ST_F00_CigreTB601_heat_balance(HeatBalance& balance, Tb601SteadyInput& input) {
    ST_CigreTB601_Fehlertext.clear();
    // A term that fails leaves 0, never a value of an earlier point.
    balance.PJ = balance.PS = balance.PC = balance.PR = 0.0;

    balance.PJ = ST_F01_CigreTB601_PJ_steady(input, balance);
    if (!ST_CigreTB601_Fehlertext.empty()) return;
    balance.PS = ST_F02_CigreTB601_PS_steady(input);
    if (!ST_CigreTB601_Fehlertext.empty()) return;
    // The radial step evaluates the Joule term again; at the same point it is the value above.
    RadialStep(balance.PJ);
    balance.PC = ST_F03_CigreTB601_PC_steady(input.Windgeschwindigkeit, input.Winkel_Wind_Leiter, Tsurface,
                                             input.Umgebungstemperatur, input.Hoehe_ueber_NN, input.Seildurchmesser,
                                             input.DrahtdurchmesserLeiter, input.Erdbeschleunigung,
                                             input.conductor_type, input.conductor_shape)
                     .value_or(0.0);
    if (!ST_CigreTB601_Fehlertext.empty()) {
        balance.PC = 0.0;
        return;
    }
    balance.PR = ST_F04_CigreTB601_PR_steady(input, balance);
}
