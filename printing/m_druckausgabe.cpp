// The print dispatcher: the printout of Druckart on the printer, then the end of the job.
#include <map>

#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "printing/druckausgabe.h"
#include "printing/drucker.h"

namespace {

std::map<int16_t, Druckroutine>& Routinen() {
    static std::map<int16_t, Druckroutine> r;
    return r;
}

std::function<void(draw::Surface&)>& Freileitung() {
    static std::function<void(draw::Surface&)> f;
    return f;
}

}  // namespace

void Druckroutine_anmelden(int16_t druckart, Druckroutine routine) { Routinen()[druckart] = std::move(routine); }

const Druckroutine* Druckroutine_fuer(int16_t druckart) {
    const auto it = Routinen().find(druckart);
    return it != Routinen().end() && it->second ? &it->second : nullptr;
}

void Freileitungsausdruck_anmelden(std::function<void(draw::Surface&)> routine) { Freileitung() = std::move(routine); }
const std::function<void(draw::Surface&)>& Freileitungsausdruck() { return Freileitung(); }

bool Freileitungsmethode_gewaehlt() {
    return rechnung_cigre601_merker == 1 || rechnung_cigre207_merker == 1 || rechnung_webs_merker == 1 ||
           rechnung_kirn_merker == 1;
}

void M_Druckausgabe() {
    // A print request always draws on the printer, whatever an earlier preview left.
    Druckziel = 1;
    draw::Surface& drucker = druck::Drucker();
    try {
        if (Druckart == 1) {
            if (Freileitungsmethode_gewaehlt()) {
                if (Freileitungsausdruck()) Freileitungsausdruck()(drucker);
            } else if (rechnung_TBB_merker == 1) {
                S01_print_tab_stat_TBB_1(drucker);
            }
        } else if (const Druckroutine* routine = Druckroutine_fuer(Druckart)) {
            int16_t zielcode = 3;
            (*routine)(drucker, zielcode);
        }
        drucker.EndDoc();
    } catch (const vb::VbError& e) {
        // A printer that fails is reported; the program and its inputs go on.
        Fehlerprotokoll(e, "PRINT_Modul", "M_Druckausgabe");
        if (drucker.JobOpen()) drucker.KillDoc();
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
}
