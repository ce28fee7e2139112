// Program-test tools: random test rows and the deviation evaluation.
#include "excel/excel_programmtest.h"

#include <chrono>
#include <cmath>
#include <random>

#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_state.h"
#include "excel/excel_verbindung.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

std::optional<uint32_t> Excel_Zufall_Startwert;

namespace {

// Radiation bounds for the hours 7 to 19, by month.
constexpr int16_t Strahlung[6][13]{
    {50, 100, 200, 300, 500, 600, 500, 400, 300, 200, 100, 50, 50},          // 1, 11, 12
    {50, 100, 300, 450, 600, 700, 600, 450, 300, 200, 100, 50, 50},          // 2, 3
    {50, 100, 300, 500, 700, 800, 700, 500, 300, 200, 100, 50, 50},          // 4
    {400, 700, 800, 900, 1000, 1100, 1000, 1000, 900, 800, 700, 600, 400},   // 5, 6, 7
    {400, 600, 700, 800, 900, 1000, 900, 900, 800, 700, 600, 400, 300},      // 8, 9
    {100, 300, 500, 600, 700, 800, 700, 700, 600, 600, 500, 300, 100},       // 10
};
constexpr int Strahlung_Zeile[13]{-1, 0, 1, 1, 2, 3, 3, 3, 4, 4, 5, 0, 0};

// The input window's reset and set-up wait only while a tool runs; on every way out the
// workbook is closed with what was written and the pointer is the arrow again.
struct Werkzeuglauf {
    Werkzeuglauf() {
        Reset_Eingaben_aktiv = vbFalse;
        Aufbau_Form1_aktiv = vbFalse;
    }
    ~Werkzeuglauf() {
        Excel_close();
        sys::Ui().SetMousePointer(sys::vbArrow);
        Reset_Eingaben_aktiv = vbTrue;
        Aufbau_Form1_aktiv = vbTrue;
    }
};

// Attach, choose and open; false when the choice was cancelled or the sheet is missing
// (then the missing sheet has been reported as an error of the procedure named).
bool Arbeitsblatt_oeffnen(const char* prozedur) {
    Excel_start();
    S_01_io_excel_arbeitsmappe_auswaehlen();
    if (Fehler_Aktion == 30) return false;
    Excel_Arbeitsmappe_oeffnen(Excel_Arbeitsmappe_Pfad);
    Excel_Arbeitsblatt_Name = "variable_input_result";
    if (Excel_Arbeitsblatt_waehlen(Excel_Arbeitsblatt_Name)) return true;
    Fehlerprotokoll(vb::VbError(vb::errSubscript), "frm_excel_io", prozedur);
    return false;
}

class Zufall {
public:
    explicit Zufall(uint32_t startwert) : g_(startwert) {}
    // A value from lo to hi in steps of 1/s, each equally likely.
    double Ziehen(double lo, double hi, double s) {
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(g_);
        return std::floor(u * (hi * s - lo * s + 1)) / s + lo;
    }

private:
    std::mt19937 g_;
};

void Schreiben(int32_t zeile, int32_t spalte, double wert, const char* muster) {
    Excel_Spalte = spalte;
    Excel_Zelle_schreiben(zeile, spalte, xlsx::Value(vb::Format(wert, muster)));
}

double Zahl_lesen(int32_t zeile, int32_t spalte) {
    Excel_Spalte = spalte;
    const xlsx::Value v = Excel_Zelle_lesen(zeile, spalte);
    if (v.IsEmpty()) return 0;
    if (v.IsNumber()) return v.number();
    return vb::CDbl(v.text());  // a text that is no number raises 13
}

}  // namespace

int16_t Umgebungstemperatur_Obergrenze(int16_t monat) {
    switch (monat) {
        case 1: case 2: case 3: case 11: case 12: return 20;
        case 4: case 10: return 28;
        case 5: case 9: return 35;
        case 6: case 7: case 8: return 40;
        default: return 0;
    }
}

int16_t Globalstrahlung_Obergrenze(int16_t monat, int16_t stunde) {
    if (monat < 1 || monat > 12 || stunde < 7 || stunde > 19) return 0;
    return Strahlung[Strahlung_Zeile[monat]][stunde - 7];
}

void Excel_Zufallszeilen_erzeugen() {
    try {
        Werkzeuglauf lauf;
        // A choice cancelled never writes into the workbook chosen before.
        if (!Arbeitsblatt_oeffnen("Command4_Click")) return;
        sys::Ui().SetMousePointer(sys::vbHourglass);
        Fortschritt_Prozent = 0;
        // Seeded once per run: reseeding before every draw repeats values within a clock tick.
        Zufall z(Excel_Zufall_Startwert.value_or(
            static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
        double zaehler = 0;
        for (int32_t zeile = 5; zeile <= 10005; ++zeile) {
            Schreiben(zeile, 5, z.Ziehen(0, 359, 1), "##0");
            Schreiben(zeile, 10, z.Ziehen(0.2, 10.0, 10), "#0.0");
            Schreiben(zeile, 11, z.Ziehen(0, 359, 1), "##0");
            Schreiben(zeile, 14, z.Ziehen(0.08, 0.82, 100), "0.0#");
            Schreiben(zeile, 16, z.Ziehen(0.01, 1.00, 100), "0.0#");
            Schreiben(zeile, 18, z.Ziehen(1, 29, 1), "##0");
            const int16_t monat = static_cast<int16_t>(z.Ziehen(1, 12, 1));
            Schreiben(zeile, 19, monat, "##0");
            const int16_t stunde = static_cast<int16_t>(z.Ziehen(7, 19, 1));
            Schreiben(zeile, 20, stunde, "##0");
            const int16_t luft = static_cast<int16_t>(z.Ziehen(0, Umgebungstemperatur_Obergrenze(monat), 1));
            Schreiben(zeile, 12, luft, "#0");
            Schreiben(zeile, 13, static_cast<int16_t>(luft - 2 + z.Ziehen(0, 4, 1)), "#0");
            Schreiben(zeile, 15, z.Ziehen(0, Globalstrahlung_Obergrenze(monat, stunde), 1), "###0");
            Schreiben(zeile, 21, z.Ziehen(0, 59, 1), "##0");
            const double emission = z.Ziehen(0.4, 0.9, 10);
            Schreiben(zeile, 26, emission, "0.0#");
            double absorption = emission - 0.05 + z.Ziehen(0, 10, 1) / 100;
            if (absorption > 0.9) absorption = 0.9;
            else if (absorption < 0.4) absorption = 0.4;
            Schreiben(zeile, 27, absorption, "0.0#");
            Schreiben(zeile, 29, 0, "###0");
            if (++zaehler >= 500) {
                Fortschritt_Prozent += 5;
                Fortschritt_Text1.clear();
                Fortschritt_Text2.clear();
                S_04_io_excel_Programmfortschritt_anzeigen(Fortschritt_Prozent, Fortschritt_Text1, Fortschritt_Text2);
                zaehler = 0;
            }
        }
    } catch (const vb::VbError& e) {
        Fehleraktion_ausfuehren(Fehlerprotokoll(e, "frm_excel_io", "Command4_Click"));
    }
}

void Excel_Abweichungen_auswerten() {
    try {
        Werkzeuglauf lauf;
        if (!Arbeitsblatt_oeffnen("Command5_Click")) return;
        sys::Ui().SetMousePointer(sys::vbHourglass);
        constexpr double Schwelle = 5;
        for (int32_t zeile = 5; zeile <= 10005; ++zeile) {
            const double erstes = Zahl_lesen(zeile, 65), zweites = Zahl_lesen(zeile, 66), drittes = Zahl_lesen(zeile, 67);
            bool auffaellig = false;
            const double d[3]{erstes - zweites, erstes - drittes, zweites - drittes};
            for (int i = 0; i < 3; ++i) {
                if (std::fabs(d[i]) >= Schwelle) {
                    Schreiben(zeile, 68 + i, d[i], "##0.0");
                    auffaellig = true;
                }
            }
            if (!auffaellig) continue;
            Excel_Richtung1 = vb::CInt(Zahl_lesen(zeile, 5));
            Excel_Richtung2 = vb::CInt(Zahl_lesen(zeile, 11));
            const bool r1 = Excel_Richtung1 > 180, r2 = Excel_Richtung2 > 180;
            double winkel = r1 == r2   ? std::fabs(Excel_Richtung1 - Excel_Richtung2)
                            : r1       ? std::fabs(Excel_Richtung1 - 180.0 - Excel_Richtung2)
                                       : std::fabs(Excel_Richtung2 - 180.0 - Excel_Richtung1);
            if (winkel > 90) winkel = 180 - winkel;
            Winkel_Wind_Leiter = winkel;
            Schreiben(zeile, 73, winkel, "##0");
            const double v = static_cast<float>(Zahl_lesen(zeile, 10));
            Schreiben(zeile, 74, std::fabs(v * std::sin(winkel * 3.141592654 / 180)), "##0.0#");
            if (v <= 0.4) Schreiben(zeile, 75, v, "##0.0#");
        }
    } catch (const vb::VbError& e) {
        Fehleraktion_ausfuehren(Fehlerprotokoll(e, "frm_excel_io", "Command5_Click"));
    }
}
