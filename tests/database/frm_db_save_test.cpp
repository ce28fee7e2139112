// The save dialog and the save-into-existing-database command, driven through the
// control model with scripted file dialogs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "database/datenbank_befehle.h"
#include "database/frm_db_new.h"
#include "database/frm_db_save.h"
#include "datensatz_fixture.h"
#include "shortcircuit/ks_db_save.h"
#include "support/planted_link.h"
#include "support/read_only_places.h"
#include "support/write_protect.h"

namespace {

using datensatztest::DatensatzTest;

class Speichern_Dialog : public DatensatzTest {
protected:
    void SetUp() override {
        DatensatzTest::SetUp();
        ui::Default<Form1>();  // as in the program: the input window is loaded
        Projekt = "Nord";
        rechnung_cigre207_merker = 1;
    }
    // Runs the command with the file chosen and the dialog actions given.
    void Bestehend(const std::string& datei, std::function<void(frm_db_save&)> aktion) {
        rec.fileReplies.push_back(datei);
        modal.On<frm_db_save>("frm_db_save", aktion);
        In_bestehender_Datenbank_speichern_Befehl();
    }
    // The target of the save: the new table "Leitung B", or the first listed table.
    static void Ziel(frm_db_save& f, bool neue_Tabelle) {
        if (neue_Tabelle) {
            f.Text1.UserType("Leitung B");
        } else {
            f.Option1.UserClick();
            f.Combo1.UserSelect(0);
        }
    }
};

TEST_F(Speichern_Dialog, CaptionsInBothLanguages) {
    const struct {
        const char* control;
        int index;
        const char* de;
        const char* en;
    } zeilen[] = {
        {"Command1", -1, "Datensatz speichern...", "Save data record..."}, {"Frame1", -1, "Speichern in ...", "Save in ..."},
        {"Label8", 0, "Tabellenauswahl:", "Select table:"},
        {"Label8", 1, "Eingabe neuer Tabellenname:", "Input of the new table name :"},
        {"mback", -1, "Zurück", "Back"}, {"Option1", -1, "bestehender Tabelle", "Existing table"},
        {"Option2", -1, "neuer Tabelle", "New table"},
    };
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        Bestehend(pfad, [&](frm_db_save& f) {
            EXPECT_EQ(f.Caption(), (lang == 1 ? "Speichern in: " : "Save in: ") + pfad);
            for (const auto& z : zeilen)
                EXPECT_EQ(f.Find(z.control, z.index)->Caption(), lang == 1 ? z.de : z.en) << z.control;
            f.mback.UserClick();
        });
    }
    // The file dialog as the command asks for it.
    ASSERT_EQ(rec.fileRequests.size(), 2u);
    EXPECT_TRUE(rec.fileRequests[0].save);
    EXPECT_EQ(rec.fileRequests[0].title, "Speichern in bestehender Datenbank (Access-Format) ...");
    EXPECT_EQ(rec.fileRequests[1].title, "Save in existing database (Access-format) ...");
    EXPECT_EQ(rec.fileRequests[1].filter, "mdb-Dateien (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(rec.fileRequests[0].defaultExt, "mdb");
    EXPECT_FALSE(rec.fileRequests[0].overwritePrompt());
}

TEST_F(Speichern_Dialog, SavesIntoANewTableAndIntoAListedTable) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    rec.clear();
    Bestehend(pfad, [](frm_db_save& f) {
        EXPECT_TRUE(f.Text1.Visible());  // opens in the new-table state
        EXPECT_FALSE(f.Combo1.Visible());
        EXPECT_FALSE(f.Command1.Visible());
        f.Text1.UserType("Leitung B");
        EXPECT_TRUE(f.Command1.Visible());
        f.Command1.UserClick();
    });
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(Zeilen(pfad, "Leitung B"), 1);
    EXPECT_FALSE(ui::IsLoaded<frm_db_save>());
    EXPECT_FALSE(Datenbank_offen_Merker);
    EXPECT_FALSE(DAO_Database.IsOpen());
    EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);

    Bestehend(pfad, [](frm_db_save& f) {
        f.Option1.UserClick();
        ASSERT_EQ(f.Combo1.ListCount(), 2);
        EXPECT_EQ(f.Combo1.List(0), "Leitung A");
        EXPECT_EQ(f.Combo1.List(1), "Leitung B");
        EXPECT_FALSE(f.Command1.Visible());  // nothing picked yet
        f.Combo1.UserSelect(1);
        EXPECT_TRUE(f.Command1.Visible());
        EXPECT_EQ(Datensatzanzahl, 1);
        f.Command1.UserClick();
    });
    EXPECT_EQ(Zeilen(pfad, "Leitung B"), 2);
    EXPECT_EQ(Zeilen(pfad, "Leitung A"), 0);
}

TEST_F(Speichern_Dialog, ANameOrTableOfAnEarlierOpeningIsNotUsed) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    Tabellenname = "Leitung A";
    Tabellenname_neu = "alt";
    Bestehend(pfad, [](frm_db_save& f) {
        EXPECT_EQ(Tabellenname, "");
        EXPECT_EQ(Tabellenname_neu, "");
        EXPECT_FALSE(f.Command1.Visible());
        f.Option1.UserClick();
        f.Combo1.UserSelect(0);
        EXPECT_TRUE(f.Command1.Visible());
        f.Option2.UserClick();  // back to the new table: no name typed in this opening
        EXPECT_FALSE(f.Command1.Visible());
        f.Text1.UserType("X");
        f.Text1.SetText("");
        EXPECT_FALSE(f.Command1.Visible());
        f.mback.UserClick();
    });
    EXPECT_EQ(Zeilen(pfad, "Leitung A"), 0);
}

// Every table-name field of the data-set dialogs, calculation and short-circuit alike,
// refuses the same 30 characters and lets every other key pass, the lower-case "k" too.
TEST_F(Speichern_Dialog, KeyFilterOfEveryTableNameField) {
    Datenbankpfad_speichern = Datenbank_mit("kyt01.mdb", {});
    // The refused characters, by their code-page-1252 codes.
    const int16_t gesperrt[] = {33, 36, 37, 38, 47, 40, 41, 61, 63, 96, 123, 91, 93, 125, 92,
                                180, 42, 43, 126, 39, 35, 246, 228, 252, 223, 44, 59, 58, 46, 45};
    int signale = 0;
    Tabellenname_Signalton = [&] { ++signale; };
    struct Feld {
        const char* dialog;
        std::function<ui::TextBox&()> laden;  // loads and shows the dialog, returns its name field
        std::function<void()> zurueck;        // leaves it by its Back menu
    };
    int neu = 0;
    const Feld felder[] = {
        {"frm_db_save", [] () -> ui::TextBox& { auto& f = ui::Default<frm_db_save>(); f.Show(); return f.Text1; },
         [] { ui::Default<frm_db_save>().mback.UserClick(); }},
        {"frm_db_new", [&] () -> ui::TextBox& {
             Datenbankpfad_neu = dir.file("neu" + std::to_string(++neu) + ".mdb");
             auto& f = ui::Default<frm_db_new>(); f.Show(); return f.Text1; },
         [] { ui::Default<frm_db_new>().mback.UserClick(); }},
        {"Ks_Form3", [] () -> ui::TextBox& { auto& f = ui::Default<Ks_Form3>(); f.Show(); return f.Text1; },
         [] { ui::Default<Ks_Form3>().mback.UserClick(); }},
        {"Ks_Form8", [&] () -> ui::TextBox& {
             Datenbankpfad_neu = dir.file("neu" + std::to_string(++neu) + ".mdb");
             auto& f = ui::Default<Ks_Form8>(); f.Show(); return f.Text1; },
         [] { ui::Default<Ks_Form8>().mback.UserClick(); }},
    };
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.dialog);
        ui::TextBox& feld = f.laden();
        signale = 0;
        for (int16_t code : gesperrt) {
            feld.SetText("");
            feld.UserKeyPress(code);
            EXPECT_EQ(feld.Text(), "") << code;
        }
        EXPECT_EQ(signale, 30);
        feld.SetText("");
        feld.UserType("drake1 K_Ab");
        for (int16_t code : {196, 214, 220}) feld.UserKeyPress(code);  // upper-case umlauts pass
        EXPECT_EQ(feld.Text(), "drake1 K_AbÄÖÜ");
        EXPECT_EQ(Tabellenname_neu, "drake1 K_AbÄÖÜ");
        EXPECT_EQ(signale, 30);
        feld.SetText("");
        feld.UserType(std::string(35, 'k'));
        EXPECT_EQ(feld.Text(), std::string(30, 'k'));
        f.zurueck();
    }
    EXPECT_TRUE(rec.messages.empty());
    Tabellenname_Signalton = nullptr;
}

// A name with a lower-case "k" is saved as typed, in a new and in an existing database.
TEST_F(Speichern_Dialog, ANameWithALowerCaseKIsSaved) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    Bestehend(pfad, [](frm_db_save& f) {
        f.Text1.UserType("drake1");
        f.Command1.UserClick();
    });
    EXPECT_EQ(Zeilen(pfad, "drake1"), 1);
    rec.fileReplies.push_back(dir.file("neu.mdb"));
    modal.On<frm_db_new>("frm_db_new", [](frm_db_new& f) {
        f.Text1.UserType("kabel");
        f.Command1.UserClick();
    });
    In_neuer_Datenbank_speichern_Befehl();
    EXPECT_EQ(Zeilen(dir.file("neu.mdb"), "kabel"), 1);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(Speichern_Dialog, RefusedPastedNameAndExistingNameKeepTheDialogOpen) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    rec.clear();
    Bestehend(pfad, [&](frm_db_save& f) {
        f.Text1.SetText(" Leitung C");  // pasted: the key filter never saw it
        f.Command1.UserClick();
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt,
                  "Dieser Tabellenname ist nicht zulässig.\r\nErlaubt sind 1 bis 30 Zeichen ohne Leerzeichen am "
                  "Anfang oder Ende\r\nund ohne die Zeichen  ! $ % & / ( ) = ? ` { [ ] } \\ ´ * + ~ ' # ö ä ü ß , ; "
                  ": . - \"");
        EXPECT_TRUE(f.IsLoaded());
        f.Text1.SetText("leitung a");  // exists, in another case
        f.Command1.UserClick();
        ASSERT_EQ(rec.messages.size(), 2u);
        EXPECT_NE(rec.messages[1].prompt.find("Eine Tabelle mit diesem Namen"), std::string::npos);
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_TRUE(Datenbank_offen_Merker);
        f.Text1.SetText("Leitung C");
        f.Command1.UserClick();
    });
    EXPECT_EQ(Zeilen(pfad, "Leitung C"), 1);
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    EXPECT_EQ(db.TableDefs().Count(), 2);
    db.Close();
}

TEST_F(Speichern_Dialog, AFailedRowLeavesNoTableBehind) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    Projekt = std::string(120, 'x');
    rec.clear();
    Bestehend(pfad, [&](frm_db_save& f) {
        f.Text1.UserType("Leitung A");
        f.Command1.UserClick();
        EXPECT_EQ(rec.messages.size(), 1u);
        EXPECT_TRUE(f.IsLoaded());
        f.mback.UserClick();
    });
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    EXPECT_EQ(db.TableDefs().Count(), 0);
    db.Close();
}

// A failed save keeps the dialog and its database open: what the failed save wrote is
// taken back at once, not when the file closes, so the open database shows neither the
// new table nor a part of the row, and the next save in the same opening stores exactly
// one whole row. Into a new table and into a listed one.
TEST_F(Speichern_Dialog, AFailedSaveIsTakenBackWhileTheDatabaseStaysOpen) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    for (bool neu : {true, false}) {
        SCOPED_TRACE(neu ? "new table" : "listed table");
        Bestehend(pfad, [&](frm_db_save& f) {
            Ziel(f, neu);
            Projekt = std::string(120, 'x');  // longer than its column: the row fails half-way
            rec.clear();
            f.Command1.UserClick();
            ASSERT_EQ(rec.messages.size(), 1u);
            ASSERT_TRUE(f.IsLoaded());
            ASSERT_TRUE(DAO_Database.IsOpen());
            const std::vector<std::string> da = Berechnungstabellen(DAO_Database);
            EXPECT_EQ(std::count(da.begin(), da.end(), "Leitung B"), neu ? 0 : 1);
            EXPECT_EQ(DAO_Database.OpenRecordset("Leitung A").RecordCount(), 0);
            // Another program may write to the file meanwhile.
            dao::Database andere = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
            EXPECT_NO_THROW(Tabelle_anlegen(andere, neu ? "von aussen 1" : "von aussen 2"));
            andere.Close();

            Projekt = "Nord";
            rec.clear();
            f.Command1.UserClick();
            EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? "" : rec.messages[0].prompt);
            EXPECT_FALSE(f.IsLoaded());
        });
    }
    for (const char* tabelle : {"Leitung A", "Leitung B"}) {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        dao::Recordset rs = db.OpenRecordset(tabelle);
        ASSERT_EQ(rs.RecordCount(), 1) << tabelle;
        EXPECT_EQ(rs.Fields("Projekt_db").Value().StringRef(), "Nord") << tabelle;
        db.Close();
    }
}

// How many writes the file has taken: the change counter SQLite keeps in the header
// goes up by one with every committed transaction.
uint32_t Schreibzaehler(const std::string& pfad) {
    const std::string datei = testing_support::ReadFile(pfad);
    const std::string kopf = datei.size() >= 28 ? datei.substr(24, 4) : std::string();  // none before the first write
    uint32_t n = 0;
    for (unsigned char c : kopf) n = (n << 8) | c;
    return n;
}

// A new table and its first row are one write: a program killed in between never
// leaves an empty table behind. Both save dialogs, into a new and an existing database.
TEST_F(Speichern_Dialog, ANewTableAndItsFirstRowAreOneWrite) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    const uint32_t vorher = Schreibzaehler(pfad);
    Bestehend(pfad, [](frm_db_save& f) {
        f.Text1.UserType("Leitung A");
        f.Command1.UserClick();
    });
    EXPECT_EQ(Zeilen(pfad, "Leitung A"), 1);
    EXPECT_EQ(Schreibzaehler(pfad), vorher + 1);

    const std::string neu = dir.file("neu.mdb");
    rec.fileReplies.push_back(neu);
    uint32_t angelegt = 0;
    modal.On<frm_db_new>("frm_db_new", [&](frm_db_new& f) {
        angelegt = Schreibzaehler(neu);
        f.Text1.UserType("Leitung B");
        f.Command1.UserClick();
    });
    In_neuer_Datenbank_speichern_Befehl();
    EXPECT_EQ(Zeilen(neu, "Leitung B"), 1);
    EXPECT_EQ(Schreibzaehler(neu), angelegt + 1);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(Speichern_Dialog, AMissingDatabaseIsReportedAndNothingCanBeSaved) {
    rec.clear();
    Bestehend(dir.file("fehlt.mdb"), [](frm_db_save& f) {
        EXPECT_FALSE(f.Command1.Visible());
        EXPECT_FALSE(f.Text1.Enabled());
        f.Text1.SetText("Leitung A");
        EXPECT_FALSE(f.Command1.Visible());
        f.Command1.UserClick();  // nothing happens
        f.mback.UserClick();
    });
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_NE(rec.messages[0].prompt.find("Die ausgewählte Datenbank existiert"), std::string::npos);
    EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt.mdb")));
}

// A database the user may read but not write, and a file in a folder that does not
// exist: each save is told once, nothing is written and the file stays as it was.
TEST_F(Speichern_Dialog, AWriteProtectedDatabaseOrAMissingFolderIsReportedAndNothingWritten) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    const std::string vorher = testing_support::ReadFile(pfad);
    {
        testing_support::WriteProtected schutz(pfad);
        if (!schutz.Usable()) GTEST_SKIP() << "the file cannot be write-protected here";
        for (const bool neue_Tabelle : {true, false}) {
            SCOPED_TRACE(neue_Tabelle ? "new table" : "existing table");
            rec.clear();
            Bestehend(pfad, [&](frm_db_save& f) {
                Ziel(f, neue_Tabelle);
                f.Command1.UserClick();
                EXPECT_EQ(rec.messages.size(), 1u);
                EXPECT_TRUE(f.IsLoaded());  // the user may choose again or go back
                f.mback.UserClick();
            });
            ASSERT_EQ(rec.messages.size(), 1u);
            // The reason in the user's language, naming the file.
            EXPECT_NE(rec.messages[0].prompt.find("\r\nDie Datei \"" + pfad + "\" ist schreibgeschützt."),
                      std::string::npos)
                << rec.messages[0].prompt;
            EXPECT_FALSE(rec.ended);
            EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);
            EXPECT_FALSE(DAO_Database.IsOpen());
        }
    }
    EXPECT_EQ(testing_support::ReadFile(pfad), vorher);
    EXPECT_EQ(Zeilen(pfad, "Leitung A"), 0);

    // Files that are no database: told when the dialog opens, no save offered, untouched.
    const std::string text = dir.file("text.mdb");
    testing_support::WriteFile(text, "Projekt;Datum\r\n");
    const struct {
        std::string pfad;
        std::string meldung;
    } faelle[] = {
        {dir.file("kein Ordner/kyt01.mdb"), "Die ausgewählte Datenbank existiert"},
        {text, "Unrecognized database format '" + text + "'. The file is not a database."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        rec.clear();
        Bestehend(fall.pfad, [](frm_db_save& f) {
            f.Text1.SetText("Leitung B");
            EXPECT_FALSE(f.Command1.Visible());
            f.Command1.UserClick();  // nothing happens
            f.mback.UserClick();
        });
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_NE(rec.messages[0].prompt.find(fall.meldung), std::string::npos) << rec.messages[0].prompt;
        EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("kein Ordner")));
    EXPECT_EQ(testing_support::ReadFile(text), "Projekt;Datum\r\n");
}

TEST_F(Speichern_Dialog, CloseBoxClosesTheDatabaseAndCancelShowsNothing) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    Bestehend(pfad, [](frm_db_save& f) {
        EXPECT_TRUE(Datenbank_offen_Merker);
        f.UserClose();
    });
    EXPECT_FALSE(Datenbank_offen_Merker);
    EXPECT_FALSE(DAO_Database.IsOpen());
    rec.fileReplies.push_back(std::nullopt);
    In_bestehender_Datenbank_speichern_Befehl();
    EXPECT_FALSE(ui::IsLoaded<frm_db_save>());
    EXPECT_EQ(modal.shown.size(), 1u);
}

TEST_F(Speichern_Dialog, PlacedOverTheInputWindowOnlyOutsideFullScreenMode) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {});
    ui::Default<Form1>().Move(1000, 600, 12000, 9000);
    for (int16_t modus : {2, 1}) {
        Vollbildmodus = modus;
        Bestehend(pfad, [&](frm_db_save& f) {
            const double links = modus == 2 ? 1000 + (12000 - f.Width()) / 2 : (rec.screenWidth - static_cast<int>(f.Width())) / 2;
            const double oben = modus == 2 ? 600 + (9000 - f.Height()) / 2 : (rec.screenHeight - static_cast<int>(f.Height())) / 2;
            EXPECT_DOUBLE_EQ(f.Left(), links) << modus;
            EXPECT_DOUBLE_EQ(f.Top(), oben) << modus;
            f.mback.UserClick();
        });
    }
}

}  // namespace

namespace {

using testing_support::ReadOnlyPlace;

// The reason of a save refused because the database's folder is closed to the user.
std::string Ordnergrund(int16_t sprache, const std::string& datei) {
    const std::string ordner = std::filesystem::path(datei).parent_path().string();
    return sprache == 1 ? "Beim Schreiben legt die Datenbank neben sich eine Journaldatei an, im Ordner \"" + ordner +
                              "\" dürfen Sie jedoch keine Dateien anlegen. Die Datenbank bleibt unverändert."
                        : "While it writes, the database keeps a journal file beside itself, but you may not create "
                          "files in the folder \"" + ordner + "\". The database is left as it was.";
}

}  // namespace

// A database the user may write in a folder where the user may not create files (an
// administrator's data folder, say): the save is refused with the reason in the user's
// language, naming the folder, and the database is left as it was. In a sticky folder the
// user may create the journal, and the save goes through.
TEST_F(Speichern_Dialog, AFolderClosedToTheUserIsNamedInTheUsersLanguage) {
    testing_support::InEveryPlaceWrittenInPlace(
        "kyt01.mdb",
        [](const std::string& datei) {
            dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(datei);
            Tabelle_anlegen(db, "Leitung A");
            db.Close();
        },
        [&](const ReadOnlyPlace& place, const std::string& datei) {
            const bool journal_moeglich = (place.folder_mode & S_ISVTX) != 0;
            for (const int16_t sprache : {1, 2}) {
                SCOPED_TRACE(sprache);
                LangId = sprache;
                const std::string vorher = testing_support::ReadFile(datei);
                rec.clear();
                Bestehend(datei, [&](frm_db_save& f) {
                    Ziel(f, false);
                    f.Command1.UserClick();
                    if (f.IsLoaded()) f.mback.UserClick();
                });
                EXPECT_FALSE(rec.ended);
                EXPECT_FALSE(DAO_Database.IsOpen());
                if (journal_moeglich) {
                    EXPECT_TRUE(rec.messages.empty());
                    EXPECT_EQ(Zeilen(datei, "Leitung A"), sprache);
                    continue;
                }
                ASSERT_EQ(rec.messages.size(), 1u);
                EXPECT_NE(rec.messages[0].prompt.find(Ordnergrund(sprache, datei)), std::string::npos)
                    << rec.messages[0].prompt;
                EXPECT_EQ(rec.messages[0].prompt.find("Cannot update"), std::string::npos);
                // Told as the user's lack of a right, not as a fault of the program.
                EXPECT_EQ(rec.messages[0].prompt.find(sprache == 1 ? "neu starten" : "start new"), std::string::npos);
                EXPECT_EQ(rec.messages[0].title,
                          sprache == 1 ? "Datenbank nicht beschreibbar" : "Database cannot be written");
                EXPECT_EQ(rec.messages[0].style, sys::vbExclamation);
                EXPECT_EQ(testing_support::ReadFile(datei), vorher);
            }
        });
}

// A data set chosen through another member's link in a team's folder, leading to the
// superuser's own database: the save is refused, told in the user's language naming the link
// as a lack of a right, and the database stays as it was.
TEST_F(Speichern_Dialog, AnotherMembersLinkInATeamsFolderIsNamedInTheUsersLanguage) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    const std::string datei = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    const std::string team = dir.file("team");
    testing_support::MakeTeamFolder(team, testing_support::TeamFolders().front());
    const std::string link = team + "/kyt01.mdb";
    testing_support::LinkOf(testing_support::kOtherMember, datei, link);
    const std::string vorher = testing_support::ReadFile(datei);
    const std::string grund[] = {
        "\"" + link + "\" ist eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner; durch sie wird "
        "nicht geschrieben. Die Datenbank bleibt unverändert.",
        "\"" + link + "\" is a link of another user in a shared folder; nothing is written through it. The database "
        "is left as it was.",
    };
    for (const int16_t sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        LangId = sprache;
        rec.clear();
        Bestehend(link, [&](frm_db_save& f) {
            Ziel(f, false);
            f.Command1.UserClick();
            if (f.IsLoaded()) f.mback.UserClick();
        });
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_NE(rec.messages[0].prompt.find(grund[sprache - 1]), std::string::npos) << rec.messages[0].prompt;
        EXPECT_EQ(rec.messages[0].title, sprache == 1 ? "Datenbank nicht beschreibbar" : "Database cannot be written");
        EXPECT_EQ(rec.messages[0].style, sys::vbExclamation);
        EXPECT_FALSE(DAO_Database.IsOpen());
    }
    EXPECT_EQ(testing_support::ReadFile(datei), vorher);
    EXPECT_EQ(Zeilen(datei, "Leitung A"), 0);
}
