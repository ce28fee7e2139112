#pragma once
// The calculation control of the input window: the tab change runs the steady
// calculation of every chosen method and opens the transient road; the transient tab
// keeps, checks and runs up to six changes of state.
//
// Files: wind angle (m01_winkel_wind_seil.cpp), bundle current (m01_buendelstrom.cpp),
// result sentences (m01_ergebnisse_stationaer.cpp with its texts in
// m01_ergebnisse_texte.cpp), tab change (m01_registerwechsel.cpp, texts in
// m01_registerwechsel_texte.cpp), measuring recommendations (m01_messempfehlungen.cpp),
// change-of-state rows (m01_zustandsaenderungen.cpp) and the transient commands
// (m01_transient_befehle.cpp).
#include <cstdint>
#include <string>

class Form1;

// Angle between wind and conductor axis, 0..90°, from Windrichtung_Nord and
// Seilrichtung_Nord into Winkel_Wind_Leiter. The one place where the two directions
// become the engines' angle; touches no control, so the batches call it too.
void M01_Winkel_Wind_Seil();

// The given current of one sub-conductor becomes the bundle current in Text39, or the
// given bundle current becomes the current of one sub-conductor in Text18.
void M01_Strom_Teilleiter_Buendel();
// The current of one sub-conductor as Text18 shows it when the bundle's current is given.
std::string Teilleiterstrom_Text(double buendel, int16_t n);

// The steady calculation of every chosen method with its result sentence on tab 2:
// current given (temperatures sought) and conductor temperature given (currents sought).
// Both leave the start state of a transient run in Zustand0_Strom / Zustand0_Temp.
void M01_Rechnung_temp_stationaer();
void M01_Rechnung_strom_stationaer();

// The text of the iteration-count label Label73: the count of the Webs or Kirn temperature
// search of this calculation (the current given, Webs or Kirn chosen), "-" when none ran.
std::string Iterationsschritte_Text();

// True while a table or diagram sweep runs the steady engines.
extern int16_t Serienrechnung_Merker;

// The warnings about Webs and Kirn results outside their measuring recommendations.
void M01_Messempfehlungen();

// The start state of a transient run, Zustand0_Strom and Zustand0_Temp, in
// Form1.Label1(53) and Label1(54) in the language LangId (none for other values).
void M01_Startzustand_anzeigen();

// The tab change of Form1.SSTab1: withdraws results on tabs 0 and 1, calculates on
// tab 2, opens the transient road on tab 3.
void Form1_SSTab1_Click(int16_t PreviousTab);
// The result tab's headings for the quantity given (the table's frame, its range and step
// units, the print button, the grid heading); nothing while neither or both are given.
void Form1_Ergebnisfall_beschriften(Form1& f);

// The handlers of change-of-state row zeile = 1..6 (option index 1..3, field index 0..3).
void Form1_Zustand_Option_Click(int16_t zeile, int16_t Index);
void Form1_Zustand_Text_Changed(int16_t zeile, int16_t Index);
void Form1_Zustand_KeyPress(int16_t zeile, int16_t Index, int16_t& KeyAscii);
// A typed entry that could still become a number is judged when its field is left.
void Form1_Zustand_LostFocus(int16_t zeile, int16_t Index);
// Forgets typed entries still waiting (a newly built window).
void Form1_Zustand_Eingaben_vergessen();

// The transient commands: diagram, run, clear row Index, print.
void Form1_Command11_Click();
void Form1_Command12_Click();
void Form1_Command13_Click(int16_t Index);
void Form1_Command14_Click();

// Connects the handlers above to the controls of a newly built input window.
void M01_Berechnung_verbinden(Form1& f);

// The bundle phrase by the number of sub-conductors (empty outside 1..8).
struct Buendeltext {
    const char* de;
    const char* en;
};
const Buendeltext& Buendelname(int16_t Anzahl_Teilleiter);
