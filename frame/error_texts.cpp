#include "frame/error_texts.h"

#include "platform/system/ui_service.h"

namespace {

using sys::vbCritical;
using sys::vbExclamation;

#define CRLF "\r\n"

const Fehlermeldung kMeldungen[] = {
    {5,
     "Funktionsaufruf unzulässig " CRLF
     "Evtl. liegt ein Eingabe-Zahlenwert ausserhalb des Zahlenbereiches" CRLF
     " für welchen die Berechnung durchgeführt werden kann." CRLF
     "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten" CRLF
     "oder starten Sie das Programm bitte neu !" CRLF
     "Tritt dieser Fehler häufig auf" CRLF
     "setzen Sie sich bitte mit dem Entwickler" CRLF
     "in Verbindung" CRLF,
     "Error function call " CRLF
     "Probably an input data is outside" CRLF
     "the suitable range of numbers " CRLF
     "for the computation" CRLF
     "Please check and eventually modify the input data or" CRLF
     "or shut down program ans start new" CRLF
     "If this occures more often" CRLF
     "then please contact the developer" CRLF,
     0, nullptr, nullptr, 30},
    {9,
     "Die ausgewählte Excel-Arbeitsmappe" CRLF
     "enthält kein Arbeitsblatt mit Namen:" CRLF CRLF
     "   {B}" CRLF CRLF
     "Bitte wählen Sie eine formatgültige Arbeitsmappe aus!" CRLF,
     "The selected excel-file" CRLF
     "is not containing a excel worksheet named:" CRLF CRLF
     "   {B}" CRLF CRLF
     "Please select a excel worksheet with valid format!" CRLF,
     vbCritical, " Fehler aufgetreten", nullptr, 30},
    {53,
     "Für das aufzufrufende Programm wurde bisher kein Pfad festgelegt." CRLF
     "Sie müssen zunächst einen Pfad im Menü festlegen !" CRLF
     " " CRLF
     " oder :" CRLF
     " " CRLF
     "Unter dem festgelegten Pfad befindet sich " CRLF
     "kein entsprechendes Programm mehr." CRLF
     "Legen Sie bitte den Pfad neu fest !" CRLF,
     "Under the defined path there is no" CRLF
     "extern program to start !" CRLF
     "Define the program path before extern program starts !" CRLF,
     vbExclamation, " Fehler bei Programmstart...", "Error extern program start...", 30},
    {55,
     " Datei bereits von anderer Anwendung geoeffnet." CRLF
     "Schliessen Sie diese Anwendung " CRLF
     "und versuchen Sie erneut." CRLF,
     " File is already opened by another application. " CRLF
     "Close this application " CRLF
     "and try again." CRLF,
     0, nullptr, nullptr, 30},
    {70,
     "Zugriff auf Datei wurde verweigert !" CRLF
     "Die Datei wird möglicherweise bereits " CRLF
     "von einem anderem Programm benutzt." CRLF
     "{P} wird beendet !" CRLF
     "Schliessen Sie die Datei im aufrufenden Programm." CRLF
     "oder das aufrufende Programm." CRLF
     "Starten Sie anschließend {P} erneut." CRLF,
     "The access to this file is denied !" CRLF
     "The file is probably already used from another aplication. " CRLF
     "{P} will be closed !" CRLF
     "Close the file at the other application" CRLF
     "or, better, close the whole application." CRLF
     "After this, restart {P}" CRLF
     "to continue your work !" CRLF,
     0, nullptr, nullptr, 40},
    {76,
     "Seil-Datei wurde nicht gefunden. " CRLF
     "Kontrollieren Sie den Pfad im Programm-Menue und legen Sie ihn neu fest! ",
     "The requested file was not found!" CRLF
     "Control and correct path and file name and start a new request!",
     0, nullptr, nullptr, 30},
    {339,
     "Fehlende oder nicht registrierte Windows-Bibliothek:" CRLF
     "{D}" CRLF
     "Bitte Vorhandensein in Ordner C:\\Windows\\SysWOW64" CRLF
     "sowie korrekte Registrierung checken.",
     "Missing or unregistered component:" CRLF
     "{D}" CRLF
     " Please check correct registration within C:\\Windows\\SysWOW64.",
     vbCritical, "Fehlende Komponente", nullptr, 40},
    {3008,
     "Die ausgewählte Tabelle ist bereits exclusiv" CRLF
     "durch einen anderen Benutzer bzw. ein anderes Programm geöffnet !" CRLF
     "Bitte schliessen Sie das Programm, welches die Tabelle" CRLF
     "und starten Sie das vorliegende Programm erneut !",
     "The selcected table is already opened exclusively" CRLF
     "from another application !" CRLF
     "Please close both applications" CRLF
     "and start once more !",
     0, nullptr, nullptr, 40},
    {3010,
     " Eine Tabelle mit diesem Namen ist bereits in der Datenbank  " CRLF
     " vorhanden. Bitte geben Sie einen anderen Tabellennamen ein" CRLF
     " oder wählen Sie 'Speichern in ...bestehender Tabelle'  " CRLF,
     " A table with this name already exists in this database ! " CRLF
     " Please define a new table name" CRLF
     " or select 'Save in ...existing table'  " CRLF,
     0, nullptr, nullptr, 30},
    {3024,
     "Die ausgewählte Datenbank existiert" CRLF
     "in diesem Verzeichnis nicht.! " CRLF
     "Wählen Sie 'Speichern in neuer Datenbank'" CRLF
     "oder schauen Sie in einem anderen Verzeichnis nach.! " CRLF,
     "The selected database did not exists" CRLF
     "in this path ! " CRLF
     "Select  'Save in new database'" CRLF
     "or search in another directory path ! " CRLF,
     0, nullptr, nullptr, 30},
    {3043,
     "Unter dem mit Menüpunkt <Einstellungen / Pfad der Seildatenbank-/ der Berechnungsdaten-Tabellen / "
     "oder der Schnellzugriff-Tabelle festlegen> eingestellten Pfad befindet sich keine entsprechende Datei. "
     "Sie müssen diesen Pfad nun mittels des genannten Menüpunktes neu festlegen und das Programm neu starten !",
     "The requested file cannot be found under the selected path Please chose another path which contains "
     "the file. After this, restart {P}" CRLF
     "to continue your work !" CRLF,
     0, nullptr, nullptr, 30},
    {3045,
     "Datei / Dateiname wird in anderer Sitzung bereits verwendet." CRLF
     "Bitte beenden Sie zunächst diese Sitzung ! " CRLF,
     "Data file / Data filename is already used in another session." CRLF
     "Please end this session first ! " CRLF,
     0, nullptr, nullptr, 30},
    {3051,
     "Das Programm kann die Datei " CRLF
     " nicht öffnen, in sie schreiben oder löschen." CRLF
     "Sie haben entweder keine Schreibberechtigung  für diese Datei" CRLF
     " oder die Datei wurde bereits von einem anderen Benutzer exklusiv geöffnet." CRLF,
     "The file " CRLF
     "cannot be opened, written or deleted." CRLF
     "You either do not have write permission for this file" CRLF
     "or the file has already been opened exclusively by another user.." CRLF,
     0, nullptr, nullptr, 30},
    {3204,
     "Eine Datenbank diesen Namens ist in" CRLF
     "diesem Verzeichnis bereits vorhanden." CRLF
     "Wechseln Sie Namen oder Verzeichnis!" CRLF,
     "A database with this name already" CRLF
     "exists in this path." CRLF
     "Change name or path!" CRLF,
     0, nullptr, nullptr, 30},
    {3356,
     "Die Access-Seildatenbank ist bereits exclusiv geoeffnet und somit für einen weiteren Datenzugriff "
     "gesperrt Schliessen Sie das Programm, welches die Datenbank blockiert ( z.B. MS Access oder ein "
     "weiterer Aufruf des vorliegenden Programmes) und starten Sie das vorliegende Programm erneut !",
     "The file or database is already opened exclusively from another application. {P} will be closed !" CRLF
     "Close the file or database at the other application" CRLF
     "or, better, close the whole application." CRLF
     "After this, restart {P}" CRLF
     "to continue your work !" CRLF,
     0, nullptr, nullptr, 40},
    {26469,
     "Keine Datensätze in geoeffneter Tabelle vorhanden !" CRLF,
     "No suitable data records found in this table or database !" CRLF,
     0, nullptr, nullptr, 30},
};

const Fehlermeldung kAllgemein = {
    0,
    "Unbehandelter Fehler {N} bei Zeile {Z} aufgetreten." CRLF
    "{D}" CRLF
    "Tritt dieser Fehler häufig auf" CRLF
    "und ist dieser nicht auf fehlende" CRLF
    "oder fehlerhafte Eingabedaten zurückzuführen" CRLF
    "setzen Sie sich bitte mit uns" CRLF
    "mit Beschreibung des Fehlers" CRLF
    "in Verbindung" CRLF
    "Bitte Programm schließen und neu starten" CRLF,
    "Error {N} at row {Z} occured." CRLF
    "{E}"
    "Please shut down program and start new" CRLF
    "If this occures more often" CRLF
    "then please contact the developer",
    vbCritical, "Unbehandelter Fehler", "Unhandled error", 30};

#undef CRLF

}  // namespace

const Fehlermeldung* Fehlermeldung_suchen(int32_t nummer) {
    // Numbers that share a text with another one.
    if (nummer == 6 || nummer == 11) nummer = 5;
    if (nummer == 3044) nummer = 3043;
    for (const auto& m : kMeldungen) {
        if (m.nummer == nummer) return &m;
    }
    return nullptr;
}

const Fehlermeldung& Fehlermeldung_allgemein() { return kAllgemein; }
