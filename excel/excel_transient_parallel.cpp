// The transient batch's row loops on worker processes, one per write mode: rows handed
// out as workers free up, results taken in row order. This process alone reads and writes
// the workbook, shows the progress and every message: a row that would show a message in
// a worker is calculated again here, in its turn, by the one-core code, so its message
// appears in row order with the user's own answer; a row whose worker died, or stopped
// answering, gets the text "Error" and a message naming it.
#include "excel/excel_transient_parallel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "excel/excel_close.h"
#include "excel/excel_state.h"
#include "excel/excel_transient_arbeiter.h"
#include "excel/excel_verbindung.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

using excel_arbeiter::Art;
using excel_arbeiter::Ergebnis;
using excel_arbeiter::Fensterbedarf;
using excel_arbeiter::Schar;

const std::string nl = vb::vbCrLf;
// How long this process waits for a result before it lets window events run.
constexpr int kWarten_ms = 100;

// A row whose worker died: its result is "Error", and the user is told which row.
void Arbeiter_tot_melden(int32_t i) {
    const std::string zeile = std::to_string(Excel_trans_erste_Zeile + i - 1);
    if (LangId == 1)
        sys::MsgBox("Die Berechnung der Zeile " + zeile + " im Arbeitsblatt " + Excel_Arbeitsblatt_Name +
                        " wurde unerwartet beendet (Rechenprozess abgebrochen)." + nl +
                        "Die Zeile erhält das Ergebnis \"Error\".",
                    sys::vbCritical, "Excel-Berechnung");
    else if (LangId == 2)
        sys::MsgBox("The calculation of row " + zeile + " in worksheet " + Excel_Arbeitsblatt_Name +
                        " ended unexpectedly (its worker process stopped)." + nl + "The row's result is \"Error\".",
                    sys::vbCritical, "Excel calculation");
}

// Waits for row i's result, handing out rows from naechste on as workers free up and
// letting window events run while nothing comes. nullopt when the user aborted.
template <class Eingabe_von>
std::optional<Ergebnis> Warten_auf(Schar& schar, int32_t i, int32_t& naechste, int32_t bis,
                                   const Eingabe_von& eingabe) {
    for (;;) {
        while (naechste <= bis && schar.Frei()) {
            schar.Vergeben(naechste, eingabe(naechste));
            ++naechste;
        }
        if (auto e = schar.Abholen(i)) return e;
        if (!schar.Warten(kWarten_ms)) {
            sys::Ui().DoEvents();
            if (Excel_Abbruch_Merker == 1) return std::nullopt;
        }
    }
}

// The user's abort while waiting: as at a progress refresh.
Excel_trans_Parallel Abbrechen(Schar& schar) {
    schar.Beenden();
    Excel_geschlossen_Merker = 1;
    Excel_close();
    return Excel_trans_Parallel::Abgebrochen;
}

// Reads ahead here without showing anything: any message the reading would show, or an
// error it raises, is only noted; the row is read again for real in its turn.
class Stille_Ui : public sys::UiService {
public:
    Stille_Ui() : vorher_(sys::Ui()) { sys::SetUi(this); }
    ~Stille_Ui() override { sys::SetUi(&vorher_); }
    Stille_Ui(const Stille_Ui&) = delete;
    Stille_Ui& operator=(const Stille_Ui&) = delete;

    bool bemerkt = false;

    int MsgBox(const std::string&, int style, const std::string&) override {
        bemerkt = true;
        return sys::EscapeAnswer(style);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        bemerkt = true;
        return std::nullopt;
    }
    std::optional<std::string> FileDialog(const sys::FileDialogRequest&) override {
        bemerkt = true;
        return std::nullopt;
    }
    [[noreturn]] void EndProgram() override { throw Fensterbedarf{}; }
    void SetMousePointer(int pointer) override { vorher_.SetMousePointer(pointer); }
    int GetMousePointer() const override { return vorher_.GetMousePointer(); }
    void DoEvents() override { vorher_.DoEvents(); }
    int ScreenWidthTwips() const override { return vorher_.ScreenWidthTwips(); }
    int ScreenHeightTwips() const override { return vorher_.ScreenHeightTwips(); }
    int TwipsPerPixelX() const override { return vorher_.TwipsPerPixelX(); }
    int TwipsPerPixelY() const override { return vorher_.TwipsPerPixelY(); }
    std::vector<std::string> PrinterNames() const override { return vorher_.PrinterNames(); }
    std::string DefaultPrinterName() const override { return vorher_.DefaultPrinterName(); }

private:
    sys::UiService& vorher_;
};

Excel_trans_Zeileneingabe Eingabe_aus_Zustand() {
    return {static_cast<float>(Windgeschwindigkeit), static_cast<float>(Winkel_Wind_Leiter),
            static_cast<float>(Emissionsverhaeltnis), static_cast<float>(Absorptionsverhaeltnis),
            static_cast<float>(Umgebungstemperatur), static_cast<float>(Globalstrahlung),
            Excel_trans_Leitertemp, Excel_trans_Dauer};
}

void Datenzeile(int32_t i) { Excel_Datenzeile = Excel_trans_erste_Zeile + i - 1; }

}  // namespace

Excel_trans_Parallel Excel_trans_Array_parallel(int32_t n, Excel_trans_Fortschritt& fortschritt) {
    const int anzahl = Excel_trans_Arbeiterzahl(n);
    if (anzahl < 2) return Excel_trans_Parallel::Nicht;
    Schar schar(Excel_trans_Modus::Array);
    if (!schar.Starten(anzahl)) return Excel_trans_Parallel::Nicht;
    auto eingabe = [](int32_t i) {
        Excel_trans_Zeileneingabe e;
        for (int j = 0; j < 8; ++j) e[j] = Excel_trans_Eingabe(j + 1, i);
        return e;
    };
    int32_t naechste = 1;
    for (int32_t i = 1; i <= n; ++i) {
        const std::optional<Ergebnis> e = Warten_auf(schar, i, naechste, n, eingabe);
        if (!e) return Abbrechen(schar);
        switch (e->art) {
            case Art::Texte:
                for (const auto& [spalte, text] : e->texte) Excel_trans_Ergebnis(spalte, i) = text;
                break;
            case Art::Fenster: Excel_trans_Zeile_Array(i); break;
            case Art::Tot:
                Excel_trans_Ergebnis(1, i) = "Error";
                Arbeiter_tot_melden(i);
                break;
        }
        if (fortschritt.Zeile_fertig()) return Excel_trans_Parallel::Abgebrochen;
    }
    return Excel_trans_Parallel::Fertig;
}

Excel_trans_Parallel Excel_trans_Zelle_parallel(int32_t n, Excel_trans_Fortschritt& fortschritt,
                                                const std::function<void(int32_t i)>& lesen) {
    const int anzahl = Excel_trans_Arbeiterzahl(n);
    if (anzahl < 2) return Excel_trans_Parallel::Nicht;
    Schar schar(Excel_trans_Modus::Zelle);
    if (!schar.Starten(anzahl)) return Excel_trans_Parallel::Nicht;

    std::vector<Excel_trans_Zeileneingabe> eingaben(static_cast<size_t>(n) + 1);
    int32_t gelesen = 0;   // rows read ahead, none of which showed anything
    int32_t fraglich = 0;  // the row whose reading would show something: read for real in its turn
    auto vorlesen = [&] {
        while (gelesen < n && fraglich == 0) {
            const int32_t j = gelesen + 1;
            Datenzeile(j);
            bool bemerkt = false;
            {
                Stille_Ui still;
                try {
                    lesen(j);
                } catch (const vb::VbError&) {
                    still.bemerkt = true;
                } catch (const Fensterbedarf&) {
                    still.bemerkt = true;
                }
                bemerkt = still.bemerkt || Eingabe_ok == 0;
            }
            if (bemerkt) {
                Eingabe_ok = vbTrue;
                fraglich = j;
            } else {
                eingaben[static_cast<size_t>(j)] = Eingabe_aus_Zustand();
                gelesen = j;
            }
        }
    };
    auto schreiben = [](int32_t spalte, const std::string& text) {
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        Excel_Spalte = Excel_trans_Ergebnisspalte + spalte - 1;
        Excel_Zelle_schreiben(Excel_Zeile, Excel_Spalte, xlsx::Value(text));
    };

    vorlesen();
    int32_t naechste = 1;
    for (int32_t i = 1; i <= n; ++i) {
        if (i == fraglich) {
            Datenzeile(i);
            lesen(i);
            if (Eingabe_ok == 0) {
                schar.Beenden();
                return Excel_trans_Parallel::Gestoppt;
            }
            eingaben[static_cast<size_t>(i)] = Eingabe_aus_Zustand();
            S_1032_io_excel_Berechnung_u_Ausgabe_Strom_Temp_transient_Zelle();
            gelesen = i;
            naechste = i + 1;
            fraglich = 0;
            vorlesen();
        } else {
            Datenzeile(i);
            const std::optional<Ergebnis> e = Warten_auf(
                schar, i, naechste, gelesen, [&eingaben](int32_t j) { return eingaben[static_cast<size_t>(j)]; });
            if (!e) return Abbrechen(schar);
            Datenzeile(i);
            switch (e->art) {
                case Art::Texte:
                    for (const auto& [spalte, text] : e->texte) schreiben(spalte, text);
                    break;
                case Art::Fenster:
                    Excel_trans_Eingabe_setzen(eingaben[static_cast<size_t>(i)]);
                    S_1032_io_excel_Berechnung_u_Ausgabe_Strom_Temp_transient_Zelle();
                    break;
                case Art::Tot:
                    schreiben(1, "Error");
                    Arbeiter_tot_melden(i);
                    break;
            }
        }
        // The workbook closed under the row (not by the user): its results went nowhere.
        if (Excel_Arbeitsblatt.IsNothing() && Excel_Abbruch_Merker != 1) {
            schar.Beenden();
            return Excel_trans_Parallel::Gestoppt;
        }
        Excel_Datenzeile += 1;
        if (fortschritt.Zeile_fertig()) return Excel_trans_Parallel::Abgebrochen;
    }
    return Excel_trans_Parallel::Fertig;
}
