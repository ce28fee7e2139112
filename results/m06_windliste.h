#pragma once
// The sorted list of the table wind speeds, shared by both tables, the steady diagram
// and the steady printouts.

// Fills Windgeschwindigkeiten from the numeric texts of Wind1 .. Wind6 in field order
// (single precision), sorts it ascending by exchange passes (equal speeds keep their
// order, duplicates stay) and sets its count, last index, smallest and largest entry.
// Without a numeric text the count is 0, the last index -1, smallest and largest 0.
void Windgeschwindigkeiten_sortieren();

// The steady diagram's name for the same procedure.
void S11_Windgeschwindigkeiten_sortieren();
