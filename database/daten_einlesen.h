#pragma once
// The loader of a calculation data set: the current row of DAO_Recordset back into the
// whole input state and the input window.
#include <cstdint>
#include <string>

// The stored settings of the last loaded row and the constant of gravity of its choice;
// kept from one loading to the next, 0 before the first.
extern int16_t Gravi_merker1;
extern int16_t Formel_merker1;
extern int16_t wzsz_merker1;
extern double Erdbeschleunigung1;

// Takes the current row over: first the whole row is read and every conversion the
// loading makes is tried; only when all succeed are the inputs reset
// (M01_Eingabe_zuruecksetzen) and the row applied. When one fails, the inputs stay as
// they were and a message names the field. True when the row was taken over.
bool S30_Access_Daten_einlesen();

// The same for the open dialog's take-over, which needs no result.
void S30_Access_Daten_uebernehmen();

