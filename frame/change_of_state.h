#pragma once
// The change-of-state table of the transient runs: six records, indexed 1 to 6, and
// the steady state they start from.
#include <cstdint>

#include "frame/bounded_array.h"

struct ChangeOfState {
    int16_t merker = 0;           // 0 none, 1 current computed, 2 end temperature computed, 3 period computed
    double Strom = 0;             // current per sub-conductor, A
    double Temp = 0;              // conductor temperature at the end, °C
    int16_t min = 0;              // whole minutes of the period
    int16_t sec = 0;              // seconds of the period
    int16_t Abbruch_merker = 0;   // 1: the run was abandoned here
    int16_t Richtung_merker = 0;  // 1 heats, 2 cools, 0 not determined
};

using ChangeOfStateTable = BoundedArray<ChangeOfState, 1, 6>;

extern ChangeOfStateTable Zustand16;
extern double Zustand0_Temp;   // steady conductor temperature, °C
extern double Zustand0_Strom;  // steady current per sub-conductor, A
