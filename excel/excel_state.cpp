#include "excel/excel_state.h"

xlsx::Application Excel_Anwendung;
xlsx::Workbook Excel_Arbeitsmappe;
xlsx::Worksheet Excel_Arbeitsblatt;
std::string Excel_Arbeitsblatt_Name;
std::string Excel_Arbeitsmappe_Pfad;
int32_t Excel_Zeile = 0;
int32_t Excel_Spalte = 0;

double Excel_Datenzeile = 0;
std::string Excel_Zeilenkennung;
std::string Excel_Datenblatt_Kennung;
std::array<int16_t, 69> Excel_variabel_Merker{};
int32_t Excel_Anzahl_Zeilen_aktiv = 0;
int32_t Excel_Zeile_max = 100000;

float Fortschritt_Prozent = 0;
std::string Fortschritt_Text1;
std::string Fortschritt_Text2;
