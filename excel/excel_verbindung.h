#pragma once
// The primitives through which every Excel batch reaches its workbook: attach or start
// the application, open the workbook, select a sheet, read and write one cell, close.
// They act on the connection state of excel_state.h.
#include <cstdint>
#include <string>

#include "platform/xlsx/xlsx.h"

void Excel_start();
// False when the file cannot be opened; the workbook is then unset, never the
// workbook of an earlier batch.
bool Excel_Arbeitsmappe_oeffnen(const std::string& pfad);
// Why the last Excel_Arbeitsmappe_oeffnen found no workbook: the file and its damage;
// nullptr when it found one, or when no application was there to open it.
const xlsx::OpenError* Excel_Oeffnungsfehler();
// False when the workbook has no sheet of that name (or no workbook is open); the
// sheet is then unset, so no later read or write reaches another sheet.
bool Excel_Arbeitsblatt_waehlen(const std::string& name);
// Writes the value; a failure changes nothing and is not reported. A text that is a
// number in the user's locale is stored as that number, as the spreadsheet program
// does with a text entered into a cell; other texts stay texts.
void Excel_Zelle_schreiben(int32_t zeile, int32_t spalte, const xlsx::Value& wert);
// The value a cell receives for that written value (a number text becomes the number).
xlsx::Value Excel_Schreibwert(const xlsx::Value& wert);
// The cell's value; raises 91 without a sheet and the layer's errors after a close.
xlsx::Value Excel_Zelle_lesen(int32_t zeile, int32_t spalte);

// A cell value as the batches read it: empty text for an empty cell, a number in the
// user's locale (shortest text of the value), a text unchanged, a truth value as
// "True" / "False", an error value as its code.
std::string Excel_Zelltext(const xlsx::Value& wert);
