#pragma once
// The global variables of change-of-state row 1..6, by field index 0..3 (current,
// temperature, minutes, seconds).
#include <cstdint>
#include <string>

struct Zustandszeile {
    int16_t* merker;
    double* wert[4];
    std::string* text[4];
};
const Zustandszeile& Zustandszeile_von(int16_t zeile);
