#pragma once
// Working state of the result tables and the steady diagram beyond the ranges held by
// the global calculation state: the sorted wind-speed list's companions, the table row
// counters, the diagram's range-pass results and the cells of the curve drawing. The
// steady printouts read the same cells.
#include <cstdint>

#include "frame/mod01.h"

// ---- sorted table wind speeds (beside Windgeschwindigkeiten and its count) ----
extern double Windgeschwindigkeit_min;      // m/s, first entry of the sorted list
extern double Windgeschwindigkeit_max;      // m/s, last used entry
extern double Windgeschwindigkeit_Tausch;   // exchange cell of the sort
extern int16_t Windgeschwindigkeiten_getauscht;
extern int16_t Windgeschwindigkeiten_Index;

// ---- table rows ----
extern int16_t Zaehler_Zeile;       // grid row being written
extern double Druck_Zeilenstrom;    // A of the bundle, row of the temperature table

// ---- steady diagram ----
extern double Diagramm_Einheit_Strom;       // A of the bundle per labelled division
extern double Diagramm_Einheit_Temperatur;  // K per labelled division
extern double Diagramm_Strom_min;           // A per sub-conductor, current mode
extern double Diagramm_Strom_max;
extern double Kurve_Temperaturschritt;
extern double Kurve_Skala_x_Temperatur;
extern double Kurve_Skala_y_Strom;
extern int16_t Kurve_Index;
extern int16_t Kurve_Punkt;
extern double Kurve_x_alt, Kurve_x_neu, Kurve_y_alt, Kurve_y_neu;
extern double Kurve_X1, Kurve_X2, Kurve_Y1, Kurve_Y2;

// A temperature step of a current table or curve into the inputs: the ambient temperature
// (the ground's with it) when the ambient temperature is swept (Umgebungstemperaturmerker
// 1), else the conductor temperature.
void Temperaturstufe_setzen(double t);

// True while a table or diagram series of engine runs is going on (the result display
// then leaves out its iteration count).
extern int16_t Serienrechnung_Merker;
