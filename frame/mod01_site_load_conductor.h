/*
 * Only declarations: each variable here is a process-wide global, set back to its start-up value
 * by MOD01_Startwerte_setzen. EinseilSatz comes from frame/einseil_satz.h for Einseil1.
 */
#pragma once
// Global calculation state, second group: project, site, weather and time, load and
// calculation mode, the Webs and Kirn results, the conductor data (also those of the
// transient calculation) and the resistance model. A `_Text` twin holds the raw text
// of the field or workbook cell; the number beside it is what the engines use.
#include <cstdint>
#include <string>

#include "frame/einseil_satz.h"

// --- Project ---
extern std::string Projekt;
// Datum is held as plain text, not as a date value.
extern std::string Datum;
extern std::string Bearbeiter;
extern std::string Abteilung;

// --- Site, weather and time (first part) ---
extern std::string Hoehe_ueber_NN_Text;
extern double Hoehe_ueber_NN;
// Here the number precedes its _Text twin, as in several pairs below, so pairs are matched by
// name, not by position.
extern double Winkel_Wind_Leiter;
extern std::string Winkel_Wind_Leiter_Text;
extern int16_t Excel_Richtung1;
extern int16_t Excel_Richtung2;
extern std::string geogr_Breite_Text;
extern double geogr_Breite;
extern double geo_laeng;
extern std::string geo_laeng_Text;
extern double geo_laeng_zeit;
extern std::string geo_laeng_zeit_Text;
extern std::string Windgeschwindigkeit_Text;
extern double Windgeschwindigkeit;
extern double Wind90;
extern std::string Umgebungstemperatur_Text;
extern double Umgebungstemperatur;
extern int16_t Umgebungstemperaturmerker;
extern std::string Globalstrahlung_Text;
extern double Globalstrahlung;
// Tag is a 32-bit integer, while Monat, Stunden and Minuten are 16-bit.
extern int32_t Tag;
extern std::string Tag_Text;
extern int16_t Monat;
extern std::string Monat_Text;
extern int16_t Stunden;
extern std::string Stunden_Text;
extern int16_t Minuten;
extern std::string Minuten_Text;
extern std::string Netzfrequenz_Text;
extern double Netzfrequenz;
extern std::string Emissionsverhaeltnis_Text;
extern double Emissionsverhaeltnis;
extern std::string Absorptionsverhaeltnis_Text;
extern double Absorptionsverhaeltnis;

// --- Load, mode and results of the Webs and Kirn methods ---
extern int16_t Anzahl_Teilleiter;
extern std::string Anzahl_Teilleiter_Text;
// Of the three conductor temperatures only Leitertemp has a _Text twin; the _kirn and _webs values
// carry no raw text.
extern std::string Leitertemp_Text;
extern double Leitertemp;
extern double Leitertemp_kirn;
extern double Leitertemp_webs;
extern int16_t Leitertemp_Merker;
extern std::string Stromstaerke_Text;
extern std::string Stromstaerke;  // a number text, converted where it is used
extern std::string Stromstaerke_Buendel_Text;
extern std::string Stromstaerke_Buendel;  // a number text
extern int16_t Stromstaerke_Merker;
extern int16_t Stromstaerkebuendel_Merker;
extern int16_t Umgebtemp_merker1;
extern int16_t Umgebtemp_merker2;
extern double Strom_webs;
extern double Strom_webs_Sicherung;
extern double Strom_kirn;
extern double Strom_kirn_Sicherung;
extern double Umgebungstemperatur_Sicherung;
extern double Bodentemp_Sicherung;

// --- Site, weather and time (second part) ---
extern double Winkel_S_S;
extern std::string Winkel_S_S_Text;
extern double Seilrichtung_Nord;
extern std::string Seilrichtung_Nord_Text;
extern double Winkel_W_S;
extern std::string Winkel_W_S_Text;
extern double Windrichtung_Nord;
extern std::string Windrichtung_Nord_Text;
// Bodentemp and Umgebungstemperatur each have a _Sicherung double in the load group above, beside
// Strom_webs_Sicherung and Strom_kirn_Sicherung.
extern double Bodentemp;
extern std::string Bodentemp_Text;
// Bodenart is held as a double with a text twin, like the measured quantities.
extern double Bodenart;
extern std::string Bodenart_Text;
extern double Bewoelkungsgrad;
extern std::string Bewoelkungsgrad_Text;
extern double Feldlaenge;
extern std::string Feldlaenge_Text;
extern double Hoehendifferenz;
extern std::string Hoehendifferenz_Text;

// --- Conductor exchange record last read ---
extern EinseilSatz Einseil1;

// --- Conductor data ---
extern std::string Bezeichnung1;
extern std::string Bezeichnung2;
// Normjahr and Normmonat are 16-bit integers without text twins, unlike most conductor values.
extern int16_t Normjahr;
extern int16_t Normmonat;
extern std::string Norm;
extern double Seilquerschnitt;
extern double Seildurchmesser;
extern std::string Seildurchmesser_Text;
extern std::string Anmerkung;
extern double DCR_20;
extern std::string DCR_20_Text;
extern double Dauerstrombelastbarkeit;
extern int16_t DrahtzahlLeiter;
extern std::string DrahtzahlLeiter_Text;
extern double DrahtdurchmesserLeiter;
extern std::string DrahtdurchmesserLeiter_Text;
extern int16_t DrahtlagenzahlLeiter;
extern std::string DrahtlagenzahlLeiter_Text;
extern double Mantelquerschnitt;
extern std::string Mantelquerschnitt_Text;
extern int16_t DrahtzahlTraeger;
extern std::string DrahtzahlTraeger_Text;
extern double DrahtdurchmesserTraeger;
extern std::string DrahtdurchmesserTraeger_Text;
extern double KerndurchmesserTraeger;
extern std::string KerndurchmesserTraeger_Text;
extern double KernquerschnittTraeger;
extern double Seiltemperatur_max;
extern double Dichte_Leiterwerkstoff1;
extern std::string Dichte_Leiterwerkstoff1_Text;
extern double c_leiter20;
extern std::string c_leiter20_Text;
extern double beta_leiter20;
extern std::string beta_leiter20_Text;
extern double Dichte_traegerwerkstoff1;
extern std::string Dichte_traegerwerkstoff1_Text;
extern double c_traeger20;
extern std::string c_traeger20_Text;
extern double beta_traeger20;
extern std::string beta_traeger20_Text;
// The unit the heat capacity's temperature coefficients (beta_leiter20, beta_traeger20)
// are held in, as the input window and the printouts show it.
inline constexpr const char* kEinheit_beta_Waermekapazitaet = "10^-3 / K";
// The conductor's resistance and its two temperature coefficients have text twins; the three
// traeger counterparts below have none.
extern double DC_Resist_Leiter;
extern std::string DC_Resist_Leiter_Text;
extern double T_Koeff_DC_Resist_Leiter_linear;
extern std::string T_Koeff_DC_Resist_Leiter_linear_Text;
extern double T_Koeff_DC_Resist_Leiter_quadrat;
extern std::string T_Koeff_DC_Resist_Leiter_quadrat_Text;
extern double DC_Resist_traeger;
extern double T_Koeff_DC_Resist_traeger_linear;
extern double T_Koeff_DC_Resist_traeger_quadrat;
// conductor_type and conductor_shape are 16-bit codes, each beside a text twin.
extern int16_t conductor_type;
extern std::string conductor_type_Text;
extern int16_t conductor_shape;
extern std::string conductor_shape_Text;

// --- Resistance model ---
extern std::string Zusatzinfo_Thema;
extern std::string GMR_Text;
// The resistance model's numbers are single-precision floats, not doubles, so only about seven
// significant digits survive. A text such as 0.1 reads back as 0.10000000149 once widened to
// double.
extern float GMR;
// Here the _Text twin comes before its value, as for every ACR and TACR pair below.
extern std::string GMR_Merker_Text;
extern int16_t GMR_Merker;
extern std::string ACDC_R_Option_Merker_Text;
extern int16_t ACDC_R_Option_Merker;
extern std::string ACR_Frequenz_Qulim_Text;
extern float ACR_Frequenz_Qulim;
// ACR1 to ACR6 each pair with the TACR of the same digit, six pairs in all, and each number sits
// beside its text twin.
extern std::string ACR1_Text;
extern float ACR1;
extern std::string TACR1_Text;
extern float TACR1;
extern std::string ACR2_Text;
extern float ACR2;
extern std::string TACR2_Text;
extern float TACR2;
extern std::string ACR3_Text;
extern float ACR3;
extern std::string TACR3_Text;
extern float TACR3;
extern std::string ACR4_Text;
extern float ACR4;
extern std::string TACR4_Text;
extern float TACR4;
extern std::string ACR5_Text;
extern float ACR5;
extern std::string TACR5_Text;
extern float TACR5;
extern std::string ACR6_Text;
extern float ACR6;
extern std::string TACR6_Text;
extern float TACR6;
// The two radialthermalconductivity values, one named unter_KPT and one ueber_KPT, sit on either
// side of KniepunktTemperatur. Here again each number precedes its text.
extern float radialthermalconductivity_unter_KPT;
extern std::string radialthermalconductivity_unter_KPT_Text;
extern float KniepunktTemperatur;
extern std::string KniepunktTemperatur_Text;
extern float radialthermalconductivity_ueber_KPT;
extern std::string radialthermalconductivity_ueber_KPT_Text;
