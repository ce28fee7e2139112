// Layout and texts of page 1 of the overhead-conductor printout.
#include "printing/fl_ausdruck_daten.h"

#include <algorithm>
#include <cmath>

#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/einpassen.h"
#include "printing/tbb_ausdruck_daten.h"

namespace druck::freileitung {

// Tells whether an entry whose condition is b gets printed, from the calculation flags at the time
// of the call. Kirn and Webs need their own flag at 1, Cigre needs either the TB 601 or the TB 207
// flag at 1, and Kern needs conductor_type 2 or 4.
bool Erfuellt(Bedingung b) {
    switch (b) {
        case Bedingung::Immer: return true;
        case Bedingung::Kirn: return rechnung_kirn_merker == 1;
        case Bedingung::Webs: return rechnung_webs_merker == 1;
        case Bedingung::Cigre: return rechnung_cigre601_merker == 1 || rechnung_cigre207_merker == 1;
        case Bedingung::Kern: return conductor_type == 2 || conductor_type == 4;
    }
    // Reached only for a value of b outside the listed cases; an entry with such a condition is
    // not printed.
    return false;
}

namespace {

// Items closer than half a grid row share a row.
constexpr int kHalbe_Zeile = 150;

// Where the next item of the item's row begins, when it is printed.
int Naechster_Posten(const Eintrag& e, const std::vector<Eintrag>& block) {
    // The limit returned when no printed item lies to the right of e in its row, so e's field is
    // then bounded only by the grid.
    int ende = 32767;
    for (const Eintrag& n : block)
        if (n.x > e.x && std::abs(n.y - e.y) < kHalbe_Zeile && Erfuellt(n.bedingung)) ende = std::min(ende, n.x);
    return ende;
}

}  // namespace

// Draws one entry at size 8 in the field that Feld_im_Gitter takes from the grid and from the next
// item in the row. block should be the list e comes from, because only its entries are checked as
// neighbours. Entries whose condition fails are skipped before any text is built, so their value
// callbacks are never run.
void Zeichnen(draw::Surface& s, const Eintrag& e, const std::vector<Eintrag>& block, const std::vector<Strich>& gitter) {
    if (!Erfuellt(e.bedingung)) return;
    // The text comes from the callback when there is one. Otherwise it is the German and English
    // pair chosen by Text, or de alone when en is null, as for units such as "mm" or "Hz".
    const std::string text = e.wert ? e.wert() : (e.en ? Text(e.de, e.en) : e.de);
    Posten_im_Feld(s, e.x, e.y, 8, e.fett, text, Feld_im_Gitter(e.x, e.y, gitter, Naechster_Posten(e, block)));
}

// Zero and negative values print as "-". For example, a Feldlaenge of 0 gives "-" and 120 gives
// "120" with the pattern "####0".
std::string Wert_oder_Strich(double wert, const char* muster) { return wert > 0 ? vb::Format(wert, muster) : "-"; }
// Same rule as Wert_oder_Strich, formatted through FormatSingle; used for the float inputs such as
// DCR_20 and the AC resistances.
std::string Single_oder_Strich(double wert, const char* muster) {
    return wert > 0 ? vb::FormatSingle(wert, muster) : "-";
}

namespace {

using B = Bedingung;

// Longitudes that round to 0 print as missing (a half rounds to the even neighbour).
std::string Laengengrad() {
    // Traced with a half rounding to the even neighbour: 0.5 and -0.3 both round to 0 and print
    // "-". 1.5 rounds to 2, so it prints as "1.5".
    return std::nearbyint(geo_laeng) != 0 ? vb::Format(geo_laeng, "###0.0#") : "-";
}

// Two-digit day and month, two blanks, then two-digit hours and minutes, with no year. For
// example, Tag 5, Monat 7, Stunden 9 and Minuten 3 give "05.07  09:03".
std::string Datum_Uhrzeit() {
    return vb::Format(Tag, "00") + "." + vb::Format(Monat, "00") + "  " + vb::Format(Stunden, "00") + ":" +
           vb::Format(Minuten, "00");
}

// The grid of the input block. The entry flagged true spans its corners (900, 2400) and (10800,
// 6000). The weight-3 rules at 2700 and 4500/4800 close the heading row and the lower sections.
std::vector<Strich> Eingabegitter() {
    std::vector<Strich> t = {
        {900, 2400, 10800, 6000, true, 3},
        {900, 2700, 10800, 2700, false, 3},
        {900, 4500, 6000, 4500, false, 3},
        {6000, 4800, 10800, 4800, false, 3},
    };
    // Ten thin rules, from 3000 to 5700 in steps of 300. The entries' y values fall midway between
    // them: 2850 lies between 2700 and 3000. This is why kHalbe_Zeile is 150.
    for (int y = 3000; y <= 5700; y += 300) t.push_back({900, y, 10800, y, false, 1});
    // Splits the left half into labels, which start at 1100, and values, which start at 4400.
    t.push_back({4200, 2700, 4200, 6000, false, 1});
    // The heavy rule between the left and right halves; the right labels start at 6200.
    t.push_back({6000, 2700, 6000, 6000, false, 3});
    // Splits the right half into labels and values, which start at 9300.
    t.push_back({9100, 2700, 9100, 6000, false, 1});
    return t;
}

// The conductor grid, built like the input grid. Two blocks are flagged true: 6200 to 10700 for
// conductor and resistance data, and 10700 to 14900 for layer and core data. Weight-3 rules close
// the heading rows and the sections.
std::vector<Strich> Leitergitter() {
    std::vector<Strich> t = {
        {900, 6200, 10800, 10700, true, 3}, {900, 7100, 10800, 7100, false, 3},  {900, 8000, 10800, 8000, false, 3},
        {900, 10700, 10800, 14900, true, 3}, {900, 11000, 10800, 11000, false, 3}, {900, 14000, 10800, 14000, false, 3},
        {900, 6500, 10800, 6500, false, 3},
    };
    // Thin rules every 300 twips from 6800 to 14600, 27 in all, giving each row of the entry lists
    // (6650, 6950 and so on) its band.
    for (int y = 6800; y <= 14600; y += 300) t.push_back({900, y, 10800, y, false, 1});
    // Each vertical rule covers only the rows whose columns it separates. 2800 stands before the
    // values at 3100 in rows 6500 to 7700. 6900 stands before "Norm" at 7000 in the row at 6650.
    // 7700, 8800 and 9800 stand before the year at 8100, "Monat:" at 9000 and the month at 10200
    // in the row at 6950.
    const Strich senkrecht[] = {
        {2800, 6500, 2800, 7700, false, 1},   {4200, 7700, 4200, 10700, false, 1}, {4200, 11000, 4200, 14000, false, 1},
        {6000, 6500, 6000, 7100, false, 1},   {6000, 7700, 6000, 8600, false, 1},  {6000, 10700, 6000, 14000, false, 1},
        {9100, 7700, 9100, 8300, false, 1},   {9100, 8600, 9100, 10700, false, 1}, {9100, 11000, 9100, 14900, false, 1},
        {6900, 6500, 6900, 6800, false, 1},   {7700, 6800, 7700, 7100, false, 1},  {8800, 6800, 8800, 7100, false, 1},
        {9800, 6800, 9800, 7100, false, 1},
    };
    t.insert(t.end(), std::begin(senkrecht), std::end(senkrecht));
    return t;
}

// A code outside the known ones prints no text in the value column.
std::string Codetext(const schiene::Zweisprachig* texte, int anzahl, int code) {
    // A code outside 0..anzahl-1 gives an empty string. For example, conductor_shape 3 with the
    // three texts below prints nothing.
    if (code < 0 || code >= anzahl) return {};
    return Text(texte[code].de, texte[code].en);
}

// Indexed by conductor_shape through Codetext, where index 0 is the undefined shape. The count 3
// given at the call must equal this array's length.
const schiene::Zweisprachig Leiteroberflaeche[3] = {
    {"Art der Leiteroberfläche nicht definiert", "conductor shape is not defined"},
    {"Leiterseil mit  Runddrähten in der äußeren Lage", "conductor with round wires in outer strand"},
    {"Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)",
     "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)"},
};

// The resistance model: the six AC pairs only where Cigre TB 601 uses them.
std::string Widerstandsmodell() {
    // The AC sentence prints only when Cigre TB 601 is on with option 2. With TB 601 on and an
    // option other than 1 or 2, the error text prints. In all other cases the DC sentence prints.
    // Traces: 601 on with option 3 gives the error, and 601 off with option 3 gives the DC
    // sentence.
    if (rechnung_cigre601_merker == 1 && ACDC_R_Option_Merker == 2)
        return Text("Berechnung mit AC-Widerständen", "calculation done with AC resistances");
    if (rechnung_cigre601_merker == 1 && ACDC_R_Option_Merker != 1) return "Error ACDC_R_Option_Merker";
    return Text("Berechnung mit DC-Widerstand u. T-Koeffizienten", "calculation done with DC resistance & temp.-coeff.");
}

// A template, so each index becomes a captureless function that fits the table of std::string
// (*)() below and an entry's callback. N must be 0 to 5. The address table is read at call time,
// so the current value prints.
template <int N>
std::string AC_Wert() {
    const float* w[] = {&ACR1, &ACR2, &ACR3, &ACR4, &ACR5, &ACR6};
    // A resistance of 0 prints "-".
    return Single_oder_Strich(*w[N], "#0.00###");
}
template <int N>
std::string AC_Temperatur() {
    // Same scheme for the temperatures paired with the six AC resistances; 0 °C prints "-".
    const float* w[] = {&TACR1, &TACR2, &TACR3, &TACR4, &TACR5, &TACR6};
    return Single_oder_Strich(*w[N], "###0");
}

// The rows of the resistance section inside the conductor grid. There are two fixed rows at 8150
// and 8450, six AC rows at 8750 to 10250, and the continuous-current row at 10550, all 300 apart.
// The last fixed row's value at 6200 has no label and fills the right half with Widerstandsmodell.
std::vector<Eintrag> Widerstandszeilen() {
    std::vector<Eintrag> t = {
        {B::Immer, 1100, 8150, false, "DC -Widerstand bei 20°C:", "DC-resistance at 20°C:", nullptr},
        {B::Immer, 4400, 8150, true, nullptr, nullptr, [] { return Single_oder_Strich(DCR_20, "##0.0####"); }},
        {B::Immer, 5050, 8150, false, "Ohm / km", nullptr, nullptr},
        {B::Immer, 6200, 8150, false, "GMR-Geometrischer Ersatzradius:", "GMR-Geometric Mean Radius:", nullptr},
        {B::Immer, 9300, 8150, true, nullptr, nullptr, [] { return Single_oder_Strich(GMR, "##0.0####"); }},
        {B::Immer, 9950, 8150, false, "mm", nullptr, nullptr},
        {B::Immer, 1100, 8450, false, "Frequenz AC-Widerstände:", "frequency AC-resistances:", nullptr},
        {B::Immer, 4400, 8450, true, nullptr, nullptr, [] { return vb::Format(ACR_Frequenz_Qulim, "###0.0"); }},
        {B::Immer, 5050, 8450, false, "Hz", nullptr, nullptr},
        {B::Immer, 6200, 8450, true, nullptr, nullptr, Widerstandsmodell},
    };
    // de[n] and en[n] belong to the same row as acr[n] and tacr[n]; all four arrays must keep six
    // entries in the same order.
    const char* de[] = {"AC-Widerstand 1 (niedrigster Wert):",   "AC-Widerstand 2 (aufsteigender  Wert):",
                        "AC-Widerstand 3 (aufsteigender  Wert):", "AC-Widerstand 4 (aufsteigender  Wert):",
                        "AC-Widerstand 5 (aufsteigender  Wert):", "AC-Widerstand 6 (aufsteigender  Wert):"};
    const char* en[] = {"AC-resistance 1 (lowest value):",      "AC-resistance 2 (ascending  value):",
                        "AC-resistance 3 (ascending  value):",  "AC-resistance 4 (ascending  value):",
                        "AC-resistance 5 (ascending  value):",  "AC-resistance 6 (ascending  value):"};
    std::string (*acr[])() = {AC_Wert<0>, AC_Wert<1>, AC_Wert<2>, AC_Wert<3>, AC_Wert<4>, AC_Wert<5>};
    std::string (*tacr[])() = {AC_Temperatur<0>, AC_Temperatur<1>, AC_Temperatur<2>,
                               AC_Temperatur<3>, AC_Temperatur<4>, AC_Temperatur<5>};
    for (int n = 0; n < 6; ++n) {
        // n = 0 gives 8750 and n = 5 gives 10250, so the fixed row at 10550 continues the 300
        // step.
        const int y = 8750 + 300 * n;
        t.push_back({B::Immer, 1100, y, false, de[n], en[n], nullptr});
        t.push_back({B::Immer, 4400, y, true, nullptr, nullptr, acr[n]});
        t.push_back({B::Immer, 5050, y, false, "Ohm / km", nullptr, nullptr});
        t.push_back({B::Immer, 6200, y, false, "bei Leitertemperatur:", "at conductor temperature:", nullptr});
        t.push_back({B::Immer, 9300, y, true, nullptr, nullptr, tacr[n]});
        t.push_back({B::Immer, 9950, y, false, "°C", nullptr, nullptr});
    }
    // The maximum conductor temperature prints whenever it is not 0, negatives included, while the
    // current prints only above 0.
    const Eintrag dauerstrom[] = {
        {B::Immer, 1100, 10550, false, "Dauerstrombelastbarkeit:", "cont. current carrying capacity:", nullptr},
        {B::Immer, 4400, 10550, true, nullptr, nullptr,
         [] { return Single_oder_Strich(Dauerstrombelastbarkeit, "#####0"); }},
        {B::Immer, 5050, 10550, false, " A", nullptr, nullptr},
        {B::Immer, 6200, 10550, false, "bei max. Leitertemperatur:", "at max. conductor temperature:", nullptr},
        {B::Immer, 9300, 10550, true, nullptr, nullptr,
         [] { return Seiltemperatur_max != 0 ? vb::FormatSingle(Seiltemperatur_max, "##0.0") : std::string("-"); }},
        {B::Immer, 9950, 10550, false, "°C", nullptr, nullptr},
    };
    t.insert(t.end(), std::begin(dauerstrom), std::end(dauerstrom));
    return t;
}

}  // namespace

// Built once, during static initialisation of this file. The callbacks inside the entries read the
// input globals only when Zeichnen runs them, so each printout shows the current values.
const std::vector<Strich> Eingabe_Striche = Eingabegitter();

// The input block: left labels at 1100, values at 4400 and units at 5050; right labels at 6200,
// values at 9300 and units at 9950. Both angles add 180 to the stored value, so a stored 0 prints
// as 180. Kirn rows (span, height difference, ground temperature and albedo, cloudiness) and the
// Webs and Cigre rows disappear when their calculation is off, leaving their grid rows empty. The
// last three right rows carry labels only; this list has no value entries for them.
const std::vector<Eintrag> Eingabe_Eintraege = {
    {B::Immer, 1100, 2550, true, "Angaben zu: Geographie / Umgebung / Spannfeld / Leitung",
     "geographical data / ambient data / overhead line data", nullptr},
    {B::Immer, 1100, 2850, false, "Höhe der Freileitung / Anlage über N.N.:", "altitude above sea level:", nullptr},
    {B::Immer, 4400, 2850, true, nullptr, nullptr, [] { return vb::Format(Hoehe_ueber_NN, "####0"); }},
    {B::Immer, 5050, 2850, false, "m", nullptr, nullptr},
    {B::Immer, 1100, 3150, false, "Winkel zw. Leiter- u. Nordrichtung:", "conductor angle relative to north:", nullptr},
    {B::Immer, 4400, 3150, true, nullptr, nullptr, [] { return vb::Format(Winkel_S_S + 180, "##0"); }},
    {B::Immer, 5050, 3150, false, "°", nullptr, nullptr},
    {B::Immer, 1100, 3450, false, "geographischer Breitengrad:", "latitude:", nullptr},
    {B::Immer, 4400, 3450, true, nullptr, nullptr, [] { return vb::Format(geogr_Breite, "###0.0#"); }},
    {B::Immer, 5050, 3450, false, "°", nullptr, nullptr},
    {B::Immer, 1100, 3750, false, "geographischer Längengrad:", "longitude:", nullptr},
    {B::Immer, 4400, 3750, true, nullptr, nullptr, Laengengrad},
    {B::Immer, 5050, 3750, false, "°", nullptr, nullptr},
    {B::Immer, 1100, 4050, false, "Längengrad der örtlichen Standardzeit:", "longitude of local standard time:", nullptr},
    {B::Immer, 4400, 4050, true, nullptr, nullptr, [] { return vb::Format(geo_laeng_zeit, "###0.0#"); }},
    {B::Immer, 5050, 4050, false, "°", nullptr, nullptr},
    {B::Immer, 1100, 4350, false, "Datum u. Uhrzeit (TT.MM SS:mm)", "date and time (DD.MM hh:mm)", nullptr},
    {B::Immer, 4400, 4350, true, nullptr, nullptr, Datum_Uhrzeit},
    {B::Kirn, 1100, 4650, false, "Spannfeldlänge:", "span length:", nullptr},
    {B::Kirn, 4400, 4650, true, nullptr, nullptr, [] { return Wert_oder_Strich(Feldlaenge, "####0"); }},
    {B::Kirn, 5050, 4650, false, "m", nullptr, nullptr},
    {B::Kirn, 1100, 4950, false, "Höhendifferenz:", "difference of altitude:", nullptr},
    {B::Kirn, 4400, 4950, true, nullptr, nullptr, [] { return vb::Format(Hoehendifferenz, "###0"); }},
    {B::Kirn, 5050, 4950, false, "m", nullptr, nullptr},
    {B::Webs, 1100, 5250, false, "Netzfrequenz:", "frequency:", nullptr},
    {B::Webs, 4400, 5250, true, nullptr, nullptr, [] { return vb::Format(Netzfrequenz, "##0"); }},
    {B::Webs, 5050, 5250, false, "Hz", nullptr, nullptr},
    {B::Immer, 1100, 5550, false, "Emissionsverhältnis:", "emissivity:", nullptr},
    {B::Immer, 4400, 5550, true, nullptr, nullptr, [] { return vb::Format(Emissionsverhaeltnis, "0.0#"); }},
    {B::Cigre, 1100, 5850, false, "Absorptionsverhältnis:", "absorptivity:", nullptr},
    {B::Cigre, 4400, 5850, true, nullptr, nullptr, [] { return Wert_oder_Strich(Absorptionsverhaeltnis, "0.0#"); }},
    {B::Immer, 6200, 2850, false, "Windgeschwindigkeit:", "wind speed:", nullptr},
    {B::Immer, 9300, 2850, true, nullptr, nullptr, [] { return vb::Format(Windgeschwindigkeit, "##0.0#"); }},
    {B::Immer, 9950, 2850, false, "m / s", nullptr, nullptr},
    {B::Immer, 6200, 3150, false, "Winkel zw. Wind- u. Nordrichtung:", "wind angle relative to north:", nullptr},
    {B::Immer, 9300, 3150, true, nullptr, nullptr, [] { return vb::Format(Winkel_W_S + 180, "##0"); }},
    {B::Immer, 9950, 3150, false, "°", nullptr, nullptr},
    {B::Immer, 6200, 3450, false, "Umgebungstemperatur:", "ambient temperature:", nullptr},
    {B::Immer, 9300, 3450, true, nullptr, nullptr, [] { return vb::Format(Umgebungstemperatur, "###0.0"); }},
    {B::Immer, 9950, 3450, false, "°C", nullptr, nullptr},
    {B::Kirn, 6200, 3750, false, "Bodentemperatur:", "ground temperature:", nullptr},
    {B::Kirn, 9300, 3750, true, nullptr, nullptr, [] { return vb::Format(Bodentemp, "###0.0"); }},
    {B::Kirn, 9950, 3750, false, "°C", nullptr, nullptr},
    {B::Kirn, 6200, 4050, false, "Bodenbeschaffenheit / Albedo:", "ground reflectivity / albedo / albedo:", nullptr},
    {B::Kirn, 9300, 4050, true, nullptr, nullptr, [] { return Wert_oder_Strich(Bodenart, "0.00"); }},
    {B::Immer, 6200, 4350, false, "Globalstrahlung:", "solar heating:", nullptr},
    {B::Immer, 9300, 4350, true, nullptr, nullptr, [] { return vb::Format(Globalstrahlung, "####0"); }},
    {B::Immer, 9950, 4350, false, "W / m^2", nullptr, nullptr},
    {B::Kirn, 6200, 4650, false, "Bewölkungsgrad:", "clearness ratio:", nullptr},
    {B::Kirn, 9300, 4650, true, nullptr, nullptr, [] { return vb::Format(Bewoelkungsgrad, "0.00"); }},
    {B::Immer, 6200, 4950, false, "Anzahl Teilleiter:", "Number of conductors:", nullptr},
    {B::Immer, 9300, 4950, true, nullptr, nullptr, [] { return vb::Format(Anzahl_Teilleiter, "#0"); }},
    {B::Immer, 6200, 5250, false, "Stromstärke (Teilleiter):", "amperage (single conductor):", nullptr},
    {B::Immer, 6200, 5550, false, "Stromstärke:", "amperage:", nullptr},
    {B::Immer, 6200, 5850, false, "Leitertemperatur:", "conductor temperature:", nullptr},
};

// The conductor grid; its sections match the y ranges of the conductor, resistance, layer and core
// entry lists.
const std::vector<Strich> Leiter_Striche = Leitergitter();

// The identification rows. The designations start at 3100 and are trimmed, so blanks do not count
// against their field. The first one ends where "Norm:" begins at 6200, since that label is the
// next item in its row. The year always prints with four digits and the month with two. The
// conductor type maps through schiene::Leiterart with five codes; any other code prints nothing.
const std::vector<Eintrag> Leiter_Eintraege = {
    {B::Immer, 1100, 6350, true, "Leiterdaten", "conductor data", nullptr},
    {B::Immer, 1100, 6650, false, "Bezeichnung 1:", "identificator 1:", nullptr},
    {B::Immer, 3100, 6650, true, nullptr, nullptr, [] { return vb::Trim(Bezeichnung1); }},
    {B::Immer, 6200, 6650, false, "Norm:", "standard:", nullptr},
    {B::Immer, 7000, 6650, true, nullptr, nullptr, [] { return Norm; }},
    {B::Immer, 1100, 6950, false, "Bezeichnung 2:", "identificator 2:", nullptr},
    {B::Immer, 3100, 6950, true, nullptr, nullptr, [] { return vb::Trim(Bezeichnung2); }},
    {B::Immer, 6200, 6950, false, "gültig ab (Jahr):", "valid since (year):", nullptr},
    {B::Immer, 8100, 6950, true, nullptr, nullptr, [] { return vb::Format(Normjahr, "0000"); }},
    {B::Immer, 9000, 6950, false, "Monat:", "month:", nullptr},
    {B::Immer, 10200, 6950, true, nullptr, nullptr, [] { return vb::Format(Normmonat, "00"); }},
    {B::Immer, 1100, 7250, false, "Leiterart:", "conductor type:", nullptr},
    {B::Immer, 3100, 7250, true, nullptr, nullptr, [] { return Codetext(schiene::Leiterart, 5, conductor_type); }},
    {B::Immer, 1100, 7550, false, "Leiteroberfläche:", "conductor shape:", nullptr},
    {B::Immer, 3100, 7550, true, nullptr, nullptr, [] { return Codetext(Leiteroberflaeche, 3, conductor_shape); }},
    {B::Immer, 1100, 7850, false, "Querschnittsfläche:", "total cross section area:", nullptr},
    {B::Immer, 4400, 7850, true, nullptr, nullptr, [] { return vb::FormatSingle(Seilquerschnitt, "####0.0#"); }},
    {B::Immer, 5050, 7850, false, "mm^2", nullptr, nullptr},
    {B::Immer, 6200, 7850, false, "Seildurchmesser:", "conductor diameter:", nullptr},
    {B::Immer, 9300, 7850, true, nullptr, nullptr, [] { return vb::FormatSingle(Seildurchmesser, "###0.0###"); }},
    {B::Immer, 9950, 7850, false, "mm", nullptr, nullptr},
};

// Built by Widerstandszeilen during static initialisation of this file; it depends on no value of
// the inputs.
const std::vector<Eintrag> Widerstand_Eintraege = Widerstandszeilen();

// The left column of the layer section, from 10850 to 13850, always printed. Zero or negative wire
// counts, diameters, areas and coefficients print "-". The heat capacity c_leiter20 goes through
// vb::Format directly and prints even at 0.
const std::vector<Eintrag> Lagen_Eintraege = {
    {B::Immer, 1100, 10850, true, "Leitermaterial-Daten", "conductor layer data", nullptr},
    {B::Immer, 1100, 11150, false, "Drahtanzahl:", "number of wires:", nullptr},
    {B::Immer, 4400, 11150, true, nullptr, nullptr, [] { return Wert_oder_Strich(DrahtzahlLeiter, "##0"); }},
    {B::Immer, 1100, 11450, false, "Drahtdurchmesser:", "diameter of wire:", nullptr},
    {B::Immer, 4400, 11450, true, nullptr, nullptr,
     [] { return Single_oder_Strich(DrahtdurchmesserLeiter, "######0.0###"); }},
    {B::Immer, 5050, 11450, false, "mm", nullptr, nullptr},
    {B::Immer, 1100, 11750, false, "Drahtlagenanzahl:", "number of layers:", nullptr},
    {B::Immer, 4400, 11750, true, nullptr, nullptr, [] { return Wert_oder_Strich(DrahtlagenzahlLeiter, "##0"); }},
    {B::Immer, 1100, 12050, false, "Leiterquerschnittsfläche:", "conductor cross section area:", nullptr},
    {B::Immer, 4400, 12050, true, nullptr, nullptr, [] { return Single_oder_Strich(Mantelquerschnitt, "#####0.0###"); }},
    {B::Immer, 5050, 12050, false, "mm^2", nullptr, nullptr},
    {B::Immer, 1100, 12350, false, "Materialdichte:", "density of material:", nullptr},
    {B::Immer, 4400, 12350, true, nullptr, nullptr, [] { return Wert_oder_Strich(Dichte_Leiterwerkstoff1, "#####0"); }},
    {B::Immer, 5050, 12350, false, "kg / m^3", nullptr, nullptr},
    {B::Immer, 1100, 12650, false, "spez. Wärmekapazität:", "heat capacity:", nullptr},
    {B::Immer, 4400, 12650, true, nullptr, nullptr, [] { return vb::Format(c_leiter20, "###0"); }},
    {B::Immer, 5050, 12650, false, "J / kg * K", nullptr, nullptr},
    {B::Immer, 1100, 12950, false, "T.-Koeffizient Wärmekapazität:", "temp.-coeff. heat capacity:", nullptr},
    {B::Immer, 4400, 12950, true, nullptr, nullptr, [] { return Wert_oder_Strich(beta_leiter20, "####0.0#"); }},
    {B::Immer, 5050, 12950, false, kEinheit_beta_Waermekapazitaet, nullptr, nullptr},
    {B::Immer, 1100, 13250, false, "DC-Resistivität:", "DC-resistivity at 20°C :", nullptr},
    {B::Immer, 4400, 13250, true, nullptr, nullptr, [] { return Single_oder_Strich(DC_Resist_Leiter, "###0.00#"); }},
    {B::Immer, 5050, 13250, false, "nOhm * m", nullptr, nullptr},
    {B::Immer, 1100, 13550, false, "linear T-Koeff. DC-Resistivität:", "linear temp. coeff. DC-resistivity:", nullptr},
    {B::Immer, 4400, 13550, true, nullptr, nullptr,
     [] { return Wert_oder_Strich(T_Koeff_DC_Resist_Leiter_linear, "###0.00#"); }},
    {B::Immer, 5050, 13550, false, "10^-3 / K", nullptr, nullptr},
    {B::Immer, 1100, 13850, false, "quadrat. T-Koeff. DC-Resistivität:", "quadrat. temp. coeff. DC-resistivity:",
     nullptr},
    {B::Immer, 4400, 13850, true, nullptr, nullptr,
     [] { return Single_oder_Strich(T_Koeff_DC_Resist_Leiter_quadrat, "###0.00#"); }},
    {B::Immer, 5050, 13850, false, "10^-7 / K^2", nullptr, nullptr},
};

// The core column on the right, shown only when conductor_type is 2 or 4. It leaves the row at
// 12050 empty beside the conductor cross-section. The row at 14150 is always printed: its long
// label runs from 1100 and is limited only by its value at 9300, the next item in that row. The
// knee-point rows at 14450 and 14750 again need a core; otherwise only the grid rows remain.
const std::vector<Eintrag> Kern_Eintraege = {
    {B::Kern, 6200, 10850, true, "Trägermaterial-Daten", "core data", nullptr},
    {B::Kern, 6200, 11150, false, "Drahtanzahl:", "number of wires:", nullptr},
    {B::Kern, 9300, 11150, true, nullptr, nullptr, [] { return Wert_oder_Strich(DrahtzahlTraeger, "##0"); }},
    {B::Kern, 6200, 11450, false, "Drahtdurchmesser:", "wire diameter:", nullptr},
    {B::Kern, 9300, 11450, true, nullptr, nullptr,
     [] { return Single_oder_Strich(DrahtdurchmesserTraeger, "####0.0###"); }},
    {B::Kern, 9950, 11450, false, "mm", nullptr, nullptr},
    {B::Kern, 6200, 11750, false, "Kerndurchmesser:", "core diameter:", nullptr},
    {B::Kern, 9300, 11750, true, nullptr, nullptr, [] { return Single_oder_Strich(KerndurchmesserTraeger, "####0.0###"); }},
    {B::Kern, 9950, 11750, false, "mm", nullptr, nullptr},
    {B::Kern, 6200, 12350, false, "Materialdichte:", "density of material:", nullptr},
    {B::Kern, 9300, 12350, true, nullptr, nullptr, [] { return Wert_oder_Strich(Dichte_traegerwerkstoff1, "#####0"); }},
    {B::Kern, 9950, 12350, false, "kg / m^3", nullptr, nullptr},
    {B::Kern, 6200, 12650, false, "spez. Wärmekapazität:", "heat capacity:", nullptr},
    {B::Kern, 9300, 12650, true, nullptr, nullptr, [] { return Wert_oder_Strich(c_traeger20, "####0"); }},
    {B::Kern, 9950, 12650, false, "J / kg * K", nullptr, nullptr},
    {B::Kern, 6200, 12950, false, "T.-Koeffizient Wärmekapazität:", "temp.-coeff. heat capacity:", nullptr},
    {B::Kern, 9300, 12950, true, nullptr, nullptr, [] { return Wert_oder_Strich(beta_traeger20, "####0.0#"); }},
    {B::Kern, 9950, 12950, false, kEinheit_beta_Waermekapazitaet, nullptr, nullptr},
    {B::Kern, 6200, 13250, false, "DC-Resistivität:", "DC-Resistivity at 20°C :", nullptr},
    {B::Kern, 9300, 13250, true, nullptr, nullptr, [] { return Single_oder_Strich(DC_Resist_traeger, "###0.00#"); }},
    {B::Kern, 9950, 13250, false, "nOhm * m", nullptr, nullptr},
    {B::Kern, 6200, 13550, false, "T-Koeff. DC-Resistivität:", "temp. coeff. DC-resistivity:", nullptr},
    {B::Kern, 9300, 13550, true, nullptr, nullptr,
     [] { return Wert_oder_Strich(T_Koeff_DC_Resist_traeger_linear, "###0.00#"); }},
    {B::Kern, 9950, 13550, false, "10^-3 / K", nullptr, nullptr},
    {B::Kern, 6200, 13850, false, "quadrat. T-Koeff. DC-Resistivität:", "quadrat. temp. coeff. DC-resistivity:",
     nullptr},
    {B::Kern, 9300, 13850, true, nullptr, nullptr,
     [] { return Single_oder_Strich(T_Koeff_DC_Resist_traeger_quadrat, "###0.00#"); }},
    {B::Kern, 9950, 13850, false, "10^-7 / K^2", nullptr, nullptr},
    {B::Immer, 1100, 14150, false,
     "Radiale therm. Leitfähigkeit bei monometallischen Leitern oder Verbundleitern unterhalb Kniepunkttemperatur:",
     "radial thermal conductivity of monometallic conductors / or composite cond. below knee point temperature:",
     nullptr},
    {B::Immer, 9300, 14150, true, nullptr, nullptr,
     [] { return Wert_oder_Strich(radialthermalconductivity_unter_KPT, "##0.0#"); }},
    {B::Immer, 9950, 14150, false, "W / m*K", nullptr, nullptr},
    {B::Kern, 1100, 14450, false, "Knie-Punkt-Temperatur KPT bei Verbundleitern:",
     "knee-point-temperature KPT of steel reinforced or composite conductors:", nullptr},
    {B::Kern, 9300, 14450, true, nullptr, nullptr, [] { return Wert_oder_Strich(KniepunktTemperatur, "###0"); }},
    {B::Kern, 9950, 14450, false, "°C", nullptr, nullptr},
    {B::Kern, 1100, 14750, false, "Radiale thermische Leitfähigkeit bei Verbundleitern oberhalb KPT:",
     "radial thermal conductivity of composite conductors above KPT:", nullptr},
    {B::Kern, 9300, 14750, true, nullptr, nullptr,
     [] { return Wert_oder_Strich(radialthermalconductivity_ueber_KPT, "##0.0#"); }},
    {B::Kern, 9950, 14750, false, "W / m*K", nullptr, nullptr},
};

}  // namespace druck::freileitung
