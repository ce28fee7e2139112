// The print dispatcher: the printout of Druckart on the printer, then the end of the job.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"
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
    const std::size_t dateien_vorher = drucker.JobFiles().size();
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
    // Without a printer the jobs became files: the user learns where, once per printout.
    const std::vector<std::string> dateien = drucker.JobFiles();
    if (dateien.size() > dateien_vorher)
        Druckdateien_melden(std::vector<std::string>(dateien.begin() + static_cast<std::ptrdiff_t>(dateien_vorher), dateien.end()));
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Druckdateien_melden(const std::vector<std::string>& dateien) {
    if (dateien.empty()) return;
    const bool englisch = LangId == 2;
    std::string text = dateien.size() == 1
                           ? (englisch ? "The printout was saved as a PDF file:" : "Der Ausdruck wurde als PDF-Datei gespeichert:")
                           : (englisch ? "The printout was saved as PDF files:" : "Der Ausdruck wurde als PDF-Dateien gespeichert:");
    for (const std::string& datei : dateien) text += vb::vbCrLf + datei;
    sys::MsgBox(text, sys::vbInformation + sys::vbOKOnly, sys::AppTitle());
}
