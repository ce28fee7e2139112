#include "app/demo_env/demo_tables.h"

#include "platform/dao/dao.h"

namespace demo {

void Datenbank_anlegen(const std::string& pfad, const std::string& tabelle, const std::vector<DatensatzFeld>& felder) {
    dao::Database db = dao::DBEngine.Workspaces(0).CreateDatabase(pfad);
    if (!felder.empty()) {
        dao::TableDef td = db.CreateTableDef(tabelle);
        std::vector<dao::Field> fields;
        for (const DatensatzFeld& f : felder) fields.push_back(td.CreateField(f.name, f.type, f.size));
        for (const dao::Field& f : fields) td.Fields().Append(f);
        db.TableDefs().Append(td);
    }
    db.Close();
}

}  // namespace demo
