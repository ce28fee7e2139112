// The seven template files and the texts around the tables.
#include "app/templates/template_tables.h"
#include "excel/excel_vorlagen.h"

namespace vorlagen {

namespace {

// The batches know their layouts by identifier and option, not by file name: "80" is
// the steady identifier DS80b, "81a" the transient DS81a; "h" is the layout without
// conductor columns and "v" the one with them; the "out" pair gives each language the
// layout with conductor columns, which has no English "calc" name.
// In the order of the names in Excel_Vorlagen.
const std::vector<Vorlage> kVorlagen{
    {Excel_Vorlagen[0], Layout::cvar, 1, "DS80b_G_Conductor_var"},
    {Excel_Vorlagen[1], Layout::cvar, 2, "DS80b_E_Conductor_var"},
    {Excel_Vorlagen[2], Layout::cfix, 1, "DS80b_G_Conductor_fix"},
    {Excel_Vorlagen[3], Layout::cvar, 1, "DS80b_G_Conductor_var"},
    {Excel_Vorlagen[4], Layout::cfix, 2, "DS80b_E_Conductor_fix"},
    {Excel_Vorlagen[5], Layout::transient, 1, "DS81a_G_Conductor_fix_transient"},
    {Excel_Vorlagen[6], Layout::transient, 2, "DS81a_E_Conductor_fix_transient"},
};

const Rahmentexte kCfix{
    {"Stationäre Berechnung ohne Leiterdaten je Zeile: feste Eingaben",
     "Steady-state calculation without conductor data per row: fixed inputs"},
    {"Eine leere Wertzelle (Spalte C) wird in jeder Zeile von variable_input_result gelesen (Spalte im Hinweis).",
     "A blank value cell (column C) is read from every row of variable_input_result (column in the note)."},
    {"Eine Berechnung je Zeile ab Zeile 5; Ergebnisse in den Spalten AH bis AQ.",
     "One calculation per row from row 5 on; results in the columns AH to AQ."}};
const Rahmentexte kCvar{
    {"Stationäre Berechnung mit Leiterdaten je Zeile: feste Eingaben",
     "Steady-state calculation with conductor data per row: fixed inputs"},
    {"Eine leere Wertzelle (Spalte C) wird in jeder Zeile von variable_input_result gelesen (Spalte im Hinweis).",
     "A blank value cell (column C) is read from every row of variable_input_result (column in the note)."},
    {"Eine Berechnung je Zeile ab Zeile 5, jede mit ihrem Leiter; Ergebnisse in den Spalten BT bis CC.",
     "One calculation per row from row 5 on, each with its own conductor; results in the columns BT to CC."}};
const Rahmentexte kTransient{
    {"Transiente Berechnung (PATL und TATL nach Cigre TB 601): feste Eingaben",
     "Transient calculation (PATL and TATL by Cigre TB 601): fixed inputs"},
    {"Jede gelesene Wertzelle (Spalte C) muss einen Wert enthalten.",
     "Every value cell that is read (column C) must hold a value."},
    {"Eine Berechnung je Zeile ab Zeile 4: PATL in Spalte M, TATL je Vorlast ab Spalte N (Kopf in Zeile 2).",
     "One calculation per row from row 4 on: PATL in column M, TATL per preload from column N (heading in row 2)."}};

}  // namespace

const std::vector<Vorlage>& Vorlagen() { return kVorlagen; }

const Rahmentexte& Rahmen(Layout layout) {
    switch (layout) {
    case Layout::cfix: return kCfix;
    case Layout::cvar: return kCvar;
    default: return kTransient;
    }
}

const char* const Kennung_Beschriftung[2] = {"Datenblattkennung (nicht ändern)", "Data sheet identifier (do not change)"};
const char* const Kopf_fixed[4][2] = {
    {"Größe", "Quantity"}, {"Einheit", "Unit"}, {"Wert", "Value"}, {"Hinweis", "Note"}};
const char* const Kopf_Zeilencode[2] = {"Zeile aktiv (1); leer beendet die Liste",
                                        "Row active (1); a blank cell ends the list"};
const char* const Beispielzeile[2] = {"Beispiel", "Example"};
const char* const Leer_je_Zeile[2] = {"leer: je Zeile aus Spalte ", "blank: per row from column "};
const char* const Ergebnis_Strom[2] = {"Stromstärke", "Current"};
const char* const Ergebnis_Temperatur[2] = {"Leitertemperatur", "Conductor temperature"};

}  // namespace vorlagen
