// Frame pieces shared by the steady and the transient Excel batch.
#include "excel/excel_rahmen.h"

#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_lesen.h"
#include "excel/excel_state.h"
#include "excel/excel_texte.h"
#include "excel/excel_verbindung.h"
#include "excel/frm_excel_IO.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

Excel_Eingabesperre::Excel_Eingabesperre() {
    Reset_Eingaben_aktiv = vbFalse;
    Aufbau_Form1_aktiv = vbFalse;
}

Excel_Eingabesperre::~Excel_Eingabesperre() {
    Reset_Eingaben_aktiv = vbTrue;
    Aufbau_Form1_aktiv = vbTrue;
}

Excel_Einstellungen_Sicherung::Excel_Einstellungen_Sicherung()
    : gravi_(Gravi_merker),
      formel_(Formel_merker),
      wzsz_(wzsz_merker),
      gravi_text_(Gravi_merker_Text),
      formel_text_(Formel_merker_Text),
      wzsz_text_(wzsz_merker_Text),
      erdbeschleunigung_(Erdbeschleunigung) {}

Excel_Einstellungen_Sicherung::~Excel_Einstellungen_Sicherung() {
    Gravi_merker = gravi_;
    Formel_merker = formel_;
    wzsz_merker = wzsz_;
    Gravi_merker_Text = gravi_text_;
    Formel_merker_Text = formel_text_;
    wzsz_merker_Text = wzsz_text_;
    Erdbeschleunigung = erdbeschleunigung_;
}

void Excel_Fortschritt_zeigen() {
    S_04_io_excel_Programmfortschritt_anzeigen(Fortschritt_Prozent, Fortschritt_Text1, Fortschritt_Text2);
}

void Excel_Fortschritt_Oeffnen() {
    const std::string& nl = vb::vbCrLf;
    const std::string& pfad = Excel_Arbeitsmappe_Pfad;
    Fortschritt_Text1 = LangId == 1 ? "Arbeitsmappe:" + nl + pfad + nl + "wird geöffnet." + nl + nl
                                    : "Excel workbook: " + nl + pfad + nl + "will be opened." + nl + nl;
    Fortschritt_Prozent = 1;
    Excel_Fortschritt_zeigen();
}

bool Excel_Mappe_oeffnen(const char* prozedur) {
    Fortschritt_Text1 = "";
    Fortschritt_Text2 = "";
    Eingabe_ok = vbTrue;
    Excel_start();
    S_01_io_excel_arbeitsmappe_auswaehlen();
    if (Fehler_Aktion == 30) return false;
    Excel_Fortschritt_Oeffnen();
    Excel_Arbeitsmappe_oeffnen(Excel_Arbeitsmappe_Pfad);
    return Excel_Blatt_waehlen_oder_stoppen("fixed_input", prozedur);
}

namespace {

// A workbook that did not open has no sheet with bad data: the box and the stop lines
// name the file and its damage.
void Stopp_nicht_geoeffnet(const xlsx::OpenError& fehler) {
    const std::string& nl = vb::vbCrLf;
    const bool deutsch = LangId == 1;
    const std::string mappe = (deutsch ? "Die Excel-Arbeitsmappe" : "The excel workbook") + nl + fehler.path() + nl +
                              (deutsch ? "kann nicht geöffnet werden:" : "cannot be opened:") + nl +
                              Excel_Mappe_Schaden(fehler, LangId) + nl;
    sys::MsgBox(mappe, sys::vbCritical, deutsch ? "Arbeitsmappe nicht geöffnet" : "Workbook not opened");
    if (deutsch)
        Fortschritt_Text1 += "Excel-Berechnung wurde abgebrochen:" + nl + mappe + "Bitte prüfen Sie die Arbeitsmappe" + nl +
                             "und starten Sie anschließend die Berechnung erneut." + nl;
    else
        Fortschritt_Text1 += "Excel calculation was stopped:" + nl + mappe + "Please check the workbook" + nl +
                             "and start the calculation afterwards one more time." + nl;
}

}  // namespace

void Excel_Stopp_fehlerhafte_Eingabe() {
    const std::string& nl = vb::vbCrLf;
    if (const xlsx::OpenError* fehler = Excel_Oeffnungsfehler())
        Stopp_nicht_geoeffnet(*fehler);
    else if (LangId == 1)
        Fortschritt_Text1 += "Excel-Berechnung wurde wegen fehlerhafter Eingabe-Daten im Excel-Arbeitsblatt" + nl + "   " +
                             Excel_Arbeitsblatt_Name + "   abgebrochen !" + nl +
                             "Bitte korrigieren Sie zunächst die Daten im Arbeitsblatt" + nl +
                             "und starten Sie anschließend die Berechnung erneut." + nl;
    else
        Fortschritt_Text1 += "Excel calculation was stopped because of incorrect input data in excel sheet:" + nl + "   " +
                             Excel_Arbeitsblatt_Name + nl + "Please check and correct the input data in the ecxel sheet" +
                             nl + "and start the calculation afterwards one more time." + nl;
    Fortschritt_Prozent = 0;
    Excel_Fortschritt_zeigen();
    Excel_close();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

bool Excel_Zeile_aktiv(int32_t ab_Zeile) { return Excel_Zelltext_lesen(ab_Zeile, 2) == "1"; }

std::string Excel_Zeilen_nicht_berechnet(int32_t ab_Zeile, int32_t hoechstens) {
    const std::string& nl = vb::vbCrLf;
    const std::string ab = std::to_string(ab_Zeile), n = std::to_string(hoechstens);
    if (LangId == 1)
        return "Die Zeilen ab Zeile " + ab + " sind ebenfalls aktiv, wurden aber nicht berechnet:" + nl +
               "ein Arbeitsblatt fasst höchstens " + n + " Berechnungszeilen." + nl;
    if (LangId == 2)
        return "The rows from row " + ab + " on are active too but were not calculated:" + nl +
               "a worksheet holds at most " + n + " calculation rows." + nl;
    return "";
}

void Excel_Stopp_nicht_gespeichert() {
    const std::string& nl = vb::vbCrLf;
    if (LangId == 1)
        Fortschritt_Text1 += "Excel-Berechnung wurde abgebrochen:" + nl +
                             "Die Berechnungsergebnisse konnten nicht in der Arbeitsmappe gespeichert werden." + nl +
                             "Die Arbeitsmappe wurde ohne die Ergebnisse geschlossen." + nl +
                             "Bitte prüfen Sie, ob die Arbeitsmappe gespeichert werden kann," + nl +
                             "und starten Sie anschließend die Berechnung erneut." + nl;
    else if (LangId == 2)
        Fortschritt_Text1 += "Excel calculation was stopped:" + nl + "the results could not be saved in the workbook." +
                             nl + "The workbook was closed without the results." + nl +
                             "Please check that the workbook can be saved" + nl + "and start the calculation once more." +
                             nl;
    Eingabe_ok = vbFalse;
    Fortschritt_Prozent = 0;
    Excel_Fortschritt_zeigen();
    // The batch is over: the note on how long it may take goes, as at its other ends.
    ui::Default<frm_excel_IO>().Label5.SetVisible(false);
    sys::Ui().SetMousePointer(sys::vbArrow);
}

bool Excel_Blatt_waehlen_oder_stoppen(const std::string& name, const char* prozedur) {
    Excel_Arbeitsblatt_Name = name;
    if (Excel_Arbeitsblatt_waehlen(name)) return true;
    Eingabe_ok = vbFalse;
    // A workbook that did not open misses no sheet: its stop says what is wrong with it.
    if (!Excel_Oeffnungsfehler()) Fehlerprotokoll(vb::VbError(vb::errSubscript), "MODUL02EXCEL", prozedur);
    Excel_Stopp_fehlerhafte_Eingabe();
    return false;
}
