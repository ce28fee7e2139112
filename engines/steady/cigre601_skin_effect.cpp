// Skin effect of a solid round conductor from the ratio of the Bessel functions
// J0/J1 of complex argument, each by its power series cut after four terms.
#include "engines/steady/cigre601_terms.h"
#include "engines/steady/complex.h"
#include "platform/vb/vb_math.h"

namespace tb601 {

using vb::Div;
using vb::Sqrt;
using vb::ToSingle;

double skin_effect_factor(const Tb601SteadyInput& in, double T) {
    const double rho20 = in.DC_Resist_Leiter;            // resistivity at 20 °C, Ω·m
    const double alpha = in.T_Koeff_DC_Resist_Leiter_linear;
    const double beta = in.T_Koeff_DC_Resist_Leiter_quadrat;
    const double f = in.Netzfrequenz;                    // Hz
    const double D = in.Seildurchmesser;                 // m
    const double D_c = in.KerndurchmesserTraeger;        // m

    // resistivity at T, Ω·m
    const double rho = rho20 * (1.0 + alpha * (T - 20.0) + beta * (T - 20.0) * (T - 20.0));
    // skin depth, m (503.3 holds the permeability)
    const double delta = 503.3 * Sqrt(Div(rho, f));

    // effective diameter of the equivalent solid conductor, m (32-bit)
    float x = 0.0f;
    switch (in.conductor_type) {
        case 1: case 2: case 4: {
            const double g = in.GMR_Merker == 1 ? static_cast<double>(in.GMR) : 0.7788 * D / 2.0;
            x = ToSingle(2.0 * g);
            break;
        }
        case 3: x = ToSingle(D); break;
        default: break;
    }

    // w = x (1 - j) / (2 delta); z = w / 2
    const double w = Div(x, 2.0 * delta);
    const Complex z = Complex_div_real(Complex{w, -w}, 2.0);
    Complex zn[8];
    Complex_powers_2_to_7(z, zn);
    const Complex &z2 = zn[2], &z3 = zn[3], &z4 = zn[4], &z5 = zn[5], &z6 = zn[6], &z7 = zn[7];

    // J0(w) and J1(w) by their series
    const Complex J0 = Complex_sub(Complex_add(Complex_real_minus(1.0, z2), Complex_div_real(z4, 4.0)),
                                   Complex_div_real(z6, 36.0));
    const Complex J1 = Complex_sub(Complex_add(Complex_sub(z, Complex_div_real(z3, 2.0)), Complex_div_real(z5, 12.0)),
                                   Complex_div_real(z7, 144.0));
    const Complex q = Complex_div(J0, J1);

    // internal impedance per metre, Ω/m
    const double m = Div(rho, kPi * x * delta);
    const Complex Z = Complex_mul(Complex{m, -m}, q);
    const float R_ac = ToSingle(Z.Re);                   // Ω/m
    const float k = ToSingle(Div(kPi * (static_cast<double>(x) * x) * R_ac, 4.0 * rho));

    switch (in.conductor_type) {
        case 1: return k;
        case 2: case 4: return 1.0 + (k - 1.0) * (1.0 - Div(D_c, x));
        case 3: return 1.0 + (k - 1.0) * (1.0 - Div(D_c, D));
        default: return 0.0;
    }
}

}  // namespace tb601
