#pragma once
// Input record of the Cigre TB 207 / tubular-busbar steady heat balance. The
// driver refills it from the global calculation state in every run; the transient
// engine reuses it as the last steady run left it. Lengths stay in mm.
#include <cstdint>

struct Tb207SteadyInput {
    int16_t Konvektionsmodell = 0;               // busbar convection correlations, always 1
    double Umgebungstemperatur = 0.0;            // ambient temperature, °C
    double Windgeschwindigkeit = 0.0;            // wind speed, m/s
    double Winkel_Wind_Leiter = 0.0;             // angle between wind and conductor axis, degrees
    double Hoehe_ueber_NN = 0.0;                 // altitude, m
    double Globalstrahlung = 0.0;                // global radiation, W/m²
    double Erdbeschleunigung = 0.0;              // gravity, m/s²
    double Netzfrequenz = 0.0;                   // frequency, Hz
    double Emissionsverhaeltnis = 0.0;           // emissivity, 0..1
    double Absorptionsverhaeltnis = 0.0;         // solar absorptivity, 0..1
    int16_t DrahtlagenzahlLeiter = 0;            // layers of conductor wires
    double Mantelquerschnitt = 0.0;              // cross-section of the conductor-material layers, mm²
    double Seildurchmesser = 0.0;                // outer diameter D, mm
    double Rohr_Aussendurchmesser = 0.0;         // outer diameter of the tube, mm
    double Rohr_Innendurchmesser = 0.0;          // inner diameter of the tube, mm
    double DrahtdurchmesserLeiter = 0.0;         // wire diameter of the outer layer (busbar: wall), mm
    double DCR_20 = 0.0;                         // DC resistance at 20 °C, Ω/km
    int16_t conductor_type = 0;                  // 1 homogeneous, 2 steel-cored, 3 tubular busbar, 4 composite core
    double DC_Resist_Leiter = 0.0;               // resistivity at 20 °C, nΩ·m
    double T_Koeff_DC_Resist_Leiter_linear = 0.0;  // temperature coefficient of the resistance, 1/K
};
