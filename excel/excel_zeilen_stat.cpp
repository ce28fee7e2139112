// The rows of the sheet "variable_input_result" of both steady layouts: result area
// cleared, active rows counted, each row read, checked, calculated and written back,
// progress and abort between rows, and the closing texts.
#include <cmath>

#include "engines/steady/cigre601_procedures.h"
#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_fixed_input.h"
#include "excel/excel_lesen.h"
#include "excel/excel_parameter.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_state.h"
#include "excel/excel_texte.h"
#include "excel/excel_verbindung.h"
#include "excel/frm_excel_IO.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "input/m01_berechnung.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

const std::string nl = vb::vbCrLf;

bool Deutsch() { return LangId == 1; }

void Fortschritt_zeigen() { S_04_io_excel_Programmfortschritt_anzeigen(Fortschritt_Prozent, Fortschritt_Text1, Fortschritt_Text2); }

// The per-row columns of the site, weather and bundle (D to AB) under their flags.
void Standort_lesen(bool cvar) {
    for (const Excel_Parameter& p : Excel_Parameter_Standort())
        if (Excel_variabel_Merker_offen(p.index) && p.gebraucht(false)) Excel_Parameter_lesen(p, Excel_Blatt::Zeile, cvar);
}

void Strom_ablehnen(std::string& text, std::string& wert) {
    Excel_Zelle_ablehnen(text);
    text = "";
    wert = "0";
}

// The currents: per sub-conductor (cfix AD, cvar AC) and of the bundle (cfix AC, cvar AD).
void Stroeme_lesen(bool cvar) {
    const int32_t spalte_teil = cvar ? 29 : 30;
    const int32_t spalte_buendel = cvar ? 30 : 29;
    enum { nicht_gelesen, leer, gegeben } zustand = nicht_gelesen;
    // A bundle current of fixed_input is divided by this row's count.
    if (Excel_Buendelstrom_fest && Anzahl_Teilleiter != 0)
        Stromstaerke = vb::CStr(vb::CDbl(Stromstaerke_Buendel) / Anzahl_Teilleiter);

    if (Excel_variabel_Merker_offen(24)) {
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        Excel_Spalte = spalte_teil;
        Meldungstext_Excel = "";
        Stromstaerke_Text = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
        if (Stromstaerke_Text.empty()) {
            zustand = leer;
        } else if (auto v = Excel_Strom_ok_Single(Stromstaerke_Text)) {
            Stromstaerke = vb::CStr(static_cast<float>(*v));
            zustand = gegeben;
        } else {
            Strom_ablehnen(Stromstaerke_Text, Stromstaerke);
        }
    }
    if (!Excel_variabel_Merker_offen(25)) return;
    Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
    Excel_Spalte = spalte_buendel;
    Meldungstext_Excel = "";
    Stromstaerke_Buendel_Text = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
    const bool blank = Stromstaerke_Buendel_Text.empty();
    const int sprache = Deutsch() ? 0 : 1;
    auto detail = [](const char* const (&z)[2]) {
        Meldungstext = std::string(z[0]) + nl;
        Meldungstext_Excel = Meldungstext + z[1] + nl;
    };
    if (blank && zustand == leer) {
        detail(Excel_Strom_fehlt[sprache]);
        Strom_ablehnen(Stromstaerke_Buendel_Text, Stromstaerke_Buendel);
    } else if (!blank && zustand == gegeben) {
        detail(Excel_Strom_doppelt[1][sprache]);
        Strom_ablehnen(Stromstaerke_Buendel_Text, Stromstaerke_Buendel);
    } else if (!blank) {
        if (auto v = Excel_Strom_ok_Single(Stromstaerke_Buendel_Text)) {
            Stromstaerke_Buendel = vb::CStr(static_cast<float>(*v));
            // A count refused in this row is 0: the row is refused anyway.
            if (Anzahl_Teilleiter != 0)
                Stromstaerke = vb::CStr(vb::CDbl(Stromstaerke_Buendel) / Anzahl_Teilleiter);
        } else {
            Strom_ablehnen(Stromstaerke_Buendel_Text, Stromstaerke_Buendel);
        }
    }
}

void Modus_Temperatur_Stroeme_lesen(bool cvar) {
    if (Excel_variabel_Merker_offen(23)) {
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        Excel_Spalte = 32;
        Meldungstext_Excel = "";
        Excel_Modus_setzen(Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte), 23, false);
    }
    if (Leitertemp_Merker != 0) {
        if (Excel_variabel_Merker_offen(22))
            Excel_Parameter_lesen(Excel_Parameter_Leitertemperatur(), Excel_Blatt::Zeile, cvar);
    } else {
        Stroeme_lesen(cvar);
    }
}

void Leiter_lesen() {
    for (const Excel_Parameter& p : Excel_Parameter_Leiter_Zeilen()) {
        if (p.index == 50 && !Excel_TB601()) {
            ACDC_R_Option_Merker = 1;
            continue;
        }
        if (Excel_variabel_Merker_offen(p.index) && p.gebraucht(false))
            Excel_Parameter_lesen(p, Excel_Blatt::Zeile, true);
    }
}

void Zeile_lesen(bool cvar) {
    Standort_lesen(cvar);
    Modus_Temperatur_Stroeme_lesen(cvar);
    if (cvar) Leiter_lesen();
}

// Active rows after the last row the counting pass reads: named in the end text.
bool weitere_aktiv = false;

// Counting pass: "1" active, blank ends the data, any other code is refused.
void Zeilen_zaehlen() {
    while (!Excel_Zeilenkennung.empty() && Eingabe_ok != 0 && Excel_Datenzeile <= Excel_Zeile_max) {
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        Excel_Spalte = 2;
        Meldungstext_Excel = "";
        Excel_Zeilenkennung = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
        if (Excel_Zeilenkennung == "1") {
            ++Excel_Anzahl_Zeilen_aktiv;
        } else if (!Excel_Zeilenkennung.empty()) {
            Meldungstext_Excel = std::string(Excel_Zeilenkennung_Detail[Deutsch() ? 0 : 1]) + nl;
            Excel_Zelle_ablehnen(Excel_Zeilenkennung);
        }
        Excel_Datenzeile += 1;
    }
    weitere_aktiv = Eingabe_ok != 0 && Excel_Zeilenkennung == "1" && Excel_Zeile_aktiv(Excel_Zeile_max + 1);
}

void Fehlerende() {
    if (Deutsch())
        Fortschritt_Text1 += "Excel-Berechnung wurde wegen fehlerhafter" + nl + "Eingabe-Daten im Excel-Arbeitsblatt" + nl +
                             "   " + Excel_Arbeitsblatt_Name + nl + " abgebrochen !" + nl +
                             "Bitte korrigieren Sie zunächst die Daten im Arbeitsblatt" + nl +
                             "und starten Sie anschließend die Berechnung erneut." + nl;
    else
        Fortschritt_Text1 += "Excel calculation was stopped" + nl + "because of incorrect input values in excel worksheet" +
                             nl + "   " + Excel_Arbeitsblatt_Name + nl + "Please correct the input values" + nl +
                             "and start the calculation once more." + nl;
    Fortschritt_Prozent = 0;
    Fortschritt_zeigen();
    Excel_close();
    sys::Ui().SetMousePointer(sys::vbArrow);
    Eingabe_ok = vbFalse;
}

void Statistik(int32_t verarbeitet, int32_t aktiv, int32_t inaktiv) {
    const std::string v = std::to_string(verarbeitet), a = std::to_string(aktiv), i = std::to_string(inaktiv);
    if (Deutsch())
        Fortschritt_Text2 = "Es wurden insgesamt   " + v + " Datensätze verarbeitet" + " davon " + a +
                            " aktive Datensätze " + "sowie " + i + " inaktive Datensätze." + nl + nl +
                            "Die rückgeschriebenen Berechnungsergebnisse können nun mit Excel in der Arbeitsmappe: " +
                            nl + "   " + Excel_Arbeitsmappe_Pfad + nl + "im Arbeitsblatt:   " + Excel_Arbeitsblatt_Name +
                            "   eingesehen werden." + nl;
    else
        Fortschritt_Text2 = "Over all  there are    " + v + " data sets with  " + a + " active data sets " + "and " + i +
                            " inactive data sets" + nl + nl + "calculated." + nl +
                            "The results can be viewed now with Excel within the file: " + nl + "   " +
                            Excel_Arbeitsmappe_Pfad + nl + "in worksheet:   " + Excel_Arbeitsblatt_Name + nl;
}

void Gemeinsamer_Abschluss() {
    ST_CigreTB601_Fehlertext = "";
    Excel_close();
    Fortschritt_Prozent = 100;
    Fortschritt_zeigen();
}

void Zeilen(bool cvar) {
    Eingabe_ok = vbTrue;
    float Fortschritt_Schritt = 0, Fortschritt_Prozent_angezeigt = 0, Fortschritt_Anzeigeschritt = 0;
    Excel_Zeilenkennung = "1";
    int32_t verarbeitet = 0, aktiv = 0;
    const int32_t inaktiv = 0;
    Excel_Datenzeile = 5;
    Excel_Zeile_max = 100000;
    Excel_Anzahl_Zeilen_aktiv = 0;

    // The result area of earlier runs, in one block.
    Excel_Arbeitsblatt.Range(cvar ? "BT5" : "AH5").Resize(10000, 10).ClearContents();

    Zeilen_zaehlen();
    Fortschritt_Text1 += std::string(Deutsch() ? "Anzahl aktiver Berechnungszeilen: " : "number of active calculation rows: ") +
                         std::to_string(Excel_Anzahl_Zeilen_aktiv) + nl + nl;
    Fortschritt_Prozent = 4;
    Fortschritt_zeigen();
    const vb::Date Excel_Startzeit = vb::Now();
    if (Eingabe_ok == 0) {
        Gemeinsamer_Abschluss();
        return;
    }

    frm_excel_IO& fenster = ui::Default<frm_excel_IO>();
    fenster.Label6.SetVisible(true);
    const int32_t anzahl = Excel_Anzahl_Zeilen_aktiv;
    if (anzahl > 0) Fortschritt_Schritt = (cvar ? 91.0f : 96.0f) / static_cast<float>(anzahl);
    Fortschritt_Prozent_angezeigt = Fortschritt_Prozent;
    Fortschritt_Anzeigeschritt = anzahl <= 100 ? 10.0f : anzahl <= 1000 ? 1.0f : anzahl <= 10000 ? 0.1f : 0.01f;
    Excel_Datenzeile = 5;

    for (int32_t n = 1; n <= anzahl; ++n) {
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        S_032_io_excel_Ergebnisspalten_vorbelegen();
        Excel_Spalte = 2;
        Meldungstext_Excel = "";
        Excel_Zeilenkennung = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
        if (Excel_Zeilenkennung == "1" && Eingabe_ok != 0) Zeile_lesen(cvar);
        if (Eingabe_ok == 0) {
            Fehlerende();
            return;
        }
        M01_Winkel_Wind_Seil();
        S_033_io_excel_Berechnung_u_Ausgabe_Strom_Temp_stat();
        if (Eingabe_ok == 0) {
            Fehlerende();
            return;
        }
        ++verarbeitet;
        ++aktiv;
        Excel_Datenzeile += 1;
        Fortschritt_Prozent += Fortschritt_Schritt;
        if (static_cast<float>(Fortschritt_Prozent - Fortschritt_Prozent_angezeigt) >= Fortschritt_Anzeigeschritt) {
            Fortschritt_Prozent_angezeigt = Fortschritt_Prozent;
            if (Fortschritt_Prozent > 98) Fortschritt_Prozent = 99;
            Fortschritt_zeigen();
            fenster.Label6.SetCaption(std::string(Deutsch() ? "aktuelle Berechnungsdauer: " : "elapsed calculation time: ") +
                                      H_Zeitdauer_formatieren(vb::Now().serial, Excel_Startzeit.serial));
            sys::Ui().DoEvents();
            if (Excel_Abbruch_Merker == 1) {
                Excel_geschlossen_Merker = 1;
                Excel_close();
                return;
            }
        }
    }

    // The results are done only once they are in the file: saved first, then reported.
    ST_CigreTB601_Fehlertext = "";
    if (!Excel_close()) return Excel_Stopp_nicht_gespeichert();
    Fortschritt_Text1 += std::string(Deutsch() ? "Bearbeitung Arbeitsblatt   " : "Calculation of worksheet   ") +
                         Excel_Arbeitsblatt_Name + (Deutsch() ? "   ist abgeschlossen." : "   is finished.") + nl + nl;
    Fortschritt_Prozent = 99;
    Fortschritt_zeigen();
    Statistik(verarbeitet, aktiv, inaktiv);
    if (weitere_aktiv) Fortschritt_Text2 += nl + Excel_Zeilen_nicht_berechnet(Excel_Zeile_max + 1, Excel_Zeile_max - 4);
    Fortschritt_Prozent = 100;
    Fortschritt_zeigen();
}

void Zeilen_mit_Fehlerbehandlung(bool cvar, const char* prozedur) {
    try {
        Zeilen(cvar);
    } catch (const vb::VbError& e) {
        const int16_t aktion = Fehlerprotokoll(e, "MODUL02EXCEL", prozedur);
        // The rows done are saved and the batch is reported as stopped.
        Fehlerende();
        if (!cvar) Fehleraktion_ausfuehren(aktion);
    }
}

}  // namespace

void S_032_io_excel_Ergebnisspalten_vorbelegen() {
    Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
    const int32_t erste = Excel_Leiterdaten_Merker == 1 ? 72 : 34;
    for (Excel_Spalte = erste; Excel_Spalte < erste + 10; ++Excel_Spalte)
        Excel_Zelle_schreiben(Excel_Zeile, Excel_Spalte, xlsx::Value(" - "));
}

void S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat() {
    Zeilen_mit_Fehlerbehandlung(false, "S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat");
}

void S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat_var_seildaten() {
    Zeilen_mit_Fehlerbehandlung(
        true, "S_03_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_stat_var_seildaten");
}
