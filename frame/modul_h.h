#pragma once
// Small procedures the whole system shares: a duration text, three mathematical
// helpers of the steady engines, the quit question, the locale's decimal separator,
// two key filters for number fields and a file test.
#include <cstdint>
#include <string>

// Duration end - start (date-time values in days) as "1 h 02 min 05 sec".
std::string H_Zeitdauer_formatieren(double ende, double start);

// arctan(-x / sqrt(1 - x²)) + 1.5708, radians. x = ±1 raises error 11, |x| > 1 error 5.
double H_ArcCos(double x);

// degrees × 3.141592654 / 180.
double H_Grad_in_Bogenmass(double grad);

// ln(x) / ln(10); x <= 0 raises error 5.
double H_Log10(double x);

// The quit question of the main, input and short-circuit windows: Yes ends the
// program at once, No (or Escape) returns. With a LangId other than 1 or 2 it
// returns without asking.
void H_Programm_beenden();

// The new-calculation question of the input and short-circuit windows (Meldungstext,
// MsgBox_Antwort); true only for Yes: Escape or the close box answer No. With a LangId
// other than 1 or 2 the previous message text is asked.
bool H_Neue_Berechnung_bestaetigt();

// Locale information as text ("" when there is none). The system asks only for the
// decimal separator of the user's locale.
inline constexpr int32_t LOCALE_USER_DEFAULT = 0x0400;
inline constexpr int32_t LOCALE_SDECIMAL = 14;
std::string H_GetLocaleInfo(int32_t locale, int32_t lctype);

// Key filters of the number fields, called from a key-press handler: a key code set
// to 0 is discarded.
void H_Ziffern_Tastenfilter(int16_t& KeyAscii);           // digits and Backspace only
void H_Dezimaltrenner_Tastenpruefung(int16_t& KeyAscii);  // by Punkt_Komma_Format_merker

// True when the path names an existing file that is not a folder.
bool H_Datei_vorhanden(const std::string& pfad);

// The field of that name of the current record of DAO_Recordset as text: "" for Null.
// Never lets an error through: a missing "Seiltemperatur_max_db" (a field older data
// sets lack) gives "" silently, any other error shows its number and line first.
std::string Modul01_GetField(const std::string& feldname);

namespace ui {
class Form;
}
// Centre a window on the screen, vertically and horizontally (twips, whole-number
// division). Errors are passed over.
void H_Form_zentrieren_vertikal(ui::Form& fenster);
void H_Form_zentrieren_horizontal(ui::Form& fenster);
