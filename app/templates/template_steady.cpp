// The steady templates: the cells of "fixed_input" that both steady layouts read, the
// per-row columns they stand for, the result columns and the two example rows.
// Example: Al/St 240/40 (243-AL1/39-ST1A) at 50° N on a June noon, all four conductor
// methods; wind, air temperature, conductor direction, mode and load vary per row.
#include "app/templates/template_tables.h"

namespace vorlagen {

namespace {

// In the layout with conductor columns the conductor cells stay blank, so that every
// row carries its own conductor.
const std::vector<StationaerZeile> kFixed{
    {5, "Berechnung nach Cigre TB 601", "Calculation by Cigre TB 601", "", N(1), N(1), "", "", "1 = ja, 0 = nein", "1 = yes, 0 = no"},
    {6, "Berechnung nach Cigre TB 207", "Calculation by Cigre TB 207", "", N(1), N(1), "", "", "1 = ja, 0 = nein", "1 = yes, 0 = no"},
    {7, "Berechnung Kreisring-Stromschiene", "Calculation of a tubular busbar", "", N(0), N(0), "", "",
     "1 = ja, 0 = nein; nicht zusammen mit den Seilverfahren", "1 = yes, 0 = no; not together with the conductor methods"},
    {8, "Berechnung nach Kirn", "Calculation by Kirn", "", N(1), N(1), "", "", "1 = ja, 0 = nein", "1 = yes, 0 = no"},
    {9, "Berechnung nach Webs", "Calculation by Webs", "", N(1), N(1), "", "", "1 = ja, 0 = nein", "1 = yes, 0 = no"},
    {11, "Webs: Formel des Wechselstromwiderstands", "Webs: formula of the AC resistance", "", N(2), N(2), "", "",
     "1 = ABB, 2 = Kiessling", "1 = ABB, 2 = Kiessling"},
    {12, "Webs: Sommer-/Winterzeit für den Sonnenstand", "Webs: summer/winter time for the sun position", "", N(1),
     N(1), "", "", "1 = ja, 2 = nein", "1 = yes, 2 = no"},
    {19, "Höhe über N.N.", "Altitude above sea level", "m", N(300), N(300), "D", "D", "0 … 4500", "0 … 4500"},
    {20, "Winkel Leiterachse / Nord", "Angle conductor axis to north", "°", Leer, Leer, "E", "E", "0 … 360", "0 … 360"},
    {21, "Geographische Breite", "Latitude", "°", N(50), N(50), "F", "F", "-90 … 90", "-90 … 90"},
    {22, "Geographische Länge", "Longitude", "°", N(10), N(10), "G", "G", "-180 … 180", "-180 … 180"},
    {23, "Geographische Länge der Ortszeit-Zone", "Longitude of the local standard time zone", "°", N(15), N(15), "H",
     "H", "-180 … 180", "-180 … 180"},
    {25, "Windgeschwindigkeit", "Wind speed", "m/s", Leer, Leer, "J", "J", "", ""},
    {26, "Winkel Wind / Nord", "Angle wind to north", "°", N(270), N(270), "K", "K", "0 … 360", "0 … 360"},
    {27, "Umgebungstemperatur", "Ambient temperature", "°C", Leer, Leer, "L", "L", "", ""},
    {28, "Bodentemperatur", "Ground temperature", "°C", N(30), N(30), "M", "M", "", ""},
    {29, "Bodenbeschaffenheit (Albedo)", "Ground reflectivity (albedo)", "", N(0.2), N(0.2), "N", "N", "0,01 … 1",
     "0.01 … 1"},
    {30, "Globalstrahlung", "Global radiation", "W/m²", N(900), N(900), "O", "O", "0 … 1370", "0 … 1370"},
    {31, "Bewölkungsgrad", "Clearness ratio", "", N(0.5), N(0.5), "P", "P", "0,001 … 1", "0.001 … 1"},
    {33, "Tag des Monats", "Day of the month", "", N(21), N(21), "R", "R", "1 … 31", "1 … 31"},
    {34, "Monat", "Month", "", N(6), N(6), "S", "S", "1 … 12", "1 … 12"},
    {35, "Stunde", "Hour", "h", N(13), N(13), "T", "T", "0 … 24", "0 … 24"},
    {36, "Minute", "Minute", "min", N(0), N(0), "U", "U", "0 … 59", "0 … 59"},
    {38, "Spannfeldlänge", "Span length", "m", N(300), N(300), "W", "W", "1 … 9999", "1 … 9999"},
    {39, "Höhendifferenz der Aufhängepunkte", "Difference in height of the suspension points", "m", N(20), N(20), "X",
     "X", "-1000 … 1000", "-1000 … 1000"},
    {40, "Netzfrequenz", "System frequency", "Hz", N(50), N(50), "Y", "Y", "0 = Gleichstrom; 50 … 60",
     "0 = direct current; 50 … 60"},
    {41, "Emissionsvermögen der Oberfläche", "Emissivity of the surface", "", N(0.5), N(0.5), "Z", "Z", "0,3 … 0,9",
     "0.3 … 0.9"},
    {42, "Absorptionsvermögen der Oberfläche", "Absorptivity of the surface", "", N(0.5), N(0.5), "AA", "AA",
     "0,3 … 0,9", "0.3 … 0.9"},
    {43, "Anzahl Teilleiter", "Number of sub-conductors", "", N(1), N(1), "AB", "AB", "1 … 8", "1 … 8"},
    {44, "Stromstärke je Teilleiter", "Current per sub-conductor", "A", Leer, Leer, "AD", "AC",
     "nur eine der beiden Stromstärken angeben", "give only one of the two currents"},
    {45, "Stromstärke des Bündels", "Current of the bundle", "A", Leer, Leer, "AC", "AD",
     "nur eine der beiden Stromstärken angeben", "give only one of the two currents"},
    {46, "Leitertemperatur", "Conductor temperature", "°C", Leer, Leer, "AE", "AE", "-50 … 500", "-50 … 500"},
    {47, "Berechnete Größe", "Calculated quantity", "", Leer, Leer, "AF", "AF",
     "1 = Stromstärke aus Leitertemperatur, 2 = Leitertemperatur aus Stromstärke",
     "1 = current from conductor temperature, 2 = conductor temperature from current"},
    {54, "Leiterart", "Conductor type", "", N(2), Leer, "", "AL",
     "1 homogen, 2 mit Stahlkern, 3 Rohr, 4 mit unmagnetischem Kern",
     "1 homogeneous, 2 steel-cored, 3 tube, 4 non-magnetic core"},
    {55, "Oberfläche", "Surface", "", N(1), Leer, "", "AM", "1 runde Drähte außen, 2 glatt",
     "1 round wires outside, 2 smooth"},
    {57, "Leiterdurchmesser", "Conductor diameter", "mm", N(21.9), Leer, "", "AN", "", ""},
    {58, "GMR angegeben (Cigre TB 601)", "GMR given (Cigre TB 601)", "", N(0), Leer, "", "AO", "1 = ja, 0 = nein",
     "1 = yes, 0 = no"},
    {59, "Geometrischer mittlerer Radius GMR", "Geometric mean radius GMR", "mm", Leer, Leer, "", "AP",
     "nur wenn GMR angegeben", "only when the GMR is given"},
    {61, "Widerstandsmodell (Cigre TB 601)", "Resistance model (Cigre TB 601)", "", N(1), Leer, "", "AR",
     "1 Gleichstromwiderstand, 2 Wechselstromwiderstände", "1 DC resistance, 2 AC resistances"},
    {62, "Gleichstromwiderstand bei 20 °C", "DC resistance at 20 °C", "Ω/km", N(0.1188), Leer, "", "AS", "", ""},
    {63, "Frequenz der Wechselstromwiderstände", "Frequency of the AC resistances", "Hz", Leer, Leer, "", "AT",
     "nur Modell 2", "model 2 only"},
    {64, "Wechselstromwiderstand 1", "AC resistance 1", "Ω/km", Leer, Leer, "", "AU", "nur Modell 2", "model 2 only"},
    {65, "Temperatur 1", "Temperature 1", "°C", Leer, Leer, "", "AV", "nur Modell 2", "model 2 only"},
    {66, "Wechselstromwiderstand 2", "AC resistance 2", "Ω/km", Leer, Leer, "", "AW", "nur Modell 2", "model 2 only"},
    {67, "Temperatur 2", "Temperature 2", "°C", Leer, Leer, "", "AX", "nur Modell 2", "model 2 only"},
    {68, "Wechselstromwiderstand 3", "AC resistance 3", "Ω/km", Leer, Leer, "", "AY", "nur Modell 2", "model 2 only"},
    {69, "Temperatur 3", "Temperature 3", "°C", Leer, Leer, "", "AZ", "nur Modell 2", "model 2 only"},
    {70, "Wechselstromwiderstand 4", "AC resistance 4", "Ω/km", Leer, Leer, "", "BA", "nur Modell 2", "model 2 only"},
    {71, "Temperatur 4", "Temperature 4", "°C", Leer, Leer, "", "BB", "nur Modell 2", "model 2 only"},
    {72, "Wechselstromwiderstand 5", "AC resistance 5", "Ω/km", Leer, Leer, "", "BC", "nur Modell 2", "model 2 only"},
    {73, "Temperatur 5", "Temperature 5", "°C", Leer, Leer, "", "BD", "nur Modell 2", "model 2 only"},
    {74, "Wechselstromwiderstand 6", "AC resistance 6", "Ω/km", Leer, Leer, "", "BE", "nur Modell 2", "model 2 only"},
    {75, "Temperatur 6", "Temperature 6", "°C", Leer, Leer, "", "BF", "nur Modell 2", "model 2 only"},
    {78, "Drahtdurchmesser Leitermaterial (Rohr: Wanddicke)", "Wire diameter of the conductor material (tube: wall)",
     "mm", N(3.45), Leer, "", "BH", "", ""},
    {79, "Lagenzahl Leitermaterial", "Number of layers of conductor material", "", N(2), Leer, "", "BI",
     "1 mit Stahlkern nicht für Cigre TB 601", "1 on a steel core not with Cigre TB 601"},
    {80, "Querschnitt Leitermaterial", "Cross-section of the conductor material", "mm²", N(243.05), Leer, "", "BJ", "",
     ""},
    {84, "Spezifischer Widerstand Leitermaterial bei 20 °C", "Resistivity of the conductor material at 20 °C", "nΩ·m",
     N(28.264), Leer, "", "BK", "", ""},
    {85, "Linearer Temperaturbeiwert des Widerstands", "Linear temperature coefficient of the resistivity",
     "10⁻³/K", N(4.03), Leer, "", "BL", "", ""},
    {86, "Quadratischer Temperaturbeiwert des Widerstands", "Quadratic temperature coefficient of the resistivity",
     "10⁻⁷/K²", N(8), Leer, "", "BM", "", ""},
    {87, "Kerndurchmesser", "Core diameter", "mm", N(8.04), Leer, "", "BN", "", ""},
    {97, "Radiale Wärmeleitfähigkeit unter der Kniepunkttemperatur",
     "Radial thermal conductivity below the knee-point temperature", "W/(m·K)", N(1.5), Leer, "", "BP", "", ""},
    {98, "Kniepunkttemperatur", "Knee-point temperature", "°C", N(80), Leer, "", "BQ", "", ""},
    {99, "Radiale Wärmeleitfähigkeit über der Kniepunkttemperatur",
     "Radial thermal conductivity above the knee-point temperature", "W/(m·K)", N(0.7), Leer, "", "BR", "", ""},
};

const std::vector<Ergebnispaar> kErgebnisse{
    {"Cigre TB 601", "Cigre TB 601", "AH", "BT"},
    {"Cigre TB 207", "Cigre TB 207", "AJ", "BV"},
    {"Kirn", "Kirn", "AL", "BX"},
    {"Webs", "Webs", "AN", "BZ"},
    {"Kreisring-Stromschiene", "Tubular busbar", "AP", "CB"},
};

// Row 1: 80 °C given, the current sought; row 2: 900 A given, the temperature sought.
const std::vector<Beispielspalte> kBeispiel_cfix{
    {"B", N(1), N(1)},    {"E", N(180), N(210)}, {"J", N(0.6), N(0.6)}, {"L", N(35), N(35)},
    {"AD", Leer, N(900)}, {"AE", N(80), Leer},   {"AF", N(1), N(2)},
};

const std::vector<Beispielspalte> kBeispiel_cvar{
    {"B", N(1), N(1)},           {"E", N(180), N(210)},       {"J", N(0.6), N(0.6)},       {"L", N(35), N(35)},
    {"AC", Leer, N(900)},        {"AE", N(80), Leer},         {"AF", N(1), N(2)},          {"AL", N(2), N(2)},
    {"AM", N(1), N(1)},          {"AN", N(21.9), N(21.9)},    {"AO", N(0), N(0)},          {"AR", N(1), N(1)},
    {"AS", N(0.1188), N(0.1188)}, {"BH", N(3.45), N(3.45)},   {"BI", N(2), N(2)},          {"BJ", N(243.05), N(243.05)},
    {"BK", N(28.264), N(28.264)}, {"BL", N(4.03), N(4.03)},   {"BM", N(8), N(8)},          {"BN", N(8.04), N(8.04)},
    {"BP", N(1.5), N(1.5)},      {"BQ", N(80), N(80)},        {"BR", N(0.7), N(0.7)},
};

}  // namespace

const std::vector<StationaerZeile>& Stationaer_fixed_input() { return kFixed; }
const std::vector<Ergebnispaar>& Stationaer_Ergebnisse() { return kErgebnisse; }
const std::vector<Beispielspalte>& Stationaer_Beispiel(Layout layout) {
    return layout == Layout::cvar ? kBeispiel_cvar : kBeispiel_cfix;
}

}  // namespace vorlagen
