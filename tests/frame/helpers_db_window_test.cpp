// The field reader on a real database file, and window centring.
#include <gtest/gtest.h>

#include <string>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "support/temp_dir.h"

namespace {

// Each test gets a fresh database file holding table Berechnung with three fields and one record.
// That record's Bemerkung is left Null, and it is made current with MoveFirst so that
// Modul01_GetField reads it.
class FieldReader : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting the shared start values before and after each test keeps one test's
        // DAO_Database and DAO_Recordset from reaching the next.
        MOD01_Startwerte_setzen();
        dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(dir.file("kyt01.mdb"));
        dao::TableDef td = db.CreateTableDef("Berechnung");
        td.Fields().Append(td.CreateField("Projekt", dao::dbText, 50));
        td.Fields().Append(td.CreateField("Seildurchmesser", dao::dbDouble));
        td.Fields().Append(td.CreateField("Bemerkung", dao::dbText, 50));
        db.TableDefs().Append(td);
        DAO_Database = db;
        DAO_Recordset = db.OpenRecordset("Berechnung");
        DAO_Recordset.AddNew();
        DAO_Recordset.Fields("Projekt").SetValue(dao::Value("Netz Nord"));
        DAO_Recordset.Fields("Seildurchmesser").SetValue(dao::Value(21.7));
        DAO_Recordset.Update();
        DAO_Recordset.MoveFirst();
    }
    // The recordset is closed before its database.
    void TearDown() override {
        DAO_Recordset.Close();
        DAO_Database.Close();
        MOD01_Startwerte_setzen();
    }
    testing_support::TempDir dir;
    sys::RecordingUi ui;
};

// The field name is matched regardless of case. A double comes back as dao::Value's own text for
// it, and a Null field as an empty string.
TEST_F(FieldReader, ValuesAsText) {
    EXPECT_EQ(Modul01_GetField("Projekt"), "Netz Nord");
    EXPECT_EQ(Modul01_GetField("projekt"), "Netz Nord");
    EXPECT_EQ(Modul01_GetField("Seildurchmesser"), dao::Value(21.7).ToString());
    EXPECT_EQ(Modul01_GetField("Bemerkung"), "");  // Null
    EXPECT_TRUE(ui.messages.empty());
}

// A missing name ending in _db returns empty silently. The same name without the suffix returns
// empty and shows a critical message with error 3265, titled with the function's name.
TEST_F(FieldReader, MissingFields) {
    // Older data sets lack this field: no message.
    EXPECT_EQ(Modul01_GetField("Seiltemperatur_max_db"), "");
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_EQ(Modul01_GetField("Seiltemperatur_max"), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Error 3265 at row 0 occured.");
    EXPECT_EQ(ui.messages[0].title, " Modul01_GetField$");
    EXPECT_EQ(ui.messages[0].style, sys::vbCritical);
}

// Both failures return empty text with one message each: 3021 when there is no current record, and
// 91 for a default-constructed recordset.
TEST_F(FieldReader, NoCurrentRecordOrNoRecordset) {
    DAO_Recordset.MoveNext();  // past the last record
    EXPECT_EQ(Modul01_GetField("Projekt"), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Error 3021 at row 0 occured.");

    // Keeps the open recordset so that it can be restored and TearDown can close it.
    dao::Recordset kept = DAO_Recordset;
    DAO_Recordset = dao::Recordset{};
    EXPECT_EQ(Modul01_GetField("Projekt"), "");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].prompt, "Error 91 at row 0 occured.");
    DAO_Recordset = kept;
}

TEST(WindowCentring, OnTheScreen) {
    sys::RecordingUi ui;
    ui.screenWidth = 28800;
    ui.screenHeight = 16200;
    struct Case {
        double width, height;
        double left, top;
    } cases[] = {
        {9000, 7000, 9900, 4600},
        {9001, 7001, 9899, 4599},   // 19799 \ 2, 9199 \ 2
        {30000, 17000, -600, -400},  // larger than the screen
        {28800.5, 16200, 0, 0},      // -0.5 rounds to 0
    };
    for (const auto& c : cases) {
        ui::Form f("frm_test");
        f.Move(100, 200, c.width, c.height);
        H_Form_zentrieren_vertikal(f);
        H_Form_zentrieren_horizontal(f);
        EXPECT_EQ(f.Top(), c.top) << c.width << "x" << c.height;
        EXPECT_EQ(f.Left(), c.left) << c.width << "x" << c.height;
    }
}

}  // namespace
