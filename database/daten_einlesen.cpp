#include "database/daten_einlesen.h"

#include "database/daten_einlesen_texte.h"
#include "database/daten_einlesen_zeile.h"
#include "database/daten_speichern.h"
#include "frame/mod01.h"
#include "input/form1.h"

namespace {

constexpr const char* kModul = "Modul_Daten_einlesen_speichern";

}  // namespace

bool S30_Access_Daten_einlesen() {
    try {
        // The whole row is read and every conversion tried before anything changes, so
        // that a row that cannot be loaded leaves the user's inputs as they were.
        const Datensatz_Zeile zeile(DAO_Recordset);
        try {
            Datensatz_pruefen(zeile);
        } catch (const Ladefehler& e) {
            Ladefehler_zeigen(LangId, e.feld);
            return false;
        }
        M01_Eingabe_zuruecksetzen();
        Form1& f = ui::Default<Form1>();
        Methoden_einlesen(zeile, f);
        Projekt_Ort_Last_einlesen(zeile, f);
        Leiterdaten_einlesen(zeile, f);
        Widerstandsmodell_einlesen(zeile, f);
        Bemessung_Bereiche_Messwerte_einlesen(zeile, f);
        Einstellungen_vergleichen(zeile);
        Zustaende_einlesen(zeile, f);
        return true;
    } catch (const Ladefehler& e) {
        // Not reached after a passed check; kept so that no conversion can end the program.
        Ladefehler_zeigen(LangId, e.feld);
        return false;
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, kModul, "ErrHandler_S30_Access_Daten_einlesen");
        return false;
    }
}

void S30_Access_Daten_uebernehmen() { S30_Access_Daten_einlesen(); }
