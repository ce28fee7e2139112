#pragma once
// A data-set table as another program may leave it: the fields of a table the program wrote,
// some of them declared with another program's types (memo, date, boolean), and after the
// rows copied from that table one row that is Null in every field.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace testing_support {

// Makes table ziel from table quelle of the database file: the same fields, in their order,
// those named in typen declared with the type given there; quelle's rows as they are stored,
// then the row of Nulls. quelle is dropped when drop_quelle is set.
inline void Tabelle_mit_leerer_Zeile(const std::string& pfad, const std::string& quelle, const std::string& ziel,
                                     const std::map<std::string, std::string>& typen, bool drop_quelle) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(pfad.c_str(), &db), SQLITE_OK);
    auto q = [](const std::string& n) { return "\"" + n + "\""; };
    std::vector<std::pair<std::string, std::string>> felder;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, ("PRAGMA table_info(" + q(quelle) + ")").c_str(), -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW)
        felder.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                            reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    sqlite3_finalize(st);
    ASSERT_FALSE(felder.empty());
    std::string create = "CREATE TABLE " + q(ziel) + " (";
    for (size_t i = 0; i < felder.size(); ++i) {
        const auto anders = typen.find(felder[i].first);
        create += (i ? ", " : "") + q(felder[i].first) + " " + (anders != typen.end() ? anders->second : felder[i].second);
    }
    create += ")";
    std::string sql = create + "; INSERT INTO " + q(ziel) + " SELECT * FROM " + q(quelle) + ";";
    sql += "INSERT INTO " + q(ziel) + " DEFAULT VALUES;";
    if (drop_quelle) sql += "DROP TABLE " + q(quelle) + ";";
    char* fehler = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &fehler), SQLITE_OK) << (fehler ? fehler : "");
    sqlite3_free(fehler);
    sqlite3_close(db);
}

}  // namespace testing_support
