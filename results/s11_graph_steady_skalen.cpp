// Axis titles, scale texts and grid-unit texts of the steady diagram, in both modes.
// The horizontal axis has ten labelled divisions, the vertical axis eight; a grid unit
// is a fifth of a division.
#include <string>

#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "results/frm_graph_steady.h"
#include "results/m06_zustand.h"
#include "results/s11_graph_steady.h"

namespace {

// In both modes the current axis title is shown in Rot and the temperature title in Cyan.
constexpr int32_t Rot = 0x0000FF;
constexpr int32_t Cyan = 0xFFFF00;

// Prefix of a grid-unit text, "" for a language without one.
std::string Praefix(bool x_achse) {
    // Any other language gives "", and Einheitstext then returns "" as a whole, so the grid-unit
    // label stays blank.
    if (LangId == 1) return x_achse ? "1 Hilfslinieneinheit x-Achse = " : "1 Hilfslinieneinheit y-Achse = ";
    if (LangId == 2) return x_achse ? "1 auxiliary line unit x axis = " : "1 auxiliary line unit y axis = ";
    return "";
}
// For example, the x axis in LangId 2 with wert 4, "#####0.0" and " A" gives "1 auxiliary line
// unit x axis = 4.0 A".
std::string Einheitstext(bool x_achse, double wert, const char* muster, const char* einheit) {
    const std::string p = Praefix(x_achse);
    return p.empty() ? "" : p + vb::Format(wert, muster) + einheit;
}

// A grid-unit label placed for its axis: at the right end of the horizontal axis, or
// at the top of the vertical axis.
void Einheitslabel_setzen(ui::Label& l, bool x_achse) {
    // x(5450, 7820) is near the right end of the horizontal axis; the vertical-axis label sits at
    // (828, 410) above the top of the grid.
    if (x_achse) {
        l.SetLeft(5450);
        l.SetTop(7820);
        l.SetAlignment(ui::vbRightJustify);
    } else {
        l.SetLeft(828);
        l.SetTop(410);
        l.SetAlignment(ui::vbLeftJustify);
    }
    // The caption is emptied here; the scale function writes the text right after.
    l.SetCaption("");
}

// vb::Int drops the fraction downward, so 12.7 gives "12" and -2.5 gives "-3".
std::string Ganzzahl(double wert) { return vb::CStr(vb::Int(wert)); }

}  // namespace

// The current flag alone gives a temperature diagram (current given, temperature sought), and the
// temperature flag alone gives a current diagram. Both flags set or both clear give Keine, and the
// scale functions then write nothing.
Diagrammart Diagramm_Art() {
    if (Leitertemp_Merker == vbFalse && Stromstaerke_Merker == vbTrue) return Diagrammart::Temperatur;
    if (Leitertemp_Merker == vbTrue && Stromstaerke_Merker == vbFalse) return Diagrammart::Strom;
    return Diagrammart::Keine;
}

void S11_Skala_horizontal(frm_graph_steady& f) {
    const Diagrammart art = Diagramm_Art();
    // Example: Strom_min 200 and Strom_max 1200 give a span of 1000 and a unit of 100. The labels
    // read 200..1100 as integers (span >= 100), and the grid unit reads 20.0 A.
    if (art == Diagrammart::Temperatur) {
        f.Label1.SetForeColor(Rot);
        f.Label1.SetCaption("I / A");
        f.Label10.SetForeColor(Cyan);
        f.Label10.SetCaption("T /°C");
        Diagramm_Strombereich = Strom_max - Strom_min;
        Diagramm_Einheit_Strom = Diagramm_Strombereich / 10;
        Einheitslabel_setzen(f.Label7, true);
        const bool gross = Diagramm_Strombereich >= 100;
        for (int k = 0; k <= 9; ++k) {
            const double wert = Strom_min + k * Diagramm_Einheit_Strom;
            f.Label3(k).SetCaption(gross ? Ganzzahl(wert) : vb::Format(wert, "#####0.0"));
        }
        f.Label7.SetCaption(
            Einheitstext(true, Diagramm_Einheit_Strom / 5, gross ? "#####0.0" : "#####0.0#", " A"));
        // The last label is Strom_max itself, not a computed sum, so it shows the input exactly.
        f.Label3(10).SetCaption(vb::CStr(Strom_max));
    } else if (art == Diagrammart::Strom) {
        f.Label1.SetForeColor(Cyan);
        f.Label1.SetCaption("T /°C");
        f.Label10.SetForeColor(Rot);
        f.Label10.SetCaption("I / A");
        // Example: 0..40 °C gives a unit of 4, labels 4.0..36.0 and 40, and a grid unit of 0.8 °C.
        Diagramm_Temperaturbereich = Temp_max - Temp_min;
        Diagramm_Einheit_Temperatur = Diagramm_Temperaturbereich / 10;
        Einheitslabel_setzen(f.Label8, true);
        f.Label3(0).SetCaption(vb::CStr(Temp_min));
        const bool gross = Diagramm_Temperaturbereich >= 10;
        for (int k = 1; k <= 9; ++k)
            f.Label3(k).SetCaption(vb::Format(Temp_min + k * Diagramm_Einheit_Temperatur, gross ? "##0.0" : "##0.0#"));
        // Below a 10 °C span, German shows up to three decimals and other languages two.
        const char* muster = gross ? "##0.0#" : LangId == 1 ? "##0.0##" : "##0.0#";
        f.Label8.SetCaption(Einheitstext(true, Diagramm_Einheit_Temperatur / 5, muster, " °C"));
        f.Label3(10).SetCaption(vb::CStr(Temp_max));
    }
}

// The vertical span comes from the range pass, not from the inputs. Example: 20..100 °C gives a
// unit of 10, labels 20.0..90.0, 100.0 at the top, and a grid unit of 2.0 °C.
void S11_Skala_vertikal(frm_graph_steady& f) {
    const Diagrammart art = Diagramm_Art();
    if (art == Diagrammart::Temperatur) {
        Diagramm_Temperaturbereich = Diagramm_Temp_max - Diagramm_Temp_min;
        Diagramm_Einheit_Temperatur = Diagramm_Temperaturbereich / 8;
        Einheitslabel_setzen(f.Label8, false);
        const bool gross = Diagramm_Temperaturbereich >= 10;
        const char* muster = gross ? "##0.0" : "##0.0#";
        for (int k = 0; k <= 7; ++k)
            f.Label2(k).SetCaption(vb::Format(Diagramm_Temp_min + k * Diagramm_Einheit_Temperatur, muster));
        f.Label2(8).SetCaption(vb::Format(Diagramm_Temp_max, muster));
        f.Label8.SetCaption(
            Einheitstext(false, Diagramm_Einheit_Temperatur / 5, gross ? "##0.0#" : "##0.0##", " °C"));
    } else if (art == Diagrammart::Strom) {
        // The range-pass values are per sub-conductor and are scaled by n to the bundle current.
        // Diagramm_Strombereich therefore holds the bundle span, matching the curve code, whose
        // vertical offsets are also multiplied by n.
        const double n = Anzahl_Teilleiter;
        Diagramm_Strombereich = (Diagramm_Strom_max - Diagramm_Strom_min) * n;
        Diagramm_Einheit_Strom = Diagramm_Strombereich / 8;
        Einheitslabel_setzen(f.Label7, false);
        const bool gross = Diagramm_Strombereich >= 100;
        for (int k = 0; k <= 7; ++k) {
            // Example: n = 2 and 300..800 A give a span of 1000 and a unit of 125, so labels run
            // 600, 725, …, 1475, with 1600 at the top.
            const double wert = n * Diagramm_Strom_min + k * Diagramm_Einheit_Strom;
            f.Label2(k).SetCaption(gross ? Ganzzahl(wert) : vb::Format(wert, "####0.0"));
        }
        f.Label2(8).SetCaption(vb::Format(n * Diagramm_Strom_max, gross ? "####0" : "##0.0"));
        f.Label7.SetCaption(Einheitstext(false, Diagramm_Einheit_Strom / 5, "####0.0#", " A"));
    }
}
