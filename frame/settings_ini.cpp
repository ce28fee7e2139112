/*
 * Reads the program's options and data-file paths from the shared INI file at start-up, and writes
 * options back when the user changes them. Each numeric option is described by an
 * IniZahlSchluessel: section, key, default, buffer size and allowed values. INI_Zahl_lesen turns
 * the trimmed text into the default unless it is a 16-bit number in that set. Most options live as
 * a global number plus a text twin kept in step: reading sets both, and each _speichern sets both
 * before writing the key, so the session value holds even when the write fails.
 * Einstellungen_beim_Start_lesen runs every read inside one ini::ReadScope of INI_Datei.
 */
#include <string>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/settings.h"
#include "frame/settings_write_failure.h"
#include "platform/ini/ini.h"
#include "platform/ui/controls.h"
#include "platform/vb/vb.h"

namespace {

// Decimal text of a value, as the text twins and the INI file hold it: 2 gives "2", -1 gives "-1".
std::string Ziffern(int16_t wert) { return std::to_string(wert); }

// A setting and its text twin from the INI file; without a valid entry the text shows
// the default's digits.
void INI_Merker_lesen(const IniZahlSchluessel& k, int16_t& wert, std::string& text) {
    const IniZahl z = INI_Zahl_lesen(k);
    wert = z.wert;
    // Example: Gravi_merker = 4 in the file is outside {1, 2, 3}, so z.wert is the default 1 and
    // the text becomes "1", not "4".
    text = z.gueltig ? z.text : Ziffern(z.wert);
}

// The folder part of a path, up to its last separator (either kind), without it.
bool Ordner_von(const std::string& pfad, std::string& ordner) {
    // For "C:\daten/x.mdb" the last separator is the slash, so the folder is "C:\daten"; with no
    // separator, ordner is left untouched and false tells the caller to supply one.
    const auto pos = pfad.find_last_of("\\/");
    if (pos == std::string::npos) return false;
    ordner = pfad.substr(0, pos);
    return true;
}

// Relies on Datenordner already being set, which start-up does before it reads the settings.
std::string Datei_im_Datenordner(const char* name) { return Datenordner + "/" + name; }

}  // namespace

// Only the first anzahl_werte entries of werte count, so a key listing {1, 2} with count 2 rejects
// 0 and 3.
bool IniZahlSchluessel::erlaubt(int16_t wert) const {
    for (int i = 0; i < anzahl_werte; ++i) {
        if (werte[static_cast<std::size_t>(i)] == wert) return true;
    }
    return false;
}

// Buffer sizes as start-up reads them: 512 for paths, Druckvorschau, Vollbildmodus
// and Formel_merker, 128 for the other options.
const IniZahlSchluessel INI_Druckvorschau{"WUX", "Druckvorschau", 1, 512, {1, 2}, 2};
const IniZahlSchluessel INI_Vollbildmodus{"WUX", "Vollbildmodus", 1, 512, {1, 2}, 2};
const IniZahlSchluessel INI_Excel_Leiterdaten_Merker{"WUX", "Excel_Leiterdaten_Merker", 2, 128, {1, 2}, 2};
const IniZahlSchluessel INI_Formel_merker{"WUX", "Formel_Merker", 2, 512, {1, 2}, 2};
const IniZahlSchluessel INI_Gravi_merker{"WUX", "Gravi_merker", 1, 128, {1, 2, 3}, 3};
// The default need not be the first allowed value: here it is -1, for Mess_merker 0, and for
// Messzyklusdauer 15 out of {5, 10, 15}.
const IniZahlSchluessel INI_wi_v_wi_merker{"WUX", "wi_v_wi_merker", -1, 128, {-1, 0}, 2};
const IniZahlSchluessel INI_Mess_merker{"WUX", "Mess_merker", 0, 128, {-1, 0}, 2};
const IniZahlSchluessel INI_wzsz_merker{"WUX", "wzsz_merker", 2, 128, {1, 2}, 2};
const IniZahlSchluessel INI_Excel_Zelle_Array_Schreiben_Merker{"WUX", "Excel_Zelle_Array_Schreiben_Merker", 2, 128,
                                                                {1, 2}, 2};
const IniZahlSchluessel INI_Messzyklusdauer{"WUX", "Messzyklusdauer", 15, 128, {5, 10, 15}, 3};
const IniZahlSchluessel INI_MUCOM{"WUX", "MUCOM", 2, 128, {1, 2, 3, 4}, 4};
const IniZahlSchluessel INI_MGCOM{"WUX", "MGCOM", 1, 128, {1, 2, 3, 4}, 4};

// Every read passes INI_kein_Eintrag as the default, so a missing key comes back as that marker
// rather than as empty; INI_Puffer keeps the untrimmed text.
std::string INI_Wert_lesen(const std::string& abschnitt, const std::string& schluessel, int puffergroesse) {
    INI_Vorgabe = INI_kein_Eintrag;
    INI_Puffer = ini::GetPrivateProfileString(abschnitt, schluessel, INI_Vorgabe, INI_Datei, puffergroesse);
    return vb::Trim(INI_Puffer);
}

bool INI_Pfad_lesen(const std::string& abschnitt, const std::string& schluessel, std::string& pfad) {
    pfad = INI_Wert_lesen(abschnitt, schluessel, 512);
    // False both for an empty value and for the marker, so a key that is present but blank also
    // counts as missing; rfind(..., 0) only tests whether the text starts with the marker.
    return !(pfad.empty() || pfad.rfind(INI_kein_Eintrag, 0) == 0);
}

IniZahl INI_Zahl_lesen(const IniZahlSchluessel& k) {
    // r starts as the default, marked invalid, with the trimmed text; each early exit below
    // returns it unchanged.
    IniZahl r{k.vorgabe, false, INI_Wert_lesen(k.abschnitt, k.schluessel, k.puffergroesse)};
    // Text such as "abc" stops here with the default.
    if (!vb::IsNumeric(r.text)) return r;
    try {
        const int16_t wert = vb::CInt(r.text);
        // The file is shared and may be edited by hand: a number outside the option's
        // set counts like a value that is no number at all.
        if (k.erlaubt(wert)) {
            r.wert = wert;
            r.gueltig = true;
        }
    } catch (const vb::VbError&) {
        // Too large for 16 bits: the default, as for any unreadable value.
    }
    return r;
}

bool INI_Seildatenbanknamepluspfad_lesen() {
    // A missing path is kept as read; starting the program from it reports the missing path.
    return INI_Pfad_lesen(INI_Abschnitt_Seildatei, "Seildatenbanknamepluspfad", Seildatenbanknamepluspfad);
}

bool INI_Einseil1_dat_lesen() { return INI_Pfad_lesen(INI_Abschnitt_Seildatei, "Einseil1_dat", Einseil1_dat); }

void INI_Berechnungsdaten_lesen() {
    std::string pfad;
    if (INI_Pfad_lesen(INI_Abschnitt_WUX, "Berechnungsdaten", pfad)) {
        Berechnungsdaten = pfad;
        // A bare file name has no folder of its own: the program data folder stands in.
        if (!Ordner_von(pfad, Berechnungsdaten_Verzeichnis)) Berechnungsdaten_Verzeichnis = Datenordner;
    } else {
        // Without a usable key, the file kyt01.mdb in the program data folder is used, and that
        // folder becomes the directory.
        Berechnungsdaten = Datei_im_Datenordner("kyt01.mdb");
        Berechnungsdaten_Verzeichnis = Datenordner;
    }
}

void INI_Druckvorschau_lesen() {
    Druckvorschau = INI_Zahl_lesen(INI_Druckvorschau).wert;
    // Value 2 also sets Druckziel to 1; value 1 leaves Druckziel as it was.
    if (Druckvorschau == 2) Druckziel = 1;
}

void INI_Vollbildmodus_lesen() { Vollbildmodus = INI_Zahl_lesen(INI_Vollbildmodus).wert; }

void INI_worstcasedaten_lesen() {
    if (!INI_Pfad_lesen(INI_Abschnitt_WUX, "worstcasedatenWUXV81", worstcasedaten))
        worstcasedaten = Datei_im_Datenordner("worstcas.mdb");
}

std::string INI_Standardfalldaten_lesen() {
    std::string pfad;
    if (!INI_Pfad_lesen(INI_Abschnitt_WUX, "Standardfalldaten", pfad)) pfad = Datei_im_Datenordner("stcas.mdb");
    return pfad;
}

void INI_Excel_Leiterdaten_Merker_lesen() {
    INI_Merker_lesen(INI_Excel_Leiterdaten_Merker, Excel_Leiterdaten_Merker, Excel_Leiterdaten_Merker_Text);
}

void INI_Formel_merker_lesen() {
    INI_Merker_lesen(INI_Formel_merker, Formel_merker, Formel_merker_Text);
}

// 1 gives the standard gravity 9.80665; any value outside 1 to 3 returns sonst, so the caller's
// current value stays.
double Erdbeschleunigung_fuer(int16_t wahl, double sonst) {
    switch (wahl) {
    case 1: return 9.80665;
    case 2: return 9.78;
    case 3: return 9.83;
    default: return sonst;
    }
}

// Reads limit Gravi_merker to 1 to 3, but Gravi_merker_speichern takes any value, and an unknown
// value leaves Erdbeschleunigung unchanged.
void Erdbeschleunigung_setzen() { Erdbeschleunigung = Erdbeschleunigung_fuer(Gravi_merker, Erdbeschleunigung); }

void INI_Gravi_merker_lesen() {
    INI_Merker_lesen(INI_Gravi_merker, Gravi_merker, Gravi_merker_Text);
    // Follows the read so that Erdbeschleunigung matches the value just taken, including the
    // default.
    Erdbeschleunigung_setzen();
}

void Dezimaltrenner_aus_Gebietsschema_lesen() {
    // Comes from the user's locale, not from the INI file; a separator other than "," or "."
    // leaves Punkt_Komma_Format_merker as it was.
    const std::string trenner = H_GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL);
    if (trenner == ",") {
        Punkt_Komma_Format_merker = 1;
    } else if (trenner == ".") {
        Punkt_Komma_Format_merker = 2;
    }
}

void INI_wi_v_wi_merker_lesen() {
    // Unlike INI_Merker_lesen, an invalid entry sets the number to the default -1 but leaves the
    // text twin alone, so the two can differ.
    const IniZahl z = INI_Zahl_lesen(INI_wi_v_wi_merker);
    wi_v_wi_merker = z.wert;
    if (z.gueltig) wi_v_wi_merker_Text = z.text;  // otherwise the twin keeps its text
}

void INI_Mess_merker_lesen() {
    const IniZahl z = INI_Zahl_lesen(INI_Mess_merker);
    Mess_merker = z.wert;
    // The same rule applies here: the number gets the default 0 while the text keeps its old
    // value.
    if (z.gueltig) Mess_merker_Text = z.text;
}

void INI_wzsz_merker_lesen() {
    INI_Merker_lesen(INI_wzsz_merker, wzsz_merker, wzsz_merker_Text);
}

void INI_Excel_Zelle_Array_Schreiben_Merker_lesen() {
    INI_Merker_lesen(INI_Excel_Zelle_Array_Schreiben_Merker, Excel_Zelle_Array_Schreiben_Merker,
                     Excel_Zelle_Array_Schreiben_Merker_Text);
}

Starteinstellungen Einstellungen_beim_Start_lesen() {
    // Keeps one reading of the file for all the lookups below, so every one of them must run
    // inside this scope.
    const ini::ReadScope einmal_lesen(INI_Datei);
    Starteinstellungen s;
    // The two path flags are returned, not acted on: the caller decides what a missing path means.
    s.Seildatenbank_vorhanden = INI_Seildatenbanknamepluspfad_lesen();
    s.Einseil1_dat_vorhanden = INI_Einseil1_dat_lesen();
    INI_Berechnungsdaten_lesen();
    INI_Druckvorschau_lesen();
    INI_Vollbildmodus_lesen();
    // Falls back to LangId, so LangId must already be set when this runs.
    Einstellung_LangId_print_lesen();
    INI_worstcasedaten_lesen();
    s.Standardfalldaten = INI_Standardfalldaten_lesen();
    INI_Excel_Leiterdaten_Merker_lesen();
    INI_Formel_merker_lesen();
    INI_Gravi_merker_lesen();
    Dezimaltrenner_aus_Gebietsschema_lesen();
    INI_wi_v_wi_merker_lesen();
    INI_Mess_merker_lesen();
    INI_wzsz_merker_lesen();
    // The choice without the temperature coefficient lasts only until the program ends.
    cigre_TKW_merker = 1;
    cigre_TKW_merker_Text.assign(1, '1');  // assign(): g++ 12 warns falsely (-Wrestrict) on = "1" here
    INI_Excel_Zelle_Array_Schreiben_Merker_lesen();
    return s;
}

// ---------------------------------------------------------------------------

bool INI_Einstellung_schreiben(const std::string& abschnitt, const std::string& schluessel,
                               const std::string& wert) {
    // The failure is both reported and returned; the conversion is true only for a write that
    // succeeded.
    const ini::WriteResult r = ini::WriteProfileString(abschnitt, schluessel, wert, INI_Datei);
    INI_Schreibfehler_melden(INI_Datei, r);
    return static_cast<bool>(r);
}

namespace {

void Option_schreiben(int16_t& variable, std::string& text, const char* schluessel, int16_t wert) {
    // Variable and text change before the write, so the choice holds for the session even when the
    // file refuses it; the write's result is dropped because the report has already been made.
    variable = wert;
    text = Ziffern(wert);
    INI_Einstellung_schreiben(INI_Abschnitt_WUX, schluessel, text);
}

}  // namespace

void Druckvorschau_speichern(int16_t wert) { Option_schreiben(Druckvorschau, Druckvorschau_Text, "Druckvorschau", wert); }

void Druckvorschau_waehlen(int16_t wert, ui::Menu& ein, ui::Menu& aus) {
    Druckvorschau_speichern(wert);
    // Any value other than 1 or 2 unchecks both items; only 2 also sets Druckziel, as
    // INI_Druckvorschau_lesen does.
    ein.SetChecked(wert == 1);
    aus.SetChecked(wert == 2);
    if (wert == 2) Druckziel = 1;
}
void Vollbildmodus_speichern(int16_t wert) { Option_schreiben(Vollbildmodus, Vollbildmodus_Text, "Vollbildmodus", wert); }
void Excel_Leiterdaten_Merker_speichern(int16_t wert) {
    Option_schreiben(Excel_Leiterdaten_Merker, Excel_Leiterdaten_Merker_Text, "Excel_Leiterdaten_Merker", wert);
}
void Formel_merker_speichern(int16_t wert) { Option_schreiben(Formel_merker, Formel_merker_Text, "Formel_merker", wert); }
void Gravi_merker_speichern(int16_t wert) {
    Option_schreiben(Gravi_merker, Gravi_merker_Text, "Gravi_merker", wert);
    // Runs after the write, so the new choice takes effect whether or not the file took it.
    Erdbeschleunigung_setzen();
}
void wzsz_merker_speichern(int16_t wert) { Option_schreiben(wzsz_merker, wzsz_merker_Text, "wzsz_merker", wert); }
void wi_v_wi_merker_speichern(int16_t wert) {
    Option_schreiben(wi_v_wi_merker, wi_v_wi_merker_Text, "wi_v_wi_merker", wert);
}
void Mess_merker_speichern(int16_t wert) { Option_schreiben(Mess_merker, Mess_merker_Text, "Mess_merker", wert); }
void cigre_TKW_merker_speichern(int16_t wert) {
    // The choice without the temperature coefficient is kept only until the program ends.
    if (wert == 1) {
        Option_schreiben(cigre_TKW_merker, cigre_TKW_merker_Text, "cigre_TKW_merker", wert);
    } else {
        // Only memory changes; the key in the file keeps its last written value, and start-up sets
        // 1 regardless.
        cigre_TKW_merker = wert;
        cigre_TKW_merker_Text = Ziffern(wert);
    }
}
void Punkt_Komma_Format_merker_speichern(int16_t wert) {
    // Start-up takes this option from the locale, not from this key.
    Option_schreiben(Punkt_Komma_Format_merker, Punkt_Komma_Format_merker_Text, "Punkt_Komma_Format_merker", wert);
}
void Excel_Zelle_Array_Schreiben_Merker_speichern(int16_t wert) {
    Option_schreiben(Excel_Zelle_Array_Schreiben_Merker, Excel_Zelle_Array_Schreiben_Merker_Text,
                     "Excel_Zelle_Array_Schreiben_Merker", wert);
}
