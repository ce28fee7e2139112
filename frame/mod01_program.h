#pragma once
// Global calculation state, first group: program texts, run control and messages,
// settings and error context, method flags, paths and database, languages, print
// options, and the folders found at start-up. Flags held in 16-bit integers use
// -1 for True and 0 for False.
#include <cstdint>
#include <string>


inline constexpr int16_t vbTrue = -1;
inline constexpr int16_t vbFalse = 0;

// --- Program texts and help documents ---
extern std::string Programmtitel;
extern std::string Programmtitel2;
extern std::string Programmname;
extern std::string Versionstext;
extern std::string Programmname_de;
extern std::string Programmtitel_de;
extern std::string Programmtitel2_de;
extern std::string Versionstext_de;
extern std::string Programmname_en;
extern std::string Programmtitel_en;
extern std::string Programmtitel2_en;
extern std::string Versionstext_en;
extern std::string KS_Programmtitel;
extern std::string KS_Programmname;
extern std::string Kurzanleitung_Pfad;
extern std::string Kurzbeschreibung_Pfad;
extern std::string Handbuch_Pfad;
extern std::string Kurzanleitung_PDF_de;
extern std::string Kurzbeschreibung_PDF_de;
extern std::string Benutzerhandbuch_PDF_de;
extern std::string Kurzanleitung_PDF_en;
extern std::string Kurzbeschreibung_PDF_en;
extern std::string Benutzerhandbuch_PDF_en;
extern std::string Eingabedaten_PDF_de;
extern std::string Leiterdaten_PDF_de;
extern std::string Eingabedaten_PDF_en;
extern std::string Leiterdaten_PDF_en;

// --- Run control and messages ---
extern int16_t Reset_Eingaben_aktiv;
extern int16_t Aufbau_Form1_aktiv;
extern int16_t MsgBox_Antwort;
extern std::string Meldungstext;
extern std::string Meldungstext_Excel;
extern std::string Hinweistext;
extern std::string Eingabemeldung;
extern std::string INI_Vorgabe;
extern std::string INI_Puffer;
extern int16_t Eingabe_ok;
extern int16_t Leiterdaten_ok;
extern int16_t Druckausrichtung_Sicherung;
extern int16_t Druckart;

// --- Settings, error context and method flags ---
extern int16_t Vollbildmodus;
extern std::string Vollbildmodus_Text;
extern int16_t Fehler_Aktion;
extern std::string Fehler_Modul;
extern std::string Fehler_Prozedur;
extern int16_t Waermebilanz_anzeigen;
extern int16_t Excel_Leiterdaten_Merker;
extern std::string Excel_Leiterdaten_Merker_Text;
extern int16_t Worstcase_Merker;
extern int16_t wi_v_wi_merker;
extern std::string wi_v_wi_merker_Text;
extern int16_t Gravi_merker;
extern std::string Gravi_merker_Text;
extern std::string Punkt_Komma_Format_merker_Text;
extern int16_t Punkt_Komma_Format_merker;
extern int16_t Formel_merker;
extern std::string Formel_merker_Text;
extern int16_t wzsz_merker;
extern std::string wzsz_merker_Text;
extern int16_t rechnung_cigre601_merker;
extern std::string rechnung_cigre601_merker_Text;
extern int16_t rechnung_cigre207_merker;
extern std::string rechnung_cigre207_merker_Text;
extern int16_t rechnung_TBB_merker;
extern std::string rechnung_TBB_merker_Text;
extern int16_t rechnung_webs_merker;
extern std::string rechnung_webs_merker_Text;
extern int16_t rechnung_kirn_merker;
extern std::string rechnung_kirn_merker_Text;
extern int16_t cigre_TKW_merker;
extern std::string cigre_TKW_merker_Text;
extern int16_t Mess_merker;
extern std::string Mess_merker_Text;
extern int16_t Wind90_Antwort;
extern int16_t Berechnungsmodus;
extern int16_t frm_excel_IO_Hoehe;
extern int16_t Feld_fehlt_merker;
extern int16_t Iterationszaehler;
extern int16_t Pfadart;
extern double Erdbeschleunigung;

// --- Paths, exchange file and database ---
// (the database object references are declared with the database layer's types
// in frame/mod01_database_objects.h, included by frame/mod01.h)
extern std::string Einseil1_dat;
extern int16_t Einseil1_Dateinummer;
extern int16_t Einseil1_Satznummer;
extern int16_t Einseil1_Satzlaenge;
extern std::string Seildatenbanknamepluspfad;
extern std::string INI_Datei;
extern std::string Berechnungsdaten_Verzeichnis;
extern std::string Festdatenbank_Verzeichnis;
extern std::string Berechnungsdaten;
extern std::string worstcasedaten;
extern int16_t Methode_im_Datensatz;
extern std::string Datenbankpfad_oeffnen;
extern std::string Datenbankpfad_speichern;
extern std::string Datenbankpfad_neu;
extern std::string Tabellenname;
extern std::string Tabellenname_neu;
extern int32_t Datensatzanzahl;

// --- Languages ---
extern int16_t ShowDialog;
extern int16_t LangId;
extern int16_t LangId_default;
extern int16_t LangId_print;

// --- Print options ---
extern int16_t Druckvorschau;
extern std::string Druckvorschau_Text;
extern int16_t Druckziel;

// --- Folders and operating system (start-up module) ---
extern std::string Spezialordner_Pfad;
extern std::string Programmordner_Name;
extern std::string Datenordner;
extern std::string Seildatenbank_Datenordner;
extern std::string Betriebssystem_Major;
