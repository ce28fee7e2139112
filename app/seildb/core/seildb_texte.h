#pragma once
// The texts of the conductor-database window in both interface languages.
#include <string>

namespace seildb {

enum class Text {
    Titel,               // window title
    Liste,               // caption above the conductor list
    Eigen,               // mark of a conductor of the user's own list
    Quelle,              // caption before the source of the figures
    Uebernehmen,         // button: write the exchange record and end
    Speichern,           // button: save into the user's list
    Beenden,             // button: end without writing
    Meldungstitel,       // title of every message box
    Schreibfehler,       // the exchange record could not be written
    Listenfehler,        // not everything of a list was read
    Speicherfehler,      // the user's list could not be written
    Liste_bleibt,        // a list that cannot be read is left as it is
    Sperre_belegt,       // another program is saving the user's list and does not finish
    Zurueckgelesen_anders,  // the list read back after a save lacks the conductor as saved
    Gespeichert_umbenannt,  // saved, but another program gave the list another name since (which follows)
    Liste_zu_gross,      // the user's list with the conductor would pass the size a list is read to
    Bezeichnung_fehlt,   // a conductor to save has no first designation
    Bezeichnung_Kommentar,  // a conductor to save has a first designation the list reads as a comment
    Gespeichert,         // the conductor was saved into the user's list
    Kein_Austausch,      // no common application-data folder: nowhere to write
    Ini_schreibgeschuetzt,  // the INI file cannot take the exchange file's key (told at start)
    Ini_nicht_lesbar,    // the INI file cannot be read: the exchange file is not known (told at start)
    Ohne_Ini_Eintrag,    // a take refused for that key, the file told at start already
    Kein_Satz,           // the file the exchange record would replace is no exchange record
};

// The text in the language (1 German, anything else English).
std::string Text_von(Text t, int sprache);

}  // namespace seildb
