// The progress display of the batch window and the message for a refused cell.
#include <cmath>

#include "excel/excel_batch_stat.h"
#include "excel/excel_state.h"
#include "excel/frm_excel_IO.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

void S_04_io_excel_Programmfortschritt_anzeigen(float prozent, const std::string& text1, const std::string& text2) {
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    f.Bezeichnung7.SetCaption(vb::Format(prozent, "##0.0"));
    f.Bezeichnung5.SetWidth(vb::CInt(static_cast<double>(prozent * 109.0f)));
    f.Label1.SetCaption(text1);
    f.Label2.SetCaption(text2);
}

void S_05_io_excel_Fehlermeldung_Zelle(int32_t zeile, int32_t spalte, const std::string& wert,
                                       const std::string& detail) {
    const std::string& nl = vb::vbCrLf;
    if (LangId == 1) {
        Eingabemeldung = "Es wurde in der Excel-Arbeitsmappe:" + nl + Excel_Arbeitsmappe_Pfad + nl + "im Arbeitsblatt:" +
                         nl + Excel_Arbeitsblatt_Name + nl + "keine korrekte Eingabe" + nl + "in Spalte " +
                         std::to_string(spalte) + " / Zeile " + std::to_string(zeile) + " gemacht." + nl + nl +
                         "Inkorrekter Eingabewert:" + nl + wert + nl + detail + nl +
                         "Bitte korrigieren Sie ihre Eingabe !";
        sys::MsgBox(Eingabemeldung, sys::vbCritical, "Falsche Eingabe");
    } else if (LangId == 2) {
        Eingabemeldung = "In excel work book:" + nl + Excel_Arbeitsmappe_Pfad + nl + "at worksheet:" + nl +
                         Excel_Arbeitsblatt_Name + nl + "there was an incorrect input" + nl + "in column " +
                         std::to_string(spalte) + " / row " + std::to_string(zeile) + nl + nl +
                         "Incorrect input value:" + nl + wert + nl + detail + nl + "Please correct your input !";
        sys::MsgBox(Eingabemeldung, sys::vbCritical, "Incorrect input");
    }
}
