#pragma once
// The result tables in Form1's grid: currents over a temperature range (conductor
// temperature given) and conductor temperatures over a current range (current given),
// one row per step, one column per table wind speed, the chosen methods joined in each
// cell. Form1's table button calls S10_tab_Tabelle_erstellen.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Form1;
namespace ui {
class MSFlexGrid;
}

// What the table button does: heat-balance lines off, then the current table or the
// temperature table by the steady mode; nothing without a mode.
void S10_tab_Tabelle_erstellen();

// ---- current table ----
void S10_tab_strom_1_eingabepruefung();  // checks, builds, flags; saved inputs restored on every path
void S10_tab_strom_2_tabelle();          // grid layout and row loop
void S10_tab_strom_3_zeile_berechnen();  // row Zaehler_Zeile for Druck_Zeilenwert, then advances both

// ---- temperature table ----
void S10_tab_temp_1_eingabepruefung();
void S10_tab_temp_2_tabelle();
void S10_tab_temp_3_zeile_berechnen();  // row Zaehler_Zeile for Druck_Zeilenstrom, then advances both

// Empties every cell of the seven columns of Form1's grid and leaves one row; the row
// counter starts again at 0.
void S10_tab_Tabelle_loeschen();
// The clearing itself, also the tab change's: the cells of the seven table columns
// emptied (as far as the grid has them), one row left.
void Tabellengitter_leeren(ui::MSFlexGrid& g);

// ---- the steps both tables share ----
struct Tabellenbereich;
struct Tabellenpruefung;
// The table button's run: the range checks, the rows (a row that fails leaves the rest
// empty, the table still counts as made), the table flags and the print button's
// caption; saved inputs are restored and errors reported under `prozedur` on every path.
void Tabelle_erstellen(const std::vector<Tabellenpruefung>& pruefungen, const Tabellenbereich& bereich,
                       void (*tabelle)(), bool stromtabelle, const char* prozedur);
// The grid's rows for a range: the row count, the alignment, and per row the row value
// in column 0 before `zeile` writes the cells and advances `zeilenwert` by a step.
void Tabellenzeilen_schreiben(double& zeilenwert, const double& min, const double& max, const double& schritt,
                              void (*zeile)());
// The six wind columns of row Zaehler_Zeile: for each table wind speed given, the wind
// speed into the inputs and the cell of the chosen methods' parts; a column without wind
// stays empty.
void Tabellenzeile_schreiben(std::array<std::string, 4> (*teile)());

// ---- cells ----
// The parts in the order TB 601, TB 207 or busbar, Webs, Kirn, "/" between two present parts.
std::string Zelle_verbinden(const std::array<std::string, 4>& teile);
// Runs a Cigre driver with its error text emptied first: the result formatted, or
// "Error" (the error text emptied again) when the driver left the text set.
std::string Cigre_Teil(void (*treiber)(), std::string& fehlertext, const double& ergebnis, double faktor,
                       const char* muster);

// A Webs or Kirn part: the figure formatted, or "Error" as a Cigre method's where the run
// found no result (none).
std::string Webs_Kirn_Teil(const std::optional<double>& wert, const char* muster);

// Grid rows of a table over [min, max] with this step: |max - min| / step + 2, halves to even.
double Tabellenzeilen(double min, double max, double schritt);
// Largest table the grid's 16-bit row counter holds; larger ones are refused at the check.
inline constexpr int32_t Tabellenzeilen_hoechstens = 32767;

// ---- range checks of the two tables, in their order ----
struct Tabellenpruefung {
    enum Art { Min_leer, Max_leer, Min_groesser, Min_gleich, Schritt_leer, Kein_Wind, Zu_viele_Zeilen };
    Art art;
    const char* fokus;  // control of Form1 that gets the focus
    std::vector<const char*> de, en;
    // the current table's lines when the rows vary the ambient temperature (empty: the same)
    std::vector<const char*> de_umgebung, en_umgebung;
    const char* titel_de;
    const char* titel_en;
};
extern const std::vector<Tabellenpruefung> Pruefungen_Stromtabelle;
extern const std::vector<Tabellenpruefung> Pruefungen_Temperaturtabelle;

// Print-button captions after a table.
struct Tabellen_Beschriftung {
    const char* de;
    const char* en;
};
extern const Tabellen_Beschriftung Befehl6_Stromtabelle;
extern const Tabellen_Beschriftung Befehl6_Temperaturtabelle;
// The print button names the table made, which it prints with the result; nothing
// while no table is made.
void Tabellenbefehl_beschriften(Form1& f);

// Runs the checks in their order against the range of a table; the first failure shows
// its message (German or English by LangId), clears Eingabe_ok, gives its control the
// focus and ends the checking. True when all pass.
struct Tabellenbereich {
    const std::string& min_text;
    const std::string& max_text;
    double min, max;
    const std::string& schritt_text;
    double schritt;
    bool umgebung;  // the rows vary the ambient temperature
};
bool Tabellenbereich_pruefen(const std::vector<Tabellenpruefung>& pruefungen, const Tabellenbereich& b);
