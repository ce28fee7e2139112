// The input window's data-set commands: the quick-access save behind the steady input
// check (a missing quick-access file is reported and never made; a foreign table fails
// visibly), the quick-access pick, and the three file menus with their dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/data_set_layouts.h"
#include "database/datensatz_format.h"
#include "eingabepruefung_fixture.h"
#include "platform/dao/dao.h"
#include "support/temp_dir.h"

namespace {

// Each test gets its own temporary folder. TearDown closes any database a test left open and
// resets the global DAO handles, so no later test inherits them.
class Form1Datensaetze : public Eingabepruefung_Test {
protected:
    testing_support::TempDir dir;
    void TearDown() override {
        if (!DAO_Database.IsNothing()) DAO_Database.Close();
        DAO_Database = dao::Database();
        DAO_Recordset = dao::Recordset();
        Eingabepruefung_Test::TearDown();
    }
    // A quick-access database with its table; umbenennen renames one field of it.
    std::string Schnellzugriff(const std::string& umbenennen = {}) {
        // The file is always created under the same name in the temporary folder, so each test
        // calls this at most once.
        const std::string pfad = dir.file("worstcas.mdb");
        dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(pfad);
        dao::TableDef td = db.CreateTableDef("worst_cases");
        // The table takes the fields from Berechnungsdatensatz_Felder; only text fields pass their
        // size to CreateField.
        for (DatensatzFeld s : Berechnungsdatensatz_Felder()) {
            // Renaming one field to "Fremd_db" leaves the table without that field, which the save
            // must then report.
            if (s.name == umbenennen) s.name = "Fremd_db";
            td.Fields().Append(s.type == dao::dbText ? td.CreateField(s.name, s.type, s.size)
                                                     : td.CreateField(s.name, s.type));
        }
        db.TableDefs().Append(td);
        // The database is closed before returning, so the code under test opens the file on its
        // own.
        db.Close();
        return pfad;
    }
    // Rows are counted through a fresh connection, so the count reflects what was actually stored
    // in the file.
    static int Zeilen(const std::string& pfad) {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        dao::Recordset rs = db.OpenRecordset("worst_cases");
        const int n = rs.RecordCount();
        db.Close();
        return n;
    }
    // The save button of the result tab, clicked there.
    void Speichern() {
        Form1& f = F();
        // The save button sits on tab 2, so the tab is selected before the click, and the cleared
        // ui log keeps only the messages from this save.
        f.SSTab1.SetTab(2);
        ui.clear();
        f.Command2(0).UserClick();
    }
};

TEST_F(Form1Datensaetze, QuickAccessSaveStoresAValidCaseAndSaysSo) {
    worstcasedaten = Schnellzugriff();
    // Each language saves once, which is why the table holds 2 rows at the end.
    for (int16_t sprache : {1, 2}) {
        LangId = sprache;
        Verfahren_waehlen(Verfahren::Webs);
        Speichern();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, sprache == 1 ? "Datensatz wurde in Schnellzugriff-Tabelle abgelegt!\r\n"
                                                      : "Data were save in Quick-Access-Table!\r\n");
        EXPECT_EQ(ui.messages[0].title, sprache == 1 ? "Speichern des Datensatzes" : "Saving data");
        // Success is shown with the information icon, and the mouse pointer must be back to the
        // arrow afterwards.
        EXPECT_EQ(ui.messages[0].icon(), sys::vbInformation);
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
    }
    EXPECT_EQ(Zeilen(worstcasedaten), 2);
}

TEST_F(Form1Datensaetze, QuickAccessSaveOfAnInvalidCaseShowsOnlyTheCheckMessage) {
    // With the file missing and the wind speed emptied, the input check refuses first. The only
    // message is the check's, and no file is made.
    worstcasedaten = dir.file("fehlt.mdb");
    Verfahren_waehlen(Verfahren::Webs);
    Windgeschwindigkeit_Text.clear();
    Speichern();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Eingabe_ok, vbFalse);
    EXPECT_EQ(ui.messages[0].prompt.find("Datensatz wurde"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(worstcasedaten));
    EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
}

TEST_F(Form1Datensaetze, AMissingQuickAccessFileIsReportedAndNeverMade) {
    worstcasedaten = dir.file("fehlt.mdb");
    Verfahren_waehlen(Verfahren::Webs);
    Speichern();
    ASSERT_EQ(ui.messages.size(), 1u);
    // A valid case aimed at a missing file gives one message without the information icon. It
    // creates no file and does not end the program.
    EXPECT_NE(ui.messages[0].prompt.find("Die ausgewählte Datenbank existiert"), std::string::npos);
    EXPECT_NE(ui.messages[0].icon(), sys::vbInformation);
    EXPECT_FALSE(std::filesystem::exists(worstcasedaten));
    EXPECT_FALSE(ui.ended);
}

TEST_F(Form1Datensaetze, AFieldTheTableLacksFailsVisiblyAndStoresNothing) {
    // The table lacks Leitertemp_db, so the save must name that field in a message and store no
    // row.
    worstcasedaten = Schnellzugriff("Leitertemp_db");
    Verfahren_waehlen(Verfahren::Webs);
    Speichern();
    ASSERT_FALSE(ui.messages.empty());
    bool genannt = false;
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.prompt.find("Datensatz wurde in Schnellzugriff-Tabelle abgelegt!"), std::string::npos);
        genannt = genannt || m.prompt.find("Leitertemp_db") != std::string::npos;
    }
    EXPECT_TRUE(genannt);
    EXPECT_EQ(Zeilen(worstcasedaten), 0);
}

TEST_F(Form1Datensaetze, QuickAccessPickOpensTheListInQuickAccessMode) {
    worstcasedaten = Schnellzugriff();
    Verfahren_waehlen(Verfahren::Webs);
    // An empty table opens no dialog, so one row is saved first to have something to show.
    Speichern();  // a row to show: an empty table opens no dialog
    ASSERT_EQ(Zeilen(worstcasedaten), 1);
    F().SSTab1.SetTab(0);
    bool schnell = false;
    modal.On("frm_db_open", [&](ui::Form& w) {
        // The handler runs while frm_db_open is shown and records whether quick-access mode is in
        // force at that moment. Unloading the dialog lets the click return.
        schnell = Worstcase_Merker == vbTrue || Tabellenname == "worst_cases";
        w.Unload();
    });
    F().Befehl5.UserClick();
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0], "frm_db_open");
    EXPECT_TRUE(schnell);
    EXPECT_EQ(Worstcase_Merker, vbFalse);  // never left set after the dialog
}

TEST_F(Form1Datensaetze, FileMenusAskWithTheirDialogAndACancelOpensNothing) {
    struct Menue {
        const char* item;
        bool speichern;
        const char *titel_de, *titel_en, *filter_en;
        std::string ordner, name;
    };
    Datenordner = "/daten";
    Berechnungsdaten = "/daten/kyt01.mdb";
    Berechnungsdaten_Verzeichnis = "/daten";
    const std::string de = "mdb-Dateien (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*";
    const Menue menues[] = {
        {"mOeffnendatenbank", false, "Datenbank (Access-Format) oeffnen ...", "Open database (Access format) ...",
         "mdb-Dateien (*.mdb)|*.mdb|All files (*.*)|*.*", "/daten", "*.mdb"},
        {"mbestehendeDatenbank", true, "Speichern in bestehender Datenbank (Access-Format) ...",
         "Save in existing database (Access-format) ...", "mdb-Dateien (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*",
         "/daten/kyt01.mdb", "/daten/kyt01.mdb"},
        {"mneueDatenbank", true, "Speichern in neuer Datenbank (Access-Format)", "Save in new database (Access format)",
         "mdb - files (*.mdb)|*.mdb|all files (*.*)|*.*", "/daten", "*.mdb"},
    };
    for (int16_t sprache : {1, 2}) {
        for (const Menue& m : menues) {
            SCOPED_TRACE(std::string(m.item) + " " + std::to_string(sprache));
            LangId = sprache;
            ui.clear();
            ui.fileRequests.clear();
            // A nullopt reply answers the file dialog as cancelled, so each menu must stop after
            // asking.
            ui.fileReplies.push_back(std::nullopt);
            F().Get<ui::Menu>(m.item).Click();
            ASSERT_EQ(ui.fileRequests.size(), 1u);
            const sys::FileDialogRequest& r = ui.fileRequests[0];
            EXPECT_EQ(r.save, m.speichern);
            EXPECT_EQ(r.title, sprache == 1 ? m.titel_de : m.titel_en);
            // The German filter text is the same for all three menus, while the English filter
            // differs from menu to menu.
            EXPECT_EQ(r.filter, sprache == 1 ? de : std::string(m.filter_en));
            EXPECT_EQ(r.filterIndex, 1);
            EXPECT_EQ(r.defaultExt, "mdb");
            EXPECT_EQ(r.flags, sys::cdlOFNHideReadOnly);
            EXPECT_FALSE(r.overwritePrompt());
            // The menu for an existing database starts at the current calculation file. The other
            // two start in the data folder with "*.mdb" as the name.
            EXPECT_EQ(r.initDir, m.ordner);
            EXPECT_EQ(r.fileName, m.name);
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_TRUE(modal.shown.empty());
        }
    }
}

// A menu leaves the focus in the box: an entry below the field's minimum still waiting
// to be judged is judged first, and its refusal ends the save before anything is asked
// or written; chosen again, the menu goes ahead.
TEST_F(Form1Datensaetze, SaveMenusJudgeAnEntryStillBeingTypedAndRefuseToSaveIt) {
    Form1& f = F();
    for (const char* item : {"mbestehendeDatenbank", "mneueDatenbank"}) {
        SCOPED_TRACE(item);
        // A valid earlier wind speed of 3 makes its reset to 0 and an empty text visible once the
        // typed entry is refused.
        Windgeschwindigkeit = 3;
        Windgeschwindigkeit_Text = "3";
        f.SSTab1.SetTab(0);
        f.Text11.SetText("");
        f.Text11.SetFocus();
        // "-5" is typed while the focus stays in the box; no leave event judges it, so the menu
        // has to judge it.
        f.Text11.UserType("-5");
        ui.clear();
        ui.fileRequests.clear();
        ui.fileReplies.push_back(std::nullopt);
        f.Get<ui::Menu>(item).Click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
        // rfind with position 0 only matches at the start, so this checks that the prompt begins
        // with the wind-speed sentence.
        EXPECT_EQ(ui.messages[0].prompt.rfind("Die Eingabe für die Windgeschwindigkeit", 0), 0u);
        EXPECT_TRUE(ui.fileRequests.empty());
        EXPECT_EQ(Windgeschwindigkeit_Text, "");
        EXPECT_EQ(Windgeschwindigkeit, 0);
        EXPECT_EQ(f.Text11.Text(), "");
        EXPECT_TRUE(f.Text11.HasFocus());

        // After the refusal the box is empty, so the second click finds nothing to judge and goes
        // on to the file dialog.
        ui.clear();
        f.Get<ui::Menu>(item).Click();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ui.fileRequests.size(), 1u);
    }
}

TEST_F(Form1Datensaetze, NewDatabaseOverAnExistingFileIsRefusedAndLeavesItAlone) {
    const std::string pfad = Schnellzugriff();
    const auto groesse = std::filesystem::file_size(pfad);
    // The existing quick-access file is given as the new database's name. The user then closes
    // frm_db_new, and the refusal must leave the file's size and row count untouched.
    ui.fileReplies.push_back(pfad);
    modal.On("frm_db_new", [](ui::Form& w) { w.UserClose(); });
    F().mneueDatenbank.Click();
    EXPECT_EQ(Datenbankpfad_neu, pfad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("Eine Datenbank diesen Namens"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(pfad), groesse);
    EXPECT_EQ(Zeilen(pfad), 0);
}

TEST_F(Form1Datensaetze, DataSetItemsAndButtonsAreAvailable) {
    Form1& f = F();
    // Each data-set command must be enabled, have a click handler bound and carry no tooltip.
    for (ui::Control* c : std::vector<ui::Control*>{&f.mOeffnendatenbank, &f.mbestehendeDatenbank, &f.mneueDatenbank,
                                                    &f.Befehl5, &f.Command2(0), &f.Command2(1)}) {
        EXPECT_TRUE(c->Enabled()) << c->Name();
        EXPECT_TRUE(static_cast<bool>(c->Click)) << c->Name();
        EXPECT_EQ(c->ToolTipText(), "") << c->Name();
    }
}

}  // namespace
