#pragma once
// What the window's buttons do, free of the window: the texts of the boxes become a
// conductor, and the conductor becomes the exchange record ("take") or a row of the
// user's own list ("save"). A value that is refused stops both before anything is written.
#include <string>
#include <vector>

#include "app/seildb/core/seildb_leiter.h"
#include "app/seildb/core/seildb_liste.h"
#include "app/seildb/core/seildb_pfade.h"

namespace seildb {

struct Ergebnis {
    bool ok = false;
    std::string meldung;  // for the user, in the interface language ("" when there is nothing to say)
    int feld = -1;        // the box to put the focus on, -1 none
};

// The conductor of the boxes' texts (one per field of Felder(), as typed); on a value
// that is no number, the fault naming its field.
std::optional<Fehler> Leiter_aus_Eingaben(const std::vector<std::string>& eingaben, Leiter& leiter);

// Why the exchange file's key could not be written into the INI file (its name and the
// reason, in the language), "" when it was or had not to be. Told once, at start: a take
// refused for it says so without naming the file again.
std::string Ini_Meldung(const Austauschziel& ziel, int sprache);

// Take: checks the boxes and writes the exchange record to its file all or nothing.
Ergebnis Uebernehmen(const std::vector<std::string>& eingaben, const Austauschziel& ziel, int sprache);

// Save: checks the boxes and puts the conductor into the user's list (the file at
// eigene.pfad, read afresh and written whole; eigene becomes the list read back from the
// file written, and stays as it was when nothing was written). quelle is the source of the
// conductor it was copied from. A list file that is there but cannot be read is not written
// at all. The reading and the write are one update under the list's lock
// (platform/file/locked_update.h): another instance saving at the same moment is waited for
// a few seconds, else nothing is written. "Saved" only when the list read back holds the
// conductor as saved.
Ergebnis Speichern(const std::vector<std::string>& eingaben, const std::string& quelle, Listendatei& eigene,
                   int sprache);

}  // namespace seildb
