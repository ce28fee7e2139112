// The frame of the steady Excel batch: workbook choice and opening, "fixed_input" read
// and checked, the rows of "variable_input_result", each phase in the progress display.
#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_state.h"
#include "excel/excel_verbindung.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

const std::string nl = vb::vbCrLf;
bool Deutsch() { return LangId == 1; }
void Fortschritt_zeigen() { Excel_Fortschritt_zeigen(); }
void Stopp_fehlerhafte_Eingabe() { Excel_Stopp_fehlerhafte_Eingabe(); }

const char* const Prozedur = "S_00_io_excel_gesamt_rahmen_stat";

bool Blatt_waehlen(const std::string& name) { return Excel_Blatt_waehlen_oder_stoppen(name, Prozedur); }

void Rahmen() {
    Excel_Eingabesperre sperre;
    // fixed_input sets them for the rows alone.
    Excel_Einstellungen_Sicherung einstellungen;
    if (!Excel_Mappe_oeffnen(Prozedur)) return;

    const std::string& name = Excel_Arbeitsblatt_Name;
    Fortschritt_Text1 += Deutsch() ? "Arbeitsblatt   " + name + "   wird bearbeitet" + nl + nl
                                   : "Calculation excel sheet    " + name + "   in progress... " + nl + nl;
    Fortschritt_Prozent = 2;
    Fortschritt_zeigen();
    sys::Ui().DoEvents();
    // An abort here has closed the workbook: nothing more is read.
    if (Excel_Abbruch_Merker == 1) {
        Excel_close();
        return;
    }

    if (Excel_Leiterdaten_Merker == 2) S_02_io_excel_Fixed_input_einlesen_pruefen_stat();
    else if (Excel_Leiterdaten_Merker == 1) S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten();
    if (Eingabe_ok == 0) {
        Stopp_fehlerhafte_Eingabe();
        return;
    }

    Fortschritt_Text1 += Deutsch() ? "Bearbeitung Arbeitsblatt    " + name + "    ist abgeschlossen." + nl + nl
                                   : "Calculation of excel sheet   " + name + "   has finished." + nl + nl;
    Fortschritt_Prozent = 3;
    Fortschritt_zeigen();

    if (!Blatt_waehlen("variable_input_result")) return;
    Fortschritt_Text1 += Deutsch() ? "Arbeitsblatt    " + name + "    wird bearbeitet." + nl + nl
                                   : "Calculation excel sheet    " + name + "   in progress." + nl + nl;
    Fortschritt_Prozent = 4;
    Fortschritt_zeigen();
    if (Excel_Leiterdaten_Merker == 2)
        S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat();
    else if (Excel_Leiterdaten_Merker == 1)
        S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat_var_seildaten();

    if (Eingabe_ok != 0) sys::Ui().SetMousePointer(sys::vbArrow);
    else Excel_close();
}

}  // namespace

void S_00_io_excel_gesamt_rahmen_stat() {
    try {
        Rahmen();
    } catch (const vb::VbError& e) {
        // The rows done are saved; the batch is reported as failed.
        Eingabe_ok = vbFalse;
        const int16_t aktion = Fehlerprotokoll(e, "MODUL02EXCEL", Prozedur);
        Excel_close();
        Fehleraktion_ausfuehren(aktion);
    }
}
