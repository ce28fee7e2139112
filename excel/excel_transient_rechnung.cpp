// The PATL and TATL of a row: the steady TB 601 current at the limit temperature, then
// per preload its steady temperature and the transient current search from there.
#include <chrono>

#include "engines/steady/cigre601_procedures.h"
#include "engines/transient/transient_module.h"
#include "excel/excel_close.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_state.h"
#include "excel/excel_transient.h"
#include "excel/excel_transient_parallel.h"
#include "excel/excel_verbindung.h"
#include "excel/frm_excel_IO.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

// The PATL text is the current from the steady calculation multiplied by Anzahl_Teilleiter and
// formatted with no decimals; for example 812.4 with 2 gives about 1625.
std::string Excel_trans_PATL_Text(double strom) { return vb::Format(Anzahl_Teilleiter * strom, "####0"); }

std::string Excel_trans_TATL_Text(bool fehlertext, int16_t code, float tatl, float vorlast, int16_t anzahl,
                                  Excel_trans_Modus modus) {
    const bool zelle = modus == Excel_trans_Modus::Zelle;
    if (fehlertext) return "Error";
    if (code != 0) return zelle ? "Error " + std::to_string(code) : "Error";
    // A TATL counts only if it reaches the preload current within a 0.5% margin. For example, tatl
    // 500 and preload 502 give 502.5 >= 502, so the text is 500 times anzahl. At 499 the product
    // is 501.5, which is short, so the result is "Error x" in cell mode or "Error" in array mode.
    // Cell mode also shows the code number in its error text.
    if (static_cast<float>(tatl * 1.005) >= vorlast)
        return vb::Format(static_cast<float>(anzahl * tatl), zelle ? "######0" : "####0");
    return zelle ? "Error x" : "Error";
}

std::string Excel_trans_Kopftext(float prozent) { return "TATL after " + vb::CStr(prozent) + "% PATL Preload"; }

namespace {

// The flags select the search for the current at a given conductor temperature, here the row's
// limit temperature. The result is good when the steady run leaves no error text.
bool PATL_rechnen() {
    Leitertemp_Merker = vbTrue;
    Stromstaerke_Merker = vbFalse;
    rechnung_cigre601_merker = 1;
    Leitertemp = Excel_trans_Leitertemp;
    ST_00_CigreTB601_temp_strom_steady_state();
    return ST_CigreTB601_Fehlertext.empty();
}

// Preload k of the row: its steady temperature, then the TATL search from there.
std::string TATL_rechnen(int16_t k, Excel_trans_Modus modus) {
    // The preload current is the PATL in Excel_trans_Wert times the preload percentage; for
    // example 1000 at 80% gives 800. Excel_trans_Wert must therefore hold the PATL before this is
    // called.
    Excel_trans_PATL_Index = k;
    Excel_trans_PATL_Strom(k) = static_cast<float>(Excel_trans_Wert * Excel_trans_PATL_Prozent(k) / 100);
    rechnung_cigre601_merker = 1;
    Leitertemp_Merker = vbFalse;
    Stromstaerke_Merker = vbTrue;
    Stromstaerke = vb::CStr(Excel_trans_PATL_Strom(k));
    ST_00_CigreTB601_temp_strom_steady_state();
    // The steady temperature at the preload current becomes the start state of the transient
    // search.
    Zustand0_Temp = ST_CigreTB601_Bilanz.T;
    TS_S01_CigreTB601_temp_strom_transient_state_Excel();
    return Excel_trans_TATL_Text(!ST_CigreTB601_Fehlertext.empty(), TS_Excel_Code, Excel_trans_PATL_Werte(k),
                                 Excel_trans_PATL_Strom(k), Anzahl_Teilleiter, modus);
}

// Resets the row state, including the error text that PATL_rechnen tests.
void Zeile_vorbereiten() {
    Wind90_Antwort = 0;
    Excel_trans_Wert = 0;
    ST_CigreTB601_Fehlertext = "";
    Berechnungsmodus = 2;
}

}  // namespace

void Excel_trans_Zeile_Zelle(const std::function<void(int32_t spalte, const std::string& text)>& schreiben) {
    Zeile_vorbereiten();
    ui::Default<frm_excel_IO>().Label6.SetVisible(true);
    const bool ok = PATL_rechnen();
    // If the PATL fails, only this "Error" is written and no preload column gets a value.
    schreiben(Excel_trans_Ergebnisspalte, ok ? Excel_trans_PATL_Text(ST_CigreTB601_Bilanz.I) : "Error");
    if (!ok) {
        // Clears the error text so that it cannot mark the next row as failed.
        ST_CigreTB601_Fehlertext = "";
        return;
    }
    // Set before the loop because each preload current is derived from it.
    Excel_trans_Wert = static_cast<float>(ST_CigreTB601_Bilanz.I);
    for (int16_t k = 1; k <= Excel_trans_PATL_Anzahl; ++k)
        schreiben(Excel_trans_Ergebnisspalte + k, TATL_rechnen(k, Excel_trans_Modus::Zelle));
    ST_CigreTB601_Fehlertext = "";
}

void S_1032_io_excel_Berechnung_u_Ausgabe_Strom_Temp_transient_Zelle() {
    Excel_trans_Zeile_Zelle([](int32_t spalte, const std::string& text) {
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        Excel_Spalte = spalte;
        Excel_Zelle_schreiben(Excel_Zeile, Excel_Spalte, xlsx::Value(text));
    });
}

void Excel_trans_Eingabe_setzen(const Excel_trans_Zeileneingabe& e) {
    Windgeschwindigkeit = e[0];
    Winkel_Wind_Leiter = e[1];
    Emissionsverhaeltnis = e[2];
    Absorptionsverhaeltnis = e[3];
    Umgebungstemperatur = e[4];
    Globalstrahlung = e[5];
    Excel_trans_Leitertemp = e[6];
    Excel_trans_Dauer = e[7];
}

// Table row i holds the eight inputs and receives the PATL in result row 1 and preload k in result
// row k+1.
void Excel_trans_Zeile_Array(int32_t i) {
    Excel_trans_Zeileneingabe e;
    for (int j = 0; j < 8; ++j) e[j] = Excel_trans_Eingabe(j + 1, i);
    Excel_trans_Eingabe_setzen(e);
    const bool ok = PATL_rechnen();
    Excel_trans_Ergebnis(1, i) = ok ? Excel_trans_PATL_Text(ST_CigreTB601_Bilanz.I) : "Error";
    if (!ok) return;
    Excel_trans_Wert = static_cast<float>(ST_CigreTB601_Bilanz.I);
    for (int16_t k = 1; k <= Excel_trans_PATL_Anzahl; ++k)
        Excel_trans_Ergebnis(k + 1, i) = TATL_rechnen(k, Excel_trans_Modus::Array);
}

// Returns true only after a user abort. Zeile_vorbereiten runs once here for the whole batch, not
// once per row.
bool S_1032_io_excel_rechnen_Array_einschreiben_Excel_Ausgabe_Strom_Temp_transient() {
    Zeile_vorbereiten();
    ui::Default<frm_excel_IO>().Label6.SetVisible(true);
    const int32_t n = Excel_Anzahl_aktive_Zeilen;
    Excel_trans_Fortschritt fortschritt(n, " (Array)", " (Array)");
    switch (Excel_trans_Array_parallel(n, fortschritt)) {
        case Excel_trans_Parallel::Abgebrochen: return true;
        // With no worker process, this process calculates the rows itself in row order.
        case Excel_trans_Parallel::Nicht:
            for (int32_t i = 1; i <= n; ++i) {
                Excel_trans_Zeile_Array(i);
                if (fortschritt.Zeile_fertig()) return true;
            }
            break;
        // Fertig and Gestoppt both go on to the block write.
        default: break;
    }
    // The block write: the whole result area in one assignment.
    Excel_start();
    if (!Excel_Arbeitsmappe_oeffnen(Excel_Arbeitsmappe_Pfad)) throw vb::VbError(vb::errObjectNotSet);
    Excel_Arbeitsblatt_Name = "variable_input_result";
    if (!Excel_Arbeitsblatt_waehlen(Excel_Arbeitsblatt_Name)) throw vb::VbError(vb::errSubscript);
    Excel_trans_Block_schreiben();
    ST_CigreTB601_Fehlertext = "";
    return false;
}

Excel_trans_Fortschritt::Excel_trans_Fortschritt(int32_t zeilen, const char* suffix_de, const char* suffix_en)
    : schritt_(97.0f / static_cast<float>(zeilen)),
      schwelle_(zeilen <= 100 ? 1.0f : (zeilen <= 200 ? 0.5f : 0.1f)),
      gezeigt_(Fortschritt_Prozent),
      start_(vb::Now().serial),
      suffix_de_(suffix_de),
      suffix_en_(suffix_en) {}

bool Excel_trans_Fortschritt::Zeile_fertig() {
    Fortschritt_Prozent += schritt_;
    if (Fortschritt_Prozent - gezeigt_ < schwelle_) return false;
    // The shown mark is taken before the clamp to 100, so a run that overshoots still measures
    // from the value it actually reached.
    gezeigt_ = Fortschritt_Prozent;
    if (Fortschritt_Prozent > 100) Fortschritt_Prozent = 100;
    Excel_Fortschritt_zeigen();
    const std::string dauer = H_Zeitdauer_formatieren(vb::Now().serial, start_);
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    if (LangId == 1) f.Label6.SetCaption("aktuelle Berechnungsdauer: " + dauer + suffix_de_);
    else if (LangId == 2) f.Label6.SetCaption("elapsed calculation time: " + dauer + suffix_en_);
    sys::Ui().DoEvents();
    // True means the user aborted. Excel is closed here, and the caller then only reports the
    // abort.
    if (Excel_Abbruch_Merker != 1) return false;
    Excel_geschlossen_Merker = 1;
    Excel_close();
    return true;
}
