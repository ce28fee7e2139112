#pragma once
// Reading and checking one parameter cell of a steady workbook, on "fixed_input"
// (column C) or in a row of "variable_input_result".
#include <cstdint>
#include <string>

#include "excel/excel_parameter.h"

enum class Excel_Blatt { Fix, Zeile };

// Reads the parameter's cell into its text twin and, when accepted, its value. A blank
// cell on "fixed_input" marks the parameter as read per row (a conductor row only with
// conductor data per row); everywhere else it is refused. A refused cell gets the cell
// message, its value is cleared and Eingabe_ok becomes False. True when accepted.
bool Excel_Parameter_lesen(const Excel_Parameter& p, Excel_Blatt blatt, bool cvar);

// Refuses the current cell (Excel_Zeile, Excel_Spalte): the cell message with the text
// and Meldungstext_Excel, Eingabe_ok False.
void Excel_Zelle_ablehnen(const std::string& text);

// Reads the current cell's text.
std::string Excel_Zelltext_lesen(int32_t zeile, int32_t spalte);

// The detail lines of a value outside the physical range of m, in the language LangId:
// the maximum's line in Meldungstext, both lines in Meldungstext_Excel.
void Excel_Physik_Detail(const Physik_Meldung& m);
