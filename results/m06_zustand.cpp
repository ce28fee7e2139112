/*
 * Defines the working cells of the tables and the steady diagram, all starting at zero, and the
 * step that puts a swept temperature into the inputs.
 */
#include "results/m06_zustand.h"

double Windgeschwindigkeit_min = 0;
double Windgeschwindigkeit_max = 0;
double Windgeschwindigkeit_Tausch = 0;
int16_t Windgeschwindigkeiten_getauscht = 0;
int16_t Windgeschwindigkeiten_Index = 0;

int16_t Zaehler_Zeile = 0;
double Druck_Zeilenstrom = 0;

double Diagramm_Einheit_Strom = 0;
double Diagramm_Einheit_Temperatur = 0;
double Diagramm_Strom_min = 0;
double Diagramm_Strom_max = 0;
double Kurve_Temperaturschritt = 0;
double Kurve_Skala_x_Temperatur = 0;
double Kurve_Skala_y_Strom = 0;
int16_t Kurve_Index = 0;
int16_t Kurve_Punkt = 0;
double Kurve_x_alt = 0, Kurve_x_neu = 0, Kurve_y_alt = 0, Kurve_y_neu = 0;
double Kurve_X1 = 0, Kurve_X2 = 0, Kurve_Y1 = 0, Kurve_Y2 = 0;

// In ambient mode the ground temperature follows the ambient one and the conductor temperature is
// left alone; otherwise only the conductor temperature changes.
void Temperaturstufe_setzen(double t) {
    if (Umgebungstemperaturmerker == 1) {
        Umgebungstemperatur = t;
        Bodentemp = t;
    } else {
        Leitertemp = t;
    }
}
