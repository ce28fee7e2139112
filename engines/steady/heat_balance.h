#pragma once
// One operating point of a steady heat balance: the current, the conductor
// temperature and the four heat terms of PJ + PS = PC + PR.

struct HeatBalance {
    double I = 0.0;   // current per conductor (per sub-conductor of a bundle), A
    double T = 0.0;   // conductor temperature, °C
    double PJ = 0.0;  // Joule heating, W/m
    double PS = 0.0;  // solar heating, W/m
    double PC = 0.0;  // convective cooling, W/m
    double PR = 0.0;  // radiative cooling, W/m
};

// Surplus of the balance, W/m: positive when the conductor gains heat at this point.
inline double HeatBalanceSurplus(const HeatBalance& b) { return (b.PS + b.PJ) - (b.PR + b.PC); }
