// Radiative cooling of Cigre TB 207.
#include "engines/steady/tb207_terms.h"
#include "platform/vb/vb_math.h"

namespace tb207 {

double PR(double D, double epsilon, double T, double Ta) {
    const double TK = T + kKelvin, TaK = Ta + kKelvin;  // K
    return vb::CheckFinite(kPi * D * epsilon * kSigma * (vb::Pow(TK, 4) - vb::Pow(TaK, 4)));
}

double PR(const Fixed& f, double T) {
    const double TK = T + kKelvin;  // K
    return vb::CheckFinite(f.PR_factor * (vb::Pow(TK, 4) - f.Ta4));
}

}  // namespace tb207
