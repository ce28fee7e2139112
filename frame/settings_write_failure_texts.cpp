/*
 * Holds the German and English wording for INI write failures in a table that is looked up by
 * kind.
 */
#include "frame/settings_write_failure_texts.h"

namespace {

// Order does not matter to the lookup, which scans for the matching kind; if a kind appeared
// twice, the first match would win.
const INI_Schreibtext kTexte[] = {
    {INI_Schreibtext::Art::Meldung,
     "Die gewählten Einstellungen gelten bis zum Ende des Programms, können aber nicht in die Einstellungsdatei "
     "geschrieben werden:",
     "The settings chosen are used until the program ends but cannot be written to the settings file:"},
    {INI_Schreibtext::Art::Meldung_Wert,
     "Die gewählte Einstellung gilt bis zum Ende des Programms, kann aber nicht in die Einstellungsdatei "
     "geschrieben werden:",
     "The setting chosen is used until the program ends but cannot be written to the settings file:"},
    {INI_Schreibtext::Art::Belegt,
     "ein anderes Programm schreibt die Datei gerade und ist nicht rechtzeitig fertig geworden",
     "another program is writing the file and did not finish in time"},
    {INI_Schreibtext::Art::Nicht_speicherbar,
     "der Wert enthält einen Zeilenumbruch oder ein anderes Zeichen, das die Datei nicht aufnehmen kann",
     "the value holds a line break or another character the file cannot take"},
};

}  // namespace

const INI_Schreibtext& INI_Schreibtext_von(INI_Schreibtext::Art art) {
    for (const INI_Schreibtext& t : kTexte)
        if (t.art == art) return t;
    // A kind missing from the table falls back to the first entry, the general heading, rather
    // than failing.
    return kTexte[0];
}
