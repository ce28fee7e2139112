// Radiative cooling of Cigre TB 207.
#include "engines/steady/tb207_terms.h"
#include "engines/steady/powers.h"
#include "platform/vb/vb_math.h"

namespace tb207 {

double PR(double D, double epsilon, double T, double Ta) {
    const double TK = T + kKelvin, TaK = Ta + kKelvin;  // K
    return vb::CheckFinite(kPi * D * epsilon * kSigma * (pow4(TK) - pow4(TaK)));
}

double PR(const Fixed& f, double T) {
    const double TK = T + kKelvin;  // K
    return vb::CheckFinite(f.PR_factor * (pow4(TK) - f.Ta4));
}

}  // namespace tb207
