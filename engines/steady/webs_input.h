#pragma once
// Input record of the Webs method. A run fills it once from the global calculation
// state; the evaluations for one conductor temperature read only this record.
// The method works in the technical units of its correlations (kp, kcal/h): the
// viscosity is in kp·s/m², the heat conductivity in kcal/(m·h·K), and 1.163 turns
// kcal/h into W.
#include <cstdint>

struct WebsEingabe {
    // --- as read from the global state ---
    double Ta = 0.0;           // ambient temperature Umgebungstemperatur, °C
    double D = 0.0;            // outer diameter, m
    double D_mm = 0.0;         // outer diameter, mm
    double epsilon = 0.0;      // emissivity, also the solar absorptivity, 0..1
    double G = 0.0;            // global radiation, W/m²
    double H = 0.0;            // altitude of the line, m
    double Winkel_S_S = 0.0;   // conductor direction for the sun, degrees
    double DCR_20 = 0.0;       // DC resistance at 20 °C, Ω/km
    double kappa = 0.0;        // conductivity, S·m/mm²
    double rho = 0.0;          // specific resistance, Ω·mm²/m
    double alpha = 0.0;        // linear temperature coefficient, 1/K
    double f = 0.0;            // system frequency, Hz
    int16_t Formel = 0;        // AC-resistance formula: 1 ABB, 2 Kiessling
    double V = 0.0;            // wind speed at conductor height, m/s
    double v = 0.0;            // perpendicular wind used by forced convection, m/s
    double g = 0.0;            // gravity, m/s²
    bool Grashof_erlaubt = false;  // the user agreed to compute on above Gr = 10⁷

    // --- worked out once per run, constant for every conductor temperature ---
    double k = 0.0;            // AC factor of the resistance
    double h = 0.0;            // altitude of the sun for the solar term, rad
    double PS = 0.0;           // solar heating, W/m
    bool Ta4_bekannt = false;  // Ta4 holds the value for Ta
    double Ta4 = 0.0;          // ((Ta + 273.15) / 100)⁴ of the radiation to the air
    bool p_bekannt = false;    // p holds the value for g and H (else each evaluation raises its error)
    double p = 0.0;            // air pressure at the altitude, Pa
};
