#pragma once
// Values on either side of the ends of a physical range, and the ends as a message names
// them, for the tests of every reader that checks a range.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "frame/physical_ranges.h"

namespace testing_support {

// An end as the message texts write it: whole numbers without a fraction.
inline std::string Ende_Text(double wert) {
    if (std::floor(wert) == wert) return std::to_string(static_cast<long long>(wert));
    std::ostringstream s;
    s << wert;
    return s.str();
}

// A value next to an end, by a step a 32-bit reader still tells apart from it.
struct Randwert {
    double wert;
    bool innen;      // inside the range
    bool oben;       // at the maximum (else at the minimum)
};

// Per end a value just inside and one just outside. An excluded minimum is itself the
// value just outside.
inline std::vector<Randwert> Randwerte(const Physikalischer_Bereich& b) {
    const auto schritt = [](double e) { return std::max(1.0, std::fabs(e)) * 1e-4; };
    std::vector<Randwert> r;
    if (b.min_ausgeschlossen) {
        r.push_back({b.min + schritt(b.min), true, false});
        r.push_back({b.min, false, false});
    } else {
        r.push_back({b.min, true, false});
        r.push_back({b.min - schritt(b.min), false, false});
    }
    r.push_back({b.max, true, true});
    r.push_back({b.max + schritt(b.max), false, true});
    return r;
}

}  // namespace testing_support
