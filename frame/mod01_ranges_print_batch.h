#pragma once
// Global calculation state, third group: table and diagram ranges, measured values,
// working values of the table, diagram and printout loops, printout layout, the
// current search of the transient runs, the six changes of state and the Excel batch.
#include <cstdint>
#include <string>
#include <variant>

#include "frame/bounded_array.h"

// A workbook cell value as the batches buffer it: empty, number, text or boolean.
using Excel_Zellwert = std::variant<std::monostate, double, std::string, bool>;

// --- Table and diagram ranges ---
extern std::string Temp_min_Text;
extern double Temp_min;
extern std::string Temp_max_Text;
extern double Temp_max;
extern std::string Schrittweite_Temp_Text;
extern double Schrittweite_Temp;
extern std::string Strom_min_Text;
extern double Strom_min;
extern std::string Strom_max_Text;
extern double Strom_max;
extern std::string Schrittweite_Strom_Text;
extern double Schrittweite_Strom;
extern std::string Wind1;
extern double Wind1_Wert;
extern std::string Wind2;
extern double Wind2_Wert;
extern std::string Wind3;
extern double Wind3_Wert;
extern std::string Wind4;
extern double Wind4_Wert;
extern std::string Wind5;
extern double Wind5_Wert;
extern std::string Wind6;
extern double Wind6_Wert;

// --- Measured values (9999 = no measured value) ---
extern std::string Messwert_Temperatur_Text;
extern double Messwert_Temperatur;
extern std::string Messwert_Strom_Text;
extern double Messwert_Strom;

// --- Working values of the tables, diagrams and printouts ---
extern double Druck_Zeilenwert;
extern double Leitertemp_Sicherung;
extern double Windgeschwindigkeit_Sicherung;
extern double Stromstaerke_Sicherung;
extern int16_t Tabellenlauf_aktiv;
extern int16_t Hilfslinien_Merker;
extern int16_t Zaehler_i;
extern int32_t Diagramm_Farbe_Linien;
extern int32_t Diagramm_Farbe_Hintergrund;
extern int32_t Diagramm_Farbe_Hilfslinien;
extern int16_t Diagramm_Hintergrund_hell;  // True: white background
extern double Diagramm_Strombereich;
extern double Diagramm_Temperaturbereich;
extern double Diagramm_Einheit_x;
extern double Diagramm_Einheit_y;
extern double Diagramm_Temp_min;
extern double Diagramm_Temp_max;
extern BoundedArray<double, 0, 10> Windgeschwindigkeiten;
extern int16_t Windgeschwindigkeiten_Anzahl;
extern int16_t Windgeschwindigkeiten_letzter_Index;  // Windgeschwindigkeiten_Anzahl - 1
extern double Kurve_Stromschritt;
extern double Kurve_Skala_x;
extern double Kurve_Skala_y;

// --- Printout layout ---
extern int16_t Druck_X;
extern int16_t Druck_Y;
extern std::string Druck_Text;
extern std::string Druck_Fusszeile;
extern std::string Druck_Text2;
extern int16_t Fehler380_Zaehler;
extern int16_t Tabelle_Strom_Merker;
extern int16_t Tabelle_Temp_Merker;
extern int16_t Druck_Zeilen;
extern int16_t Druck_Spalte;
extern int16_t Druck_Seiten;
extern int16_t Druck_Tabellenseiten;
extern int16_t Druck_Seite;
extern int16_t Druck_Zeile;
extern double Leitertemp_webs_Sicherung;
extern double Leitertemp_kirn_Sicherung;

// --- Working values of the Webs and Kirn methods ---
extern double Sonnenhoehe_Grad;
extern double Sonnenhoehe_Bogen;
extern double Strom_kirn_Quadrat;

// --- Current search of the transient runs ---
extern BoundedArray<double, 1, 3> I_it;
extern BoundedArray<double, 1, 3> I_it_Excel;

// --- Changes of state 1 to 6, as the input window and the data sets see them ---
extern int16_t Z1_merker;
extern double Z1_Strom;
extern double Z1_TEMP;
extern double Z1_min;
extern double Z1_sec;
extern std::string Z1_Strom_Text;
extern std::string Z1_TEMP_Text;
extern std::string Z1_min_Text;
extern std::string Z1_sec_Text;
extern int16_t Z2_merker;
extern double Z2_Strom;
extern double Z2_TEMP;
extern double Z2_min;
extern double Z2_sec;
extern std::string Z2_Strom_Text;
extern std::string Z2_TEMP_Text;
extern std::string Z2_min_Text;
extern std::string Z2_sec_Text;
extern int16_t Z3_merker;
extern double Z3_Strom;
extern double Z3_TEMP;
extern double Z3_min;
extern double Z3_sec;
extern std::string Z3_Strom_Text;
extern std::string Z3_TEMP_Text;
extern std::string Z3_min_Text;
extern std::string Z3_sec_Text;
extern int16_t Z4_merker;
extern double Z4_Strom;
extern double Z4_TEMP;
extern double Z4_min;
extern double Z4_sec;
extern std::string Z4_Strom_Text;
extern std::string Z4_TEMP_Text;
extern std::string Z4_min_Text;
extern std::string Z4_sec_Text;
extern int16_t Z5_merker;
extern double Z5_Strom;
extern double Z5_TEMP;
extern double Z5_min;
extern double Z5_sec;
extern std::string Z5_Strom_Text;
extern std::string Z5_TEMP_Text;
extern std::string Z5_min_Text;
extern std::string Z5_sec_Text;
extern int16_t Z6_merker;
extern double Z6_Strom;
extern double Z6_TEMP;
extern double Z6_min;
extern double Z6_sec;
extern std::string Z6_Strom_Text;
extern std::string Z6_TEMP_Text;
extern std::string Z6_min_Text;
extern std::string Z6_sec_Text;

// --- Excel batch ---
extern int16_t Excel_Berechnungsart;
extern int16_t Excel_Zelle_Array_Schreiben_Merker;
extern std::string Excel_Zelle_Array_Schreiben_Merker_Text;
extern std::string Excel_trans_Leitertemp_Text;
extern float Excel_trans_Leitertemp;
extern BoundedArray<float, 0, 21> Excel_trans_PATL_Prozent;
extern int16_t Excel_trans_PATL_Index;
extern int16_t Excel_trans_PATL_Anzahl;
extern BoundedArray<float, 0, 21> Excel_trans_PATL_Werte;
extern float Excel_trans_Dauer;
extern std::string Excel_trans_Dauer_Text;
extern float Excel_trans_Wert;
extern double TS_I_stationaer;
extern BoundedArray<Excel_Zellwert, 1, 2000> Excel_Puffer_Variant;
extern BoundedArray2<float, 1, 8, 1, 2000> Excel_trans_Eingabe;
extern BoundedArray2<std::string, 1, 21, 1, 2000> Excel_trans_Ergebnis;
extern int16_t Excel_Abbruch_Merker;
extern int16_t Excel_geschlossen_Merker;
extern BoundedArray2<std::string, 1, 10, 1, 10000> Excel_stat_Tabelle;
