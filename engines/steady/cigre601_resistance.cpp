// Resistance of the conductor at temperature: formula model and table model.
#include "platform/vb/vb_math.h"
#include "engines/steady/cigre601_terms.h"

namespace tb601 {

using vb::Div;
using vb::Sqrt;
using vb::ToSingle;

double R_dc(const Tb601SteadyInput& in, double T) {
    const double R_20 = in.DCR_20;                        // Ω/m at 20 °C
    const double alpha = in.T_Koeff_DC_Resist_Leiter_linear;  // 1/K
    const double beta = in.T_Koeff_DC_Resist_Leiter_quadrat;  // 1/K²
    return R_20 * (1.0 + alpha * (T - 20.0) + beta * (T - 20.0) * (T - 20.0));
}

float R_table(const Tb601ResistancePair (&p)[6], double T) {
    // The table is read in ascending temperature order; the first pair whose
    // temperature is 0 or not above the one before ends it. Outside, the line
    // through the two nearest pairs is extended.
    const float Tr = static_cast<float>(T);  // the comparisons see T as a 32-bit value
    const float T1 = p[0].T, T2 = p[1].T, T3 = p[2].T, T4 = p[3].T, T5 = p[4].T, T6 = p[5].T;
    int a;  // index of the lower pair of the two picked
    if (Tr <= T1 || Tr < T2) a = 0;
    else if (T3 == 0.0f || T3 <= T2) a = 0;
    else if (Tr < T3) a = 1;
    else if (T4 == 0.0f || T4 <= T3) a = 1;
    else if (Tr < T4) a = 2;
    else if (T5 == 0.0f || T5 <= T4) a = 2;
    else if (Tr < T5) a = 3;
    else if (T6 == 0.0f || T6 <= T5) a = 3;
    else a = 4;
    const Tb601ResistancePair& A = p[a];
    const Tb601ResistancePair& B = p[a + 1];
    const float slope = ToSingle(Div(B.R - A.R, B.T - A.T));  // Ω/(m·K), a 32-bit quotient
    return ToSingle(A.R + slope * (T - A.T));
}

double magnetic_heating_factor(const Tb601SteadyInput& in, double I) {
    const double j = Div(I, in.Mantelquerschnitt);  // current density, A/mm²
    if (j <= 1.5) return 1.0;
    if (j <= 4.0) return 1.0 + 0.05 * (j - 1.5) / 2.5;
    return 1.05;
}

}  // namespace tb601
