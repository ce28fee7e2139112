#pragma once
// Shared variables that the measurement window writes and nothing outside it reads:
// the cycle length, the texts of the first and last sample, the means of the last
// cycle, and the site inputs of the window.
#include <cstdint>
#include <string>

extern int16_t Messzyklusdauer;  // minutes
extern std::string Mess_Beginn_Zeit;
extern std::string Mess_Ende_Zeit;
extern std::string Mess_Beginn_Datum;
extern std::string Mess_Ende_Datum;
extern double Mess_Windrichtung_Mittel;         // degrees clockwise from north
extern double Mess_Windgeschwindigkeit_Mittel;  // m/s, single precision
extern double Mess_Globalstrahlung_Mittel;      // whole W/m²
extern std::string Mess_Kennung;
extern double Mess_Bewoelkungsgrad;
extern std::string Mess_Bewoelkungsgrad_Text;
extern double Mess_Bodenalbedo;
extern std::string Mess_Bodenalbedo_Text;
extern std::string Messwerttabelle_Pfad;
