// The choice of the calculation workbook: the file dialog of the main window; the
// template workbooks of the program data folder are refused and the dialog reopens.
#include <filesystem>

#include "excel/excel_batch_stat.h"
#include "excel/excel_state.h"
#include "excel/excel_vorlagen.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

// One spelling per file: links, "..", doubled separators and relative paths resolved;
// letter case ignored, so a template typed in capitals is still found.
std::string Vergleichspfad(const std::string& pfad) {
    std::error_code fehler;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(pfad, fehler), fehler);
    return vb::LCase(p.string());
}

std::string Ablehnungstext(const char* vorlage) {
    const std::string nl = vb::vbCrLf;
    if (LangId == 1)
        return std::string("Der Name ") + vorlage + " ist in diesem Verzeichnis" + nl +
               "fest definiert. Es darf keine weitere Excel-Arbeitsmappe " + nl + "diesen Namens angelegt werden ! " +
               nl + "Bitte korrigieren Sie ihre Eingabe !" + nl;
    return "The file name:" + nl + vorlage + nl + "is used in this directory." + nl +
           "You are not allowed to create another" + nl + "excel workbook with this name ! " + nl +
           "Please correct your input !" + nl;
}

}  // namespace

void S_01_io_excel_arbeitsmappe_auswaehlen() {
    Fehler_Aktion = 0;
    for (;;) {
        sys::FileDialogRequest anfrage;
        anfrage.title = LangId == 1 ? "Auswahl Excel-Arbeitsmappe Berechnung ..." : "Select excel calculation workbook ...";
        anfrage.filter = LangId == 1 ? "Excel-Dateien (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*"
                                     : "Excel files (*.xlsx)|*.xlsx|All files (*.*)|*.*";
        anfrage.initDir = Berechnungsdaten_Verzeichnis;
        anfrage.filterIndex = 1;
        anfrage.defaultExt = "xlsx";
        anfrage.flags = sys::cdlOFNHideReadOnly;
        anfrage.fileName = "*.xlsx";
        const std::optional<std::string> gewaehlt = sys::Ui().FileDialog(anfrage);
        if (!gewaehlt) {
            Fehler_Modul = "MODUL02EXCEL";
            Fehler_Prozedur = "S_01_io_excel_arbeitsmappe_auswaehlen";
            Fehler_Aktion = 30;
            return;
        }
        const std::string pfad = Vergleichspfad(*gewaehlt);
        bool vorlage = false;
        for (const char* name : Excel_Vorlagen) {
            if (pfad == Vergleichspfad((std::filesystem::path(Datenordner) / name).string())) {
                Meldungstext = Ablehnungstext(name);
                sys::MsgBox(Meldungstext, sys::vbOKOnly);
                vorlage = true;
            }
        }
        if (!vorlage) {
            Excel_Arbeitsmappe_Pfad = *gewaehlt;
            return;
        }
    }
}
