// The Cigre TB 601 steady driver: the current for a given conductor temperature or
// the temperature for a given current, with the module's result labels.
#include <string>

#include "engines/steady/cigre601_failure.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/cigre601_search.h"
#include "frame/mod01_program.h"
#include "frame/mod01_site_load_conductor.h"
#include "platform/vb/vb.h"

void Tb601_write_labels();  // cigre601_labels.cpp

namespace {
const std::string kDriver = "ST_00_CigreTB601_temp_strom_steady_state";
}  // namespace

void Tb601_report_search_failure(Tb601Outcome outcome, bool currentSought) {
    const std::string title = kDriver + " - 00";
    switch (outcome) {
        case Tb601Outcome::Found:
        case Tb601Outcome::TermFailed: return;
        case Tb601Outcome::AllPositive:
            if (currentSought)
                tb601::SearchFailure(title + "1", kDriver + ": err02 ", kDriver + ": err02 ");
            else
                tb601::SearchFailure(title + "4", kDriver, kDriver);
            return;
        case Tb601Outcome::AllNegative:
            if (currentSought)
                tb601::SearchFailure(title + "2", kDriver + ": Iteration does not converge 01",
                                     kDriver + ":: Iteration does not converge 01\"");
            else
                tb601::SearchFailure(title + "5", kDriver + ": Iteration does not converge 02", kDriver);
            return;
        case Tb601Outcome::NoConvergence:
            if (currentSought)
                tb601::SearchFailure(title + "3", kDriver, kDriver + " ");
            else
                tb601::SearchFailure(title + "6", kDriver + ": Iteration does not converge 03", kDriver);
            return;
    }
}

void ST_00_CigreTB601_temp_strom_steady_state() {
    bool currentSought;
    if (Leitertemp_Merker != 0 && Stromstaerke_Merker == 0) {
        currentSought = true;
        ST_CigreTB601_Bilanz.T = Leitertemp;
        ST_CigreTB601_Bilanz.I = 0.0;
    } else if (Leitertemp_Merker == 0 && Stromstaerke_Merker != 0) {
        currentSought = false;
        ST_CigreTB601_Bilanz.T = 0.0;
        ST_CigreTB601_Bilanz.I = vb::CDbl(Stromstaerke);
    } else {
        tb601::UndefinedMode();
    }

    Tb601_fill_input();

    const Tb601SearchResult res = currentSought ? Tb601_current_search() : Tb601_temperature_search();
    if (res.outcome != Tb601Outcome::Found) {
        Tb601_report_search_failure(res.outcome, currentSought);
        return;
    }
    Tb601_write_labels();
}
