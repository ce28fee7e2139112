#pragma once
// Input record of the Kirn method. A run fills it once from the global calculation
// state; the evaluations for one conductor temperature read only this record.
struct KirnEingabe {
    // --- as read from the global state ---
    double Ta = 0.0;       // ambient temperature, K
    double Tg = 0.0;       // ground temperature, K
    double D = 0.0;        // outer diameter, m
    double epsilon = 0.0;  // emissivity, also the absorptivity, 0..1
    double G = 0.0;        // global radiation, W/m²
    double R20 = 0.0;      // DC resistance at 20 °C, Ω/m
    double alpha = 0.0;    // linear temperature coefficient of the resistance, 1/K
    double v = 0.0;        // wind speed (the whole speed), m/s

    // --- worked out once per run, constant for every conductor temperature ---
    double PS = 0.0;       // absorbed radiation (sun, sky, ground), W/m
    double A = 0.0;        // wind-direction divisor 11000 / K of the convection
    double B = 0.0;        // surface factor of the convection
};
