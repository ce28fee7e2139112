#pragma once
// The procedures of the Cigre TB 601 steady module: the driver, the heat balance
// and the heat terms with their failure handling by calculation mode.
#include <optional>
#include <string>

#include "engines/steady/cigre601_input.h"

// Driver: current for the given temperature or temperature for the given current,
// from the global calculation state; results in ST_CigreTB601_Bilanz, Tsurface,
// Tcore and ST_CigreTB601_Fehlertext.
void ST_00_CigreTB601_temp_strom_steady_state();

// The four terms at the balance's (I, T); the caller tests ST_CigreTB601_Fehlertext.
void ST_F00_CigreTB601_heat_balance(HeatBalance& balance, Tb601SteadyInput& input);

double ST_F01_CigreTB601_PJ_steady(Tb601SteadyInput& input, HeatBalance& balance);
float ST_F01_CigreTB601_Resistance(double& T);
double ST_F06_CigreTB601_skin_effect_factor_601(Tb601SteadyInput& input, HeatBalance& balance);
double ST_F08_CigreTB601_magnetic_heating_factor_einfach(Tb601SteadyInput& input, HeatBalance& balance);
double ST_F02_CigreTB601_PS_steady(Tb601SteadyInput& input);
void ST_S09_CigreTB601_Tsurface_conductor_temperature_distribution();
// No result (nullopt) when the term left early: a range warning or a run-time error.
std::optional<double> ST_F03_CigreTB601_PC_steady(double& V, double& delta, double& Ts, double& Ta, double& H,
                                                  double& D, double& d, double& g, int16_t& conductor_type,
                                                  int16_t& conductor_shape);
double ST_F04_CigreTB601_PR_steady(Tb601SteadyInput& input, HeatBalance& balance);

// The module's no-result message under the given title.
void ST_M01_CigreTB601_no_result_message(const std::string& title);
