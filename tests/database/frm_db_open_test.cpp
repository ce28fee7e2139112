// The open dialog: listing, browsing, deleting rows and tables, the quick-access mode
// and taking a row over, through the control model.
#include <gtest/gtest.h>

#include "database/datenbank_befehle.h"
#include "database/daten_speichern.h"
#include "database/frm_db_open.h"
#include "frame/error_protocol.h"
#include "datensatz_fixture.h"

namespace {

using datensatztest::DatensatzTest;

// Every test starts with a default input form and no loader procedure, and Liste queues the file
// reply, registers the dialog handler and then runs the open command, so the handler runs while
// the dialog is shown.
class Oeffnen : public DatensatzTest {
protected:
    // The base SetUp runs first, and the loader pointer is reset so that a procedure set by one
    // test cannot run in the next.
    void SetUp() override {
        DatensatzTest::SetUp();
        ui::Default<Form1>();
        S30_Access_Daten_einlesen_Prozedur = nullptr;
    }
    // The loader pointer is cleared before the base TearDown, mirroring SetUp, so the take-over
    // test's lambda does not stay behind.
    void TearDown() override {
        S30_Access_Daten_einlesen_Prozedur = nullptr;
        DatensatzTest::TearDown();
    }
    // Appends rows with the projects named to a table of a closed database file.
    static void Zeilen_anhaengen(const std::string& pfad, const std::string& tabelle,
                                 std::initializer_list<const char*> projekte) {
        // Sets the global database and recordset that Datensatz_anhaengen is called against, and
        // closes them at the end so the dialog later opens the file on its own.
        DAO_Database = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        DAO_Recordset = DAO_Database.OpenRecordset(tabelle);
        // One row per name, and only Projekt changes, so every other field keeps whatever the
        // globals held before.
        for (const char* p : projekte) {
            Projekt = p;
            ASSERT_TRUE(Datensatz_anhaengen("test", "Zeilen"));
        }
        DAO_Database.Close();
    }
    // The file reply must be queued before the command asks for a file, and the handler must be
    // registered before the dialog is shown; each action in this file ends by clicking Back or
    // Command1, or by closing the dialog.
    void Liste(const std::string& datei, std::function<void(frm_db_open&)> aktion) {
        rec.fileReplies.push_back(datei);
        modal.On<frm_db_open>("frm_db_open", aktion);
        Datenbank_oeffnen_Befehl();
    }
};

// Each entry names a control and its array index, with -1 for a control that is not part of an
// array, plus its German and English caption.
TEST_F(Oeffnen, CaptionsInBothLanguages) {
    const struct {
        const char* control;
        int index;
        const char* de;
        const char* en;
    } zeilen[] = {
        {"Label8", 0, "Tabellenauswahl:", "Select from data tables :"},
        {"Label8", 1, "Datensatzauswahl:", "Select from data records :"},
        {"Label9", -1, "Datensatz", "Data record"},
        {"Command1", -1, "Angezeigten Datensatz übernehmen", "Take over data record"},
        {"Command2", -1, "Angezeigten Datensatz löschen", "Delete data record"},
        {"Command3", -1, "Angezeigte Tabelle löschen", "Delete table"},
        {"mback", -1, "Zurück", "Back"},
        {"Frame1", -1, "Angaben zum Projekt: ", "Project data :"},
        {"Label2", -1, "Projekt :", "Project :"},
        {"Label1", -1, "Bearbeiter : ", "Operator :"},
        {"Label3", -1, "Datum :", "Date :"},
        {"Label4", -1, "Firma/Abteilung :", "company/depart. :"},
        {"Frame4", -1, "Verfahren zur Bestimmung des Leiterseiles nach ...", "Calculation method by ..."},
        {"Label11", -1, "Cigre TB 601 - 2014 ( Leiterseil > 100°C / statisch && transient )",
         "Cigre TB 601 - 2014 (overhead conductor > 100°C / steady && unsteady state)"},
        {"Label6", -1, "Cigre TB 207 - 2002  ( Leiterseil /  statisch && transient )",
         "Cigre TB 207 - 2002  (overhead conductor / steady && unsteady state)"},
        {"Label10", -1, "RWTH Aachen /  Puffer 2018  ( Kreisring-Stromschiene / statisch && transient )",
         "RWTH Aachen /  Puffer 2018  (Tubular bus bar / steady && unsteady state)"},
        {"Label5", -1, "WEBS - 1963 ( Leiterseil / statisch )", "WEBS - 1963 (overhead conductor / steady state)"},
        {"Label7", -1, "KIRN - 1987  ( Leiterseil / statisch )", "KIRN - 1987  (overhead conductor / steady state)"},
        {"Frame3", -1, "Geographische Angaben :", "Geographical data :"},
        {"Label20", -1, "Höhe der Freileitung / Anlage über N.N :", "Altitude above sea level :"},
        {"Bezeichnung18", -1, "Winkel Leiter-/ Nordrichtung :", "Conductor angle relative to North :"},
        {"Frame5", -1, " Angaben zur Umgebung :", " Ambient data :"},
        {"Label32", -1, "Umgebungstemperatur :", "Ambient temperature :"},
        {"Label30", -1, "Windgeschwindigkeit :", "Wind speed :"},
        {"Label29", -1, "Winkel Wind- / Nordrichtung :", "Wind angle relative to North :"},
        {"Frame2", -1, "Leiterdaten", "Conductor data :"},
        {"Bezeichnung21", 0, "Bezeichnung 1:", "Identificator 1 :"},
        {"Bezeichnung21", 1, "Bezeichnung 2:", "Identificator 2 :"},
        {"Bezeichnung21", 2, "Norm:", "Standard :"},
        {"Bezeichnung21", 3, "gültig ab (Jahr):", "valid since (year) :"},
        {"Bezeichnung21", 4, "Monat:", "month :"},
        {"Frame7", -1, "Angaben zur Leitung :", "Overhead line data :"},
        {"Label57", 0, "Stromstärke (Teilleiter) : ", "Current (single conductor) : "},
        {"Label57", 1, "Anzahl Teilleiter :", "Number of conductors :"},
        {"Label57", 2, "Stromstärke : ", "Current : "},
        {"Label57", 3, "Leitertemperatur:", "Conductor temperature :"},
    };
    // The database has no tables, so no row is shown; the type 3 and shape 2 set here are what
    // Label18 and Label21 are expected to show.
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    conductor_type = 3;
    conductor_shape = 2;
    // LangId 1 picks the German captions and 2 the English ones, so the dialog is opened twice.
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        Liste(pfad, [&](frm_db_open& f) {
            EXPECT_EQ(f.Caption(), (lang == 1 ? "Öffnen der Datenbank " : "Open database ") + pfad);
            for (const auto& z : zeilen) {
                const ui::Control* c = f.Find(z.control, z.index);
                ASSERT_NE(c, nullptr) << z.control << z.index;
                EXPECT_EQ(c->Caption(), lang == 1 ? z.de : z.en) << z.control << z.index;
            }
            EXPECT_EQ(f.Label18.Caption(), lang == 1 ? "Kreisring-Stromschiene" : "Tubular busbar");
            EXPECT_EQ(f.Label21.Caption(),
                      lang == 1 ? "Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)"
                                : "busbar or conductor with smooth shape in outer strand (e.g. trapezoid wires)");
            f.mback.UserClick();
        });
    }
    // The two openings make two file requests: the first is checked for its title and for being an
    // open rather than a save request, the second for its filter.
    EXPECT_EQ(rec.fileRequests[0].title, "Datenbank (Access-Format) oeffnen ...");
    EXPECT_FALSE(rec.fileRequests[0].save);
    EXPECT_EQ(rec.fileRequests[1].filter, "mdb-Dateien (*.mdb)|*.mdb|All files (*.*)|*.*");
}

// The table "fremd" has only Projekt_db, and the expected list holds just the two tables made
// through Datenbank_mit, so it is not offered.
TEST_F(Oeffnen, ListsChoosesBrowsesAndDeletesRows) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A", "Leitung B"});
    {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        dao::TableDef td = db.CreateTableDef("fremd");
        td.Fields().Append(td.CreateField("Projekt_db", dao::dbText, 100));
        db.TableDefs().Append(td);
        db.Close();
    }
    Zeilen_anhaengen(pfad, "Leitung A", {"eins", "zwei", "drei"});
    Zeilen_anhaengen(pfad, "Leitung B", {"bee"});
    // A table name and index left by an earlier operation must not count as a choice in this
    // opening, as the disabled Command3 shows.
    Tabellenname = "Leitung B";  // left by an earlier operation
    Tabellenindex = 1;
    rec.clear();
    Liste(pfad, [&](frm_db_open& f) {
        ASSERT_EQ(f.Combo1.ListCount(), 2);
        EXPECT_EQ(f.Combo1.List(0), "Leitung A");
        EXPECT_EQ(f.Combo1.List(1), "Leitung B");
        EXPECT_FALSE(f.Command3.Enabled());  // nothing chosen in this opening
        EXPECT_FALSE(f.Picture4.Visible());
        EXPECT_FALSE(f.Command1.Visible());
        // Command3 is disabled, so the click produces no confirmation message.
        f.Command3.UserClick();
        EXPECT_TRUE(rec.messages.empty());

        f.Combo1.UserSelect(0);
        EXPECT_TRUE(f.Command3.Enabled());
        EXPECT_TRUE(f.Picture4.Visible());
        EXPECT_TRUE(f.Picture1.Visible());
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 1 von 3");
        EXPECT_EQ(f.Label14(0).Caption(), "eins");
        // The scroll range runs from 0 to the row count minus 1, so three rows give a maximum of
        // 2.
        EXPECT_EQ(f.HScroll1.Max(), 2);
        f.HScroll1.UserScroll(2);
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 3 von 3");
        EXPECT_EQ(f.Label14(0).Caption(), "drei");
        // The middle row, "zwei", becomes the one that is deleted.
        f.HScroll1.UserScroll(1);

        // Answering No keeps all three rows; the second click, answered Yes, deletes, and each
        // click asks once, which makes two messages.
        rec.replies.push_back(sys::vbNo);
        f.Command2.UserClick();
        EXPECT_EQ(Datensatzanzahl, 3);
        rec.replies.push_back(sys::vbYes);
        f.Command2.UserClick();
        ASSERT_EQ(rec.messages.size(), 2u);
        EXPECT_EQ(rec.messages[1].prompt, "Wollen Sie den aktuellen Datensatz wirklich löschen?");
        EXPECT_EQ(rec.messages[1].style, sys::vbYesNo + sys::vbCritical);
        // After the deletion the view returns to the first row: with 3 - 1 = 2 rows, it shows
        // record 1 of 2 at scroll value 0.
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 1 von 2");
        EXPECT_EQ(f.HScroll1.Value(), 0);
        f.HScroll1.UserScroll(1);
        EXPECT_EQ(f.Label14(0).Caption(), "drei");  // "zwei" is gone

        // Another table: record 1 of its own count.
        f.Combo1.UserSelect(1);
        // Switching tables resets the position and takes the row count from the new table, so one
        // row gives a maximum of 0.
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 1 von 1");
        EXPECT_EQ(f.HScroll1.Max(), 0);
        EXPECT_EQ(f.Label14(0).Caption(), "bee");
        f.mback.UserClick();
    });
    EXPECT_EQ(Zeilen(pfad, "Leitung A"), 2);
    EXPECT_EQ(Zeilen(pfad, "Leitung B"), 1);
    EXPECT_FALSE(DAO_Database.IsOpen());
}

TEST_F(Oeffnen, DeletesExactlyTheChosenTableWhateverItsName) {
    // The middle table name contains brackets and a semicolon; the test checks the recorded
    // statement text and then which tables remain.
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A", "x];drop table [Leitung A", "Leitung C"});
    Zeilen_anhaengen(pfad, "x];drop table [Leitung A", {"eins"});
    Liste(pfad, [&](frm_db_open& f) {
        ASSERT_EQ(f.Combo1.ListCount(), 3);
        f.Combo1.UserSelect(1);
        rec.replies.push_back(sys::vbYes);
        f.Command3.UserClick();
        EXPECT_EQ(rec.messages.back().prompt,
                  "Wollen Sie die  aktuelle Tabelle wirklich löschen?\r\nAlle darin enthaltenen Datensätze gehen verloren !");
        EXPECT_EQ(SQL_Anweisung, "Drop table [x];drop table [Leitung A];");
        ASSERT_EQ(f.Combo1.ListCount(), 2);
        EXPECT_EQ(f.Combo1.List(0), "Leitung A");
        EXPECT_EQ(f.Combo1.List(1), "Leitung C");
        // After a table is deleted nothing is selected: the index is -1 and the row preview and
        // its buttons are hidden.
        EXPECT_EQ(f.Combo1.ListIndex(), -1);
        EXPECT_FALSE(f.Picture4.Visible());
        EXPECT_FALSE(f.Command1.Visible());
        EXPECT_FALSE(f.Command2.Visible());
        EXPECT_FALSE(f.Command3.Enabled());
        f.mback.UserClick();
    });
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    // Only the chosen table is gone, and the other two remain in their order.
    EXPECT_EQ(Berechnungstabellen(db), (std::vector<std::string>{"Leitung A", "Leitung C"}));
    db.Close();
}

// The table "leer" is created with no rows, while "Leitung A" gets one, so the two tables can be
// compared.
TEST_F(Oeffnen, AnEmptyTableIsReportedAndOffersNothingToTakeOver) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A", "leer"});
    Zeilen_anhaengen(pfad, "Leitung A", {"eins"});
    rec.clear();
    Liste(pfad, [&](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        EXPECT_TRUE(f.Command1.Visible());
        f.Combo1.UserSelect(1);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_NE(rec.messages[0].prompt.find("Keine Datensätze in geoeffneter Tabelle vorhanden !"), std::string::npos);
        EXPECT_FALSE(f.Command1.Visible());
        EXPECT_FALSE(f.Command2.Visible());
        EXPECT_FALSE(f.Picture4.Visible());
        // Only the row controls disappear for an empty table.
        EXPECT_TRUE(f.Command3.Enabled());  // the empty table may still be deleted
        f.UserClose();
    });
    // The dialog's close box releases the database and clears the open mark, just as Back does.
    EXPECT_FALSE(DAO_Database.IsOpen());  // the close box closes it too
    EXPECT_FALSE(Datenbank_offen_Merker);
}

// Quick access opens the file named in worstcasedaten with its worst_cases table already chosen
// and the list locked.
TEST_F(Oeffnen, QuickAccessOpensWorstCasesAtOnce) {
    worstcasedaten = Datenbank_mit("worstcas.mdb", {"andere", "worst_cases"});
    Zeilen_anhaengen(worstcasedaten, "worst_cases", {"w1", "w2"});
    modal.On<frm_db_open>("frm_db_open", [&](frm_db_open& f) {
        EXPECT_EQ(f.Caption(), "Öffnen der Datenbank " + worstcasedaten + " ->Tabelle: worst_cases");
        EXPECT_EQ(f.Combo1.Text(), "worst_cases");
        EXPECT_FALSE(f.Combo1.Enabled());
        EXPECT_FALSE(f.Command3.Enabled());
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 1 von 2");
        EXPECT_EQ(f.Label14(0).Caption(), "w1");
        EXPECT_EQ(Worstcase_Merker, vbFalse);
        // The combo is disabled, so this selection leaves the table name at worst_cases.
        f.Combo1.UserSelect(0);  // the list cannot be changed
        EXPECT_EQ(Tabellenname, "worst_cases");
        f.mback.UserClick();
    });
    Schnellzugriff_auswaehlen_Befehl();
    // The quick-access file is recorded as the opened database path.
    EXPECT_EQ(Datenbankpfad_oeffnen, worstcasedaten);

}

// Quick access that finds no row to show: an empty table gets the no-records message of
// the central protocol (not its general box), a missing table the general one; either
// way the dialog closes without being shown, the database closes with it, and the mark
// does not outlive the opening.
TEST_F(Oeffnen, QuickAccessWithoutARowToShowReportsItAndDoesNotOpenTheDialog) {
    // The header that the central protocol places before its message, naming the error number and
    // the procedure as they stand.
    const std::string kopf = "Error 26469 in Modul_Daten_einlesen_speichern.S01_frm_db_open_Load\r\n";
    // In the first two cases worst_cases exists but is empty, which gives the protocol's
    // no-records text with style 0; in the last two it is missing, which gives the general
    // critical box, whose text is not compared.
    const struct {
        std::initializer_list<const char*> tabellen;
        int16_t lang;
        std::string text;
        int stil;
        std::string titel;
    } faelle[] = {
        {{"worst_cases"}, 1, kopf + "Keine Datensätze in geoeffneter Tabelle vorhanden !\r\n", 0, sys::AppTitle()},
        {{"andere", "worst_cases"}, 2, kopf + "No suitable data records found in this table or database !\r\n", 0,
         sys::AppTitle()},
        {{"andere"}, 1, "", sys::vbCritical, "Unbehandelter Fehler"},
        {{"andere"}, 2, "", sys::vbCritical, "Unhandled error"},
    };
    // nr gives each case a file name of its own, worstcas0.mdb to worstcas3.mdb.
    int nr = 0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(nr);
        LangId = fall.lang;
        worstcasedaten = Datenbank_mit("worstcas" + std::to_string(nr++) + ".mdb", fall.tabellen);
        Form1& eingabe = ui::Default<Form1>();
        // The tab strip is hidden beforehand, so the later check shows that the failed quick
        // access makes it visible again.
        eingabe.SSTab1.SetVisible(false);
        rec.clear();
        modal.shown.clear();
        Schnellzugriff_auswaehlen_Befehl();
        ASSERT_EQ(rec.messages.size(), 1u);
        // An empty expected text means that only the style and the title are compared.
        if (!fall.text.empty()) EXPECT_EQ(rec.messages[0].prompt, fall.text);
        EXPECT_EQ(rec.messages[0].style, fall.stil);
        EXPECT_EQ(rec.messages[0].title, fall.titel);
        // Every case must set the error action to abort.
        EXPECT_EQ(Fehler_Aktion, Aktion_abbrechen);
        EXPECT_TRUE(modal.shown.empty());  // never opened empty
        EXPECT_FALSE(ui::IsLoaded<frm_db_open>());
        EXPECT_FALSE(DAO_Database.IsOpen());
        EXPECT_FALSE(Datenbank_offen_Merker);
        EXPECT_TRUE(eingabe.SSTab1.Visible());
        EXPECT_EQ(Worstcase_Merker, vbFalse);
        ui::PurgeUnloaded();
    }

    // The next opening from the menu runs in list mode.
    LangId = 1;
    // The earlier quick-access runs must not leave the dialog in its locked mode: in list mode the
    // combo is enabled.
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    Liste(pfad, [](frm_db_open& f) {
        EXPECT_TRUE(f.Combo1.Enabled());
        f.mback.UserClick();
    });
}

// Without data sets: a database without data tables lists nothing and says nothing.
TEST_F(Oeffnen, NoDataSetsToList) {
    // Datenbank_mit with an empty list creates a file with no data tables.
    const std::string ohne = Datenbank_mit("ohne.mdb", {});
    rec.clear();
    Liste(ohne, [](frm_db_open& f) {
        EXPECT_EQ(f.Combo1.ListCount(), 0);
        EXPECT_FALSE(f.Command1.Visible());
        EXPECT_FALSE(f.Command3.Enabled());
        f.mback.UserClick();
    });
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(Oeffnen, TakeOverRunsTheLoaderAndReturnsToTheFirstTab) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    Zeilen_anhaengen(pfad, "Leitung A", {"eins"});
    // The variable is static so that the capture-free lambda can reach it, and it is cleared
    // because its value persists between runs.
    static std::string gelesen;
    gelesen.clear();
    // The loader reads from the global recordset, so the value it reads shows which row was
    // current when Command1 was clicked.
    S30_Access_Daten_einlesen_Prozedur = [] { gelesen = DAO_Recordset.Fields("Projekt_db").Value().StringRef(); };
    Form1& eingabe = ui::Default<Form1>();
    eingabe.Show();
    // The input form is set to tab 2 before the take-over; afterwards it is expected on tab 0 with
    // focus on Text4.
    eingabe.SSTab1.SetTab(2);
    Liste(pfad, [](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        f.Command1.UserClick();
    });
    EXPECT_EQ(gelesen, "eins");
    EXPECT_EQ(eingabe.SSTab1.Tab(), 0);
    EXPECT_EQ(eingabe.ActiveControl(), &eingabe.Text4);
    // Taking a row over closes the database and unloads the dialog.
    EXPECT_FALSE(DAO_Database.IsOpen());
    EXPECT_FALSE(ui::IsLoaded<frm_db_open>());
}

// One confirmation, answered Yes, plus the no-records message that follows the deletion make
// exactly two messages.
TEST_F(Oeffnen, DeletingTheOnlyRowEndsWithTheNoRecordsMessage) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    Zeilen_anhaengen(pfad, "Leitung A", {"eins"});
    rec.clear();
    Liste(pfad, [&](frm_db_open& f) {
        f.Combo1.UserSelect(0);
        EXPECT_EQ(f.Label9.Caption(), "Datensatz 1 von 1");
        rec.replies.push_back(sys::vbYes);
        f.Command2.UserClick();
        ASSERT_EQ(rec.messages.size(), 2u);
        EXPECT_NE(rec.messages[1].prompt.find("Keine Datensätze in geoeffneter Tabelle vorhanden !"), std::string::npos);
        EXPECT_FALSE(f.Command1.Visible());
        EXPECT_FALSE(f.Command2.Visible());
        f.mback.UserClick();
    });
    // The deletion is written to the file, which leaves the table with zero rows.
    EXPECT_EQ(Zeilen(pfad, "Leitung A"), 0);
}

TEST_F(Oeffnen, DialogsAreCentredOverTheInputWindow) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    Form1& eingabe = ui::Default<Form1>();
    // The arguments are left, top, width and height in twips; for a dialog 8000 twips wide, the
    // expected Left is 1000 + (12000 - 8000) / 2 = 3000.
    eingabe.Move(1000, 600, 12000, 9000);
    Liste(pfad, [&](frm_db_open& f) {
        // Exact equality holds because the expected value uses the dialog's own width and height.
        EXPECT_DOUBLE_EQ(f.Left(), 1000 + (12000 - f.Width()) / 2);
        EXPECT_DOUBLE_EQ(f.Top(), 600 + (9000 - f.Height()) / 2);
        f.mback.UserClick();
    });
}

// Files that cannot serve as a data-set database, in list and in quick-access mode: one
// message that says what is wrong, an empty list, the arrow pointer, the file untouched.
TEST_F(Oeffnen, DamagedOrForeignFilesAreReportedAndLeftAsTheyWere) {
    // A valid three-row database whose bytes are the source for the truncated copies.
    const std::string ganz = Datenbank_mit("ganz.mdb", {"Leitung A"});
    Zeilen_anhaengen(ganz, "Leitung A", {"eins", "zwei", "drei"});
    const std::string bytes = testing_support::ReadFile(ganz);
    // 2048 zero bytes with the text "Standard Jet DB" from offset 4, which the expected message
    // reports as an Access (Jet) database.
    std::string jet(2048, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    // Each case gives a file name, the bytes to write and a part of the message that is expected.
    const struct {
        const char* datei;
        std::string inhalt;
        const char* meldung;  // a part of the message
    } faelle[] = {
        {"leer.mdb", "", "leer.mdb'. The file is not a database."},
        {"text.mdb", "Projekt;Datum;Bearbeiter\r\nNord;1.1.2020;Hans\r\n", "text.mdb'. The file is not a database."},
        {"access.mdb", jet, "The file is an Access (Jet) database, which this program cannot read"},
        {"abgeschnitten.mdb", bytes.substr(0, bytes.size() / 2), "the file may be corrupt"},
        {"nur_kopf.mdb", bytes.substr(0, 100), "the file may be corrupt"},
    };
    // Every file is tried in list mode and then in quick-access mode; its contents are written
    // again on each pass.
    for (const bool schnellzugriff : {false, true}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.datei) + (schnellzugriff ? " quick access" : " list"));
            const std::string pfad = dir.file(fall.datei);
            testing_support::WriteFile(pfad, fall.inhalt);
            rec.clear();
            auto pruefen = [&](frm_db_open& f) {
                EXPECT_EQ(f.Combo1.ListCount(), 0);
                EXPECT_FALSE(f.Command1.Visible());
                EXPECT_FALSE(f.Command3.Enabled());
                EXPECT_FALSE(Datenbank_offen_Merker);
                f.mback.UserClick();
            };
            // In quick access the dialog is never shown, so pruefen is used only in list mode.
            if (schnellzugriff) {
                // Nothing to choose from: the message stands alone.
                worstcasedaten = pfad;
                modal.shown.clear();
                Schnellzugriff_auswaehlen_Befehl();
                EXPECT_TRUE(modal.shown.empty());
                EXPECT_FALSE(ui::IsLoaded<frm_db_open>());
                EXPECT_FALSE(Datenbank_offen_Merker);
                EXPECT_EQ(Worstcase_Merker, vbFalse);
            } else {
                Liste(pfad, pruefen);
            }
            // In both modes exactly one message is expected, the program keeps running, the arrow
            // pointer is restored, and the file's bytes are unchanged.
            ASSERT_EQ(rec.messages.size(), 1u);
            EXPECT_NE(rec.messages[0].prompt.find(fall.meldung), std::string::npos) << rec.messages[0].prompt;
            EXPECT_FALSE(rec.ended);
            EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);
            EXPECT_EQ(testing_support::ReadFile(pfad), fall.inhalt);
        }
    }
}

// A missing path and a text file are each opened in list mode, and each gets one message and an
// empty list.
TEST_F(Oeffnen, AFileThatIsNoDatabaseIsReportedAndOnlyBackIsOfUse) {
    const std::string keine = dir.file("text.mdb");
    testing_support::WriteFile(keine, "no database at all, just some text that is long enough to be looked at");
    for (const std::string& pfad : {dir.file("fehlt.mdb"), keine}) {
        rec.clear();
        Liste(pfad, [&](frm_db_open& f) {
            EXPECT_EQ(f.Combo1.ListCount(), 0);
            EXPECT_FALSE(f.Command3.Enabled());
            EXPECT_FALSE(Datenbank_offen_Merker);
            f.mback.UserClick();
        });
        EXPECT_EQ(rec.messages.size(), 1u) << pfad;
        EXPECT_FALSE(rec.ended);
        EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);
    }
    // Trying to open the missing file must not create it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt.mdb")));
}

}  // namespace
