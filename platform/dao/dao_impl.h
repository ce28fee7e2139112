#pragma once
// Internals shared by the database, table-definition and recordset code.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dao/dao.h"
#include "platform/file/resolved_path.h"

namespace dao::detail {

// ---- names ----------------------------------------------------------------------
// Names compare as the engine compares them: without regard to case (ASCII and the
// Latin-1 letters, so "Ä" and "ä" are one name).
bool NamesEqual(std::string_view a, std::string_view b) noexcept;
size_t NameHash(std::string_view s) noexcept;
struct NameHashFn {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return NameHash(s); }
};
struct NameEqualFn {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return NamesEqual(a, b); }
};
// "name" with inner double quotes doubled: the only way a name enters SQL.
std::string QuoteIdentifier(std::string_view name);
// Length in the engine's characters (UTF-16 units) of a UTF-8 text.
size_t TextLength(std::string_view utf8) noexcept;

// ---- types ----------------------------------------------------------------------
std::string DeclaredType(DataTypeEnum type, int32_t size);   // e.g. "TEXT(100)", "REAL"
void TypeFromDeclared(std::string_view decl, DataTypeEnum& type, int32_t& size);
int32_t FieldSize(DataTypeEnum type, int32_t textSize);
int32_t FieldAttributes(DataTypeEnum type);
bool IsKnownType(int16_t type);

struct FieldDef {
    std::string name;
    DataTypeEnum type = dbText;
    int32_t size = 255;  // characters for Text
};

// ---- statements -----------------------------------------------------------------
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { reset(); }
    void reset() {
        if (s) sqlite3_finalize(s);
        s = nullptr;
    }
};

// What was being done when SQLite failed: decides the engine error number.
enum class Doing { Open, Read, Write };
[[noreturn]] void RaiseSqlite(sqlite3* db, int rc, Doing doing, std::string_view name);

// ---- objects --------------------------------------------------------------------
struct TableEntry {
    std::string name;
    int32_t attributes = 0;
};

struct DatabaseImpl : std::enable_shared_from_this<DatabaseImpl> {
    sqlite3* db = nullptr;
    std::string path;
    std::vector<std::weak_ptr<RecordsetImpl>> recordsets;
    std::vector<TableEntry> tables;
    int schemaVersion = -1;
    uint64_t writeCount = 0;  // bumped on every write: invalidates cached rows
    // The link of another user in a folder others may write that the database was reached
    // through: opened for reading only, and no write starts ("" for none).
    std::string foreignLink;
    // Without a way into the held folder: the folder others may write that the database lies
    // in or was reached through, opened for reading only, and no write starts ("" for none).
    std::string sharedFolder;
    // The folder the database lies in, held open while the engine works in it.
    whole_file::ResolvedPath where;

    ~DatabaseImpl() { Close(); }
    void RequireOpen() const;
    // 3027 naming the foreign link or the shared folder, where there is one; at the start of a
    // write (no transaction open), naming what another user left beside the database that the
    // engine would not use.
    void RequireWritable() const;
    void Close() noexcept;
    const std::vector<TableEntry>& Tables();               // refreshed when the schema changed
    const TableEntry* FindTable(std::string_view name);   // exact name first, then any case
    std::vector<FieldDef> Columns(const std::string& table);
    void Exec(const char* sql, Doing doing, std::string_view name);
    bool HasOpenRecordset(std::string_view table);
    void DropTable(std::string_view name);
};

struct TableDefImpl {
    std::shared_ptr<DatabaseImpl> db;     // set once appended (or read from the file)
    std::string name;
    int32_t attributes = 0;
    bool appended = false;
    bool fieldsLoaded = false;
    std::vector<std::shared_ptr<FieldDef>> fields;
    void LoadFields();
};

struct RecordsetImpl {
    std::shared_ptr<DatabaseImpl> db;
    std::string table;
    std::string rowidName;  // "rowid", or an alias when a column has that name
    std::vector<FieldDef> columns;
    std::unordered_map<std::string, int, NameHashFn, NameEqualFn> byName;
    std::vector<int64_t> rowids;  // the rows in insertion order
    std::ptrdiff_t pos = -1;      // -1 BOF, rowids.size() EOF
    bool deletedCurrent = false;  // the current record was deleted by this recordset
    EditModeEnum mode = dbEditNone;
    std::vector<Value> buffer;    // edit buffer during AddNew/Edit
    int64_t editRowid = 0;
    std::vector<Value> row;       // cached current row
    int64_t cachedRowid = 0;
    uint64_t cachedWrite = UINT64_MAX;
    bool closed = false;
    Stmt selectRow, insertRow, updateRow, deleteRow;

    void RequireOpen() const;
    bool HasCurrent() const noexcept {
        return !deletedCurrent && pos >= 0 && pos < static_cast<std::ptrdiff_t>(rowids.size());
    }
    int FieldIndex(std::string_view name) const;  // 3265 when absent
    const Value& Current(int index);              // value in the current record / buffer
    void Set(int index, const Value& v);
    void Close() noexcept;
    void Prepare(Stmt& st, const std::string& sql);
    void LoadRow();
    void CancelEdit() noexcept;
};

// Converts a value to what a field of this type stores, with the engine's checks.
Value ConvertForField(const FieldDef& f, const Value& v);
// Binds a converted value; reads a column back as the field's type.
int BindValue(sqlite3_stmt* st, int col, const FieldDef& f, const Value& v);
Value ReadColumn(sqlite3_stmt* st, int col, const FieldDef& f);

}  // namespace dao::detail
