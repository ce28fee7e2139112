#pragma once
// Lasting settings: the INI file shared with the conductor-database program (path in
// INI_Datei) and the per-user settings of section "MultiLang". Start-up reads both
// once; every handler that changes a setting writes its key at once.
#include <array>
#include <cstdint>
#include <string>

namespace ui {
class Menu;
}

inline constexpr const char* INI_Dateiname = "vzm_8261.ini";
// The default text of every read of the sections Seildatei and WUX: a key holding it is missing.
inline constexpr const char* INI_kein_Eintrag = "kein Eintrag gefunden";
inline constexpr const char* INI_Abschnitt_Seildatei = "Seildatei";
inline constexpr const char* INI_Abschnitt_WUX = "WUX";
inline constexpr const char* INI_Abschnitt_Printer = "Printer";
// The per-user settings: one fixed application name for every reader and writer.
inline constexpr const char* Einstellungen_Anwendung = "KYT";
inline constexpr const char* Einstellungen_Abschnitt = "MultiLang";

// ---------------------------------------------------------------------------
// Reading the INI file

// One read as start-up does it: INI_Vorgabe := "kein Eintrag gefunden", the raw
// answer in INI_Puffer (at most puffergroesse - 1 characters); returns the value
// without blanks around it. A missing file, section or key gives INI_Vorgabe.
std::string INI_Wert_lesen(const std::string& abschnitt, const std::string& schluessel, int puffergroesse);

// A path key: true and the value when present; false when the value is empty or
// begins with "kein Eintrag gefunden" (pfad then holds the value read).
bool INI_Pfad_lesen(const std::string& abschnitt, const std::string& schluessel, std::string& pfad);

// A numeric option key with its default and its set of values.
struct IniZahlSchluessel {
    const char* abschnitt;
    const char* schluessel;
    int16_t vorgabe;
    int puffergroesse;
    std::array<int16_t, 4> werte;  // the values the option may take
    int anzahl_werte;
    bool erlaubt(int16_t wert) const;
};

// Result of the numeric reading rule: the value when the text reads as a 16-bit
// number of the key's set, else the key's default (gueltig false). text is the
// trimmed value read.
struct IniZahl {
    int16_t wert;
    bool gueltig;
    std::string text;
};
IniZahl INI_Zahl_lesen(const IniZahlSchluessel& k);

extern const IniZahlSchluessel INI_Druckvorschau;
extern const IniZahlSchluessel INI_Vollbildmodus;
extern const IniZahlSchluessel INI_Excel_Leiterdaten_Merker;
extern const IniZahlSchluessel INI_Formel_merker;
extern const IniZahlSchluessel INI_Gravi_merker;
extern const IniZahlSchluessel INI_wi_v_wi_merker;
extern const IniZahlSchluessel INI_Mess_merker;
extern const IniZahlSchluessel INI_wzsz_merker;
extern const IniZahlSchluessel INI_Excel_Zelle_Array_Schreiben_Merker;
// Read by the measurement window when it loads.
extern const IniZahlSchluessel INI_Messzyklusdauer;
extern const IniZahlSchluessel INI_MUCOM;
extern const IniZahlSchluessel INI_MGCOM;

// The start-up reads, one per setting, in start-up's order. Each sets its variables
// (and text twins where start-up sets them).
bool INI_Seildatenbanknamepluspfad_lesen();  // false: missing (start-up warns and goes on)
bool INI_Einseil1_dat_lesen();               // false: missing (start-up ends the program)
void INI_Berechnungsdaten_lesen();           // with Berechnungsdaten_Verzeichnis
void INI_Druckvorschau_lesen();              // 2 also sets Druckziel to 1
void INI_Vollbildmodus_lesen();
void INI_worstcasedaten_lesen();
std::string INI_Standardfalldaten_lesen();   // the short-circuit part's standard-case database
void INI_Excel_Leiterdaten_Merker_lesen();
void INI_Formel_merker_lesen();
void INI_Gravi_merker_lesen();               // with Erdbeschleunigung
void Dezimaltrenner_aus_Gebietsschema_lesen();
void INI_wi_v_wi_merker_lesen();
void INI_Mess_merker_lesen();
void INI_wzsz_merker_lesen();
void INI_Excel_Zelle_Array_Schreiben_Merker_lesen();

// Erdbeschleunigung from Gravi_merker: 1 9.80665, 2 9.78, 3 9.83 m/s²; any other
// value leaves it unchanged.
void Erdbeschleunigung_setzen();
// The constant of gravity of a choice by the same table; sonst for any other choice.
double Erdbeschleunigung_fuer(int16_t wahl, double sonst);

// Everything start-up reads from the INI file, the per-user settings and the locale,
// in start-up's order (without the menu check marks and messages, which are the main
// window's and start-up's own). Needs INI_Datei and Datenordner.
struct Starteinstellungen {
    bool Seildatenbank_vorhanden = false;
    bool Einseil1_dat_vorhanden = false;
    std::string Standardfalldaten;
};
Starteinstellungen Einstellungen_beim_Start_lesen();

// ---------------------------------------------------------------------------
// Writing the INI file

// Writes a setting the user chose into the INI file (a key the file holds with this value
// already is left as it is). When the file does not take it, the user is told as
// INI_Schreibfehler_melden tells (settings_write_failure.h): a file that refuses writes once per
// session, with the file and why; a value holding CR or LF, which is never written so that the
// shared file cannot be broken by an odd path or text, each time. The caller's variable keeps
// the new value for this session either way. False when it was not written.
bool INI_Einstellung_schreiben(const std::string& abschnitt, const std::string& schluessel,
                               const std::string& wert);

// Option handlers' common step: set the variable and its text twin, write the key (as
// INI_Einstellung_schreiben).
void Druckvorschau_speichern(int16_t wert);
// The print-preview menu pair of the main and input windows: the setting written and the chosen
// item checked; without the preview (2) a printout draws on the printer.
void Druckvorschau_waehlen(int16_t wert, ui::Menu& ein, ui::Menu& aus);
void Vollbildmodus_speichern(int16_t wert);
void Excel_Leiterdaten_Merker_speichern(int16_t wert);
void Formel_merker_speichern(int16_t wert);
void Gravi_merker_speichern(int16_t wert);  // with Erdbeschleunigung
void wzsz_merker_speichern(int16_t wert);
void wi_v_wi_merker_speichern(int16_t wert);
void Mess_merker_speichern(int16_t wert);
void cigre_TKW_merker_speichern(int16_t wert);  // only 1 is written to the file
void Punkt_Komma_Format_merker_speichern(int16_t wert);
void Excel_Zelle_Array_Schreiben_Merker_speichern(int16_t wert);

// ---------------------------------------------------------------------------
// Per-user settings, section MultiLang

// LangId: a stored value other than 1 or 2 (or none) gives LangId_default.
void Einstellung_LangId_lesen();
// ShowDialog: "-1"/"0" (also "True"/"False"); missing or unreadable gives True.
void Einstellung_ShowDialog_lesen();
// LangId_print: 1 to 4; missing or anything else gives the current LangId.
void Einstellung_LangId_print_lesen();
// Writes the key; a store that refuses it is told as the INI file's refusals are (once per
// file and session, settings_write_failure.h).
void Einstellung_schreiben(const char* schluessel, const std::string& wert);
void Einstellung_LangId_schreiben();        // writes LangId
void Einstellung_LangId_print_schreiben();  // writes LangId_print
void Einstellung_ShowDialog_schreiben();    // writes ShowDialog as "-1" or "0"
