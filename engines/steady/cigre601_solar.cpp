// Solar heating of the conductor.
#include "engines/steady/cigre601_terms.h"

namespace tb601 {

// PS = αs · G · D, W/m
double PS(const Tb601SteadyInput& in) {
    const double alpha_s = in.Absorptionsverhaeltnis;  // absorptivity
    const double G = in.Globalstrahlung;               // W/m²
    const double D = in.Seildurchmesser;               // m
    return alpha_s * G * D;
}

}  // namespace tb601
