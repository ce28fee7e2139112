#pragma once
// Steady heat balance of an overhead conductor by Cigre TB 207 and of a tubular
// busbar by the 2018 busbar terms: module state, term procedures with their
// failure handling, the heat-balance routine and the driver.
#include <cstdint>
#include <string>

#include "engines/steady/heat_balance.h"
#include "engines/steady/tb207_input.h"

#include "engines/steady/tb207_terms.h"

// ---- Module state: one instance each, zero or empty at start, kept between runs ----
extern Tb207SteadyInput ST_CigreTB207_Eingabe;  // refilled by every run of the driver
extern HeatBalance ST_CigreTB207_Bilanz;        // the operating point and its terms
extern std::string ST_CigreTB207_Fehlertext;    // "" after success, else the failing place

// How the convective term treats an operating point outside its correlations' ranges:
// Warn raises the range warning; NearestBand computes on with the nearest band,
// as the searches do for their trial points.
enum class Tb207Ranges { Warn, NearestBand };

// The no-result message under the given title.
void ST_M01_CigreTB207_no_result_message(const std::string& title);

// ---- Cigre TB 207 terms (W/m); 0 and a non-empty error text after a failure ----
double ST_F01_CigreTB207_PJ_steady(double I, double R20, double alpha, double T, int16_t conductor_type,
                                   int16_t n_layers, double A_mm2);
double ST_F02_CigreTB207_PS_steady(double alpha_s, double G, double D);
// With fixed, the parts of the terms worked out beforehand for the same inputs.
double ST_F03_CigreTB207_PC_steady(double V, double delta, double T, double Ta, double y, double D, double d,
                                   double g, Tb207Ranges ranges = Tb207Ranges::Warn,
                                   const tb207::Fixed* fixed = nullptr);
double ST_F04_CigreTB207_PR_steady(double D, double epsilon, double T, double Ta,
                                   const tb207::Fixed* fixed = nullptr);

// ---- Tubular-busbar terms (W/m) ----
double ST_F01_TBB_PJ_steady(double I, double f, double R20, double alpha, double T);
double ST_F02_CigreTBB_PS_steady(double alpha_s, double G, double D);
double ST_F03_TBB_PC_steady(int16_t model, double V, double delta, double T, double Ta, double y, double D,
                            double g, const tbb::Fixed* fixed = nullptr);
double ST_F04_TBB_PR_steady(double D, double epsilon, double T, double Ta, const tbb::Fixed* fixed = nullptr);

// Fills PJ, PS, PC and PR of the balance at its point (I, T) by the method flags
// rechnung_cigre207_merker / rechnung_TBB_merker. Clears ST_CigreTB207_Fehlertext first;
// a failing term sets it, and the terms from the failing one on are then 0.
void ST_F00_CigreTB207_TBB_heat_balance(HeatBalance& bilanz, Tb207SteadyInput& eingabe,
                                        Tb207Ranges ranges = Tb207Ranges::Warn);

// What the convective and radiative terms of either method take from the record alone.
// Only the part of the method the flags choose is worked out; the other is left not
// valid, and a term handed a part that is not valid works it out itself.
struct Tb207FixedTerms {
    tb207::Fixed tb207;
    tbb::Fixed busbar;
};
Tb207FixedTerms Tb207_fixed_terms(const Tb207SteadyInput& eingabe);

// The same balance with those parts worked out beforehand for the same record.
void ST_F00_CigreTB207_TBB_heat_balance(HeatBalance& bilanz, Tb207SteadyInput& eingabe, Tb207Ranges ranges,
                                        const Tb207FixedTerms* fixed);

// The current for the given conductor temperature, or the temperature for the given
// current, from the global calculation state; results in ST_CigreTB207_Bilanz.
void ST_00_CigreTB207_temp_strom_steady_state();
