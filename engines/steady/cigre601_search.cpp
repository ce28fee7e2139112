// Three-point halving of the balance surplus for the current or the temperature.
#include <cmath>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "engines/steady/cigre601_search_cache.h"
#include "frame/physical_ranges.h"

namespace {

constexpr double kEpsilon = 0.01;  // W/m
constexpr int kPasses = 50;

// Switches the search cache on for one search (and the range warnings off for its
// trial points); everything off again however the search ends.
class CacheScope {
public:
    explicit CacheScope(bool on) {
        tb601::g_search = {};
        tb601::g_search.active = on;
        tb601::g_search.rangesSilent = true;
        if (on) tb601::g_search.fixed = tb601::fixed_terms(ST_CigreTB601_Eingabe);
    }
    ~CacheScope() { tb601::g_search = {}; }
};

// The balance at x of the searched quantity; false when a term failed.
bool Evaluate(double HeatBalance::*quantity, double x, double& d, int& evaluations) {
    ST_CigreTB601_Bilanz.*quantity = x;
    ST_F00_CigreTB601_heat_balance(ST_CigreTB601_Bilanz, ST_CigreTB601_Eingabe);
    ++evaluations;
    if (!ST_CigreTB601_Fehlertext.empty()) return false;
    d = HeatBalanceSurplus(ST_CigreTB601_Bilanz);
    return true;
}

struct Halving {
    double a, b, c;
    double result = 0.0;
    double r = 0.0;  // step balance, W/m
};

// The passes of the halving; Found means the loop ended (by |r| <= ε or 50 passes).
Tb601Outcome Halve(double HeatBalance::*quantity, Halving& h, bool reuse, int& evaluations) {
    double da = 0.0, db = 0.0, dc = 0.0;
    bool haveA = false, haveB = false, haveC = false;  // the surplus belongs to the point
    int passes = 0;
    do {
        if (!(reuse && haveA) && !Evaluate(quantity, h.a, da, evaluations)) return Tb601Outcome::TermFailed;
        if (!(reuse && haveB) && !Evaluate(quantity, h.b, db, evaluations)) return Tb601Outcome::TermFailed;
        if (!(reuse && haveC) && !Evaluate(quantity, h.c, dc, evaluations)) return Tb601Outcome::TermFailed;
        haveA = haveB = haveC = true;

        if (std::fabs(da) <= kEpsilon) {
            h.result = h.a;
            h.r = da;
        } else if (std::fabs(db) <= kEpsilon) {
            h.result = h.b;
            h.r = db;
        } else if (std::fabs(dc) <= kEpsilon) {
            h.result = h.c;
            h.r = dc;
        } else if (da < 0.0 && db > 0.0) {
            h.r = da;
            h.c = h.b, dc = db;
            h.b = (h.a + h.b) / 2.0, haveB = false;
            h.result = h.b;
        } else if (db < 0.0 && dc > 0.0) {
            h.r = db;
            h.a = h.b, da = db;
            h.b = (h.b + h.c) / 2.0, haveB = false;
            h.result = h.b;
        } else if (db < 0.0 && da > 0.0) {
            h.r = db;
            h.c = h.b, dc = db;
            h.b = (h.a + h.b) / 2.0, haveB = false;
            h.result = h.b;
        } else if (dc < 0.0 && db > 0.0) {
            h.r = dc;
            h.a = h.b, da = db;
            h.b = (h.b + h.c) / 2.0, haveB = false;
            h.result = h.b;
        } else if (da > 0.0 && db > 0.0 && dc > 0.0) {
            return Tb601Outcome::AllPositive;
        } else if (da < 0.0 && db < 0.0 && dc < 0.0) {
            return Tb601Outcome::AllNegative;
        }
        ++passes;
    } while (!(std::fabs(h.r) <= kEpsilon) && passes < kPasses);
    return Tb601Outcome::Found;
}

// The last balance at the result, with the range warnings of the convective term.
Tb601Outcome Final(double HeatBalance::*quantity, double x, int& evaluations) {
    tb601::g_search.rangesSilent = false;
    double d;
    return Evaluate(quantity, x, d, evaluations) ? Tb601Outcome::Found : Tb601Outcome::TermFailed;
}

}  // namespace

Tb601SearchResult Tb601_current_search(Tb601Evaluation how) {
    const bool cached = how == Tb601Evaluation::Cached;
    CacheScope scope(cached);
    Tb601SearchResult res;
    Halving h{0.0, 2000.0, 99999.0};
    res.outcome = Halve(&HeatBalance::I, h, cached, res.evaluations);
    if (res.outcome != Tb601Outcome::Found) return res;

    double I;
    if (std::fabs(h.r) <= kEpsilon) {
        I = h.result;
    } else if (std::fabs(h.a - h.b) < 1.0 && std::fabs(h.a - h.c) < 1.0 && std::fabs(h.b - h.c) < 1.0) {
        // the middle of three points less than 1 A apart, tested in the order a, b, c
        auto between = [](double x, double p, double q) { return (p <= x && x <= q) || (q <= x && x <= p); };
        if (between(h.a, h.b, h.c)) I = h.a;
        else if (between(h.b, h.a, h.c)) I = h.b;
        else I = h.c;
    } else {
        res.outcome = Tb601Outcome::NoConvergence;
        return res;
    }
    res.outcome = Final(&HeatBalance::I, I, res.evaluations);
    return res;
}

Tb601SearchResult Tb601_temperature_search(Tb601Evaluation how) {
    const bool cached = how == Tb601Evaluation::Cached;
    CacheScope scope(cached);
    Tb601SearchResult res;
    Halving h{ST_CigreTB601_Eingabe.Umgebungstemperatur, 200.0, physikalisch::Hoechste_Leitertemperatur};
    res.outcome = Halve(&HeatBalance::T, h, cached, res.evaluations);
    if (res.outcome != Tb601Outcome::Found) return res;
    if (!(std::fabs(h.r) < 0.1)) {
        res.outcome = Tb601Outcome::NoConvergence;
        return res;
    }
    res.outcome = Final(&HeatBalance::T, h.result, res.evaluations);
    return res;
}
