#pragma once
// The temperature search of the Webs method, which the Kirn method uses as well:
// three-point interval halving over −50 / 225 / 500 °C (the highest conductor
// temperature) in three phases of growing tolerance (0.1 A for 100 steps, 1 A up to
// 200, 10 A up to 400).
#include <cmath>
#include <cstdint>
#include <optional>

#include "frame/physical_ranges.h"

namespace webs {

inline constexpr double kKeinWert = 9999;  // the system's "no value" mark

// Whether a Webs or Kirn current is the no-value mark of a failed run rather than a current.
inline bool Kein_Strom(double teilstrom) { return teilstrom == kKeinWert; }

// Whether what a Webs or Kirn run left is a result to show: a number other than the
// no-value mark of a failed run, and a current (strom) not below zero. Below zero the sun
// and the air alone heat the conductor above the temperature, so no current holds it; the
// Cigre searches, which start at 0 A, fail there, and every place that shows a current or
// a temperature (result tab, table, printout, batch) tells both alike. The temperature
// search keeps the signed currents of its evaluations, and the result variables keep the
// mark: this rule is for what is shown.
inline bool Ist_Ergebnis(double wert, bool strom) {
    return std::isfinite(wert) && wert != kKeinWert && !(strom && wert < 0);
}

// The current of a bundle of n sub-conductors from the Webs or Kirn current of one; none
// where that current is no result.
inline std::optional<double> Buendelstrom(double teilstrom, double n) {
    if (!Ist_Ergebnis(teilstrom, true)) return std::nullopt;
    return n * teilstrom;
}

// The conductor temperature a Webs or Kirn search found; none where it found no result.
inline std::optional<double> Leitertemperatur(double T) {
    if (!Ist_Ergebnis(T, false)) return std::nullopt;
    return T;
}

struct Suchergebnis {
    double T = kKeinWert;     // found temperature, °C; 9999 when none was found or an evaluation failed
    double Strom = kKeinWert; // current of the last evaluation (or of the matching point), A
    int16_t Schritte = 0;     // search steps taken
};

// Finds the conductor temperature for the current I. auswerten(T, I_T) computes the
// current I_T that holds T and returns false when that evaluation failed (already
// reported); the search then stops at once with 9999. Strom is the current the
// result variable held before (9999 at a run's start).
//
// A step looks at T_low, T_high and T_mid. Only T_mid is new after a halving (the
// moved bound takes the old middle point), so each step evaluates once; the
// outcome is the same as evaluating all three points every time.
template <class Auswerten>
Suchergebnis Temperatursuche(double I, double Strom, Auswerten&& auswerten) {
    struct Phase {
        double tol;
        int16_t L;
    };
    static constexpr Phase kPhasen[] = {{0.1, 100}, {1, 200}, {10, 400}};

    Suchergebnis r;
    double T_low = -50, T_mid = 225, T_high = physikalisch::Hoechste_Leitertemperatur;
    double I_low = 0, I_mid = 0, I_high = 0;
    bool low_bekannt = false, high_bekannt = false, mid_bekannt = false;
    int16_t n = 0;
    double T = T_mid;

    // A result of an earlier run that happens to match must not end the search unrun.
    if (std::fabs(I - Strom) <= 0.1) Strom = I + 5;

    for (const Phase& ph : kPhasen) {
        while (std::fabs(I - Strom) > ph.tol && n < ph.L) {
            if (!low_bekannt && !auswerten(T_low, I_low)) return {kKeinWert, kKeinWert, n};
            if (!high_bekannt && !auswerten(T_high, I_high)) return {kKeinWert, kKeinWert, n};
            if (!mid_bekannt && !auswerten(T_mid, I_mid)) return {kKeinWert, kKeinWert, n};
            low_bekannt = high_bekannt = mid_bekannt = true;
            T = T_mid;
            Strom = I_mid;

            if (std::fabs(I - I_low) <= ph.tol) {
                T = T_low;
                Strom = I_low;
            } else if (std::fabs(I - I_high) <= ph.tol) {
                T = T_high;
                Strom = I_high;
            } else if (std::fabs(I - I_mid) <= ph.tol) {
                T = T_mid;
                Strom = I_mid;
            } else if (I_low < I && I < I_mid) {
                T_high = T_mid;
                I_high = I_mid;
                T_mid = T_low + (T_mid - T_low) / 2;
                mid_bekannt = false;
                T = T_mid;  // the new middle, not evaluated yet: Strom keeps the old middle's current
            } else if (I_mid < I && I < I_high) {
                T_low = T_mid;
                I_low = I_mid;
                T_mid = T_mid + (T_high - T_mid) / 2;
                mid_bekannt = false;
                T = T_mid;
            } else {
                // I outside the bounds: nothing moves, so every further step of this
                // phase is this one again
                n = ph.L;
                continue;
            }
            ++n;
        }
        if (n < ph.L) break;  // ended by its tolerance
    }

    r.T = n >= 400 ? kKeinWert : T;
    r.Strom = Strom;
    r.Schritte = n;
    return r;
}

}  // namespace webs
