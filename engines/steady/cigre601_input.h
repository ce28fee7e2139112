#pragma once
// Input record and module state of the Cigre TB 601 steady heat balance.
// The driver refills the record from the global calculation state before every
// search; the transient engine reuses it as the last steady run left it.
#include <cstdint>
#include <string>

#include "engines/steady/heat_balance.h"

struct Tb601SteadyInput {
    double Umgebungstemperatur = 0.0;                 // ambient temperature, °C
    double Windgeschwindigkeit = 0.0;                 // wind speed, m/s
    double Winkel_Wind_Leiter = 0.0;                  // angle wind to conductor axis, degrees
    double Hoehe_ueber_NN = 0.0;                      // altitude, m
    double Globalstrahlung = 0.0;                     // global radiation, W/m²
    double Erdbeschleunigung = 0.0;                   // gravity, m/s²
    double Emissionsverhaeltnis = 0.0;                // emissivity, 0..1
    double Absorptionsverhaeltnis = 0.0;              // solar absorptivity, 0..1
    double Netzfrequenz = 0.0;                        // frequency, Hz
    int16_t conductor_type = 0;                       // 1 homogeneous, 2 steel-cored, 3 tubular, 4 composite core
    int16_t conductor_shape = 0;                      // 1 round outer wires, 2 smooth surface
    float GMR = 0.0f;                                 // geometric mean radius, m
    int16_t GMR_Merker = 0;                           // 1: use GMR
    int16_t DrahtlagenzahlLeiter = 0;                 // layers of conductor wires
    double Mantelquerschnitt = 0.0;                   // cross-section of the conductor layers, mm²
    double Seildurchmesser = 0.0;                     // outer diameter D, m
    double KerndurchmesserTraeger = 0.0;              // core diameter D_c, m
    double DrahtdurchmesserLeiter = 0.0;              // outer wire diameter d, m
    int16_t ACDC_R_Option_Merker = 0;                 // resistance model: 1 formula, 2 table
    double DCR_20 = 0.0;                              // DC resistance at 20 °C, Ω/m
    double DC_Resist_Leiter = 0.0;                    // resistivity at 20 °C, Ω·m
    double T_Koeff_DC_Resist_Leiter_linear = 0.0;     // α, 1/K
    double T_Koeff_DC_Resist_Leiter_quadrat = 0.0;    // β, 1/K²
    double KniepunktTemperatur = 0.0;                 // knee-point temperature, °C
    double radialthermalconductivity_unter_KPT = 0.0; // radial thermal conductivity below the knee point, W/(m·K)
    double radialthermalconductivity_ueber_KPT = 0.0; // radial thermal conductivity above the knee point, W/(m·K)
};

// One pair of the AC resistance table: R in Ω/m at T in °C; T = 0 marks a pair not in use.
struct Tb601ResistancePair {
    float R = 0.0f;
    float T = 0.0f;
};

// Module state: one instance each, zero or empty at start, kept between runs.
extern std::string ST_CigreTB601_Fehlertext;     // "" after success, else the failing place
extern Tb601SteadyInput ST_CigreTB601_Eingabe;
extern HeatBalance ST_CigreTB601_Bilanz;          // T is the mean conductor temperature
extern double Tsurface;                           // surface temperature at the operating point, °C
extern double Tcore;                              // core temperature at the operating point, °C
extern Tb601ResistancePair ST_CigreTB601_Widerstandspaare[6];  // pairs 1..6 at indices 0..5
extern double ST_CigreTB601_Skineffektfaktor;
extern double ST_CigreTB601_Skineffektfaktor_Anzeige;
extern double ST_CigreTB601_Magnetfaktor;
extern double ST_CigreTB601_Skineffektfaktor_Kiessling;  // never set: shown as 0
