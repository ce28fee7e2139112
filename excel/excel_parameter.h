#pragma once
// The parameters of a steady workbook as data: where each stands on "fixed_input" and
// in the rows of both layouts, which global (with its text twin) it fills, how its
// text is converted and checked, and when a selected method needs it.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/physical_ranges.h"

enum class Umwandlung { Double_aus_Single, Single, Integer, Long };

enum class Sonderregel {
    Keine,
    Hoehe,         // a refused altitude keeps its text and value
    Seilrichtung,  // sets the conductor's angle to south
    Windrichtung,  // sets the wind's angle to south
    Strahlung,     // in rows its own message box before the cell message
    Frequenz,      // the frequency tests by method
    Anzahl,        // whole number of sub-conductors 1..8
    Code,          // a code from a list
    GMR,           // geometric mean radius bounded by the diameter
    Lagen,         // a single layer is refused with TB 601
    Positiv,       // greater than 0 (a resistance or its coefficient)
    Drahtzahl,     // a wire count: the value itself, not only its nearest whole number, is at least 1
};

// Which layouts read a parameter where on "variable_input_result".
struct Excel_Parameter {
    int16_t zeile_fix;     // row on "fixed_input" (column C)
    int16_t index;         // entry of Excel_variabel_Merker
    int16_t spalte_cfix;   // column in rows without conductor data (0: not read)
    int16_t spalte_cvar;   // column in rows with conductor data (0: not read)
    Umwandlung art;
    void* wert;            // double*, float*, int16_t* or int32_t* by art
    std::string* text;
    bool bereich;
    double min, max;
    // Detail lines of a value out of range (fixed_input and rows), German and English.
    const char* de1;
    const char* de2;
    const char* en1;
    const char* en2;
    // Where the rows' lines differ from those of fixed_input (nullptr: the same).
    const char* zeile_de1;
    const char* zeile_en2;
    Sonderregel regel;
    bool leiterdaten;        // a conductor row (cfix refuses it blank)
    bool punkt_in_zeilen;    // rows accept the other separator (conductor codes)
    int16_t code_min, code_max;  // the codes allowed (a contiguous list)
    // True when a selected method needs the parameter; offen: a blank selector cell
    // of "fixed_input" with conductor data counts as any value.
    bool (*gebraucht)(bool offen);
    // The physical range of the quantity (nullptr: none), tested on "fixed_input" and in
    // the rows alike, with its detail lines.
    const struct Physik_Meldung* physik = nullptr;
};

// A quantity's physical range and the detail lines of a value outside it (German, English).
struct Physik_Meldung {
    const Physikalischer_Bereich& bereich;
    const char* de[2];
    const char* en[2];
};

// The quantities the batch readers range-check; the steady and the transient readers
// take the same rows.
namespace physik_meldung {
inline constexpr Physik_Meldung Windgeschwindigkeit{
    physikalisch::Windgeschwindigkeit,
    {"Maximalwert für Windgeschwindigkeit beträgt 80 m/s !", "Minimalwert für Windgeschwindigkeit beträgt 0 m/s !"},
    {"Maximum value for wind speed is 80 m/s !", "Minimum value for wind speed is 0 m/s !"}};
inline constexpr Physik_Meldung Umgebungstemperatur{
    physikalisch::Umgebungstemperatur,
    {"Maximalwert für Umgebungstemperatur beträgt 60 °C", "Minimalwert für Umgebungstemperatur beträgt -50°C"},
    {"Maximum value for ambient temperature is 60°C", "Minimum value for ambient temperature is -50°C"}};
inline constexpr Physik_Meldung Bodentemperatur{
    physikalisch::Bodentemperatur,
    {"Maximalwert für Bodentemperatur beträgt 80 °C", "Minimalwert für Bodentemperatur beträgt -50°C"},
    {"Maximum value for ground temperature is 80°C", "Minimum value for ground temperature is -50°C"}};
inline constexpr Physik_Meldung Seildurchmesser{
    physikalisch::Seildurchmesser,
    {"Maximalwert für Seildurchmesser beträgt 1000 mm", "Minimalwert für Seildurchmesser beträgt 1 mm"},
    {"Maximum value for conductor diameter is 1000 mm", "Minimum value for conductor diameter is 1 mm"}};
inline constexpr Physik_Meldung Drahtdurchmesser{
    physikalisch::Leiterabmessung,
    {"Maximalwert für Drahtdurchmesser / Wandstärke beträgt 1000 mm",
     "Drahtdurchmesser / Wandstärke muss größer als 0 mm sein."},
    {"Maximum value for wire diameter / wall thickness is 1000 mm",
     "Wire diameter / wall thickness must be greater than 0 mm."}};
inline constexpr Physik_Meldung Querschnitt{
    physikalisch::Leiterquerschnitt,
    {"Maximalwert für Querschnitt Leiterwerkstoff beträgt 1000000 mm²",
     "Querschnitt Leiterwerkstoff muss größer als 0 mm² sein."},
    {"Maximum value for cross-section of the conductor material is 1000000 mm²",
     "Cross-section of the conductor material must be greater than 0 mm²."}};
inline constexpr Physik_Meldung Kerndurchmesser{
    physikalisch::Leiterabmessung,
    {"Maximalwert für Kerndurchmesser beträgt 1000 mm", "Kerndurchmesser muss größer als 0 mm sein."},
    {"Maximum value for core diameter is 1000 mm", "Core diameter must be greater than 0 mm."}};
inline constexpr Physik_Meldung Dichte{
    physikalisch::Dichte,
    {"Maximalwert für Dichte Leiterwerkstoff beträgt 25000 kg/m³", "Dichte Leiterwerkstoff muss größer als 0 kg/m³ sein."},
    {"Maximum value for density of the conductor material is 25000 kg/m³",
     "Density of the conductor material must be greater than 0 kg/m³."}};
inline constexpr Physik_Meldung Waermekapazitaet{
    physikalisch::Waermekapazitaet,
    {"Maximalwert für spez. Wärmekapazität Leiterwerkstoff beträgt 5000 J/(kg K)",
     "Spez. Wärmekapazität Leiterwerkstoff muss größer als 0 J/(kg K) sein."},
    {"Maximum value for specific heat capacity of the conductor material is 5000 J/(kg K)",
     "Specific heat capacity of the conductor material must be greater than 0 J/(kg K)."}};
}  // namespace physik_meldung

// Builders of the parameter tables, one property added to a row.
namespace parameterbau {
// A value range, with the detail lines of a value outside it.
inline Excel_Parameter Bereich(Excel_Parameter p, double min, double max, const char* de1 = nullptr,
                               const char* de2 = nullptr, const char* en1 = nullptr, const char* en2 = nullptr) {
    p.bereich = true;
    p.min = min;
    p.max = max;
    p.de1 = de1;
    p.de2 = de2;
    p.en1 = en1;
    p.en2 = en2;
    return p;
}
// A code from the list von .. bis; punkt_in_zeilen: rows accept the other separator.
inline Excel_Parameter Code(Excel_Parameter p, int16_t von, int16_t bis, bool punkt_in_zeilen = false) {
    p.regel = Sonderregel::Code;
    p.code_min = von;
    p.code_max = bis;
    p.punkt_in_zeilen = punkt_in_zeilen;
    return p;
}
// A physical range, with the detail lines of a value outside it.
inline Excel_Parameter Physik(Excel_Parameter p, const Physik_Meldung& m) {
    p.physik = &m;
    return p;
}
}  // namespace parameterbau

// Site, weather, surface and bundle (rows 19 to 43 of "fixed_input").
const std::vector<Excel_Parameter>& Excel_Parameter_Standort();
// Conductor rows in the reading order of "fixed_input" (54 to 99).
const std::vector<Excel_Parameter>& Excel_Parameter_Leiter_fix();
// Conductor columns in the reading order of the rows (AL to BR).
const std::vector<Excel_Parameter>& Excel_Parameter_Leiter_Zeilen();
const Excel_Parameter& Excel_Parameter_Leitertemperatur();  // row 46, column AE

// Method flags as the parameter conditions use them.
bool Excel_TB601();
bool Excel_TB207();
bool Excel_TBB();
bool Excel_Kirn();
bool Excel_Webs();
