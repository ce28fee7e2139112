// The table format: the fields of a new table, the recognition rule of a data table,
// and the one rule for a new table's name.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "database/data_set_layouts.h"
#include "database/datenbank_befehle.h"
#include "database/frm_db_open.h"
#include "datensatz_fixture.h"

namespace {

using datensatztest::DatensatzTest;

class Format : public DatensatzTest {};

TEST_F(Format, ANewTableHasTheHundredAndEightyFieldsInOrder) {
    const std::string pfad = Datenbank_mit("kyt01.mdb", {"Leitung A"});
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    const dao::Fields felder = db.TableDefs()("Leitung A").Fields();
    const auto layout = Berechnungsdatensatz_Felder();
    ASSERT_EQ(felder.Count(), 180);
    for (int i = 0; i < 180; ++i) {
        EXPECT_EQ(felder(i).Name(), layout[static_cast<size_t>(i)].name) << i;
        EXPECT_EQ(felder(i).Type(), layout[static_cast<size_t>(i)].type) << i;
        EXPECT_EQ(DAO_Felder(i).Name(), layout[static_cast<size_t>(i)].name) << i;
    }
    // Counts and sizes as the format states them.
    int text = 0, integer = 0, single = 0, dbl = 0;
    for (int i = 0; i < 180; ++i) {
        switch (felder(i).Type()) {
        case dao::dbText:
            ++text;
            EXPECT_EQ(felder(i).Size(), felder(i).Name() == "Datum_db" ? 20 : felder(i).Name() == "Anmerkung_db" ? 250 : 100)
                << felder(i).Name();
            break;
        case dao::dbInteger: ++integer; break;
        case dao::dbSingle: ++single; break;
        case dao::dbDouble: ++dbl; break;
        default: ADD_FAILURE() << felder(i).Name();
        }
    }
    EXPECT_EQ(text, 18);
    EXPECT_EQ(integer, 17);
    EXPECT_EQ(single, 133);
    EXPECT_EQ(dbl, 12);
    EXPECT_EQ(felder(0).Name(), "Projekt_db");
    EXPECT_EQ(felder(179).Name(), "Reserve_179_single");
    db.Close();
}

TEST_F(Format, RecognitionRuleListsOnlyDataTables) {
    struct Fall {
        const char* tabelle;
        int felder;
        const char* feld0;
        bool vertauscht;  // Datum_db and Bearbeiter_db swapped
        bool erkannt;
    };
    const Fall faelle[] = {
        {"voll", 180, "Projekt_db", false, true},   {"f179", 179, "Projekt_db", false, true},
        {"f178", 178, "Projekt_db", false, true},   {"f177", 177, "Projekt_db", false, false},
        {"klein", 180, "projekt_db", false, false}, {"blank", 180, " Projekt_db", false, false},
        {"hinten", 180, "Projekt_db ", false, false}, {"tausch", 180, "Projekt_db", true, false},
    };
    const std::string pfad = dir.file("gemischt.mdb");
    dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(pfad);
    for (const Fall& f : faelle) {
        dao::TableDef td = db.CreateTableDef(f.tabelle);
        auto layout = Berechnungsdatensatz_Felder();
        layout[0].name = f.feld0;
        if (f.vertauscht) std::swap(layout[1], layout[2]);
        for (int i = 0; i < f.felder; ++i) {
            const DatensatzFeld& s = layout[static_cast<size_t>(i)];
            td.Fields().Append(s.type == dao::dbText ? td.CreateField(s.name, s.type, s.size) : td.CreateField(s.name, s.type));
        }
        db.TableDefs().Append(td);
    }
    std::vector<std::string> erwartet;
    for (const Fall& f : faelle) {
        EXPECT_EQ(Ist_Berechnungstabelle(db, db.TableDefs()(f.tabelle)), f.erkannt) << f.tabelle;
        if (f.erkannt) erwartet.push_back(f.tabelle);
    }
    EXPECT_EQ(Berechnungstabellen(db), erwartet);
    db.Close();
}

// Tables that other programs put into the file are passed over silently, also those that
// cannot be opened as a recordset; they do not end the listing before the data tables
// behind them. A data table with a column of its own added is still a data table.
TEST_F(Format, TablesOfOtherProgramsArePassedOverWithoutEndingTheListing) {
    const std::string pfad = Datenbank_mit("gemischt.mdb", {"A"});
    const char* const fremde[] = {
        "CREATE TABLE \"ohne rowid\" (k INTEGER PRIMARY KEY, v TEXT) WITHOUT ROWID",
        "CREATE TABLE \"nur Namen\" (Projekt_db TEXT, Datum_db TEXT, Bearbeiter_db TEXT, Abteilung_db TEXT, "
        "PRIMARY KEY (Projekt_db)) WITHOUT ROWID",
        "CREATE TABLE \"rowid Spalten\" (rowid INT, _rowid_ INT, oid INT)",
        "CREATE VIEW \"Sicht\" AS SELECT 1 AS Projekt_db",
        "CREATE TABLE \"'; DROP TABLE A; --\" (x TEXT)",
        "CREATE INDEX \"Index A\" ON \"A\" (Projekt_db)",
    };
    {
        sqlite3* roh = nullptr;
        ASSERT_EQ(sqlite3_open(pfad.c_str(), &roh), SQLITE_OK);
        for (const char* sql : fremde) EXPECT_EQ(sqlite3_exec(roh, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(roh);
    }
    dao::Database db = dao::DBEngine.Workspaces(0).OpenDatabase(pfad);
    dao::TableDef zusatz = db.CreateTableDef("B mit Zusatz");
    for (const DatensatzFeld& f : Berechnungsdatensatz_Felder())
        zusatz.Fields().Append(f.type == dao::dbText ? zusatz.CreateField(f.name, f.type, f.size)
                                                     : zusatz.CreateField(f.name, f.type));
    zusatz.Fields().Append(zusatz.CreateField("Zusatz", dao::dbText, 10));
    db.TableDefs().Append(zusatz);
    Tabelle_anlegen(db, "C");
    EXPECT_EQ(Berechnungstabellen(db), (std::vector<std::string>{"A", "B mit Zusatz", "C"}));
    db.Close();

    // Through the open dialog: the same list, and no message.
    ui::Default<Form1>();
    rec.clear();
    rec.fileReplies.push_back(pfad);
    modal.On<frm_db_open>("frm_db_open", [](frm_db_open& f) {
        ASSERT_EQ(f.Combo1.ListCount(), 3);
        EXPECT_EQ(f.Combo1.List(1), "B mit Zusatz");
        f.mback.UserClick();
    });
    Datenbank_oeffnen_Befehl();
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(Format, OneRuleForTheNameOfANewTable) {
    const struct {
        std::string name;
        bool zulaessig;
    } faelle[] = {
        {"Leitung A", true}, {"KYT_01 Nord", true}, {std::string(30, 'A'), true}, {"Ä Ö Ü", true},
        {"", false}, {" Leitung", false}, {"Leitung ", false}, {std::string(31, 'A'), false},
        {"Leitung\tA", false}, {"A\"B", false}, {"A]B", false}, {"A[B", false}, {"A;B", false},
        {"kabel", true}, {"drake1", true},  // the lower-case k is a letter like any other
    };
    for (const auto& f : faelle) EXPECT_EQ(Tabellenname_zulaessig(f.name), f.zulaessig) << "'" << f.name << "'";
    // Every character the key filter refuses is refused in a name too.
    for (int16_t code : Tabellenname_gesperrte_Tasten)
        EXPECT_FALSE(Tabellenname_zulaessig("A" + vb::Chr(code) + "B")) << code;
}

// The refusal of a table name, whole, in both languages: the characters it names are
// exactly those the key filter refuses.
TEST_F(Format, TheRefusalOfANameInBothLanguages) {
    const std::string zeichen = "  ! $ % & / ( ) = ? ` { [ ] } \\ ´ * + ~ ' # ö ä ü ß , ; : . - \"";
    const struct {
        int16_t lang;
        std::string text;
        int stil;
    } faelle[] = {
        {1,
         "Dieser Tabellenname ist nicht zulässig.\r\nErlaubt sind 1 bis 30 Zeichen ohne Leerzeichen am Anfang oder "
         "Ende\r\nund ohne die Zeichen" + zeichen,
         sys::vbExclamation},
        {2,
         "This table name is not allowed.\r\nUse 1 to 30 characters without blanks at the beginning or end\r\n"
         "and without the characters" + zeichen,
         sys::vbExclamation},
    };
    for (const auto& f : faelle) {
        LangId = f.lang;
        rec.clear();
        Tabellenname_abgelehnt_melden();
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].prompt, f.text);
        EXPECT_EQ(rec.messages[0].style, f.stil);
    }
    for (int16_t code : Tabellenname_gesperrte_Tasten)
        EXPECT_NE(faelle[1].text.find(" " + vb::Chr(code) + " "), std::string::npos) << code;
}

}  // namespace
