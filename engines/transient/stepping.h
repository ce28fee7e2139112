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
};

struct TemperatureRun {
    StepOutcome outcome = StepOutcome::Reached;
    double T = 0.0;         // temperature at the end, °C
    int32_t steps = 0;      // steps made
    int16_t richtung = 0;   // 1 heats, 2 cools, 0 steady
};

// How the step limit is applied: Before — a run that reaches the period with the
// limit-th step has reached it; Always — the limit-th step ends the run as failed.
enum class LimitRule { Before, Always };

// Steps the temperature from T0 under the current I in steps of ±dT (dT > 0) until the
// summed step times |C·ΔT/P| reach the period D. With |P(I, T0)| ≤ band the conductor
// is steady and T0 is kept. The direction is fixed by the first balance; when the
// balance at a new temperature is 0 or of the other sign, the conductor has reached
// its equilibrium: the temperature stays at the last one before for the rest of the
// period.
TemperatureRun StepTemperature(StepModel& model, double I, double T0, double D, double band, double dT,
                               int32_t limit, LimitRule rule);

}  // namespace transient
