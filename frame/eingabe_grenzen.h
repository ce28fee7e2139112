#pragma once
// The physical range of the input quantities: what a rating can be computed for. A value
// outside it cannot describe a real line or site, and it would drive the engines beyond
// their formulas (an air temperature of 1e30 °C or a diameter of 1e-30 mm leaves the
// Webs correlations without a Reynolds number). One table for every door a value comes
// in by: the input window's check (typed, loaded from a data set, taken over from the
// conductor program) and the readers of the batches.
#include <array>

enum class Eingabegroesse {
    Umgebungstemperatur,     // air temperature, °C
    Windgeschwindigkeit,     // wind speed, m/s
    Leitertemperatur,        // given conductor temperature, °C
    Seildurchmesser,         // outer diameter of the conductor or busbar, mm
    Emissionsverhaeltnis,    // emissivity, 1
    Absorptionsverhaeltnis,  // absorptivity, 1
};

struct Eingabegrenze {
    Eingabegroesse groesse;
    double min, max;  // both included
};

inline constexpr std::array<Eingabegrenze, 6> Eingabegrenzen{{
    {Eingabegroesse::Umgebungstemperatur, -50, 60},
    {Eingabegroesse::Windgeschwindigkeit, 0, 80},
    {Eingabegroesse::Leitertemperatur, -50, 500},
    {Eingabegroesse::Seildurchmesser, 1, 1000},
    {Eingabegroesse::Emissionsverhaeltnis, 0, 1},
    {Eingabegroesse::Absorptionsverhaeltnis, 0, 1},
}};

constexpr const Eingabegrenze& Grenze(Eingabegroesse g) {
    for (const Eingabegrenze& e : Eingabegrenzen)
        if (e.groesse == g) return e;
    return Eingabegrenzen[0];  // unreachable: every quantity has its row
}

// Whether the value lies in the quantity's range; NaN never does.
constexpr bool Im_Bereich(Eingabegroesse g, double wert) {
    const Eingabegrenze& e = Grenze(g);
    return wert >= e.min && wert <= e.max;
}
