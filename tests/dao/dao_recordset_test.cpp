// Rows of a table: typed storage as the engine does it, navigation, editing, and
// all-or-nothing saves, on the 180-field data-set layout.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>

#include "dao/data_set_layout.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Runs f and returns the VB error number it raised, or 0 when it returned normally, so each case
// compares one int; exceptions that are not vb::VbError pass through and fail the test.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// Each test gets a fresh database file in its own temporary folder. db is assigned in SetUp and
// again by Reopen, so a test must not keep using a Database taken before a Reopen.
class DaoRows : public ::testing::Test {
protected:
    void SetUp() override {
        // The decimal separator is set for the whole process before anything is stored, so every
        // Text() and number-text comparison below uses '.'; TearDown sets it again with 0 after
        // each test, so a test that switches it (as the Single test does to ',') cannot affect the
        // next.
        vb::SetDecimalSeparatorForTest('.');
        db = dao::DBEngine.Workspaces(0).CreateDatabase(dir.file("kyt01.mdb"), dao::dbLangGeneral);
    }
    void TearDown() override { vb::SetDecimalSeparatorForTest(0); }

    // Closing and opening the same file makes later reads come from what was stored, not from a
    // recordset's buffer; tests call it after writing to prove the values reached the file.
    void Reopen() {
        db.Close();
        db = dao::DBEngine.Workspaces(0).OpenDatabase(dir.file("kyt01.mdb"));
    }

    // A table of one Integer field "n" holding the given values.
    dao::Recordset Numbers(std::initializer_list<int> values) {
        dao::TableDef td = db.CreateTableDef("numbers");
        td.Fields().Append(td.CreateField("n", dao::dbInteger));
        db.TableDefs().Append(td);
        auto rs = db.OpenRecordset("numbers");
        for (int v : values) {
            rs.AddNew();
            // The field is dbInteger, so the value is narrowed to int16_t to pick the 16-bit
            // SetValue.
            rs.Fields("n").SetValue(static_cast<int16_t>(v));
            rs.Update();
        }
        // The filling recordset is closed and a new one opened, so the caller starts where a fresh
        // open puts it: on the first record, or at both Bof and Eof when values is empty.
        rs.Close();
        return db.OpenRecordset("numbers");
    }

    // Declared before db, so db is destroyed first and the folder holding its file after it.
    TempDir dir;
    dao::Database db;
};

TEST_F(DaoRows, DataSetLayoutHas180FieldsInOrder) {
    const auto layout = dao_test::DataSetLayout();
    ASSERT_EQ(layout.size(), 180u);
    int text = 0, integer = 0, single = 0, dbl = 0;
    for (const auto& f : layout) {
        text += f.type == dao::dbText;
        integer += f.type == dao::dbInteger;
        single += f.type == dao::dbSingle;
        dbl += f.type == dao::dbDouble;
    }
    // 18 + 17 + 133 + 12 = 180, so the layout holds no field of any other type.
    EXPECT_EQ(std::vector<int>({text, integer, single, dbl}), std::vector<int>({18, 17, 133, 12}));

    dao_test::CreateDataSetTable(db, "Leitung A");
    // Checked after reopening, so names, types and text sizes are what the file records, not what
    // CreateDataSetTable held in memory.
    Reopen();
    auto rs = db.OpenRecordset("Leitung A");
    auto fields = rs.Fields();
    ASSERT_EQ(fields.Count(), 180);
    for (int i = 0; i < 180; ++i) {
        SCOPED_TRACE(layout[static_cast<size_t>(i)].name);
        EXPECT_EQ(fields(i).Name(), layout[static_cast<size_t>(i)].name);
        EXPECT_EQ(fields(i).Type(), layout[static_cast<size_t>(i)].type);
        if (layout[static_cast<size_t>(i)].type == dao::dbText) {
            EXPECT_EQ(fields(i).Size(), layout[static_cast<size_t>(i)].size);
        }
    }
    // Spot checks by index and name: index 1 is a 20-character text, and 179 is the last index of
    // 180 fields.
    EXPECT_EQ(rs.Fields(1).Size(), 20);
    EXPECT_EQ(rs.Fields("anmerkung_db").Size(), 250);
    EXPECT_EQ(rs.Fields(179).Name(), "Reserve_179_single");
}

TEST_F(DaoRows, FullRowOfEveryFieldTypeReadsBackTyped) {
    dao_test::CreateDataSetTable(db, "Leitung A");
    const auto layout = dao_test::DataSetLayout();
    {
        auto rs = db.OpenRecordset("Leitung A");
        rs.AddNew();
        for (size_t i = 0; i < layout.size(); ++i) {
            auto f = rs.Fields(layout[i].name);
            switch (layout[i].type) {
            case dao::dbText: f.SetValue("Text " + std::to_string(i)); break;
            // Each value depends on its index, so two fields swapped would read back wrong; the
            // largest, 179 * 100 = 17900, still fits 16 bits.
            case dao::dbInteger: f.SetValue(static_cast<int16_t>(i * 100)); break;
            case dao::dbSingle: f.SetValue(i + 0.1); break;
            case dao::dbDouble: f.SetValue(i + 0.123456789012345); break;
            }
        }
        rs.Update();
        rs.Close();
    }
    Reopen();
    // Opened by a lower-case name: table names are matched regardless of case.
    auto rs = db.OpenRecordset("leitung a");
    ASSERT_EQ(rs.RecordCount(), 1);
    for (size_t i = 0; i < layout.size(); ++i) {
        SCOPED_TRACE(layout[i].name);
        const dao::Value v = rs.Fields(static_cast<int>(i)).Value();
        switch (layout[i].type) {
        case dao::dbText:
            EXPECT_EQ(v.kind(), dao::Value::Kind::String);
            EXPECT_EQ(v.ToString(), "Text " + std::to_string(i));
            break;
        case dao::dbInteger:
            EXPECT_EQ(v.kind(), dao::Value::Kind::Integer);
            EXPECT_EQ(v.ToInteger(), static_cast<int16_t>(i * 100));
            break;
        case dao::dbSingle:
            EXPECT_EQ(v.kind(), dao::Value::Kind::Single);
            EXPECT_EQ(v.ToSingle(), static_cast<float>(i + 0.1));
            break;
        case dao::dbDouble:
            EXPECT_EQ(v.kind(), dao::Value::Kind::Double);
            EXPECT_EQ(v.ToDouble(), i + 0.123456789012345);
            break;
        }
    }
}

TEST_F(DaoRows, SingleValuesKeepSinglePrecisionAsTheEngineStoresThem) {
    dao_test::CreateDataSetTable(db, "t");
    {
        auto rs = db.OpenRecordset("t");
        rs.AddNew();
        // 16.7 as a Double becomes the nearest float, 16.700000762939453, which Text() shows with
        // 7 digits as "16.7" while vb::CStr of the widened double shows 15 digits,
        // "16.7000007629395".
        rs.Fields("Netzfrequenz_db").SetValue(16.7);              // a Double into a Single field
        // Text parsed with the separator set in SetUp; "333.333" must equal the float literal
        // 333.333f.
        rs.Fields("Stromstaerke_db").SetValue("333.333");         // number text, locale separator
        rs.Fields("Bodenart_db").SetValue(0.6);
        rs.Fields("Dichte_Leiterwerkstoff1_db").SetValue(16.7);  // a Double field keeps it
        rs.Update();
    }
    Reopen();
    auto rs = db.OpenRecordset("t");
    const dao::Value f = rs.Fields("netzfrequenz_db").Value();
    EXPECT_EQ(f.Text(), "16.7");                        // shown with 7 digits
    EXPECT_EQ(f.ToDouble(), 16.700000762939453);        // the stored float
    EXPECT_EQ(vb::CStr(f.ToDouble()), "16.7000007629395");
    EXPECT_EQ(rs.Fields("Bodenart_db").Value().ToDouble(), 0.6000000238418579);
    EXPECT_EQ(rs.Fields("Stromstaerke_db").Value().ToSingle(), 333.333f);
    EXPECT_EQ(rs.Fields("Dichte_Leiterwerkstoff1_db").Value().ToDouble(), 16.7);

    // The same Value read earlier now formats with ',', so Text() applies the separator at call
    // time, not when the value was read.
    vb::SetDecimalSeparatorForTest(',');
    EXPECT_EQ(f.Text(), "16,7");
}

TEST_F(DaoRows, StorageRulesOfEachType) {
    dao::TableDef td = db.CreateTableDef("t");
    td.Fields().Append(td.CreateField("i", dao::dbInteger));
    td.Fields().Append(td.CreateField("l", dao::dbLong));
    td.Fields().Append(td.CreateField("s", dao::dbSingle));
    td.Fields().Append(td.CreateField("b", dao::dbBoolean));
    td.Fields().Append(td.CreateField("t", dao::dbText, 5));
    td.Fields().Append(td.CreateField("m", dao::dbMemo));
    td.Fields().Append(td.CreateField("d", dao::dbDate));
    db.TableDefs().Append(td);
    auto rs = db.OpenRecordset("t");
    // All cases write into one AddNew buffer; a case that fails is only checked for its error
    // number, not for what the buffer kept.
    rs.AddNew();

    struct Case {
        const char* field;
        dao::Value in;
        int error;        // 0: stored
        dao::Value out;   // what the buffer then holds
    };
    // Integers round half to even: 2.5 gives 2, 3.5 gives 4; 32767.4 rounds to 32767 and fits,
    // 32767.5 rounds to 32768 and overflows with 6. 3421 is text that is no number, 3163 text over
    // the field's size, 3315 an empty text.
    const Case cases[] = {
        {"i", 2.5, 0, int16_t{2}},            // halves to even
        {"i", 3.5, 0, int16_t{4}},
        {"i", -32768.0, 0, int16_t{-32768}},
        {"i", 32767.4, 0, int16_t{32767}},
        {"i", 32767.5, 6, {}},                // overflow
        {"i", int32_t{40000}, 6, {}},
        {"i", "12", 0, int16_t{12}},
        {"i", "abc", 3421, {}},
        {"l", 2147483647.0, 0, int32_t{2147483647}},
        {"l", 2147483648.0, 6, {}},
        {"s", 1e39, 6, {}},
        {"b", true, 0, true},
        {"b", int16_t{5}, 0, true},
        {"t", "12345", 0, "12345"},
        {"t", "123456", 3163, {}},            // longer than its size
        {"t", "äöüßé", 0, "äöüßé"},           // characters, not bytes
        {"t", "", 3315, {}},                  // no zero-length text
        {"t", int32_t{42}, 0, "42"},
        {"m", std::string(100000, 'x'), 0, std::string(100000, 'x')},
        {"d", dao::Value::Date(45000.5), 0, dao::Value::Date(45000.5)},
        {"t", dao::Value(), 0, dao::Value()},  // Null is always allowed
    };
    for (const auto& c : cases) {
        // Input text is cut to 20 characters so the 100000-character memo case does not flood the
        // trace.
        SCOPED_TRACE(std::string(c.field) + " <- " + (c.in.IsNull() ? "Null" : c.in.Text().substr(0, 20)));
        EXPECT_EQ(ErrorOf([&] { rs.Fields(c.field).SetValue(c.in); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(rs.Fields(c.field).Value(), c.out);
        }
    }
    rs.Fields("b").SetValue(true);
    rs.Update();
    rs.MoveFirst();
    // After MoveFirst the one saved row is current; its Boolean True reads as -1 both as Double
    // and as Integer.
    EXPECT_EQ(rs.Fields("b").Value().ToDouble(), -1.0);  // True is -1 as a number
    EXPECT_EQ(rs.Fields("b").Value().ToInteger(), -1);
}

TEST_F(DaoRows, UnsetFieldsAreNullAndNullIsNoNumber) {
    dao_test::CreateDataSetTable(db, "t");
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("Projekt_db").SetValue("P");
    rs.Update();
    rs.MoveFirst();
    EXPECT_TRUE(rs.Fields("Datum_db").Value().IsNull());
    EXPECT_TRUE(rs.Fields("Reserve_179_single").Value().IsNull());
    EXPECT_EQ(rs.Fields("Tag_db").Value().Text(), "");
    EXPECT_EQ(ErrorOf([&] { rs.Fields("Tag_db").Value().ToDouble(); }), 94);
}

// Another program may store any value in any column. A value the field's type can
// hold reads as that type; any other reads as it is stored, so that the reader's own
// conversion refuses it instead of receiving a value that looks right.
TEST_F(DaoRows, ValuesAnotherProgramStoredReadAsTheyAreStored) {
    dao::TableDef td = db.CreateTableDef("t");
    td.Fields().Append(td.CreateField("i", dao::dbInteger));
    td.Fields().Append(td.CreateField("s", dao::dbSingle));
    td.Fields().Append(td.CreateField("d", dao::dbDouble));
    td.Fields().Append(td.CreateField("b", dao::dbBoolean));
    td.Fields().Append(td.CreateField("t", dao::dbText, 5));
    db.TableDefs().Append(td);
    // The engine's connection is closed before each case writes the file through sqlite3 directly,
    // which skips the engine's type and size checks; Reopen then reads what was written.
    db.Close();

    const struct {
        const char* field;
        const char* literal;  // as the other program wrote it
        dao::Value::Kind kind;
        const char* text;     // Value().Text() with the decimal point
    } cases[] = {
        {"i", "-5", dao::Value::Kind::Integer, "-5"},
        {"i", "70000", dao::Value::Kind::Long, "70000"},      // beyond 16 bits
        {"i", "'abc'", dao::Value::Kind::String, "abc"},
        {"i", "2.5", dao::Value::Kind::Double, "2.5"},
        {"s", "1.5", dao::Value::Kind::Single, "1.5"},
        {"s", "3.4e38", dao::Value::Kind::Single, "3.4E+38"},
        {"s", "1e300", dao::Value::Kind::Double, "1E+300"},   // beyond a Single: not an infinity
        {"s", "-1e300", dao::Value::Kind::Double, "-1E+300"},
        {"s", "'12,5'", dao::Value::Kind::String, "12,5"},
        {"d", "'x'';DROP TABLE t;--'", dao::Value::Kind::String, "x';DROP TABLE t;--"},
        {"b", "'yes'", dao::Value::Kind::String, "yes"},
        {"t", "123", dao::Value::Kind::String, "123"},
        {"t", "'longer than five'", dao::Value::Kind::String, "longer than five"},
        {"t", "NULL", dao::Value::Kind::Null, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.literal);
        {
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(dir.file("kyt01.mdb").c_str(), &raw), SQLITE_OK);
            const std::string sql = "DELETE FROM t; INSERT INTO t (\"" + std::string(c.field) + "\") VALUES (" +
                                    c.literal + ");";
            ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(raw);
        }
        Reopen();
        auto rs = db.OpenRecordset("t");
        ASSERT_EQ(rs.RecordCount(), 1);
        const dao::Value v = rs.Fields(c.field).Value();
        EXPECT_EQ(v.kind(), c.kind);
        EXPECT_EQ(v.Text(), c.text);
        rs.Close();
    }
    EXPECT_EQ(db.TableDefs().Count(), 1);
}

TEST_F(DaoRows, UnknownFieldNames3265ReadingAndWriting) {
    dao_test::CreateDataSetTable(db, "t");
    auto rs = db.OpenRecordset("t");
    // 3265 for any name or index the table lacks; 180 is one past the last index, 179.
    EXPECT_EQ(ErrorOf([&] { rs.Fields("Seiltemperatur_max"); }), 3265);
    EXPECT_EQ(ErrorOf([&] { rs.Fields(180); }), 3265);
    rs.AddNew();
    EXPECT_EQ(ErrorOf([&] { rs.Fields("kein_Feld").SetValue(1.0); }), 3265);
    // Field names match in any case, for writing and then reading under another case.
    EXPECT_EQ(ErrorOf([&] { rs.Fields("PROJEKT_DB").SetValue("ok"); }), 0);  // any case
    EXPECT_EQ(rs.Fields("projekt_db").Value().ToString(), "ok");
}

TEST_F(DaoRows, NavigationOverInsertionOrder) {
    // Inserted unsorted, so each step below shows insertion order: after MoveFirst, Move(3) lands
    // on 50 (index 3), Move(-2) on 10 (index 1), MovePrevious on 30.
    auto rs = Numbers({30, 10, 20, 50, 40});
    auto n = [&] { return rs.Fields("n").Value().ToInteger(); };
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(n(), 30);  // on the first record after opening
    rs.MoveLast();
    EXPECT_EQ(n(), 40);
    rs.MoveFirst();
    rs.Move(3);
    EXPECT_EQ(n(), 50);
    rs.Move(-2);
    EXPECT_EQ(n(), 10);
    rs.MovePrevious();
    EXPECT_EQ(n(), 30);
    rs.MovePrevious();
    // Stepping before the first record reaches Bof; reading there or stepping further back raises
    // 3021.
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(ErrorOf([&] { n(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), 3021);
    rs.MoveNext();
    EXPECT_EQ(n(), 30);
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { rs.Move(1); }), 3021);
    rs.MoveFirst();
    // A Move past either end does not raise: from the first of 5, Move(10) ends at Eof; from the
    // last, Move(-10) at Bof.
    rs.Move(10);
    EXPECT_TRUE(rs.Eof());
    rs.MoveLast();
    rs.Move(-10);
    EXPECT_TRUE(rs.Bof());
}

TEST_F(DaoRows, EmptyTableHasNoCurrentRecord) {
    auto rs = Numbers({});
    EXPECT_TRUE(rs.Bof());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    // With no records, moves, Delete, Edit and reading a field all raise 3021 (no current record).
    for (auto op : std::vector<std::function<void()>>{[&] { rs.MoveFirst(); }, [&] { rs.MoveLast(); },
                                                      [&] { rs.MoveNext(); }, [&] { rs.Move(0); },
                                                      [&] { rs.Delete(); }, [&] { rs.Edit(); },
                                                      [&] { rs.Fields("n").Value(); }})
        EXPECT_EQ(ErrorOf(op), 3021);
    // Update and SetValue without AddNew or Edit raise 3020 instead.
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3020);
    EXPECT_EQ(ErrorOf([&] { rs.Fields("n").SetValue(int16_t{1}); }), 3020);
}

TEST_F(DaoRows, DeleteEditAndAddNewKeepTheCurrentRecordAsTheEngineDoes) {
    auto rs = Numbers({1, 2, 3, 4});
    auto n = [&] { return rs.Fields("n").Value().ToInteger(); };
    // From the first record (1), Move(1) lands on 2, which Delete removes; the cursor stays on the
    // deleted slot until MoveNext reaches 3.
    rs.Move(1);
    rs.Delete();  // 2
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(ErrorOf([&] { n(); }), 3021);  // a deleted record is no current record
    rs.MoveNext();
    EXPECT_EQ(n(), 3);

    rs.Edit();
    rs.Fields("n").SetValue(int16_t{33});
    EXPECT_EQ(n(), 33);  // the edit buffer
    rs.Update();
    EXPECT_EQ(n(), 33);

    // Saving an added record leaves the cursor on the record that was current before AddNew, here
    // 33.
    rs.AddNew();
    rs.Fields("n").SetValue(int16_t{5});
    rs.Update();
    EXPECT_EQ(n(), 33);  // still on the record that was current
    EXPECT_EQ(rs.RecordCount(), 4);

    rs.Edit();
    rs.Fields("n").SetValue(int16_t{99});
    rs.MoveFirst();  // moving drops the edit
    rs.Move(1);
    EXPECT_EQ(n(), 33);

    rs.AddNew();
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.Close();

    auto again = db.OpenRecordset("numbers");
    std::vector<int> seen;
    for (again.MoveFirst(); !again.Eof(); again.MoveNext()) seen.push_back(again.Fields(0).Value().ToInteger());
    // 2 is gone, 33 replaced 3, the 99 edit was dropped by moving, the cancelled AddNew added
    // nothing, and 5 was appended last.
    EXPECT_EQ(seen, std::vector<int>({1, 33, 4, 5}));
    again.MoveLast();
    // The last record, 5, is deleted; MoveLast then lands on 4.
    again.Delete();
    again.MoveLast();
    EXPECT_EQ(again.Fields(0).Value().ToInteger(), 4);
}

// A save is all or nothing: a refused value leaves the table as it was, and nothing
// half written is ever stored.
TEST_F(DaoRows, FailedSaveLeavesTheTableUnchanged) {
    dao_test::CreateDataSetTable(db, "t");
    const auto layout = dao_test::DataSetLayout();
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("Projekt_db").SetValue("erster");
    rs.Update();

    rs.AddNew();
    int failedAt = -1;
    for (size_t i = 0; i < layout.size(); ++i) {
        auto f = rs.Fields(static_cast<int>(i));
        const bool text = layout[i].type == dao::dbText;
        try {
            // Field 140 gets a text longer than its 100 characters.
            if (text) f.SetValue(std::string(i == 140 ? 101 : 5, 'x'));
            else f.SetValue(1.5);
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 3163);
            failedAt = static_cast<int>(i);
            break;
        }
    }
    EXPECT_EQ(failedAt, 140);
    // After a refused value the recordset stays in add mode with its buffer, so the caller may
    // cancel as here or correct and retry.
    EXPECT_EQ(rs.EditMode(), dao::dbEditAdd);  // the caller decides: cancel or retry
    rs.CancelUpdate();
    Reopen();
    auto check = db.OpenRecordset("t");
    EXPECT_EQ(check.RecordCount(), 1);
    // Only the "erster" row is stored, and its never-set Datum_db is still Null: the cancelled row
    // left nothing behind.
    EXPECT_TRUE(check.Fields("Datum_db").Value().IsNull());
}

TEST_F(DaoRows, FailureInsideTheWriteRollsBack) {
    dao_test::CreateDataSetTable(db, "t");
    // A constraint the file itself carries fails the statement midway through.
    db.Close();
    {
        sqlite3* raw = nullptr;
        sqlite3_open(dir.file("kyt01.mdb").c_str(), &raw);
        // The trigger fires inside the INSERT that Update runs; SQLite's RAISE(ABORT) undoes that
        // statement's changes.
        sqlite3_exec(raw,
                     "CREATE TRIGGER stop AFTER INSERT ON t WHEN NEW.Projekt_db = 'bad' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    db = dao::DBEngine.Workspaces(0).OpenDatabase(dir.file("kyt01.mdb"));
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("Projekt_db").SetValue("bad");
    // Only a nonzero error is required; the message text comes from the trigger.
    EXPECT_NE(ErrorOf([&] { rs.Update(); }), 0);
    EXPECT_EQ(rs.RecordCount(), 0);
    // The add buffer survived the failed Update, so setting the field again and saving stores the
    // row.
    rs.Fields("Projekt_db").SetValue("good");
    rs.Update();  // the buffer survived the failure
    rs.Close();
    rs = db.OpenRecordset("t");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(0).Value().ToString(), "good");
}

// Every field of every row of a 180-field data set reads back what was stored, row
// after row (how fast is measured in bench/dao_bench.cpp).
TEST_F(DaoRows, ReadingA180FieldRowGivesEveryStoredValue) {
    dao_test::CreateDataSetTable(db, "t");
    auto rs = db.OpenRecordset("t");
    double expected = 0;
    int singles = 0;
    for (int r = 0; r < 200; ++r) {
        rs.AddNew();
        // Only Single fields among indexes 4 to 138 get values, each r + i * 0.5, at most 199 + 69
        // = 268: halves that small are exact as float, so the double sums below match exactly.
        for (int i = 4; i < 139; ++i)
            if (rs.Fields(i).Type() == dao::dbSingle) {
                rs.Fields(i).SetValue(r + i * 0.5);
                expected += r + i * 0.5;  // whole and half numbers: exact as Single
                ++singles;
            }
        rs.Update();
    }
    // Over 50 Single fields per row must be set, so the sum covers most of the row, not a handful
    // of fields.
    ASSERT_GT(singles, 200 * 50);
    double sum = 0;
    int rows = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++rows)
        for (int i = 0; i < 180; ++i) {
            const dao::Value v = rs.Fields(i).Value();
            // IsNumber skips the Null fields that were never set, so only the stored Singles add
            // to the sum.
            if (v.IsNumber()) sum += v.ToDouble();
        }
    EXPECT_EQ(rows, 200);
    EXPECT_EQ(sum, expected);
}

}  // namespace
