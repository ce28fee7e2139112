#include "database/datenbank_befehle.h"

#include <optional>
#include <string>

#include "database/datenbank_zustand.h"
#include "database/daten_speichern.h"
#include "database/datensatz_format.h"
#include "database/frm_db_new.h"
#include "database/frm_db_open.h"
#include "database/frm_db_save.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

constexpr const char* kFilter_de = "mdb-Dateien (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*";
constexpr const char* kFilter_en_oeffnen = "mdb-Dateien (*.mdb)|*.mdb|All files (*.*)|*.*";
constexpr const char* kFilter_en_neu = "mdb - files (*.mdb)|*.mdb|all files (*.*)|*.*";

// The file dialog of a data-set command; nullopt when the user cancels.
std::optional<std::string> Datei_waehlen(bool speichern, const char* titel_de, const char* titel_en,
                                         const char* filter_en, const std::string& ordner,
                                         const std::string& name) {
    sys::FileDialogRequest a;
    a.save = speichern;
    a.title = LangId == 1 ? titel_de : titel_en;
    a.filter = LangId == 1 ? kFilter_de : filter_en;
    a.filterIndex = 1;
    a.defaultExt = "mdb";
    a.flags = sys::cdlOFNHideReadOnly;  // no overwrite prompt: choosing a file replaces nothing
    a.initDir = ordner;
    a.fileName = name;
    return sys::Ui().FileDialog(a);
}

}  // namespace

void Datenbank_oeffnen_Befehl() {
    const auto datei = Datei_waehlen(false, "Datenbank (Access-Format) oeffnen ...", "Open database (Access format) ...",
                                     kFilter_en_oeffnen, Datenordner, "*.mdb");
    if (!datei) return;
    Datenbankpfad_oeffnen = *datei;
    Worstcase_Merker = vbFalse;
    sys::Ui().SetMousePointer(sys::vbHourglass);
    ui::Default<frm_db_open>().Show(ui::vbModal);
}

void In_bestehender_Datenbank_speichern_Befehl() {
    const auto datei =
        Datei_waehlen(true, "Speichern in bestehender Datenbank (Access-Format) ...",
                      "Save in existing database (Access-format) ...", kFilter_de, Berechnungsdaten, Berechnungsdaten);
    if (!datei) return;
    Datenbankpfad_speichern = *datei;
    sys::Ui().SetMousePointer(sys::vbHourglass);
    ui::Default<frm_db_save>().Show(ui::vbModal);
}

void In_neuer_Datenbank_speichern_Befehl() {
    const auto datei = Datei_waehlen(true, "Speichern in neuer Datenbank (Access-Format)",
                                     "Save in new database (Access format)", kFilter_en_neu,
                                     Berechnungsdaten_Verzeichnis, "*.mdb");
    if (!datei) return;
    Datenbankpfad_neu = *datei;
    ui::Default<frm_db_new>().Show(ui::vbModal);
}

void Schnellzugriff_auswaehlen_Befehl() {
    Worstcase_Merker = vbTrue;
    // Loading opens the table; a load that found no row closed the dialog again.
    ui::ShowDefault<frm_db_open>(ui::vbModal);
}

bool Schnellzugriff_speichern_Befehl() {
    bool gespeichert = false;
    try {
        Datenbankpfad_speichern = worstcasedaten;
        DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(worstcasedaten);
        Tabellenname = "worst_cases";
        DAO_Recordset = DAO_Database.OpenRecordset(Tabellenname);
        if (DAO_Recordset.Fields().Count() < kMindestfelder_Berechnungstabelle)
            Version20_Meldung_zeigen();
        else
            gespeichert = Datensatz_anhaengen("Form1", "command2_click");
    } catch (const vb::VbError& e) {
        Datenbank_Fehlerbehandlung(e, "Form1", "command2_click");
    }
    if (!DAO_Database.IsNothing()) DAO_Database.Close();  // and its recordset
    sys::Ui().SetMousePointer(sys::vbArrow);
    if (gespeichert) {
        Eingabemeldung = LangId == 1 ? "Datensatz wurde in Schnellzugriff-Tabelle abgelegt!\r\n"
                                     : "Data were save in Quick-Access-Table!\r\n";
        sys::MsgBox(Eingabemeldung, sys::vbInformation, LangId == 1 ? "Speichern des Datensatzes" : "Saving data");
    }
    return gespeichert;
}
