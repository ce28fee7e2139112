// Shared by both tables: the table button, the run around the rows and the row loop,
// the clearing of the grid, the cell texts, the row count and the range checks.
#include "results/m06_tabelle.h"

#include <cmath>

#include "engines/steady/webs_module.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "input/form1_field_rule.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "results/m06_sicherung.h"
#include "results/m06_windliste.h"
#include "results/m06_zustand.h"

namespace {
// Name under which this file's procedures report their run-time errors to Fehlerbehandlung.
const char* const Modul = "TAB_GRAPH_Modul";
}  // namespace

// Leitertemp_Merker is tested first, so the current table wins when both mode flags are set; with
// neither set only the heat-balance display is switched off.
void S10_tab_Tabelle_erstellen() {
    Waermebilanz_anzeigen = vbFalse;
    if (Leitertemp_Merker == vbTrue) S10_tab_strom_1_eingabepruefung();
    else if (Stromstaerke_Merker == vbTrue) S10_tab_temp_1_eingabepruefung();
}

// The cells are emptied for every row the grid has before it shrinks to one row, and only up to
// its last column: a grid of 4 columns has columns 0 to 3 cleared.
void Tabellengitter_leeren(ui::MSFlexGrid& g) {
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c <= 6 && c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    g.SetRows(1);
}

void S10_tab_Tabelle_loeschen() {
    Tabellengitter_leeren(ui::Default<Form1>().Grid1);
    // The next table writes its first values into row 0 again.
    Zaehler_Zeile = 0;
}

void Tabelle_erstellen(const std::vector<Tabellenpruefung>& pruefungen, const Tabellenbereich& bereich,
                       void (*tabelle)(), bool stromtabelle, const char* prozedur) {
    // Declared first, so it is destroyed last: the pointer comes back only after the inputs are
    // restored.
    Sanduhr sanduhr;
    Eingabe_ok = vbTrue;
    // Copies the live inputs now and restores them when the function is left, whether by a failed
    // check, a stopped table or a caught error.
    Eingaben_Sicherung sicherung;
    try {
        // A failed check has already cleared Eingabe_ok; the flags and the print button keep their
        // former state.
        if (!Tabellenbereich_pruefen(pruefungen, bereich)) return;
        Wind90_Antwort = 0;
        Grashof_Antwort = 0;
        // The sorted list is rebuilt from the six wind texts for each table.
        Windgeschwindigkeiten_sortieren();
        try {
            tabelle();
        } catch (const vb::VbError& e) {
            // the rows after the failing one stay empty; the table counts as made
            if (Fehlerbehandlung(e, Modul, prozedur) != Aktion_weiter) return;
        }
        // Exactly one of the two table flags is set, the one of the table just made.
        Tabelle_Strom_Merker = stromtabelle ? vbTrue : vbFalse;
        Tabelle_Temp_Merker = stromtabelle ? vbFalse : vbTrue;
        Tabellenbefehl_beschriften(ui::Default<Form1>());
    } catch (const vb::VbError& e) {
        // Errors outside the row loop (the checks, the sorting, the caption) are reported, and the
        // table is not counted as made.
        Fehlerbehandlung(e, Modul, prozedur);
    }
}

void Tabellenbefehl_beschriften(Form1& f) {
    // The current-table flag is checked first; with a LangId other than 1 or 2 the caption stays
    // unchanged.
    const Tabellen_Beschriftung* text = Tabelle_Strom_Merker == vbTrue  ? &Befehl6_Stromtabelle
                                        : Tabelle_Temp_Merker == vbTrue ? &Befehl6_Temperaturtabelle
                                                                        : nullptr;
    if (!text) return;
    if (LangId == 1) f.Befehl6.SetCaption(text->de);
    else if (LangId == 2) f.Befehl6.SetCaption(text->en);
}

// The loop ends only when zeile advances zeilenwert past max; min above max writes no row.
// Example: 20 to 80 in steps of 20 gives 5 grid rows and writes 20, 40, 60 and 80 into rows 0 to
// 3.
void Tabellenzeilen_schreiben(double& zeilenwert, const double& min, const double& max, const double& schritt,
                              void (*zeile)()) {
    Form1& f = ui::Default<Form1>();
    ui::MSFlexGrid& g = f.Grid1;
    g.SetRows(static_cast<int>(Tabellenzeilen(min, max, schritt)));
    g.SetFixedAlignment(0, ui::flexAlignLeftBottom);
    for (int spalte = 1; spalte <= 6; ++spalte) g.SetColAlignment(spalte, ui::flexAlignLeftBottom);
    Zaehler_Zeile = 0;
    zeilenwert = min;
    while (zeilenwert <= max) {
        // Row and column select the cell that SetText and the colour apply to.
        g.SetRow(Zaehler_Zeile);
        g.SetCol(0);
        g.SetCellForeColor(draw::vbWindowText);
        g.SetText(vb::CStr(zeilenwert));
        zeile();
    }
    f.Refresh();
}

// Column k belongs to field Windk and takes its speed from Windk_Wert, not from the sorted list,
// so the columns keep the order in which the fields were typed.
void Tabellenzeile_schreiben(std::array<std::string, 4> (*teile)()) {
    ui::MSFlexGrid& g = ui::Default<Form1>().Grid1;
    g.SetFontSize(9);
    const std::string* texte[] = {&Wind1, &Wind2, &Wind3, &Wind4, &Wind5, &Wind6};
    const double* werte[] = {&Wind1_Wert, &Wind2_Wert, &Wind3_Wert, &Wind4_Wert, &Wind5_Wert, &Wind6_Wert};
    for (int k = 1; k <= 6; ++k) {
        std::array<std::string, 4> zelle;
        // Only a non-empty text runs the methods; a column with an empty text is written as an
        // empty cell.
        if (!texte[k - 1]->empty()) {
            Windgeschwindigkeit = *werte[k - 1];
            zelle = teile();
        }
        g.SetRow(Zaehler_Zeile);
        g.SetCol(k);
        g.SetText(Zelle_verbinden(zelle));
    }
}

// Empty parts are skipped: {"512", "", "498", "Error"} gives "512/498/Error".
std::string Zelle_verbinden(const std::array<std::string, 4>& teile) {
    std::string zelle;
    for (const std::string& t : teile) {
        if (t.empty()) continue;
        if (!zelle.empty()) zelle += "/";
        zelle += t;
    }
    return zelle;
}

std::string Cigre_Teil(void (*treiber)(), std::string& fehlertext, const double& ergebnis, double faktor,
                       const char* muster) {
    // a failure of an earlier run must not mark this one
    fehlertext.clear();
    treiber();
    // The result is scaled by faktor before formatting: 250 A per sub-conductor with faktor 2
    // gives "500".
    if (fehlertext.empty()) return vb::Format(faktor * ergebnis, muster);
    // Emptied after a failure, so the error text carries nothing into the next cell.
    fehlertext.clear();
    return "Error";
}

std::string Webs_Kirn_Teil(const std::optional<double>& wert, const char* muster) {
    return wert ? vb::Format(*wert, muster) : "Error";
}

double Tabellenzeilen(double min, double max, double schritt) {
    // Reversed ends give the same count. Example: 0 to 1 in steps of 0.4 is 2.5 + 2 = 4.5, rounded
    // to 4.
    return std::nearbyint(std::fabs(max - min) / schritt + 2);  // the default rounding: halves to even
}

bool Tabellenbereich_pruefen(const std::vector<Tabellenpruefung>& pruefungen, const Tabellenbereich& b) {
    // Computed once before the checks; true only when all six wind texts are empty.
    const bool kein_wind = Wind1.empty() && Wind2.empty() && Wind3.empty() && Wind4.empty() && Wind5.empty() &&
                           Wind6.empty();
    for (const Tabellenpruefung& p : pruefungen) {
        bool fehler = false;
        switch (p.art) {
            case Tabellenpruefung::Min_leer: fehler = b.min_text.empty(); break;
            case Tabellenpruefung::Max_leer: fehler = b.max_text.empty(); break;
            case Tabellenpruefung::Min_groesser: fehler = b.min > b.max; break;
            case Tabellenpruefung::Min_gleich: fehler = b.min == b.max; break;
            case Tabellenpruefung::Schritt_leer: fehler = b.schritt_text.empty(); break;
            case Tabellenpruefung::Kein_Wind: fehler = kein_wind; break;
            case Tabellenpruefung::Zu_viele_Zeilen:
                // A step of 0, a negative step or NaN fails before the division; 0 to 100 in steps
                // of 0.001 needs 100002 rows and is refused.
                fehler = !(b.schritt > 0) || Tabellenzeilen(b.min, b.max, b.schritt) > Tabellenzeilen_hoechstens;
                break;
        }
        if (!fehler) continue;
        // With any other LangId no message appears, but Eingabe_ok is still cleared and the focus
        // still moves.
        if (LangId == 1 || LangId == 2) {
            const bool de = LangId == 1;
            const std::vector<const char*>& umgebung = de ? p.de_umgebung : p.en_umgebung;
            // The ambient-temperature lines are used only when the rows vary it and the check has
            // such lines.
            const std::vector<const char*>& zeilen = b.umgebung && !umgebung.empty() ? umgebung : de ? p.de : p.en;
            Eingabemeldung.clear();
            for (const char* z : zeilen) {
                if (!Eingabemeldung.empty()) Eingabemeldung += "\r\n";
                Eingabemeldung += z;
            }
            sys::MsgBox(Eingabemeldung, sys::vbCritical + sys::vbOKOnly, de ? p.titel_de : p.titel_en);
        }
        Eingabe_ok = vbFalse;
        // The control is looked up in Form1 by the name the check gives.
        ui::Default<Form1>().Get<ui::Control>(p.fokus).SetFocus();
        return false;
    }
    // Rows over the ambient temperature take only its range, whenever the ends were typed.
    if (!Form1_Bereichsenden_pruefen(ui::Default<Form1>())) {
        Eingabe_ok = vbFalse;
        return false;
    }
    return true;
}
