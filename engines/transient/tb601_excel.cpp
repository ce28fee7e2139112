// The TATL current of one workbook row and preload for the transient Excel batch:
// the kind-1 current search reduced to one change of state, with result codes.
#include <cmath>
#include <limits>

#include "engines/steady/cigre601_input.h"
#include "engines/transient/stepping.h"
#include "engines/transient/transient_messages.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"

namespace {

constexpr double kBand = 0.01;          // W/m
constexpr double kStep = 0.1;           // K
constexpr int32_t kStepLimit = 400000;
constexpr int16_t kIterationLimit = 100;

// Kept between calls so that its tables are reused; reset at every call.
transient::Tb601StepModel& Model() {
    // The same model object serves every row of the batch.
    static transient::Tb601StepModel model;
    return model;
}

// The difference is taken in double and then narrowed to float.
float Distance(float a, float b) { return static_cast<float>(std::fabs(static_cast<double>(a) - b)); }

}  // namespace

int16_t TS_Excel_Code = 0;

void TS_S01_CigreTB601_temp_strom_transient_state_Excel() {
    static const std::string P = "TS_S01_CigreTB601_temp_strom_transient_state_Excel";
    transient::Tb601StepModel& model = Model();
    // Reset is needed because each workbook row may carry different records.
    model.Reset();
    TS_Excel_Code = 0;
    try {
        TS_MC_Daten_fuellen(TS_CigreTB601_MC_Daten);
        double D = Excel_trans_Dauer;
        const double T0 = Zustand0_Temp;
        int16_t code = 0;
        int16_t iterations = 0;
        // The trial currents are the reference and two multiples of it. Every factor in the table
        // exceeds 1, so a positive reference gives I_it(1) < I_it(2) < I_it(3).
        I_it(1) = Excel_trans_Wert;
        // D is a local copy of the period, so the by-reference parameter changes nothing global.
        TS_F03_I_start_values_Excel(D);
        I_it(2) = I_it_Excel(2);
        I_it(3) = I_it_Excel(3);

        const float Tt = Excel_trans_Leitertemp;
        float Temp_it[4] = {0, 0, 0, 0};
        float deviation = 0.0f;
        bool failed = false;
        transient::TrialRuns trials(model, T0, D, kBand, kStep, kStepLimit, transient::LimitRule::Always);
        for (;;) {
            // Currents kept from earlier halvings come back from TrialRuns without being stepped
            // again.
            for (int k = 1; k <= 3 && !failed; ++k) {
                const transient::TemperatureRun r = trials.Run(I_it(k));
                if (r.outcome == transient::StepOutcome::TermFailed) {
                    // the term has reported itself once; the row gets the trial-run code
                    code = 1;
                    failed = true;
                } else if (r.outcome == transient::StepOutcome::StepLimit) {
                    code = 1;
                } else if (r.outcome == transient::StepOutcome::AboveLimit) {
                    // stopped at the highest conductor temperature: above every limit of a row
                    Temp_it[k] = std::numeric_limits<float>::infinity();
                } else {
                    Temp_it[k] = static_cast<float>(r.T);
                }
            }
            if (failed) break;
            const float d1 = Distance(Tt, Temp_it[1]), d2 = Distance(Tt, Temp_it[2]), d3 = Distance(Tt, Temp_it[3]);
            // A trial within 0.2 K is accepted. Its current is moved into I_it(2), which is the
            // value written to the row.
            if (d1 < 0.2f) {
                deviation = d1;
                I_it(2) = I_it(1);
            } else if (d2 < 0.2f) {
                deviation = d2;
            } else if (d3 < 0.2f) {
                deviation = d3;
                I_it(2) = I_it(3);
            } else if (Temp_it[1] <= Tt && Tt <= Temp_it[2]) {
                I_it(3) = I_it(2);
                I_it(2) = (I_it(1) + I_it(2)) / 2.0;
                deviation = Distance(Temp_it[2], Tt);
            } else if (Temp_it[2] <= Tt && Tt <= Temp_it[3]) {
                I_it(1) = I_it(2);
                I_it(2) = (I_it(2) + I_it(3)) / 2.0;
                deviation = d2;
            } else if (!(Temp_it[1] - 0.2f <= Tt && Tt <= Temp_it[3] + 0.2f)) {
                code = 2;
            }
            ++iterations;
            if (deviation <= 0.2f) break;
            if (!(iterations < kIterationLimit && code == 0)) break;
        }
        // Reaching the iteration limit sets code 3, which overrides any earlier code.
        if (iterations >= kIterationLimit) code = 3;
        // Settle runs before Finish, so the records are left as the last run asked for leaves
        // them.
        trials.Settle();
        model.Finish();
        // On success the row gets the current. Otherwise it gets the code number itself.
        Excel_trans_PATL_Werte(Excel_trans_PATL_Index) = code == 0 ? static_cast<float>(I_it(2)) : code;
        TS_Excel_Code = code;
    } catch (const vb::VbError& e) {
        transient::TransientErrorHandler(e, P, ST_CigreTB601_Fehlertext, transient::HandlerKind::Excel);
    }
}
