// The help menu's documents: PDF files in the program's folder, handed to the
// desktop's opener. The documents themselves are not part of the program.
#include <string>
#include <vector>

#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/program_start_refusal.h"
#include "platform/system/system.h"
#include "platform/system/ui_service.h"

namespace {

// Maps the opener's result to message lines: 2 is file not found, 3 path not found and 31 no
// application for the file type. Any other value yields the empty list, which the caller replaces
// by a line with the number. The lists are static, so the returned reference stays valid.
const std::vector<const char*>& Fehlerzeilen(int ergebnis, bool deutsch) {
    static const std::vector<const char*> nicht_gefunden_de{"Datei wurde nicht gefunden."};
    static const std::vector<const char*> nicht_gefunden_en{"file was not found."};
    static const std::vector<const char*> pfad_de{"Pfad wurde nicht gefunden."};
    static const std::vector<const char*> pfad_en{"path not found."};
    static const std::vector<const char*> keine_anwendung_de{
        "ist nicht mit einer Anwendung verknüpft.", "Zum Lesen dieses Dokumentes ist die Installation",
        "eines PDF-Leseprogrammes auf ihrem PC erforderlich.", "(bspw. Adobe Reader) ."};
    static const std::vector<const char*> keine_anwendung_en{
        "is not associated with an application.", "Please install a PDF-Document Reader",
        "like Adobe Reader on your PC."};
    static const std::vector<const char*> keine;
    switch (ergebnis) {
        case 2: return deutsch ? nicht_gefunden_de : nicht_gefunden_en;
        case 3: return deutsch ? pfad_de : pfad_en;
        case 31: return deutsch ? keine_anwendung_de : keine_anwendung_en;
        default: return keine;
    }
}

}  // namespace

// Builds the path from the program folder and the active language's document name, and leaves it
// in pfad, the caller's global. With LangId neither 1 nor 2, pfad keeps its previous value, and
// that value is what gets opened.
void form_main::Hilfedokument_oeffnen(const std::string& name_de, const std::string& name_en, std::string& pfad) {
    if (LangId == 1) {
        pfad = sys::AppPath() + "/" + name_de;
    } else if (LangId == 2) {
        pfad = sys::AppPath() + "/" + name_en;
    }
    whole_file::Result verweigert;
    const int ergebnis = sys::ShellOpen(pfad, verweigert);
    // Results above 32, and 0, count as success. A refused program start is reported by
    // Programmstart_verweigert_melden instead of by the list below.
    if (ergebnis > 32 || ergebnis == 0) return;
    if (Programmstart_verweigert_melden(pfad, verweigert)) return;
    if (LangId != 1 && LangId != 2) return;
    const bool deutsch = LangId == 1;
    Meldungstext = pfad + "\r\n";
    const std::vector<const char*>& zeilen = Fehlerzeilen(ergebnis, deutsch);
    if (zeilen.empty()) {
        // For example, result 5 in English gives the path and then "Error(retval) number = 5".
        Meldungstext += (deutsch ? "Fehlernumer(retval) = " : "Error(retval) number = ") + std::to_string(ergebnis) +
                        "\r\n";
    } else {
        for (const char* z : zeilen) Meldungstext += std::string(z) + "\r\n";
    }
    sys::MsgBox(Meldungstext, sys::vbCritical + sys::vbOKOnly, deutsch ? "Fehlermeldung" : "Error");
}

// Each help-menu handler passes its document's two names and the global that keeps the path last
// opened.
void form_main::muserbook_Click() {
    Hilfedokument_oeffnen(Benutzerhandbuch_PDF_de, Benutzerhandbuch_PDF_en, Handbuch_Pfad);
}

void form_main::mquicktutorial_Click() {
    Hilfedokument_oeffnen(Kurzanleitung_PDF_de, Kurzanleitung_PDF_en, Kurzanleitung_Pfad);
}

void form_main::mshortdescription_Click() {
    Hilfedokument_oeffnen(Kurzbeschreibung_PDF_de, Kurzbeschreibung_PDF_en, Kurzbeschreibung_Pfad);
}
