// Radial temperature difference between core and surface of the conductor.
#include "engines/steady/cigre601_terms.h"
#include "platform/vb/vb_math.h"

namespace tb601 {

double radial_bracket(const Tb601SteadyInput& in) {
    const double D = in.Seildurchmesser;           // m
    const double D_c = in.KerndurchmesserTraeger;  // m
    const double ratio = vb::Div(D_c * D_c, D * D - D_c * D_c);
    return 0.5 - ratio * vb::Log(vb::Div(D, D_c));
}

// ΔT = P / (4π λ) for a homogeneous conductor,
// ΔT = P / (2π λ) · (1/2 − D_c² / (D² − D_c²) · ln(D / D_c)) with a core, K
double delta_T_radial(const Tb601SteadyInput& in, double T, double P, const FixedTerms* fixed) {
    const double D = in.Seildurchmesser;           // m
    const double D_c = in.KerndurchmesserTraeger;  // m
    switch (in.conductor_type) {
        case 1: {
            const double lambda_1 = in.radialthermalconductivity_unter_KPT;  // W/(m·K)
            return vb::Div(P, k4Pi * lambda_1);
        }
        case 2: case 4: {
            const double lambda = T < in.KniepunktTemperatur ? in.radialthermalconductivity_unter_KPT
                                                             : in.radialthermalconductivity_ueber_KPT;
            if (fixed && fixed->radial) return vb::CheckFinite(vb::Div(P, k2Pi * lambda) * fixed->radial_bracket);
            const double ratio = vb::Div(D_c * D_c, D * D - D_c * D_c);
            return vb::CheckFinite(vb::Div(P, k2Pi * lambda) * (0.5 - ratio * vb::Log(vb::Div(D, D_c))));
        }
        default: return 0.0;
    }
}

}  // namespace tb601
