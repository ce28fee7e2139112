#pragma once
// The transient Excel batch: for each row of a transient workbook the steady current at
// the limit temperature (PATL) and, for each preload in percent of PATL, the constant
// current that reaches the limit at the end of the row's duration (TATL).
//
// Files: frame (excel_transient_rahmen.cpp), "fixed_input" (excel_transient_fixed_input.cpp),
// rows of both write modes (excel_transient_zeilen.cpp), row calculation and result texts
// (excel_transient_rechnung.cpp), result area (excel_transient_ausgabe.cpp), the row loops
// on worker processes (excel_transient_parallel.cpp) and the workers themselves
// (excel_transient_arbeiter.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/mod01.h"

// --- State of the transient batch ---
extern BoundedArray<float, 0, 21> Excel_trans_PATL_Strom;
extern int16_t Excel_trans_PATL_Ende_Merker;
extern std::string Excel_trans_PATL_Prozent_Text;
extern int32_t Excel_Anzahl_aktive_Zeilen;

constexpr int32_t Excel_trans_erste_Zeile = 4;
constexpr int32_t Excel_trans_letzte_Zeile = 2003;
constexpr int32_t Excel_trans_Ergebnisspalte = 13;  // M: PATL; 13 + k: TATL of preload k
constexpr int32_t Excel_trans_Zeilen = 2000;
constexpr int32_t Excel_trans_Spalten = 21;

void S_100_io_excel_gesamt_rahmen_transient();
void S_102_io_excel_Fixed_input_einlesen_pruefen_transient();
void S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_transient_Zelle();
void S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_transient_Array();
void S_1032_io_excel_Berechnung_u_Ausgabe_Strom_Temp_transient_Zelle();
// Calculates every row and writes the results into the reopened workbook, which the
// caller closes (and so saves); true when the user aborted (nothing is written then).
bool S_1032_io_excel_rechnen_Array_einschreiben_Excel_Ausgabe_Strom_Temp_transient();
void S_1033_io_excel_Ausgabe_Array_loeschen_transient();
// One row's inputs in the order of the input table: wind, angle, emissivity, absorptivity,
// air temperature, radiation, limit temperature, duration.
using Excel_trans_Zeileneingabe = std::array<float, 8>;
// The row's inputs into the global state the engines read.
void Excel_trans_Eingabe_setzen(const Excel_trans_Zeileneingabe& e);
// Array mode, row i: its inputs from Excel_trans_Eingabe, its texts into Excel_trans_Ergebnis.
void Excel_trans_Zeile_Array(int32_t i);
// Cell mode, the row in the global state: each text goes to schreiben (with its column)
// as soon as it is decided.
void Excel_trans_Zeile_Zelle(const std::function<void(int32_t spalte, const std::string& text)>& schreiben);
// Excel_trans_Ergebnis into the 2000 x 21 block from M4 of the current sheet.
void Excel_trans_Block_schreiben();
// Empties N2 to AG2 and the result block, then writes the header of each preload.
void Excel_trans_Ergebnisbereich_vorbereiten();
// The user's abort, once Excel is closed: the stop line and what the workbook holds, the
// results of rows 4 to letzte_Zeile (none when it is below 4, or when the workbook could
// not be saved). geleert: the run had emptied the result area, so that what the workbook
// held below those rows is gone once it is saved.
void Excel_trans_Abbruch_melden(int32_t letzte_Zeile, bool geleert);

// The progress of the calculated rows, from the current percentage to 100 %, refreshed
// by a threshold that shrinks with the row count; at each refresh the elapsed time
// (with the mode's suffix) and pending events, where an abort takes effect.
class Excel_trans_Fortschritt {
public:
    Excel_trans_Fortschritt(int32_t zeilen, const char* suffix_de, const char* suffix_en);
    // After a row; true when the user has aborted (Excel is closed then).
    bool Zeile_fertig();

private:
    float schritt_, schwelle_, gezeigt_;
    double start_;
    const char* suffix_de_;
    const char* suffix_en_;
};

// The result texts of a row.
enum class Excel_trans_Modus { Zelle, Array };
// PATL per sub-conductor as the bundle current in whole amperes.
std::string Excel_trans_PATL_Text(double strom);
// TATL of one preload: the engine's error text first, then its code, then the current
// (per sub-conductor) against the preload current with a tolerance of 0.5 %.
std::string Excel_trans_TATL_Text(bool fehlertext, int16_t code, float tatl, float vorlast, int16_t anzahl,
                                  Excel_trans_Modus modus);
// The header of preload k: "TATL after 50% PATL Preload".
std::string Excel_trans_Kopftext(float prozent);
