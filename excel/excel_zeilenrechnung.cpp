// One row of the steady batch calculated by every chosen method, the results written
// into the row's result columns.
#include <optional>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/kirn_module.h"
#include "engines/steady/tb207_module.h"
#include "engines/steady/webs_module.h"
#include "engines/steady/webs_search.h"
#include "excel/excel_batch_stat.h"
#include "excel/excel_parameter.h"
#include "excel/excel_state.h"
#include "excel/excel_verbindung.h"
#include "frame/mod01.h"
#include "platform/vb/vb.h"

namespace {

enum Verfahren { TB601, TB207, Kirn, Webs, TBB };

bool Gewaehlt(Verfahren v) {
    switch (v) {
        case TB601: return Excel_TB601();
        case TB207: return Excel_TB207();
        case Kirn: return Excel_Kirn();
        case Webs: return Excel_Webs();
        case TBB: return Excel_TBB();
    }
    return false;
}

// First result column of a method in the layout (current; the temperature follows).
int32_t Spalte(Verfahren v) { return (Excel_Leiterdaten_Merker == 1 ? 72 : 34) + 2 * static_cast<int32_t>(v); }

const std::string* Fehlertext(Verfahren v) {
    if (v == TB601) return &ST_CigreTB601_Fehlertext;
    if (v == TB207 || v == TBB) return &ST_CigreTB207_Fehlertext;
    return nullptr;
}

// The method's result in its format, or "Error" where its engine reported one or found
// none (nullopt).
void Schreiben(Verfahren v, int32_t spalte, std::optional<double> wert, const char* format) {
    Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
    Excel_Spalte = spalte;
    const std::string* fehler = Fehlertext(v);
    const bool ohne = (fehler && !fehler->empty()) || !wert;
    Excel_Zelle_schreiben(Excel_Zeile, Excel_Spalte, xlsx::Value(ohne ? "Error" : vb::Format(*wert, format)));
}

void Strom_berechnen(Verfahren v) {
    double strom = 0;
    switch (v) {
        case TB601: ST_00_CigreTB601_temp_strom_steady_state(); strom = ST_CigreTB601_Bilanz.I; break;
        case TB207:
        case TBB: ST_00_CigreTB207_temp_strom_steady_state(); strom = ST_CigreTB207_Bilanz.I; break;
        case Kirn: S1_Rechnung_strom_kirn(); strom = Strom_kirn; break;
        case Webs: S1_Rechnung_strom_webs(); strom = Strom_webs; break;
    }
    // A run without a result, or a current below zero where none holds the temperature (the
    // Cigre searches, which start at 0 A, fail there): no current, whatever the method.
    Schreiben(v, Spalte(v), webs::Buendelstrom(strom, Anzahl_Teilleiter), "####0");
}

void Temperatur_berechnen(Verfahren v) {
    double temperatur = 0;
    // The Webs and Kirn searches work in Leitertemp; the next row may need its own value.
    const double leitertemp = Leitertemp;
    const std::string leitertemp_text = Leitertemp_Text;
    switch (v) {
        case TB601: ST_00_CigreTB601_temp_strom_steady_state(); temperatur = ST_CigreTB601_Bilanz.T; break;
        case TB207:
        case TBB: ST_00_CigreTB207_temp_strom_steady_state(); temperatur = ST_CigreTB207_Bilanz.T; break;
        case Kirn:
            S3_Rechnung_temp_kirn();
            Leitertemp_kirn = Leitertemp;
            temperatur = Leitertemp_kirn;
            Leitertemp = leitertemp;
            Leitertemp_Text = leitertemp_text;
            break;
        case Webs:
            S3_Rechnung_temp_webs();
            Leitertemp_webs = Leitertemp;
            temperatur = Leitertemp_webs;
            Leitertemp = leitertemp;
            Leitertemp_Text = leitertemp_text;
            break;
    }
    // A search without a result leaves the no-value mark: no temperature, whatever the method.
    Schreiben(v, Spalte(v) + 1, webs::Leitertemperatur(temperatur), "###0.0");
}

}  // namespace

void S_033_io_excel_Berechnung_u_Ausgabe_Strom_Temp_stat() {
    // The Webs questions are asked anew in every row, at most once each.
    Wind90_Antwort = 0;
    Grashof_Antwort = 0;
    ST_CigreTB207_Fehlertext = "";
    ST_CigreTB601_Fehlertext = "";
    if (Eingabe_ok != 0) {
        const bool strom_gesucht = Leitertemp_Merker != 0 && Stromstaerke_Merker == 0;
        const bool temperatur_gesucht = Leitertemp_Merker == 0 && Stromstaerke_Merker != 0;
        for (Verfahren v : {TB601, TB207, Kirn, Webs, TBB}) {
            if (!Gewaehlt(v)) continue;
            if (strom_gesucht) Strom_berechnen(v);
            else if (temperatur_gesucht) Temperatur_berechnen(v);
        }
    }
    ST_CigreTB207_Fehlertext = "";
    ST_CigreTB601_Fehlertext = "";
}
