// The result area of a transient workbook: the preload headers in row 2 and the block
// M4 to AG2003, emptied before a run and, in array mode, written in one assignment.
#include "excel/excel_state.h"
#include "excel/excel_transient.h"
#include "excel/excel_verbindung.h"
#include "platform/vb/vb.h"

namespace {

// Writes werte in one assignment to the block whose top-left cell is the first result row in the
// result column, sized Excel_trans_Zeilen by Excel_trans_Spalten. werte must have exactly those
// dimensions.
void Block_zuweisen(const xlsx::Array2D& werte) {
    Excel_Arbeitsblatt.Cells(Excel_trans_erste_Zeile, Excel_trans_Ergebnisspalte)
        .Resize(Excel_trans_Zeilen, Excel_trans_Spalten)
        .Values(werte);
}

}  // namespace

// Memory is cleared before the sheet check, so the inputs and result texts of every row are
// emptied even when no worksheet is set and the error is thrown.
void S_1033_io_excel_Ausgabe_Array_loeschen_transient() {
    for (int32_t i = 1; i <= Excel_trans_Zeilen; ++i) {
        for (int32_t j = 1; j <= 8; ++j) Excel_trans_Eingabe(j, i) = 0;
        for (int32_t j = 1; j <= Excel_trans_Spalten; ++j) Excel_trans_Ergebnis(j, i).clear();
    }
    if (Excel_Arbeitsblatt.IsNothing()) throw vb::VbError(vb::errObjectNotSet);
    Block_zuweisen(xlsx::Array2D(Excel_trans_Zeilen, Excel_trans_Spalten));
}

void Excel_trans_Block_schreiben() {
    if (Excel_Arbeitsblatt.IsNothing()) throw vb::VbError(vb::errObjectNotSet);
    xlsx::Array2D werte(Excel_trans_Zeilen, Excel_trans_Spalten);
    // Results are indexed (column, row) but the array (row, column); a row without text stays an
    // empty cell.
    for (int32_t i = 1; i <= Excel_trans_Zeilen; ++i)
        for (int32_t j = 1; j <= Excel_trans_Spalten; ++j)
            if (!Excel_trans_Ergebnis(j, i).empty())
                werte(i, j) = Excel_Schreibwert(xlsx::Value(Excel_trans_Ergebnis(j, i)));
    Block_zuweisen(werte);
}

void Excel_trans_Ergebnisbereich_vorbereiten() {
    // All 20 header cells are blanked before the preload headers are rewritten. With 3 preloads,
    // offsets 4 to 20 keep no header from a longer earlier list.
    for (int32_t k = 1; k <= 20; ++k) Excel_Zelle_schreiben(2, Excel_trans_Ergebnisspalte + k, xlsx::Value());
    S_1033_io_excel_Ausgabe_Array_loeschen_transient();
    for (int16_t k = 1; k <= Excel_trans_PATL_Anzahl; ++k)
        Excel_Zelle_schreiben(2, Excel_trans_Ergebnisspalte + k, xlsx::Value(Excel_trans_Kopftext(Excel_trans_PATL_Prozent(k))));
}
