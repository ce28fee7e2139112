#pragma once
// The 180-field layout of a calculation data-set table, as the data-set tables are
// made: name, type code and (for Text) size, in field order.
#include <cstdint>
#include <string>
#include <vector>

#include "database/data_set_layouts.h"
#include "platform/dao/dao.h"

namespace dao_test {

using FieldSpec = DatensatzFeld;

// The 180 fields of a calculation data set.
inline std::vector<FieldSpec> DataSetLayout() { return Berechnungsdatensatz_Felder(); }

// Creates a table with the layout: every field created first, then appended.
inline void CreateDataSetTable(dao::Database& db, const std::string& name) {
    const auto layout = DataSetLayout();
    dao::TableDef td = db.CreateTableDef(name);
    std::vector<dao::Field> fields;
    for (const auto& s : layout) fields.push_back(td.CreateField(s.name, s.type, s.size));
    for (const auto& f : fields) td.Fields().Append(f);
    db.TableDefs().Append(td);
}

}  // namespace dao_test
