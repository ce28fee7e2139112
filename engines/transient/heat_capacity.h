#pragma once
// Heat capacity per metre of conductor, C(T) = m' · c(T), for the transient runs.
#include <cstdint>

struct McThetaInput {
    double Seildurchmesser = 0;            // outer diameter of the conductor or busbar tube, mm
    double DrahtzahlLeiter = 0;            // wires of the conductor-material layers
    double Dichte_Leiterwerkstoff1 = 0;    // density of the conductor material, kg/m³
    double DrahtdurchmesserLeiter = 0;     // wire diameter, mm (busbar: wall thickness)
    double c_leiter20 = 0;                 // specific heat at 20 °C, J/(kg·K)
    double beta_leiter20 = 0;              // its temperature coefficient, 10⁻³ 1/K
    double DrahtzahlTraeger = 0;           // core wires
    double Dichte_traegerwerkstoff1 = 0;   // density of the core material, kg/m³
    double DrahtdurchmesserTraeger = 0;    // core wire diameter, mm
    double c_traeger20 = 0;                // specific heat of the core at 20 °C, J/(kg·K)
    double beta_traeger20 = 0;             // its temperature coefficient, 10⁻³ 1/K
    int16_t conductor_type = 0;            // 1 homogeneous, 2 steel-cored, 3 tubular busbar, 4 composite core
    double Theta = 0;                      // temperature at which C is evaluated, °C
};

extern McThetaInput TS_CigreTB207_MC_Daten;
extern McThetaInput TS_CigreTB601_MC_Daten;

// Copies the conductor data of the global state into the record (Theta untouched);
// with keepDiameter the record's Seildurchmesser stays as the run stored it.
void TS_MC_Daten_fuellen(McThetaInput& record, bool keepDiameter = false);

// C in J/(m·K) of the TB 207 / busbar run and of the TB 601 runs. An unsuitable
// conductor type shows its message, sets the module error text and gives 0.
double TS_F02_CigreTB207_MC_Theta(McThetaInput& record);
double TS_F02_CigreTB601_MC_Theta(McThetaInput& record);

// The same with the outcome: false after a failure (message shown, error text set).
bool TS_MC_Theta_TB207(McThetaInput& record, double& C);
bool TS_MC_Theta_TB601(McThetaInput& record, double& C);

namespace transient {

// Masses per metre, kg/m, with the ten-digit π the runs use.
double mass_layers(const McThetaInput& in);   // conductor-material layers
double mass_core(const McThetaInput& in);     // core
double mass_tube(const McThetaInput& in);     // busbar tube wall

// Overhead conductor of type 1, 2 or 4 by the TKW setting (1 with, 2 without the
// temperature coefficient; other values 0); false for any other conductor type.
bool capacity_conductor(const McThetaInput& in, int16_t tkw, double& C);

}  // namespace transient
