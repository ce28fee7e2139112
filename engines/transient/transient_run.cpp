// The transient runs of both modules: for each change of state the current, the end
// temperature or the period that the user left open.
#include <cmath>
#include <limits>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/tb207_module.h"
#include "engines/transient/stepping.h"
#include "engines/transient/transient_messages.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "platform/vb/vb_math.h"

namespace transient {
namespace {

constexpr double kKind3TimeStep = 0.2;     // s
constexpr int32_t kKind3StepLimit = 36500;  // 7,300 s
constexpr double kTrialStep = 0.2;         // K
constexpr int32_t kTrialStepLimit = 30000;
constexpr int32_t kIterationLimit = 100;

struct RunSpec {
    const char* P;             // title of the messages and name in the error handler
    double band;               // W/m: steady when |P(I, T0)| ≤ band (kinds 1 and 2)
    double kind2Step;          // K
    bool tb601Decision;        // the kind-1 decision of the TB 601 run
    std::string* fehlertext;   // the module error text
    void (*display)();
    void (*noResult)(const std::string& title);  // the module's steady no-result message
};

// A trial run stopped at the highest conductor temperature ends above any target the
// user may give: it counts as hotter than every other trial temperature.
constexpr double kAboveEveryTarget = std::numeric_limits<double>::infinity();

// The mode the window shows survives the run: later steady calculations, printouts
// and saved data sets keep it.
class ModeFlags {
public:
    ModeFlags() : temp_(Leitertemp_Merker), strom_(Stromstaerke_Merker) {}
    ~ModeFlags() {
        Leitertemp_Merker = temp_;
        Stromstaerke_Merker = strom_;
    }

private:
    int16_t temp_, strom_;
};

int32_t PeriodOf(const ChangeOfState& z) { return static_cast<int32_t>(z.min) * 60 + z.sec; }

class Run {
public:
    Run(StepModel& model, const RunSpec& spec) : model_(model), spec_(spec) {}

    void Execute() {
        for (int16_t i = 1; i <= 6; ++i) {
            const double T0 = i == 1 ? Zustand0_Temp : Zustand16(i - 1).Temp;
            ChangeOfState& z = Zustand16(i);
            bool ok = true;
            switch (z.merker) {
                case 1: ok = Kind1(i, z, T0); break;
                case 2: ok = Kind2(i, z, T0); break;
                case 3: ok = Kind3(i, z, T0); break;
                default: continue;
            }
            if (!ok) {
                z.Abbruch_merker = 1;
                model_.Finish();
                spec_.display();
                return;
            }
        }
        model_.Finish();
        spec_.display();
    }

private:
    // Period computed: fixed time steps of 0.2 s until the target temperature.
    bool Kind3(int16_t N, ChangeOfState& z, double T0) {
        const double I = z.Strom;
        double T = T0, t = 0.0, P = 0.0;
        if (!model_.Surplus(I, T0, P)) return false;
        int direction = 0;
        if (P > 0.0) {
            z.Richtung_merker = 1;
            if (z.Temp < T0) return Kind3Fails(N);
            direction = 1;
        } else if (P < 0.0) {
            z.Richtung_merker = 2;
            if (z.Temp >= T0) return Kind3Fails(N);
            direction = -1;
        }
        int32_t steps = 0;
        while ((direction > 0 && T < z.Temp) || (direction < 0 && T > z.Temp)) {
            if (steps >= kKind3StepLimit) return Kind3Fails(N);
            ++steps;
            double C = 0.0;
            if (!model_.Step(I, T, 0, C, P)) return false;
            const double dT = vb::Div(P * kKind3TimeStep, C);
            t += kKind3TimeStep;
            T = vb::CheckFinite(T + dT);
        }
        if (t <= 0.0) {
            z.min = 0;
            z.sec = 0;
        } else {
            const double s = vb::RoundHalfEven(t);
            const double m = std::floor(s / 60.0);
            z.min = vb::ToInteger(m);
            z.sec = vb::ToInteger(s - 60.0 * m);
        }
        return true;
    }

    bool Kind3Fails(int16_t N) {
        MessageKind3(spec_.P, N);
        return false;
    }

    // End temperature computed: fixed temperature steps until the period.
    bool Kind2(int16_t N, ChangeOfState& z, double T0) {
        const double D = PeriodOf(z);
        const TemperatureRun r =
            StepTemperature(model_, z.Strom, T0, D, spec_.band, spec_.kind2Step, kTemperatureStepLimit, LimitRule::Before);
        if (r.richtung != 0) z.Richtung_merker = r.richtung;
        if (r.outcome == StepOutcome::TermFailed) return false;
        if (r.outcome == StepOutcome::StepLimit) {
            MessageKind2StepLimit(spec_.P, N, r.steps);
            return false;
        }
        if (r.outcome == StepOutcome::AboveLimit) {
            // the heat balance gives no usable temperature beyond it, as in the steady search
            spec_.noResult(spec_.P);
            return false;
        }
        z.Temp = r.T;
        return true;
    }

    // Current computed: three trial currents, the bracket halved.
    bool Kind1(int16_t N, ChangeOfState& z, double T0) {
        double D = PeriodOf(z);
        TrialRuns trials(model_, T0, D, spec_.band, kTrialStep, kTrialStepLimit, LimitRule::Before);
        const bool ok = Kind1Search(N, z, T0, D, trials);
        trials.Settle();
        return ok;
    }

    bool Kind1Search(int16_t N, ChangeOfState& z, double T0, double& D, TrialRuns& trials) {
        int32_t iterations = 0;
        // The reference current is the steady current of the initial state.
        TS_I_stationaer = Zustand0_Strom;
        const double Tt = z.Temp;
        if (Tt > T0) {
            I_it(1) = 0.0;
            TS_F03_I_start_values(D);
        } else if (Tt < T0) {
            I_it(1) = 0.0;
            I_it(2) = TS_I_stationaer / 2.0;
            I_it(3) = TS_I_stationaer;
        } else {
            I_it(1) = TS_I_stationaer - 1.0;
            I_it(2) = TS_I_stationaer;
            I_it(3) = TS_I_stationaer + 1.0;
        }
        for (;;) {
            for (int k = 1; k <= 3; ++k) {
                const TemperatureRun r = trials.Run(I_it(k));
                if (r.richtung != 0) z.Richtung_merker = r.richtung;
                iterationsmerker2_ = r.steps;
                if (r.outcome == StepOutcome::TermFailed) return false;
                if (r.outcome == StepOutcome::StepLimit) return NotBracketed(N, Tt);
                Temp_it_[k] = r.outcome == StepOutcome::AboveLimit ? kAboveEveryTarget : r.T;
            }
            ++iterations;
            if (spec_.tb601Decision) {
                if (!DecideTb601(N, Tt)) return false;
                if (deviation_ <= 0.2) break;
            } else {
                if (Temp_it_[1] <= Tt && Tt <= Temp_it_[2]) {
                    I_it(3) = I_it(2);
                    I_it(2) = (I_it(1) + I_it(2)) / 2.0;
                } else if (Temp_it_[2] <= Tt && Tt <= Temp_it_[3]) {
                    I_it(1) = I_it(2);
                    I_it(2) = (I_it(2) + I_it(3)) / 2.0;
                } else if (Tt < Temp_it_[1] || Tt > Temp_it_[3]) {
                    return NotBracketed(N, Tt);
                }
                deviation_ = std::fabs(Tt - Temp_it_[2]);
                if (!(deviation_ > 0.1)) break;
            }
            if (iterations >= kIterationLimit) {
                MessageKind1Iterations(spec_.P, N, iterations);
                return false;
            }
        }
        z.Strom = I_it(2);
        return true;
    }

    // The TB 601 decision: a trial temperature within 0.2 K ends the search.
    bool DecideTb601(int16_t N, double Tt) {
        const double d1 = std::fabs(Tt - Temp_it_[1]), d2 = std::fabs(Tt - Temp_it_[2]),
                     d3 = std::fabs(Tt - Temp_it_[3]);
        if (d1 < 0.2) {
            deviation_ = d1;
            I_it(2) = I_it(1);
        } else if (d2 < 0.2) {
            deviation_ = d2;
        } else if (d3 < 0.2) {
            deviation_ = d3;
            I_it(2) = I_it(3);
        } else if (Temp_it_[1] <= Tt && Tt <= Temp_it_[2]) {
            I_it(3) = I_it(2);
            I_it(2) = (I_it(1) + I_it(2)) / 2.0;
            deviation_ = d2;
        } else if (Temp_it_[2] <= Tt && Tt <= Temp_it_[3]) {
            I_it(1) = I_it(2);
            I_it(2) = (I_it(2) + I_it(3)) / 2.0;
            deviation_ = d2;
        } else if (!(Temp_it_[1] - 0.1 <= Tt && Tt <= Temp_it_[3] + 0.1)) {
            return NotBracketed(N, Tt);
        }
        return true;
    }

    bool NotBracketed(int16_t N, double Tt) {
        MessageKind1NotBracketed(spec_.P, N, iterationsmerker2_, Temp_it_[1], Tt);
        return false;
    }

    StepModel& model_;
    const RunSpec& spec_;
    double Temp_it_[4] = {0, 0, 0, 0};  // 1..3
    int32_t iterationsmerker2_ = 0;
    double deviation_ = 0.0;  // kept from one iteration to the next (TB 601 decision)
};

void Execute(StepModel& model, McThetaInput& mc, const RunSpec& spec) {
    ModeFlags modes;
    try {
        I_it(1) = I_it(2) = I_it(3) = 0.0;
        TS_MC_Daten_fuellen(mc);
        Run(model, spec).Execute();
    } catch (const vb::VbError& e) {
        TransientErrorHandler(e, spec.P, *spec.fehlertext, HandlerKind::Run);
    }
}

}  // namespace
}  // namespace transient

void TS_S01_CigreTB207_temp_strom_transient_state() {
    static const transient::RunSpec spec{"TS_S01_CigreTB207_temp_strom_transient_state", 0.02, 0.01, false,
                                         &ST_CigreTB207_Fehlertext, &TS_S03_CigreTB207_display_state_times,
                                         &ST_M01_CigreTB207_no_result_message};
    transient::Tb207StepModel model;
    transient::Execute(model, TS_CigreTB207_MC_Daten, spec);
}

void TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell() {
    static const transient::RunSpec spec{"TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell", 0.01, 0.1,
                                         true, &ST_CigreTB601_Fehlertext, &TS_S03_CigreTB601_display_state_times,
                                         &ST_M01_CigreTB601_no_result_message};
    transient::Tb601StepModel model;
    model.Reset();
    transient::Execute(model, TS_CigreTB601_MC_Daten, spec);
}
