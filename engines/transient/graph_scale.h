#pragma once
// Scale records of the transient diagram, set by its caption routines and read by
// the curve routines and the transient diagram printout.
#include <cstdint>

struct TS_Graph_Skala_Typ {
    int32_t Summe_Minuten = 0;      // min, sum over the active changes of state
    int32_t Summe_Sekunden = 0;     // s
    int32_t Zeitdauer_gesamt = 0;   // s, Summe_Minuten × 60 + Summe_Sekunden
    double Einheit_Zeit = 0;        // s or min per labelled division
    double Strom_Achse_min = 0;     // A per sub-conductor
    double Strom_Achse_max = 0;
    double Strombereich = 0;
    double Einheit_Strom = 0;
    double Temp_Achse_min = 0;      // °C
    double Temp_Achse_max = 0;
    double Temperaturbereich = 0;   // K
    double Einheit_Temp = 0;
};

// The current and temperature fields of the TB 601 diagram (its time fields are
// those of TS_Graph_Skala).
struct TS_Graph_Skala_TB601_Typ {
    double Strom_Achse_min = 0;
    double Strom_Achse_max = 0;
    double Strombereich = 0;
    double Einheit_Strom = 0;
    double Temp_Achse_min = 0;
    double Temp_Achse_max = 0;
    double Temperaturbereich = 0;
    double Einheit_Temp = 0;
};

extern TS_Graph_Skala_Typ TS_Graph_Skala;
extern TS_Graph_Skala_TB601_Typ TS_Graph_Skala_TB601;
