#pragma once
// Reference conductors and weather written into the global calculation state, shared by
// the engine tests and the benchmarks so that both always measure the same case. Each
// sets the situation only: the calculation mode, the given quantity and the filling of
// a module's input record are the caller's.

// A steel-cored conductor (D 30.6 mm, core 10.2 mm, three layers, 490 mm²) in a summer
// situation at 50 Hz, resistance by the formula, no resistance table, no knee point.
void Tb601ReferenceConductor();

// Its heat-capacity data: 54 aluminium wires on 7 steel wires of 3.4 mm.
void Tb601ReferenceMasses();

// A steel-cored conductor of two aluminium layers (264 mm², 22.4 mm), in sun and wind,
// for the Cigre TB 207 module.
void Tb207ReferenceOverheadConductor();

// Turns the overhead conductor above into an aluminium tube of 100 mm outer diameter
// and 10 mm wall for the busbar module.
void Tb207ReferenceBusbar();

// A conductor (Al/St 240/40-like, 21.9 mm), a June noon at 50° N and a light wind
// across the line, for the Webs and Kirn procedures; no answer to their questions is
// remembered.
void WebsKirnReferenceConductor();

// ---- Varied situations ----------------------------------------------------------------
// A fixed, seeded set of operating situations spread over the ranges the engines meet
// (conductors, air 25..45 °C mostly, wind calm to strong, every wind angle, sun or none),
// so that tests and benchmarks see the same varied inputs and never one point twice in a
// row. Each writes situation k (k ≥ 0) into the global calculation state; the same k
// always gives the same situation.

inline constexpr int kVariedCases = 1000;

// Cigre TB 601: four conductors, formula model at 50 or 60 Hz, some in the table model
// and some at direct current. Returns the given temperature (°C) and sets the given
// current per sub-conductor in *I (A).
double Tb601VariedSituation(int k, double* I);

// Cigre TB 207 overhead conductors of one to three layers; the same return as above.
double Tb207VariedSituation(int k, double* I);

// Tubular busbars of 40 to 250 mm; the same return as above.
double BusbarVariedSituation(int k, double* I);

// Webs and Kirn: conductor, place, date and weather; the same return as above. The
// answers to the methods' questions are taken as given (the minimum wind raised
// silently, the Grashof question answered Yes), so that no run asks.
double WebsKirnVariedSituation(int k, double* I);
