// Radiative cooling of the conductor surface.
#include "engines/steady/cigre601_terms.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace tb601 {

// PR = π · D · ε · σ · ((Ts + 273.15)⁴ − (Ta + 273.15)⁴), W/m
double PR(const Tb601SteadyInput& in, double Ts, const FixedTerms* fixed) {
    if (fixed && fixed->radiation) return vb::CheckFinite(fixed->PR_factor * (pow4(Ts + kKelvin) - fixed->Ta4));
    const double D = in.Seildurchmesser;           // m
    const double eps = in.Emissionsverhaeltnis;     // emissivity
    const double Ta = in.Umgebungstemperatur;       // °C
    return vb::CheckFinite(kPi * D * eps * kSigma *
                           (pow4(Ts + kKelvin) - pow4(Ta + kKelvin)));
}

}  // namespace tb601
