// The computed quantity of every change of state into the change-of-state records
// and the transient fields of Form1, and the time elapsed up to each.
#include <cmath>

#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/vb/vb.h"

namespace {

struct Record {
    double *Strom, *TEMP, *min, *sec;
};

Record Globals(int k) {
    switch (k) {
        case 1: return {&Z1_Strom, &Z1_TEMP, &Z1_min, &Z1_sec};
        case 2: return {&Z2_Strom, &Z2_TEMP, &Z2_min, &Z2_sec};
        case 3: return {&Z3_Strom, &Z3_TEMP, &Z3_min, &Z3_sec};
        case 4: return {&Z4_Strom, &Z4_TEMP, &Z4_min, &Z4_sec};
        case 5: return {&Z5_Strom, &Z5_TEMP, &Z5_min, &Z5_sec};
        default: return {&Z6_Strom, &Z6_TEMP, &Z6_min, &Z6_sec};
    }
}

// Computed values are results, not inputs: the fields take them without range messages.
class ResultWrites {
public:
    ResultWrites() : previous_(Form1_Ergebnisanzeige_aktiv) { Form1_Ergebnisanzeige_aktiv = true; }
    ~ResultWrites() { Form1_Ergebnisanzeige_aktiv = previous_; }

private:
    bool previous_;
};

// The fields a change of state of this kind computes: the current, the end temperature,
// or the period in minutes and seconds.
void ClearComputedFields(int16_t k, int16_t kind) {
    switch (kind) {
        case 1: Form1_Zustand_Text(k, 0, ""); break;
        case 2: Form1_Zustand_Text(k, 1, ""); break;
        case 3:
            Form1_Zustand_Text(k, 2, "");
            Form1_Zustand_Text(k, 3, "");
            break;
        default: break;
    }
}

void DisplayStateTimes() {
    static const char* const prefix[] = {"t 0-1 = ", "t 0-2 = ", "t 0-3 =", "t 0-4 =", "t 0-5 =", "t 0-6 ="};
    for (int16_t k = 1; k <= 6; ++k) Form1_Label18_Caption(k, "");
    ResultWrites guard;
    int32_t S = 0;  // s since the initial state
    for (int16_t k = 1; k <= 6; ++k) {
        const ChangeOfState& z = Zustand16(k);
        if (z.Abbruch_merker != 0) {
            // Nothing from the abandoned change of state on, and no result of an earlier
            // run left beside this run's inputs.
            for (int16_t n = k; n <= 6; ++n) ClearComputedFields(n, Zustand16(n).merker);
            break;
        }
        const Record g = Globals(k);
        switch (z.merker) {
            case 1:
                *g.Strom = z.Strom;
                Form1_Zustand_Text(k, 0, vb::Format(Anzahl_Teilleiter * z.Strom, "####0"));
                break;
            case 2:
                *g.TEMP = z.Temp;
                Form1_Zustand_Text(k, 1, vb::Format(z.Temp, "####0.0"));
                break;
            case 3:
                *g.min = z.min;
                Form1_Zustand_Text(k, 2, vb::Format(z.min, "#####0"));
                *g.sec = z.sec;
                Form1_Zustand_Text(k, 3, vb::Format(z.sec, "#####0"));
                break;
            default: break;
        }
        if (z.merker != 0) {
            S += static_cast<int32_t>(z.min) * 60 + z.sec;
            const int32_t M = static_cast<int32_t>(std::floor(S / 60.0));
            const double R = vb::Round(S - 60.0 * M);
            Form1_Label18_Caption(k, std::string(prefix[k - 1]) + std::to_string(M) + " min " +
                                         vb::Format(R, "#####0") + " sec");
        }
    }
}

}  // namespace

void TS_S03_CigreTB207_display_state_times() { DisplayStateTimes(); }
void TS_S03_CigreTB601_display_state_times() { DisplayStateTimes(); }
