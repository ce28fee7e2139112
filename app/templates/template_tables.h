#pragma once
// The template workbooks of the Excel batches as data: for each layout the cells of
// "fixed_input" (caption in both languages, unit, example value) and the columns of
// "variable_input_result" (heading, unit, two example rows). The example is the demo
// conductor Al/St 240/40 with the weather of its reference case.
#include <cstdint>
#include <string>
#include <vector>

namespace vorlagen {

// An example value: no value (the cell stays blank), a number or a text.
struct Wert {
    enum class Art { Leer, Zahl, Text } art = Art::Leer;
    double zahl = 0;
    const char* text = "";
};
inline constexpr Wert Leer{};
constexpr Wert N(double v) { return {Wert::Art::Zahl, v, ""}; }
constexpr Wert T(const char* t) { return {Wert::Art::Text, 0, t}; }

enum class Layout { cfix, cvar, transient };

// A parameter row of the steady "fixed_input": both steady layouts read the same rows.
// The column of "variable_input_result" it is taken from when its value cell is blank
// ("": never per row in that layout).
struct StationaerZeile {
    int32_t zeile;
    const char* de;
    const char* en;
    const char* einheit;
    Wert cfix, cvar;
    const char* spalte_cfix;
    const char* spalte_cvar;
    const char* hinweis_de;
    const char* hinweis_en;
};
const std::vector<StationaerZeile>& Stationaer_fixed_input();

// A result column pair of a steady method: current, then temperature.
struct Ergebnispaar {
    const char* de;
    const char* en;
    const char* spalte_cfix;  // column of the current; the temperature is the next one
    const char* spalte_cvar;
};
const std::vector<Ergebnispaar>& Stationaer_Ergebnisse();

// Example values of the two data rows, by column, for one steady layout.
struct Beispielspalte {
    const char* spalte;
    Wert zeile1, zeile2;
};
const std::vector<Beispielspalte>& Stationaer_Beispiel(Layout layout);

// A cell of the transient "fixed_input".
struct TransientZeile {
    int32_t zeile;
    const char* de;
    const char* en;
    const char* einheit;
    Wert wert;
    const char* hinweis_de;
    const char* hinweis_en;
};
const std::vector<TransientZeile>& Transient_fixed_input();

// An input or result column of the transient "variable_input_result".
struct TransientSpalte {
    const char* spalte;
    const char* de;
    const char* en;
    const char* einheit;
    Wert zeile1, zeile2;
};
const std::vector<TransientSpalte>& Transient_Spalten();

// The seven template files the workbook choice protects, with their layout, language
// (1 German, 2 English) and data-sheet identifier.
struct Vorlage {
    const char* datei;
    Layout layout;
    int16_t sprache;
    const char* kennung;
};
const std::vector<Vorlage>& Vorlagen();

// Texts of the sheets around the tables, by language (index 0 German, 1 English).
struct Rahmentexte {
    const char* titel[2];     // fixed_input
    const char* hinweis[2];   // fixed_input
    const char* zeilen[2];    // variable_input_result
};
const Rahmentexte& Rahmen(Layout layout);
extern const char* const Kennung_Beschriftung[2];
extern const char* const Kopf_fixed[4][2];       // caption, unit, value, note
extern const char* const Kopf_Zeilencode[2];     // column B of the data rows
extern const char* const Beispielzeile[2];       // column A of the example rows
extern const char* const Leer_je_Zeile[2];       // note of a blank cell: "... column " + letters
extern const char* const Ergebnis_Strom[2];
extern const char* const Ergebnis_Temperatur[2];

// Writes the template of `v` to `pfad` (which must not exist) through the workbook layer.
void Vorlage_schreiben(const Vorlage& v, const std::string& pfad);

}  // namespace vorlagen
