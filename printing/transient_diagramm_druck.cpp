// The transient diagram printout: time, temperature and current axes with their labels,
// the legend, and the curves drawn by the transient diagram's own curve routines.
#include <cmath>
#include <string>
#include <vector>

#include "engines/transient/graph_scale.h"
#include "frame/change_of_state.h"
#include "frame/mod01.h"
#include "platform/draw/color.h"
#include "platform/vb/vb.h"
#include "printing/einpassen.h"
#include "printing/ls_seite.h"
#include "printing/querdruck.h"
#include "results/ts_graph_captions.h"
#include "results/ts_graph_curves.h"

using namespace lsdruck;

namespace {

// The window-text colour: the keys take it like the curves on paper.
constexpr int32_t kFensterText = static_cast<int32_t>(0x80000008u);

// Puffer uses the TB 207 curve routines, so either flag selects the TB 207 branch in the curve
// steps.
bool TB207_oder_Puffer() { return rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1; }

// The flags are tried in the order TB 207, TB 601, Puffer, and the first one set names the method.
// With none set, the title is empty.
std::string Titel() {
    const char* de = "Graphik zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach ";
    const char* en = "Graphic of calculation: current load / conductor temperature / time  in the unsteady state by ";
    const char* methode = nullptr;
    if (rechnung_cigre207_merker == 1) methode = "Cigre TB 207";
    else if (rechnung_cigre601_merker == 1) methode = "Cigre TB 601";
    else if (rechnung_TBB_merker == 1) methode = "Puffer";
    return methode ? std::string(Text(de, en)) + methode : "";
}

// Plot area: 1200 to 11200 across, 1600 to 9600 down. The time axis has eleven ticks every 1000.
// The temperature axis (at 1180, ticks reaching out to 1100) and the current axis on the right
// have nine ticks each. The label routines below put one label on each tick.
void Achsen(draw::Surface& s) {
    s.DrawWidth = 2;
    Strich(s, 1200, 9600, 11200, 9600);
    for (int d = 0; d <= 10000; d += 1000) Strich(s, 1200 + d, 9600, 1200 + d, 9700);
    Strich(s, 1180, 1600, 1180, 9600);
    for (int d = 0; d <= 8000; d += 1000) Strich(s, 1100, 1600 + d, 1200, 1600 + d);
    Strich(s, 11200, 1600, 11200, 9600);
    for (int d = 0; d <= 8000; d += 1000) Strich(s, 11200, 1600 + d, 11300, 1600 + d);
}

// Main lines every 1000 and fine lines every 200, so each axis interval holds five fine steps.
// This is why the axis routines print one guide unit as their interval divided by 5.
void Hilfslinien(draw::Surface& s) {
    if (Hilfslinien_Merker != vbTrue) return;
    s.DrawWidth = 1;
    s.DrawStyle = draw::vbSolid;
    for (int d = 0; d <= 9000; d += 1000) Strich(s, 2200 + d, 1600, 2200 + d, 9600);
    for (int d = 0; d <= 9600; d += 200) Strich(s, 1400 + d, 1600, 1400 + d, 9600);
    for (int d = 0; d <= 8000; d += 1000) Strich(s, 1200, 1600 + d, 11200, 1600 + d);
    for (int d = 0; d <= 7600; d += 200) Strich(s, 1200, 1800 + d, 11200, 1800 + d);
}

// Text with its left edge on x 12600 and its bottom edge on y, in the band of 300 twips
// above y up to the main frame's right side: a longer one (a designation) is set
// smaller, then on two lines in the band.
void Legendenzeile(draw::Surface& s, double y, bool fett, const std::string& text) {
    constexpr int kLinks = 12600, kBand = 300, kRand = 10;
    Schrift(s, 8, fett);
    const std::vector<std::string> zeilen =
        druck::In_Zeilen_einpassen(s, text, kQuerseite.rechts - kLinks - druck::kAbstand, kBand - 2 * kRand);
    // One line: its top is set TextHeight above y, so its bottom edge rests on y.
    if (zeilen.size() == 1) {
        Drucken_bei(s, kLinks, y - s.TextHeight(zeilen[0]), zeilen[0]);
        return;
    }
    Druck_Text = text;
    // Two lines are placed around y - 150, the middle of the band.
    druck::Zeilen_drucken(s, kLinks, y - kBand / 2.0, zeilen, false);
}

// Rows every 300 from 1900 to 4000: the conductor identity in bold, the ambient conditions in
// plain type.
void Legende(draw::Surface& s) {
    Legendenzeile(s, 1900, true, vb::Trim(Bezeichnung1));
    Legendenzeile(s, 2200, true, vb::Trim(Bezeichnung2));
    Legendenzeile(s, 2500, true, vb::Trim(Norm));
    Legendenzeile(s, 2800, true, Buendelname(LangId_print == 1));
    Legendenzeile(s, 3100, false, Wind_Posten());
    Legendenzeile(s, 3400, false, Winkel_Posten("Winkel Wind / Leiter = "));
    Legendenzeile(s, 3700, false, Umgebung_Posten());
    Legendenzeile(s, 4000, false, Strahlung_Posten("####0"));
}

// Sums the duration over the six states whose merker is non-zero, and writes the totals and the
// interval length into TS_Graph_Skala before the curve steps run.
void Zeitachse(draw::Surface& s) {
    TS_Graph_Skala_Typ& k = TS_Graph_Skala;
    k.Summe_Minuten = 0;
    k.Summe_Sekunden = 0;
    for (int i = 1; i <= 6; ++i) {
        if (Zustand16(i).merker == 0) continue;
        k.Summe_Minuten += Zustand16(i).min;
        k.Summe_Sekunden += Zustand16(i).sec;
    }
    k.Zeitdauer_gesamt = k.Summe_Minuten * 60 + k.Summe_Sekunden;
    const int32_t dauer = k.Zeitdauer_gesamt;
    Drucken_zentriert(s, 1200, 9800, "0");
    const bool hilfslinien = Hilfslinien_Merker == vbTrue;
    // Up to 300 s the axis is in seconds, with a tenth of the duration per interval. Example: 2
    // min 30 s plus 1 min gives 210 s, an interval of 21 s, labels 21, 42 ... 189, 210 at the end,
    // and a guide unit of 4.2 s.
    if (dauer <= 300) {
        const std::string titel = Text("Zeit / sec", "time / s");
        Drucken_bei(s, 11700, 9900 - s.TextHeight(titel) / 2, titel);
        k.Einheit_Zeit = dauer / 10.0;
        if (hilfslinien)
            Drucken_rechts(s, 11100, 10000,
                           std::string(Text("1 Hilfslinieneinheit Zeit = ", "1 line unit time = ")) +
                               vb::Format(k.Einheit_Zeit / 5, "##0.0") + " sec");
        for (int i = 1; i <= 9; ++i)
            Drucken_zentriert(s, 1200 + 1000 * i, 9800,
                              dauer >= 100 ? vb::CStr(static_cast<int32_t>(std::floor(k.Einheit_Zeit * i)))
                                           : vb::Format(k.Einheit_Zeit * i, "##0.0"));
        Drucken_zentriert(s, 11200, 9800, dauer >= 100 ? vb::CStr(dauer) : vb::Format(dauer, "##0.0"));
    } else {
        const std::string titel = Text("Zeit / min", "time / min");
        s.FontBold = true;
        Drucken_bei(s, 11500, 9800 - s.TextHeight(titel) / 2, titel);
        s.FontBold = false;
        // Above 300 s the axis is in minutes, with a tenth of the duration in minutes per
        // interval. 1200 s gives 2 min per interval, labels 2 to 18, and 20 at the end.
        k.Einheit_Zeit = dauer / 600.0;
        if (hilfslinien)
            Drucken_rechts(s, 11100, 10000,
                           std::string(Text("1 Hilfslinieneinheit x-Achse = ", "1 line unit x-axis = ")) +
                               vb::Format(k.Einheit_Zeit / 5, "##0.0#") + "min");
        for (int i = 1; i <= 9; ++i) Drucken_zentriert(s, 1200 + 1000 * i, 9800, vb::Format(k.Einheit_Zeit * i, "##0.0#"));
        Drucken_zentriert(s, 11200, 9800, vb::Format(dauer / 60.0, "##0.0#"));
    }
}

void Temperaturachse(draw::Surface& s) {
    // The same rule as the window's scale, so the printed labels meet the curves.
    const TS_Achse a = TS_Achse_bilden(Zustand0_Temp, &ChangeOfState::Temp);
    const std::string titel = Text("Temperatur / °C", "temperature / °C");
    Drucken_bei(s, 600, 1400 - s.TextHeight(titel) / 2, titel);
    s.DrawWidth = 1;
    s.DrawStyle = draw::vbSolid;
    // The title's underline is solid like the temperature curve. The current title's underline is
    // dotted like the current curve.
    s.Line(600, 1200, 600 + s.TextWidth(titel), 1200, kFensterText);
    if (Hilfslinien_Merker == vbTrue) {
        const std::string t = std::string(Text("1 Hilfslinieneinheit Temperatur = ", "1 line unit temperature = ")) +
                              vb::Format(a.einheit / 5, "###0.0") + " °C";
        Drucken_bei(s, 2000, 1500 - s.TextHeight(t) / 2, t);
    }
    Drucken_rechts(s, 1050, 9600, vb::Format(a.min, "####0.0"));
    // a.min labels the bottom tick, a.min + i times a.einheit the seven inner ticks, and a.max the
    // top tick. With min 20 and unit 10 the ticks read 20, 30 ... 90, then a.max.
    for (int i = 1; i <= 7; ++i) Drucken_rechts(s, 1050, 9600 - 1000 * i, vb::Format(a.min + i * a.einheit, "####0.0"));
    Drucken_rechts(s, 1050, 1600, vb::Format(a.max, "####0.0"));
}

void Stromachse(draw::Surface& s) {
    const TS_Achse a = TS_Achse_bilden(Zustand0_Strom, &ChangeOfState::Strom);
    const std::string titel = Text("Strom / A", "current / A");
    Drucken_bei(s, 11000, 1400 - s.TextHeight(titel) / 2, titel);
    s.DrawWidth = 1;
    s.DrawStyle = draw::vbDot;
    s.Line(11000, 1200, 11000 + s.TextWidth(titel), 1200, kFensterText);
    // The scale is per sub-conductor, and each printed value is multiplied by the count: a.min
    // 100, a.einheit 50 and two sub-conductors give bottom labels 200, 300, 400.
    const int n = Anzahl_Teilleiter;
    if (Hilfslinien_Merker == vbTrue) {
        const std::string t = std::string(Text("1 Hilfslinieneinheit Strom = ", "1 line unit current = ")) +
                              vb::Format(a.einheit / 5 * n, "###0.0") + " A";
        Drucken_bei(s, 7950, 1500 - s.TextHeight(t) / 2, t);
    }
    // Current labels are centred on their ticks at x 11400, right of the tick ends at 11300.
    Drucken_y_zentriert(s, 11400, 9600, vb::Format(a.min * n, "#####0"));
    for (int i = 1; i <= 7; ++i)
        Drucken_y_zentriert(s, 11400, 9600 - 1000 * i, vb::Format((a.min + i * a.einheit) * n, "#####0"));
    Drucken_y_zentriert(s, 11400, 1600, vb::Format(a.max * n, "#####0"));
}

}  // namespace

void S04_Print_Graph_transient_Cigre207_601_TBB(draw::Surface& ausgabe, int16_t& zielcode) {
    draw::Surface& s = ausgabe;
    Lauf schritt(s, "S04_Print_Graph_transient_Cigre207_601_TBB");
    try {
        schritt([&] { Kopf(s, kQuerseite, Titel()); });
        schritt([&] { Hauptrahmen(s, kQuerseite); });
        schritt([&] { Achsen(s); });
        schritt([&] { Hilfslinien(s); });
        // Sets solid style even when Hilfslinien returned early, since the legend and axis labels
        // follow.
        schritt([&] { s.DrawStyle = draw::vbSolid; });
        schritt([&] { Legende(s); });
        schritt([&] { Schrift(s, 8, false); });
        schritt([&] { Zeitachse(s); });
        schritt([&] { Temperaturachse(s); });
        schritt([&] { Stromachse(s); });
        // The current curve is drawn dotted and before the solid temperature curve. zielcode is
        // passed by reference to whichever routine runs. With no method flag set, neither curve is
        // drawn.
        schritt([&] {
            s.DrawWidth = 1;
            s.DrawStyle = draw::vbDot;
            if (TB207_oder_Puffer()) TS_G03_CigreTB207_graph_current_curve(s, zielcode);
            else if (rechnung_cigre601_merker == 1) TS_G03_CigreTB601_graph_current_curve(s, zielcode);
        });
        schritt([&] {
            s.DrawWidth = 1;
            s.DrawStyle = draw::vbSolid;
            if (TB207_oder_Puffer()) TS_G02_CigreTB207_graph_temperature_curve(s, zielcode);
            else if (rechnung_cigre601_merker == 1) TS_G02_CigreTB601_graph_temperature_curve(s, zielcode);
        });
        schritt([&] { Fuss(s, kQuerseite); });
        // If Routine_verlassen leaves an earlier step, this step is skipped and the empty catch
        // returns normally.
        schritt.Seite_beenden();
    } catch (const druck::Routine_verlassen&) {
    }
}
