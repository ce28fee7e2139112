// The buttons that lead out of the input window: the quick-access table, the steady
// printout, explanation windows, help documents, the conductor-database program and the
// take-over of its conductor, and the measured-value table.
#include "database/datenbank_befehle.h"
#include "database/einseil_lesen.h"
#include "frame/error_protocol.h"
#include "frame/form_main.h"
#include "frame/frm_additional_info.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "frame/program_start_refusal.h"
#include "input/einseil_import.h"
#include "input/eingabepruefung.h"
#include "input/form1.h"
#include "printing/druckausgabe.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"

void Form1::Befehl5_Click() { Schnellzugriff_auswaehlen_Befehl(); }

void Form1::Befehl5_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 9) Command2(0).SetFocus();
}

// Both save buttons do the same. Only a case that passes the steady input check is
// stored; a missing quick-access file is reported, never created.
void Form1::Command2_Click(int /*Index*/) {
    M01_stationaer_eingabepruefung();
    if (Eingabe_ok == vbTrue) Schnellzugriff_speichern_Befehl();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

// The printout recomputes results; the values it overwrites are put back afterwards.
void Form1::Befehl6_Click() { Ausdruck_stationaer(); }

void Form1::Command1_Click() {
    Zusatzinfo_Thema = "GMR";
    ui::Default<frm_additional_info>().Show(ui::vbModal);
}

void Form1::Command10_Click() {
    Zusatzinfo_Thema = "KPT";
    ui::Default<frm_additional_info>().Show(ui::vbModal);
}

void Form1::Command15_Click() {
    form_main::Hilfedokument_oeffnen(Eingabedaten_PDF_de, Eingabedaten_PDF_en, Handbuch_Pfad);
}

void Form1::Command16_Click() {
    form_main::Hilfedokument_oeffnen(Leiterdaten_PDF_de, Leiterdaten_PDF_en, Handbuch_Pfad);
}

void Form1::Command3_Click() {
    try {
        // The path is the whole command: no shell, no arguments.
        const whole_file::Result gestartet = sys::StartProgram(Seildatenbanknamepluspfad);
        if (!gestartet && !Programmstart_verweigert_melden(Seildatenbanknamepluspfad, gestartet))
            throw vb::VbError(vb::errFileNotFound);
    } catch (const vb::VbError& e) {
        Fehlerbehandlung(e, "Form1", "Command3_Click");
    }
}

void Form1::Command4_Click() {
    Bild1.SetVisible(true);
    if (H_Datei_vorhanden(Einseil1_dat)) {
        S31_Seildatei_einlesen(*this);
    } else if (LangId == 1 || LangId == 2) {
        Eingabemeldung = LangId == 1 ? "Es wurde aus der Seildatenbank kein Seil ausgewählt .\r\n"
                                       "Bitte wählen Sie zunächst ein Seil aus. \r\n"
                                     : "There is no conductor data selected\r\n"
                                       "within the conductor database!\r\n"
                                       "Please select a conductor data first !\r\n";
        sys::MsgBox(Eingabemeldung, sys::vbCritical + sys::vbOKOnly,
                    LangId == 1 ? "Keine Seilauswahl erfolgt !" : "Conductor data not selected !");
    }
    Eingabe_geaendert();
}

void Form1::Command9_Click() {
    if (LangId != 1 && LangId != 2) return;
    Eingabemeldung = LangId == 1 ? "Es ist keine Meßwerttabelle mit Meßwerten vorhanden!\r\n"
                                 : "There is no measuring data table available!\r\n";
    sys::MsgBox(Eingabemeldung, sys::vbCritical + sys::vbOKOnly, LangId == 1 ? "Meßwerttabelle" : "measuring data table");
}
