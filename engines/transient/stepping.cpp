/*
 * Steps one change of state in temperature under a fixed current, summing the step times C·ΔT/P
 * until the period is covered, the balance crosses zero, or a limit stops it. The current search
 * uses TrialRuns, which keeps up to six finished runs in a ring keyed by exact current and returns
 * a kept run without stepping. Since a kept run makes no model calls, Settle repeats the last
 * point so that the module records match the run reported.
 */
#include "engines/transient/stepping.h"

#include <cmath>

#include "frame/physical_ranges.h"
#include "platform/vb/vb_math.h"

namespace transient {

TemperatureRun StepTemperature(StepModel& model, double I, double T0, double D, double band, double dT,
                               int32_t limit, LimitRule rule) {
    TemperatureRun r;
    r.T = T0;
    r.T_last = T0;
    double P0 = 0.0;
    if (!model.Surplus(I, T0, P0)) {
        r.outcome = StepOutcome::TermFailed;
        return r;
    }
    double step = 0.0;
    double t = 0.0;
    // Example: with band = 0.01 W/m and P0 = 0.005 W/m, the conductor is steady. The loop is
    // skipped, T stays T0 and steps is 0.
    if (P0 > band) {
        step = dT;
        r.richtung = 1;
    } else if (P0 < -band) {
        step = -dT;
        r.richtung = 2;
    } else {
        t = D;  // steady
    }
    const bool heating = step > 0.0;
    double T = T0;
    int32_t n = 0;
    while (t < D) {
        if (rule == LimitRule::Before && n >= limit) {
            r.outcome = StepOutcome::StepLimit;
            break;
        }
        const double Tn = T + step;
        if (Tn > physikalisch::Hoechste_Leitertemperatur) {
            r.outcome = StepOutcome::AboveLimit;
            break;
        }
        ++n;
        double C = 0.0, P = 0.0;
        r.T_last = Tn;
        if (!model.Step(I, Tn, heating ? n : -n, C, P)) {
            r.outcome = StepOutcome::TermFailed;
            break;
        }
        // At zero or a sign change, T is not advanced and t is set to D, so the outcome stays
        // Reached.
        if (heating ? !(P > 0.0) : !(P < 0.0)) {
            // past the equilibrium: the temperature holds for the rest of the period
            t = D;
            break;
        }
        T = Tn;
        // Example: C = 500 J/(m·K), a step of 0.1 K and P = 25 W/m give 2 s.
        t += std::fabs(vb::Div(C * step, P));
        // Under Always, the limit-th step fails the run even if it has just reached D. Under
        // Before, the check at the loop head lets that step count as reached.
        if (rule == LimitRule::Always && n >= limit) {
            r.outcome = StepOutcome::StepLimit;
            break;
        }
    }
    r.T = T;
    r.steps = n;
    return r;
}

TemperatureRun TrialRuns::Run(double I) {
    for (int k = 0; k < count_; ++k) {
        if (kept_[k].I == I) {
            lastKept_ = true;
            lastI_ = I;
            lastRun_ = kept_[k].r;
            return kept_[k].r;
        }
    }
    const TemperatureRun r = Step(I);
    lastKept_ = false;
    // When the ring is full, the oldest entry is overwritten.
    if (r.outcome != StepOutcome::TermFailed) {  // a failed run has reported itself: never again
        kept_[next_] = {I, r};
        next_ = (next_ + 1) % kKept;
        if (count_ < kKept) ++count_;
    }
    return r;
}

void TrialRuns::Settle() {
    if (!lastKept_) return;
    lastKept_ = false;
    // the run's last call: the balance at the start, or a step
    double C = 0.0, P = 0.0;
    // A run with no steps made only its start balance. Otherwise the step is repeated with n = 0,
    // so the model's sequence tables are neither read nor changed.
    if (lastRun_.steps == 0) model_.Surplus(lastI_, lastRun_.T_last, P);
    else model_.Step(lastI_, lastRun_.T_last, 0, C, P);
}

}  // namespace transient
