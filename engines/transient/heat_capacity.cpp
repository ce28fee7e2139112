// Heat capacity per metre of the conductor layers, the core and the busbar tube.
#include "engines/transient/heat_capacity.h"

#include <cmath>
#include <string>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/powers.h"
#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb_math.h"

McThetaInput TS_CigreTB207_MC_Daten;
McThetaInput TS_CigreTB601_MC_Daten;

namespace transient {

namespace {
constexpr double kPi = 3.141592654;
double beta(double coefficient) { return std::pow(10.0, -3.0) * coefficient; }  // 1/K
double c_of_T(double c20, double coefficient, double T) { return ((T - 20.0) * beta(coefficient) + 1.0) * c20; }
}  // namespace

double mass_layers(const McThetaInput& in) {
    return sq(in.DrahtdurchmesserLeiter / 1000.0) * (in.Dichte_Leiterwerkstoff1 * in.DrahtzahlLeiter) / 4.0 * kPi;
}

double mass_core(const McThetaInput& in) {
    return sq(in.DrahtdurchmesserTraeger / 1000.0) * (in.Dichte_traegerwerkstoff1 * in.DrahtzahlTraeger) / 4.0 * kPi;
}

// density times the ring area π/4 (D² − (D − 2s)²)
double mass_tube(const McThetaInput& in) {
    const double D = in.Seildurchmesser, s = in.DrahtdurchmesserLeiter, rho = in.Dichte_Leiterwerkstoff1;
    return sq(D / 1000.0) * rho / 4.0 * kPi - sq((D - 2.0 * s) / 1000.0) * rho / 4.0 * kPi;
}

bool capacity_conductor(const McThetaInput& in, int16_t tkw, double& C) {
    const double T = in.Theta;
    switch (in.conductor_type) {
        case 1:  // the coefficient always applies
            C = vb::CheckFinite(c_of_T(in.c_leiter20, in.beta_leiter20, T) * mass_layers(in));
            return true;
        case 2: case 4: {
            double cL = 0.0, cT = 0.0;
            if (tkw == 1) {
                cL = c_of_T(in.c_leiter20, in.beta_leiter20, T);
                cT = c_of_T(in.c_traeger20, in.beta_traeger20, T);
            } else if (tkw == 2) {
                cL = in.c_leiter20;
                cT = in.c_traeger20;
            }
            C = vb::CheckFinite(cL * mass_layers(in) + cT * mass_core(in));
            return true;
        }
        default: C = 0.0; return false;
    }
}

}  // namespace transient

void TS_MC_Daten_fuellen(McThetaInput& r, bool keepDiameter) {
    if (!keepDiameter) r.Seildurchmesser = Seildurchmesser;
    r.DrahtzahlLeiter = DrahtzahlLeiter;
    r.Dichte_Leiterwerkstoff1 = Dichte_Leiterwerkstoff1;
    r.DrahtdurchmesserLeiter = DrahtdurchmesserLeiter;
    r.c_leiter20 = c_leiter20;
    r.beta_leiter20 = beta_leiter20;
    r.DrahtzahlTraeger = DrahtzahlTraeger;
    r.Dichte_traegerwerkstoff1 = Dichte_traegerwerkstoff1;
    r.DrahtdurchmesserTraeger = DrahtdurchmesserTraeger;
    r.c_traeger20 = c_traeger20;
    r.beta_traeger20 = beta_traeger20;
    r.conductor_type = conductor_type;
}

namespace {

void UnsuitableTypeMessage(const char* title) {
    const std::string nl = "\r\n";
    if (LangId == 1) {
        Meldungstext = "Es wurde keine verwertbare Angabe" + nl + "gemacht ob das Seil eine Stahlseele hat." + nl +
                       "( conductor_type <> 1 bzw. 2 )" + nl + "Bitte kontrollieren und korrigieren Sie ihre" + nl +
                       "Einträge zu diesem Leiterseil in der Seildatenbank" + nl +
                       "und starten die Berechnung mit korrigierten Werten neu !" + nl;
    } else if (LangId == 2) {
        Meldungstext = "There was no indication in the conductor database Q-LIM" + nl +
                       "if the conductor is ferrous or non-ferrous." + nl + "( conductor_type <> 1 bzw. 2 )" + nl +
                       "Please check and correct this input value" + nl +
                       "für this distinct conductor in the conductor database" + nl +
                       "und start the calculation completely once more after this !" + nl;
    }
    sys::MsgBox(Meldungstext, sys::vbCritical, title);
}

void RuntimeErrorMessage(const vb::VbError& e, const char* title) {
    Meldungstext = "Error " + std::to_string(e.number()) + " at row " + std::to_string(e.line()) + " occured.";
    sys::MsgBox(Meldungstext, sys::vbCritical, title);
    sys::Ui().SetMousePointer(sys::vbArrow);
}

constexpr const char* kErr01 = "TS_F02_cigre_MC_mit_abhaengigkeit_von_T: err01 ";

}  // namespace

bool TS_MC_Theta_TB207(McThetaInput& record, double& C) {
    C = 0.0;
    try {
        if (rechnung_cigre207_merker == 1) {
            if (transient::capacity_conductor(record, cigre_TKW_merker, C)) return true;
            // Unsuitable conductor type: the run abandons its change of state (the
            // program is not ended, so the user's inputs survive).
            UnsuitableTypeMessage("TS_F02_CigreTB207_MC_Theta");
            ST_CigreTB207_Fehlertext = kErr01;
            C = 0.0;
            return false;
        }
        if (rechnung_TBB_merker == 1) {
            const double cL = transient::c_of_T(record.c_leiter20, record.beta_leiter20, record.Theta);
            C = vb::CheckFinite(cL * transient::mass_tube(record));
        }
        return true;
    } catch (const vb::VbError& e) {
        RuntimeErrorMessage(e, " TS_F02_CigreTB207_MC_Theta");
        C = 0.0;
        return false;
    }
}

bool TS_MC_Theta_TB601(McThetaInput& record, double& C) {
    C = 0.0;
    try {
        if (transient::capacity_conductor(record, cigre_TKW_merker, C)) return true;
        UnsuitableTypeMessage("TS_F02_CigreTB601_MC_Theta");
        ST_CigreTB601_Fehlertext = kErr01;
        C = 0.0;
        return false;
    } catch (const vb::VbError& e) {
        RuntimeErrorMessage(e, " TS_F02_CigreTB601_MC_Theta");
        C = 0.0;
        return false;
    }
}

double TS_F02_CigreTB207_MC_Theta(McThetaInput& record) {
    double C = 0.0;
    TS_MC_Theta_TB207(record, C);
    return C;
}

double TS_F02_CigreTB601_MC_Theta(McThetaInput& record) {
    double C = 0.0;
    TS_MC_Theta_TB601(record, C);
    return C;
}
