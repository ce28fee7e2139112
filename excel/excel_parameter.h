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
    // The range of a Bereich row taken from the table of physical ranges: its detail
    // lines name the ends by "{min}" and "{max}" (nullptr: min and max as they stand).
    const Physikalischer_Bereich* physik_bereich = nullptr;
};

// A quantity's physical range and the detail lines of a value outside it (German,
// English; the maximum's line first), "{min}" and "{max}" standing for the range's ends.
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
    {"Maximalwert für Windgeschwindigkeit beträgt {max} m/s !", "Minimalwert für Windgeschwindigkeit beträgt {min} m/s !"},
    {"Maximum value for wind speed is {max} m/s !", "Minimum value for wind speed is {min} m/s !"}};
inline constexpr Physik_Meldung Umgebungstemperatur{
    physikalisch::Umgebungstemperatur,
    {"Maximalwert für Umgebungstemperatur beträgt {max} °C", "Minimalwert für Umgebungstemperatur beträgt {min}°C"},
    {"Maximum value for ambient temperature is {max}°C", "Minimum value for ambient temperature is {min}°C"}};
inline constexpr Physik_Meldung Bodentemperatur{
    physikalisch::Bodentemperatur,
    {"Maximalwert für Bodentemperatur beträgt {max} °C", "Minimalwert für Bodentemperatur beträgt {min}°C"},
    {"Maximum value for ground temperature is {max}°C", "Minimum value for ground temperature is {min}°C"}};
inline constexpr Physik_Meldung Leitertemperatur{
    physikalisch::Leitertemperatur,
    {"Maximalwert für Seiltemperatur beträgt {max} °C", "Minimalwert für Seiltemperatur beträgt {min}°C"},
    {"Maximum value for conductor temperature is {max}°C", "Minimum value for conductor temperature is {min}°C"}};
inline constexpr Physik_Meldung Seildurchmesser{
    physikalisch::Seildurchmesser,
    {"Maximalwert für Seildurchmesser beträgt {max} mm", "Minimalwert für Seildurchmesser beträgt {min} mm"},
    {"Maximum value for conductor diameter is {max} mm", "Minimum value for conductor diameter is {min} mm"}};
inline constexpr Physik_Meldung Drahtdurchmesser{
    physikalisch::Leiterabmessung,
    {"Maximalwert für Drahtdurchmesser / Wandstärke beträgt {max} mm",
     "Drahtdurchmesser / Wandstärke muss größer als {min} mm sein."},
    {"Maximum value for wire diameter / wall thickness is {max} mm",
     "Wire diameter / wall thickness must be greater than {min} mm."}};
inline constexpr Physik_Meldung Querschnitt{
    physikalisch::Leiterquerschnitt,
    {"Maximalwert für Querschnitt Leiterwerkstoff beträgt {max} mm²",
     "Querschnitt Leiterwerkstoff muss größer als {min} mm² sein."},
    {"Maximum value for cross-section of the conductor material is {max} mm²",
     "Cross-section of the conductor material must be greater than {min} mm²."}};
inline constexpr Physik_Meldung Kerndurchmesser{
    physikalisch::Leiterabmessung,
    {"Maximalwert für Kerndurchmesser beträgt {max} mm", "Kerndurchmesser muss größer als {min} mm sein."},
    {"Maximum value for core diameter is {max} mm", "Core diameter must be greater than {min} mm."}};
inline constexpr Physik_Meldung Dichte{
    physikalisch::Dichte,
    {"Maximalwert für Dichte Leiterwerkstoff beträgt {max} kg/m³",
     "Dichte Leiterwerkstoff muss größer als {min} kg/m³ sein."},
    {"Maximum value for density of the conductor material is {max} kg/m³",
     "Density of the conductor material must be greater than {min} kg/m³."}};
inline constexpr Physik_Meldung Waermekapazitaet{
    physikalisch::Waermekapazitaet,
    {"Maximalwert für spez. Wärmekapazität Leiterwerkstoff beträgt {max} J/(kg K)",
     "Spez. Wärmekapazität Leiterwerkstoff muss größer als {min} J/(kg K) sein."},
    {"Maximum value for specific heat capacity of the conductor material is {max} J/(kg K)",
     "Specific heat capacity of the conductor material must be greater than {min} J/(kg K)."}};
inline constexpr Physik_Meldung Stromstaerke{
    physikalisch::Stromstaerke,
    {"Maximalwert für Stromstärke beträgt {max} A", "Minimalwert für Stromstärke beträgt {min} A"},
    {"Maximum value for current is {max} A", "Minimum value for current is {min} A"}};
// The core's wires and material, where the conductor has a core.
inline constexpr Physik_Meldung Drahtdurchmesser_Kern{
    physikalisch::Leiterabmessung,
    {"Maximalwert für Drahtdurchmesser Trägerwerkstoff beträgt {max} mm",
     "Drahtdurchmesser Trägerwerkstoff muss größer als {min} mm sein."},
    {"Maximum value for wire diameter of the core is {max} mm", "Wire diameter of the core must be greater than {min} mm."}};
inline constexpr Physik_Meldung Dichte_Kern{
    physikalisch::Dichte,
    {"Maximalwert für Dichte Trägerwerkstoff beträgt {max} kg/m³",
     "Dichte Trägerwerkstoff muss größer als {min} kg/m³ sein."},
    {"Maximum value for density of the core material is {max} kg/m³",
     "Density of the core material must be greater than {min} kg/m³."}};
inline constexpr Physik_Meldung Waermekapazitaet_Kern{
    physikalisch::Waermekapazitaet,
    {"Maximalwert für spez. Wärmekapazität Trägerwerkstoff beträgt {max} J/(kg K)",
     "Spez. Wärmekapazität Trägerwerkstoff muss größer als {min} J/(kg K) sein."},
    {"Maximum value for specific heat capacity of the core material is {max} J/(kg K)",
     "Specific heat capacity of the core material must be greater than {min} J/(kg K)."}};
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
// A value range from the table of physical ranges, with the detail lines of a value
// outside it ("{min}" and "{max}" standing for its ends).
inline Excel_Parameter Bereich(Excel_Parameter p, const Physikalischer_Bereich& b, const char* de1, const char* de2,
                               const char* en1, const char* en2) {
    p = Bereich(p, b.min, b.max, de1, de2, en1, en2);
    p.physik_bereich = &b;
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
