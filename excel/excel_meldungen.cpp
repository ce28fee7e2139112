// The progress display of the batch window, the message for a refused cell and those
// for a workbook that could not be saved or opened.
#include <cmath>

#include "excel/excel_batch_stat.h"
#include "excel/excel_fortschritt_feld.h"
#include "excel/excel_state.h"
#include "excel/frm_excel_IO.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

void S_04_io_excel_Programmfortschritt_anzeigen(float prozent, const std::string& text1, const std::string& text2) {
    frm_excel_IO& f = ui::Default<frm_excel_IO>();
    f.Bezeichnung7.SetCaption(vb::Format(prozent, "##0.0"));
    f.Bezeichnung5.SetWidth(vb::CInt(static_cast<double>(prozent * 109.0f)));
    f.Label1.SetCaption(Excel_Text_im_Feld(f.Label1, text1));
    f.Label2.SetCaption(Excel_Text_im_Feld(f.Label2, text2));
}

namespace {

// A refused cell may hold a text of any length: the message shows its beginning.
constexpr int64_t Zelltext_hoechstens = 100;

std::string Zelltext_gekuerzt(const std::string& wert) {
    if (vb::Len(wert) <= Zelltext_hoechstens) return wert;
    return vb::Left(wert, Zelltext_hoechstens) + "…";
}

}  // namespace

void S_05_io_excel_Fehlermeldung_Zelle(int32_t zeile, int32_t spalte, const std::string& zelltext,
                                       const std::string& detail) {
    const std::string& nl = vb::vbCrLf;
    const std::string wert = Zelltext_gekuerzt(zelltext);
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

void Excel_Meldung_nicht_gespeichert(const std::string& pfad, const std::string& grund) {
    const std::string& nl = vb::vbCrLf;
    const bool deutsch = LangId == 1;
    const std::string grundzeile = grund.empty() ? "" : (deutsch ? "Grund: " : "Reason: ") + grund + "." + nl;
    if (deutsch)
        sys::MsgBox("Die Berechnungsergebnisse konnten nicht gespeichert werden in der Excel-Arbeitsmappe:" + nl + pfad +
                        nl + grundzeile + nl + "Die Arbeitsmappe wurde ohne die Ergebnisse geschlossen.",
                    sys::vbCritical, "Speichern fehlgeschlagen");
    else
        sys::MsgBox("The results could not be saved in the excel workbook:" + nl + pfad + nl + grundzeile + nl +
                        "The workbook was closed without the results.",
                    sys::vbCritical, "Saving failed");
}

namespace {

// The reason lines by the shell's code (German, English; unused places nullptr);
// another code gives its number.
struct Oeffnen_Grund {
    int ergebnis;
    const char* de[3];
    const char* en[3];
};
constexpr Oeffnen_Grund Oeffnen_Gruende[] = {
    {2, {"Datei wurde nicht gefunden."}, {"file was not found."}},
    {3, {"Pfad wurde nicht gefunden."}, {"path not found."}},
    {31,
     {"ist nicht mit einer Anwendung verknüpft.", "Zum Öffnen der Arbeitsmappe ist die Installation",
      "eines Tabellenkalkulationsprogrammes (bspw. Excel) auf ihrem PC erforderlich."},
     {"is not associated with an application.", "Please install a spreadsheet program", "like Excel on your PC."}},
};

}  // namespace

void Excel_Meldung_nicht_geoeffnet(const std::string& pfad, int ergebnis) {
    if (LangId != 1 && LangId != 2) return;
    const bool deutsch = LangId == 1;
    const std::string& nl = vb::vbCrLf;
    std::string text = pfad + nl;
    const Oeffnen_Grund* grund = nullptr;
    for (const Oeffnen_Grund& g : Oeffnen_Gruende)
        if (g.ergebnis == ergebnis) grund = &g;
    if (grund) {
        for (const char* z : deutsch ? grund->de : grund->en)
            if (z) text += std::string(z) + nl;
    } else {
        text += (deutsch ? "Fehlernummer = " : "Error number = ") + std::to_string(ergebnis) + nl;
    }
    sys::MsgBox(text, sys::vbCritical, deutsch ? "Fehlermeldung" : "Error");
}
