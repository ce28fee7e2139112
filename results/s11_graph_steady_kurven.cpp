// The curves of one method in the steady diagram: per wind speed of the sorted list,
// 101 points computed one by one by the method's engine and joined by 100 segments,
// labelled with the wind speed at the curve's end. A point whose engine finds no result
// (a Webs or Kirn run leaves its no-value mark, temperature or current) is left out
// together with the segments that would touch it, and a Cigre engine reports its
// failure once per curve, not once per point.
#include <algorithm>
#include <string>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "engines/steady/webs_search.h"
#include "frame/mod01.h"
#include "platform/draw/plot.h"
#include "platform/vb/vb.h"
#include "results/diagram_display_state.h"
#include "results/frm_graph_steady.h"
#include "results/m06_sicherung.h"
#include "results/m06_treiber.h"
#include "results/m06_zustand.h"
#include "results/s11_graph_steady.h"

namespace {

// Origin and ends of the axes in Picture1. Points below the horizontal axis are lifted
// onto it; points above the grid are left to the picture's border.
constexpr double X0 = 600;
constexpr double Y0 = 8200;
const draw::PlotFrame Rahmen{.right = 1e9, .bottom = Y0, .top = -1e9};

enum class Verfahren { Keins, TB207, TB601, Webs, Kirn };

Verfahren Verfahren_von(const std::string& schluessel) {
    if (schluessel == "cigre207") return Verfahren::TB207;
    if (schluessel == "cigre601") return Verfahren::TB601;
    if (schluessel == "webs") return Verfahren::Webs;
    if (schluessel == "kirn") return Verfahren::Kirn;
    return Verfahren::Keins;
}

// Cigre drivers report a failure through their message in mode 1; after the first
// failure of a curve they run in mode 2 for its remaining points and only set their
// error text.
class Kurvenmeldungen {
public:
    ~Kurvenmeldungen() { Berechnungsmodus = modus_; }
    void Fehlgeschlagen() { Berechnungsmodus = 2; }

private:
    int16_t modus_ = Berechnungsmodus;
};

// Runs the method's engine at the point set in the global state; the sought value (a
// temperature or a current per sub-conductor), or false when the engine found none.
bool Punkt_rechnen(Verfahren v, bool temperatur, double& wert) {
    switch (v) {
        case Verfahren::TB207:
            ST_CigreTB207_Fehlertext.clear();
            Treiber.tb207();
            if (!ST_CigreTB207_Fehlertext.empty()) {
                ST_CigreTB207_Fehlertext.clear();
                return false;
            }
            wert = temperatur ? ST_CigreTB207_Bilanz.T : ST_CigreTB207_Bilanz.I;
            return true;
        case Verfahren::TB601:
            ST_CigreTB601_Fehlertext.clear();
            Treiber.tb601();
            if (!ST_CigreTB601_Fehlertext.empty()) {
                ST_CigreTB601_Fehlertext.clear();
                return false;
            }
            wert = temperatur ? ST_CigreTB601_Bilanz.T : ST_CigreTB601_Bilanz.I;
            return true;
        case Verfahren::Webs:
            if (temperatur) Treiber.temp_webs();
            else Treiber.strom_webs();
            wert = temperatur ? Leitertemp : Strom_webs;
            break;
        case Verfahren::Kirn:
            if (temperatur) Treiber.temp_kirn();
            else Treiber.strom_kirn();
            wert = temperatur ? Leitertemp : Strom_kirn;
            break;
        case Verfahren::Keins: return false;
    }
    // the no-result mark of the temperature searches, the no-value mark of a failed current run
    return !(temperatur ? wert >= 9999 : webs::Kein_Strom(wert));
}

// The segment from the previous to the new point, in the picture's colour.
void Segment(draw::Surface& bild, double sx, double sy) {
    Kurve_X1 = static_cast<float>(Kurve_x_alt * sx + X0);
    Kurve_X2 = static_cast<float>(Kurve_x_neu * sx + X0);
    Kurve_Y1 = std::min(static_cast<double>(static_cast<float>(Y0 - Kurve_y_alt * sy)), Y0);
    Kurve_Y2 = std::min(static_cast<double>(static_cast<float>(Y0 - Kurve_y_neu * sy)), Y0);
    draw::PlotClampedLine(bild, Kurve_X1, Kurve_Y1, Kurve_X2, Kurve_Y2, Rahmen, bild.ForeColor);
}

void Beschriften(frm_graph_steady& f) {
    ui::Label& l = f.Label5(Kurve_Index);
    l.SetTop(Kurve_Y2 - 100);
    l.SetLeft(Kurve_X2 + 50);
    l.SetForeColor(Diagramm_Linienfarbe);
    l.SetCaption(vb::Format(Windgeschwindigkeit, "##0.0#") + " m/s");
    l.SetVisible(true);
}

// One curve over the swept quantity: point 0 .. 100 set by `setzen`, whose horizontal
// offset `x` gives; the vertical offset from the sought value by `y`.
template <class Setzen, class X, class Y>
void Kurve(frm_graph_steady& f, Verfahren v, bool temperatur, double sx, double sy, Setzen setzen, X x, Y y) {
    draw::Surface& bild = f.Picture1.Surface();
    Kurvenmeldungen meldungen;
    bool alt_gueltig = false;
    bool gemeldet = false;
    for (Kurve_Punkt = 0; Kurve_Punkt <= 100; ++Kurve_Punkt) {
        setzen(Kurve_Punkt);
        double wert = 0;
        const bool gueltig = Punkt_rechnen(v, temperatur, wert);
        if (!gueltig && !gemeldet) {
            meldungen.Fehlgeschlagen();
            gemeldet = true;
        }
        Kurve_x_neu = x();
        Kurve_y_neu = gueltig ? y(wert) : 0;
        if (Kurve_Punkt > 0 && gueltig && alt_gueltig) Segment(bild, sx, sy);
        if (gueltig) {
            Kurve_X2 = static_cast<float>(Kurve_x_neu * sx + X0);
            Kurve_Y2 = std::min(static_cast<double>(static_cast<float>(Y0 - Kurve_y_neu * sy)), Y0);
        }
        Kurve_x_alt = Kurve_x_neu;
        Kurve_y_alt = Kurve_y_neu;
        alt_gueltig = gueltig;
    }
    Beschriften(f);
}

}  // namespace

void S11_frm_graph_steady_Kurve_zeichnen(std::string& Schluessel) {
    frm_graph_steady& f = ui::Default<frm_graph_steady>();
    Sanduhr sanduhr;
    draw::Surface& bild = f.Picture1.Surface();
    bild.DrawWidth = 1;
    for (const Kurvenverfahren& k : Kurvenverfahren_Tabelle)
        if (Schluessel == k.schluessel) f.Picture1.SetForeColor(k.farbe);
    const Verfahren v = Verfahren_von(Schluessel);
    Serienrechnung serie;
    const Diagrammart art = Diagramm_Art();
    // a range without span has no scale (the set-up refuses it)
    if (art == Diagrammart::Keine || v == Verfahren::Keins || !(Diagramm_Strombereich > 0) ||
        !(Diagramm_Temperaturbereich > 0))
        return;
    Eingaben_Sicherung sicherung;
    const double n = Anzahl_Teilleiter;
    if (art == Diagrammart::Temperatur) {
        Kurve_Stromschritt = Diagramm_Strombereich / 100;
        Kurve_Skala_x = 10000 / Diagramm_Strombereich;
        Kurve_Skala_y = 8000 / Diagramm_Temperaturbereich;
        for (Kurve_Index = 0; Kurve_Index <= Windgeschwindigkeiten_Anzahl - 1; ++Kurve_Index) {
            Windgeschwindigkeit = Windgeschwindigkeiten(Kurve_Index);
            Kurve(
                f, v, true, Kurve_Skala_x, Kurve_Skala_y,
                [&](int16_t p) { Stromstaerke = vb::CStr((p * Kurve_Stromschritt + Strom_min) / n); },
                [&] { return vb::CDbl(Stromstaerke) * n - Strom_min; },
                [&](double T) { return T - Diagramm_Temp_min; });
        }
    } else {
        Kurve_Temperaturschritt = Diagramm_Temperaturbereich / 100;
        Kurve_Skala_x_Temperatur = 10000 / Diagramm_Temperaturbereich;
        Kurve_Skala_y_Strom = 8000 / Diagramm_Strombereich;
        const bool umgebung = Umgebungstemperaturmerker == 1;
        for (Kurve_Index = 0; Kurve_Index <= Windgeschwindigkeiten_Anzahl - 1; ++Kurve_Index) {
            Windgeschwindigkeit = Windgeschwindigkeiten(Kurve_Index);
            Kurve(
                f, v, false, Kurve_Skala_x_Temperatur, Kurve_Skala_y_Strom,
                [&](int16_t p) { Temperaturstufe_setzen(p * Kurve_Temperaturschritt + Temp_min); },
                [&] { return (umgebung ? Umgebungstemperatur : Leitertemp) - Temp_min; },
                [&](double I) { return (I - Diagramm_Strom_min) * n; });
        }
    }
}
