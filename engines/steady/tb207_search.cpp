// Current and temperature search of the Cigre TB 207 / tubular-busbar module:
// three-point halving of the balance surplus, tolerance 0.001 W/m, at most 50 passes.
// The trial points take the convective term's nearest band silently; the range
// warnings are raised for the operating point the search returns.
#include <cmath>

#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_search.h"
#include "engines/steady/tb207_terms.h"
#include "frame/mod01.h"
#include "frame/physical_ranges.h"

namespace {

constexpr double kEpsilon = 0.001;  // W/m
constexpr int kPasses = 50;

struct Halving {
    enum Kind { Within, Passes, AllPositive, AllNegative, Failed } kind = Failed;
    double result = 0, r = 0, a = 0, b = 0, c = 0;
};

// Three-point halving. eval(x, &d) sets the surplus d at x and returns false when a
// heat term failed. Every pass keeps two of its three points, so with reuse only the
// new middle point is evaluated; the surplus at a point is the same however often it
// is evaluated, so both ways give the same result.
template <class Eval>
Halving ThreePointHalving(double a, double b, double c, Eval& eval, bool reuse) {
    Halving h;
    double da = 0, db = 0, dc = 0;
    bool fresh = true;
    for (int pass = 1;; ++pass) {
        if (!reuse || fresh) {
            if (!eval(a, &da) || !eval(b, &db) || !eval(c, &dc)) return h;
            fresh = false;
        } else if (!eval(b, &db)) {
            return h;
        }
        if (std::fabs(da) <= kEpsilon) {
            h.result = a, h.r = da;
        } else if (std::fabs(db) <= kEpsilon) {
            h.result = b, h.r = db;
        } else if (std::fabs(dc) <= kEpsilon) {
            h.result = c, h.r = dc;
        } else if (da < 0 && db > 0) {
            h.r = da, c = b, dc = db, b = (a + b) / 2, h.result = b;
        } else if (db < 0 && dc > 0) {
            h.r = db, a = b, da = db, b = (b + c) / 2, h.result = b;
        } else if (db < 0 && da > 0) {
            h.r = db, c = b, dc = db, b = (a + b) / 2, h.result = b;
        } else if (dc < 0 && db > 0) {
            h.r = dc, a = b, da = db, b = (b + c) / 2, h.result = b;
        } else if (da > 0 && db > 0 && dc > 0) {
            h.kind = Halving::AllPositive;
            return h;
        } else if (da < 0 && db < 0 && dc < 0) {
            h.kind = Halving::AllNegative;
            return h;
        } else {
            fresh = true;  // no rule matched: nothing moved
        }
        h.a = a, h.b = b, h.c = c;
        if (std::fabs(h.r) <= kEpsilon) {
            h.kind = Halving::Within;
            return h;
        }
        if (pass == kPasses) {
            h.kind = Halving::Passes;
            return h;
        }
    }
}

enum class Method { Tb207, Busbar, None };

Method MethodOfFlags() {
    if (rechnung_cigre207_merker == 1) return Method::Tb207;
    if (rechnung_TBB_merker == 1) return Method::Busbar;
    return Method::None;
}

// The whole balance at a trial point.
struct PlainEvaluation {
    HeatBalance& b;
    Tb207SteadyInput& in;
    double HeatBalance::*point;
    const Tb207FixedTerms* fixed;  // what the record alone fixes; none when evaluating plainly
    int count = 0;

    bool operator()(double x, double* d) {
        b.*point = x;
        ++count;
        ST_F00_CigreTB207_TBB_heat_balance(b, in, Tb207Ranges::NearestBand, fixed);
        if (!ST_CigreTB207_Fehlertext.empty()) return false;
        *d = HeatBalanceSurplus(b);
        return true;
    }
};

// Temperature given: only the Joule term depends on the current. The first point is a
// whole balance; afterwards PS, PC and PR are those of the first point.
struct CurrentEvaluation {
    PlainEvaluation plain;
    Method method;
    bool primed = false;
    double R20 = 0, PS = 0, PC = 0, PR = 0;

    bool operator()(double I, double* d) {
        if (!primed || method == Method::None) {
            if (!plain(I, d)) return false;
            HeatBalance& b = plain.b;
            PS = b.PS, PC = b.PC, PR = b.PR;
            const Tb207SteadyInput& in = plain.in;
            R20 = method == Method::Busbar
                      ? tbb::R20_tube(in.DC_Resist_Leiter, in.Rohr_Aussendurchmesser, in.Rohr_Innendurchmesser)
                      : in.DCR_20 / 1000;
            primed = true;
            return true;
        }
        HeatBalance& b = plain.b;
        const Tb207SteadyInput& in = plain.in;
        b.I = I;
        ++plain.count;
        ST_CigreTB207_Fehlertext.clear();
        b.PS = b.PC = b.PR = 0;
        b.PJ = method == Method::Tb207
                   ? ST_F01_CigreTB207_PJ_steady(I, R20, in.T_Koeff_DC_Resist_Leiter_linear, b.T, in.conductor_type,
                                                 in.DrahtlagenzahlLeiter, in.Mantelquerschnitt)
                   : ST_F01_TBB_PJ_steady(I, in.Netzfrequenz, R20, in.T_Koeff_DC_Resist_Leiter_linear, b.T);
        if (!ST_CigreTB207_Fehlertext.empty()) return false;
        b.PS = PS, b.PC = PC, b.PR = PR;
        *d = HeatBalanceSurplus(b);
        return true;
    }
};

// Current given: the solar term and, for TB 207, the equivalent current do not depend
// on the temperature; nor do the parts of the convective and radiative terms that come
// from the conductor, the ambient air, the altitude and the wind.
struct TemperatureEvaluation {
    PlainEvaluation plain;
    Method method;
    bool primed = false;
    double R20 = 0, PS = 0, x2 = 0;

    bool operator()(double T, double* d) {
        if (!primed || method == Method::None) {
            if (!plain(T, d)) return false;
            const HeatBalance& b = plain.b;
            const Tb207SteadyInput& in = plain.in;
            PS = b.PS;
            if (method == Method::Tb207) {
                R20 = in.DCR_20 / 1000;
                x2 = tb207::x_squared(b.I, in.conductor_type, in.DrahtlagenzahlLeiter, in.Mantelquerschnitt);
            } else if (method == Method::Busbar) {
                R20 = tbb::R20_tube(in.DC_Resist_Leiter, in.Rohr_Aussendurchmesser, in.Rohr_Innendurchmesser);
            }
            primed = true;
            return true;
        }
        HeatBalance& b = plain.b;
        Tb207SteadyInput& in = plain.in;
        b.T = T;
        ++plain.count;
        ST_CigreTB207_Fehlertext.clear();
        b.PJ = b.PS = b.PC = b.PR = 0;
        const double D = in.Seildurchmesser / 1000;
        if (method == Method::Tb207) {
            const double PJ = x2 * tb207::R_T(R20, in.T_Koeff_DC_Resist_Leiter_linear, T);
            b.PJ = std::isfinite(PJ) ? PJ
                                     : ST_F01_CigreTB207_PJ_steady(b.I, R20, in.T_Koeff_DC_Resist_Leiter_linear, T,
                                                                   in.conductor_type, in.DrahtlagenzahlLeiter,
                                                                   in.Mantelquerschnitt);
            if (!ST_CigreTB207_Fehlertext.empty()) return false;
            b.PS = PS;
            b.PC = ST_F03_CigreTB207_PC_steady(in.Windgeschwindigkeit, in.Winkel_Wind_Leiter, T, in.Umgebungstemperatur,
                                               in.Hoehe_ueber_NN, D, in.DrahtdurchmesserLeiter / 1000,
                                               in.Erdbeschleunigung, Tb207Ranges::NearestBand, &plain.fixed->tb207);
            if (!ST_CigreTB207_Fehlertext.empty()) return false;
            b.PR = ST_F04_CigreTB207_PR_steady(D, in.Emissionsverhaeltnis, T, in.Umgebungstemperatur,
                                               &plain.fixed->tb207);
        } else {
            b.PJ = ST_F01_TBB_PJ_steady(b.I, in.Netzfrequenz, R20, in.T_Koeff_DC_Resist_Leiter_linear, T);
            if (!ST_CigreTB207_Fehlertext.empty()) return false;
            b.PS = PS;
            b.PC = ST_F03_TBB_PC_steady(in.Konvektionsmodell, in.Windgeschwindigkeit, in.Winkel_Wind_Leiter, T,
                                        in.Umgebungstemperatur, in.Hoehe_ueber_NN, D, in.Erdbeschleunigung,
                                        &plain.fixed->busbar);
            if (!ST_CigreTB207_Fehlertext.empty()) return false;
            b.PR = ST_F04_TBB_PR_steady(D, in.Emissionsverhaeltnis, T, in.Umgebungstemperatur, &plain.fixed->busbar);
        }
        if (!ST_CigreTB207_Fehlertext.empty()) return false;
        *d = HeatBalanceSurplus(b);
        return true;
    }
};

Tb207Outcome OutcomeOf(const Halving& h) {
    switch (h.kind) {
    case Halving::AllPositive: return Tb207Outcome::AllPositive;
    case Halving::AllNegative: return Tb207Outcome::AllNegative;
    case Halving::Failed: return Tb207Outcome::TermFailed;
    default: return Tb207Outcome::NoConvergence;
    }
}

// The balance at the result, with the range warnings for this operating point.
Tb207SearchResult Finish(HeatBalance& b, Tb207SteadyInput& in, int evaluations, const Tb207FixedTerms* fixed) {
    ST_F00_CigreTB207_TBB_heat_balance(b, in, Tb207Ranges::Warn, fixed);
    const auto outcome = ST_CigreTB207_Fehlertext.empty() ? Tb207Outcome::Found : Tb207Outcome::TermFailed;
    return {outcome, evaluations + 1};
}

// The one of a, b, c that lies between the other two, tested in this order.
double Middle(double a, double b, double c) {
    auto between = [](double x, double lo, double hi) { return (lo <= x && x <= hi) || (hi <= x && x <= lo); };
    if (between(a, b, c)) return a;
    if (between(b, a, c)) return b;
    return c;
}

}  // namespace

Tb207SearchResult Tb207_current_search(HeatBalance& b, Tb207SteadyInput& in, Tb207Evaluation how) {
    const bool plainOnly = how == Tb207Evaluation::Plain;
    const Tb207FixedTerms fixed = Tb207_fixed_terms(in);
    const Tb207FixedTerms* f = plainOnly ? nullptr : &fixed;
    CurrentEvaluation eval{{b, in, &HeatBalance::I, f}, plainOnly ? Method::None : MethodOfFlags()};
    const Halving h = ThreePointHalving(0.0, 2000.0, 99999.0, eval, !plainOnly);
    const int n = eval.plain.count;
    if (h.kind == Halving::Within) {
        b.I = h.result;
    } else if (h.kind == Halving::Passes && std::fabs(h.a - h.b) < 1 && std::fabs(h.a - h.c) < 1 &&
               std::fabs(h.b - h.c) < 1) {
        b.I = Middle(h.a, h.b, h.c);
    } else {
        return {OutcomeOf(h), n};
    }
    return Finish(b, in, n, f);
}

Tb207SearchResult Tb207_temperature_search(HeatBalance& b, Tb207SteadyInput& in, Tb207Evaluation how) {
    const bool plainOnly = how == Tb207Evaluation::Plain;
    const Tb207FixedTerms fixed = Tb207_fixed_terms(in);
    const Tb207FixedTerms* f = plainOnly ? nullptr : &fixed;
    TemperatureEvaluation eval{{b, in, &HeatBalance::T, f}, plainOnly ? Method::None : MethodOfFlags()};
    const Halving h = ThreePointHalving(-100.0, 200.0, physikalisch::Hoechste_Leitertemperatur, eval, !plainOnly);
    const int n = eval.plain.count;
    if (h.kind == Halving::Within || (h.kind == Halving::Passes && std::fabs(h.r) < 0.5)) {
        b.T = h.result;
    } else {
        return {OutcomeOf(h), n};
    }
    return Finish(b, in, n, f);
}
