// The texts and table-frame captions of the tab change, in both languages.
#include "frame/mod01.h"
#include "input/m01_registerwechsel_texte.h"
#include "platform/vb/vb.h"

namespace {
// Reads a label caption through vb::IsNumeric. The gates below treat a caption that fails this
// test as a steady result that cannot serve as the start of a transient run.
bool Zahl(const std::string& caption) { return vb::IsNumeric(caption); }
}  // namespace

// Each language has a title and three lines, paired by index. The middle line names the methods,
// one of which must be chosen on the shown tab.
const Zweisprachige_Meldung Keine_Methode_Meldung{
    "Eingabeprüfung",
    {"Sie müssen zunächst mindestens ein Berechnungsverfahren:", "Cigre TB207 / TB601, Webs, Kirn oder Puffer",
     "in der aktuell angezeigten Registerkarte auswählen!"},
    "Input verification",
    {"You have to chose first at least one calculation method:", "Cigre TB207 / TB601, Webs, Kirn or Puffer",
     "within the viewed datasheet !"}};

// The first gate ignores both captions and blocks when TB601 and TB207 are both selected. It alone
// sets liest_Ergebnis to false, since it judges the selection rather than a result; the other
// three keep the default true. Label22 serves both the TB207 gate and the busbar gate, so with
// TB207 selected and a non-numeric Label22 caption the second gate, tested earlier, matches before
// the busbar gate.
const std::vector<Transientsperre> Transientsperren{
    {[](const std::string&, const std::string&) { return rechnung_cigre601_merker == 1 && rechnung_cigre207_merker == 1; },
     {"",
      {"Eine transiente Berechnung kann nur bei Auswahl ",
       " eines einzigen Berechungsverfahrens Cigre TB207 oder Cigre TB601 gestartet werden!"},
      "",
      {"A unsteady-state-calculation can only be started",
       "by selecting a single calculation method: Cigre TB207 OR Cigre TB601 !"}},
     false},
    {[](const std::string&, const std::string& l22) { return !Zahl(l22) && rechnung_cigre207_merker == 1; },
     {"",
      {"Eine transiente Berechnung nach Cigre TB207 kann mit diesen Eingabedaten",
       " als Ausgangszustand nicht gestartet werden!"},
      "",
      {"A unsteady-state-calculation by Cigre TB207 can not be started", "with this input data as startin situation!"}}},
    {[](const std::string&, const std::string& l22) { return !Zahl(l22) && rechnung_TBB_merker == 1; },
     {"",
      {"Eine transiente Berechnung für Kreisring-Stromschienen nach Puffer kann mit diesen Eingabedaten",
       " als Ausgangszustand nicht gestartet werden!"},
      "",
      {"A unsteady-state-calculation for tubular bus bars by Puffer can not be started",
       "with this input data as startin situation!"}}},
    {[](const std::string& l7, const std::string&) { return !Zahl(l7) && rechnung_cigre601_merker == 1; },
     {"",
      {"Eine transiente Berechnung nach Cigre TB601 kann mit diesen Eingabedaten",
       " als Ausgangszustand nicht gestartet werden!"},
      "",
      {"A unsteady-state-calculation by Cigre TB601 can not be started", "with this input data as startin situation!"}}},
};

// This frame is for a given conductor temperature. The from-caption and both unit fields refer to
// temperature, and farbe sets it apart from the other two frames.
const Tabellenrahmen Rahmen_Temperatur_gegeben{"Windgeschwindigkeit- / Leitertemperatur- / Strom-Tabelle ",
                                               "Wind speed / conductor temperature / current table ",
                                               "Leitertemperatur von:",
                                               "Conductor temperature from:",
                                               "°C",
                                               "°C",
                                               0xFF0000};
// It differs from the temperature frame by naming the ambient temperature, both in the frame
// caption and in the from-caption.
const Tabellenrahmen Rahmen_Umgebung_gegeben{"Windgeschwindigkeit- / Umgebungstemperatur- / Strom-Tabelle ",
                                             "Wind speed / ambient temperature / current table ",
                                             "Umgebungstemperatur von:",
                                             "Ambient temperature from:",
                                             "°C",
                                             "°C",
                                             0x800000};
// Its frame captions are the same, word for word, as Rahmen_Temperatur_gegeben. Only the
// from-caption, the ampere units and farbe distinguish the current case.
const Tabellenrahmen Rahmen_Strom_gegeben{"Windgeschwindigkeit- / Leitertemperatur- / Strom-Tabelle ",
                                          "Wind speed / conductor temperature / current table ",
                                          "Stromstärke von:",
                                          "Current from:",
                                          "A",
                                          "A",
                                          0x0000FF};

// eintraege and schritte are parallel lists, so entry i stands for step schritte[i]; for example "
// 5 " at index 1 gives 5. Temperature has four pairs and current has seven, and each list must
// keep both vectors the same length.
const Schrittliste Schritte_Temperatur{{" 10 ", "  5 ", "  2 ", "  1 "}, {10, 5, 2, 1}};
const Schrittliste Schritte_Strom{{" 100 ", "  50 ", "  20 ", "  10 ", "  5 ", "  2 ", "  1 "},
                                  {100, 50, 20, 10, 5, 2, 1}};

// The row heading names the quantity the table steps through. With the current sought it is
// temperature in °C; with the temperature sought (next line) it is current in A.
const Fallbeschriftung Fall_Strom_gesucht{"Ausdruck : Stromstärkeberechnung ", "Print : Current calculation ",
                                          "Temperatur           (°C)", "Temperature          (°C)"};
const Fallbeschriftung Fall_Temperatur_gesucht{"Ausdruck : &Temperaturberechnung", "Print : Temperature calculation ",
                                               "Stromstärke           (A)", "Current               (A)"};

// Picks the bundle phrase from two parallel nine-entry tables. Index 0 holds the fallback entry.
const char* Startzustand_Buendel(int16_t n, int16_t lang) {
    static const char* const de[9] = {"",
                                      "des Einzel-Leiters",
                                      "des Doppel-Leiter",
                                      "des 3er-Leiter",
                                      "des 4er-Leiter",
                                      "des 5er-Leiter",
                                      "des 6er-Leiter",
                                      "des 7er-Leiter",
                                      "des 8er-Leiter"};
    static const char* const en[9] = {"",
                                      "single conductor",
                                      "2-conductor-bundle",
                                      "3-conductor-bundle",
                                      "4-conductor-bundle",
                                      "5-conductor-bundle",
                                      "6-conductor-bundle",
                                      "7-conductor-bundle",
                                      "8-conductor-bundle"};
    // Counts outside 1..8 map to index 0, so n = 0 and n = 9 both give entry 0 and the read never
    // leaves the table.
    const int i = n >= 1 && n <= 8 ? n : 0;
    // Only lang == 1 selects German. Any other value gives English; for example lang = 2 with n =
    // 4 gives "4-conductor-bundle".
    return lang == 1 ? de[i] : en[i];
}
