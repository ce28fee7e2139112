/*
 * Binds the driver slots to the steady engines' procedures; Treiber holds them from static
 * initialisation on, and callers go through its fields, so a slot can be replaced.
 */
#include "results/m06_treiber.h"

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"

Stationaere_Treiber Stationaere_Motoren() {
    return {ST_00_CigreTB601_temp_strom_steady_state, ST_00_CigreTB207_temp_strom_steady_state,
            S1_Rechnung_strom_webs,                   S1_Rechnung_strom_kirn,
            S3_Rechnung_temp_webs,                    S3_Rechnung_temp_kirn};
}

Stationaere_Treiber Treiber = Stationaere_Motoren();
