// Table-type recordsets, and the fields of recordsets and table definitions.
#include <algorithm>

#include "platform/dao/dao_impl.h"

namespace dao {

using namespace detail;

namespace {
[[noreturn]] void Nothing() { Raise(vb::errObjectNotSet); }

// Resets a statement when leaving scope, so that no read lock outlives a step.
struct ResetGuard {
    sqlite3_stmt* s;
    ~ResetGuard() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};
}  // namespace

// ---- RecordsetImpl --------------------------------------------------------------------

namespace detail {

void RecordsetImpl::RequireOpen() const {
    if (closed || !db || !db->db) Raise(errObjectClosed);
}

int RecordsetImpl::FieldIndex(std::string_view name) const {
    auto it = byName.find(name);
    if (it == byName.end()) Raise(errItemNotFound);
    return it->second;
}

void RecordsetImpl::Prepare(Stmt& st, const std::string& sql) {
    if (st.s) return;
    const int rc = sqlite3_prepare_v3(db->db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st.s, nullptr);
    if (rc != SQLITE_OK) {
        st.reset();
        RaiseSqlite(db->db, rc, Doing::Read, table);
    }
}

void RecordsetImpl::LoadRow() {
    const int64_t rowid = rowids[static_cast<size_t>(pos)];
    if (rowid == cachedRowid && cachedWrite == db->writeCount) return;
    if (!selectRow.s) {
        std::string sql = "SELECT ";
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i) sql += ", ";
            sql += QuoteIdentifier(columns[i].name);
        }
        sql += " FROM " + QuoteIdentifier(table) + " WHERE " + rowidName + " = ?1";
        Prepare(selectRow, sql);
    }
    ResetGuard guard{selectRow.s};
    sqlite3_bind_int64(selectRow.s, 1, rowid);
    const int rc = sqlite3_step(selectRow.s);
    if (rc == SQLITE_DONE) Raise(errRecordDeleted);  // removed by another program meanwhile
    if (rc != SQLITE_ROW) RaiseSqlite(db->db, rc, Doing::Read, table);
    row.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) row[i] = ReadColumn(selectRow.s, static_cast<int>(i), columns[i]);
    cachedRowid = rowid;
    cachedWrite = db->writeCount;
}

const Value& RecordsetImpl::Current(int index) {
    RequireOpen();
    if (mode != dbEditNone) return buffer[static_cast<size_t>(index)];
    if (!HasCurrent()) Raise(errNoCurrentRecord);
    LoadRow();
    return row[static_cast<size_t>(index)];
}

void RecordsetImpl::Set(int index, const Value& v) {
    RequireOpen();
    if (mode == dbEditNone) Raise(errUpdateWithoutEdit);
    buffer[static_cast<size_t>(index)] = ConvertForField(columns[static_cast<size_t>(index)], v);
}

void RecordsetImpl::CancelEdit() noexcept {
    mode = dbEditNone;
    buffer.clear();
}

void RecordsetImpl::Close() noexcept {
    selectRow.reset();
    insertRow.reset();
    updateRow.reset();
    deleteRow.reset();
    CancelEdit();
    rowids.clear();
    row.clear();
    closed = true;
}

}  // namespace detail

// ---- Recordset ------------------------------------------------------------------------

namespace {
RecordsetImpl& Open(const std::shared_ptr<RecordsetImpl>& p) {
    if (!p) Nothing();
    p->RequireOpen();
    return *p;
}

// A move ends an edit without saving it, as the engine does.
RecordsetImpl& ForMove(const std::shared_ptr<RecordsetImpl>& p) {
    RecordsetImpl& rs = Open(p);
    rs.CancelEdit();
    return rs;
}

std::ptrdiff_t Size(const RecordsetImpl& rs) { return static_cast<std::ptrdiff_t>(rs.rowids.size()); }

void Place(RecordsetImpl& rs, std::ptrdiff_t target) {
    rs.pos = std::clamp<std::ptrdiff_t>(target, -1, Size(rs));
    rs.deletedCurrent = false;
}
}  // namespace

const std::string& Recordset::Name() const { return Open(impl_).table; }

Fields Recordset::Fields() const {
    Open(impl_);
    dao::Fields f;
    f.rs_ = impl_;
    return f;
}

Field Recordset::Fields(int index) const { return Fields()(index); }
Field Recordset::Fields(std::string_view name) const { return Fields()(name); }

void Recordset::MoveFirst() {
    RecordsetImpl& rs = ForMove(impl_);
    if (rs.rowids.empty()) Raise(errNoCurrentRecord);
    Place(rs, 0);
}

void Recordset::MoveLast() {
    RecordsetImpl& rs = ForMove(impl_);
    if (rs.rowids.empty()) Raise(errNoCurrentRecord);
    Place(rs, Size(rs) - 1);
}

void Recordset::MoveNext() {
    RecordsetImpl& rs = ForMove(impl_);
    if (rs.deletedCurrent) return Place(rs, rs.pos);  // the next record took the deleted one's place
    if (Eof()) Raise(errNoCurrentRecord);
    Place(rs, rs.pos + 1);
}

void Recordset::MovePrevious() {
    RecordsetImpl& rs = ForMove(impl_);
    if (rs.deletedCurrent) return Place(rs, rs.pos - 1);
    if (Bof()) Raise(errNoCurrentRecord);
    Place(rs, rs.pos - 1);
}

void Recordset::Move(int32_t rows) {
    RecordsetImpl& rs = ForMove(impl_);
    if (rs.deletedCurrent) {
        if (rows == 0) Raise(errNoCurrentRecord);
        return Place(rs, rows > 0 ? rs.pos + rows - 1 : rs.pos + rows);
    }
    if (!rs.HasCurrent()) Raise(errNoCurrentRecord);
    Place(rs, rs.pos + rows);
}

bool Recordset::Bof() const {
    const RecordsetImpl& rs = Open(impl_);
    return rs.rowids.empty() || (!rs.deletedCurrent && rs.pos < 0);
}

bool Recordset::Eof() const {
    const RecordsetImpl& rs = Open(impl_);
    return rs.rowids.empty() || (!rs.deletedCurrent && rs.pos >= Size(rs));
}

int32_t Recordset::RecordCount() const { return static_cast<int32_t>(Open(impl_).rowids.size()); }

int32_t Recordset::AbsolutePosition() const {
    const RecordsetImpl& rs = Open(impl_);
    return rs.HasCurrent() ? static_cast<int32_t>(rs.pos) : -1;
}

void Recordset::AddNew() {
    RecordsetImpl& rs = Open(impl_);
    rs.buffer.assign(rs.columns.size(), Value());
    rs.mode = dbEditAdd;
}

void Recordset::Edit() {
    RecordsetImpl& rs = Open(impl_);
    rs.CancelEdit();
    if (!rs.HasCurrent()) Raise(errNoCurrentRecord);
    rs.LoadRow();
    rs.buffer = rs.row;
    rs.editRowid = rs.rowids[static_cast<size_t>(rs.pos)];
    rs.mode = dbEditInProgress;
}

void Recordset::Update() {
    RecordsetImpl& rs = Open(impl_);
    if (rs.mode == dbEditNone) Raise(errUpdateWithoutEdit);
    sqlite3* db = rs.db->db;
    const size_t n = rs.columns.size();

    sqlite3_stmt* st = nullptr;
    if (rs.mode == dbEditAdd) {
        std::string sql = "INSERT INTO " + QuoteIdentifier(rs.table) + " (";
        std::string values;
        for (size_t i = 0; i < n; ++i) {
            if (i) sql += ", ", values += ", ";
            sql += QuoteIdentifier(rs.columns[i].name);
            values += '?';
            values += std::to_string(i + 1);
        }
        sql += ") VALUES (" + values + ")";
        rs.Prepare(rs.insertRow, sql);
        st = rs.insertRow.s;
    } else {
        std::string sql = "UPDATE " + QuoteIdentifier(rs.table) + " SET ";
        for (size_t i = 0; i < n; ++i) {
            if (i) sql += ", ";
            sql += QuoteIdentifier(rs.columns[i].name);
            sql += " = ?";
            sql += std::to_string(i + 1);
        }
        sql += " WHERE " + rs.rowidName + " = ?";
        sql += std::to_string(n + 1);
        rs.Prepare(rs.updateRow, sql);
        st = rs.updateRow.s;
    }

    // All or nothing: the row is written in a transaction of its own, and on any
    // failure the table stays as it was and the edit buffer stays for a retry.
    // Inside a transaction of the database the row gets a savepoint instead, so that a
    // failed row undoes only itself.
    const bool eigene = sqlite3_get_autocommit(db) != 0;
    rs.db->Exec(eigene ? "BEGIN IMMEDIATE" : "SAVEPOINT dao_update", Doing::Write, rs.table);
    int64_t newRowid = 0;
    try {
        ResetGuard guard{st};
        for (size_t i = 0; i < n; ++i) {
            const int rc = BindValue(st, static_cast<int>(i + 1), rs.columns[i], rs.buffer[i]);
            if (rc != SQLITE_OK) RaiseSqlite(db, rc, Doing::Write, rs.table);
        }
        if (rs.mode == dbEditInProgress) sqlite3_bind_int64(st, static_cast<int>(n + 1), rs.editRowid);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) RaiseSqlite(db, rc, Doing::Write, rs.table);
        if (rs.mode == dbEditInProgress && sqlite3_changes(db) == 0) Raise(errRecordDeleted);
        newRowid = sqlite3_last_insert_rowid(db);
        rs.db->Exec(eigene ? "COMMIT" : "RELEASE dao_update", Doing::Write, rs.table);
    } catch (...) {
        if (eigene) {
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            sqlite3_exec(db, "ROLLBACK TO dao_update; RELEASE dao_update", nullptr, nullptr, nullptr);
        }
        throw;
    }
    ++rs.db->writeCount;

    if (rs.mode == dbEditAdd) {
        // The record that was current stays current; one at the end stays at the end.
        const bool atEof = !rs.deletedCurrent && rs.pos >= Size(rs);
        auto where = std::upper_bound(rs.rowids.begin(), rs.rowids.end(), newRowid);
        const auto at = where - rs.rowids.begin();
        rs.rowids.insert(where, newRowid);
        if (atEof) rs.pos = Size(rs);
        else if (at <= rs.pos && rs.pos >= 0) ++rs.pos;
    }
    rs.CancelEdit();
}

void Recordset::CancelUpdate() {
    RecordsetImpl& rs = Open(impl_);
    if (rs.mode == dbEditNone) Raise(errUpdateWithoutEdit);
    rs.CancelEdit();
}

void Recordset::Delete() {
    RecordsetImpl& rs = Open(impl_);
    rs.CancelEdit();
    if (!rs.HasCurrent()) Raise(errNoCurrentRecord);
    rs.db->RequireWritable();
    rs.Prepare(rs.deleteRow, "DELETE FROM " + QuoteIdentifier(rs.table) + " WHERE " + rs.rowidName + " = ?1");
    {
        ResetGuard guard{rs.deleteRow.s};
        sqlite3_bind_int64(rs.deleteRow.s, 1, rs.rowids[static_cast<size_t>(rs.pos)]);
        const int rc = sqlite3_step(rs.deleteRow.s);
        if (rc != SQLITE_DONE) RaiseSqlite(rs.db->db, rc, Doing::Write, rs.table);
    }
    ++rs.db->writeCount;
    rs.rowids.erase(rs.rowids.begin() + rs.pos);
    rs.deletedCurrent = true;
}

EditModeEnum Recordset::EditMode() const { return Open(impl_).mode; }

void Recordset::Close() {
    if (impl_) impl_->Close();
}

// ---- Fields ---------------------------------------------------------------------------

int Fields::Count() const {
    if (rs_) return static_cast<int>(Open(rs_).columns.size());
    if (td_) return static_cast<int>(td_->fields.size());
    Nothing();
}

Field Fields::operator()(int index) const {
    Field f;
    if (rs_) {
        if (index < 0 || index >= static_cast<int>(Open(rs_).columns.size())) Raise(errItemNotFound);
        f.rs_ = rs_;
        f.index_ = index;
        return f;
    }
    if (!td_) Nothing();
    if (index < 0 || index >= static_cast<int>(td_->fields.size())) Raise(errItemNotFound);
    f.def_ = td_->fields[static_cast<size_t>(index)];
    return f;
}

Field Fields::operator()(std::string_view name) const {
    Field f;
    if (rs_) {
        f.index_ = Open(rs_).FieldIndex(name);
        f.rs_ = rs_;
        return f;
    }
    if (!td_) Nothing();
    for (const auto& d : td_->fields) {
        if (NamesEqual(d->name, name)) {
            f.def_ = d;
            return f;
        }
    }
    Raise(errItemNotFound);
}

void Fields::Append(const Field& field) {
    if (rs_) Raise(errInvalidOperation);
    if (!td_ || field.IsNothing()) Nothing();
    if (!field.def_ || td_->appended) Raise(errInvalidOperation);
    const std::string& name = field.def_->name;
    if (name.empty() || name.find('\0') != std::string::npos) Raise(errInvalidName, name);
    for (const auto& d : td_->fields)
        if (NamesEqual(d->name, name)) Raise(errFieldDefinedTwice, name);
    td_->fields.push_back(field.def_);
}

// ---- Field ----------------------------------------------------------------------------

namespace {
const FieldDef& Def(const std::shared_ptr<FieldDef>& def, const std::shared_ptr<RecordsetImpl>& rs, int index) {
    if (def) return *def;
    return Open(rs).columns[static_cast<size_t>(index)];
}
}  // namespace

const std::string& Field::Name() const {
    if (IsNothing()) Nothing();
    return Def(def_, rs_, index_).name;
}

DataTypeEnum Field::Type() const {
    if (IsNothing()) Nothing();
    return Def(def_, rs_, index_).type;
}

int32_t Field::Size() const {
    if (IsNothing()) Nothing();
    const FieldDef& d = Def(def_, rs_, index_);
    return FieldSize(d.type, d.size);
}

int32_t Field::Attributes() const {
    if (IsNothing()) Nothing();
    return FieldAttributes(Def(def_, rs_, index_).type);
}

dao::Value Field::Value() const {
    if (IsNothing()) Nothing();
    if (!rs_) Raise(errInvalidOperation);  // a definition's field holds no value
    return rs_->Current(index_);
}

void Field::SetValue(const dao::Value& v) {
    if (IsNothing()) Nothing();
    if (!rs_) Raise(errInvalidOperation);
    rs_->Set(index_, v);
}

}  // namespace dao
