#pragma once
// The stepping loops shared by the transient runs, the Excel routine and the curves.
#include <cstdint>

#include "engines/transient/step_model.h"

namespace transient {

// No change of state stepped this many temperature steps: a period that the summed
// step times cannot reach is reported instead of freezing the program.
inline constexpr int32_t kTemperatureStepLimit = 2000000;

enum class StepOutcome {
    Reached,     // the summed step times reached the period (or the balance crossed zero)
    TermFailed,  // a heat term or the heat capacity failed and reported itself
    StepLimit,   // the step limit came first
    AboveLimit,  // the next step would pass the highest conductor temperature: T is the
                 // last temperature below it, where the run stopped
};

struct TemperatureRun {
    StepOutcome outcome = StepOutcome::Reached;
    double T = 0.0;         // temperature at the end, °C
    int32_t steps = 0;      // steps made
    int16_t richtung = 0;   // 1 heats, 2 cools, 0 steady
    double T_last = 0.0;    // temperature of the last balance evaluated, °C
};

// How the step limit is applied: Before — a run that reaches the period with the
// limit-th step has reached it; Always — the limit-th step ends the run as failed.
enum class LimitRule { Before, Always };

// Steps the temperature from T0 under the current I in steps of ±dT (dT > 0) until the
// summed step times |C·ΔT/P| reach the period D. With |P(I, T0)| ≤ band the conductor
// is steady and T0 is kept. The direction is fixed by the first balance; when the
// balance at a new temperature is 0 or of the other sign, the conductor has reached
// its equilibrium: the temperature stays at the last one before for the rest of the
// period. A step beyond the highest conductor temperature is not made: no balance is
// evaluated there and the run ends as AboveLimit.
TemperatureRun StepTemperature(StepModel& model, double I, double T0, double D, double band, double dT,
                               int32_t limit, LimitRule rule);

// The trial runs of one current search (a change of state of kind 1, a TATL row). Each
// starts at the same temperature for the same period with the same steps, so its result
// is a function of its current alone; every halving keeps two of the three currents, so
// a run already made is taken again instead of stepped anew. When the last run asked for
// was taken again, Settle() evaluates its last point once more, so that the module
// records are left as that run leaves them.
class TrialRuns {
public:
    TrialRuns(StepModel& model, double T0, double D, double band, double dT, int32_t limit, LimitRule rule)
        : model_(model), T0_(T0), D_(D), band_(band), dT_(dT), limit_(limit), rule_(rule) {}
    TemperatureRun Run(double I);
    void Settle();

private:
    static constexpr int kKept = 6;
    struct Kept {
        double I = 0.0;
        TemperatureRun r;
    };
    TemperatureRun Step(double I) { return StepTemperature(model_, I, T0_, D_, band_, dT_, limit_, rule_); }

    StepModel& model_;
    double T0_, D_, band_, dT_;
    int32_t limit_;
    LimitRule rule_;
    Kept kept_[kKept];
    int count_ = 0, next_ = 0;
    bool lastKept_ = false;  // the last run asked for was taken again
    double lastI_ = 0.0;
    TemperatureRun lastRun_;
};

}  // namespace transient
