#include "app/seildb/core/seildb_felder.h"

#include "frame/physical_ranges.h"

namespace seildb {

namespace {

using A = Feldart;
using G = Gruppe;
namespace P = physikalisch;

// Captions and units as on the conductor tab of the input window; the ranges hold every
// conductor and tubular busbar the methods rate, and refuse what no conductor can be
// (a negative resistance, a month 13). A quantity the system's table of physical ranges
// holds takes its range from there; where that range leaves out its minimum 0, the field
// still takes 0: an empty cell, the quantity not given (a rope's wall thickness, the
// core of a conductor without one).
const std::vector<Feld> kFelder = {
    {"Bezeichnung1", A::Text, 50, "Bezeichnung 1:", "identificator 1:", "", 0, 0, G::Bezeichnung},
    {"Bezeichnung2", A::Text, 50, "Bezeichnung 2:", "identificator 2:", "", 0, 0, G::Bezeichnung},
    {"Norm", A::Text, 50, "Norm:", "standard:", "", 0, 0, G::Bezeichnung},
    {"Normjahr", A::Ganzzahl, 0, "gültig ab (Jahr):", "valid since (year):", "", 0, 2100, G::Bezeichnung},
    {"Normmonat", A::Ganzzahl, 0, "Monat:", "month:", "", 0, 12, G::Bezeichnung},
    {"conductor_type", A::Code, 0, "Leiterart (0 - 4):", "conductor type (0 - 4):", "", 0, 4, G::Bezeichnung},
    {"conductor_shape", A::Code, 0, "Leiteroberfläche (0 - 2):", "conductor shape (0 - 2):", "", 0, 2,
     G::Bezeichnung},
    {"Seilquerschnitt", A::Einfach, 0, "Querschnittsfläche:", "total cross section area:", "mm2",
     P::Leiterquerschnitt.min, P::Leiterquerschnitt.max, G::Bezeichnung},
    {"Seildurchmesser", A::Einfach, 0, "Durchmesser:", "total diameter:", "mm",
     P::Seildurchmesser.min, P::Seildurchmesser.max, G::Bezeichnung},
    {"Wandstaerke", A::Einfach, 0, "Wandstärke (Stromschiene):", "wall thickness (busbar):", "mm",
     P::Leiterabmessung.min, P::Leiterabmessung.max, G::Bezeichnung},
    {"Anmerkung", A::Text, 250, "Anmerkung:", "note:", "", 0, 0, G::Bezeichnung},
    {"DCR_20", A::Einfach, 0, "DC-Widerstand bei 20°C:", "DC-resistance at 20°C:", "Ohm/km", 0, 100, G::Widerstand},
    {"GMR", A::Einfach, 0, "GMR - Geometrischer Ersatz-Radius:", "GMR - geometric mean radius:", "mm", 0, 250,
     G::Widerstand},
    {"ACR_Frequenz_Qulim", A::Einfach, 0, "Frequenz der AC-Widerstände:", "frequency of the AC-resistances:", "Hz",
     0, 1000, G::Widerstand},
    {"ACR1", A::Einfach, 0, "AC-Widerstand 1 (niedrigster Wert):", "AC-resistance 1 (lowest value):", "Ohm/km", 0,
     100, G::Widerstand},
    {"TACR1", A::Einfach, 0, "bei:", "at:", "°C",
     P::Leitertemperatur.min, P::Leitertemperatur.max, G::Widerstand},
    {"ACR2", A::Einfach, 0, "AC-Widerstand 2 (aufsteigender Wert):", "AC-resistance 2 (ascending value):", "Ohm/km",
     0, 100, G::Widerstand},
    {"TACR2", A::Einfach, 0, "bei:", "at:", "°C",
     P::Leitertemperatur.min, P::Leitertemperatur.max, G::Widerstand},
    {"ACR3", A::Einfach, 0, "AC-Widerstand 3 (aufsteigender Wert):", "AC-resistance 3 (ascending value):", "Ohm/km",
     0, 100, G::Widerstand},
    {"TACR3", A::Einfach, 0, "bei:", "at:", "°C",
     P::Leitertemperatur.min, P::Leitertemperatur.max, G::Widerstand},
    {"ACR4", A::Einfach, 0, "AC-Widerstand 4 (aufsteigender Wert):", "AC-resistance 4 (ascending value):", "Ohm/km",
     0, 100, G::Widerstand},
    {"TACR4", A::Einfach, 0, "bei:", "at:", "°C",
     P::Leitertemperatur.min, P::Leitertemperatur.max, G::Widerstand},
    {"ACR5", A::Einfach, 0, "AC-Widerstand 5 (aufsteigender Wert):", "AC-resistance 5 (ascending value):", "Ohm/km",
     0, 100, G::Widerstand},
    {"TACR5", A::Einfach, 0, "bei:", "at:", "°C",
     P::Leitertemperatur.min, P::Leitertemperatur.max, G::Widerstand},
    {"ACR6", A::Einfach, 0, "AC-Widerstand 6 (höchster Wert):", "AC-resistance 6 (highest value):", "Ohm/km", 0, 100,
     G::Widerstand},
    {"TACR6", A::Einfach, 0, "bei:", "at:", "°C",
     P::Leitertemperatur.min, P::Leitertemperatur.max, G::Widerstand},
    {"Dauerstrombelastbarkeit", A::Einfach, 0, "Dauerstrombelastbarkeit:", "cont. current carrying capacity:", "A",
     P::Stromstaerke.min, P::Stromstaerke.max, G::Belastbarkeit},
    {"Seiltemperatur_max", A::Einfach, 0, "bei max. zulässiger Leiter-Temperatur:", "at conductor temperature:", "°C",
     P::Leitertemperatur.min, P::Leitertemperatur.max, G::Belastbarkeit},
    {"DrahtzahlLeiter", A::Ganzzahl, 0, "Drahtanzahl:", "number of wires:", "", 0, 500, G::Leiterlagen},
    {"DrahtdurchmesserLeiter", A::Einfach, 0, "Drahtdurchmesser:", "diameter of wire:", "mm",
     P::Leiterabmessung.min, P::Leiterabmessung.max, G::Leiterlagen},
    {"DrahtlagenzahlLeiter", A::Ganzzahl, 0, "Drahtlagenanzahl:", "number of layers:", "", 0, 20, G::Leiterlagen},
    {"Mantelquerschnitt", A::Einfach, 0, "Querschnittsfläche:", "cross section area:", "mm2",
     P::Leiterquerschnitt.min, P::Leiterquerschnitt.max, G::Leiterlagen},
    {"Dichte_Leiterwerkstoff1", A::Doppelt, 0, "Material-Dichte:", "density of material:", "kg / m^3",
     P::Dichte.min, P::Dichte.max, G::Leiterlagen},
    {"c_leiter20", A::Doppelt, 0, "Spez. Wärmekapazität:", "heat capacity:", "J / kg*K",
     P::Waermekapazitaet.min, P::Waermekapazitaet.max, G::Leiterlagen},
    {"beta_leiter20", A::Doppelt, 0, "T-Koeffizient Wärmekap:", "temperature coefficient heat capacity:",
     "10^-3 / K", -10, 10, G::Leiterlagen},
    {"DC_Resist_Leiter", A::Einfach, 0, "DC-Resistivität:", "DC-Resistivity at 20°C :", "n Ohm m", 0, 2000,
     G::Leiterlagen},
    {"T_Koeff_DC_Resist_Leiter_linear", A::Doppelt, 0, "linearer T-Koeff. DC-Resistivität:",
     "linear temperature coefficient DC-resistivity:", "10^-3 / K", 0, 10, G::Leiterlagen},
    {"T_Koeff_DC_Resist_Leiter_quadrat", A::Einfach, 0, "quadratischer T-Koeff. DC-Resistivität:",
     "quadratic temperature coefficient DC-resistivity:", "10^-7 / K^2", -100, 100, G::Leiterlagen},
    {"DrahtzahlTraeger", A::Ganzzahl, 0, "Drahtanzahl*:", "number of wires*:", "", 0, 500, G::Kern},
    {"DrahtdurchmesserTraeger", A::Einfach, 0, "Drahtdurchmesser*:", "diameter of wire*:", "mm",
     P::Leiterabmessung.min, P::Leiterabmessung.max, G::Kern},
    {"KerndurchmesserTraeger", A::Einfach, 0, "Kerndurchmesser:", "core diameter*:", "mm",
     P::Leiterabmessung.min, P::Leiterabmessung.max, G::Kern},
    {"KernquerschnittTraeger", A::Einfach, 0, "Kernquerschnitt:", "cross section area*:", "mm2",
     P::Leiterquerschnitt.min, P::Leiterquerschnitt.max, G::Kern},
    {"Dichte_traegerwerkstoff1", A::Doppelt, 0, "Material-Dichte*:", "density of material*:", "kg / m^3",
     P::Dichte.min, P::Dichte.max, G::Kern},
    {"c_traeger20", A::Doppelt, 0, "Spez. Wärmekapazität*:", "heat capacity*:", "J / kg*K",
     P::Waermekapazitaet.min, P::Waermekapazitaet.max, G::Kern},
    {"beta_traeger20", A::Doppelt, 0, "T-Koeffizient Wärmekap.*:", "temperature coefficient heat capacity*:",
     "10^-3 / K", -10, 10, G::Kern},
    {"DC_Resist_traeger", A::Einfach, 0, "DC-Resistivität:", "DC-Resistivity at 20°C *:", "n Ohm m", 0, 2000,
     G::Kern},
    {"T_Koeff_DC_Resist_traeger_linear", A::Doppelt, 0, "linearer T-Koeff. DC-Resistivität:",
     "linear temperature coefficient DC-resistivity:", "10^-3 / K", 0, 10, G::Kern},
    {"T_Koeff_DC_Resist_traeger_quadrat", A::Einfach, 0, "quadratischer T-Koeff. DC-Resistivität:",
     "quadratic temperature coefficient DC-resistivity:", "10^-7 / K^2", -100, 100, G::Kern},
};

}  // namespace

const std::vector<Feld>& Felder() { return kFelder; }

int Feldindex(std::string_view name) {
    for (std::size_t i = 0; i < kFelder.size(); ++i)
        if (name == kFelder[i].name) return static_cast<int>(i);
    return -1;
}

std::string Beschriftung(const Feld& f, int sprache) { return sprache == 1 ? f.de : f.en; }

std::string Gruppenname(Gruppe g, int sprache) {
    const bool de = sprache == 1;
    switch (g) {
        case Gruppe::Bezeichnung: return de ? "Leiter" : "conductor";
        case Gruppe::Widerstand: return de ? "Widerstände" : "resistances";
        case Gruppe::Leiterlagen: return de ? "Leiter -:" : "conductor-layer data:";
        case Gruppe::Kern: return de ? "Träger -:" : "Core data:";
        case Gruppe::Belastbarkeit: return de ? "Dauerstrombelastbarkeit" : "current rating";
    }
    return {};
}

}  // namespace seildb
