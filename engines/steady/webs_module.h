#pragma once
// The Webs method (1963): current for a given conductor temperature, the sun's
// position it needs, and the conductor temperature for a given current. Inputs and
// results are variables of the global calculation state.
#include <cstdint>
#include <string>

#include "engines/steady/webs_input.h"

// The record of the last run, filled from the global state at its start.
extern WebsEingabe Webs_Eingabe;

// Azimuth of the sun from the last sun-position calculation, degrees (−90..90,
// positive in the afternoon); Form1 shows it beside the altitude.
extern double Azimut_Webs;

// The Grashof question's answer in this calculation run: 0 not asked yet, 6 Yes.
// Callers reset it to 0 together with Wind90_Antwort before each run, so that the
// question comes at most once per run. (A No ends the program.)
extern int16_t Grashof_Antwort;

// Current that holds Leitertemp, into Strom_webs (9999 when the evaluation failed).
void S1_Rechnung_strom_webs();

// Altitude of the sun into Sonnenhoehe_Grad and Sonnenhoehe_Bogen, its azimuth into
// Azimut_Webs, from date, clock time and place.
void S2_Rechnung_sonne_webs();

// Conductor temperature for the current Stromstaerke, into Leitertemp_webs and
// Leitertemp (9999 when none was found or an evaluation failed); Strom_webs holds the
// current of the last evaluation, Iterationszaehler the search steps. A Stromstaerke
// that is no number raises VbError 13 to the caller.
void S3_Rechnung_temp_webs();

// ---- Message texts (lines joined with CR LF, each line followed by one) ----
std::string Webs_Grashof_Frage(double Windgeschwindigkeit, double Umgebungstemperatur, double Leitertemp);
std::string Webs_Grashof_Ende();
std::string Webs_Mindestwind_Frage(double Windgeschwindigkeit, double Winkel_Wind_Leiter, double Wind90);
std::string Webs_Funktionsaufruf_Meldung();
