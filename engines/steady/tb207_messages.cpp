// Messages and failure reporting of the Cigre TB 207 / tubular-busbar module.
#include "engines/steady/tb207_module.h"
#include "engines/steady/tb207_report.h"
#include "excel/excel_close.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

Tb207SteadyInput ST_CigreTB207_Eingabe;
HeatBalance ST_CigreTB207_Bilanz;
std::string ST_CigreTB207_Fehlertext;

void ST_M01_CigreTB207_no_result_message(const std::string& title) {
    using vb::vbCrLf;
    if (LangId == 1) {
        Meldungstext = "Die Berechnungsiteration nach Cigre TB207" + vbCrLf;
        Meldungstext += "ergab kein brauchbares Ergebnis!" + vbCrLf;
        Meldungstext += "Bitte überprüfen Sie ihre Eingabedaten auf Plausibilität !" + vbCrLf;
        Meldungstext += "und Realitätsnähe !" + vbCrLf;
    } else if (LangId == 2) {
        Meldungstext = "The calculation by Cigre TB207" + vbCrLf;
        Meldungstext += "did not lead to a usable result!" + vbCrLf;
        Meldungstext += "Please check your input values for plausibility !" + vbCrLf;
    }
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, title);
}

void Tb207Fail(const std::string& errorText, const std::function<void()>& messageInMode1) {
    if (Berechnungsmodus == 1) {
        messageInMode1();
        ST_CigreTB207_Fehlertext = errorText;
    } else if (Berechnungsmodus == 2) {
        ST_CigreTB207_Fehlertext = errorText;
    } else {
        Excel_close();
        sys::End();
    }
}

void Tb207RunTimeErrorMessage(const vb::VbError& e, const char* rowWord, const std::string& title) {
    Meldungstext = "Error " + std::to_string(e.number()) + rowWord + std::to_string(e.line()) + " occured.";
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, title);
}
