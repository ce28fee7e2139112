// The calculation settings stored with a row against those in force: the user is asked
// for each that differs, and a setting taken over is put in force and saved.
#include "database/daten_einlesen.h"
#include "database/daten_einlesen_texte.h"
#include "database/daten_einlesen_zeile.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

int16_t Gravi_merker1 = 0;
int16_t Formel_merker1 = 0;
int16_t wzsz_merker1 = 0;
double Erdbeschleunigung1 = 0;

namespace {

// The stored choice; a table without the field, or a value no setting knows, stands
// for the setting in force, so that nothing is asked and nothing invalid is put in force.
int16_t Gespeicherte_Wahl(const Datensatz_Zeile& z, const char* feld, int16_t aktuell, int16_t groesste) {
    const dao::Value* w = z.Wert(feld);
    Feld_fehlt_merker = 0;
    if (!w) return aktuell;
    const int16_t wahl = w->ToInteger();
    return wahl >= 1 && wahl <= groesste ? wahl : aktuell;
}

bool Uebernehmen(const std::string& frage) {
    Meldungstext = frage;
    MsgBox_Antwort = static_cast<int16_t>(sys::MsgBox(Meldungstext, sys::vbExclamation + sys::vbYesNo, Programmname));
    return MsgBox_Antwort == sys::vbYes;
}

// Puts a taken-over setting in force and writes it into the INI file; a failed write is
// reported, the setting holds for this run all the same.
void Setzen(int16_t& merker, std::string& text, const char* schluessel, int16_t wert) {
    merker = wert;
    text = std::to_string(wert);
    INI_Einstellung_schreiben(INI_Abschnitt_WUX, schluessel, text);
}

}  // namespace

void Einstellungen_vergleichen(const Datensatz_Zeile& z) {
    Gravi_merker1 = Gespeicherte_Wahl(z, "Gravi_merker1_db", Gravi_merker, 3);
    if (Gravi_merker1 != Gravi_merker) {
        // One table of constants for the whole program: the choice means the same here
        // as at start-up and in the settings dialog.
        Erdbeschleunigung1 = Erdbeschleunigung_fuer(Gravi_merker1, Erdbeschleunigung1);
        if (Uebernehmen(Schwerkraft_Frage(LangId, Erdbeschleunigung1, Erdbeschleunigung))) {
            Setzen(Gravi_merker, Gravi_merker_Text, "Gravi_merker", Gravi_merker1);
            Erdbeschleunigung = Erdbeschleunigung1;
        }
    }
    Formel_merker1 = Gespeicherte_Wahl(z, "Formel_merker1_db", Formel_merker, 2);
    if (Formel_merker1 != Formel_merker && Uebernehmen(Formel_Frage(LangId, Formel_merker1 == 1)))
        Setzen(Formel_merker, Formel_merker_Text, "Formel_merker", Formel_merker1);
    wzsz_merker1 = Gespeicherte_Wahl(z, "wzsz_merker_db", wzsz_merker, 2);
    if (wzsz_merker1 != wzsz_merker && Uebernehmen(Sommerzeit_Frage(LangId, wzsz_merker1 == 1)))
        Setzen(wzsz_merker, wzsz_merker_Text, "wzsz_merker", wzsz_merker1);
}
