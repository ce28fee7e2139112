// The new-database dialog and its command, through the control model.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/datenbank_befehle.h"
#include "database/frm_db_new.h"
#include "datensatz_fixture.h"
#include "support/write_protect.h"

namespace {

using datensatztest::DatensatzTest;

class Neue_Datenbank : public DatensatzTest {
protected:
    void SetUp() override {
        DatensatzTest::SetUp();
        ui::Default<Form1>();
        Projekt = "Süd";
    }
    void Neu(const std::string& datei, std::function<void(frm_db_new&)> aktion) {
        rec.fileReplies.push_back(datei);
        modal.On<frm_db_new>("frm_db_new", aktion);
        In_neuer_Datenbank_speichern_Befehl();
    }
    static int Tabellen(const std::string& pfad) {
        dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
        const int n = db.TableDefs().Count();
        db.Close();
        return n;
    }
};

TEST_F(Neue_Datenbank, CaptionsInBothLanguages) {
    const struct {
        const char* control;
        int index;
        const char* de;
        const char* en;
    } zeilen[] = {
        {"Command1", -1, "Datensatz speichern...", "Save data record speichern..."},
        {"Label8", 0, "Datenbankname u. Verzeichnis:", "path and name of database:"},
        {"Label8", 1, "Tabellenname:", "Table name:"}, {"mback", -1, "Zurück", "Back"},
    };
    for (int16_t lang : {1, 2}) {
        LangId = lang;
        const std::string pfad = dir.file("neu" + std::to_string(lang) + ".mdb");
        Neu(pfad, [&](frm_db_new& f) {
            EXPECT_EQ(f.Caption(), (lang == 1 ? "Speichern in : " : "Save in : ") + pfad);
            EXPECT_EQ(f.Label8(2).Caption(), pfad);
            for (const auto& z : zeilen)
                EXPECT_EQ(f.Find(z.control, z.index)->Caption(), lang == 1 ? z.de : z.en) << z.control;
            f.mback.UserClick();
        });
    }
    ASSERT_EQ(rec.fileRequests.size(), 2u);
    EXPECT_EQ(rec.fileRequests[0].title, "Speichern in neuer Datenbank (Access-Format)");
    EXPECT_EQ(rec.fileRequests[1].title, "Save in new database (Access format)");
    EXPECT_EQ(rec.fileRequests[1].filter, "mdb - files (*.mdb)|*.mdb|all files (*.*)|*.*");
    EXPECT_EQ(rec.fileRequests[0].fileName, "*.mdb");
}

TEST_F(Neue_Datenbank, BackLeavesAnEmptyFileAndSaveOneTableWithOneRow) {
    const std::string leer = dir.file("leer.mdb");
    Neu(leer, [](frm_db_new& f) {
        EXPECT_FALSE(f.Command1.Visible());
        f.mback.UserClick();
    });
    ASSERT_TRUE(std::filesystem::exists(leer));
    EXPECT_EQ(Tabellen(leer), 0);
    EXPECT_FALSE(Datenbank_offen_Merker);

    const std::string pfad = dir.file("kyt02.mdb");
    rec.clear();
    Neu(pfad, [](frm_db_new& f) {
        EXPECT_TRUE(std::filesystem::exists(f.Label8(2).Caption()));  // made on loading
        f.Text1.UserType("Leitung A");
        EXPECT_TRUE(f.Command1.Visible());
        f.Command1.UserClick();
    });
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(Tabellen(pfad), 1);
    EXPECT_EQ(Zeilen(pfad, "Leitung A"), 1);
    EXPECT_FALSE(ui::IsLoaded<frm_db_new>());
    EXPECT_FALSE(DAO_Database.IsOpen());
    EXPECT_EQ(rec.GetMousePointer(), sys::vbArrow);
}

TEST_F(Neue_Datenbank, AnExistingFileIsReportedAndNeverWritten) {
    const std::string pfad = Datenbank_mit("da.mdb", {"Leitung A"});
    const auto vorher = std::filesystem::file_size(pfad);
    rec.clear();
    Neu(pfad, [](frm_db_new& f) {
        EXPECT_FALSE(f.Text1.Enabled());
        f.Text1.SetText("Leitung B");
        EXPECT_FALSE(f.Command1.Visible());
        f.Command1.UserClick();
        f.UserClose();
    });
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_NE(rec.messages[0].prompt.find("Eine Datenbank diesen Namens"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(pfad), vorher);
    EXPECT_EQ(Tabellen(pfad), 1);
}

// A new database in a folder that does not exist, or in a folder the user may not
// write: told once, no file and no folder made.
TEST_F(Neue_Datenbank, AFolderThatDoesNotExistOrRefusesWritingIsReported) {
    const std::string ordner = dir.file("kein Ordner");
    rec.clear();
    Neu(ordner + "/neu.mdb", [](frm_db_new& f) {
        EXPECT_FALSE(f.Text1.Enabled());
        f.Text1.SetText("Leitung A");
        f.Command1.UserClick();
        f.UserClose();
    });
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_FALSE(rec.ended);
    EXPECT_FALSE(std::filesystem::exists(ordner));
    EXPECT_FALSE(Datenbank_offen_Merker);

    const std::string gesperrt = dir.file("gesperrt");
    std::filesystem::create_directory(gesperrt);
    testing_support::WriteProtected schutz(gesperrt);
    if (!schutz.Usable()) GTEST_SKIP() << "the folder cannot be write-protected here";
    rec.clear();
    Neu(gesperrt + "/neu.mdb", [](frm_db_new& f) { f.UserClose(); });
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_FALSE(rec.ended);
    EXPECT_FALSE(std::filesystem::exists(gesperrt + "/neu.mdb"));
}

TEST_F(Neue_Datenbank, CloseBoxClosesTheNewDatabase) {
    const std::string pfad = dir.file("zu.mdb");
    Neu(pfad, [](frm_db_new& f) { f.UserClose(); });
    EXPECT_FALSE(Datenbank_offen_Merker);
    EXPECT_FALSE(DAO_Database.IsOpen());
}

}  // namespace
