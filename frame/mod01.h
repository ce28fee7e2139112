#pragma once
// The whole global calculation state, and its start-up values.
#include "frame/change_of_state.h"
#include "frame/einseil_satz.h"
#include "frame/mod01_database_objects.h"
#include "frame/mod01_program.h"
#include "frame/mod01_ranges_print_batch.h"
#include "frame/mod01_site_load_conductor.h"

// Every variable back to its start-up value as far as that value is fixed: first
// everything to 0, the empty text and empty arrays, then the constants (program texts
// by LangId, run-control flags, 9999 marks, white diagram background, ...). Values that
// come from the INI file, the per-user settings or the locale are read afterwards by
// Einstellungen_beim_Start_lesen (frame/settings.h).
void MOD01_Startwerte_setzen();

// The program texts and help-document names, and the active-language texts by LangId
// (1 German, 2 English; any other value leaves the active texts as they are).
void MOD01_Programmtexte_setzen();
// Title and name with version of the short-circuit part in the language LangId (1, 2;
// any other value leaves them): the one source for start-up and every language switch.
void KS_Programmtexte_setzen();
