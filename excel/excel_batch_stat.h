#pragma once
// The steady Excel batch: the frame, the workbook choice, the readers of "fixed_input",
// the row procedures of both layouts, the row calculation, the progress display and the
// cell message.
//
// Files: frame (excel_rahmen_stat.cpp), workbook choice (excel_arbeitsmappe_auswahl.cpp),
// parameter table (excel_parameter.cpp), fixed_input (excel_fixed_input.cpp), rows
// (excel_zeilen_stat.cpp), row calculation (excel_zeilenrechnung.cpp), progress and cell
// message (excel_meldungen.cpp), texts (excel_texte.cpp).
#include <cstdint>
#include <string>

void S_00_io_excel_gesamt_rahmen_stat();
void S_01_io_excel_arbeitsmappe_auswaehlen();
void S_02_io_excel_Fixed_input_einlesen_pruefen_stat();
void S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
void S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat();
void S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat_var_seildaten();
void S_031_io_excel_Variabel_Merker_loeschen();
void S_032_io_excel_Ergebnisspalten_vorbelegen();
void S_033_io_excel_Berechnung_u_Ausgabe_Strom_Temp_stat();
void S_04_io_excel_Programmfortschritt_anzeigen(float prozent, const std::string& text1, const std::string& text2);
void S_05_io_excel_Fehlermeldung_Zelle(int32_t zeile, int32_t spalte, const std::string& wert,
                                       const std::string& detail);
// The message for a workbook whose results could not be saved: it names the file and the
// reason (in the user's language; "" none known).
void Excel_Meldung_nicht_gespeichert(const std::string& pfad, const std::string& grund);
// The message for a workbook the desktop could not open (ergebnis: the shell's code, at
// most 32): the file and the reason.
void Excel_Meldung_nicht_geoeffnet(const std::string& pfad, int ergebnis);
