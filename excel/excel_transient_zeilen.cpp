// The rows of a transient workbook: the result area prepared, the active rows counted,
// each row's inputs read and checked, then calculated row by row (cell mode) or all at
// once after reading (array mode), with progress, abort and the end texts.
#include <optional>

#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_lesen.h"
#include "excel/excel_parameter.h"
#include "excel/excel_rahmen.h"
#include "excel/excel_state.h"
#include "excel/excel_texte.h"
#include "excel/excel_transient.h"
#include "excel/excel_transient_parallel.h"
#include "excel/excel_zahlen.h"
#include "excel/frm_excel_IO.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

BoundedArray<float, 0, 21> Excel_trans_PATL_Strom;
int16_t Excel_trans_PATL_Ende_Merker = 0;
std::string Excel_trans_PATL_Prozent_Text;
int32_t Excel_Anzahl_aktive_Zeilen = 0;

namespace {

const std::string nl = vb::vbCrLf;

// The physical range of a row's wind speed with the lines the rows have always shown.
constexpr Physik_Meldung Wind{
    physikalisch::Windgeschwindigkeit,
    {"Maximalwert für Windgeschwindigkeit beträgt {max} m/s° !", nullptr},
    {"Maximum value for windspeed is {max} m/s !", "Minimum value for windspeed is {min}° !"}};

// One input column of a row: where its text and value go and its range by mode.
struct Spalte {
    int32_t spalte;
    std::string* text;
    double* wert;  // cell mode only; nullptr for the two 32-bit values
    float* wert32;
    bool bereich_zelle, bereich_array;
    double min, max;
    const char* de[2];
    const char* en[2];
    const char* de_array[2];  // where array mode's lines differ
    const char* en_array[2];
    // A physical quantity: its range and lines instead of the ones above.
    const Physik_Meldung* physik = nullptr;
};

Spalte Physikalisch(int32_t spalte, std::string* text, double* wert, float* wert32, const Physik_Meldung& m) {
    return {spalte, text, wert, wert32, true, true, m.bereich.min, m.bereich.max, {}, {}, {}, {}, &m};
}

// Wind and air are tested in cell mode too: outside their ranges no rating is a rating.
const Spalte Spalten[8] = {
    Physikalisch(4, &Windgeschwindigkeit_Text, &Windgeschwindigkeit, nullptr, Wind),
    {5, &Winkel_Wind_Leiter_Text, &Winkel_Wind_Leiter, nullptr, true, true, 0, 360,
     {"Maximalwert für Winkel Wind/Seil beträgt 360° !", "Minimalwert für Winkel beträgt 0° !"},
     {"Maximum value for angle conductor to wind is 360° !", "Minimum value for angle conductor to wind is 0° !"}, {}, {}},
    {6, &Emissionsverhaeltnis_Text, &Emissionsverhaeltnis, nullptr, true, true, 0.1, 0.99,
     {"Maximalwert für Emissionsverhaeltnis beträgt 0,99", "Minimalwert für Emissionsverhaeltnis beträgt 0,1 ."},
     {"Maximum value for emissivity is 0,99", "Minimum value for emissivity is 0,1"}, {}, {}},
    {7, &Absorptionsverhaeltnis_Text, &Absorptionsverhaeltnis, nullptr, true, true, 0.3, 0.9,
     {"Maximalwert für Absorptionsverhaeltnis beträgt 0,9", "Minimalwert für Absorptionsverhaeltnis beträgt 0,3 ."},
     {"Maximum value for absorptivity is 0,9", "Minimum value for absorptivity is 0,3"}, {}, {}},
    Physikalisch(8, &Umgebungstemperatur_Text, &Umgebungstemperatur, nullptr, physik_meldung::Umgebungstemperatur),
    {9, &Globalstrahlung_Text, &Globalstrahlung, nullptr, true, true, physikalisch::Globalstrahlung.min,
     physikalisch::Globalstrahlung.max, {}, {}, {}, {}},
    Physikalisch(10, &Excel_trans_Leitertemp_Text, nullptr, &Excel_trans_Leitertemp, physik_meldung::Leitertemperatur),
    {11, &Excel_trans_Dauer_Text, nullptr, &Excel_trans_Dauer, true, true, 1, 3600,
     {"Minimalwert für TATL-Zeitdauer beträgt 1 sec", "Maximalwert für TATL-Zeitdauer beträgt 3600 sec"},
     {"Minimum value for TATL-time is 1 sec", "Maximum value for for TATL-time is 3600 sec "},
     {"Minimalwert für TATL-Zeitdauer beträgt 1 sec", "Maximalwert für TATL-Zeitdauer beträgt 3600 sec / 60 min"},
     {"Minimum value for TATL-time is 1 sec", "Maximum value for for TATL-time is 3600 sec / 60 min"}},
};

void Detail(const char* const zeilen[2]) {
    Meldungstext_Excel = "";
    for (int i = 0; i < 2; ++i)
        if (zeilen[i]) Meldungstext_Excel += std::string(zeilen[i]) + nl;
}

void Bereichsdetail(const Spalte& s, Excel_trans_Modus modus) {
    if (s.physik) return Excel_Physik_Detail(*s.physik);
    const bool array = modus == Excel_trans_Modus::Array && s.de_array[0];
    if (LangId == 1) Detail(array ? s.de_array : s.de);
    else if (LangId == 2) Detail(array ? s.en_array : s.en);
}

// Reads and checks one input cell of the row; array mode stores it in table row i.
void Zelle_lesen(const Spalte& s, Excel_trans_Modus modus, int32_t i) {
    Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
    Excel_Spalte = s.spalte;
    Meldungstext_Excel = "";
    const std::string text = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
    *s.text = text;
    std::optional<double> v;
    if (Excel_Zahlformat_ok(text)) v = Excel_als_Single(text);
    bool ok = v.has_value();
    if (ok) {
        const float f = static_cast<float>(*v);
        if (s.wert && modus == Excel_trans_Modus::Zelle) *s.wert = f;
        if (s.wert32) *s.wert32 = f;
        if (modus == Excel_trans_Modus::Array) Excel_trans_Eingabe(s.spalte - 3, i) = f;
        const bool pruefen = modus == Excel_trans_Modus::Zelle ? s.bereich_zelle : s.bereich_array;
        if (pruefen && !(f >= static_cast<float>(s.min) && f <= static_cast<float>(s.max))) {
            ok = false;
            if (s.spalte == 9) Excel_Box_zeigen(Excel_Box_Strahlung);
            else Bereichsdetail(s, modus);
        }
    }
    if (ok) return;
    Excel_Zelle_ablehnen(text);
    *s.text = "";
    if (s.wert) *s.wert = 0;
    if (s.wert32) *s.wert32 = 0;
    if (modus == Excel_trans_Modus::Array) Excel_trans_Eingabe(s.spalte - 3, i) = 0;
}

void Zeile_lesen(Excel_trans_Modus modus, int32_t i) {
    for (const Spalte& s : Spalten) Zelle_lesen(s, modus, i);
}

// Active rows after the last row a sheet holds: named in the end text.
bool weitere_aktiv = false;

// Counts the unbroken run of "1" in column B from row 4; anything else is refused.
void Zeilen_zaehlen() {
    std::string kennung = "1";
    while (!kennung.empty() && Eingabe_ok != 0 && Excel_Datenzeile <= Excel_trans_letzte_Zeile) {
        Meldungstext_Excel = "";
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        Excel_Spalte = 2;
        kennung = Excel_Zelltext_lesen(Excel_Zeile, Excel_Spalte);
        if (kennung == "1") {
            ++Excel_Anzahl_aktive_Zeilen;
        } else if (!kennung.empty()) {
            if (LangId == 1) Meldungstext_Excel = "Zulässige Werte: 1 = aktiviert / leer = Berechnungsende" + nl;
            else if (LangId == 2) Meldungstext_Excel = "permissible input values: 1 = active / empty = end of calculation" + nl;
            Excel_Zelle_ablehnen(kennung);
        }
        Excel_Datenzeile += 1;
    }
    weitere_aktiv = Eingabe_ok != 0 && kennung == "1" && Excel_Zeile_aktiv(Excel_trans_letzte_Zeile + 1);
}

// Start of both modes; false when a row code was refused (the stop texts are shown).
bool Start(float prozent) {
    Eingabe_ok = vbTrue;
    Excel_Anzahl_aktive_Zeilen = 0;
    Excel_Datenzeile = Excel_trans_erste_Zeile;
    ui::Default<frm_excel_IO>().Label5.SetVisible(true);
    Excel_trans_Ergebnisbereich_vorbereiten();
    Zeilen_zaehlen();
    if (LangId == 1)
        Fortschritt_Text1 += "Anzahl aktiver Berechnungszeilen: " + std::to_string(Excel_Anzahl_aktive_Zeilen) + nl + nl;
    else if (LangId == 2)
        Fortschritt_Text1 += "number of active calculation rows: " + std::to_string(Excel_Anzahl_aktive_Zeilen) + nl + nl;
    Fortschritt_Prozent = prozent;
    Excel_Fortschritt_zeigen();
    return Eingabe_ok != 0;
}

void Stopp() {
    const std::string& name = Excel_Arbeitsblatt_Name;
    if (LangId == 1)
        Fortschritt_Text1 += "Excel-Berechnung wurde wegen fehlerhafter" + nl + "Eingabe-Daten im Excel-Arbeitsblatt" + nl +
                             "   " + name + nl + " abgebrochen !" + nl +
                             "Bitte korrigieren Sie zunächst die Daten im Arbeitsblatt" + nl +
                             "und starten Sie anschließend die Berechnung erneut." + nl;
    else if (LangId == 2)
        Fortschritt_Text1 += "Excel calculation was stopped" + nl + "because of incorrect input values in excel worksheet" +
                             nl + "   " + name + nl + "Please correct the input values" + nl +
                             "and start the calculation once more." + nl;
    Eingabe_ok = vbFalse;
    Fortschritt_Prozent = 0;
    Excel_Fortschritt_zeigen();
    Excel_close();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Ende() {
    // The results are done only once they are in the file: saved first, then reported.
    if (!Excel_close()) return Excel_Stopp_nicht_gespeichert();
    const std::string& name = Excel_Arbeitsblatt_Name;
    const std::string anzahl = std::to_string(Excel_Anzahl_aktive_Zeilen);
    if (LangId == 1) {
        Fortschritt_Text1 += "Bearbeitung Arbeitsblatt   " + name + "   ist abgeschlossen." + nl + nl;
        Fortschritt_Text2 = "Es wurden insgesamt   " + anzahl + " Datensätze verarbeitet" + nl + nl +
                            "Die rückgeschriebenen Berechnungsergebnisse können nun mit Excel in der Arbeitsmappe: " + nl +
                            "   " + Excel_Arbeitsmappe_Pfad + nl + "im Arbeitsblatt:   " + name +
                            "   eingesehen werden." + nl;
    } else if (LangId == 2) {
        Fortschritt_Text1 += "Calculation of worksheet   " + name + "   is finished." + nl + nl;
        Fortschritt_Text2 = "Over all  there are   " + anzahl + " data sets calculated" + nl + nl +
                            "The results can be viewed now with Excel within the file: " + nl + "   " +
                            Excel_Arbeitsmappe_Pfad + nl + "in worksheet:   " + name + nl;
    }
    if (weitere_aktiv)
        Fortschritt_Text2 += nl + Excel_Zeilen_nicht_berechnet(Excel_trans_letzte_Zeile + 1, Excel_trans_Zeilen);
    Fortschritt_Prozent = 100;
    Excel_Fortschritt_zeigen();
    ui::Default<frm_excel_IO>().Label5.SetVisible(false);
    sys::Ui().SetMousePointer(sys::vbArrow);
}

}  // namespace

void S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_rechnen_ausgeben_transient_Zelle() {
    if (!Start(3)) return Stopp();
    // A workbook without active rows has nothing to calculate: it ends with 0 rows.
    if (Excel_Anzahl_aktive_Zeilen == 0) return Ende();
    const int32_t n = Excel_Anzahl_aktive_Zeilen;
    Excel_Datenzeile = Excel_trans_erste_Zeile;
    ui::Default<frm_excel_IO>().Label6.SetVisible(true);
    Excel_trans_Fortschritt fortschritt(n, " (Zeile für Zeile)", " (row by by)");
    // After an abort the rows above the current one are in the workbook, the rest emptied.
    auto abgebrochen = [] { Excel_trans_Abbruch_melden(static_cast<int32_t>(Excel_Datenzeile) - 1, true); };
    switch (Excel_trans_Zelle_parallel(n, fortschritt, [](int32_t i) { Zeile_lesen(Excel_trans_Modus::Zelle, i); })) {
        case Excel_trans_Parallel::Fertig: return Ende();
        case Excel_trans_Parallel::Gestoppt: return Stopp();
        case Excel_trans_Parallel::Abgebrochen: return abgebrochen();
        case Excel_trans_Parallel::Nicht: break;
    }
    for (int32_t i = 1; i <= n; ++i) {
        Zeile_lesen(Excel_trans_Modus::Zelle, i);
        if (Eingabe_ok == 0) return Stopp();
        S_1032_io_excel_Berechnung_u_Ausgabe_Strom_Temp_transient_Zelle();
        // The workbook closed under the row (not by the user): its results went nowhere.
        if (Excel_Arbeitsblatt.IsNothing() && Excel_Abbruch_Merker != 1) return Stopp();
        Excel_Datenzeile += 1;
        if (fortschritt.Zeile_fertig()) return abgebrochen();
    }
    Ende();
}

void S_103_io_excel_Eingabe_variabel_horizontal_einlesen_pruefen_transient_Array() {
    if (!Start(2)) return Stopp();
    const int32_t n = Excel_Anzahl_aktive_Zeilen;
    Excel_Datenzeile = Excel_trans_erste_Zeile;
    for (int32_t i = 1; i <= n; ++i) {
        Zeile_lesen(Excel_trans_Modus::Array, i);
        if (Eingabe_ok == 0) return Stopp();
        Excel_Datenzeile += 1;
    }
    if (LangId == 1)
        Fortschritt_Text1 += "Eingabedaten von " + std::to_string(n) + " Zeilen erfolgreich eingelesen" + nl;
    else if (LangId == 2)
        Fortschritt_Text1 += "input data of " + std::to_string(n) + " columns sucessfull read " + nl;
    Fortschritt_Prozent = 3;
    Excel_Fortschritt_zeigen();
    // A workbook that cannot take the emptied result area will not take the results.
    if (!Excel_close()) return Excel_Stopp_nicht_gespeichert();
    // A workbook without active rows has nothing to calculate: it ends with 0 rows.
    if (n == 0) return Ende();
    if (S_1032_io_excel_rechnen_Array_einschreiben_Excel_Ausgabe_Strom_Temp_transient())
        return Excel_trans_Abbruch_melden(0, true);
    Ende();
}
