// The data-set files are plain SQLite 3 files: the sqlite3 command-line tool reads
// what the layer wrote.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/dao/dao.h"
#include "support/temp_dir.h"

namespace {

std::string RunTool(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // pclose waits for the tool to end; its exit status is ignored, so only the printed text is
    // judged.
    pclose(p);
    return out;
}

TEST(DaoSqliteTool, OpensAFileTheLayerWroteAndListsTablesAndRows) {
    // The tool is looked for at this one path; where it is absent the test is skipped rather than
    // failed.
    const char* tool = "/usr/bin/sqlite3";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "sqlite3 tool not installed";
    testing_support::TempDir dir;
    const std::string path = dir.file("kyt01.mdb");
    {
        dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(path, dao::dbLangGeneral);
        dao::TableDef td = db.CreateTableDef("Leitung A");
        td.Fields().Append(td.CreateField("Projekt_db", dao::dbText, 100));
        td.Fields().Append(td.CreateField("Netzfrequenz_db", dao::dbSingle));
        td.Fields().Append(td.CreateField("Tag_db", dao::dbInteger));
        db.TableDefs().Append(td);
        auto rs = db.OpenRecordset("Leitung A");
        for (auto [name, day] : {std::pair{"Nord", 3}, std::pair{"Süd", 4}}) {
            rs.AddNew();
            rs.Fields("Projekt_db").SetValue(name);
            rs.Fields("Netzfrequenz_db").SetValue(50.0);
            // The value is cast to int16_t to match the width of the dbInteger field.
            rs.Fields("Tag_db").SetValue(static_cast<int16_t>(day));
            rs.Update();
        }
        // The database is closed inside the block, so the rows are on disk before the tool reads
        // the file.
        db.Close();
    }
    // The path lies in a fresh temporary folder of our own, free of quotes.
    EXPECT_EQ(RunTool(std::string(tool) + " '" + path + "' .tables"), "Leitung A\n");
    // Ordering by rowid gives the insertion order, Nord then Süd. The tool separates fields with
    // '|' and prints the Single value 50 as 50.0.
    EXPECT_EQ(RunTool(std::string(tool) + " '" + path +
                  "' 'SELECT Projekt_db, Netzfrequenz_db, Tag_db FROM \"Leitung A\" ORDER BY rowid'"),
              "Nord|50.0|3\nSüd|50.0|4\n");
    const std::string schema = RunTool(std::string(tool) + " '" + path + "' .schema");
    // The declared types show in the schema text: the Text field keeps its size as TEXT(100), and
    // the Integer field appears as SMALLINT.
    EXPECT_NE(schema.find("\"Projekt_db\" TEXT(100)"), std::string::npos) << schema;
    EXPECT_NE(schema.find("\"Tag_db\" SMALLINT"), std::string::npos) << schema;
}

}  // namespace
