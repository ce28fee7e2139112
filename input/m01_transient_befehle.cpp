// The commands of the transient tab: run, diagram, print, and the clear button of each
// change-of-state row. The out-of-date notice Label1(55) records whether the results
// shown belong to the inputs shown, once a run has shown any (Form1::Zustaende_gerechnet).
#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/transient/transient_module.h"
#include "frame/mod01.h"
#include "input/eingabepruefung.h"
#include "input/form1.h"
#include "input/m01_berechnung.h"
#include "input/m01_transient_befehle.h"
#include "input/m01_zustandszeilen.h"
#include "platform/system/ui_service.h"
#include "printing/querdruck.h"
#include "results/frm_graph_unsteady.h"

std::function<void()> Transientdiagramm_zeigen = [] { ui::Default<frm_graph_unsteady>().Show(ui::vbModal); };
// Leaves the target as the mode says, as the steady printout does: a print from the
// preview sets the printer, but the preview stays the target.
std::function<void()> Transientergebnisse_drucken = [] {
    Querformat_drucken(4);
    if (Druckvorschau == 1) Druckziel = 2;
};

namespace {

// Asks whether to recalculate results that are out of date; the answer goes into
// MsgBox_Antwort (kept from before for a language without texts).
void Neuberechnung_fragen() {
    if (LangId != 1 && LangId != 2) return;
    const bool de = LangId == 1;
    Eingabemeldung = de ? "Die angezeigten Zustandsänderungen sind nicht mehr aktuell.\r\n"
                          "Sie müssen zur Anzeige der graphischen Darstellung zunächst neu berechnet werden.\r\n"
                          "Soll die Neuberechnung der Zustandsänderungen jetzt durchgeführt werden ?\r\n\r\n"
                        : "The viewed change-of-state are no longer valid.\r\n"
                          "You first have to run a new calculation.\r\n"
                          "Do you want to run a new calcualtion now ?\r\n\r\n";
    MsgBox_Antwort = static_cast<int16_t>(
        sys::MsgBox(Eingabemeldung, sys::vbYesNo + sys::vbExclamation + sys::vbDefaultButton1,
                    de ? "Zustandsberechnung nicht mehr aktuell" : "change-of-state are no longer valid"));
}

// The changes of state shown are out of date, or none have been calculated yet.
bool Veraltet(Form1& f) { return f.Label1(55).Visible() || !f.Zustaende_gerechnet; }

bool Abgebrochen() {
    for (int16_t n = 1; n <= 6; ++n)
        if (Zustand16(n).Abbruch_merker == 1) return true;
    return false;
}

// Before the diagram or the printout: results out of date are recalculated when the
// user agrees. False when the user declines or the run fails (the pointer is back).
bool Ergebnisse_aktualisiert(Form1& f) {
    if (!Veraltet(f)) return true;
    Neuberechnung_fragen();
    if (MsgBox_Antwort == sys::vbNo) return false;
    if (!Transient_pruefen_und_rechnen()) {
        sys::Ui().SetMousePointer(sys::vbArrow);
        return false;
    }
    f.Refresh();
    return true;
}

}  // namespace

bool Transient_pruefen_und_rechnen() {
    Form1& f = ui::Default<Form1>();
    sys::Ui().SetMousePointer(sys::vbArrowHourglass);
    if (!M01_transient_eingabepruefung()) return false;
    std::string* fehlertext = nullptr;
    if (rechnung_cigre207_merker == 1 || rechnung_TBB_merker == 1) {
        fehlertext = &ST_CigreTB207_Fehlertext;
        fehlertext->clear();
        TS_S01_CigreTB207_temp_strom_transient_state();
    } else if (rechnung_cigre601_merker == 1) {
        fehlertext = &ST_CigreTB601_Fehlertext;
        fehlertext->clear();
        TS_S01_CigreTB601_temp_strom_transient_state_Programm_aktuell();
    }
    // No transient method chosen, or a run the engine abandoned (it has shown why): the
    // results on the tab stay marked as out of date.
    if (!fehlertext || !fehlertext->empty() || Abgebrochen()) return false;
    f.Zustaende_gerechnet = true;
    f.Label1(55).SetVisible(false);
    return true;
}

void Form1_Command12_Click() {
    Transient_pruefen_und_rechnen();
    ui::Default<Form1>().Refresh();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Form1_Command11_Click() {
    if (!Ergebnisse_aktualisiert(ui::Default<Form1>())) return;
    sys::Ui().SetMousePointer(sys::vbArrow);
    if (Transientdiagramm_zeigen) Transientdiagramm_zeigen();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Form1_Command14_Click() {
    Form1& f = ui::Default<Form1>();
    Druckart = 4;
    const bool veraltet = Veraltet(f);
    if (!Ergebnisse_aktualisiert(f)) return;
    if (!veraltet) sys::Ui().SetMousePointer(sys::vbArrow);
    if (Transientergebnisse_drucken) Transientergebnisse_drucken();
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void Form1_Command13_Click(int16_t Index) {
    if (Index < 1 || Index > 6) return;
    Form1& f = ui::Default<Form1>();
    const Zustandszeile& z = Zustandszeile_von(Index);
    ui::Array<ui::TextBox>& feld = f.Zustandsfelder(Index);
    *z.merker = 0;
    // Emptied while still enabled: a filled entry field stores the empty entry itself.
    for (int i = 0; i < 4; ++i) {
        z.text[i]->clear();
        *z.wert[i] = 0;
        feld(i).SetText("");
    }
    for (int i = 0; i < 4; ++i) feld(i).SetEnabled(false);
    for (int i = 0; i < 4; ++i) feld(i).SetBackColor(Form1::Farbe_grau);
    ui::Array<ui::OptionButton>& option = f.Zustandsoptionen(Index);
    for (int i = 1; i <= 3; ++i) option(i).SetValue(false);
    f.Label18(Index).SetVisible(false);
}
