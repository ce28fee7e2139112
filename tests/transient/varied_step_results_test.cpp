// The transient step models, runs of every kind and the TATL search over the fixed
// set of varied situations, compared to the last bit with the results recorded in
// data/varied_step_results.txt: what the engines keep within a run must not change a
// single result.
//
// KYT_RECORD_VARIED_STEPS=<file> writes the table anew instead of comparing (only for
// a deliberate change of results, never to make a speed-up pass).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "engines/steady/tb207_module.h"
#include "engines/transient/step_model.h"
#include "engines/transient/stepping.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "support/reference_cases.h"

namespace {

// The "%a" format writes the double's exact binary value in hexadecimal floating point, so two
// results compare equal as text only when every bit matches; 1.0, for example, prints as 0x1p+0.
std::string Hex(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", x);
    return buf;
}

// Builds "name k v1 v2 ..." with each value in exact hexadecimal; callers pass booleans and
// outcomes as doubles, so a true flag prints as 0x1p+0.
std::string Line(const std::string& name, int k, std::initializer_list<double> values) {
    std::string s = name + " " + std::to_string(k);
    for (double v : values) s += " " + Hex(v);
    return s;
}

// Appends the run's outcome as an integer, its step count, its direction and its final
// temperature, led by a space so it can follow a Line directly.
std::string Run(const transient::TemperatureRun& r) {
    return " " + std::to_string(static_cast<int>(r.outcome)) + " " + std::to_string(r.steps) + " " +
           std::to_string(r.richtung) + " " + Hex(r.T);
}

// The module records as a run leaves them: the last balance evaluated.
std::string Records() {
    const HeatBalance& a = ST_CigreTB601_Bilanz;
    const HeatBalance& b = ST_CigreTB207_Bilanz;
    std::string s;
    // The order of these 16 values (TB601 balance, surface and core temperatures, TB601 Theta,
    // TB207 balance, TB207 Theta) is part of the recorded table's format; changing it changes
    // every line.
    for (double v : {a.I, a.T, a.PJ, a.PS, a.PC, a.PR, Tsurface, Tcore, TS_CigreTB601_MC_Daten.Theta, b.I, b.T, b.PJ,
                     b.PS, b.PC, b.PR, TS_CigreTB207_MC_Daten.Theta})
        s += " " + Hex(v);
    return s;
}

// Surplus and one step at the situation's point, then two temperature runs from below
// (heating) and one from above (cooling) on the same model, as a current search does.
template <class Model>
std::string StepModelCase(const std::string& name, int k, Model& model, double I, double T) {
    // Each flag is recorded next to its values, so a failed Surplus or Step shows in the line even
    // when the values look plausible.
    double P = 0.0, C = 0.0, P1 = 0.0;
    const bool ok = model.Surplus(I, T, P);
    const bool ok1 = model.Step(I, T, 0, C, P1);
    std::string s = Line(name, k, {static_cast<double>(ok), P, static_cast<double>(ok1), C, P1});
    const double T0 = T - 15.0;
    s += Run(transient::StepTemperature(model, I, T0, 300.0, 0.01, 0.1, 400000, transient::LimitRule::Always));
    s += Run(transient::StepTemperature(model, 1.1 * I, T0, 300.0, 0.01, 0.1, 400000, transient::LimitRule::Always));
    // The cooling run starts 15 K above the situation's temperature at half the current, with
    // other step arguments and LimitRule::Before.
    s += Run(transient::StepTemperature(model, 0.5 * I, T + 15.0, 120.0, 0.02, 0.01, 2000000,
                                        transient::LimitRule::Before));
    // The records are read only after Finish, so whatever Finish leaves in the module records is
    // part of the compared line.
    model.Finish();
    return s + Records();
}

void Tb601Situation(int k, double* I, double* T) {
    *T = Tb601VariedSituation(k, I);
    Tb601ReferenceMasses();
    Anzahl_Teilleiter = 1;
    Tb601_fill_input();
    TS_MC_Daten_fuellen(TS_CigreTB601_MC_Daten);
}

// The busbar flag picks the busbar table instead of the TB207 one and sets the density 2700. The
// steady TB207 calculation runs at Leitertemp equal to the situation's temperature, and the TB207
// MC data are filled from its result.
void Tb207Situation(int k, bool busbar, double* I, double* T) {
    *T = busbar ? BusbarVariedSituation(k, I) : Tb207VariedSituation(k, I);
    Tb601ReferenceMasses();
    if (busbar) Dichte_Leiterwerkstoff1 = 2700;
    Anzahl_Teilleiter = 1;
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    Leitertemp = *T;
    ST_00_CigreTB207_temp_strom_steady_state();
    TS_MC_Daten_fuellen(TS_CigreTB207_MC_Daten);
}

// One line per program case: the module records, then for each of the first three states its
// merker, current, temperature, minutes, seconds and both end flags.
std::string StatesLine(const std::string& name, int k) {
    std::string s = name + " " + std::to_string(k) + Records();
    for (int16_t i = 1; i <= 3; ++i) {
        const ChangeOfState& z = Zustand16(i);
        s += " " + std::to_string(z.merker) + " " + Hex(z.Strom) + " " + Hex(z.Temp) + " " + std::to_string(z.min) +
             " " + std::to_string(z.sec) + " " + std::to_string(z.Richtung_merker) + " " +
             std::to_string(z.Abbruch_merker);
    }
    return s;
}

// A heating of kind 2 for 5 min, a period of kind 3 at a higher current to 2 K above
// where the first ended, and the current of kind 1 that heats 5 K more in 10 min.
template <class Program>
std::string ProgramCase(const std::string& name, int k, double I, double T0, Program program) {
    Zustand0_Temp = T0;
    // The start current is 60 % of the situation's current: at I = 1000 A the program starts from
    // 600 A.
    Zustand0_Strom = 0.6 * I;
    Zustand16.clear();
    // Only the first state is set before the first run; its temperature field starts at 0 and is
    // read back after the run.
    Zustand16(1) = ChangeOfState{2, I, 0.0, 5, 0, 0, 0};
    program();
    // The later states are placed relative to where the first heating ended: with T1 = 60 °C,
    // state 2 aims at 62 °C and state 3 at 67 °C.
    const double T1 = Zustand16(1).Temp;
    Zustand16(2) = ChangeOfState{3, 1.2 * I, T1 + 2.0, 0, 0, 0, 0};
    Zustand16(3) = ChangeOfState{1, 0.0, T1 + 7.0, 10, 0, 0, 0};
    // The second run repeats the program from the start with all three states in place.
    program();
    return StatesLine(name, k);
}

std::vector<std::string> AllLines(sys::RecordingUi& ui) {
    std::vector<std::string> lines;
    // Each case becomes one line: the body's result plus the number of UI messages it produced, or
    // "name k end" if the body throws ProgramEnd. The messages are cleared after every case, so
    // each count belongs to one case only.
    auto guarded = [&](const std::string& name, int k, auto body) {
        // every case starts from empty module records, whatever ran before
        ST_CigreTB601_Bilanz = {};
        ST_CigreTB207_Bilanz = {};
        Tsurface = Tcore = 0.0;
        TS_CigreTB601_MC_Daten = {};
        TS_CigreTB207_MC_Daten = {};
        try {
            const std::string s = body();
            lines.push_back(s + " messages " + std::to_string(ui.messages.size()));
        } catch (const sys::ProgramEnd&) {
            lines.push_back(name + " " + std::to_string(k) + " end");
        }
        ui.messages.clear();
    };
    double I = 0.0, T = 0.0;
    for (int k = 0; k < kVariedCases; ++k) {
        guarded("tb601_steps", k, [&] {
            Tb601Situation(k, &I, &T);
            transient::Tb601StepModel model;
            model.Reset();
            return StepModelCase("tb601_steps", k, model, I, T);
        });
    }
    for (int busbar = 0; busbar <= 1; ++busbar) {
        const std::string name = busbar ? "busbar_steps" : "tb207_steps";
        for (int k = 0; k < kVariedCases; ++k) {
            guarded(name, k, [&] {
                Tb207Situation(k, busbar, &I, &T);
                transient::Tb207StepModel model;
                return StepModelCase(name, k, model, I, T);
            });
        }
    }
    // The line order is fixed and must match the recorded file: TB601 steps, TB207 steps, busbar
    // steps, 40 cases each of the three programs, then 100 TATL cases.
    for (int k = 0; k < 40; ++k) {
        guarded("tb601_program", k, [&] {
            Tb601Situation(k, &I, &T);
            // The programs start 30 % of the way from ambient to the situation's temperature: at
            // 20 °C ambient and 80 °C this gives 38 °C.
            const double T0 = Umgebungstemperatur + 0.3 * (T - Umgebungstemperatur);
            return ProgramCase("tb601_program", k, I, T0,
                               [] { TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell(); });
        });
    }
    for (int busbar = 0; busbar <= 1; ++busbar) {
        const std::string name = busbar ? "busbar_program" : "tb207_program";
        for (int k = 0; k < 40; ++k) {
            guarded(name, k, [&] {
                Tb207Situation(k, busbar, &I, &T);
                const double T0 = Umgebungstemperatur + 0.3 * (T - Umgebungstemperatur);
                return ProgramCase(name, k, I, T0, [] { TS_S01_CigreTB207_temp_strom_transient_state(); });
            });
        }
    }
    // The durations cycle with k % 5; case 7, for example, uses 900 s.
    static constexpr float kDurations[] = {60.0f, 300.0f, 900.0f, 1800.0f, 3600.0f};
    for (int k = 0; k < 100; ++k) {
        guarded("tatl", k, [&] {
            Tb601Situation(k, &I, &T);
            ST_CigreTB601_Bilanz.T = T;
            // With the temperature set and the current at 0, the current search leaves the rating
            // in the balance's current, which is read on the next line.
            ST_CigreTB601_Bilanz.I = 0.0;
            const Tb601Outcome rated = Tb601_current_search().outcome;
            const double rating = ST_CigreTB601_Bilanz.I;
            Excel_trans_Wert = static_cast<float>(rating);
            Excel_trans_Leitertemp = static_cast<float>(T);
            Excel_trans_Dauer = kDurations[k % 5];
            // The preload is 40 % to 90 % of the rating, chosen by k % 6: case 7 uses 0.5 times
            // the rating.
            ST_CigreTB601_Bilanz.I = (0.4 + 0.1 * (k % 6)) * rating;
            const Tb601Outcome preload = Tb601_temperature_search().outcome;
            // The temperature reached at the preload current becomes the start temperature of the
            // Excel transient run.
            Zustand0_Temp = ST_CigreTB601_Bilanz.T;
            Excel_trans_PATL_Index = 1;
            // The first PATL value is cleared, so the value in the line is what the Excel
            // transient run wrote there.
            Excel_trans_PATL_Werte(1) = 0.0f;
            TS_S01_CigreTB601_temp_strom_transient_state_Excel();
            return Line("tatl", k, {static_cast<double>(rated), static_cast<double>(preload), rating,
                                    Zustand0_Temp, static_cast<double>(Excel_trans_PATL_Werte(1))}) +
                   Records();
        });
    }
    return lines;
}

// Blank lines and lines starting with '#' are skipped, which drops the header written in record
// mode. A file that cannot be opened gives an empty list, so the size check below fails.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);)
        if (!s.empty() && s[0] != '#') lines.push_back(s);
    return lines;
}

}  // namespace

TEST(VariedTransientResults, StepModelsRunsAndTatlMatchTheRecordedTable) {
    // The decimal separator is fixed only while the results are computed and is reset with 0
    // before the comparison.
    vb::SetDecimalSeparatorForTest('.');
    sys::RecordingUi ui;
    // These settings are part of the conditions the table was recorded under; changing any of them
    // changes the results.
    Berechnungsmodus = 2;
    LangId = 2;
    Waermebilanz_anzeigen = vbFalse;
    cigre_TKW_merker = 1;
    const std::vector<std::string> lines = AllLines(ui);
    vb::SetDecimalSeparatorForTest(0);

    // In record mode the table is written and the test is skipped, so that run compares nothing.
    if (const char* out = std::getenv("KYT_RECORD_VARIED_STEPS")) {
        std::ofstream f(out);
        f << "# name case results... (hexadecimal floating point; runs: outcome steps direction T)\n";
        for (const std::string& s : lines) f << s << '\n';
        GTEST_SKIP() << "recorded " << lines.size() << " lines into " << out;
    }
    const std::vector<std::string> expected =
        ReadLines(KYT_SOURCE_DIR "/tests/transient/data/varied_step_results.txt");
    // A difference in line count stops the test before any line-by-line comparison.
    ASSERT_EQ(expected.size(), lines.size());
    int differing = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == expected[i]) continue;
        // Every differing line is counted, but only the first ten are printed.
        if (++differing <= 10) ADD_FAILURE() << "expected " << expected[i] << "\n     got " << lines[i];
    }
    EXPECT_EQ(differing, 0);
}
