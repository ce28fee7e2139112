// The data-set commands of the short-circuit window: open a database, save into an
// existing or a new one, choose from and save into the standard-case table.
#include <filesystem>
#include <optional>
#include <string>

#include "database/datenbank_zustand.h"
#include "frame/mod01.h"
#include "frame/standard_case_path.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_db_open.h"
#include "shortcircuit/ks_db_save.h"
#include "shortcircuit/ks_fehlermeldung.h"
#include "shortcircuit/ks_form1.h"

using namespace ksfehler;

namespace {

// Each filter is pairs of description and pattern separated by "|"; the dialog starts on the first
// pair because Datei_waehlen sets filterIndex to 1.
constexpr const char* kFilter_de = "mdb-Dateien (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*";
constexpr const char* kFilter_en = "mdb - files (*.mdb)|*.mdb|all files (*.*)|*.*";

// The window's file dialog; Cancel raises 32755 as the common dialog does.
std::string Datei_waehlen(bool speichern, const std::string& titel, const char* filter, const std::string& ordner,
                          const std::string& name) {
    sys::FileDialogRequest a;
    a.save = speichern;
    a.title = titel;
    a.filter = filter;
    a.filterIndex = 1;
    a.defaultExt = "mdb";
    a.flags = sys::cdlOFNHideReadOnly;
    a.initDir = ordner;
    a.fileName = name;
    // An empty result means the user cancelled. Raising 32755 sends Cancel into each caller's
    // catch like any other error, so the form that would follow is never shown.
    const std::optional<std::string> datei = sys::Ui().FileDialog(a);
    if (!datei) vb::RaiseError(32755);
    return *datei;
}

// Which of the program's own databases in the data folder a path names: 1 stcas.mdb,
// 2 worstcas.mdb, 3 st_cases.mdb, 0 none.
int Reservierter_Name(const std::string& pfad) {
    namespace fs = std::filesystem;
    // Both paths are normalized lexically and lowercased before comparing, so a path such as
    // "...\.\STCAS.MDB" in the data folder matches. No file-system lookup is made, so a link or a
    // differently spelled relative path does not match.
    const std::string gewaehlt = vb::LCase(fs::path(pfad).lexically_normal().string());
    const char* const namen[] = {"stcas.mdb", "worstcas.mdb", "st_cases.mdb"};
    for (int i = 0; i < 3; ++i) {
        const std::string fest = vb::LCase((fs::path(Datenordner) / namen[i]).lexically_normal().string());
        // The first name in the list yields 1, which keeps 0 free for "not reserved".
        if (gewaehlt == fest) return i + 1;
    }
    return 0;
}

}  // namespace

void KS_Form1::mOeffnendatenbank_Click() {
    try {
        // Cancel raises 32755 before the hourglass is set or form 4 is shown. The catch hands it
        // to KS_Lokale_Fehlermeldung with the handling set Alle.
        Datenbankpfad_oeffnen = Datei_waehlen(false, "Datenbank (Access-Format) oeffnen ...", kFilter_de, "", "*.mdb");
        sys::Ui().SetMousePointer(sys::vbHourglass);
        ui::ShowDefault<Ks_Form4>(ui::vbModal);
    } catch (const vb::VbError& e) {
        KS_Lokale_Fehlermeldung(" Fehler in Funktion Form1_mDateioeffnen_mdb_click", e, 1, Alle,
                                {{364, {}, false, true}});
    }
}

void KS_Form1::mbestehendeDatenbank_Click() {
    try {
        Datenbankpfad_speichern = Datei_waehlen(true, "Speichern in bestehender Datenbank (Access-Format) ...",
                                                kFilter_de, Berechnungsdaten, Berechnungsdaten);
        sys::Ui().SetMousePointer(sys::vbHourglass);
        ui::ShowDefault<Ks_Form3>(ui::vbModal);
    } catch (const vb::VbError& e) {
        KS_Lokale_Fehlermeldung(" Fehler in Funktion Form1_Dateispeichern_mdb", e, 1, Alle);
    }
}

void KS_Form1::mneueDatenbank_Click() {
    try {
        // The dialog is shown again until the chosen path is not a reserved database. Cancel
        // leaves the loop only through the raised error.
        for (;;) {
            const std::string pfad =
                Datei_waehlen(true,
                              LangId == 2 ? "Save in new database (Access format)"
                                          : "Speichern in neuer Datenbank (Access-Format)",
                              LangId == 2 ? kFilter_en : kFilter_de, Berechnungsdaten_Verzeichnis, "*.mdb");
            const int reserviert = Reservierter_Name(pfad);
            if (reserviert == 0) {
                Datenbankpfad_neu = pfad;
                break;
            }
            // Choosing st_cases.mdb (3) reopens the dialog silently. stcas.mdb (1) and
            // worstcas.mdb (2) first get a message saying the name is fixed.
            if (reserviert != 3) {
                Meldungstext = reserviert == 1 ? "Der Name stcas.mdb ist in diesem Verzeichnis\r\n"
                                               : "Der Name worstcas.mdb ist in diesem Verzeichnis\r\n";
                Meldungstext += "fest definiert. Es darf keine weitere Datenbank \r\n";
                Meldungstext += "diesen Namens angelegt werden ! \r\n";
                Meldungstext += "Bitte korrigieren Sie ihre Eingabe !\r\n";
                sys::MsgBox(Meldungstext, sys::vbOKOnly, "");
            }
        }
        sys::Ui().SetMousePointer(sys::vbHourglass);
        ui::ShowDefault<Ks_Form8>(ui::vbModal);
    } catch (const vb::VbError& e) {
        // Only cases 11, 32755 and the default are named here, while the open and save commands
        // pass Alle.
        KS_Lokale_Fehlermeldung(" Fehler in Funktion Form1_mneueDatenbank_Click", e, 1, Fall11 | Fall32755 | Vorgabe,
                                {{364, {}, false, true}});
    }
}

void KS_Form1::Befehl5_Click() {
    // The standard-case flag is set before form 4 opens modally. The arrow pointer returns only
    // after that form closes.
    Standardfall_Merker = vbTrue;
    ui::ShowDefault<Ks_Form4>(ui::vbModal);
    sys::Ui().SetMousePointer(sys::vbArrow);
}

void KS_Form1::Command2_Click() {
    // schritt holds the last stage reached, from 1 to 5, and goes to the error report. For
    // example, a failure to open the st_cases table reports 3.
    int schritt = 1;
    try {
        sys::Ui().SetMousePointer(sys::vbHourglass);
        Datenbankpfad_speichern = Standardfalldaten;
        schritt = 2;
        KS_Datenbank = dao::DBEngine.Workspaces(0).OpenDatabase(Datenbankpfad_speichern);
        Datenbank_offen_Merker = true;
        schritt = 3;
        Tabellenname = "st_cases";
        KS_Recordset = KS_Datenbank.OpenRecordset(Tabellenname);
        schritt = 4;
        KS_Zeile_anhaengen(KS_Recordset);
        schritt = 5;
        // The database is closed on success as well, before any message appears.
        KS_Datenbank_schliessen();
    } catch (const vb::VbError& e) {
        // Nothing stays open, and no success is reported for a row not written.
        KS_Datenbank_schliessen();
        KS_Lokale_Fehlermeldung(nullptr, e, schritt, Vorgabe);
        return;
    }
    // This is reached only after all five steps finish, because the error path has already
    // returned.
    Eingabemeldung = "Datensatz wurde in Standardfall-Datenbank\r\nin Tabelle:  st_cases  abgelegt!\r\n";
    sys::MsgBox(Eingabemeldung, sys::vbInformation + sys::vbOKOnly, "Speichern des Datensatzes");
    sys::Ui().SetMousePointer(sys::vbArrow);
}
