#pragma once
// What the driver's search keeps between balance evaluations of one run: the
// temperature-dependent parts of the Joule term (the skin effect above all) and
// whether the convective term is to stay silent outside its ranges, and what the
// radial, radiative and convective terms take from the record alone. Only the
// driver switches it on; a heat balance called from elsewhere computes everything.

#include "engines/steady/cigre601_terms.h"

namespace tb601 {

struct SearchCache {
    bool active = false;        // inside a driver run
    bool rangesSilent = false;  // search points: nearest band, no range warning
    bool haveT = false;         // the fields below belong to temperature T
    double T = 0.0;
    double R_dc = 0.0;          // Ω/m
    double k_s = 0.0;           // skin-effect factor
    float R_table = 0.0f;       // Ω/m
    bool haveTable = false;
    FixedTerms fixed;           // of the record the search runs on
};

extern SearchCache g_search;

}  // namespace tb601
