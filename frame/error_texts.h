#pragma once
// The bilingual messages of the central error protocol. Placeholders in the texts:
// {P} the program name, {B} the worksheet name, {D} the error's description (the run
// time's standard text of the number when the error brings none of its own),
// {E} the error's own description and a line break, nothing when it has none,
// {N} the error number, {Z} the line, {S} the run time's standard text of the number.
#include <cstdint>

struct Fehlermeldung {
    int32_t nummer;
    const char* text_de;
    const char* text_en;
    int stil;              // message box style (buttons + icon)
    const char* titel_de;  // nullptr: the application's own title
    const char* titel_en;
    int16_t aktion;
};

// The row for a number that has a message of its own, nullptr for any other number.
const Fehlermeldung* Fehlermeldung_suchen(int32_t nummer);

// The general message for numbers without a row of their own.
const Fehlermeldung& Fehlermeldung_allgemein();

// Error 482: the first box, which holds only this question.
inline constexpr const char* Druckerfrage_de = "Ist der Drucker angeschlossen bzw. eingeschaltet ?";
inline constexpr const char* Druckerfrage_en = "Can't find the printer !";
inline constexpr const char* Druckerfehler_Titel_de = " Drucker-Fehler";
inline constexpr const char* Druckerfehler_Titel_en = "Printer error !";
