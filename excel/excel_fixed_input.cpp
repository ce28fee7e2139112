// The readers of the sheet "fixed_input" of both steady layouts.
#include <cmath>

#include "excel/excel_batch_stat.h"
#include "excel/excel_fixed_input.h"
#include "excel/excel_lesen.h"
#include "excel/excel_parameter.h"
#include "excel/excel_state.h"
#include "excel/excel_texte.h"
#include "excel/excel_zahlen.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "frame/physical_ranges.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

bool Excel_Buendelstrom_fest = false;

namespace {

const char* const Kennung_cfix[2] = {"DS80b_G_Conductor_fix", "DS80b_E_Conductor_fix"};
const char* const Kennung_cvar[2] = {"DS80b_G_Conductor_var", "DS80b_E_Conductor_var"};

std::string Kennungsmeldung(bool cvar, bool falsches_layout) {
    const char* const* eigen = cvar ? Kennung_cvar : Kennung_cfix;
    const char* const* andere = cvar ? Kennung_cfix : Kennung_cvar;
    const char* const* genannt = falsches_layout ? andere : eigen;
    const std::string nl = vb::vbCrLf, nl2 = nl + nl;
    if (LangId == 1) {
        return std::string(cvar ? "Es wurde die Vorauswahl: Excel-Berechnung mit Editier-Option"
                                : "Es wurde die Vorauswahl: Excel-Berechnung ohne Editier-Option") +
               nl + "von Leiterdaten in Arbeitsblatt < variable_input_result > getroffen," + nl +
               (falsches_layout ? "jedoch eine Excel-Arbeitsmappe mit der Datenblattkennung (Zelle B2):"
                                : "jedoch keine Excel-Arbeitsmappe mit der Datenblattkennung (Zelle B2):") +
               nl2 + genannt[0] + nl2 + "oder" + nl2 + genannt[1] + nl2 + "augewählt." + nl2 +
               "Bitte wählen sie eine Excel-Arbeitsmappe mit der der Datenblattkennung (Zelle B2):" + nl2 + eigen[0] +
               nl2 + "oder" + nl2 + eigen[1] + nl2 + "aus.";
    }
    if (LangId == 2) {
        return std::string(cvar ? "The Excel calculation with editing option for conductor data"
                                : "The Excel calculation without editing option for conductor data") +
               nl + "in worksheet < variable_input_result >  was preselected," + nl +
               (falsches_layout ? "but an Excel workbook with the data sheet identifier (cell B2):"
                                : "but no Excel workbook with the data sheet identifier (cell B2):") +
               nl2 + genannt[0] + nl2 + "or" + nl2 + genannt[1] + nl2 + "was selected." + nl2 +
               "Please select an Excel workbook with the data sheet identifier (cell B2):" + nl2 + eigen[0] + nl2 +
               "or" + nl2 + eigen[1] + nl2;
    }
    return {};
}

bool Kennung_pruefen(bool cvar) {
    Excel_Zeile = 2;
    Excel_Spalte = 2;
    Meldungstext_Excel = "";
    Excel_Datenblatt_Kennung = Excel_Zelltext_lesen(2, 2);
    const char* const* eigen = cvar ? Kennung_cvar : Kennung_cfix;
    const char* const* andere = cvar ? Kennung_cfix : Kennung_cvar;
    if (Excel_Datenblatt_Kennung == eigen[0] || Excel_Datenblatt_Kennung == eigen[1]) return true;
    const bool falsch = Excel_Datenblatt_Kennung == andere[0] || Excel_Datenblatt_Kennung == andere[1];
    Meldungstext = Kennungsmeldung(cvar, falsch);
    Meldungstext_Excel = Meldungstext;
    Excel_Zelle_ablehnen(Excel_Datenblatt_Kennung);
    return false;
}

// A switch: exactly one of the two texts; a refused switch keeps its value.
void Schalter(int32_t zeile, int16_t& merker, std::string& text, const char* a, const char* b) {
    Excel_Zeile = zeile;
    Excel_Spalte = 3;
    Meldungstext_Excel = "";
    const std::string t = Excel_Zelltext_lesen(zeile, 3);
    if (t == a || t == b) {
        text = t;
        merker = static_cast<int16_t>(std::stoi(t));
    } else {
        Excel_Zelle_ablehnen(t);
    }
}

// C7 without conductor data per row: the busbar is never calculated with a conductor method.
void Schalter_Stromschiene_cfix() {
    Excel_Zeile = 7;
    Excel_Spalte = 3;
    Meldungstext_Excel = "";
    const std::string t = Excel_Zelltext_lesen(7, 3);
    if (t == "0") {
        rechnung_TBB_merker_Text = t;
        rechnung_TBB_merker = 0;
    } else if (t == "1" && !(Excel_TB601() || Excel_TB207() || Excel_Kirn() || Excel_Webs())) {
        rechnung_TBB_merker_Text = t;
        rechnung_TBB_merker = 1;
    } else {
        if (t == "1") {
            const std::string nl = vb::vbCrLf;
            if (LangId == 1)
                Meldungstext = "Die Berechnung für Kreisring-Stromschienen kann nicht" + nl +
                               "parallel zur Berechnung von Leiterseilen durchgeführt werden." + nl +
                               "Bitte setzen sie in Zelle C7 die Berechnungsmethode für KR-Stromschienen auf den Wert 0." + nl;
            else if (LangId == 2)
                Meldungstext = "The calculation for tubular busbars can not be carried out" + nl +
                               "parallel to the calculation of overhead conductors." + nl +
                               "Please set the calculation method for tubular busbars in cell C7 to the value 0." + nl;
            Meldungstext_Excel = Meldungstext;
        }
        Excel_Zelle_ablehnen(t);
    }
}

void Detail(const char* const (&zeilen)[2]) {
    Meldungstext = std::string(zeilen[0]) + vb::vbCrLf;
    Meldungstext_Excel = Meldungstext + zeilen[1] + vb::vbCrLf;
}

// C44 and C45: only one current may be given; the one per sub-conductor is used.
void Stroeme_fix() {
    bool teilleiter_gegeben = false;
    Excel_Buendelstrom_fest = false;
    Excel_Zeile = 44;
    Excel_Spalte = 3;
    Meldungstext_Excel = "";
    std::string t = Excel_Zelltext_lesen(44, 3);
    Stromstaerke_Text = t;
    if (t.empty()) {
        Excel_variabel_Merker[24] = 2;
    } else if (auto v = Excel_Strom_ok_Single(t)) {
        Stromstaerke = vb::CStr(static_cast<float>(*v));
        teilleiter_gegeben = true;
    } else {
        Excel_Zelle_ablehnen(t);
        Stromstaerke_Text = "";
        Stromstaerke = "0";
    }

    Excel_Zeile = 45;
    Meldungstext_Excel = "";
    t = Excel_Zelltext_lesen(45, 3);
    Stromstaerke_Buendel_Text = t;
    if (t.empty()) {
        Excel_variabel_Merker[25] = 2;
        return;
    }
    std::optional<double> v;
    if (teilleiter_gegeben) {
        Detail(Excel_Strom_doppelt[0][LangId == 1 ? 0 : 1]);
    } else {
        v = Excel_Strom_ok_Single(t);
    }
    if (!v) {
        Excel_Zelle_ablehnen(t);
        Stromstaerke_Buendel_Text = "";
        Stromstaerke_Buendel = "0";
        return;
    }
    Stromstaerke_Buendel = vb::CStr(static_cast<float>(*v));
    Excel_Buendelstrom_fest = true;
    // A count read per row divides in each row; a refused count (0) stops the batch anyway.
    if (!Excel_variabel_Merker_offen(21) && Anzahl_Teilleiter != 0)
        Stromstaerke = vb::CStr(vb::CDbl(Stromstaerke_Buendel) / Anzahl_Teilleiter);
}

void Modus_fix() {
    Excel_Zeile = 47;
    Excel_Spalte = 3;
    Meldungstext_Excel = "";
    Excel_Modus_setzen(Excel_Zelltext_lesen(47, 3), 23, true);
}

void Lesen(bool cvar) {
    S_031_io_excel_Variabel_Merker_loeschen();
    Eingabe_ok = vbTrue;
    if (!Kennung_pruefen(cvar)) return;

    Schalter(5, rechnung_cigre601_merker, rechnung_cigre601_merker_Text, "1", "0");
    Schalter(6, rechnung_cigre207_merker, rechnung_cigre207_merker_Text, "1", "0");
    if (cvar) Schalter(7, rechnung_TBB_merker, rechnung_TBB_merker_Text, "1", "0");
    Schalter(8, rechnung_kirn_merker, rechnung_kirn_merker_Text, "1", "0");
    Schalter(9, rechnung_webs_merker, rechnung_webs_merker_Text, "1", "0");
    if (!cvar) Schalter_Stromschiene_cfix();
    Gravi_merker_Text = "1";
    Gravi_merker = 1;
    if (Excel_Webs()) {
        Schalter(11, Formel_merker, Formel_merker_Text, "1", "2");
        Schalter(12, wzsz_merker, wzsz_merker_Text, "1", "2");
    }
    for (const Excel_Parameter& p : Excel_Parameter_Standort())
        if (p.gebraucht(false)) Excel_Parameter_lesen(p, Excel_Blatt::Fix, cvar);
    Stroeme_fix();
    Excel_Parameter_lesen(Excel_Parameter_Leitertemperatur(), Excel_Blatt::Fix, cvar);
    Modus_fix();
    for (const Excel_Parameter& p : Excel_Parameter_Leiter_fix()) {
        if (p.index == 50 && !Excel_TB601()) {
            ACDC_R_Option_Merker = 1;
            continue;
        }
        if (p.gebraucht(cvar)) Excel_Parameter_lesen(p, Excel_Blatt::Fix, cvar);
    }
}

void Lesen_mit_Fehlerbehandlung(bool cvar) {
    try {
        Lesen(cvar);
    } catch (const vb::VbError& e) {
        // A sheet read only in part is no input for the rows.
        Eingabe_ok = vbFalse;
        Fehleraktion_ausfuehren(Fehlerprotokoll(e, "MODUL02EXCEL", "S_02_io_excel_Fixed_input_einlesen_pruefen_stat"));
        return;
    }
    sys::Ui().SetMousePointer(sys::vbArrow);
}

}  // namespace

std::optional<double> Excel_Zahlformat_ok_Single(const std::string& text) {
    if (!Excel_Zahlformat_ok(text)) return std::nullopt;
    return Excel_als_Single(text);
}

std::optional<double> Excel_Strom_ok_Single(const std::string& text) {
    const std::optional<double> v = Excel_Zahlformat_ok_Single(text);
    if (!v || physikalisch::Stromstaerke.Enthaelt(*v)) return v;
    Excel_Physik_Detail(physik_meldung::Stromstaerke);
    return std::nullopt;
}

bool Excel_Modus_setzen(const std::string& text, int16_t index, bool fix) {
    if (text.empty()) {
        if (fix) Excel_variabel_Merker[index] = 2;
        return true;
    }
    if (text == "1") {
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbFalse;
    } else if (text == "2") {
        Leitertemp_Merker = vbFalse;
        Stromstaerke_Merker = vbTrue;
    } else {
        Excel_Zelle_ablehnen(text);
        return false;
    }
    return true;
}

void S_031_io_excel_Variabel_Merker_loeschen() { Excel_variabel_Merker.fill(0); }

void S_02_io_excel_Fixed_input_einlesen_pruefen_stat() { Lesen_mit_Fehlerbehandlung(false); }
void S_02_io_excel_Fixed_input_einlesen_pruefen_stat_var_seildaten() { Lesen_mit_Fehlerbehandlung(true); }
