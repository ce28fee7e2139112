#pragma once
// What the stepping loops of the transient runs need of a module: its net heating
// P(I, T) and its heat capacity C(T), with a failure reported once by the term that
// failed (the module error text is then set).
#include <cstdint>
#include <vector>

#include "engines/steady/cigre601_terms.h"
#include "engines/steady/heat_balance.h"
#include "engines/steady/tb207_module.h"

namespace transient {

class StepModel {
public:
    virtual ~StepModel() = default;
    // Net heating P(I, T) = (PS + PJ) − (PR + PC), W/m; false when a term failed.
    virtual bool Surplus(double I, double T, double& P) = 0;
    // C(T), J/(m·K), then P(I, T): one step of a stepping loop. n numbers the step in a
    // sequence T0 + n·ΔT (n > 0 heating, n < 0 cooling, 0 no sequence), which a module
    // may use to reuse what does not depend on the current. False after a failure.
    virtual bool Step(double I, double T, int32_t n, double& C, double& P) = 0;
    // Leaves the module records as the last evaluated point left them.
    virtual void Finish() {}
};

// Cigre TB 207 / tubular busbar: ST_F00_CigreTB207_TBB_heat_balance on the module
// records and TS_F02_CigreTB207_MC_Theta on TS_CigreTB207_MC_Daten. The parts of the
// convective and radiative terms that the record alone fixes are worked out at the
// first balance of the run (the record does not change within it).
class Tb207StepModel : public StepModel {
public:
    bool Surplus(double I, double T, double& P) override;
    bool Step(double I, double T, int32_t n, double& C, double& P) override;

private:
    bool haveFixed_ = false;
    Tb207FixedTerms fixed_;
};

// Cigre TB 601: ST_F00_CigreTB601_heat_balance on the module records and
// TS_F02_CigreTB601_MC_Theta on TS_CigreTB601_MC_Daten. Within one run the terms that
// depend on the temperature only (heat capacity, DC resistance, skin effect, table
// resistance) are kept per step of a sequence, and the solar term and the parts of the
// other terms that depend on the record alone once, so that the
// trial runs of a current search, which step through the same temperatures, compute
// them once; the result is the same to the last bit as the plain evaluation.
class Tb601StepModel : public StepModel {
public:
    explicit Tb601StepModel(bool reuse = true) : reuse_(reuse) {}
    // Forgets what was kept: call at the start of every run (the records may differ).
    void Reset();
    bool Surplus(double I, double T, double& P) override;
    bool Step(double I, double T, int32_t n, double& C, double& P) override;
    void Finish() override;

private:
    struct Terms {
        double T = 0.0;
        double C = 0.0;
        double R_dc = 0.0;  // Ω/m (formula model, DC)
        double k_s = 0.0;   // skin-effect factor (formula model)
        double R_tab = 0.0; // Ω/m (table model, from 32 bits)
        bool haveC = false;
    };
    enum class Path { Plain, Formula, Table, Direct };

    bool Plain(double I, double T, double& P);
    bool TermsAt(double T, Terms& terms);
    bool Fast(double I, const Terms& terms, double& P);
    bool Capacity(double T, double& C);

    bool reuse_;
    bool ready_ = false;
    Path path_ = Path::Plain;
    double PS_ = 0.0;
    tb601::FixedTerms fixed_;  // of the record at Reset
    bool haveKm_ = false;
    double kmI_ = 0.0, k_m_ = 1.0;
    bool evaluated_ = false;
    bool lastFast_ = false;
    double lastI_ = 0.0, lastT_ = 0.0;
    std::vector<Terms> heating_, cooling_;
};

}  // namespace transient
