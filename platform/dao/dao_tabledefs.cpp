// Database objects: table definitions, the table list, table drops and recordsets.
#include <cctype>

#include "platform/dao/dao_impl.h"

namespace dao {

using namespace detail;

namespace {
[[noreturn]] void Nothing() { Raise(vb::errObjectNotSet); }

bool ValidName(std::string_view name) { return !name.empty() && name.find('\0') == std::string_view::npos; }

bool ReservedTableName(std::string_view name) {
    return name.size() >= 7 && NamesEqual(name.substr(0, 7), "sqlite_");
}

// "Drop table [name];": the name is everything between the first "[" and the last "]",
// so a name holding brackets, quotes or SQL is still one name.
bool ParseDropTable(std::string_view sql, std::string& name) {
    auto trim = [](std::string_view& s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    };
    auto keyword = [&](std::string_view& s, std::string_view word) {
        trim(s);
        if (s.size() <= word.size() || !NamesEqual(s.substr(0, word.size()), word)) return false;
        if (!std::isspace(static_cast<unsigned char>(s[word.size()])) && s[word.size()] != '[') return false;
        s.remove_prefix(word.size());
        return true;
    };
    trim(sql);
    if (!sql.empty() && sql.back() == ';') sql.remove_suffix(1);
    if (!keyword(sql, "drop") || !keyword(sql, "table")) return false;
    trim(sql);
    if (sql.size() < 2 || sql.front() != '[' || sql.back() != ']') return false;
    name.assign(sql.substr(1, sql.size() - 2));
    return true;
}
}  // namespace

// ---- Database -------------------------------------------------------------------------

const std::string& Database::Name() const {
    if (!impl_) Nothing();
    return impl_->path;
}

bool Database::IsOpen() const noexcept { return impl_ && impl_->db; }

TableDefs Database::TableDefs() const {
    if (!impl_) Nothing();
    impl_->RequireOpen();
    dao::TableDefs t;
    t.db_ = impl_;
    return t;
}

TableDef Database::CreateTableDef(std::string_view name) const {
    if (!impl_) Nothing();
    impl_->RequireOpen();
    TableDef td;
    td.impl_ = std::make_shared<TableDefImpl>();
    td.impl_->db = impl_;
    td.impl_->name = std::string(name);
    td.impl_->fieldsLoaded = true;
    return td;
}

void Database::Execute(std::string_view statement) const {
    if (!impl_) Nothing();
    impl_->RequireOpen();
    std::string name;
    if (!ParseDropTable(statement, name)) Raise(errInvalidStatement);
    if (!impl_->FindTable(name)) Raise(errTableNotFound, name);
    impl_->DropTable(name);
}

void Database::Close() {
    if (impl_) impl_->Close();
}

void Database::BeginTrans() {
    if (!impl_) Nothing();
    impl_->RequireOpen();
    if (!sqlite3_get_autocommit(impl_->db)) Raise(errInvalidOperation);
    // IMMEDIATE: the write lock is taken now, so no other writer can get between.
    impl_->Exec("BEGIN IMMEDIATE", Doing::Write, impl_->path);
}

void Database::CommitTrans() {
    if (!impl_) Nothing();
    impl_->RequireOpen();
    if (sqlite3_get_autocommit(impl_->db)) Raise(errNoTransaction);
    impl_->Exec("COMMIT", Doing::Write, impl_->path);
}

void Database::Rollback() {
    if (!impl_) Nothing();
    impl_->RequireOpen();
    if (sqlite3_get_autocommit(impl_->db)) Raise(errNoTransaction);
    impl_->Exec("ROLLBACK", Doing::Write, impl_->path);
    ++impl_->writeCount;  // rows cached from inside the transaction are gone
}

Recordset Database::OpenRecordset(std::string_view name) const {
    if (!impl_) Nothing();
    impl_->RequireOpen();
    const TableEntry* t = impl_->FindTable(name);
    if (!t) Raise(errTableNotFound, name);

    auto rs = std::make_shared<RecordsetImpl>();
    rs->db = impl_;
    rs->table = t->name;
    rs->columns = impl_->Columns(rs->table);
    for (int i = 0; i < static_cast<int>(rs->columns.size()); ++i) rs->byName.emplace(rs->columns[i].name, i);
    for (const char* alias : {"rowid", "_rowid_", "oid"}) {
        if (!rs->byName.contains(std::string_view(alias))) {
            rs->rowidName = alias;
            break;
        }
    }
    if (rs->rowidName.empty()) Raise(errInvalidOperation);

    Stmt st;
    const std::string sql = "SELECT " + rs->rowidName + " FROM " + QuoteIdentifier(rs->table) + " ORDER BY " +
                            rs->rowidName;
    int rc = sqlite3_prepare_v2(impl_->db, sql.c_str(), -1, &st.s, nullptr);
    if (rc != SQLITE_OK) RaiseSqlite(impl_->db, rc, Doing::Read, rs->table);
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) rs->rowids.push_back(sqlite3_column_int64(st.s, 0));
    if (rc != SQLITE_DONE) RaiseSqlite(impl_->db, rc, Doing::Read, rs->table);
    rs->pos = rs->rowids.empty() ? -1 : 0;

    impl_->HasOpenRecordset({});  // drops the entries of closed recordsets
    impl_->recordsets.push_back(rs);
    Recordset r;
    r.impl_ = std::move(rs);
    return r;
}

// ---- TableDefs ------------------------------------------------------------------------

int TableDefs::Count() const {
    if (!db_) Nothing();
    return static_cast<int>(db_->Tables().size());
}

TableDef TableDefs::operator()(int index) const {
    if (!db_) Nothing();
    const auto& list = db_->Tables();
    if (index < 0 || index >= static_cast<int>(list.size())) Raise(errItemNotFound);
    TableDef td;
    td.impl_ = std::make_shared<TableDefImpl>();
    td.impl_->db = db_;
    td.impl_->name = list[static_cast<size_t>(index)].name;
    td.impl_->attributes = list[static_cast<size_t>(index)].attributes;
    td.impl_->appended = true;
    return td;
}

TableDef TableDefs::operator()(std::string_view name) const {
    if (!db_) Nothing();
    const TableEntry* e = db_->FindTable(name);
    if (!e) Raise(errItemNotFound);
    TableDef td;
    td.impl_ = std::make_shared<TableDefImpl>();
    td.impl_->db = db_;
    td.impl_->name = e->name;
    td.impl_->attributes = e->attributes;
    td.impl_->appended = true;
    return td;
}

void TableDefs::Append(const TableDef& def) {
    if (!db_) Nothing();
    db_->RequireOpen();
    if (!def.impl_) Nothing();
    TableDefImpl& td = *def.impl_;
    if (td.appended) Raise(errTableExists, td.name);
    if (!ValidName(td.name) || ReservedTableName(td.name)) Raise(errInvalidName, td.name);
    if (td.fields.empty()) Raise(errNoFieldDefined);
    if (db_->FindTable(td.name)) Raise(errTableExists, td.name);

    std::string sql = "CREATE TABLE " + QuoteIdentifier(td.name) + " (";
    for (size_t i = 0; i < td.fields.size(); ++i) {
        if (i) sql += ", ";
        sql += QuoteIdentifier(td.fields[i]->name);
        sql += ' ';
        sql += DeclaredType(td.fields[i]->type, td.fields[i]->size);
    }
    sql += ")";
    db_->Exec(sql.c_str(), Doing::Write, td.name);
    ++db_->writeCount;
    td.db = db_;
    td.appended = true;
    td.fieldsLoaded = true;
}

void TableDefs::Delete(std::string_view name) {
    if (!db_) Nothing();
    db_->RequireOpen();
    db_->DropTable(name);
}

// ---- TableDef -------------------------------------------------------------------------

const std::string& TableDef::Name() const {
    if (!impl_) Nothing();
    return impl_->name;
}

int32_t TableDef::Attributes() const {
    if (!impl_) Nothing();
    return impl_->attributes;
}

Fields TableDef::Fields() const {
    if (!impl_) Nothing();
    if (impl_->appended) {
        impl_->db->RequireOpen();
        impl_->LoadFields();
    }
    dao::Fields f;
    f.td_ = impl_;
    return f;
}

Field TableDef::CreateField(std::string_view name, int16_t type, int32_t size) const {
    if (!impl_) Nothing();
    if (!IsKnownType(type)) Raise(errInvalidFieldType);
    auto def = std::make_shared<FieldDef>();
    def->name = std::string(name);
    def->type = static_cast<DataTypeEnum>(type);
    if (def->type == dbText) {
        if (size == 0) size = 255;
        if (size < 1 || size > 255) Raise(errInvalidOperation);
        def->size = size;
    } else {
        def->size = 0;
    }
    Field f;
    f.def_ = std::move(def);
    return f;
}

}  // namespace dao
