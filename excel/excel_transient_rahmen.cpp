// The frame of the transient Excel batch: workbook choice and opening, "fixed_input"
// read and checked, then the rows in the chosen write mode, each phase in the progress.
#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_state.h"
#include "excel/excel_transient.h"
#include "excel/excel_verbindung.h"
#include "excel/frm_excel_IO.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

const char* const Prozedur = "S_100_io_excel_gesamt_rahmen_transient";
const std::string nl = vb::vbCrLf;

bool Blatt_waehlen(const std::string& name) { return Excel_Blatt_waehlen_oder_stoppen(name, Prozedur); }

void Rahmen() {
    Excel_Eingabesperre sperre;
    // fixed_input sets them for the rows alone.
    Excel_Einstellungen_Sicherung einstellungen;
    if (!Excel_Mappe_oeffnen(Prozedur)) return;

    const std::string& name = Excel_Arbeitsblatt_Name;
    Fortschritt_Text1 += LangId == 1 ? "Arbeitsblatt   " + name + "   wird bearbeitet" + nl
                                     : "Calculation excel sheet    " + name + "   in progress... " + nl;
    sys::Ui().DoEvents();
    if (Excel_Abbruch_Merker == 1) {
        Excel_geschlossen_Merker = 1;
        Excel_close();
        return Excel_trans_Abbruch_melden(0, false);
    }

    S_102_io_excel_Fixed_input_einlesen_pruefen_transient();
    if (Eingabe_ok == 0) return Excel_Stopp_fehlerhafte_Eingabe();

    Fortschritt_Text1 += LangId == 1 ? "Bearbeitung Arbeitsblatt    " + name + "    ist abgeschlossen." + nl + nl
                                     : "Calculation of excel sheet   " + name + "   has finished." + nl + nl;
    if (!Blatt_waehlen("variable_input_result")) return;
    Fortschritt_Text1 += LangId == 1 ? "Arbeitsblatt    " + name + "    wird bearbeitet." + nl
                                     : "Calculation excel sheet    " + name + "   in progress." + nl;
    Fortschritt_Prozent = 2;
    Excel_Fortschritt_zeigen();
    sys::Ui().DoEvents();

    // Any setting other than cell mode runs the rows in array mode, the start-up default.
    if (Excel_Zelle_Array_Schreiben_Merker == 1)
        S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_transient_Zelle();
    else
        S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_transient_Array();

    sys::Ui().DoEvents();
    if (Eingabe_ok != 0) sys::Ui().SetMousePointer(sys::vbArrow);
    else Excel_close();
}

}  // namespace

void Excel_trans_Abbruch_melden(int32_t letzte_Zeile, bool geleert) {
    // The abort's close may have failed (its box said so): then the workbook keeps what it
    // held before the run, and no row's result is saved.
    const bool gespeichert = !Excel_zuletzt_ungespeichert();
    const bool zeilen = letzte_Zeile >= Excel_trans_erste_Zeile && gespeichert;
    const std::string von = std::to_string(Excel_trans_erste_Zeile), bis = std::to_string(letzte_Zeile);
    const bool de = LangId == 1;
    std::string stand;  // what the workbook holds now
    if (zeilen)
        stand = de ? "Die Ergebnisse der Zeilen " + von + " bis " + bis + " sind in der Arbeitsmappe gespeichert," +
                         nl + "die folgenden Zeilen wurden nicht berechnet, ihre früheren Ergebnisse wurden gelöscht."
                   : "The results of rows " + von + " to " + bis + " are saved in the workbook," + nl +
                         "the rows after them were not calculated and their earlier results were cleared.";
    else if (geleert && gespeichert)
        stand = de ? "Die früheren Ergebnisse der Arbeitsmappe wurden gelöscht, neue wurden nicht geschrieben."
                   : "The earlier results in the workbook were cleared, no new results were written.";
    else
        stand = de ? "In die Arbeitsmappe wurden keine Ergebnisse geschrieben."
                   : "No results were written into the workbook.";
    if (LangId == 1) Fortschritt_Text1 += "Excel-Berechnung wurde vom Benutzer abgebrochen." + nl + stand + nl;
    else if (LangId == 2) Fortschritt_Text1 += "Excel calculation was stopped by the user." + nl + stand + nl;
    Excel_Fortschritt_zeigen();
    ui::Default<frm_excel_IO>().Label5.SetVisible(false);
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void S_100_io_excel_gesamt_rahmen_transient() {
    try {
        Rahmen();
    } catch (const vb::VbError& e) {
        // Whatever failed, the batch is reported as failed and the workbook closed.
        ui::Default<frm_excel_IO>().Label5.SetVisible(false);
        Eingabe_ok = vbFalse;
        if (e.number() != 424 && e.number() != 462 && e.number() != 463) Fehlerprotokoll(e, "MODUL02EXCEL", Prozedur);
        if (LangId == 1 || LangId == 2) Excel_Stopp_fehlerhafte_Eingabe();
        else Excel_close();
    }
}
