#pragma once
// Texts of the steady batch's own message boxes and progress lines.
#include <cstdint>
#include <string>

#include "frame/physical_ranges.h"
#include "platform/xlsx/xlsx.h"

struct Excel_Box {
    const char* const* zeilen_de;  // nullptr-terminated
    const char* const* zeilen_en;
    const char* titel_de;
    const char* titel_en;
    // The range whose ends the lines name by "{min}" and "{max}" (nullptr: none).
    const Physikalischer_Bereich* bereich = nullptr;
};

extern const Excel_Box Excel_Box_Frequenz[3];     // tests 1 (TB 207, Kirn), 2 (busbar), 3 (TB 601, Webs)
extern const Excel_Box Excel_Box_Strahlung;        // global radiation outside its physical range in a row
extern const Excel_Box Excel_Box_Einlagenleiter;   // single-layer steel-cored conductor with TB 601

// The prompt of a box in the user-interface language, every line followed by CR LF
// (the radiation box: its last German line without).
std::string Excel_Box_Text(const Excel_Box& box, int16_t langId);
// Shows the box (critical icon, OK) with its prompt built in Eingabemeldung.
void Excel_Box_zeigen(const Excel_Box& box);

// Zeilenkennung other than "1" / blank.
extern const char* const Excel_Zeilenkennung_Detail[2];
// Two currents given / none given: [sheet fixed_input 0 / rows 1][language][line].
extern const char* const Excel_Strom_doppelt[2][2][2];
extern const char* const Excel_Strom_fehlt[2][2];
// The whole-number detail of the bundle count: German two lines, English one.
extern const char* const Excel_Anzahl_ganzzahlig_de[2];
extern const char* const Excel_Anzahl_ganzzahlig_en;

// Why a workbook cannot be opened, as the stop of a batch names it: the damage in the
// language (LangId 1 German, else English), then what the workbook layer found, in its
// own words, when the damage does not say all.
std::string Excel_Mappe_Schaden(const xlsx::OpenError& fehler, int16_t langId);

// Why a workbook could not be saved, in the language (LangId 1 German, else English): the
// system's reason from the shared table (in German with the system's text after it), or
// the workbook layer's.
std::string Excel_Speicher_Grund(const xlsx::SaveError& fehler, int16_t langId);
