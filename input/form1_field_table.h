#pragma once
// The number fields of the input window as data: per field its variables, how its text
// becomes the number, its range with the messages, what a refusal clears, how a lone
// minus and an empty text are taken, the input-changed notice, the Enter chain and the
// key filter. The change, key and leave handlers of input/form1_field_rule.h work on
// any row; the window connects them to its boxes.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A message in both languages; lines are joined with CR LF.
struct Form1_Meldung {
    const char* titel_de;
    std::vector<std::string> zeilen_de;
    const char* titel_en;
    std::vector<std::string> zeilen_en;
    bool mit_Zeilenende = false;        // one more CR LF after the last line
    bool en_in_Eingabemeldung = false;  // the English text is assembled in Eingabemeldung
};

// The not-a-number message of every number field.
extern const Form1_Meldung Form1_Meldung_keine_Zahl;

// The ambient temperature outside its physical range (the steady input check shows it too).
const Form1_Meldung& Form1_Meldung_Umgebungstemperatur();

// Prompt and title in the language LangId (1 German, 2 English).
std::string Form1_Meldung_Text(const Form1_Meldung& m, int langId);
std::string Form1_Meldung_Titel(const Form1_Meldung& m, int langId);

// How the text becomes the number.
enum class Form1_Wandlung {
    Doppelt,   // double precision
    Einfach,   // single precision (held in a Double or a Single)
    Ganz,      // whole number, halves to the even neighbour (Integer, Long, or a Double)
    Zahltext,  // a number text: the value as a Double written back in the locale
};

// The behaviour groups of the fields.
enum class Form1_Feldgruppe {
    Muster,    // the common field pattern
    Messwert,  // measured value: 9999 for no value, never a message
    Bereich,   // end of the table range: temperature or current by the calculated quantity
};

// What a refusal clears (bit set).
enum : uint8_t { Leert_Feld = 1, Leert_Zwilling = 2, Leert_Zahl = 4, Leert_Winkel = 8 };

// What an empty text does to the number.
enum class Form1_Leer { Null, behalten, Kein_Messwert };

// A lone "-": refused as no number, or let stand (the twin holds "-") with or without
// setting the number to 0 and the focus on the field.
struct Form1_Minus {
    bool erlaubt = false;
    bool Zahl_null = false;
    bool Fokus = false;
};

// The key filter.
enum class Form1_Tasten {
    Dezimal,       // digits, Backspace, "-", the locale's separator; on every key
    Ziffern,       // digits and Backspace; Tab and Enter pass on after the focus move
    Ziffern_alle,  // digits and Backspace on every key, Tab and Enter included
    Messwert,      // Tab, Enter, digits, Backspace, "," and "-" pass; others dropped silently
};

using Form1_Zahlvariable = std::variant<double*, float*, int16_t*, int32_t*, std::string*>;

struct Form1_Feld {
    const char* name = "";  // control name
    int index = -1;         // element of a control array, -1 for none
    Form1_Feldgruppe gruppe = Form1_Feldgruppe::Muster;
    Form1_Zahlvariable zahl{};
    std::string* zwilling = nullptr;
    Form1_Wandlung wandlung = Form1_Wandlung::Doppelt;
    // Accepted range, both ends included; a missing end is not tested.
    bool hat_min = false, hat_max = false;
    double min = 0, max = 0;
    const Form1_Meldung* ueber = nullptr;  // above the maximum
    const Form1_Meldung* unter = nullptr;  // below the minimum
    uint8_t leert_ausserhalb = 0;          // Leert_... of an out-of-range value
    uint8_t leert_keine_Zahl = 0;          // Leert_... of a text that is no number
    Form1_Minus minus{};
    Form1_Leer leer = Form1_Leer::Null;
    bool Hinweis = true;                   // shows the input-changed notice Label1(55)
    const char* weiter = nullptr;          // Enter/Tab target, nullptr: the focus stays
    bool weiter_wenn_aktiv = false;        // the target gets the focus only when enabled
    Form1_Tasten tasten = Form1_Tasten::Dezimal;
    int max_Laenge = 0;                    // characters at most, 0 unlimited
    // Extra effect on acceptance: angle = number - 180 and its text (nullptr: none).
    double* winkel = nullptr;
    std::string* winkel_text = nullptr;
    // The range ends of the current mode (Bereich only; zahl and zwilling hold the
    // temperature's).
    double* zahl_strom = nullptr;
    std::string* zwilling_strom = nullptr;
    const Form1_Meldung* ueber_strom = nullptr;
    // While the temperature rows vary the ambient temperature (Umgebungstemperaturmerker 1)
    // the temperature takes the ambient range, with this message at both ends.
    const Form1_Meldung* umgebung = nullptr;
    // After the pattern, the ambient temperature is copied into the ground temperature
    // while Check1 is ticked and Kirn is chosen.
    bool Bodentemperatur_folgt = false;
};

// Every number field of the input window, first tab in the order of its Enter chain,
// then the load, conductor-data, table and measured-value fields.
extern const std::vector<Form1_Feld> Form1_Felder;

// Row of the control (name, index) in Form1_Felder, -1 when it has none.
int Form1_Feld_Zeile(const std::string& name, int index = -1);
