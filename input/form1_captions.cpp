// The input window's texts in German and English, and the caption method.
#include "input/form1.h"

#include <string_view>

#include "frame/mod01.h"
#include "input/m01_berechnung.h"
#include "results/m06_tabelle.h"

// Entry i is written to tab i of SSTab1 at the end of the caption method, so the order here must
// follow the order of the tabs. Each pair holds the German text first and the English text second.
// The caption method picks one of the two from LangId.
const Form1::Zweisprachig Form1::Registerkarten[4] = {
    {"Berechnungsverfahren u. Eingabedaten", "calculation method && input data"},
    {"Leiterdaten", "conductor data"},
    {"Ergebnis statischer Zustand", "result steady-state-calculation"},
    {"Eingabe Zustandsänderungen u. Ergebnisse transiente Zustände", "input data && result unsteady-state-calculation"},
};

// Entry i names a setup of i + 1 conductors. Each text is padded with one space on both sides, as
// the list texts below are.
const Form1::Zweisprachig Form1::Combo3_Einrichtung[8] = {
    {" Einzel-Leiter ", " single conductor "}, {" Doppel-Leiter ", " 2 conductors "},
    {" 3 Leiter ", " 3 conductors "},          {" 4 Leiter ", " 4 conductors "},
    {" 5 Leiter ", " 5 conductors "},          {" 6 Leiter ", " 6 conductors "},
    {" 7 Leiter ", " 7 conductors "},          {" 8 Leiter ", " 8 conductors "},
};

// The caption method adds entry i to Combo3 as row i, with item data i, so row i stands for i + 1
// sub-conductors. It then selects row Anzahl_Teilleiter - 1. For example, Anzahl_Teilleiter 4
// selects row 3, which shows " 4er-Leiter " or " 4-conductor-bundle ".
const Form1::Zweisprachig Form1::Combo3_Beschriftung[8] = {
    {" Einzel-Leiter ", " single conductor "}, {" Doppel-Leiter ", " 2-conductor-bundle "},
    {" 3er-Leiter ", " 3-conductor-bundle "},  {" 4er-Leiter ", " 4-conductor-bundle "},
    {" 5er-Leiter ", " 5-conductor-bundle "},  {" 6er-Leiter ", " 6-conductor-bundle "},
    {" 7er-Leiter ", " 7-conductor-bundle "},  {" 8er-Leiter ", " 8-conductor-bundle "},
};

// Index 0 is the text for an undefined type, shown when conductor_type is 0 or below. Types 1 to 4
// index the array directly. Type 1, the homogeneous conductor, is also the one for which the
// conductor tab hides the knee-point rows.
const Form1::Zweisprachig Form1::Leiterart[5] = {
    {"Leiterart nicht definiert", "conductor type is not defined"},
    {"Homogener, mono-metallischer Leiter aus nichtmagnetischem Werkstoff (Bsp. AL1 - AL7 ; AAAC)",
     "homogenous, monometallic, non ferrous conductor (e.g. AL1 - AL7 ; AAAC)"},
    {"Verbundleiter mit Kern aus magnetischen Material / Stahl  (Bsp. ACSR)",
     "bimetallic steel-cored conductor (e.g. ACSR)"},
    {"Kreisring-Stromschiene", "tubular busbar"},
    {"Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR ; ACCC)",
     "composite core conductor with non ferrous core (e.g. ACCR ; ACCC)"},
};

// Same scheme as the conductor types. Index 0 is shown for conductor_shape 0 or below, 1 for round
// outer wires and 2 for a smooth outer layer. Shapes above 2 are not matched, so Label45 keeps
// whatever it showed before.
const Form1::Zweisprachig Form1::Leiteroberflaeche[3] = {
    {"Art der Leiteroberfläche nicht definiert", "conductor shape is not defined"},
    {"Leiterseil mit  Runddrähten in der äußeren Lage", "conductor with round wires in outer strand"},
    {"Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)",
     "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)"},
};

// Caption of Label2(13), chosen in the caption method when the busbar method flag is not 1.
// Label2(13) has no row in Beschriftungen, so the caption method sets it only there, from this
// pair or the next.
const Form1::Zweisprachig Form1::Drahtdurchmesser{"Drahtdurchmesser:", "diameter of wire:"};
// Shown instead of the wire diameter when rechnung_TBB_merker is exactly 1. In that case the
// conductor tab also shows the row that holds Label2(13) for the busbar.
const Form1::Zweisprachig Form1::Wandstaerke{"Wandstärke:", "material thickness:"};

namespace {
// Shared by Label1(37) on tab 0 and Label1(52) on tab 1, so both hints always read the same in
// German.
constexpr const char* kGrauHinweis =
    "Datenfelder mit grauer Beschriftung = für die Berechnung nicht relevante Daten mit zusätzlichen Infos";
// The English counterpart of the hint above. The caption method writes it to both labels when
// LangId is 2.
constexpr const char* kGrauHinweisEn =
    "Data fields with grey captions = data not relevant for the calculation, with additional information";
// Gives the last field of a Beschriftungen row a readable name instead of a bare true. The caption
// method skips such rows before it even looks up their control, so their texts are never written
// by it.
constexpr bool fest = true;

// The transient tab writes the start state of its run into these two labels. Every
// activation runs the caption method, the closing of the transient diagram included;
// a start state once shown stays until the next one replaces it.
bool Haelt_Startzustand(const Form1::Beschriftung& b, const ui::Control& c) {
    // b.name is a plain character pointer. Wrapping it in string_view compares the characters
    // rather than the pointer addresses. Only the two rows Label1(53) and Label1(54) can pass this
    // test.
    if (std::string_view(b.name) != "Label1" || (b.index != 53 && b.index != 54)) return false;
    // An empty caption, or one still equal to either design text, counts as not holding a start
    // state, so it is overwritten. After a switch from German to English, a label still reading
    // "Leitertemperatur im Ausgangszustand:" equals b.de, so it gets the English design text. Any
    // other text is kept and reported.
    return !c.Caption().empty() && c.Caption() != b.de && c.Caption() != b.en;
}

// The four details of the steady result (azimuth, iteration steps, wind angle, wind
// across the conductor) get their "-" once; then they belong to the result, which closing
// the diagram or the preview over the window must not take away. A withdrawn result sets
// them back to "-".
bool Haelt_Ergebnisdetail(const Form1::Beschriftung& b, const ui::Control& c) {
    // Compared as characters, for the same reason as in the start-state test. The four names are
    // the result details of tab 2, each listed in Beschriftungen with index -1.
    const std::string_view n(b.name);
    // An empty caption gets its "-" from the table on the next caption run. After that, any text
    // is kept, "-" included. All four rows have "-" in both languages, so skipping them on a
    // language switch loses no translation.
    return (n == "Label86" || n == "Label73" || n == "Label95" || n == "Label98") && !c.Caption().empty();
}
}  // namespace

// Tab by tab, frame by frame; rows marked fest keep their design text in both languages.
// The two grey-caption hints and the range caption of the table have no English text:
// they keep the German one.
const std::vector<Form1::Beschriftung> Form1::Beschriftungen{
    // ---- tab 0 ----
    {"Befehl5", -1, "Auswahl aus Schnellzugriff-Tabelle", "Quick-Access-Table...", false},
    {"Command9", -1, "Einlesen Meßwerte aus Meßwerttabelle", "Read from measure table", false},
    {"Frame1", -1, "Angaben zum Projekt:", "project data:", false},
    {"Label1", 0, "Projekt:", "project:", false},
    {"Label1", 1, "Bearbeiter:", "operator:", false},
    {"Label1", 2, "Datum:", "date:", false},
    {"Label1", 3, "Firma / Abteilung:", "company/depart.:", false},
    {"Frame7", -1, "Verfahren zur Bestimmung des Zustandes des Leiters nach ...", "calculation method by ...", false},
    {"Check5", -1, "Cigre TB 601 - 2014 ( Leiterseil > 100°C / statisch && transient )",
     "Cigre TB 601 - 2014 ( overhead conductor > 100°C / steady && unsteady state )", false},
    {"Check2", -1, "Cigre TB 207 - 2002  ( Leiterseil /  statisch && transient )",
     "Cigre TB 207 - 2002  ( overhead conductor / steady && unsteady state )", false},
    {"Check6", -1, "RWTH Aachen /  Puffer 2018 ( Kreisring-Stromschiene / statisch && transient )",
     "RWTH Aachen /  Puffer ( Tubular bus bar / steady && unsteady state )", false},
    {"Check4", -1, "KIRN - 1987  ( Leiterseil / statisch )", "KIRN - 1987  ( overhead conductor / steady state)", false},
    {"Check3", -1, "WEBS - 1963 ( Leiterseil / statisch )", "WEBS - 1963 ( overhead conductor / steady state)", false},
    {"Rahmen4", -1, "Geographische Angaben:", "geographical data:", false},
    {"Label1", 4, "Höhe der Freileitung / Anlage über N.N:", "altitude above sea level:", false},
    {"Label1", 5, "Winkel Leiter-/ Nordrichtung:", "conductor angle relative to North:", false},
    {"Label1", 6, "geographischer Breitengrad:", "latitude:", false},
    {"Label1", 7, "geographischer Längengrad:", "longitude:", false},
    {"Label1", 8, "Längengrad der örtlichen Standardzeit:", "longitude of local standard time:", false},
    {"Label1", 15, "m", "m", false},
    {"Label1", 16, "°", "°", false},
    {"Label1", 17, "°", "°", false},
    {"Label1", 18, "°", "°", false},
    {"Label1", 19, "°", "°", false},
    {"Rahmen2", -1, "Angaben zur Umgebung:", "ambient data:", false},
    {"Label1", 9, "Windgeschwindigkeit in Leiterhöhe:", "wind speed at conductor level:", false},
    {"Label1", 10, "Winkel Wind- / Nordrichtung:", "wind angle relative to North:", false},
    {"Label1", 64, "Umgebungstemperatur:", "ambient temperature:", false},
    {"Label1", 11, "Bodentemperatur:", "ground temperature:", false},
    {"Label1", 12, "Bodenbeschaffenheit (Albedo):", "ground reflectivity / albedo / albedo:", false},
    {"Label1", 13, "Globalstrahlung:", "solar heating:", false},
    {"Label1", 14, "Bewölkungsgrad:", "clearness ratio:", false},
    {"Label1", 20, "m / s", "m / s", false},
    {"Label1", 21, "°", "°", false},
    {"Label1", 22, "° C", "° C", false},
    {"Label1", 23, "° C", "° C", false},
    {"Label1", 24, "W / qm", "W / m2", false},
    {"Command15", -1, "Anzeige der benötigte Eingabedaten für die jeweiligen Berechnungsverfahren",
     "Show necessary input data for the calculation methods", false},
    {"Label1", 37, kGrauHinweis, kGrauHinweisEn, false},
    {"Rahmen1", -1, "Datum und Uhrzeit:", "date and time :", false},
    {"Label1", 25, "Datum (Tag. Monat):", "date (day.month):", false},
    {"Label1", 27, "Uhrzeit (Stunden:Minuten):", "time (hour:minute):", false},
    {"Label1", 26, " .", " .", fest},
    {"Label1", 28, " :", " :", fest},
    {"Rahmen3", -1, "Angaben zur Leitung:", "overhead line data:", false},
    {"Label1", 29, "Spannfeldlänge:", "span length:", false},
    {"Label1", 60, "Anzahl Teilleiter:", "number of conductors:", false},
    {"Label1", 31, "Höhendifferenz der Aufhängepunkte:", "difference of altitude:", false},
    {"Option2", -1, "Stromstärke (Teilleiter):", "current (single conductor):", false},
    {"Label1", 33, "Netzfrequenz:", "frequency:", false},
    {"Option9", -1, "Stromstärke:", "current:", false},
    {"Command8", -1, "E-Vehältnis berechnen", "Calculate emissivity", false},
    {"Label1", 35, "Emissionsverhältnis:", "emissivity:", false},
    {"Label1", 39, "Absorptionsverhältnis:", "absorptivity:", false},
    {"Option1", -1, "Leitertemperatur:", "conductor temperature:", false},
    {"Label1", 30, "m", "m", false},
    {"Label1", 32, "m", "m", false},
    {"Label1", 38, "A", "A", false},
    {"Label1", 61, "A", "A", false},
    {"Label1", 34, "Hz", "Hz", false},
    {"Label1", 36, "° C", "° C", false},

    // ---- tab 1 ----
    {"Command3", -1, "Leiter aus Seil- / Stromschienen-Datenbank auswählen",
     "Select conductor from conductor database (Q-LIM)", false},
    {"Command4", -1, "Ausgewählten Leiter in Berechnungsprogramm übernehmen",
     "Read-in the selected conductor to the calculation program", false},
    {"Label2", 0, "Bezeichnung 1:", "identificator 1:", false},
    {"Label2", 1, "Bezeichnung 2:", "identificator 2:", false},
    {"Label2", 2, "Norm:", "standard:", false},
    {"Label2", 3, "gültig ab (Jahr):", "valid since (year):", false},
    {"Label2", 4, "Monat:", "month:", false},
    {"Label2", 79, "Leiterart:", "conductor type:", false},
    {"Label2", 80, "Leiteroberfläche:", "conductor shape:", false},
    {"Option11", -1, "Berechnung mit DC-Widerstand bei 20°C:", "calculation with DC-resistance at 20°C:", false},
    {"Option10", -1, "oder mit Frequenz:", "or with frequency:", false},
    {"Label2", 75, "u. DC-Resistivität + DC-T-Koeffizent(en)", "and DC-resistivity + T-coefficient(s)", false},
    {"Label2", 57, "AC-Widerstand 1 (niedrigster Wert):", "AC-resistance 1 (lowest value):", false},
    {"Label2", 60, "AC-Widerstand 2 (aufsteigender Wert):", "AC-resistance 2 (ascending value):", false},
    {"Label2", 66, "AC-Widerstand 3 (aufsteigender Wert):", "AC-resistance 3 (ascending value):", false},
    {"Label2", 67, "AC-Widerstand 4 (aufsteigender Wert):", "AC-resistance 4 (ascending value):", false},
    {"Label2", 68, "AC-Widerstand 5 (aufsteigender Wert):", "AC-resistance 5 (ascending value):", false},
    {"Label2", 59, "AC-Widerstand 6 (höchster Wert):", "AC-resistance 6 (highest value):", false},
    {"Label2", 69, "bei:", "at:", false},
    {"Label2", 70, "bei:", "at:", false},
    {"Label2", 71, "bei:", "at:", false},
    {"Label2", 73, "bei:", "at:", false},
    {"Label2", 72, "bei:", "at:", false},
    {"Label2", 83, "bei:", "at:", false},
    {"Label2", 10, "Ohm/km", "Ohms/km", false},
    {"Label2", 58, "Ohm/km", "Ohm/km", fest},
    {"Label2", 62, "Ohm/km", "Ohm/km", fest},
    {"Label2", 64, "Ohm/km", "Ohm/km", fest},
    {"Label2", 65, "Ohm/km", "Ohm/km", fest},
    {"Label2", 82, "Ohm/km", "Ohm/km", fest},
    {"Label2", 74, "Ohm/km", "Ohm/km", fest},
    {"Label1", 57, "° C", "° C", fest},
    {"Label1", 58, "° C", "° C", fest},
    {"Label1", 66, "° C", "° C", fest},
    {"Label1", 67, "° C", "° C", fest},
    {"Label1", 68, "° C", "° C", fest},
    {"Label1", 51, "° C", "° C", fest},
    {"Label2", 81, "Hz", "Hz", fest},
    {"Label2", 5, "Querschnittsfläche:", "total cross section area:", false},
    {"Label2", 7, "Durchmesser:", "total diameter:", false},
    {"Check7", -1, "GMR - Geometrischer Ersatz-Radius:", "GMR - geometric mean radius:", false},
    {"Command1", -1, "?", "?", fest},
    {"Label2", 11, "Leiter -:", "conductor-layer data:", false},
    {"Label2", 12, "Drahtanzahl:", "number of wires:", false},
    {"Label2", 15, "Drahtlagenanzahl:", "number of layers:", false},
    {"Label2", 16, "Querschnittsfläche:", "cross section area:", false},
    {"Label2", 18, "Material-Dichte:", "density of material:", false},
    {"Label2", 20, "Spez. Wärmekapazität:", "heat capacity:", false},
    {"Label2", 22, "T-Koeffizient Wärmekap:", "temperature coefficient heat capacity:", false},
    {"Label2", 24, "DC-Resistivität:", "DC-Resistivity at 20°C :", false},
    {"Label2", 28, "linearer T-Koeff. DC-Resistivität:", "linear temperature coefficient DC-resistivity:", false},
    {"Label2", 9, "quadratischer T-Koeff. DC-Resistivität:", "quadratic temperature coefficient DC-resistivity:",
     false},
    {"Label2", 30, "Träger -:", "Core data:", false},
    {"Label2", 31, "Drahtanzahl*:", "number of wires*:", false},
    {"Label2", 32, "Drahtdurchmesser*:", "diameter of wire*:", false},
    {"Label2", 34, "Kerndurchmesser:", "core diameter*:", false},
    {"Label2", 36, "Kernquerschnitt:", "cross section area*:", false},
    {"Label2", 38, "Material-Dichte*:", "density of material*:", false},
    {"Label2", 40, "Spez. Wärmekapazität*:", "heat capacity*:", false},
    {"Label2", 42, "T-Koeffizient Wärmekap.*:", "temperature coefficient heat capacity*:", false},
    {"Label2", 44, "DC-Resistivität:", "DC-Resistivity at 20°C *:", false},
    {"Label2", 48, "linearer T-Koeff. DC-Resistivität:", "linear temperature coefficient DC-resistivity:", false},
    {"Label2", 76, "quadratischer T-Koeff. DC-Resistivität:", "quadratic temperature coefficient DC-resistivity:",
     false},
    {"Label2", 50, "Dauerstrombelastbarkeit:", "cont. current carrying capacity:", false},
    {"Label2", 52, "bei max. zulässiger Leiter-Temperatur:", "at conductor temperature:", false},
    {"Bezeichnung21", 13, "Anmerkung:", "note:", false},
    {"Label2", 8, "mm", "mm", false},
    {"Label2", 14, "mm", "mm", false},
    {"Label2", 33, "mm", "mm", false},
    {"Label2", 35, "mm", "mm", false},
    {"Label2", 61, "mm", "mm", fest},
    {"Label2", 6, "qmm", "mm2", false},
    {"Label2", 17, "qmm", "mm2", false},
    {"Label2", 37, "qmm", "mm2", false},
    {"Label2", 19, "kg / m^3", "kg / m^3", false},
    {"Label2", 39, "kg / m^3", "kg / m^3", false},
    {"Label2", 21, "J / kg*K", "J / kg*K", false},
    {"Label2", 41, "J / kg*K", "J / kg*K", false},
    // The heat-capacity coefficients are held in 10^-3 / K: the heat-capacity
    // calculation multiplies them by 0.001 (aluminium 0.38, steel 0.1).
    {"Label2", 23, kEinheit_beta_Waermekapazitaet, kEinheit_beta_Waermekapazitaet, false},
    {"Label2", 43, kEinheit_beta_Waermekapazitaet, kEinheit_beta_Waermekapazitaet, false},
    {"Label2", 25, "n", "n", false},
    {"Label2", 45, "n", "n", false},
    // The Symbol font's "W" is the capital omega; Unicode shows it in any font.
    {"Label2", 26, "Ω", "Ω", false},
    {"Label2", 46, "Ω", "Ω", false},
    {"Label2", 27, "m", "m", false},
    {"Label2", 47, "m", "m", false},
    {"Label2", 29, "10^-3 / K", "10^-3 / K", false},
    {"Label2", 49, "10^-3 / K", "10^-3 / K", false},
    {"Label2", 77, "10^-7 / K^2", "10^-7 / K^2", fest},
    {"Label2", 78, "10^-7 / K^2", "10^-7 / K^2", fest},
    {"Label2", 51, "A", "A", false},
    {"Label2", 53, "°C", "°C", false},
    {"Command16", -1, "Anzeige der benötigte Eingabedaten für die jeweiligen Berechnungsverfahren",
     "Show necessary input data for the calculation methods", false},
    {"Label1", 52, kGrauHinweis, kGrauHinweisEn, false},
    {"Frame8", -1,
     "Eingabewerte zur Berechnung der Oberflächen- und Kerntemperatur des Leiterseils - relevant insbesondere bei "
     "Verbundleitern und Betriebstemperaturen oberhalb 100°C",
     "input data for calculation of conductor surface- and core-temperatur - relevant in particular for steel "
     "reinforced or composite conductors and temperatures above 100°C",
     false},
    {"Label2", 55,
     "Radiale thermische Leitfähigkeit bei monometallischen Leitern (Bsp. AL1) bzw. bei Verbundleitern (Bsp. Al/St) "
     "unterhalb KPT:",
     "radial thermal conductivity of monometallic (e.g. AAAC) or steel reinforced or composite conductors (e.g. ACSR) "
     "below KPT:",
     false},
    {"Label2", 54, "Knie-Punkt-Temperatur KPT bei Verbundleitern:",
     "knee-point-temperature KPT of steel reinforced or composite conductors:", false},
    {"Label2", 56, "Radiale thermische Leitfähigkeit bei Verbundleitern oberhalb KPT:",
     "radial thermal conductivity of steel reinforced or composite conductors above KPT:", false},
    {"Command10", -1, "?", "?", fest},
    {"Label1", 49, "W / m * K", "W / m * K", fest},
    {"Label1", 50, "W / m * K", "W / m * K", fest},
    {"Label1", 40, "° C", "° C", fest},

    // ---- tab 2 ----
    {"Label74", -1, "Iterationsschritte Temperaturermittlung:", "iteration steps temperature calculation:", false},
    {"Label36", 1, "Temperatur Seil-Oberfläche (TB 601):", "temperature conductor surface (TB 601):", false},
    {"Label36", 2, "Temperatur Seilkern (TB 601):", "temperature conductor core (TB 601):", false},
    {"Label62", 1, "A", "A", fest},
    {"Label62", 3, "A", "A", fest},
    {"Label62", 4, "A", "A", fest},
    {"Label62", 5, "A", "A", fest},
    {"Label62", 2, "°C", "°C", fest},
    {"Label62", 24, "°C", "°C", fest},
    {"Frame4", -1, "Wärmebilanz-Gleichung Einzelleiter:", "heat balance equation - single conductor:", false},
    {"Frame3", -1, "Windgeschwindigkeit- / Leitertemperatur- / Strom-Tabelle",
     "wind speed- / conductor temperature- / current - table", false},
    {"Command5", -1, "Berechnen", "Calculate", false},
    {"Label37", 49, "Seiltemperatur :", "Seiltemperatur :", fest},
    {"Label63", 0, "bis:", "to:", false},
    {"Label64", 2, "Schrittweite:", "step:", false},
    {"Label39", -1, "°C", "°C", fest},
    {"Label65", 3, "°C", "°C", false},
    {"Label71", -1, "Seil- Temperatur          (°C)", "conductor temperature          (°C)", false},
    {"Label66", 0, "Windgeschwindigkeit (m/s)", "wind speed (m/s)", false},
    {"Label66", 1, "Cigre TB 601 / Cigre TB 207 / Webs / Kirn", "Cigre TB 601 / Cigre TB 207 / Webs / Kirn", fest},
    {"Label90", -1, "Azimut:", "azimut:", false},
    {"Label88", -1, "Iterationschritte:", "iteration steps", false},
    {"Label94", -1, "Winkel Wind / Leiter:", "angle Wind / Conductor:", false},
    {"Label96", -1, "Wind _I_ Leiter:", "wind _I_ conductor:", false},
    {"Label92", -1, "Meßwert Stromstärke:", "measured value current:", false},
    {"Label93", -1, "Meßwert Leiter-Temperatur:", "measured value conductor temperature:", false},
    {"Label86", -1, "-", "-", false},
    {"Label73", -1, "-", "-", false},
    {"Label95", -1, "-", "-", false},
    {"Label98", -1, "-", "-", false},
    {"Command2", 0, "Speichern in Schnellzugriff-Tabelle", "Save in Quick-Access-Table", false},
    {"Command6", -1, "Graphische Darstellung", "Diagram Steady-State-Calculation ", false},
    {"Befehl6", -1, "Ausdruck: Stromstärkeberechnung +&Tabelle", "Print: Calculation + table", false},

    // ---- tab 3 ----
    {"Label1", 41, "Ausgangszustand:", "Starting situation:", false},
    {"Label1", 42,
     "Als Ausgangszustand wird der aktuell berechnete statische Zustand nach Cigre angenommen, das Seil befindet sich "
     "zum Zeitpunkt t0 = 0 sec im thermischen Gleichgewicht.",
     "The calculated Steady-State by Cigré is assumed as starting situation, the conductor is at time t0 = 0 sec in "
     "thermal equilibrium.",
     false},
    {"Label1", 53, "Stromstärke des Einzel-Leiteres im Ausgangszustand:",
     "current of single conductor at starting situation:", false},
    {"Label1", 54, "Leitertemperatur im Ausgangszustand:", "conductor temperature at starting situation:", false},
    {"Label1", 44, "Zustandsänderung 1:", "change-of-state 1:", false},
    {"Label1", 43, "Zustandsänderung 2:", "change-of-state 2:", false},
    {"Label1", 45, "Zustandsänderung 3:", "change-of-state 3:", false},
    {"Label1", 46, "Zustandsänderung 4:", "change-of-state 4:", false},
    {"Label1", 47, "Zustandsänderung 5:", "change-of-state 5:", false},
    {"Label1", 48, "Zustandsänderung 6:", "change-of-state 6:", false},
    {"Option3", 1, "Stromstärke neu:", "current (new):", false},
    {"Option4", 1, "Stromstärke neu:", "current (new):", false},
    {"Option5", 1, "Stromstärke neu:", "Current (new):", false},
    {"Option6", 1, "Stromstärke neu:", "current (new):", false},
    {"Option7", 1, "Stromstärke neu:", "current (new):", false},
    {"Option8", 1, "Stromstärke neu:", "current (new):", false},
    {"Option3", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option4", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option5", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option6", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option7", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option8", 2, "Temperatur neu:", "temperature (new):", false},
    {"Option3", 3, "Zeitdauer:", "period:", false},
    {"Option4", 3, "Zeitdauer:", "period:", false},
    {"Option5", 3, "Zeitdauer:", "period:", false},
    {"Option6", 3, "Zeitdauer:", "period:", false},
    {"Option7", 3, "Zeitdauer:", "period:", false},
    {"Option8", 3, "Zeitdauer:", "period:", false},
    {"Label61", 3, "A", "A", fest},
    {"Label61", 2, "A", "A", fest},
    {"Label61", 4, "A", "A", fest},
    {"Label61", 5, "A", "A", fest},
    {"Label61", 6, "A", "A", fest},
    {"Label61", 7, "A", "A", fest},
    {"Label62", 10, "°C", "°C", fest},
    {"Label62", 7, "°C", "°C", fest},
    {"Label62", 13, "°C", "°C", fest},
    {"Label62", 16, "°C", "°C", fest},
    {"Label62", 19, "°C", "°C", fest},
    {"Label62", 22, "°C", "°C", fest},
    {"Label62", 9, "min", "min", fest},
    {"Label62", 6, "min", "min", fest},
    {"Label62", 12, "min", "min", fest},
    {"Label62", 15, "min", "min", fest},
    {"Label62", 20, "min", "min", fest},
    {"Label62", 23, "min", "min", fest},
    {"Label62", 11, "sec", "sec", fest},
    {"Label62", 8, "sec", "sec", fest},
    {"Label62", 14, "sec", "sec", fest},
    {"Label62", 17, "sec", "sec", fest},
    {"Label62", 18, "sec", "sec", fest},
    {"Label62", 21, "sec", "sec", fest},
    {"Command13", 1, "-", "-", fest},
    {"Command13", 2, "-", "-", fest},
    {"Command13", 3, "-", "-", fest},
    {"Command13", 4, "-", "-", fest},
    {"Command13", 5, "-", "-", fest},
    {"Command13", 6, "-", "-", fest},
    {"Label18", 1, "t 0-1 =", "t 0-1 =", fest},
    {"Label18", 2, "t 0-2 =", "t 0-2 =", fest},
    {"Label18", 3, "t 0-3 =", "t 0-3 =", fest},
    {"Label18", 4, "t 0-4 =", "t 0-4 =", fest},
    {"Label18", 5, "t 0-5 =", "t 0-5 =", fest},
    {"Label18", 6, "t 0-6 =", "t 0-6 =", fest},
    {"Command12", -1, "Zustandsänderungen berechnen", "Run Unsteady-State-Calculation", false},
    {"Command2", 1, "Speichern in Schnellzugriff-Tabelle", "Save in Quick-Access-Table", false},
    {"Command11", -1, "Graphische Darstellung", "Diagram Unsteady-State-Calculation ", false},
    {"Command14", -1, "Ausdruck: Ergebnisse Zustandsänderung", "Print", false},
    {"Label1", 55,
     "Es erfolgte eine Eingabeänderung, die angezeigten Zustandsänderungen sind daher nicht mehr aktuell, bitte neu "
     "berechnen !",
     "There has been a change of input data, please run a new Unsteady-State-Calculation !", false},
    {"Label1", 59,
     "Achtung: Transiente Berechnung ohne Berücksichtigung des Temperaturkoeffizienten der Wärmekapazität !",
     "Attention: The Unsteady-State-Calculation runs without consideration of the heat capacity temperature "
     "coeffizient !",
     false},

    // ---- menus ----
    {"mDatei", -1, "Datei", "File", false},
    {"mneu", -1, "Neu", "New", false},
    {"mtrenn11", -1, "-", "-", fest},
    {"mOeffnendatenbank", -1, "Öffnen (Access-Datenbankformat *.mdb)...", "Open (Access database format *.mdb)...",
     false},
    {"mSpeicherndatenbank", -1, "Speichern (Access-Datenbankformat *.mdb)", "Save (Access database format *.mdb)...",
     false},
    {"mbestehendeDatenbank", -1, "in bestehender Datenbank...", "in existing database...", false},
    {"mneueDatenbank", -1, "in neuer Datenbank...", "in new database...", false},
    {"mtrenn12", -1, "-", "-", fest},
    {"mZurueck", -1, "Zurück", "Back", false},
    {"mMeßwertaufnahme", -1, "Meßwertaufnahme", "Measuring window", false},
    {"mEinstellungen", -1, "Einstellungen", "Settings", false},
    {"mVerzeichnispfad", -1, "Verzeichnispfad der Seildatenbank festlegen...",
     "Specify path for conductor database (Q-LIM)... ", false},
    {"mVerzeichnispfad_berech", -1, "Verzeichnispfad der &Berechnungsdaten festlegen...",
     "Specify path for calculation tables... ", false},
    {"mVerzeichnispfad_worstc", -1, "Verzeichnispfad der &Schnellzugriff-Tabelle festlegen...",
     "Specify path for quick-access-table... ", false},
    {"mtrenn32", -1, "-", "-", fest},
    {"mBerechnungs_e", -1, "Berechnungs- u. Anzeige-Einstellungen festlegen...",
     "Specify calculation- and display-settings...", false},
    {"mtrenn121", -1, "-", "-", fest},
    {"mDruckvorschau", -1, "Druckvorschau", "Print preview", false},
    {"mDruckvorschau_ein", -1, "Ein", "On", false},
    {"mDruckvorschau_aus", -1, "Aus", "Off", false},
    {"mtrenn52", -1, "-", "-", fest},
    {"mProgrammstart", -1, "Programmstart", "Program start", false},
    {"mstart_startfenster", -1, "Startfenster", "Starting window", false},
    {"mstartMesswertaufnahme", -1, "Fenster &Meßwertaufnahme", "Measuring window", false},
    {"mlanguage", -1, "Sprache", "Language", false},
    {"mlanguageUserinterface", -1, "Ben&utzeroberfläche", "Screen", false},
    {"m_userinterface_english", -1, "Englisch", "English", false},
    {"m_userinterface_german", -1, "Deutsch", "German", false},
    {"mlanguage_print", -1, "Aus&druck", "Printer", false},
    {"m_printer_english", -1, "Englisch", "English", false},
    {"m_printer_german", -1, "Deutsch", "German", false},
    {"m_sprachwahlprogrammstart", -1, "Sprachaus&wahl bei Programmstart anzeigen",
     "Show dialog for language choice when program starts", false},
    {"Mhilfe", -1, "Hilfe", "Help", false},
    {"muserbook", -1, "Ben&utzerhandbuch (PDF)", "User &manual (PDF)", false},
    {"mquicktutorial", -1, "Kurz&anleitung (PDF)", "Quick &tutorial (PDF)", false},
    {"mshortdescription", -1, "Kurz&beschreibung (PDF)", "Short &description (PDF)", false},
    {"mtrenn43", -1, "-", "-", fest},
    {"mInfo1", -1, "Info...", "Info...", false},
    {"mBeenden", -1, "Beenden", "Exit", false},
};

// Rewrites every caption that depends on the language: the bundle list, the window title, all
// non-fest table rows, the conductor type and shape, the wire or wall label and the tab titles.
// Captions that hold results are kept or passed to the methods that write them. This method sets
// only texts and the list row. Which conductor-tab rows are visible is left to
// M01_Ergebnisfelder_anzeigen.
void Form1::Beschriftung_setzen() {
    // LangId 1 means German and 2 English. Any other value, 0 or 3 for instance, returns at once
    // and leaves every control as it was.
    if (LangId != 1 && LangId != 2) return;
    // Since every other value has already returned, false here always means German.
    const bool en = LangId == 2;
    // Used for the pair arrays and pairs above. The row loop reads b.en and b.de itself, because a
    // Beschriftung row is a different type from a Zweisprachig pair.
    auto text = [en](const Zweisprachig& z) { return en ? z.en : z.de; };

    // Without clearing, the eight new rows would be appended to the eight of the previous
    // language, leaving sixteen rows, and row i would no longer mean i + 1 sub-conductors.
    Combo3.Clear();
    // The item data equals the row index, so it also equals Anzahl_Teilleiter - 1 for the row that
    // matches.
    for (int i = 0; i < 8; ++i) Combo3.AddItem(text(Combo3_Beschriftung[i]), i);
    // A count outside 1 to 8, such as 0 or 9, is written back as 1. This keeps the row index
    // passed to SetListIndex between 0 and 7, and the rest of the program then sees the same
    // corrected count.
    if (Anzahl_Teilleiter < 1 || Anzahl_Teilleiter > 8) Anzahl_Teilleiter = 1;
    // Clear() left no row chosen, so this always runs the list's handler.
    Combo3.SetListIndex(Anzahl_Teilleiter - 1);

    // The window title comes from Programmtitel2 and has no language pair in this file.
    SetCaption(Programmtitel2);
    // Records whether either start-state label held a value. The start state is then written once
    // after the loop, instead of once for each label.
    bool startzustand = false;
    // The rows are visited in table order: tab 0 to tab 3, then the menus.
    for (const Beschriftung& b : Beschriftungen) {
        // Fixed rows are skipped before Get is called, so their controls are never looked up here.
        if (b.fest) continue;
        // The control is found by the row's name and index. Index -1 is used for rows that name a
        // single control rather than an element of a numbered set.
        ui::Control& c = Get<ui::Control>(b.name, b.index);
        // The start-state labels are left alone here. Writing their design text would erase the
        // values shown from the last transient run.
        if (Haelt_Startzustand(b, c)) {
            // Set once for either label, so one call after the loop rewrites both.
            startzustand = true;
            continue;
        }
        // The four steady-result details keep whatever they show, whether a result or the "-" set
        // earlier.
        if (Haelt_Ergebnisdetail(b, c)) continue;
        // Every other non-fest row gets its design text in the chosen language, replacing any
        // earlier caption.
        c.SetCaption(en ? b.en : b.de);
    }
    // A start state shown is written anew in the new language.
    if (startzustand) M01_Startzustand_anzeigen();
    // The table's headings name the quantity its rows hold, not the design's temperature.
    Form1_Ergebnisfall_beschriften(*this);
    // A table made stays named on the print button until the next table or tab change.
    Tabellenbefehl_beschriften(*this);

    // Types 0 and below show the undefined text, and 1 to 4 index Leiterart directly. For example,
    // type 2 in English shows "bimetallic steel-cored conductor (e.g. ACSR)". A type above 4
    // matches neither branch, so Label3 keeps its previous caption.
    if (conductor_type <= 0) Label3.SetCaption(text(Leiterart[0]));
    else if (conductor_type <= 4) Label3.SetCaption(text(Leiterart[conductor_type]));
    // Shapes 0 and below show the undefined text, and 1 or 2 index Leiteroberflaeche. A shape
    // above 2 leaves Label45 as it was.
    if (conductor_shape <= 0) Label45.SetCaption(text(Leiteroberflaeche[0]));
    else if (conductor_shape <= 2) Label45.SetCaption(text(Leiteroberflaeche[conductor_shape]));
    // Only a flag of exactly 1 selects the wall thickness. Any other value, 0 or 2 included, shows
    // the wire diameter.
    Label2(13).SetCaption(text(rechnung_TBB_merker == 1 ? Wandstaerke : Drahtdurchmesser));

    // Tab i gets entry i of Registerkarten. The count of 4 matches the size of the array.
    for (int i = 0; i < 4; ++i) SSTab1.SetTabCaption(i, text(Registerkarten[i]));
}

// Writes the design texts back into Label1(53) and Label1(54). The start-state test then finds
// design text there, so the next caption run translates these labels again instead of keeping
// them. Unlike the caption method, this does not check LangId: any value other than 2 gives the
// German text.
void Form1::Startzustand_zuruecknehmen() {
    // The texts are taken from the Beschriftungen rows themselves rather than written out again,
    // so this method and the caption table always show the same design text.
    for (const Beschriftung& b : Beschriftungen)
        if (std::string_view(b.name) == "Label1" && (b.index == 53 || b.index == 54))
            Label1(b.index).SetCaption(LangId == 2 ? b.en : b.de);
}
