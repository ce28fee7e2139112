// Messages and failure handling of the Cigre TB 601 steady module.
#include <initializer_list>
#include <string>

#include "engines/steady/cigre601_failure.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/range_question.h"
#include "excel/excel_close.h"
#include "frame/mod01_program.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace tb601 {

namespace {

// Meldungstext := the lines of the user's language, each ended by a line break;
// with any other language the buffer stays as it is.
void BuildMessage(std::initializer_list<const char*> german, std::initializer_list<const char*> english) {
    if (LangId != 1 && LangId != 2) return;
    Meldungstext.clear();
    for (const char* line : LangId == 1 ? german : english) {
        Meldungstext += line;
        Meldungstext += vb::vbCrLf;
    }
}

void ShowErrorNumber(const vb::VbError& e, const char* rowWord, const std::string& title) {
    Meldungstext = "Error " + std::to_string(e.number()) + rowWord + std::to_string(e.line()) + " occured.";
    sys::MsgBox(Meldungstext, sys::vbCritical, title);
}

bool IsArithmetic(int number) {
    return number == vb::errInvalidCall || number == vb::errOverflow || number == vb::errDivByZero;
}

}  // namespace

void CloseExcelAndEnd() {
    Excel_close();
    sys::End();
}

void TermFailure(const vb::VbError& e, TrapForm form, const std::string& title, const std::string& errorText) {
    if (Berechnungsmodus == 1) {
        if (form == TrapForm::A && IsArithmetic(e.number()))
            ST_M01_CigreTB601_no_result_message(title);
        else
            ShowErrorNumber(e, " at row ", title);
        ST_CigreTB601_Fehlertext = errorText;
    } else if (Berechnungsmodus == 2) {
        ST_CigreTB601_Fehlertext = errorText;
    } else {
        CloseExcelAndEnd();
    }
}

void ConvectionFailure(const vb::VbError& e) {
    if (Berechnungsmodus == 1) {
        ShowErrorNumber(e, " in row ", " ST_F03_CigreTB601_PC_steady");
        ST_CigreTB601_Fehlertext = "ST_F03_CigreTB601_PC_steady";
    } else if (Berechnungsmodus == 2) {
        ST_CigreTB601_Fehlertext = "ST_F03_CigreTB601_PC_steady";
    } else {
        CloseExcelAndEnd();
    }
}

void RangeWarning(ConvectionRange range) {
    if (Berechnungsmodus == 2) {
        ST_CigreTB601_Fehlertext = "ST_F03_CigreTB601_PC_steady";
        return;
    }
    if (Berechnungsmodus != 1) CloseExcelAndEnd();

    ST_CigreTB601_Fehlertext = "ST_F03_CigreTB601_PC_steady ";
    switch (range) {
        case ConvectionRange::Reynolds200000:
        case ConvectionRange::Reynolds50000Smooth: {
            const bool above200000 = range == ConvectionRange::Reynolds200000;
            BuildMessage({above200000 ? "Reynoldszahl ist größer als 200000." : "Reynoldszahl ist größer als 50000.",
                          "Dieser Wert befindet sich außerhalb des in Cigre TB 601 definierten Bereiches.",
                          "Bitte überprüfen Sie ihre Eingabedaten auf Realitätsnähe",
                          "und starten die Berechnung mit korrigierten Werten neu !", " ",
                          "Wollen Sie das Programm abbrechen bzw. beenden? "},
                         {above200000 ? "Reynolds Number is bigger than 200000." : "Reynolds number is bigger than 50000 .",
                          "This value is beyond the defined range of Cigre TB 601.", "Please check your input data ",
                          "and start a new caculation with adjusted values !", " ",
                          "Do you want to close the application ?"});
            break;
        }
        case ConvectionRange::Reynolds50000Rough:
            BuildMessage({"Reynoldszahl ist größer als 50000.",
                          "Dieser Wert befindet sich außerhalb des in Cigre TB 601 definierten Bereiches für laminare "
                          "Strömungen.",
                          "Bitte verringern sie den  zugrundeliegende Wert der Windgeschwindigkeit.",
                          "und starten die Berechnung mit korrigierten Werten neu !",
                          "oder führen sie alternativ die Berechnung mit Webs oder Cigre TB 207 durch !", " ",
                          "Wollen Sie das Programm abbrechen bzw. beenden? "},
                         {"Reynolds number is bigger than 50000 .",
                          "This value is beyond the defined range of Cigre TB 601.",
                          "for perpenticular flow / high windspeeds.", "Please reduce windspeed in your input data ",
                          "and start a new caculation with adjusted values !",
                          "or use Webs or Cigre TB 207 for this calcukation !", " ",
                          "Do you want to close the application ?"});
            break;
        case ConvectionRange::PrandtlGrashof:
            BuildMessage({"Produkt aus Prandtl- u. Grashofzahl ist größer als 10^12 .",
                          "Dieser Wert befindet sich außerhalb des in Cigre TB 601 definierten Bereiches.",
                          "Bitte überprüfen Sie ihre Eingabedaten auf Realitätsnähe",
                          "und starten die Berechnung mit korrigierten Werten neu !", " ",
                          "Wollen Sie das Programm abbrechen bzw. beenden? "},
                         {"The product from Prandtl & Grashof numbers is bigger than 10^12 .",
                          "This value is beyond the defined range of Cigre TB 601.", "Please check your input data ",
                          "and start a new caculation with adjusted values !", " ",
                          "Do you want to close the application ?"});
            break;
        case ConvectionRange::None: return;
    }
    Programm_beenden_fragen("Funktion: ST_F03_CigreTB601_PC_steady");
}

void SingleLayerRefusal() {
    const std::string text = "ErrHandler_ST_F01_CigreTB601_PJ_steady  Error_conductor_type2_und_Anzahl_Alu_layer_1";
    if (Berechnungsmodus == 1) {
        BuildMessage({"Die Berechnung nach Cigre TB 601 kann mit vorliegendem Programm nicht für hohe Stromstärke ",
                      "und Seilen mit Stahlkern und nur einer Lage Leiterdraht durchgeführt werden, ",
                      "die gemachten Vereinfachung gelten nicht für diese Seilkonfiguration",
                      "Diese werden in der Praxis zudem nicht für hohe Ströme verwendet !",
                      "Die Berechnung wird an dieser Stelle abgebrochen !"},
                     {"The calculation by Cigre TB601 cannot succeed within this application for high current "
                      "densities",
                      "and steel-reinforced conductors with only one conductor layer!",
                      "These kind of conductors are not used in reality for overhead lines with high currents",
                      "For this reason the calculation is interrupted !"});
        sys::MsgBox(Meldungstext, sys::vbCritical, "Function ST_F01_CigreTB601_PJ_steady");
        ST_CigreTB601_Fehlertext = text;
    } else if (Berechnungsmodus == 2) {
        ST_CigreTB601_Fehlertext = text;
    } else {
        CloseExcelAndEnd();
    }
}

void SearchFailure(const std::string& title, const std::string& textMode1, const std::string& textMode2) {
    if (Berechnungsmodus == 1) {
        ST_M01_CigreTB601_no_result_message(title);
        ST_CigreTB601_Fehlertext = textMode1;
    } else if (Berechnungsmodus == 2) {
        ST_CigreTB601_Fehlertext = textMode2;
    } else {
        CloseExcelAndEnd();
    }
}

void UndefinedMode() {
    BuildMessage({"Berechnungsabbruch 01 -  Berechnungsart undefiniert.",
                  "Bitte setzen Sie sich beim Auftreten dieses Fehlers mit", "der Entwicklerfirma in Verbindung.", "",
                  "Das Programm muß zur Erlangung eines", "definierten Zustandes leider beendet werden!"},
                 {"Berechnungsabbruch 01 -  Berechnungsart undefiniert.", "If this error occurs, please inform", "",
                  "The application must be cancelled for", "having a defined state!"});
    sys::MsgBox(Meldungstext, sys::vbCritical, "Function: ST_00_CigreTB601_temp_strom_steady_state");
    ST_CigreTB601_Fehlertext = "ST_00_CigreTB601_temp_strom_steady_state: err01 ";
    CloseExcelAndEnd();
}

}  // namespace tb601

void ST_M01_CigreTB601_no_result_message(const std::string& title) {
    tb601::BuildMessage({"Die Berechnungsiteration nach Cigre TB601", "ergab kein brauchbares Ergebnis!",
                         "Bitte überprüfen Sie ihre Eingabedaten auf Plausibilität !", "und Realitätsnähe !"},
                        {"The calculation by Cigre TB601", "did not lead to a usable result!",
                         "Please check your input values for plausibility !"});
    sys::MsgBox(Meldungstext, sys::vbCritical, title);
}
