#pragma once
// The two program-test tools of the batch window: random plausible rows for a steady
// workbook, and the deviations between three results side by side.
#include <cstdint>
#include <optional>

// Upper bounds of the random rows: ambient temperature (°C) by month, global radiation
// (W/m²) by month and hour; 0 outside the tables.
int16_t Umgebungstemperatur_Obergrenze(int16_t monat);
int16_t Globalstrahlung_Obergrenze(int16_t monat, int16_t stunde);

// Seed of the random rows: nullopt takes the clock once per run (tests fix it).
extern std::optional<uint32_t> Excel_Zufall_Startwert;

void Excel_Zufallszeilen_erzeugen();
void Excel_Abweichungen_auswerten();
