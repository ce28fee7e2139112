#pragma once
// The steady engines as the tables and the steady diagram call them. They are the
// drivers of the engine modules; tests put stand-ins with known results in their place.
struct Stationaere_Treiber {
    void (*tb601)();       // ST_00_CigreTB601_temp_strom_steady_state
    void (*tb207)();       // ST_00_CigreTB207_temp_strom_steady_state (also the tubular busbar)
    void (*strom_webs)();  // S1_Rechnung_strom_webs
    void (*strom_kirn)();  // S1_Rechnung_strom_kirn
    void (*temp_webs)();   // S3_Rechnung_temp_webs
    void (*temp_kirn)();   // S3_Rechnung_temp_kirn
};
extern Stationaere_Treiber Treiber;
// The engine modules' drivers.
Stationaere_Treiber Stationaere_Motoren();
