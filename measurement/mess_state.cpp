#include "measurement/mess_state.h"

int16_t Messzyklusdauer = 0;
std::string Mess_Beginn_Zeit;
std::string Mess_Ende_Zeit;
std::string Mess_Beginn_Datum;
std::string Mess_Ende_Datum;
double Mess_Windrichtung_Mittel = 0;
double Mess_Windgeschwindigkeit_Mittel = 0;
double Mess_Globalstrahlung_Mittel = 0;
std::string Mess_Kennung;
double Mess_Bewoelkungsgrad = 0;
std::string Mess_Bewoelkungsgrad_Text;
double Mess_Bodenalbedo = 0;
std::string Mess_Bodenalbedo_Text;
std::string Messwerttabelle_Pfad;
