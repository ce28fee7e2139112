#pragma once
// The two searches of the Cigre TB 601 driver, by three-point halving of the
// balance surplus on the module records. The driver reports their outcome; tests
// and benchmarks call them directly after filling the input record.
#include "engines/steady/cigre601_input.h"

enum class Tb601Outcome {
    Found,          // the balance holds the result point and its terms
    AllPositive,    // surplus > 0 at all three points of a pass
    AllNegative,    // surplus < 0 at all three points of a pass
    NoConvergence,  // 50 passes without an acceptable point
    TermFailed,     // a heat term failed and set ST_CigreTB601_Fehlertext
};

struct Tb601SearchResult {
    Tb601Outcome outcome = Tb601Outcome::TermFailed;
    int evaluations = 0;  // balance evaluations, the final one at the result included
};

// Plain evaluates the whole balance at all three points of every pass; Cached keeps
// what does not change within the search (the temperature-dependent Joule factors
// at a fixed temperature, the surplus of a bracket point that did not move). Both
// give the same result.
enum class Tb601Evaluation { Cached, Plain };

// The current (A) that holds ST_CigreTB601_Bilanz.T: points 0, 2000 and 99999 A.
Tb601SearchResult Tb601_current_search(Tb601Evaluation how = Tb601Evaluation::Cached);

// The temperature (°C) that ST_CigreTB601_Bilanz.I produces: points ambient, 200 and 500 °C
// (the highest conductor temperature).
Tb601SearchResult Tb601_temperature_search(Tb601Evaluation how = Tb601Evaluation::Cached);

// ST_CigreTB601_Eingabe and, in the table model, ST_CigreTB601_Widerstandspaare
// from the global calculation state.
void Tb601_fill_input();

// Reports a failed search by calculation mode, with the failure's title and error
// texts (a failing term has reported itself: nothing more is said).
void Tb601_report_search_failure(Tb601Outcome outcome, bool currentSought);
