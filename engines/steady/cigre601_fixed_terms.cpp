// The parts of the radial, radiative and convective terms that depend on the input
// record alone, worked out once per search or transient run.
#include "engines/steady/cigre601_terms.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace tb601 {

FixedTerms fixed_terms(const Tb601SteadyInput& in) {
    FixedTerms f;
    if (in.conductor_type == 2 || in.conductor_type == 4) {
        try {
            f.radial_bracket = radial_bracket(in);
            f.radial = true;
        } catch (const vb::VbError&) {
            // a core diameter the formula cannot take: the term reports it
        }
    }
    try {
        f.PR_factor = kPi * in.Seildurchmesser * in.Emissionsverhaeltnis * kSigma;
        f.Ta4 = vb::CheckFinite(pow4(in.Umgebungstemperatur + kKelvin));
        f.radiation = true;
    } catch (const vb::VbError&) {
    }
    fixed_convection({in.Windgeschwindigkeit, in.Winkel_Wind_Leiter, in.Umgebungstemperatur, in.Umgebungstemperatur,
                      in.Hoehe_ueber_NN, in.Seildurchmesser, in.DrahtdurchmesserLeiter, in.Erdbeschleunigung,
                      in.conductor_type, in.conductor_shape},
                     f);
    return f;
}

}  // namespace tb601
