/*
 * Builds the sorted list of table wind speeds from the six wind texts, with its count, last index,
 * smallest and largest entry, all kept in shared state for the tables and the diagram.
 */
#include "results/m06_windliste.h"

#include <string>

#include "frame/mod01.h"
#include "platform/vb/vb.h"
#include "results/m06_zustand.h"

void Windgeschwindigkeiten_sortieren() {
    const std::string* felder[] = {&Wind1, &Wind2, &Wind3, &Wind4, &Wind5, &Wind6};
    Windgeschwindigkeiten_Anzahl = 0;
    for (const std::string* text : felder) {
        // Non-numeric texts are skipped, so the list has no gaps: "2", "" and "1" give the entries
        // 2 and 1, count 2, sorted to 1 and 2.
        if (!vb::IsNumeric(*text)) continue;
        Windgeschwindigkeiten(Windgeschwindigkeiten_Anzahl) = static_cast<double>(vb::CSng(*text));
        ++Windgeschwindigkeiten_Anzahl;
    }
    // Passes repeat until one makes no exchange; with fewer than two entries the inner loop
    // compares nothing.
    do {
        Windgeschwindigkeiten_getauscht = vbFalse;
        for (Windgeschwindigkeiten_Index = 0; Windgeschwindigkeiten_Index <= Windgeschwindigkeiten_Anzahl - 2;
             ++Windgeschwindigkeiten_Index) {
            const int16_t i = Windgeschwindigkeiten_Index;
            if (Windgeschwindigkeiten(i) > Windgeschwindigkeiten(i + 1)) {
                Windgeschwindigkeit_Tausch = Windgeschwindigkeiten(i);
                Windgeschwindigkeiten(i) = Windgeschwindigkeiten(i + 1);
                Windgeschwindigkeiten(i + 1) = Windgeschwindigkeit_Tausch;
                Windgeschwindigkeiten_getauscht = vbTrue;
            }
        }
    } while (Windgeschwindigkeiten_getauscht == vbTrue);
    Windgeschwindigkeiten_letzter_Index = static_cast<int16_t>(Windgeschwindigkeiten_Anzahl - 1);
    // An empty list gives 0 for both ends instead of reading an entry.
    if (Windgeschwindigkeiten_Anzahl == 0) {
        Windgeschwindigkeit_min = 0;
        Windgeschwindigkeit_max = 0;
        return;
    }
    Windgeschwindigkeit_min = Windgeschwindigkeiten(0);
    Windgeschwindigkeit_max = Windgeschwindigkeiten(Windgeschwindigkeiten_letzter_Index);
}

void S11_Windgeschwindigkeiten_sortieren() { Windgeschwindigkeiten_sortieren(); }
