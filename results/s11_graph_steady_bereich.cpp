// The range pass of the steady diagram: the chosen engines at both ends of the range
// give the lowest and the highest value of the sought quantity, which fix the vertical
// axis. Methods not chosen take part with placeholders that never win.
#include <array>
#include <string>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
#include "results/m06_sicherung.h"
#include "results/m06_treiber.h"
#include "results/m06_zustand.h"
#include "results/s11_graph_steady.h"

namespace {

// The no-result mark of the Webs and Kirn searches and the placeholders of the pass.
constexpr double Kein_Ergebnis = 9999;
constexpr double Platzhalter = 99999;

using Ende = Bereichsende;

// The set-up's message: each line followed by a line feed and a carriage return.
void Melden(const std::string& erste_zeile, const Diagrammtext* weitere, std::size_t anzahl) {
    if (LangId != 1 && LangId != 2) return;
    Meldungstext = erste_zeile + "\n\r";
    for (std::size_t i = 0; i < anzahl; ++i)
        Meldungstext += std::string(LangId == 1 ? weitere[i].de : weitere[i].en) + "\n\r";
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, Einrichtung_Titel);
}

// The first line of the no-result message for a Cigre method.
std::string Erste_Zeile(bool tb207, Diagrammart art, Ende ende) {
    const bool de = LangId == 1;
    if (tb207) {
        if (art == Diagrammart::Strom)
            return de ? "Die Berechnungsiteration nach Cigre TB 207 / TBB" : "The calculation by Cigre TB 207 / TBB";
        return de ? "Die Berechnungsiteration nach Cigre TB 207" : "The calculation by Cigre TB 207";
    }
    if (de) return "Die Berechnungsiteration nach Cigre TB 601";
    return art == Diagrammart::Strom && ende == Ende::Oben ? "The calculation by Cigre 601"
                                                           : "The calculation by Cigre TB 601";
}

// Runs a Cigre driver with its error text emptied first; false (after the message, with
// the text emptied again) when it found no result.
bool Cigre_Lauf(void (*treiber)(), std::string& fehlertext, bool tb207, Diagrammart art, Ende ende) {
    fehlertext.clear();
    treiber();
    if (fehlertext.empty()) return true;
    Melden(Erste_Zeile(tb207, art, ende), Kein_Ergebnis_Zeilen.data(), Kein_Ergebnis_Zeilen.size());
    fehlertext.clear();
    return false;
}

// One end: the four values in the order TB 207, TB 601, Webs, Kirn, reduced to the
// smallest (lower end) or the largest (upper end) by strict comparison.
bool Ende_rechnen(Diagrammart art, Ende ende, double& ergebnis) {
    const bool unten = ende == Ende::Unten;
    const bool temperatur = art == Diagrammart::Temperatur;
    std::array<double, 4> w;
    w.fill(unten ? (temperatur ? Kein_Ergebnis : Platzhalter) : -Platzhalter);
    if (unten && temperatur) w[0] = Platzhalter;
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1) {
        if (!Cigre_Lauf(Treiber.tb207, ST_CigreTB207_Fehlertext, true, art, ende))
            return false;
        w[0] = temperatur ? ST_CigreTB207_Bilanz.T : ST_CigreTB207_Bilanz.I;
    }
    if (rechnung_cigre601_merker == 1) {
        if (!Cigre_Lauf(Treiber.tb601, ST_CigreTB601_Fehlertext, false, art, ende))
            return false;
        w[1] = temperatur ? ST_CigreTB601_Bilanz.T : ST_CigreTB601_Bilanz.I;
    }
    if (rechnung_webs_merker == 1) {
        if (temperatur) {
            Treiber.temp_webs();
            w[2] = Leitertemp;
        } else {
            Treiber.strom_webs();
            w[2] = Strom_webs;
        }
    }
    if (rechnung_kirn_merker == 1) {
        if (temperatur) {
            Treiber.temp_kirn();
            w[3] = Leitertemp;
        } else {
            Treiber.strom_kirn();
            w[3] = Strom_kirn;
        }
    }
    ergebnis = w[0];
    for (int i = 1; i < 4; ++i)
        if (unten ? w[i] < ergebnis : w[i] > ergebnis) ergebnis = w[i];
    return true;
}

// An axis needs a span, and no end may be a no-result mark or a placeholder.
bool Bereich_brauchbar(Diagrammart art, double min, double max) {
    if (!(max - min > 0)) return false;
    if (min >= Platzhalter || max <= -Platzhalter || max >= Platzhalter) return false;
    if (art == Diagrammart::Temperatur) return min < Kein_Ergebnis && max < Kein_Ergebnis;
    return min != Kein_Ergebnis && max != Kein_Ergebnis;
}

}  // namespace

bool S11_Bereichsdurchlauf() {
    const Diagrammart art = Diagramm_Art();
    if (art == Diagrammart::Keine) return true;
    ST_CigreTB207_Fehlertext.clear();
    ST_CigreTB601_Fehlertext.clear();
    Eingaben_Sicherung sicherung;
    double& min = art == Diagrammart::Temperatur ? Diagramm_Temp_min : Diagramm_Strom_min;
    double& max = art == Diagrammart::Temperatur ? Diagramm_Temp_max : Diagramm_Strom_max;
    Bereichsende_einstellen(art, Ende::Unten);
    if (!Ende_rechnen(art, Ende::Unten, min)) return false;
    Bereichsende_einstellen(art, Ende::Oben);
    if (!Ende_rechnen(art, Ende::Oben, max)) return false;
    if (Bereich_brauchbar(art, min, max)) return true;
    Melden(LangId == 1 ? Bereich_ungueltig_Zeilen[0].de : Bereich_ungueltig_Zeilen[0].en,
           Bereich_ungueltig_Zeilen.data() + 1, Bereich_ungueltig_Zeilen.size() - 1);
    return false;
}

void Bereichsende_einstellen(Diagrammart art, Bereichsende ende) {
    const bool unten = ende == Bereichsende::Unten;
    if (art == Diagrammart::Temperatur) {
        Stromstaerke = vb::CStr((unten ? Strom_min : Strom_max) / Anzahl_Teilleiter);
        Windgeschwindigkeit = unten ? Windgeschwindigkeit_max : Windgeschwindigkeit_min;
        return;
    }
    // the highest ambient temperature gives the lowest current
    if (Umgebungstemperaturmerker == 1) Temperaturstufe_setzen(unten ? Temp_max : Temp_min);
    else Temperaturstufe_setzen(unten ? Temp_min : Temp_max);
    Windgeschwindigkeit = unten ? Windgeschwindigkeit_min : Windgeschwindigkeit_max;
}
