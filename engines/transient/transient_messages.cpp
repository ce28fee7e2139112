#include "engines/transient/transient_messages.h"

#include <initializer_list>

#include "excel/excel_close.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace transient {

namespace {

std::string Lines(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

std::string N_(int16_t N) { return std::to_string(N); }

void Show(const char* title) { sys::MsgBox(Eingabemeldung, sys::vbCritical, title); }

std::string EnglishNoConvergence(int16_t N) {
    return Lines({"At change-of-state " + N_(N), "time period and temperature(new)",
                  "do not converge over the calculating current ",
                  "- the calculation is cancelled at this change-of-state.", "Please check your input values",
                  "and start the calculation again !"});
}

}  // namespace

void MessageKind1NotBracketed(const char* title, int16_t N, int32_t steps, double temp_it1, double target) {
    if (LangId == 1) {
        Eingabemeldung = Lines({"In Zustandsänderung " + N_(N), "konvergieren die Zeitdauer und Temperatur_neu",
                                "innerhalb der programminternen Iterationseinschränkungen",
                                "nicht über die zu berechnende Stromstärke_neu:", "",
                                "iterationsmerker2= " + std::to_string(steps), "Temp_it(1)= " + vb::CStr(temp_it1),
                                "Zustand16(" + N_(N) + ").Temp= " + vb::CStr(target),
                                "I_it(1)= " + vb::CStr(I_it(1)), "I_it(2)= " + vb::CStr(I_it(2)),
                                "I_it(3)= " + vb::CStr(I_it(3)), "",
                                "Die Berechnung wird an dieser Zustandsänderung abgebrochen.",
                                "Bitte überprüfen Sie die Eingabedaten",
                                "der Zustandsänderung " + N_(N) + " auf Realitätsnähe",
                                "und starten Sie die Berechnung neu !"});
    } else if (LangId == 2) {
        Eingabemeldung = EnglishNoConvergence(N);
    }
    Show(title);
}

void MessageKind1Iterations(const char* title, int16_t N, int32_t iterations) {
    if (LangId == 1) {
        Eingabemeldung = Lines({"In Zustandsänderung " + N_(N), "konvergieren die Zeitdauer",
                                "und Temperatur_neu auch nach", std::to_string(iterations) + " Iterationsschritten nicht über",
                                "die zu berechnende Stromstärke_neu.",
                                "Die Berechnung wird an dieser Zustandsänderung abgebrochen.",
                                "Bitte überprüfen Sie die Eingabedaten", "der Zustandsänderung " + N_(N),
                                "und starten Sie die Berechnung neu !"});
    } else if (LangId == 2) {
        Eingabemeldung = EnglishNoConvergence(N);
    }
    Show(title);
}

void MessageKind3(const char* title, int16_t N) {
    if (LangId == 1) {
        Eingabemeldung = Lines({"In Zustandsänderung " + N_(N), "konvergieren Stromstärke_neu",
                                "und Temperatur_neu nicht über die Zeit",
                                "- die Berechnung wird an dieser Zustandsänderung abgebrochen.",
                                "Bitte überprüfen Sie Ihre Eingabedaten", "und starten Sie die Berechnung neu !"});
    } else if (LangId == 2) {
        Eingabemeldung = Lines({"At change-of-state " + N_(N), "current(new) and temperature(new)",
                                "do not converge over the time ",
                                "- the calculation is cancelled at this change-of-state.",
                                "Please check your input values", "and start the calculation again !"});
    }
    Show(title);
}

void MessageKind2StepLimit(const char* title, int16_t N, int32_t steps) {
    if (LangId == 1) {
        Eingabemeldung = Lines({"In Zustandsänderung " + N_(N),
                                "erreicht die Temperaturberechnung nach " + std::to_string(steps) + " Schritten",
                                "das Ende der Zeitdauer nicht",
                                "- die Berechnung wird an dieser Zustandsänderung abgebrochen.",
                                "Bitte überprüfen Sie Ihre Eingabedaten", "und starten Sie die Berechnung neu !"});
    } else if (LangId == 2) {
        Eingabemeldung = Lines({"At change-of-state " + N_(N), "the temperature does not reach the end of the period",
                                "within " + std::to_string(steps) + " steps",
                                "- the calculation is cancelled at this change-of-state.",
                                "Please check your input values", "and start the calculation again !"});
    }
    Show(title);
}

void TransientErrorHandler(const vb::VbError& e, const std::string& P, std::string& fehlertext, HandlerKind kind) {
    const int32_t n = e.number();
    const std::string num = std::to_string(n), line = std::to_string(e.line());
    const bool math = n == 5 || n == 6 || n == 11;
    const bool curve = kind == HandlerKind::Curve;
    int style = 0;
    std::string title;
    if (LangId == 2) {
        if (math) {
            Meldungstext = Lines({"Error " + num + " in " + P + " ", "Error function call ",
                                  "Probably an input data is outside", "the suitable range of numbers ",
                                  "for the computation", "Please check and eventually modify the input data or",
                                  "or shut down program and start new", "If this occures more often",
                                  "then please contact the developer"});
            fehlertext = kind == HandlerKind::Excel ? std::string("TS_S01_CigreTB601_temp_strom_transient_state ")
                                                    : P + " ";
        } else {
            Meldungstext = Lines({"Error " + num + " in " + P + " ", "Error " + num + " at row " + line + " occured.",
                                  "Please shut down program and start new", "If this occures more often",
                                  "then please contact the developer"});
            style = sys::vbCritical;
            title = "Unhandled error";
            fehlertext = kind == HandlerKind::Curve ? P + " " : P;
        }
    } else if (LangId == 1) {
        const std::string first = curve ? "Fehler " + num + " in " + P : "Fehler in Prozedur " + P;
        if (math) {
            Meldungstext = Lines({first, "Funktionsaufruf unzulässig ",
                                  "Es hat sich programmintern ein unzulässiger Aufruf einer",
                                  "einer mathematischen Funktion ergeben",
                                  "Evtl. liegt ein Eingabe-Zahlenwert ausserhalb des Zahlenbereiches",
                                  " für welchen die Berechnung durchgeführt werden kann.",
                                  "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten",
                                  "oder starten Sie das Programm bitte neu !", "Tritt dieser Fehler häufig auf",
                                  "setzen Sie sich bitte mit dem Entwickler", "in Verbindung"});
        } else {
            Meldungstext = Lines({first, "Fehler " + num + " bei Zeile " + line + " aufgetreten.",
                                  "Bitte Programm schließen und neu starten", "Tritt dieser Fehler häufig auf",
                                  "setzen Sie sich bitte mit dem Entwickler", "in Verbindung"});
            style = sys::vbCritical;
            title = "Unbehandelter Fehler";
        }
        fehlertext = kind == HandlerKind::Excel ? P : P + " ";
    } else {
        return;  // no language: only leave
    }
    if (curve) {
        style = sys::vbCritical;
        title = P;
    }
    sys::MsgBox(Meldungstext, style, title);
    Excel_close();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

}  // namespace transient
