// Steady diagram printout, first half: axes and auxiliary lines, the range pass of the
// engines at both ends of the x axis, the axis labels, unit lines and captions.
#include <array>
#include <string>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/diagramm_stationaer.h"
#include "printing/ls_seite.h"
#include "results/frm_graph_steady.h"
#include "results/m06_treiber.h"
#include "results/m06_zustand.h"
#include "results/s11_graph_steady.h"

using namespace lsdruck;

namespace stdiagramm {

// Any value at or above the mark counts as missing, not only the mark itself.
bool Fehlt(double temperatur) { return temperatur >= Kein_Ergebnis; }

namespace {

// Unit lines by print language 1 to 4.
struct Einheitenzeile {
    // Indexed by print language minus one.
    const char* texte[4];
};
constexpr Einheitenzeile kEinheit_x{{"1 Hilfslinieneinheit x-Achse = ", "1 line unit x - axis = ",
                                     "L\u2019unité de l\u2019axe des x = ", "1 unidad de x-plano corresponde "}};
constexpr Einheitenzeile kEinheit_y{{"1 Hilfslinieneinheit y-Achse = ", "1 line unit y - axis = ",
                                     "L\u2019unité de l\u2019axe des y = ", "1 unidad de y-plano corresponde "}};

std::string Einheit(const Einheitenzeile& z, const std::string& wert, const char* einheit) {
    // A print language outside 1 to 4 falls back to index 1, the English text.
    const int i = LangId_print >= 1 && LangId_print <= 4 ? LangId_print - 1 : 1;
    // Example: print language 2, value "20.0" and " A" give "1 line unit x - axis = 20.0 A".
    return z.texte[i] + wert + einheit;
}

bool Hilfslinien() { return Hilfslinien_Merker == vbTrue; }

// The x axis runs from 1200 to 11200 at height 9600 with eleven ticks, the y axis from 9600 up to
// 1600 with nine; the auxiliary lines have major steps of 1000 and minor ones of 200, five per
// major step, which is why the unit lines print a fifth of each axis step.
void Achsen(draw::Surface& s) {
    s.DrawWidth = 2;
    Strich(s, 1200, 9600, 11200, 9600);
    for (int k = 0; k <= 10000; k += 1000) Strich(s, 1200 + k, 9600, 1200 + k, 9700);
    s.DrawWidth = 2;
    Strich(s, 1200, 1600, 1200, 9600);
    for (int k = 0; k <= 8000; k += 1000) Strich(s, 1100, 1600 + k, 1200, 1600 + k);
    if (Hilfslinien()) {
        s.DrawWidth = 1;
        s.DrawStyle = draw::vbSolid;
        for (int k = 0; k <= 9000; k += 1000) Strich(s, 2200 + k, 1600, 2200 + k, 9600);
        for (int k = 0; k <= 9600; k += 200) Strich(s, 1400 + k, 1600, 1400 + k, 9600);
        for (int k = 0; k <= 8000; k += 1000) Strich(s, 1200, 1600 + k, 11200, 1600 + k);
        for (int k = 0; k <= 7600; k += 200) Strich(s, 1200, 1800 + k, 11200, 1800 + k);
    }
    // Leaves the solid style in place for the drawing that follows.
    s.DrawStyle = draw::vbSolid;
}

// ---- range pass ----

using Ende = Bereichsende;

// German when LangId is 1, English otherwise; the TB 601 English text also differs by the kind and
// the end.
const char* Erste_Zeile(bool tb207, Diagrammart art, Ende ende) {
    const bool de = LangId == 1;
    if (tb207) {
        if (art == Diagrammart::Strom)
            return de ? "Die Berechnungsiteration nach Cigre TB 207 / TBB" : "The calculation by Cigre TB 207 / TBB";
        return de ? "Die Berechnungsiteration nach Cigre TB 207" : "The calculation by Cigre TB 207";
    }
    if (de) return "Die Berechnungsiteration nach Cigre TB 601";
    return art == Diagrammart::Strom && ende == Ende::Unten ? "The calculation by Cigre 601"
                                                            : "The calculation by Cigre TB 601";
}

// A Cigre engine without result: the message, its error text emptied, the diagram
// window unloaded.
void Kein_Ergebnis_melden(bool tb207, Diagrammart art, Ende ende, std::string& fehlertext) {
    // Each line of the message ends in "\n\r".
    Meldungstext = std::string(Erste_Zeile(tb207, art, ende)) + "\n\r";
    for (const Diagrammtext& z : Kein_Ergebnis_Zeilen) Meldungstext += std::string(LangId == 1 ? z.de : z.en) + "\n\r";
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, Einrichtung_Titel);
    // Clears the engine's own error text, passed by reference.
    fehlertext.clear();
    // The window is unloaded only when it is loaded.
    if (frm_graph_steady* f = ui::LoadedDefault<frm_graph_steady>()) f->Unload();
}

// One end of the range: the smallest (lower) or the largest (upper) result of the
// selected methods; false after a failed Cigre engine.
bool Ende_rechnen(Diagrammart art, Ende ende, double& ergebnis) {
    const bool unten = ende == Ende::Unten;
    const bool temperatur = art == Diagrammart::Temperatur;
    // Starting values: 9999 (the no-result mark) or 99999 for a lower end, -99999 for an upper
    // one. When no method gives a value, the ends keep them and their span is not positive, so
    // Bereich_brauchbar refuses it.
    ergebnis = unten ? (temperatur ? Kein_Ergebnis : 99999) : -99999;
    const auto nehmen = [&](double w) {
        // Only temperatures are checked for the mark; currents are taken as given. Example, lower
        // temperature: TB 207 45.2, Webs 9999, Kirn 43.8 give 43.8.
        if (temperatur && Fehlt(w)) return;
        if (unten ? w < ergebnis : w > ergebnis) ergebnis = w;
    };
    // One TB 207 run serves both the Cigre 207 and the TBB selection.
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1) {
        ST_CigreTB207_Fehlertext.clear();  // only this run's failure counts
        Treiber.tb207();
        // A non-empty error text after the run is the only sign of failure.
        if (!ST_CigreTB207_Fehlertext.empty()) {
            Kein_Ergebnis_melden(true, art, ende, ST_CigreTB207_Fehlertext);
            return false;
        }
        nehmen(temperatur ? ST_CigreTB207_Bilanz.T : ST_CigreTB207_Bilanz.I);
    }
    if (rechnung_cigre601_merker == 1) {
        ST_CigreTB601_Fehlertext.clear();
        Treiber.tb601();
        if (!ST_CigreTB601_Fehlertext.empty()) {
            Kein_Ergebnis_melden(false, art, ende, ST_CigreTB601_Fehlertext);
            return false;
        }
        nehmen(temperatur ? ST_CigreTB601_Bilanz.T : ST_CigreTB601_Bilanz.I);
    }
    // The Webs and Kirn searches report no failure; their missing results are dropped by `nehmen`.
    if (rechnung_webs_merker == 1) {
        if (temperatur) {
            Treiber.temp_webs();
            nehmen(Leitertemp_webs);
        } else {
            Treiber.strom_webs();
            nehmen(Strom_webs);
        }
    }
    if (rechnung_kirn_merker == 1) {
        if (temperatur) {
            Treiber.temp_kirn();
            nehmen(Leitertemp_kirn);
        } else {
            Treiber.strom_kirn();
            nehmen(Strom_kirn);
        }
    }
    return true;
}

// ---- the two kinds ----

void Achsentitel_drucken(draw::Surface& s) {
    const std::string t = Achsentitel_y();
    Schrift(s, kAchsentitel_schrift, true);
    // Centred on kAchsentitel_x, its bottom at 1500, just above the top of the y axis at 1600.
    Drucken_bei(s, kAchsentitel_x - s.TextWidth(t) / 2, 1500 - s.TextHeight(t), t);
}

bool Temperatur_ueber_Strom(draw::Surface& s) {
    // Ten x divisions of current. Example: Strom_min 200 and a range of 500 give labels 250 to 650
    // and a line unit of 10 A.
    Diagramm_Einheit_x = Diagramm_Strombereich / 10;
    Schrift(s, 8, false);
    Drucken_zentriert(s, 1200, 9800, vb::Format(Strom_min, "#####0"));
    const char* p = Diagramm_Strombereich >= 100 ? "####0" : "##0.0#";
    for (int i = 1; i <= 9; ++i)
        Drucken_zentriert(s, 1200 + 1000 * i, 9800, vb::Format(i * Diagramm_Einheit_x + Strom_min, p));
    Drucken_zentriert(s, 11200, 9800, vb::Format(Strom_max, "#####0"));
    if (Hilfslinien())
        Drucken_rechts(s, 11100, 10000, Einheit(kEinheit_x, vb::Format(Diagramm_Einheit_x / 5, "####0.0#"), " A"));

    // Each end is prepared and computed in turn; a failure returns at once, with the message
    // already shown.
    Bereichsende_einstellen(Diagrammart::Temperatur, Ende::Unten);
    if (!Ende_rechnen(Diagrammart::Temperatur, Ende::Unten, Diagramm_Temp_min)) return false;
    Bereichsende_einstellen(Diagrammart::Temperatur, Ende::Oben);
    if (!Ende_rechnen(Diagrammart::Temperatur, Ende::Oben, Diagramm_Temp_max)) return false;
    // After both ends the saved current and wind speed are put back.
    Stromstaerke = vb::CStr(Stromstaerke_Sicherung);
    Windgeschwindigkeit = Windgeschwindigkeit_Sicherung;

    Diagramm_Temperaturbereich = Diagramm_Temp_max - Diagramm_Temp_min;
    // Eight y divisions between 9600 and 1600. Example: 40 to 80 °C gives a step of 5, labels 45
    // to 75, the top 80, a line unit of 1.0 °C.
    Diagramm_Einheit_y = Diagramm_Temperaturbereich / 8;
    // An unusable range is no failure: the axes and x labels stay, the y labels and captions are
    // skipped.
    if (!Bereich_brauchbar()) return true;
    s.FontUnderline = false;
    const char* q = Diagramm_Temperaturbereich >= 10 ? "##0.0" : "##0.0#";
    // Labels from 8600 up to 2600, right-aligned at 1050, left of the ticks; the lowest step is
    // not labelled and the top one is printed apart.
    for (int i = 1; i <= 7; ++i)
        Drucken_rechts(s, 1050, 9600 - 1000 * i, vb::Format(i * Diagramm_Einheit_y + Diagramm_Temp_min, q));
    Drucken_rechts(s, 1050, 1600, vb::Format(Diagramm_Temp_max, "##0.0"));
    if (Hilfslinien())
        Drucken_y_zentriert(s, 1600, 1530, Einheit(kEinheit_y, vb::Format(Diagramm_Einheit_y / 5, "##0.0#"), " °C"));
    Achsentitel_drucken(s);
    Drucken_zentriert(s, 7000, 10100, "I / A");
    return true;
}

bool Strom_ueber_Temperatur(draw::Surface& s) {
    s.FontUnderline = false;
    Temperaturteil_vorbereiten();
    Schrift(s, 8, false);
    // In this kind Diagramm_Einheit_y holds the temperature step of the x axis and
    // Diagramm_Einheit_x the current step of the y axis.
    Diagramm_Temperaturbereich = Temp_max - Temp_min;
    Diagramm_Einheit_y = Diagramm_Temperaturbereich / 10;
    Drucken_zentriert(s, 1200, 9800, vb::Format(Temp_min, "###0.0"));
    const char* p = Diagramm_Temperaturbereich >= 10 ? "##0.0" : "##0.0#";
    for (int i = 1; i <= 9; ++i)
        Drucken_zentriert(s, 1200 + 1000 * i, 9800, vb::Format(i * Diagramm_Einheit_y + Temp_min, p));
    Drucken_zentriert(s, 11200, 9800, vb::Format(Temp_max, "###0.0"));
    if (Hilfslinien())
        Drucken_rechts(s, 11100, 10000, Einheit(kEinheit_x, vb::Format(Diagramm_Einheit_y / 5, "##0.0#"), " °C"));

    Bereichsende_einstellen(Diagrammart::Strom, Ende::Unten);
    if (!Ende_rechnen(Diagrammart::Strom, Ende::Unten, Diagramm_Strom_min)) return false;
    Bereichsende_einstellen(Diagrammart::Strom, Ende::Oben);
    if (!Ende_rechnen(Diagrammart::Strom, Ende::Oben, Diagramm_Strom_max)) return false;
    Leitertemp = Leitertemp_Sicherung;
    Windgeschwindigkeit = Windgeschwindigkeit_Sicherung;
    Umgebungstemperatur = Umgebungstemperatur_Sicherung;
    Bodentemp = Bodentemp_Sicherung;

    const int n = Anzahl_Teilleiter;
    // The engines' currents are multiplied by the number of subconductors. Example: 300 to 700 A
    // with 2 give a range of 800, a step of 100, labels 700 to 1300 and the top 1400.
    Diagramm_Strombereich = (Diagramm_Strom_max - Diagramm_Strom_min) * n;
    Diagramm_Einheit_x = Diagramm_Strombereich / 8;
    if (!Bereich_brauchbar()) return true;
    const char* q = Diagramm_Strombereich >= 100 ? "###0" : "##0.0#";
    for (int i = 1; i <= 7; ++i)
        Drucken_rechts(s, 1050, 9600 - 1000 * i, vb::Format(Diagramm_Strom_min * n + i * Diagramm_Einheit_x, q));
    Drucken_rechts(s, 1050, 1600, vb::Format(Diagramm_Strom_max * n, q));
    if (Hilfslinien())
        Drucken_y_zentriert(s, 1600, 1530, Einheit(kEinheit_y, vb::Format(Diagramm_Einheit_x / 5, "####0.0#"), " A"));
    Achsentitel_drucken(s);
    const bool umgebung = Umgebungstemperaturmerker == 1;
    // The x caption names ambient or conductor temperature by Umgebungstemperaturmerker.
    Drucken_zentriert(s, 7000, 10100,
                      umgebung ? Text("T / °C (Umgebungstemperatur)", "T / °C (ambient temperature)")
                               : Text("T / °C (Seiltemperatur)", "T / °C (conductor temperature)"));
    return true;
}

}  // namespace

std::string Achsentitel_y() { return Diagramm_Art() == Diagrammart::Temperatur ? "T / °C" : "I / A"; }

bool Bereich_brauchbar() {
    switch (Diagramm_Art()) {
        case Diagrammart::Temperatur:
            // The temperature kind also needs a positive current range for its x axis, and an
            // upper end that is not the no-result mark.
            return Diagramm_Temperaturbereich > 0 && !Fehlt(Diagramm_Temp_max) && Diagramm_Strombereich > 0;
        case Diagrammart::Strom:
            // The ends must have moved from their starting values, and the temperature range of
            // the x axis must be positive.
            return Diagramm_Strombereich > 0 && Diagramm_Strom_min < 99999 && Diagramm_Strom_max > -99999 &&
                   Diagramm_Temperaturbereich > 0;
        case Diagrammart::Keine: return false;
    }
    return false;
}

bool Achsen_und_Bereich(draw::Surface& s) {
    Achsen(s);
    // The wind-speed range runs from the first to the last entry of the list.
    Windgeschwindigkeit_min = Windgeschwindigkeiten(0);
    Windgeschwindigkeit_max = Windgeschwindigkeiten(Windgeschwindigkeiten_Anzahl - 1);
    Windgeschwindigkeiten_letzter_Index = static_cast<int16_t>(Windgeschwindigkeiten_Anzahl - 1);
    switch (Diagramm_Art()) {
        case Diagrammart::Temperatur: return Temperatur_ueber_Strom(s);
        case Diagrammart::Strom: return Strom_ueber_Temperatur(s);
        // With no kind only the axes are drawn, and that counts as success.
        case Diagrammart::Keine: return true;
    }
    return true;
}

}  // namespace stdiagramm
