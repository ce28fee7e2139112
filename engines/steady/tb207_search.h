#pragma once
// The two searches of the Cigre TB 207 / tubular-busbar driver, by three-point
// halving of the balance surplus. The driver reports their outcome; tests and
// benchmarks call them directly.
#include "engines/steady/heat_balance.h"
#include "engines/steady/tb207_input.h"

enum class Tb207Outcome {
    Found,          // the record holds the result point and its terms
    AllPositive,    // surplus > 0 at all three points of a pass
    AllNegative,    // surplus < 0 at all three points of a pass
    NoConvergence,  // 50 passes without an acceptable point
    TermFailed,     // a heat term failed and set ST_CigreTB207_Fehlertext
};

struct Tb207SearchResult {
    Tb207Outcome outcome = Tb207Outcome::TermFailed;
    int evaluations = 0;  // balance evaluations, the final one at the result included
};

// Plain evaluates the whole balance at all three points of every pass; the default
// keeps what does not change within the search (the terms that do not depend on
// the searched quantity, the surplus at bracket points that did not move), which
// gives the same result with a fraction of the work.
enum class Tb207Evaluation { Cached, Plain };

// The current (A) that holds the temperature bilanz.T: points 0, 2000 and 99999 A.
Tb207SearchResult Tb207_current_search(HeatBalance& bilanz, Tb207SteadyInput& eingabe,
                                       Tb207Evaluation how = Tb207Evaluation::Cached);

// The temperature (°C) that the current bilanz.I produces: points −100, 200 and 500 °C
// (the highest conductor temperature).
Tb207SearchResult Tb207_temperature_search(HeatBalance& bilanz, Tb207SteadyInput& eingabe,
                                           Tb207Evaluation how = Tb207Evaluation::Cached);
