// The central error protocol: every number it knows, in both languages, with its
// box (text, icon, title) and action code; the silent numbers; the 380 counter.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "excel/excel_close.h"
#include "excel/excel_state.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/dao/dao_errors.h"
#include "platform/system/ui_service.h"

namespace {

// Message texts in the notation of the protocol's table: NL is a line break; two
// texts that follow each other without NL are joined with one blank unless either
// has a blank at the seam.
const std::string NL = "\x01";

// Builds an expected prompt from the table's notation. An NL part appends CRLF. Each text part is
// appended as it stands, with one blank inserted only at a seam between two texts where neither
// side already has a blank. Example: "Control and correct path and file name" followed by "and
// start a new request!" gives "...file name and start a new request!".
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    // True only while the last part appended was text. A text at the start or right after an NL
    // therefore never gets a blank before it.
    bool after_text = false;
    for (const auto& p : parts) {
        if (p == NL) {
            out += "\r\n";
            after_text = false;
            continue;
        }
        // Example: "   " followed by kSheet has a blank at the seam, so no blank is added and the
        // result is "   fixed_input". MissingWorksheetClosesExcelWithoutEffect searches for
        // exactly that, followed by CRLF.
        if (after_text && !p.empty() && out.back() != ' ' && p.front() != ' ') out += ' ';
        out += p;
        after_text = true;
    }
    return out;
}

// SetUp stores this as the Excel worksheet name. The rows for error 9 expect it on a line of its
// own, after three blanks.
const std::string kSheet = "fixed_input";
// Passed as the description with every raise of the table test. Only the rows for 339 contain it,
// so every other number in the table must leave the description out of its box.
const std::string kDescription = "Component Foo.ocx not found";

// One expected box of the protocol: for one error number in one language, with its text parts,
// icon, title and the action code returned.
struct Row {
    int32_t number;
    // Set through Language() before the raise.
    int16_t lang;  // 1 German, 2 English
    std::vector<std::string> text;
    // Compared with box.icon(), so the button bits of the style do not take part. 0 expects no
    // icon.
    int icon;            // 0, vbCritical, vbExclamation
    // Compared exactly, leading blanks included. An empty title expects sys::AppTitle() instead.
    std::string title;   // "" = the application's own title
    // Both the value ZentralerFehlerhandler must return and the value it must leave in
    // Fehler_Aktion.
    int16_t action;
};

// Lists the protocol's known numbers, German and English rows in turn. The strings de and en are
// embedded where a text names the program; in the English rows that is en.
std::vector<Row> Table() {
    const std::string de = "WUX V.8.2";
    const std::string en = "KYT V.8.2";
    std::vector<Row> rows;
    // Shared word for word by the numbers 5, 6 and 11 in German. row1_en plays the same part in
    // English.
    const std::vector<std::string> row1_de = {
        "Funktionsaufruf unzulässig ", NL, "Evtl. liegt ein Eingabe-Zahlenwert ausserhalb des Zahlenbereiches", NL,
        " für welchen die Berechnung durchgeführt werden kann.", NL,
        "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten", NL, "oder starten Sie das Programm bitte neu !", NL,
        "Tritt dieser Fehler häufig auf", NL, "setzen Sie sich bitte mit dem Entwickler", NL, "in Verbindung", NL};
    const std::vector<std::string> row1_en = {
        "Error function call ", NL, "Probably an input data is outside", NL, "the suitable range of numbers ", NL,
        "for the computation", NL, "Please check and eventually modify the input data or", NL,
        "or shut down program ans start new", NL, "If this occures more often", NL,
        "then please contact the developer", NL};
    // Each of the three numbers gets the same pair of rows, with no icon, the application's title
    // and action 30.
    for (int32_t n : {5, 6, 11}) {
        rows.push_back({n, 1, row1_de, 0, "", 30});
        rows.push_back({n, 2, row1_en, 0, "", 30});
    }
    // For 9, only the German row has a title of its own. The English row keeps "", so its box must
    // carry sys::AppTitle().
    rows.push_back({9, 1,
                    {"Die ausgewählte Excel-Arbeitsmappe", NL, "enthält kein Arbeitsblatt mit Namen:", NL, NL, "   ",
                     kSheet, NL, NL, "Bitte wählen Sie eine formatgültige Arbeitsmappe aus!", NL},
                    sys::vbCritical, " Fehler aufgetreten", 30});
    rows.push_back({9, 2,
                    {"The selected excel-file", NL, "is not containing a excel worksheet named:", NL, NL, "   ", kSheet,
                     NL, NL, "Please select a excel worksheet with valid format!", NL},
                    sys::vbCritical, "", 30});
    // The German and English texts for 53 differ in content, not only in wording. Each row is
    // checked against its own text, with exclamation icon and its own title.
    rows.push_back({53, 1,
                    {"Für das aufzufrufende Programm wurde bisher kein Pfad festgelegt.", NL,
                     "Sie müssen zunächst einen Pfad im Menü festlegen !", NL, " ", NL, " oder :", NL, " ", NL,
                     "Unter dem festgelegten Pfad befindet sich ", NL, "kein entsprechendes Programm mehr.", NL,
                     "Legen Sie bitte den Pfad neu fest !", NL},
                    sys::vbExclamation, " Fehler bei Programmstart...", 30});
    rows.push_back({53, 2,
                    {"Under the defined path there is no", NL, "extern program to start !", NL,
                     "Define the program path before extern program starts !", NL},
                    sys::vbExclamation, "Error extern program start...", 30});
    rows.push_back({55, 1,
                    {" Datei bereits von anderer Anwendung geoeffnet.", NL, "Schliessen Sie diese Anwendung ", NL,
                     "und versuchen Sie erneut.", NL},
                    0, "", 30});
    rows.push_back({55, 2,
                    {" File is already opened by another application. ", NL, "Close this application ", NL,
                     "and try again.", NL},
                    0, "", 30});
    // Action 40 for 70. ZentralerFehlerhandler only returns it here.
    // ErrorTailStoresContextAndObeysTheAction shows that Fehlerbehandlung with 70 then ends the
    // program.
    rows.push_back({70, 1,
                    {"Zugriff auf Datei wurde verweigert !", NL, "Die Datei wird möglicherweise bereits ", NL,
                     "von einem anderem Programm benutzt.", NL, de, "wird beendet !", NL,
                     "Schliessen Sie die Datei im aufrufenden Programm.", NL, "oder das aufrufende Programm.", NL,
                     "Starten Sie anschließend ", de, " erneut.", NL},
                    0, "", 40});
    rows.push_back({70, 2,
                    {"The access to this file is denied !", NL,
                     "The file is probably already used from another aplication. ", NL, en, "will be closed !", NL,
                     "Close the file at the other application", NL, "or, better, close the whole application.", NL,
                     "After this, restart ", en, NL, "to continue your work !", NL},
                    0, "", 40});
    // The last two parts have no NL between them and the list ends without one. "Programm-Menue "
    // already ends with a blank, so the two parts join directly, and the prompt ends with no CRLF.
    rows.push_back({76, 1,
                    {"Seil-Datei wurde nicht gefunden. ", NL, "Kontrollieren Sie den Pfad im Programm-Menue ",
                     "und legen Sie ihn neu fest! "},
                    0, "", 30});
    // Here the seam has no blank on either side, so Join inserts one: "file name and start".
    rows.push_back({76, 2,
                    {"The requested file was not found!", NL, "Control and correct path and file name",
                     "and start a new request!"},
                    0, "", 30});
    // kDescription stands on a line of its own. This is the one table row where the description
    // passed to Raise reaches the text.
    rows.push_back({339, 1,
                    {"Fehlende oder nicht registrierte Windows-Bibliothek:", NL, kDescription, NL,
                     "Bitte Vorhandensein in Ordner C:\\Windows\\SysWOW64", NL, "sowie korrekte Registrierung checken."},
                    sys::vbCritical, "Fehlende Komponente", 40});
    rows.push_back({339, 2,
                    {"Missing or unregistered component:", NL, kDescription, NL,
                     " Please check correct registration within C:\\Windows\\SysWOW64."},
                    sys::vbCritical, "", 40});
    rows.push_back({3008, 1,
                    {"Die ausgewählte Tabelle ist bereits exclusiv", NL,
                     "durch einen anderen Benutzer bzw. ein anderes Programm geöffnet !", NL,
                     "Bitte schliessen Sie das Programm, welches die Tabelle", NL,
                     "und starten Sie das vorliegende Programm erneut !"},
                    0, "", 40});
    rows.push_back({3008, 2,
                    {"The selcected table is already opened exclusively", NL, "from another application !", NL,
                     "Please close both applications", NL, "and start once more !"},
                    0, "", 40});
    // The leading and trailing blanks, including the double blank after "Datenbank", belong to the
    // expected text. Join never trims.
    rows.push_back({3010, 1,
                    {" Eine Tabelle mit diesem Namen ist bereits in der Datenbank  ", NL,
                     " vorhanden. Bitte geben Sie einen anderen Tabellennamen ein", NL,
                     " oder wählen Sie 'Speichern in ...bestehender Tabelle'  ", NL},
                    0, "", 30});
    rows.push_back({3010, 2,
                    {" A table with this name already exists in this database ! ", NL, " Please define a new table name",
                     NL, " or select 'Save in ...existing table'  ", NL},
                    0, "", 30});
    rows.push_back({3024, 1,
                    {"Die ausgewählte Datenbank existiert", NL, "in diesem Verzeichnis nicht.! ", NL,
                     "Wählen Sie 'Speichern in neuer Datenbank'", NL,
                     "oder schauen Sie in einem anderen Verzeichnis nach.! ", NL},
                    0, "", 30});
    rows.push_back({3024, 2,
                    {"The selected database did not exists", NL, "in this path ! ", NL, "Select  'Save in new database'",
                     NL, "or search in another directory path ! ", NL},
                    0, "", 30});
    // 3043 and 3044 share both rows. The German text has no NL at all, so it becomes one line,
    // joined at blanks where the parts lack them.
    for (int32_t n : {3043, 3044}) {
        rows.push_back({n, 1,
                        {"Unter dem mit Menüpunkt <Einstellungen / Pfad der Seildatenbank-/ der "
                         "Berechnungsdaten-Tabellen / oder der Schnellzugriff-Tabelle festlegen> ",
                         "eingestellten Pfad befindet sich keine entsprechende Datei. ",
                         "Sie müssen diesen Pfad nun mittels ", "des genannten Menüpunktes neu festlegen ",
                         "und das Programm neu starten !"},
                        0, "", 30});
        // "selected path" followed by "Please chose" gets an inserted blank. "After this, restart
        // " followed by en joins without one.
        rows.push_back({n, 2,
                        {"The requested file cannot be found under the selected path",
                         "Please chose another path which contains the file. ", "After this, restart ", en, NL,
                         "to continue your work !", NL},
                        0, "", 30});
    }
    rows.push_back({3045, 1,
                    {"Datei / Dateiname wird in anderer Sitzung bereits verwendet.", NL,
                     "Bitte beenden Sie zunächst diese Sitzung ! ", NL},
                    0, "", 30});
    rows.push_back({3045, 2,
                    {"Data file / Data filename is already used in another session.", NL,
                     "Please end this session first ! ", NL},
                    0, "", 30});
    rows.push_back({3051, 1,
                    {"Das Programm kann die Datei ", NL, " nicht öffnen, in sie schreiben oder löschen.", NL,
                     "Sie haben entweder keine Schreibberechtigung  für diese Datei", NL,
                     " oder die Datei wurde bereits von einem anderen Benutzer exklusiv geöffnet.", NL},
                    0, "", 30});
    rows.push_back({3051, 2,
                    {"The file ", NL, "cannot be opened, written or deleted.", NL,
                     "You either do not have write permission for this file", NL,
                     "or the file has already been opened exclusively by another user..", NL},
                    0, "", 30});
    rows.push_back({3204, 1,
                    {"Eine Datenbank diesen Namens ist in", NL, "diesem Verzeichnis bereits vorhanden.", NL,
                     "Wechseln Sie Namen oder Verzeichnis!", NL},
                    0, "", 30});
    rows.push_back({3204, 2,
                    {"A database with this name already", NL, "exists in this path.", NL, "Change name or path!", NL},
                    0, "", 30});
    // One line without any NL. "des" followed by "vorliegenden" gets an inserted blank, while
    // parts ending in a blank join directly.
    rows.push_back({3356, 1,
                    {"Die Access-Seildatenbank ist bereits exclusiv geoeffnet ",
                     "und somit für einen weiteren Datenzugriff gesperrt ",
                     "Schliessen Sie das Programm, welches die Datenbank ",
                     "blockiert ( z.B. MS Access oder ein weiterer Aufruf des", "vorliegenden Programmes)",
                     "und starten Sie das vorliegende Programm erneut !"},
                    0, "", 40});
    // "application." followed by en gives "application. KYT V.8.2", and en followed by "will be
    // closed !" gives "KYT V.8.2 will be closed !", both by inserted blanks.
    rows.push_back({3356, 2,
                    {"The file or database is already opened exclusively from another application.", en,
                     "will be closed !", NL, "Close the file or database at the other application", NL,
                     "or, better, close the whole application.", NL, "After this, restart ", en, NL,
                     "to continue your work !", NL},
                    0, "", 40});
    // The shortest entry: one line and its CRLF, in each language.
    rows.push_back({26469, 1, {"Keine Datensätze in geoeffneter Tabelle vorhanden !", NL}, 0, "", 30});
    rows.push_back({26469, 2, {"No suitable data records found in this table or database !", NL}, 0, "", 30});
    return rows;
}

// Each test starts from MOD01_Startwerte_setzen and the worksheet name kSheet. The boxes shown go
// to the RecordingUi, whose messages and ended flag the tests inspect.
class ErrorProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        MOD01_Startwerte_setzen();
        // Set after the start values, so the rows for error 9 find kSheet in their text.
        Excel_Arbeitsblatt_Name = kSheet;
    }
    // Sets LangId and then calls MOD01_Programmtexte_setzen. AnyLanguageOtherThanGermanIsEnglish
    // sets LangId alone.
    void Language(int16_t lang) {
        LangId = lang;
        MOD01_Programmtexte_setzen();
    }
    // Raises from Form1.Command3_Click, so every box expected below starts with "Error <number> in
    // Form1.Command3_Click" and CRLF. The line defaults to 0 and the description to empty.
    int16_t Raise(int32_t number, int16_t line = 0, const std::string& description = {}) {
        return ZentralerFehlerhandler(vb::VbError(number, description), line, "Form1", "Command3_Click");
    }
    sys::RecordingUi ui;
};

// For every row: exactly one box, whose prompt is the first line plus the joined text, with the
// row's icon, OK only and the row's title. The returned action and Fehler_Aktion must both equal
// the row's code.
TEST_F(ErrorProtocol, EveryKnownNumberInBothLanguages) {
    for (const Row& row : Table()) {
        SCOPED_TRACE("error " + std::to_string(row.number) + " LangId " + std::to_string(row.lang));
        ui.clear();
        // Reset before each row, so no count left by an earlier row can affect the next raise.
        Fehler380_Zaehler = 0;
        Language(row.lang);
        const int16_t action = Raise(row.number, 7, kDescription);
        EXPECT_EQ(action, row.action);
        EXPECT_EQ(Fehler_Aktion, row.action);
        ASSERT_EQ(ui.messages.size(), 1u);
        const auto& box = ui.messages[0];
        const std::string first_line = "Error " + std::to_string(row.number) + " in Form1.Command3_Click\r\n";
        EXPECT_EQ(box.prompt, first_line + Join(row.text));
        EXPECT_EQ(box.icon(), row.icon);
        EXPECT_EQ(box.buttons(), sys::vbOKOnly);
        EXPECT_EQ(box.title, row.title.empty() ? sys::AppTitle() : row.title);
        // (after error 9 the silent close of Excel has left its own first line there)
        if (row.number != 9) {
            // rfind with position 0 is a starts-with check: Meldungstext must begin with the box's
            // first line.
            EXPECT_EQ(Meldungstext.rfind(first_line, 0), 0u);
        }
    }
}

// A number outside the table gets the general message with action 30. In English it carries its
// number and line, the title "Unhandled error" and a critical icon. In German it carries
// vb::ErrorText of the number and the title "Unbehandelter Fehler".
TEST_F(ErrorProtocol, UnknownNumberGetsTheGeneralMessage) {
    Language(2);
    // Called directly with another module and procedure, which then make up the first line of the
    // box.
    EXPECT_EQ(ZentralerFehlerhandler(vb::VbError(7), 120, "MODUL01", "S00_Start_Programminitialisierung"), 30);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              "Error 7 in MODUL01.S00_Start_Programminitialisierung\r\n"
              "Error 7 at row 120 occured.\r\nPlease shut down program and start new\r\n"
              "If this occures more often\r\nthen please contact the developer");
    EXPECT_EQ(ui.messages[0].title, "Unhandled error");
    EXPECT_EQ(ui.messages[0].icon(), sys::vbCritical);

    ui.clear();
    Language(1);
    EXPECT_EQ(Raise(13, 4), 30);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Join gives "Unbehandelter Fehler 13 bei Zeile 4 aufgetreten.", because each part before a
    // number ends with a blank.
    EXPECT_EQ(ui.messages[0].prompt,
              "Error 13 in Form1.Command3_Click\r\n" +
                  Join({"Unbehandelter Fehler ", "13", " bei Zeile ", "4", " aufgetreten.", NL, vb::ErrorText(13), NL,
                        "Tritt dieser Fehler häufig auf", NL, "und ist dieser nicht auf fehlende", NL,
                        "oder fehlerhafte Eingabedaten zurückzuführen", NL, "setzen Sie sich bitte mit uns", NL,
                        "mit Beschreibung des Fehlers", NL, "in Verbindung", NL,
                        "Bitte Programm schließen und neu starten", NL}));
    EXPECT_EQ(ui.messages[0].title, "Unbehandelter Fehler");
}

// An error that brings a description of its own (the database layer's clear text) shows
// it in the general message: in place of the standard text in German, on a line of its
// own after the number and line in English. The wording around it stays.
TEST_F(ErrorProtocol, TheErrorsOwnDescriptionReachesTheGeneralMessage) {
    // The three numbers each carry a description. In German it replaces the standard error text;
    // in English it is a line between "occured." and "Please shut down".
    const std::string access = "Unrecognized database format '/d/a.mdb'. The file is an Access (Jet) database, "
                               "which this program cannot read: its data sets are SQLite 3 files.";
    // Each case pairs a number with the description raised with it.
    const struct {
        int32_t number;
        std::string description;
    } faelle[] = {{3343, access}, {3026, "Not enough space on disk."},
                  {3027, "Cannot update. Database or object is read-only."}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.number);
        const std::string n = std::to_string(f.number);
        ui.clear();
        Language(1);
        EXPECT_EQ(Raise(f.number, 3, f.description), 30);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt,
                  "Error " + n + " in Form1.Command3_Click\r\n" +
                      Join({"Unbehandelter Fehler ", n, " bei Zeile ", "3", " aufgetreten.", NL, f.description, NL,
                            "Tritt dieser Fehler häufig auf", NL, "und ist dieser nicht auf fehlende", NL,
                            "oder fehlerhafte Eingabedaten zurückzuführen", NL, "setzen Sie sich bitte mit uns", NL,
                            "mit Beschreibung des Fehlers", NL, "in Verbindung", NL,
                            "Bitte Programm schließen und neu starten", NL}));
        ui.clear();
        Language(2);
        EXPECT_EQ(Raise(f.number, 3, f.description), 30);
        ASSERT_EQ(ui.messages.size(), 1u);
        // No standard text stands in the English message, so the description is the only line
        // added between the number line and the closing lines.
        EXPECT_EQ(ui.messages[0].prompt, "Error " + n + " in Form1.Command3_Click\r\nError " + n +
                                             " at row 3 occured.\r\n" + f.description +
                                             "\r\nPlease shut down program and start new\r\n"
                                             "If this occures more often\r\nthen please contact the developer");
        EXPECT_EQ(ui.messages[0].title, "Unhandled error");
    }
    // Without a description, 13 yields an empty text. 3027 without one still yields its read-only
    // text, so that text comes from the number when none is given.
    EXPECT_EQ(Eigene_Fehlerbeschreibung(vb::VbError(13)), "");
    EXPECT_EQ(Eigene_Fehlerbeschreibung(vb::VbError(3343, access)), access);
    EXPECT_EQ(Eigene_Fehlerbeschreibung(vb::VbError(3027)), "Cannot update. Database or object is read-only.");
}

// A write the database refused, by its reason, in each language: the error's description
// (what a window's own message appends) and the protocol's box, which tells it as the user's
// lack of a right, with its own title, never as a fault of the program.
TEST_F(ErrorProtocol, AWriteTheDatabaseRefusedIsToldInTheUsersLanguage) {
    // The paths contain a blank and appear in double quotes in every expected text.
    const std::string datei = "/daten/Netz A/stcas.mdb", ordner = "/daten/Netz A";
    const std::string datei_de =
        "Die Datei \"/daten/Netz A/stcas.mdb\" ist schreibgeschützt. Die Datenbank bleibt unverändert.";
    const std::string datei_en =
        "The file \"/daten/Netz A/stcas.mdb\" is write-protected. The database is left as it was.";
    const std::string ordner_de =
        "Beim Schreiben legt die Datenbank neben sich eine Journaldatei an, im Ordner \"/daten/Netz A\" dürfen Sie "
        "jedoch keine Dateien anlegen. Die Datenbank bleibt unverändert.\r\nLassen Sie sich das Schreibrecht für "
        "diesen Ordner geben, oder speichern Sie in eine Datenbank in einem eigenen Ordner.";
    const std::string ordner_en =
        "While it writes, the database keeps a journal file beside itself, but you may not create files in the "
        "folder \"/daten/Netz A\". The database is left as it was.\r\nAsk for the right to write in this folder, or "
        "save into a database in a folder of your own.";
    // What another user left beside the database (file: that file, by: who), and the folder
    // others may write where the system offers no safe way to write (folder: that folder).
    const std::string abgelegt_de =
        "Neben der Datenbank liegt \"/daten/Netz A/stcas.mdb\", hinterlassen vom Benutzer \"www-data\", der die "
        "Datenbank nicht schreiben darf. Es wird nicht verwendet, und es wird nichts geschrieben. Die Datenbank bleibt "
        "unverändert.";
    const std::string abgelegt_en =
        "Beside the database lies \"/daten/Netz A/stcas.mdb\", left by the user \"www-data\", who may not write the "
        "database. It is not used, and nothing is written. The database is left as it was.";
    const std::string keine_datei_de =
        "Neben der Datenbank liegt \"/daten/Netz A/stcas.mdb\", hinterlassen vom Benutzer \"www-data\"; es ist keine "
        "gewöhnliche Datei. Es wird nicht verwendet, und es wird nichts geschrieben. Die Datenbank bleibt unverändert.";
    const std::string keine_datei_en =
        "Beside the database lies \"/daten/Netz A/stcas.mdb\", left by the user \"www-data\"; it is not a regular file. "
        "It is not used, and nothing is written. The database is left as it was.";
    const std::string gemeinsam_de =
        "Die Datenbank \"/daten/Netz A/stcas.mdb\" liegt im Ordner \"/daten/Netz A\", in dem auch andere Benutzer "
        "schreiben dürfen, und dieses System bietet keinen sicheren Weg, sie dort zu schreiben. Die Datenbank bleibt "
        "unverändert.";
    const std::string gemeinsam_en =
        "The database \"/daten/Netz A/stcas.mdb\" lies in the folder \"/daten/Netz A\", which other users may write "
        "too, and this system offers no safe way to write it there. The database is left as it was.";
    using Reason = dao::ReadOnlyError::Reason;
    // text is a reference to the locals above, which outlive the array. Languages 0 and 3 expect
    // the English text and title.
    const struct {
        Reason reason;
        int16_t lang;
        const std::string& text;
        const char* title;
    } faelle[] = {
        {Reason::File, 1, datei_de, "Datenbank nicht beschreibbar"},
        {Reason::File, 2, datei_en, "Database cannot be written"},
        {Reason::File, 0, datei_en, "Database cannot be written"},
        {Reason::Folder, 1, ordner_de, "Datenbank nicht beschreibbar"},
        {Reason::Folder, 2, ordner_en, "Database cannot be written"},
        {Reason::Folder, 3, ordner_en, "Database cannot be written"},
        {Reason::ForeignLeftover, 1, abgelegt_de, "Datenbank nicht beschreibbar"},
        {Reason::ForeignLeftover, 2, abgelegt_en, "Database cannot be written"},
        {Reason::LeftoverNotRegular, 1, keine_datei_de, "Datenbank nicht beschreibbar"},
        {Reason::LeftoverNotRegular, 2, keine_datei_en, "Database cannot be written"},
        {Reason::SharedFolder, 1, gemeinsam_de, "Datenbank nicht beschreibbar"},
        {Reason::SharedFolder, 0, gemeinsam_en, "Database cannot be written"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("reason " + std::to_string(static_cast<int>(f.reason)) + ", language " + std::to_string(f.lang));
        Language(f.lang);
        // Every reason is built from the same file, folder and user. Each text shows only the ones
        // it names: File names the file, Folder the folder, SharedFolder both, and the leftover
        // reasons the file and the user.
        const dao::ReadOnlyError fehler(f.reason, datei, ordner, "www-data");
        EXPECT_EQ(Eigene_Fehlerbeschreibung(fehler), f.text);
        ui.clear();
        EXPECT_EQ(ZentralerFehlerhandler(fehler, 2, "Form1", "Command3_Click"), 30);
        ASSERT_EQ(ui.messages.size(), 1u);
        // The box text is the first line, the description and one CRLF, and nothing else.
        EXPECT_EQ(ui.messages[0].prompt, "Error 3027 in Form1.Command3_Click\r\n" + f.text + "\r\n");
        EXPECT_EQ(ui.messages[0].title, f.title);
        // style is compared whole, so the box must be exclamation with OK only and no other bits.
        EXPECT_EQ(ui.messages[0].style, sys::vbExclamation);
    }
}

// What lies beside the database that is not used, by why, and a save of another user cut off
// that this user cannot finish, in each language.
TEST_F(ErrorProtocol, WhatLiesBesideTheDatabaseAndASaveCutOffAreToldInTheUsersLanguage) {
    // Here the file is the journal beside the database, so every text names it and not the
    // database.
    const std::string datei = "/daten/Netz A/stcas.mdb-journal", ordner = "/daten/Netz A";
    const std::string neben_de = "Neben der Datenbank liegt \"/daten/Netz A/stcas.mdb-journal\", hinterlassen vom "
                                 "Benutzer \"zweiter\"; ";
    const std::string neben_en = "Beside the database lies \"/daten/Netz A/stcas.mdb-journal\", left by the user "
                                 "\"zweiter\"; ";
    const std::string ende_de = ". Es wird nicht verwendet, und es wird nichts geschrieben. Die Datenbank bleibt "
                                "unverändert.";
    const std::string ende_en = ". It is not used, and nothing is written. The database is left as it was.";
    using Reason = dao::ReadOnlyError::Reason;
    // kind holds the file-type bits of mode_t. Only LeftoverNotRegular uses them, to pick the
    // words for FIFO, socket, device or folder. The other reasons pass 0.
    const struct {
        Reason reason;
        mode_t kind;
        const char* de;
        const char* en;
    } faelle[] = {
        {Reason::LeftoverMoreNames, 0,
         "es hat mehr als einen Namen, und wer einen davon schreiben darf, kann seinen Inhalt bestimmt haben",
         "it has more than one name, and whoever may write any of them could have chosen its content"},
        {Reason::SuperJournal, 0,
         "dieses Journal nennt ein übergeordnetes Journal, wie es dieses Programm nie anlegt, und wird nicht "
         "abgespielt; nichts, was es nennt, wird geöffnet oder gelöscht",
         "this journal names a super-journal, which this program never makes, and is not played back; nothing it "
         "names is opened or removed"},
        {Reason::LeftoverOthersMayWrite, 0,
         "Benutzer, die die Datenbank nicht schreiben dürfen, dürfen es schreiben, und jeder von ihnen kann seinen "
         "Inhalt bestimmt haben",
         "users who may not write the database may write it, and any of them could have chosen its content"},
        {Reason::JournalNotItsOwn, 0,
         "dieses Journal gehört nicht zu dieser Datenbank (es wurde für eine andere Datenbank geschrieben oder hierher "
         "verschoben) und wird nicht abgespielt",
         "this journal is not this database's own (it was written for another database, or moved here), and is not "
         "played back"},
        {Reason::WalNotItsOwn, 0,
         "die Datenbank führt ein Rollback-Journal, kein Write-Ahead-Log: dieses gehört nicht zu ihr und wird nicht "
         "gelesen",
         "the database keeps a rollback journal, not a write-ahead log: this one is not its own and is not read"},
        {Reason::LeftoverNotRegular, S_IFIFO, "es ist ein FIFO", "it is a FIFO"},
        {Reason::LeftoverNotRegular, S_IFSOCK, "es ist ein Socket", "it is a socket"},
        {Reason::LeftoverNotRegular, S_IFCHR, "es ist ein Gerät", "it is a device"},
        {Reason::LeftoverNotRegular, S_IFDIR, "es ist ein Ordner", "it is a folder"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.en);
        // The user "zweiter" appears in the fixed opening of every text.
        const dao::ReadOnlyError fehler(f.reason, datei, ordner, "zweiter", f.kind);
        Language(1);
        // Each reason supplies only the middle clause. The opening naming file and user, and the
        // closing that nothing is used or written, are the same for all of them.
        EXPECT_EQ(Eigene_Fehlerbeschreibung(fehler), neben_de + f.de + ende_de);
        Language(2);
        EXPECT_EQ(Eigene_Fehlerbeschreibung(fehler), neben_en + f.en + ende_en);
    }
    // Built from the database, its journal and the user whose save was cut off. It carries 3051,
    // not the 3027 of the read-only errors.
    const dao::UnfinishedSaveError abgebrochen("/daten/Netz A/stcas.mdb", datei, "zweiter");
    EXPECT_EQ(abgebrochen.number(), 3051);
    Language(1);
    EXPECT_EQ(Eigene_Fehlerbeschreibung(abgebrochen),
              "Die Datenbank \"/daten/Netz A/stcas.mdb\" kann nicht geöffnet werden: Eine Speicherung des Benutzers "
              "\"zweiter\" wurde abgebrochen, und ihr Journal \"/daten/Netz A/stcas.mdb-journal\" muss von einem "
              "Benutzer zurückgespielt werden, der die Datenbank schreiben darf. Ein solcher Benutzer muss die "
              "Datenbank zuerst öffnen.");
    Language(2);
    EXPECT_EQ(Eigene_Fehlerbeschreibung(abgebrochen),
              "The database \"/daten/Netz A/stcas.mdb\" cannot be opened: a save of the user \"zweiter\" was cut "
              "off, and its journal \"/daten/Netz A/stcas.mdb-journal\" must be rolled back by a user who may write "
              "the database. Such a user must open the database first.");
    // One who may write the database but not the journal is told that the journal stops them.
    const dao::UnfinishedSaveError aufgehalten("/daten/Netz A/stcas.mdb", datei, "zweiter", true);
    // Without the fourth argument the text asks for any user who may write the database. With true
    // it tells this user they may write the database but not the journal, and names the journal's
    // user.
    Language(1);
    EXPECT_EQ(Eigene_Fehlerbeschreibung(aufgehalten),
              "Die Datenbank \"/daten/Netz A/stcas.mdb\" kann nicht geöffnet werden: Eine Speicherung des Benutzers "
              "\"zweiter\" wurde abgebrochen, und ihr Journal \"/daten/Netz A/stcas.mdb-journal\" muss zuerst "
              "zurückgespielt werden. Sie dürfen die Datenbank schreiben, nicht aber dieses Journal: Der Benutzer "
              "\"zweiter\" oder ein anderer, der das Journal schreiben darf, muss die Datenbank zuerst öffnen.");
    Language(2);
    EXPECT_EQ(Eigene_Fehlerbeschreibung(aufgehalten),
              "The database \"/daten/Netz A/stcas.mdb\" cannot be opened: a save of the user \"zweiter\" was cut "
              "off, and its journal \"/daten/Netz A/stcas.mdb-journal\" must be rolled back first. You may write the "
              "database, but not that journal: the user \"zweiter\", or another user who may write the journal, must "
              "open the database first.");
}

// 0, 2 and 3 all give the English text of 3204. Only LangId is set here, with no text reload.
TEST_F(ErrorProtocol, AnyLanguageOtherThanGermanIsEnglish) {
    for (int16_t lang : {0, 2, 3}) {
        ui.clear();
        LangId = lang;
        Raise(3204);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].prompt.find("A database with this name already"), std::string::npos) << lang;
    }
}

// These numbers show no box in either language. 3021 and 3265 return 20, the rest 30, each also
// stored in Fehler_Aktion.
TEST_F(ErrorProtocol, SilentNumbersShowNothing) {
    struct Case {
        int32_t number;
        int16_t action;
    };
    // The last number is negative, which is why Row and Case hold int32_t.
    for (const Case c : {Case{91, 30}, Case{364, 30}, Case{3021, 20}, Case{3265, 20}, Case{32755, 30},
                         Case{-2147417848, 30}}) {
        for (int16_t lang : {1, 2}) {
            Language(lang);
            EXPECT_EQ(Raise(c.number), c.action) << c.number;
            EXPECT_EQ(Fehler_Aktion, c.action);
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

// The first three 380s return 20 silently and raise Fehler380_Zaehler to 3. The fourth is reported
// with the general message and 30.
TEST_F(ErrorProtocol, ThreeErrors380PassPerPrintoutTheFourthIsReported) {
    Language(2);
    EXPECT_EQ(Raise(380), 20);
    EXPECT_EQ(Raise(380), 20);
    EXPECT_EQ(Raise(380), 20);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Fehler380_Zaehler, 3);
    EXPECT_EQ(Raise(380, 55), 30);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("Error 380 at row 55 occured."), std::string::npos);
    EXPECT_EQ(ui.messages[0].title, "Unhandled error");
    // Every 380 past the third is reported as well. The count does not start over by itself.
    EXPECT_EQ(Raise(380), 30);
    EXPECT_EQ(ui.messages.size(), 2u);

    // A steady printout or the short-circuit report starts: the counter goes back to 0.
    Druck_X = 0;
    Druck_Y = 0;
    // The counter is cleared by hand here, so only the effect of a counter at 0 is checked: three
    // silent 380s again.
    Fehler380_Zaehler = 0;
    ui.clear();
    EXPECT_EQ(Raise(380), 20);
    EXPECT_EQ(Raise(380), 20);
    EXPECT_EQ(Raise(380), 20);
    EXPECT_TRUE(ui.messages.empty());
}

// 482 shows two boxes in each language. First a plain hint with style 0 and the application's
// title, then the protocol's box with critical icon and a printer title of its own.
TEST_F(ErrorProtocol, PrinterErrorShowsTwoBoxes) {
    for (int16_t lang : {1, 2}) {
        ui.clear();
        Language(lang);
        EXPECT_EQ(Raise(482), 30);
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0].prompt, lang == 1 ? "Ist der Drucker angeschlossen bzw. eingeschaltet ?"
                                                   : "Can't find the printer !");
        // 0 means no icon and OK only.
        EXPECT_EQ(ui.messages[0].style, 0);
        EXPECT_EQ(ui.messages[0].title, sys::AppTitle());
        EXPECT_EQ(ui.messages[1].prompt, "Error 482 in Form1.Command3_Click\r\n");
        EXPECT_EQ(ui.messages[1].icon(), sys::vbCritical);
        EXPECT_EQ(ui.messages[1].title, lang == 1 ? " Drucker-Fehler" : "Printer error !");
        // A job the program refused brings its reason, in the user's language: a line of its own.
        ui.clear();
        // A description given with 482 is put on a line of its own after the first line of the
        // second box.
        const std::string grund = lang == 1 ? "Die PDF-Datei kann nicht angelegt werden." : "The PDF file cannot be made.";
        EXPECT_EQ(Raise(482, 0, grund), 30);
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[1].prompt, "Error 482 in Form1.Command3_Click\r\n" + grund + "\r\n");
        EXPECT_EQ(ui.messages[1].icon(), sys::vbCritical);
    }
}

// Error 9 returns 30 and shows only its own box, even though it makes the program close Excel
// without an open workbook.
TEST_F(ErrorProtocol, MissingWorksheetClosesExcelWithoutEffect) {
    Language(1);
    EXPECT_EQ(Raise(9), 30);
    EXPECT_EQ(Fehler_Aktion, 30);
    // Only the sheet message: the close without a workbook passes its error 91 silently.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("   fixed_input\r\n"), std::string::npos);
    // ended stays false: the program has not been ended.
    EXPECT_FALSE(ui.ended);
}

// With no workbook, Excel_close shows nothing and leaves action 30. Its own module and procedure
// stay in the globals, so its error passed through the error tail silently.
TEST_F(ErrorProtocol, ExcelCloseWithoutWorkbookDoesNothing) {
    Excel_close();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(ui.ended);
    EXPECT_EQ(Fehler_Aktion, 30);
    EXPECT_EQ(Fehler_Modul, "MODUL02EXCEL");
    EXPECT_EQ(Fehler_Prozedur, "Excel_close");
}

TEST_F(ErrorProtocol, ErrorTailStoresContextAndObeysTheAction) {
    Language(2);
    vb::VbError e(3021, "No current record.", 12);
    // The third argument of VbError is the line. Fehlerbehandlung stores module, procedure and
    // action, and returns the action: 20 for 3021, with no box.
    EXPECT_EQ(Fehlerbehandlung(e, "Modul_Daten_einlesen_speichern", "S30_Access_Daten_speichern"), 20);
    EXPECT_EQ(Fehler_Modul, "Modul_Daten_einlesen_speichern");
    EXPECT_EQ(Fehler_Prozedur, "S30_Access_Daten_speichern");
    EXPECT_EQ(Fehler_Aktion, 20);

    // The line travels with the error into the general message.
    EXPECT_EQ(Fehlerbehandlung(vb::VbError(7, "Out of memory", 120), "MODUL01", "P"), 30);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("Error 7 at row 120 occured."), std::string::npos);

    // 40 ends the program after its box.
    EXPECT_THROW(Fehlerbehandlung(vb::VbError(70), "MODUL01", "P"), sys::ProgramEnd);
    // The recorder is marked ended before ProgramEnd leaves Fehlerbehandlung.
    EXPECT_TRUE(ui.ended);
}

// Codes 10, 20 and 30 come back unchanged. Any other value, 0, 15 and negatives included, ends the
// program.
TEST_F(ErrorProtocol, ActionCodesAsTheCallersObeyThem) {
    EXPECT_EQ(Fehleraktion_ausfuehren(10), 10);
    EXPECT_EQ(Fehleraktion_ausfuehren(20), 20);
    EXPECT_EQ(Fehleraktion_ausfuehren(30), 30);
    EXPECT_FALSE(ui.ended);
    for (int16_t other : {40, 0, 15, -1}) {
        // Reset before each call, so each throw is checked on its own.
        ui.ended = false;
        EXPECT_THROW(Fehleraktion_ausfuehren(other), sys::ProgramEnd) << other;
    }
}

TEST_F(ErrorProtocol, TransientExcelTailNeverEndsTheProgram) {
    Language(2);
    // Even for 70 the transient Excel tail returns 40 instead of ending the program. Only the box
    // for 70 is shown.
    EXPECT_EQ(Fehlerbehandlung_Excel_transient(vb::VbError(70), "MODUL02EXCEL", "S_100_io_excel_gesamt_rahmen_transient"),
              40);
    EXPECT_FALSE(ui.ended);
    EXPECT_EQ(ui.messages.size(), 1u);  // the 70 box; closing Excel adds none
    // A silent number stays silent here and returns 20.
    EXPECT_EQ(Fehlerbehandlung_Excel_transient(vb::VbError(3265), "MODUL02EXCEL", "S_102"), 20);
}

}  // namespace
