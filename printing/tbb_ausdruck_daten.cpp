// Layout and texts of the busbar printout (page 1 and the table pages).
#include "printing/tbb_ausdruck_daten.h"

#include "frame/mod01.h"

namespace druck::schiene {

// Site block, x 900 to 5750 and y 2500 to 3500. The first entry, flagged true, spans the block
// from corner to corner. The rule at 2900 closes the heading row and the rule at 3200 splits the
// two value rows. The vertical at 4200 divides the labels from the values, which the first routine
// posts at x 4400.
const std::vector<Strich> Geographie_Striche = {
    {900, 2500, 5750, 3500, true, 3},
    {900, 2900, 5750, 2900, false, 3},
    {900, 3200, 5750, 3200, false, 1},
    {4200, 2900, 4200, 3500, false, 1},
};

// The label heights fall inside the rows above: 2750 in the heading row, 3080 and 3380 in the
// value rows. Only the heading is bold.
const std::vector<Beschriftung> Geographie_Labels = {
    {1100, 2750, 8, true, "Geographische Angaben", "geographical data"},
    {1100, 3080, 8, false, "Höhe der Freileitung / Anlage über N.N.:", "altitude above sea level:"},
    {1100, 3380, 8, false, "Winkel zw. Leiter- u. Nordrichtung:", "conductor angle relative to north:"},
};

// Ambient block: the right-hand twin of the site block at the same heights (x 5950 to 10800). It
// has four value rows of 300 down to 4100, and its values stand right of x 9200.
const std::vector<Strich> Umgebung_Striche = {
    {5950, 2500, 10800, 4100, true, 3}, {5950, 2900, 10800, 2900, false, 3}, {5950, 3200, 10800, 3200, false, 1},
    {5950, 3500, 10800, 3500, false, 1}, {5950, 3800, 10800, 3800, false, 1}, {9200, 2900, 9200, 4100, false, 1},
};

const std::vector<Beschriftung> Umgebung_Labels = {
    {6150, 2750, 8, true, "Angaben zur Umgebung", "ambient data"},
    {6150, 3080, 8, false, "Windgeschwindigkeit:", "wind speed:"},
    {6150, 3380, 8, false, "Winkel zw. Wind- u. Nordrichtung:", "wind angle relative to north:"},
    {6150, 3680, 8, false, "Umgebungstemperatur:", "ambient temperature:"},
    {6150, 3980, 8, false, "Globalstrahlung:", "solar heating:"},
};

// Load block: four rows of 300 from 5100 to 6300. The verticals at 4200 and 5850 run the whole
// height. The vertical at 8600 runs only in the first row, where the bundle value stands at 8800.
// The vertical at 9200 runs only in rows two to four, where Lastwert posts its single value at
// 9400.
const std::vector<Strich> Last_Striche = {
    {900, 5100, 10800, 6300, true, 3},  {900, 5400, 10800, 5400, false, 1}, {900, 5700, 10800, 5700, false, 1},
    {900, 6000, 10800, 6000, false, 1}, {4200, 5100, 4200, 6300, false, 1}, {5850, 5100, 5850, 6300, false, 1},
    {8600, 5100, 8600, 5400, false, 1}, {9200, 5400, 9200, 6300, false, 1},
};

// Index order matters: the first routine draws entries 0 to 2 one by one between their values,
// then entries 3 to 5 in a loop.
const std::vector<Beschriftung> Last_Labels = {
    {1100, 5250, 8, false, "Emissionsverhältnis:", "emissivity:"},
    {1100, 5550, 8, false, "Absorptionsverhältnis:", "absorptivity:"},
    {6150, 5250, 8, false, "Anzahl Teilleiter:", "number of conductors:"},
    {6150, 5550, 8, false, "Stromstärke (Teilleiter):", "amperage (single conductor):"},
    {6150, 5850, 8, false, "Stromstärke:", "amperage:"},
    {6150, 6150, 8, false, "Leitertemperatur:", "conductor temperature:"},
};

namespace {
// Outer box from y 10600 to 14900 with a heavy rule at 11000 under the heading, then thin rules
// every 300 from 11300 to 14600, twelve in all.
std::vector<Strich> Leitergitter() {
    std::vector<Strich> t = {{900, 10600, 10800, 14900, true, 3}, {900, 11000, 10800, 11000, false, 3}};
    for (int y = 11300; y <= 14600; y += 300) t.push_back({900, y, 10800, y, false, 1});
    // Each column rule spans only the rows that need it. 3500 runs everywhere except 12800 to
    // 13100, the full-width material heading row. 5500 and 7000 open the right-hand fields from
    // 11600. 8900 and 9800 frame the month label in the row from 11900. 8500 bounds the rating
    // values in the two rows from 12200.
    const Strich senkrecht[] = {
        {3500, 11000, 3500, 12800, false, 1}, {3500, 13100, 3500, 14900, false, 1},
        {5500, 11600, 5500, 12800, false, 1}, {7000, 11600, 7000, 12200, false, 1},
        {8900, 11900, 8900, 12200, false, 1}, {9800, 11900, 9800, 12200, false, 1},
        {8500, 12200, 8500, 12800, false, 1},
    };
    t.insert(t.end(), std::begin(senkrecht), std::end(senkrecht));
    return t;
}
}  // namespace

// Leiterdaten also passes this grid to Feld_im_Gitter to find each text's field.
const std::vector<Strich> Leiter_Striche = Leitergitter();

// Conductor block labels (items 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19, 21, 22, 24, 25, 27).
const std::vector<Beschriftung> Leiter_Labels = {
    {1100, 10850, 8, true, "Leiterdaten", "conductor data"},
    {1100, 11150, 8, false, "Leiterart:", "conductor type:"},
    {1100, 11450, 8, false, "Leiteroberfläche:", "conductor shape:"},
    {1100, 11750, 8, false, "Bezeichnung 1:", "identificator 1:"},
    {5600, 11750, 8, false, "Norm:", "standard:"},
    {1100, 12050, 8, false, "Bezeichnung 2:", "identificator 2:"},
    {5600, 12050, 8, false, "gültig ab (Jahr):", "valid since (year):"},
    {9000, 12050, 8, false, "Monat:", "month:"},
    {1100, 12350, 8, false, "Querschnittsfläche:", "total cross section area:"},
    {4500, 12350, 8, false, "mm^2", "mm^2"},
    {1100, 12650, 8, false, "Durchmesser:", "conductor diameter:"},
    {4500, 12650, 8, false, "mm", "mm"},
    {5600, 12350, 8, false, "Dauerstrombelastbarkeit:", "cont. current carrying capacity:"},
    {9500, 12350, 8, false, " A", " A"},
    {5600, 12650, 8, false, "bei max. Leitertemperatur:", "at max. conductor temperature:"},
    {9500, 12650, 8, false, "°C", "°C"},
};

// Material block labels and units (items 28, 29, 31, 32, 34, ... 46).
const std::vector<Beschriftung> Material_Labels = {
    {1100, 12950, 8, true, "Leitermaterial-Daten", "conductor layer data"},
    {1100, 13250, 8, false, "Wandstärke:", "wall thickness:"},
    {4500, 13250, 8, false, "mm", "mm"},
    {1100, 13550, 8, false, "Materialdichte:", "density of material:"},
    {4500, 13550, 8, false, "kg / m^3", "kg / m^3"},
    {1100, 13850, 8, false, "spez. Wärmekapazität:", "heat capacity:"},
    {4500, 13850, 8, false, "J / kg * K", "J / kg * K"},
    {1100, 14150, 8, false, "T.-Koeffizient Wärmekapazität:", "temp.-coeff. heat capacity:"},
    {4500, 14150, 8, false, kEinheit_beta_Waermekapazitaet, kEinheit_beta_Waermekapazitaet},
    {1100, 14450, 8, false, "DC-Resistivität:", "DC-Resistivity at 20°C :"},
    {4500, 14450, 8, false, "nOhm * m", "nOhm * m"},
    {1100, 14750, 8, false, "T-Koeff. DC-Resistivität:", "temp. coeff. DC-resistivity:"},
    {4500, 14750, 8, false, "10^-3 / K", "10^-3 / K"},
};

// Indexed by conductor_type. Codetext prints entry 0 for code 0 and nothing for codes outside 0 to
// 4.
const Zweisprachig Leiterart[5] = {
    {"Leiterart ist nicht definiert", "conductor type not defined"},
    {"Homogener, mono-metallischer Leiter aus nichtmagnetischem Werkstoff ( Bsp. AL1 - AL7 - Seile )",
     "homogenous, monometallic, non ferrous conductor ( e.g. AL1 - AL7)"},
    {"Verbundleiter mit Kern aus magnetischen Material /Stahl  ( Bsp. Al/St , ACSR)",
     "composite core conductor withe ferrous core (e.g. ACSR)"},
    {"Kreisring-Stromschiene", "tubular busbar"},
    {"Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR , ACCC)",
     "composite core conductor with non ferrous core (e.g. ACCR / ACCC)"},
};

const Zweisprachig Leiteroberflaeche[3] = {
    {"Art der Leiteroberfläche nicht definiert", "conductor shape is not defined"},
    {"Leiterseil mit  Runddrähten in der äußeren Lage", "conductor with round wires in outer strand"},
    {"Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage",
     "busbar or conductor with smooth shape in outer strand"},
};

// Indexed directly by Anzahl_Teilleiter. Both readers in the shown code check 1 to 8 before
// indexing, so the empty entry 0 is never read.
const Zweisprachig Buendelwort[9] = {
    {"", ""},
    {"Einzel-Leiter", "single conductor"},
    {"Doppel-Leiter", "2-conductor-bundle"},
    {"3er-Leiter", "3-conductor-bundle"},
    {"4er-Leiter", "4-conductor-bundle"},
    {"5er-Leiter", "5-conductor-bundle"},
    {"6er-Leiter", "6-conductor-bundle"},
    {"7er-Leiter", "7-conductor-bundle"},
    {"8er-Leiter", "8-conductor-bundle"},
};

// Example: two sub-conductors in English with strom_gesucht true give "2-conductor-bundle is".
// German gives "Doppel-Leiter" with no suffix. A count of 0, 9 or a negative count gives an empty
// string.
std::string Buendelwort_Ergebnis(bool strom_gesucht) {
    if (Anzahl_Teilleiter < 1 || Anzahl_Teilleiter > 8) return {};
    const Zweisprachig& w = Buendelwort[Anzahl_Teilleiter];
    if (Deutsch()) return w.de;
    return strom_gesucht ? std::string(w.en) + " is" : w.en;
}

namespace {
// Title box from y 450 to 900 and table frame from 1100 to 14500. Heavy rules at 1500 and 2100
// bound the head, a heavy rule at x 2400 closes the row-head column, and a thin rule at 1800 runs
// across the columns.
std::vector<Strich> Tabellenkopf() {
    std::vector<Strich> t = {
        {900, 450, 10800, 900, true, 3},    {900, 1100, 10800, 14500, true, 3}, {900, 1500, 10800, 1500, false, 3},
        {900, 2100, 10800, 2100, false, 3}, {2400, 1500, 2400, 2100, false, 3}, {2400, 1800, 10800, 1800, false, 1},
    };
    // Separators at 3800, 5200, 6600, 8000 and 9400 split 2400 to 10800 into six columns of 1400,
    // the same grid Zelle_drucken uses for columns 0 to 5.
    for (int x = 3800; x <= 9400; x += 1400) t.push_back({x, 1800, x, 2100, false, 1});
    return t;
}
// One row, 2100 to 2500, relative to the row's origin: the bottom rule, a row-head rule of width
// 2, and the same five separators.
std::vector<Strich> Tabellenzeile() {
    std::vector<Strich> t = {{900, 2500, 10800, 2500, false, 1}, {2400, 2100, 2400, 2500, false, 2}};
    for (int x = 3800; x <= 9400; x += 1400) t.push_back({x, 2100, x, 2500, false, 1});
    return t;
}
}  // namespace

const std::vector<Strich> Tabelle_Kopf_Striche = Tabellenkopf();
const std::vector<Strich> Tabelle_Zeile_Striche = Tabellenzeile();

}  // namespace druck::schiene
