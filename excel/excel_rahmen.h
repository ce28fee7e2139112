#pragma once
#include <cstdint>
#include <string>

// What the frames of both Excel batches share: the lock on the input window and the
// user's calculation settings kept while a batch runs, the progress refresh, the opening
// of the workbook and the stop for refused input.

// The input window's reset and set-up wait only while the batch runs; every way out
// of a batch gives them back.
struct Excel_Eingabesperre {
    Excel_Eingabesperre();
    ~Excel_Eingabesperre();
    Excel_Eingabesperre(const Excel_Eingabesperre&) = delete;
    Excel_Eingabesperre& operator=(const Excel_Eingabesperre&) = delete;
};

// The user's calculation settings that a batch's fixed_input replaces for its rows: the
// choice of the constant of gravity, the Webs AC-resistance formula and summer time, each
// with its text twin, and the constant of gravity itself. Every way out of a batch gives
// the user's back, so that later calculations, the settings window and the data sets
// never take the workbook's for the user's.
class Excel_Einstellungen_Sicherung {
public:
    Excel_Einstellungen_Sicherung();
    ~Excel_Einstellungen_Sicherung();
    Excel_Einstellungen_Sicherung(const Excel_Einstellungen_Sicherung&) = delete;
    Excel_Einstellungen_Sicherung& operator=(const Excel_Einstellungen_Sicherung&) = delete;

private:
    int16_t gravi_, formel_, wzsz_;
    std::string gravi_text_, formel_text_, wzsz_text_;
    double erdbeschleunigung_;
};

// Shows Fortschritt_Prozent, Fortschritt_Text1 and Fortschritt_Text2.
void Excel_Fortschritt_zeigen();
// Replaces Fortschritt_Text1 by the lines naming the workbook being opened, 1 %.
void Excel_Fortschritt_Oeffnen();
// Selects the sheet by name. A workbook that lacks the sheet: the central protocol names
// it (as procedure prozedur), the batch stops as for refused input and false is returned;
// nothing has been written. A workbook that did not open stops the batch the same way,
// its stop naming the file and its damage instead.
bool Excel_Blatt_waehlen_oder_stoppen(const std::string& name, const char* prozedur);
// The first steps of a batch: the progress texts emptied, the input counted as good,
// Excel started, the workbook chosen, its opening shown, the workbook opened and
// "fixed_input" selected. False when no workbook was chosen or the sheet could not be
// selected (then stopped as above).
bool Excel_Mappe_oeffnen(const char* prozedur);
// Refused input on the current sheet: the stop lines, 0 %, the workbook closed. When the
// workbook did not open (Excel_Oeffnungsfehler), a box and the stop lines name the file
// and its damage instead.
void Excel_Stopp_fehlerhafte_Eingabe();
// A sheet's rows end at a fixed last row. True when the row after it (ab_Zeile) is still
// marked active: the batch then says in its end text that those rows were not calculated.
bool Excel_Zeile_aktiv(int32_t ab_Zeile);
// That end-text line: the rows from ab_Zeile on were not calculated, a sheet holds at
// most hoechstens rows.
std::string Excel_Zeilen_nicht_berechnet(int32_t ab_Zeile, int32_t hoechstens);
// The workbook could not be saved (Excel_close has said so and let it go): the stop
// lines saying so, 0 %, the batch counted as failed.
void Excel_Stopp_nicht_gespeichert();
