#pragma once
// The Kirn method (1987): current for a given conductor temperature and conductor
// temperature for a given current. Inputs and results are variables of the global
// calculation state.
#include "engines/steady/kirn_input.h"

// The record of the last run, filled from the global state at its start.
extern KirnEingabe Kirn_Eingabe;

// Current that holds Leitertemp, into Strom_kirn and Strom_kirn_Quadrat (9999 when the
// evaluation failed). Folds Winkel_Wind_Leiter above 90° to 180° − angle.
void S1_Rechnung_strom_kirn();

// Conductor temperature for the current Stromstaerke, into Leitertemp_kirn and
// Leitertemp (9999 when none was found or an evaluation failed), by the Webs search.
// A Stromstaerke that is no number raises VbError 13 to the caller.
void S3_Rechnung_temp_kirn();
