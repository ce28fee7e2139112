/*
 * Maps each Text value to its German and its English wording through one fixed table that Text_von
 * searches from the start. The strings are UTF-8, as the umlauts and the German quotation marks
 * show.
 */
#include "app/seildb/core/seildb_texte.h"

namespace seildb {

namespace {

// One row of the table: the key and its two wordings, as string literals that live for the whole
// run.
struct Eintrag {
    Text text;
    const char* de;
    const char* en;
};

// Each of the 24 Text values has exactly one row here, and lookup goes by key, so the rows need
// not follow the order of the enum. Texts ending in a colon come before a name or reason the
// caller adds, as Listenmeldung puts the file name after Listenfehler. " (own)" starts with a
// space because Liste_fuellen appends it straight after a conductor's name. The 4 MB in
// Liste_zu_gross is Liste_max_Bytes (4 << 20) spelled out, so the two must change together.
const Eintrag kTexte[] = {
    {Text::Titel, "Seildatenbank", "Conductor database"},
    {Text::Liste, "Leiter und Stromschienen:", "Conductors and busbars:"},
    {Text::Eigen, " (eigene)", " (own)"},
    {Text::Quelle, "Quelle:", "Source:"},
    {Text::Uebernehmen, "Leiter übernehmen und beenden", "Take conductor and close"},
    {Text::Speichern, "In eigene Liste speichern", "Save to own list"},
    {Text::Beenden, "Beenden ohne Übernahme", "Close without taking"},
    {Text::Meldungstitel, "Seildatenbank", "Conductor database"},
    {Text::Schreibfehler, "Die Seildatei konnte nicht geschrieben werden; sie bleibt, wie sie war:",
     "The conductor file could not be written; it stays as it was:"},
    {Text::Listenfehler, "Aus dieser Leiterliste wurde nicht alles gelesen:",
     "Not everything of this conductor list was read:"},
    {Text::Speicherfehler, "Die eigene Leiterliste konnte nicht gespeichert werden:",
     "The own conductor list could not be saved:"},
    {Text::Liste_bleibt, "Die Datei bleibt, wie sie ist.", "The file stays as it is."},
    {Text::Sperre_belegt,
     "Ein anderes Programm speichert gerade in diese Liste; bitte versuchen Sie es gleich noch einmal.",
     "Another program is saving to this list right now; please try again in a moment."},
    {Text::Zurueckgelesen_anders,
     "Die Liste wurde geschrieben, hält den Leiter aber nicht so, wie er gespeichert wurde.",
     "The list was written but does not hold the conductor as it was saved."},
    {Text::Gespeichert_umbenannt,
     "Der Leiter wurde gespeichert, doch ein anderes Programm hat der Liste seither einen anderen Namen gegeben:",
     "The conductor has been saved, but another program has since given the list another name:"},
    {Text::Liste_zu_gross,
     "Mit diesem Leiter wäre die Liste größer als 4 MB, größer als eine Leiterliste gelesen wird; er wird nicht "
     "gespeichert.",
     "With this conductor the list would be larger than 4 MB, larger than a conductor list is read; it is not "
     "saved."},
    {Text::Bezeichnung_fehlt, "Bitte geben Sie dem Leiter eine Bezeichnung 1.",
     "Please give the conductor an identificator 1."},
    {Text::Bezeichnung_Kommentar,
     "Die Bezeichnung 1 darf nicht mit „#“ beginnen: In der Leiterliste ist eine solche Zeile ein Kommentar.",
     "The identificator 1 must not begin with \"#\": in the conductor list such a line is a comment."},
    {Text::Gespeichert, "Der Leiter wurde in der eigenen Liste gespeichert:",
     "The conductor has been saved to the own list:"},
    {Text::Kein_Austausch, "Der gemeinsame Anwendungsdatenordner ist nicht bekannt; die Seildatei kann nicht "
                           "geschrieben werden.",
     "The common application-data folder is unknown; the conductor file cannot be written."},
    {Text::Ini_schreibgeschuetzt,
     "Die Einstellungsdatei kann nicht geschrieben werden; ohne ihren Eintrag findet das Hauptprogramm die "
     "Seildatei nicht:",
     "The settings file cannot be written; without its entry the main program does not find the conductor file:"},
    {Text::Ini_nicht_lesbar,
     "Die Einstellungsdatei kann nicht gelesen werden; ohne ihren Eintrag ist die Seildatei nicht bekannt:",
     "The settings file cannot be read; without its entry the conductor file is not known:"},
    {Text::Ohne_Ini_Eintrag,
     "Die Seildatei wird nicht geschrieben: Ohne ihren Eintrag in der Einstellungsdatei (beim Start gemeldet) "
     "fände das Hauptprogramm sie nicht.",
     "The conductor file is not written: without its entry in the settings file (told at start) the main program "
     "would not find it."},
    {Text::Kein_Satz,
     "keine Seildatei, sondern eine andere Datei, die nicht ersetzt wird (der Eintrag Einseil1_dat der "
     "Einstellungsdatei nennt sie)",
     "not a conductor file but another file, which is not replaced (the entry Einseil1_dat of the settings file "
     "names it)"},
};

}  // namespace

// A linear search over two dozen rows, where the first row with the key wins. Any sprache other
// than 1, including 0 or a negative one, gives English.
std::string Text_von(Text t, int sprache) {
    for (const Eintrag& e : kTexte)
        if (e.text == t) return sprache == 1 ? e.de : e.en;
    // A Text with no row gives an empty string rather than a fault, so a window or message would
    // show a blank where that text belongs.
    return {};
}

}  // namespace seildb
