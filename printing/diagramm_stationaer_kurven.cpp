// Steady diagram printout, second half: one curve per selected method and wind speed,
// each point computed anew by the method's engine; the wind-speed label and line sample
// at every curve's end, the method names under the label columns, the condition line.
#include <algorithm>
#include <string>
#include <vector>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_search.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/diagramm_stationaer.h"
#include "printing/einpassen.h"
#include "printing/ls_seite.h"
#include "results/m06_treiber.h"
#include "results/m06_zustand.h"
#include "results/s11_graph_steady.h"

using namespace lsdruck;

namespace stdiagramm {

namespace {

enum class Verfahren { TB207, TB601, Webs, Kirn };

struct Block {
    Verfahren verfahren;
    int stil;   // DrawStyle
    int breite; // DrawWidth of curve and sample
    int probe_von, probe_bis, label;
    int name;  // the method's name under the axis: the left edge of the label column
};
// In drawing order; offsets from the end of each curve.
constexpr Block kBloecke[4] = {
    {Verfahren::TB207, draw::vbDash, 1, 1200, 1450, 1500, 1150},
    {Verfahren::TB601, draw::vbSolid, 2, 250, 500, 550, 250},
    {Verfahren::Webs, draw::vbDot, 1, 2100, 2400, 2450, 2100},
    {Verfahren::Kirn, draw::vbDashDot, 1, 3200, 3450, 3500, 3200},
};

bool Gewaehlt(Verfahren v) {
    switch (v) {
        case Verfahren::TB207: return rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1;
        case Verfahren::TB601: return rechnung_cigre601_merker == 1;
        case Verfahren::Webs: return rechnung_webs_merker == 1;
        case Verfahren::Kirn: return rechnung_kirn_merker == 1;
    }
    return false;
}

// A Cigre engine at one point: its result, or false when it found none (the engine has
// reported that itself); a failed point is left out like the window leaves it out.
bool Cigre(void (*treiber)(), std::string& fehlertext, const double& ergebnis, double& wert) {
    fehlertext.clear();
    treiber();
    if (!fehlertext.empty()) {
        fehlertext.clear();
        return false;
    }
    wert = ergebnis;
    return true;
}

// Runs the block's engine at the point set in the global state; false for a point
// without result (a failed Cigre engine, the no-result mark of the searches, the
// no-value mark of a failed current run, which a bundle would otherwise multiply).
bool Punkt(Verfahren v, bool temperatur, double& wert) {
    switch (v) {
        case Verfahren::TB207:
            return Cigre(Treiber.tb207, ST_CigreTB207_Fehlertext,
                         temperatur ? ST_CigreTB207_Bilanz.T : ST_CigreTB207_Bilanz.I, wert);
        case Verfahren::TB601:
            return Cigre(Treiber.tb601, ST_CigreTB601_Fehlertext,
                         temperatur ? ST_CigreTB601_Bilanz.T : ST_CigreTB601_Bilanz.I, wert);
        case Verfahren::Webs:
            if (temperatur) Treiber.temp_webs();
            else Treiber.strom_webs();
            wert = temperatur ? Leitertemp_webs : Strom_webs;
            break;
        case Verfahren::Kirn:
            if (temperatur) Treiber.temp_kirn();
            else Treiber.strom_kirn();
            wert = temperatur ? Leitertemp_kirn : Strom_kirn;
            break;
    }
    return !(temperatur ? Fehlt(wert) : webs::Kein_Strom(wert));
}

// The curves end at the x axis's end; the label columns stand after it.
constexpr double kKurvenende = 11200;

// The width of a label's place: from its offset to the next label column on the right,
// which begins with its name, or to the frame, kept free of either by druck::kAbstand.
double Platz(const Block& b) {
    double rechts = kDiagrammseite.rechts;
    for (const Block& a : kBloecke)
        if (a.name > b.name) rechts = std::min(rechts, kKurvenende + a.name);
    return rechts - druck::kAbstand - (kKurvenende + b.label);
}

std::string Windlabel_Text(double wind) { return vb::Format(wind, "##0.0#") + " m/s"; }

// Sets the labels' font: 8 pt, or smaller in half points down to 6 pt until every label
// of every selected column fits its place. One size for all, so that the columns read alike.
void Labelschrift(draw::Surface& s) {
    Schrift(s, 8, false);
    for (const Block& b : kBloecke) {
        if (!Gewaehlt(b.verfahren)) continue;
        for (int i = 0; i <= Windgeschwindigkeiten_letzter_Index; ++i)
            druck::Schrift_verkleinern(s, Windlabel_Text(Windgeschwindigkeiten(i)), Platz(b));
    }
}

// The wind-speed label at the curve's end, its left edge at its column's label offset, in
// the labels' size; a label that does not fit even so takes two lines, number over unit.
// Its middle stays where a line of 8 pt has it.
void Windlabel(draw::Surface& s, const Block& b) {
    Schrift(s, 8, false);
    const double zeile = s.TextHeight("");
    Labelschrift(s);
    Druck_Text = Windlabel_Text(Windgeschwindigkeit);
    const std::vector<std::string> zeilen = druck::In_Zeilen_einpassen(s, Druck_Text, Platz(b), 2 * zeile, " ");
    double breiteste = 0;
    for (const std::string& z : zeilen) breiteste = std::max(breiteste, s.TextWidth(z));
    const double links = Kurve_X2 + b.label;
    druck::Zentriert_drucken(s, links + breiteste / 2, Kurve_Y2 - 100 + zeile / 2, zeilen);
}

// A y below the start of the y axis lies on the x axis.
double Abbilden_y(double wert, double skala) { return std::min(9600 - wert * skala, 9600.0); }

// One curve of 101 points. setzen(p) puts point p into the inputs, x() reads the swept
// value back as an offset from the axis start, y(w) turns the result into an offset.
template <class Setzen, class X, class Y>
void Kurve(draw::Surface& s, const Block& b, bool temperatur, double sx, double sy, Setzen setzen, X x, Y y) {
    s.ForeColor = draw::vbBlack;
    s.DrawStyle = b.stil;
    s.DrawWidth = b.breite;
    setzen(0);
    double w = 0;
    bool alt_gueltig = Punkt(b.verfahren, temperatur, w);
    Kurve_x_alt = x();
    Kurve_y_alt = alt_gueltig ? y(w) : 0;
    Kurve_X2 = 1200 + Kurve_x_alt * sx;
    Kurve_Y2 = Abbilden_y(Kurve_y_alt, sy);
    for (Kurve_Punkt = 1; Kurve_Punkt <= 100; ++Kurve_Punkt) {
        setzen(Kurve_Punkt);
        const bool gueltig = Punkt(b.verfahren, temperatur, w);
        Kurve_x_neu = x();
        Kurve_y_neu = gueltig ? y(w) : 0;
        Kurve_X1 = 1200 + Kurve_x_alt * sx;
        Kurve_Y1 = Abbilden_y(Kurve_y_alt, sy);
        Kurve_X2 = 1200 + Kurve_x_neu * sx;
        if (gueltig) Kurve_Y2 = Abbilden_y(Kurve_y_neu, sy);
        // a missing point leaves a gap: no segment touches it
        if (gueltig && alt_gueltig) s.Line(Kurve_X1, Kurve_Y1, Kurve_X2, Kurve_Y2);
        Kurve_x_alt = Kurve_x_neu;
        Kurve_y_alt = Kurve_y_neu;
        alt_gueltig = gueltig;
    }
    // label and line sample at the curve's end
    s.ForeColor = draw::vbBlack;
    Windlabel(s, b);
    s.DrawStyle = b.stil;
    s.DrawWidth = b.breite;
    s.Line(Kurve_X2 + b.probe_von, Kurve_Y2, Kurve_X2 + b.probe_bis, Kurve_Y2);
}

void Temperatur_ueber_Strom(draw::Surface& s) {
    const double n = Anzahl_Teilleiter;
    Kurve_Stromschritt = Diagramm_Strombereich / 100;
    Kurve_Skala_x = 10000 / Diagramm_Strombereich;
    Kurve_Skala_y = 8000 / Diagramm_Temperaturbereich;
    for (const Block& b : kBloecke) {
        if (!Gewaehlt(b.verfahren)) continue;
        for (Kurve_Index = 0; Kurve_Index <= Windgeschwindigkeiten_letzter_Index; ++Kurve_Index) {
            Windgeschwindigkeit = Windgeschwindigkeiten(Kurve_Index);
            Kurve(
                s, b, true, Kurve_Skala_x, Kurve_Skala_y,
                [&](int p) { Stromstaerke = vb::CStr((Kurve_Stromschritt * p + Strom_min) / n); },
                [&] { return vb::CDbl(Stromstaerke) * n - Strom_min; },
                [&](double T) { return T - Diagramm_Temp_min; });
        }
        Windgeschwindigkeit = Windgeschwindigkeit_Sicherung;
        Stromstaerke = vb::CStr(Stromstaerke_Sicherung);
    }
}

void Eingaben_zurueck() {
    Leitertemp = Leitertemp_Sicherung;
    Windgeschwindigkeit = Windgeschwindigkeit_Sicherung;
    Umgebungstemperatur = Umgebungstemperatur_Sicherung;
    Bodentemp = Bodentemp_Sicherung;
}

void Strom_ueber_Temperatur(draw::Surface& s) {
    Eingaben_zurueck();
    const double n = Anzahl_Teilleiter;
    Diagramm_Temperaturbereich = Temp_max - Temp_min;
    Kurve_Temperaturschritt = Diagramm_Temperaturbereich / 100;
    Kurve_Skala_x_Temperatur = 10000 / Diagramm_Temperaturbereich;
    Kurve_Skala_y_Strom = 8000 / Diagramm_Strombereich;
    const bool umgebung = Umgebungstemperaturmerker == 1;
    for (const Block& b : kBloecke) {
        if (!Gewaehlt(b.verfahren)) continue;
        for (Kurve_Index = 0; Kurve_Index <= Windgeschwindigkeiten_letzter_Index; ++Kurve_Index) {
            Windgeschwindigkeit = Windgeschwindigkeiten(Kurve_Index);
            Kurve(
                s, b, false, Kurve_Skala_x_Temperatur, Kurve_Skala_y_Strom,
                [&](int p) { Temperaturstufe_setzen(Kurve_Temperaturschritt * p + Temp_min); },
                [&] { return (umgebung ? Umgebungstemperatur : Leitertemp) - Temp_min; },
                [&](double I) { return (I - Diagramm_Strom_min) * n; });
        }
        Eingaben_zurueck();
    }
}

std::string Temperaturteil;

// The condition line: its centre, its foot and the room it keeps below the frame's top.
constexpr double kMitte = 8500, kFuss = 1450, kAbstand_oben = 20;

}  // namespace

void Kurven(draw::Surface& s) {
    switch (Diagramm_Art()) {
        case Diagrammart::Temperatur: Temperatur_ueber_Strom(s); break;
        case Diagrammart::Strom: Strom_ueber_Temperatur(s); break;
        case Diagrammart::Keine: return;
    }
    Schrift(s, 8, false);
    struct Name {
        const char* text;
        bool gewaehlt;
        int versatz;
    };
    const Name namen[] = {
        {"TB 601", rechnung_cigre601_merker == 1, 250},
        {"TB 207", rechnung_cigre207_merker == 1, 1150},
        {"Puffer", rechnung_cigre207_merker != 1 && rechnung_TBB_merker == 1, 1150},
        {"Webs", rechnung_webs_merker == 1, 2100},
        {"Kirn", rechnung_kirn_merker == 1, 3200},
    };
    for (const Name& n : namen)
        if (n.gewaehlt) Drucken_bei(s, Kurve_X2 + n.versatz, 9800, n.text);
}

void Temperaturteil_vorbereiten() {
    Temperaturteil.clear();
    if (LangId_print != 1 && LangId_print != 2) return;
    Temperaturteil = Umgebungstemperaturmerker == 1 ? Leitertemp_Posten() : Umgebung_Posten();
}

void Bedingungszeile(draw::Surface& s) {
    const bool de_en = LangId_print == 1 || LangId_print == 2;
    const std::string teile[5] = {
        vb::Trim(Bezeichnung1) + "   " + vb::Trim(Bezeichnung2),
        Buendelname(true),
        de_en ? Winkel_Posten("Winkel Wind / Seil = ") : "",
        de_en ? Strahlung_Posten("###0") : "",
        Diagramm_Art() == Diagrammart::Strom ? Temperaturteil : "",
    };
    std::string zeile = teile[0];
    for (int i = 1; i < 5; ++i) zeile += "   " + teile[i];
    // Its place: centred on 8500 between the y axis's caption and the frame's right side,
    // its foot on 1450 and no higher than the frame's top.
    Schrift(s, kAchsentitel_schrift, true);
    const double links = kAchsentitel_x + s.TextWidth(Achsentitel_y()) / 2 + druck::kAbstand;
    const double rechts = kDiagrammseite.rechts - druck::kAbstand;
    Schrift(s, 8, false);
    const double halbe = std::min(kMitte - links, rechts - kMitte);
    const std::vector<std::string> zeilen =
        druck::In_Zeilen_einpassen(s, zeile, 2 * halbe, kFuss - kRahmen_oben - kAbstand_oben, "   ");
    Druck_Text = zeile;
    druck::Zentriert_drucken(s, kMitte, kFuss - s.TextHeight("") * static_cast<double>(zeilen.size()) / 2, zeilen);
}

}  // namespace stdiagramm
