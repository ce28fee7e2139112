#pragma once
// The rows of the transient batch on every core. The engines keep their state in globals
// and function statics, so each worker is a process forked from this one when the rows
// are about to be calculated: it inherits that state as it stands, calculates the rows
// handed to it one at a time and sends their texts back over a pipe. This process alone
// reads and writes the workbook, shows the progress and every message; the results are
// taken in row order, so the workbook, the progress and the messages are those of the
// one-core run.
#include <chrono>
#include <cstdint>
#include <functional>

#include "excel/excel_transient.h"

// How many worker processes a batch may use: KYT_BATCH_WORKERS when it holds a whole
// number of at least 1, otherwise the cores this process may run on.
int Excel_trans_Arbeiter_verfuegbar();
// How many workers a batch of n rows runs on: never more than it has rows.
int Excel_trans_Arbeiterzahl(int32_t n);

// Test hook: runs in a worker as it starts (i = 0) and just before it calculates row i
// (1 = first data row).
extern void (*Excel_trans_Arbeiter_vor_Zeile)(int32_t i);

// How long a worker with a row in hand may send nothing before it counts as dead: far
// above the slowest row of a full workbook (twenty preloads, an hour each), which takes
// well under a second. Tests shorten it.
inline constexpr std::chrono::milliseconds Excel_trans_Arbeiter_Frist_Vorgabe{60000};
extern std::chrono::milliseconds Excel_trans_Arbeiter_Frist;

enum class Excel_trans_Parallel {
    Nicht,        // one core (or no worker could be started): the caller runs the rows itself
    Fertig,       // every row done
    Abgebrochen,  // the user aborted; Excel is closed
    Gestoppt,     // cell mode: a row's input was refused or the workbook closed under a row
};

// Array mode: rows 1 to n of Excel_trans_Eingabe into Excel_trans_Ergebnis, the progress
// after each row in row order.
Excel_trans_Parallel Excel_trans_Array_parallel(int32_t n, Excel_trans_Fortschritt& fortschritt);

// Cell mode: lesen(i) reads row i at Excel_Datenzeile into the global state (and refuses
// it as the one-core run does); each row's texts are written in row order.
Excel_trans_Parallel Excel_trans_Zelle_parallel(int32_t n, Excel_trans_Fortschritt& fortschritt,
                                                const std::function<void(int32_t i)>& lesen);
