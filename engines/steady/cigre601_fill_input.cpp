// The input record of the Cigre TB 601 module from the global calculation state.
#include "engines/steady/cigre601_search.h"
#include "frame/mod01_program.h"
#include "frame/mod01_site_load_conductor.h"
#include "platform/vb/vb_math.h"

void Tb601_fill_input() {
    Tb601SteadyInput& in = ST_CigreTB601_Eingabe;
    in.Umgebungstemperatur = Umgebungstemperatur;
    in.Windgeschwindigkeit = Windgeschwindigkeit;
    in.Winkel_Wind_Leiter = Winkel_Wind_Leiter;
    in.Hoehe_ueber_NN = Hoehe_ueber_NN;
    in.Globalstrahlung = Globalstrahlung;
    in.Erdbeschleunigung = Erdbeschleunigung;
    in.Emissionsverhaeltnis = Emissionsverhaeltnis;
    in.Absorptionsverhaeltnis = Absorptionsverhaeltnis;
    in.Netzfrequenz = Netzfrequenz;
    in.conductor_type = conductor_type;
    in.conductor_shape = conductor_shape;
    in.GMR = GMR / 1000.0f;  // mm -> m, a 32-bit value
    in.GMR_Merker = GMR_Merker;
    in.DrahtlagenzahlLeiter = DrahtlagenzahlLeiter;
    in.Mantelquerschnitt = Mantelquerschnitt;  // stays mm²
    in.Seildurchmesser = Seildurchmesser / 1000.0;
    in.KerndurchmesserTraeger = KerndurchmesserTraeger / 1000.0;
    in.DrahtdurchmesserLeiter = DrahtdurchmesserLeiter / 1000.0;
    in.ACDC_R_Option_Merker = ACDC_R_Option_Merker;

    // The formula fields are filled in every run, whatever the model: direct current
    // uses them in the table model too, and must never see another run's conductor.
    in.DCR_20 = DCR_20 / 1000.0;                                // Ω/km -> Ω/m
    in.DC_Resist_Leiter = DC_Resist_Leiter * 1e-9;              // nΩ·m -> Ω·m
    in.T_Koeff_DC_Resist_Leiter_linear =
        static_cast<double>(vb::ToSingle(T_Koeff_DC_Resist_Leiter_linear)) / 1000.0;  // 10⁻³/K -> 1/K
    in.T_Koeff_DC_Resist_Leiter_quadrat = T_Koeff_DC_Resist_Leiter_quadrat * 1e-7;          // 10⁻⁷/K² -> 1/K²

    in.KniepunktTemperatur = KniepunktTemperatur;
    in.radialthermalconductivity_unter_KPT = radialthermalconductivity_unter_KPT;
    in.radialthermalconductivity_ueber_KPT = radialthermalconductivity_ueber_KPT;

    if (ACDC_R_Option_Merker == 2) {
        const float R[6] = {ACR1, ACR2, ACR3, ACR4, ACR5, ACR6};       // Ω/km
        const float T[6] = {TACR1, TACR2, TACR3, TACR4, TACR5, TACR6};  // °C
        for (int k = 0; k < 6; ++k) ST_CigreTB601_Widerstandspaare[k] = {R[k] / 1000.0f, T[k]};
    }
}
