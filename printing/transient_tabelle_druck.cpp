// The transient table printout: title, conductor, initial state and the change-of-state
// blocks of the last transient run on one landscape page.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/change_of_state.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "printing/einpassen.h"
#include "printing/ls_seite.h"
#include "printing/querdruck.h"

using namespace lsdruck;

namespace {

// Returns the page title for the first method flag that equals 1, checking Cigre TB 207, then TB
// 601, then Puffer. If none is set, de stays null and the title is an empty string.
std::string Titel() {
    const char* de = nullptr;
    const char* en = nullptr;
    if (rechnung_cigre207_merker == 1) {
        de = "Tabelle zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach Cigre TB 207";
        en = "table of calculation: current load / conductor temperature / time  in the unsteady state by Cigre TB 207 ";
    } else if (rechnung_cigre601_merker == 1) {
        de = "Tabelle zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach Cigre TB 601";
        en = "table of calculation: current load / conductor temperature / time  in the unsteady state by Cigre TB 601 ";
    } else if (rechnung_TBB_merker == 1) {
        de = "Tabelle zur transienten Berechnung von Stromstärke / Leitertemperatur / Zeitdauer nach Puffer";
        en = "table of calculation: current load / conductor temperature / time  in the unsteady state by Puffer ";
    }
    // Text is called only when a method matched, so both strings are always non-null here.
    return de ? Text(de, en) : "";
}

// The busbar method has no initial-state sentence of its own; its line stays empty.
std::string Ausgangssatz() {
    // The flags are tested in the same order as in Titel, so if both Cigre flags were 1, the TB
    // 207 sentence would win.
    if (rechnung_cigre207_merker == 1)
        return Text("Als Ausgangszustand wird der aktuell berechnete statische Zustand nach Cigre TB 207 angenommen, "
                    "das Seil befindet sich zum Zeitpunkt t0 = 0 sec im thermischen Gleichgewicht.",
                    "The calculated steady-state by Cigre TB 207 will be assumed as the initial state , the line is "
                    "at the starting point t0 = 0 sec in thermal equillibrium.");
    if (rechnung_cigre601_merker == 1)
        return Text("Als Ausgangszustand wird der aktuell berechnete statische Zustand nach Cigre TB 601 angenommen, "
                    "das Seil befindet sich zum Zeitpunkt t0 = 0 sec im thermischen Gleichgewicht.",
                    "The calculated steady-state by Cigre TB 601 will be assumed as the initial state , the line is "
                    "at the starting point t0 = 0 sec in thermal equillibrium.");
    return "";
}

// Draws the initial-state box, which spans y 1900 to 3300, in separate schritt steps. The heading,
// the sentence and the weather line are centred on x 8000. The two values share the row at y 2900.
void Ausgangszustand(draw::Surface& s, Lauf& schritt) {
    schritt([&] {
        // The pen width is set in the first step because Kasten draws with whatever width the
        // surface holds.
        s.DrawWidth = 1;
        Kasten(s, 1200, 1900, 14800, 3300);
    });
    schritt([&] {
        Schrift(s, 10, true);
        Drucken_x_zentriert(s, 8000, 2000, Text("Ausgangszustand", "Initial state"));
    });
    schritt([&] {
        Schrift(s, 8, false);
        Drucken_x_zentriert(s, 8000, 2350, Ausgangssatz());
    });
    schritt([&] {
        Schrift(s, 8, false);
        Drucken_x_zentriert(s, 8000, 2600,
                            Wind_Posten() + "   " + Winkel_Posten("Winkel Wind / Seil = ") + "   " + Umgebung_Posten() +
                                "   " + Strahlung_Posten("####0"));
    });
    schritt([&] {
        Schrift(s, 9, false);
        // The label is right-aligned to end at x 5900, and the value starts at 6100, leaving a
        // 200-unit gap. For example, a label 2000 units wide starts at 3900.
        const std::string label = Text("Stromstärke Ausgangszustand:  ", "initial state current load: ");
        Drucken_bei(s, 5900 - s.TextWidth(label), 2900, label);
        // Bold stays on after this step, so the next step switches it off before drawing its own
        // label.
        s.FontBold = true;
        // The stored current is multiplied by Anzahl_Teilleiter before it is printed.
        Drucken_bei(s, 6100, 2900, vb::Format(Zustand0_Strom * Anzahl_Teilleiter, "#####0") + " A");
    });
    // This step does not call Schrift, so it relies on the size 9 font set by the previous step.
    // The steps must keep this order.
    schritt([&] {
        s.FontBold = false;
        const std::string label = Text("Leitertemperatur Ausgangszustand:  ", "line-temperature at initial state:  ");
        Drucken_bei(s, 12100 - s.TextWidth(label), 2900, label);
        s.FontBold = true;
        Drucken_bei(s, 12200, 2900, vb::Format(Zustand0_Temp, "####0.0") + " °C");
    });
}

// ---- change-of-state blocks ----

struct Blockwerte {
    // Points to the global result variables, so each print reads their values at print time. These
    // values fill the current, temperature and duration rows of the block.
    const double* strom;
    const double* temp;
    const double* minuten;
    const double* sekunden;
    const char* titel_de;
    const char* titel_en;
};
// Block k uses entry k - 1. The order must match the layout grid in Block and the labels in kZeit.
const Blockwerte kBlock[6] = {
    {&Z1_Strom, &Z1_TEMP, &Z1_min, &Z1_sec, "Zustandsänderung 1", "1st change-of-state"},
    {&Z2_Strom, &Z2_TEMP, &Z2_min, &Z2_sec, "Zustandsänderung 2", "2nd change-of-state"},
    {&Z3_Strom, &Z3_TEMP, &Z3_min, &Z3_sec, "Zustandsänderung 3", "3th change-of-state"},
    {&Z4_Strom, &Z4_TEMP, &Z4_min, &Z4_sec, "Zustandsänderung 4", "4th change-of-state"},
    {&Z5_Strom, &Z5_TEMP, &Z5_min, &Z5_sec, "Zustandsänderung 5", "5th change-of-state"},
    {&Z6_Strom, &Z6_TEMP, &Z6_min, &Z6_sec, "Zustandsänderung 6", "6th change-of-state"},
};

// The time label before a block and its connector; page positions.
enum class Form { Einzeilig_links, Dreizeilig, Einzeilig_mitte };
// One connector segment in page units, from (x1, y1) to (x2, y2).
struct Linie {
    int x1, y1, x2, y2;
};
// Only the first anzahl entries of linien are drawn. The label text is anchored at x, y according
// to form.
struct Zeitlabel {
    const char* praefix;
    Form form;
    int x, y;
    Linie linien[5];
    int anzahl;
};
// Entry 1 is an arrow down at x 3000 from the initial box to block 1. Entries 2, 3, 5 and 6 are
// arrows to the right at y 5500 or 8700, between blocks in the same row. Entry 4 runs from x 13000
// down to y 7100, left to x 3000, and down to the second row.
const Zeitlabel kZeit[6] = {
    {"t 0-1 = ", Form::Einzeilig_links, 3200, 3900,
     {{3000, 3400, 3000, 4400}, {2800, 4200, 3000, 4400}, {3200, 4200, 3000, 4400}}, 3},
    {"t0-2 = ", Form::Dreizeilig, 5100, 5600,
     {{4900, 5500, 6100, 5500}, {5900, 5300, 6100, 5500}, {5900, 5700, 6100, 5500}}, 3},
    {"t0-3 = ", Form::Dreizeilig, 10100, 5600,
     {{9900, 5500, 11100, 5500}, {10900, 5300, 11100, 5500}, {10900, 5700, 11100, 5500}}, 3},
    {"t 0-4 = ", Form::Einzeilig_mitte, 8000, 6850,
     {{13000, 6600, 13000, 7100},
      {3000, 7100, 13000, 7100},
      {3000, 7100, 3000, 7600},
      {2800, 7400, 3000, 7600},
      {3200, 7400, 3000, 7600}},
     5},
    {"t0-5 = ", Form::Dreizeilig, 5100, 8800,
     {{4900, 8700, 6100, 8700}, {5900, 8500, 6100, 8700}, {5900, 8900, 6100, 8700}}, 3},
    {"t0-6 = ", Form::Dreizeilig, 10100, 8800,
     {{9900, 8700, 11100, 8700}, {10900, 8500, 11100, 8700}, {10900, 8900, 11100, 8700}}, 3},
};

// Only block 4 has fixed labels for LangId_print values 3 and 4. Every other case goes through
// Text.
const char* Dauerlabel(int k) {
    if (k == 3 && LangId_print == 3) return "durée:";
    if (k == 3 && LangId_print == 4) return "duración:";
    return Text("Zeitdauer:", "duration:");
}

// Splits the total seconds T into whole minutes and remaining seconds. For example, T = 3725 gives
// M = 62 and S = 5, which prints as "62 min 5 sec".
void Zeitlabel_drucken(draw::Surface& s, const Zeitlabel& z, int64_t T) {
    const int64_t M = T / 60;  // T is never negative for a finished run
    const int64_t S = T - 60 * M;
    const std::string m = vb::Format(static_cast<double>(M), "#####0");
    const std::string sek = vb::Format(static_cast<double>(S), "#####0");
    // Einzeilig_links centres the text vertically at x. Einzeilig_mitte centres it horizontally at
    // x. Dreizeilig puts the prefix, minutes and seconds on three lines, 200 units apart.
    switch (z.form) {
        case Form::Einzeilig_links:
            Drucken_y_zentriert(s, z.x, z.y, std::string(z.praefix) + m + " min " + sek + " sec");
            break;
        case Form::Einzeilig_mitte:
            Drucken_x_zentriert(s, z.x, z.y, std::string(z.praefix) + m + " min " + sek + " sec");
            break;
        case Form::Dreizeilig:
            Drucken_bei(s, z.x, z.y, z.praefix);
            Drucken_bei(s, z.x, z.y + 200, m + " min");
            Drucken_bei(s, z.x, z.y + 400, sek + " sec");
            break;
    }
}

// Blocks lie on a grid of three columns and two rows. For example, k = 5 gives dx = 5000 and dy =
// 3200, so its box spans x 6200 to 9800 and y 7700 to 9700. T is passed by reference so each time
// label shows the time summed since t0.
void Block(draw::Surface& s, Lauf& schritt, int k, int64_t& T) {
    const Blockwerte& w = kBlock[k - 1];
    const int dx = ((k - 1) % 3) * 5000;
    const int dy = ((k - 1) / 3) * 3200;
    schritt([&] {
        s.DrawWidth = 1;
        Kasten(s, 1200 + dx, 4500 + dy, 4800 + dx, 6500 + dy);
    });
    schritt([&] {
        Schrift(s, 10, true, true);
        Drucken_x_zentriert(s, 3000 + dx, 4650 + dy, Text(w.titel_de, w.titel_en));
    });
    schritt([&] {
        Schrift(s, 9, false);
        Drucken_bei(s, 1600 + dx, 5150 + dy, Text("Stromstärke neu:", "new current load:"));
        Drucken_bei(s, 1600 + dx, 5550 + dy, Text("Temperatur neu:", "new temperature:"));
        Drucken_bei(s, 1600 + dx, 5950 + dy, Dauerlabel(k));
    });
    schritt([&] {
        s.FontBold = true;
        // The rows print the Z*_ values through the pointers, while the time label below is summed
        // from the Zustand16(k) minutes and seconds.
        Drucken_bei(s, 3200 + dx, 5150 + dy, vb::Format(*w.strom * Anzahl_Teilleiter, "####0") + " A");
        Drucken_bei(s, 3200 + dx, 5550 + dy, vb::Format(*w.temp, "####0.0") + " °C");
        Drucken_bei(s, 3200 + dx, 5950 + dy,
                    vb::Format(*w.minuten, "#####0") + " min " + vb::Format(*w.sekunden, "#####0") + " sec");
    });
    schritt([&] {
        s.FontSize = 10;
        const int16_t art = Zustand16(k).merker;
        // A merker value of 1, 2 or 3 puts the asterisk in front of the current, temperature or
        // duration row. For example, a value of 2 puts it at y 5550 + dy.
        if (art >= 1 && art <= 3) Drucken_bei(s, 1400 + dx, 5150 + dy + 400 * (art - 1), "*");
    });
    schritt([&] {
        // The elapsed time is summed in 64 bits: a long computed change of state must
        // not overflow the label.
        T += int64_t{Zustand16(k).min} * 60 + Zustand16(k).sec;
        Schrift(s, 8, false);
        Zeitlabel_drucken(s, kZeit[k - 1], T);
    });
    schritt([&] {
        Schrift(s, 8, false);
        s.DrawWidth = 1;
        const Zeitlabel& z = kZeit[k - 1];
        // Only the segments counted by anzahl are drawn, so unused slots in linien are ignored.
        for (int i = 0; i < z.anzahl; ++i) Strich(s, z.linien[i].x1, z.linien[i].y1, z.linien[i].x2, z.linien[i].y2);
    });
}

}  // namespace

// Prints the page in order: header, main frame, conductor line, initial state, blocks, footnote
// and footer. Each drawing step is handed to schritt. Seite_beenden runs only after all steps; a
// druck::Routine_verlassen thrown on the way skips it and ends the routine without an error.
void S03_Print_Tab_transient_Cigre207_601_TBB(draw::Surface& ausgabe) {
    draw::Surface& s = ausgabe;
    Lauf schritt(s, "S03_Print_Tab_transient_Cigre207_601_TBB");
    try {
        schritt([&] { Kopf(s, kQuerseite, Titel()); });
        schritt([&] { Hauptrahmen(s, kQuerseite); });
        schritt([&] {
            // The conductor across the page above the initial-state box: set smaller, then
            // on more lines between the main frame's top and the box.
            constexpr int kMitte = 7800, kOben = 1350, kKasten = 1900, kRand = 20;
            Schrift(s, 11, true);
            const std::string zeile = vb::Trim(Bezeichnung1) + "   " + vb::Trim(Bezeichnung2) + "   " + vb::Trim(Norm) +
                                      "   " + Buendelname(LangId_print == 1);
            // Takes the smaller of the space left of the centre (kMitte - 450) and right of it,
            // minus the line spacing. Doubling this gives a width centred on 7800 that stays
            // inside both sides.
            const double halbe = std::min(kMitte - 450, kQuerseite.rechts - kMitte) - druck::kLinienabstand;
            const std::vector<std::string> zeilen =
                druck::In_Zeilen_einpassen(s, zeile, 2 * halbe, kKasten - kRahmen_oben - 2 * kRand);
            // A text that fits on one line prints at the fixed y 1350. The return leaves only this
            // step, not the routine.
            if (zeilen.size() == 1) {
                Drucken_x_zentriert(s, kMitte, kOben, zeilen[0]);
                return;
            }
            Druck_Text = zeile;
            // Several lines are centred vertically halfway between the main frame's top and the
            // initial-state box.
            druck::Zentriert_drucken(s, kMitte, (kRahmen_oben + kKasten) / 2.0, zeilen);
        });
        Ausgangszustand(s, schritt);
        // Holds the summed seconds across all printed blocks.
        int64_t T = 0;
        for (int k = 1; k <= 6; ++k) {
            // A change of state whose merker is 0 is skipped. Its slot on the page stays empty,
            // and its time is never added to T.
            if (Zustand16(k).merker == 0) continue;
            Block(s, schritt, k, T);
        }
        schritt([&] {
            Schrift(s, 8, true);
            Drucken_bei(s, 1400, 9850, Text("*  kennzeichnet den berechneten Wert", "*  marks the calculated value"));
        });
        schritt([&] { Fuss(s, kQuerseite); });
        schritt.Seite_beenden();
    } catch (const druck::Routine_verlassen&) {
    }
}
