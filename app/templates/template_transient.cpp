// The transient template: the conductor and site cells of "fixed_input" with the
// preload list, and the weather, limit and duration columns of "variable_input_result".
// Example: Al/St 240/40 (26 x 3.45 mm aluminium in two layers on 7 x 2.68 mm steel) as
// one conductor, preloads of 50, 70 and 90 % of PATL.
#include "app/templates/template_tables.h"

namespace vorlagen {

namespace {

const std::vector<TransientZeile> kFixed{
    {11, "Höhe der Freileitung über N.N.", "Altitude of the line above sea level", "m", N(300), "0 … 4500", "0 … 4500"},
    {13, "Netzfrequenz", "System frequency", "Hz", N(50), "0 = Gleichstrom; bis 60", "0 = direct current; up to 60"},
    {14, "Anzahl Teilleiter", "Number of sub-conductors", "", N(1), "1 … 8", "1 … 8"},
    {21, "Leiterart", "Conductor type", "", N(2), "1 homogen, 2 mit Stahlkern, 3 Rohr, 4 mit unmagnetischem Kern",
     "1 homogeneous, 2 steel-cored, 3 tube, 4 non-magnetic core"},
    {22, "Oberfläche", "Surface", "", N(1), "1 runde Drähte außen, 2 glatt", "1 round wires outside, 2 smooth"},
    {23, "Leiterdurchmesser", "Conductor diameter", "mm", N(21.9), "", ""},
    {24, "GMR angegeben", "GMR given", "", N(0), "1 = ja, 0 = nein", "1 = yes, 0 = no"},
    {25, "Geometrischer mittlerer Radius GMR", "Geometric mean radius GMR", "mm", Leer, "nur wenn GMR angegeben",
     "only when the GMR is given"},
    {27, "Widerstandsmodell", "Resistance model", "", N(1), "1 Gleichstromwiderstand, 2 Wechselstromwiderstände",
     "1 DC resistance, 2 AC resistances"},
    {28, "Gleichstromwiderstand bei 20 °C", "DC resistance at 20 °C", "Ω/km", N(0.1188), "nur Modell 1", "model 1 only"},
    {29, "Frequenz der Wechselstromwiderstände", "Frequency of the AC resistances", "Hz", Leer, "nur Modell 2",
     "model 2 only"},
    {30, "Wechselstromwiderstand 1", "AC resistance 1", "Ω/km", Leer, "nur Modell 2", "model 2 only"},
    {31, "Temperatur 1", "Temperature 1", "°C", Leer, "nur Modell 2", "model 2 only"},
    {32, "Wechselstromwiderstand 2", "AC resistance 2", "Ω/km", Leer, "nur Modell 2", "model 2 only"},
    {33, "Temperatur 2", "Temperature 2", "°C", Leer, "nur Modell 2", "model 2 only"},
    {34, "Wechselstromwiderstand 3", "AC resistance 3", "Ω/km", Leer, "nur Modell 2", "model 2 only"},
    {35, "Temperatur 3", "Temperature 3", "°C", Leer, "nur Modell 2", "model 2 only"},
    {36, "Wechselstromwiderstand 4", "AC resistance 4", "Ω/km", Leer, "nur Modell 2", "model 2 only"},
    {37, "Temperatur 4", "Temperature 4", "°C", Leer, "nur Modell 2", "model 2 only"},
    {38, "Wechselstromwiderstand 5", "AC resistance 5", "Ω/km", Leer, "nur Modell 2", "model 2 only"},
    {39, "Temperatur 5", "Temperature 5", "°C", Leer, "nur Modell 2", "model 2 only"},
    {40, "Wechselstromwiderstand 6", "AC resistance 6", "Ω/km", Leer, "nur Modell 2", "model 2 only"},
    {41, "Temperatur 6", "Temperature 6", "°C", Leer, "nur Modell 2", "model 2 only"},
    {43, "Drahtzahl Leitermaterial", "Number of wires of the conductor material", "", N(26), "1 … 500", "1 … 500"},
    {44, "Drahtdurchmesser Leitermaterial", "Wire diameter of the conductor material", "mm", N(3.45), "", ""},
    {45, "Lagenzahl Leitermaterial", "Number of layers of conductor material", "", N(2),
     "nur Modell 1 mit Stahlkern; nicht 1", "model 1 with a steel core only; not 1"},
    {46, "Querschnitt Leitermaterial", "Cross-section of the conductor material", "mm²", N(243.05), "nur Modell 1",
     "model 1 only"},
    {47, "Dichte Leitermaterial", "Density of the conductor material", "kg/m³", N(2703), "", ""},
    {48, "Spezifische Wärmekapazität Leitermaterial bei 20 °C", "Specific heat capacity of the conductor material at 20 °C",
     "J/(kg·K)", N(897), "", ""},
    {49, "Temperaturbeiwert dieser Wärmekapazität", "Temperature coefficient of that heat capacity", "10⁻³/K", N(0.38),
     "", ""},
    {50, "Spezifischer Widerstand Leitermaterial bei 20 °C", "Resistivity of the conductor material at 20 °C", "nΩ·m",
     N(28.264), "nur Modell 1", "model 1 only"},
    {51, "Linearer Temperaturbeiwert des Widerstands", "Linear temperature coefficient of the resistivity", "10⁻³/K",
     N(4.03), "nur Modell 1", "model 1 only"},
    {52, "Quadratischer Temperaturbeiwert des Widerstands", "Quadratic temperature coefficient of the resistivity",
     "10⁻⁷/K²", N(8), "nur Modell 1", "model 1 only"},
    {53, "Kerndurchmesser", "Core diameter", "mm", N(8.04), "nur Leiterart 2 und 4", "conductor types 2 and 4 only"},
    {54, "Drahtzahl Kern", "Number of core wires", "", N(7), "1 … 100, auch ohne Kern", "1 … 100, also without a core"},
    {55, "Drahtdurchmesser Kern", "Core wire diameter", "mm", N(2.68), "", ""},
    {56, "Dichte Kernmaterial", "Density of the core material", "kg/m³", N(7780), "", ""},
    {57, "Spezifische Wärmekapazität Kernmaterial bei 20 °C", "Specific heat capacity of the core material at 20 °C",
     "J/(kg·K)", N(481), "", ""},
    {58, "Temperaturbeiwert dieser Wärmekapazität", "Temperature coefficient of that heat capacity", "10⁻³/K", N(0.1),
     "", ""},
    {60, "Radiale Wärmeleitfähigkeit unter der Kniepunkttemperatur",
     "Radial thermal conductivity below the knee-point temperature", "W/(m·K)", N(1.5), "", ""},
    {61, "Kniepunkttemperatur", "Knee-point temperature", "°C", N(80), "nur Leiterart 2 und 4",
     "conductor types 2 and 4 only"},
    {62, "Radiale Wärmeleitfähigkeit über der Kniepunkttemperatur",
     "Radial thermal conductivity above the knee-point temperature", "W/(m·K)", N(0.7), "nur Leiterart 2 und 4",
     "conductor types 2 and 4 only"},
    {64, "Vorlast 1 in % von PATL", "Preload 1 in % of PATL", "%", N(50), "1 … 99; erforderlich", "1 … 99; required"},
    {65, "Vorlast 2 in % von PATL", "Preload 2 in % of PATL", "%", N(70),
     "1 … 99; bis zu 20 Werte, die Liste endet an der ersten leeren Zelle",
     "1 … 99; up to 20 values, the list ends at the first empty cell"},
    {66, "Vorlast 3 in % von PATL", "Preload 3 in % of PATL", "%", N(90), "", ""},
};

const std::vector<TransientSpalte> kSpalten{
    {"B", "Zeile aktiv", "Row active", "1", N(1), N(1)},
    {"D", "Windgeschwindigkeit", "Wind speed", "m/s", N(0.6), N(1.2)},
    {"E", "Winkel Wind / Leiter", "Angle wind to conductor", "°", N(90), N(45)},
    {"F", "Emissionsvermögen", "Emissivity", "", N(0.5), N(0.5)},
    {"G", "Absorptionsvermögen", "Absorptivity", "", N(0.5), N(0.5)},
    {"H", "Umgebungstemperatur", "Ambient temperature", "°C", N(35), N(25)},
    {"I", "Globalstrahlung", "Global radiation", "W/m²", N(900), N(600)},
    {"J", "Leitertemperatur (Grenze)", "Conductor temperature (limit)", "°C", N(80), N(80)},
    {"K", "Dauer der TATL", "Duration of the TATL", "s", N(900), N(1800)},
    {"M", "PATL", "PATL", "A", Leer, Leer},
};

}  // namespace

const std::vector<TransientZeile>& Transient_fixed_input() { return kFixed; }
const std::vector<TransientSpalte>& Transient_Spalten() { return kSpalten; }

}  // namespace vorlagen
