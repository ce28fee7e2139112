/*
 * Builds the start-up warning from the list faults. It makes one block per file, in the order each
 * file first appears, headed by the Listenfehler text and the file name. Each block shows at most
 * Listenmeldung_max_Fehler faults with their line numbers and ends with a count of everything not
 * shown.
 */
#include "app/seildb/core/seildb_listenmeldung.h"

#include <algorithm>

#include "app/seildb/core/seildb_texte.h"

namespace seildb {

std::string Listenmeldung(const std::vector<Listenfehler>& fehler, int sprache) {
    const bool de = sprache == 1;
    std::string text;
    std::vector<std::string> dateien;  // in the order of their first fault
    for (const Listenfehler& f : fehler)
        if (std::find(dateien.begin(), dateien.end(), f.datei) == dateien.end()) dateien.push_back(f.datei);
    for (const std::string& datei : dateien) {
        if (!text.empty()) text += "\n\n";
        text += Text_von(Text::Listenfehler, sprache) + "\n" + datei;
        std::size_t gezeigt = 0, weitere = 0;
        for (const Listenfehler& f : fehler) {
            if (f.datei != datei) continue;
            weitere += f.weitere;  // counted by the reader, never kept
            // Faults past the limit only add to the count: with 10 faults of one file, one of them
            // carrying weitere 3, the block ends "… and 5 more.".
            if (gezeigt == Listenmeldung_max_Fehler) {
                ++weitere;
                continue;
            }
            ++gezeigt;
            text += "\n";
            if (f.zeile > 0) text += (de ? "Zeile " : "Line ") + std::to_string(f.zeile) + ": ";
            text += f.Text(sprache);
        }
        if (weitere > 0)
            text += de ? "\n\u2026 und " + std::to_string(weitere) + " weitere."
                       : "\n\u2026 and " + std::to_string(weitere) + " more.";
    }
    return text;
}

}  // namespace seildb
