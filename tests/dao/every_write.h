#pragma once
// Every kind of write to a database holding the table "t" (an Integer field "a" and a row):
// for the tests of databases that refuse every write; such a database made, and its rows read.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/dao.h"

namespace dao_test {

// A data set at path with the table "t" of one row (a = 1).
inline void MakeDataSet(const std::string& path) {
    dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(path);
    dao::TableDef td = db.CreateTableDef("t");
    td.Fields().Append(td.CreateField("a", dao::dbInteger));
    db.TableDefs().Append(td);
    auto rs = db.OpenRecordset("t");
    rs.AddNew();
    rs.Fields("a").SetValue(int16_t{1});
    rs.Update();
    db.Close();
}

// The values of "a" in the table "t" of an open database, in the rows' order.
inline std::vector<int> Rows(dao::Database& db) {
    std::vector<int> rows;
    auto rs = db.OpenRecordset("t");
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back(rs.Fields("a").Value().ToInteger());
    return rows;
}

struct Write {
    const char* what;
    std::function<void(dao::Database&)> write;
};

inline const std::vector<Write>& EveryWrite() {
    static const std::vector<Write> writes{
        {"add a row",
         [](dao::Database& db) {
             auto rs = db.OpenRecordset("t");
             rs.AddNew();
             rs.Fields("a").SetValue(int16_t{2});
             rs.Update();
         }},
        {"edit a row",
         [](dao::Database& db) {
             auto rs = db.OpenRecordset("t");
             rs.Edit();
             rs.Fields("a").SetValue(int16_t{3});
             rs.Update();
         }},
        {"delete a row", [](dao::Database& db) { db.OpenRecordset("t").Delete(); }},
        {"create a table",
         [](dao::Database& db) {
             dao::TableDef td = db.CreateTableDef("u");
             td.Fields().Append(td.CreateField("a", dao::dbInteger));
             db.TableDefs().Append(td);
         }},
        {"drop a table", [](dao::Database& db) { db.TableDefs().Delete("t"); }},
        {"drop by statement", [](dao::Database& db) { db.Execute("Drop table [t];"); }},
    };
    return writes;
}

}  // namespace dao_test
