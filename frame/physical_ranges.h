#pragma once
#include <string>
#include <string_view>

// Physical ranges of input quantities, one table for every door through which a value
// enters (the input window's fields and checks, the cells of the Excel batches). A value
// outside is refused where it enters: the engines neither stop on it nor turn it into a
// result that looks like a normal number.
struct Physikalischer_Bereich {
    double min, max;          // both ends included ...
    bool min_ausgeschlossen;  // ... except min when set: the value must be greater
    // False for NaN as well.
    constexpr bool Enthaelt(double v) const { return (min_ausgeschlossen ? v > min : v >= min) && v <= max; }
};

namespace physikalisch {

// The highest conductor temperature, °C, that a calculation takes or gives: the end of
// the steady temperature searches, of a typed conductor temperature and of the
// transient stepping. Beyond it no conductor material holds and the heat terms are
// no longer valid.
inline constexpr double Hoechste_Leitertemperatur = 500;

// Wind speed at conductor height, m/s (the input window's wind fields).
inline constexpr Physikalischer_Bereich Windgeschwindigkeit{0, 80, false};
// Ambient temperature, °C.
inline constexpr Physikalischer_Bereich Umgebungstemperatur{-50, 60, false};
// Ground temperature, °C (a sunlit ground may be warmer than the air).
inline constexpr Physikalischer_Bereich Bodentemperatur{-50, 80, false};
// Global radiation, W/m²: at most the solar constant (vertical incidence, no atmosphere).
inline constexpr Physikalischer_Bereich Globalstrahlung{0, 1370, false};
// Outer diameter of a conductor or a tubular busbar, mm.
inline constexpr Physikalischer_Bereich Seildurchmesser{1, 1000, false};
// Other conductor dimensions: wire diameter, wall thickness, core diameter, mm.
inline constexpr Physikalischer_Bereich Leiterabmessung{0, 1000, true};
// Cross-section of the conductor material, mm².
inline constexpr Physikalischer_Bereich Leiterquerschnitt{0, 1000000, true};
// Density of a conductor or core material, kg/m³.
inline constexpr Physikalischer_Bereich Dichte{0, 25000, true};
// Specific heat capacity of a conductor or core material at 20 °C, J/(kg·K).
inline constexpr Physikalischer_Bereich Waermekapazitaet{0, 5000, true};
// Current of a sub-conductor or of the bundle, A (the input window's table range ends).
inline constexpr Physikalischer_Bereich Stromstaerke{0, 1000000, false};
// Given conductor temperature, °C.
inline constexpr Physikalischer_Bereich Leitertemperatur{-50, Hoechste_Leitertemperatur, false};
// Emissivity and absorptivity of the conductor surface, 1.
inline constexpr Physikalischer_Bereich Emissionsverhaeltnis{0, 1, false};
inline constexpr Physikalischer_Bereich Absorptionsverhaeltnis{0, 1, false};

// Every row above, for whatever must hold for all of them.
inline constexpr const Physikalischer_Bereich* Tabelle[] = {
    &Windgeschwindigkeit, &Umgebungstemperatur, &Bodentemperatur,  &Globalstrahlung,  &Seildurchmesser,
    &Leiterabmessung,     &Leiterquerschnitt,   &Dichte,           &Waermekapazitaet, &Stromstaerke,
    &Leitertemperatur,    &Emissionsverhaeltnis, &Absorptionsverhaeltnis};

}  // namespace physikalisch

// What the measurement window's instruments can read: a reading beyond these ends is
// impossible (a broken sensor or a garbled line). Apart from the ranges above, which
// bound what a user may type.
namespace messbar {

// Wind speed and air temperature of the anemometer: as typed.
inline constexpr Physikalischer_Bereich Windgeschwindigkeit = physikalisch::Windgeschwindigkeit;
inline constexpr Physikalischer_Bereich Lufttemperatur = physikalisch::Umgebungstemperatur;
// The solar constant S0, W/m².
inline constexpr double Solarkonstante = 1361;
// Global radiation of the radiation meter, W/m², as the radiation networks' quality checks
// take it as physically possible: from a thermopile's night offset (down to -4) up to
// 1.5 · S0 · cos(zenith)^1.2 + 100 with the sun at the zenith (clouds may focus more than
// the clear sky gives).
inline constexpr Physikalischer_Bereich Globalstrahlung{-4, 1.5 * Solarkonstante + 100, false};
// Readings up to this are the night offset: they count as no radiation (0 W/m²).
inline constexpr double Globalstrahlung_Nachtversatz_bis = 0;

}  // namespace messbar

// A range end as the messages show it: "80", "-50", "1000000"; a fraction with a full stop.
std::string Bereichszahl(double wert);
// The message line vorlage with "{min}" and "{max}" replaced by the ends of b, so that no
// text names a limit other than the one that is tested.
std::string Bereichstext(std::string_view vorlage, const Physikalischer_Bereich& b);
