#pragma once
// Working state of the Excel batches: the workbook connection, the cell being read or
// written, the per-row parameter flags and the progress texts of the batch window.
#include <array>
#include <cstdint>
#include <string>

#include "platform/xlsx/xlsx.h"

// --- Connection ---
extern xlsx::Application Excel_Anwendung;
extern xlsx::Workbook Excel_Arbeitsmappe;
extern xlsx::Worksheet Excel_Arbeitsblatt;
// Name of the worksheet that the batch is about to select ("fixed_input",
// "variable_input_result"); the central error protocol names it when a sheet is missing.
extern std::string Excel_Arbeitsblatt_Name;
extern std::string Excel_Arbeitsmappe_Pfad;
extern int32_t Excel_Zeile;
extern int32_t Excel_Spalte;

// --- Steady batch ---
extern double Excel_Datenzeile;
extern std::string Excel_Zeilenkennung;
extern std::string Excel_Datenblatt_Kennung;
// One flag per parameter that a steady workbook may give per row: 2 = read from every
// row of "variable_input_result", 0 = the value of "fixed_input" serves every row.
extern std::array<int16_t, 69> Excel_variabel_Merker;
inline bool Excel_variabel_Merker_offen(int index) { return Excel_variabel_Merker[index] == 2; }
// Counters are 32-bit: the counting pass accepts rows up to sheet row 100000.
extern int32_t Excel_Anzahl_Zeilen_aktiv;
extern int32_t Excel_Zeile_max;

// --- Progress display ---
extern float Fortschritt_Prozent;
extern std::string Fortschritt_Text1;
extern std::string Fortschritt_Text2;
