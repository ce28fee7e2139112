#pragma once
// Databases as SQLite 3 files behind the object model the system's database code is
// written against: engine, workspace, database, table definitions with typed fields,
// and table-type recordsets over a table's rows in insertion order.
//
// Objects are references, as in VB: copies refer to the same object, a default-made
// one is Nothing (using it raises 91), and Close ends the object for every copy
// (using it then raises 3420). A database closes itself when its last reference goes.
// Errors are vb::VbError with the engine's numbers (see dao_errors.h).
//
// Storage follows the engine's types: Single values are rounded to float on write,
// Integer and Long are range-checked (overflow 6), Text refuses more characters than
// its size and the zero-length text; the declared types are kept in the file and read
// back. Names of tables and fields compare without regard to case. Every value is
// bound and every name quoted, so a name is only ever a name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dao/dao_errors.h"
#include "platform/dao/dao_value.h"

namespace dao {

// Field type codes.
enum DataTypeEnum : int16_t {
    dbBoolean = 1,
    dbInteger = 3,
    dbLong = 4,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};

// Table attributes. The engine's own tables report kInternalTableAttributes
// (the system-object bit alone), which the callers' listing rule passes over.
inline constexpr int32_t dbSystemObject = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t dbHiddenObject = 1;
inline constexpr int32_t kInternalTableAttributes = static_cast<int32_t>(0x80000000u);

// Field attributes.
inline constexpr int32_t dbFixedField = 1;
inline constexpr int32_t dbVariableField = 2;
inline constexpr int32_t dbUpdatableField = 32;

// Creation options and the locale string callers pass; accepted, without effect
// (the files are SQLite 3, texts UTF-8).
inline constexpr int32_t dbVersion30 = 32;
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Recordset edit modes.
enum EditModeEnum : int16_t { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };

namespace detail {
struct DatabaseImpl;
struct TableDefImpl;
struct RecordsetImpl;
struct FieldDef;
}  // namespace detail

class Fields;

// A field: of a table definition (name, type, size) or of a recordset (also its value
// in the current record or the edit buffer).
class Field {
public:
    Field() = default;
    bool IsNothing() const noexcept { return !def_ && !rs_; }

    const std::string& Name() const;
    DataTypeEnum Type() const;
    int32_t Size() const;        // Text: characters; else the engine's byte size (Memo 0)
    int32_t Attributes() const;  // dbFixedField or dbVariableField, plus dbUpdatableField

    // The value in the current record, or in the edit buffer during AddNew/Edit.
    // Reading without a current record raises 3021.
    dao::Value Value() const;
    // Sets the value in the edit buffer, converted to the field's type: 3020 outside
    // AddNew/Edit; 6 overflow, 3421 no conversion, 3163 text too long, 3315 empty text.
    void SetValue(const dao::Value& v);

private:
    friend class Fields;
    friend class TableDef;
    friend struct detail::TableDefImpl;
    std::shared_ptr<detail::FieldDef> def_;        // a table definition's field
    std::shared_ptr<detail::RecordsetImpl> rs_;    // a recordset's field ...
    int index_ = -1;                               // ... at this position
};

// The fields of a table definition or of a recordset, in column order.
class Fields {
public:
    Fields() = default;
    int Count() const;
    Field operator()(int index) const;             // 3265 outside 0..Count-1
    Field operator()(std::string_view name) const; // 3265 when no field has the name
    Field Item(int index) const { return (*this)(index); }
    Field Item(std::string_view name) const { return (*this)(name); }
    // Appends a field made by CreateField to a table definition not yet appended to
    // its database: 3191 for a name it already holds.
    void Append(const Field& field);

private:
    friend class TableDef;
    friend class Recordset;
    std::shared_ptr<detail::TableDefImpl> td_;
    std::shared_ptr<detail::RecordsetImpl> rs_;
};

class TableDef {
public:
    TableDef() = default;
    bool IsNothing() const noexcept { return !impl_; }
    const std::string& Name() const;
    int32_t Attributes() const;
    dao::Fields Fields() const;
    // A new field for this definition; size only for Text (omitted: 255). An unknown
    // type raises 3259, a text size outside 1..255 raises 3219.
    Field CreateField(std::string_view name, int16_t type, int32_t size = 0) const;

private:
    friend class TableDefs;
    friend class Database;
    std::shared_ptr<detail::TableDefImpl> impl_;
};

// The tables of a database in a stable order (the order they were made).
class TableDefs {
public:
    TableDefs() = default;
    int Count() const;
    TableDef operator()(int index) const;             // 3265 outside 0..Count-1
    TableDef operator()(std::string_view name) const; // 3265 when absent
    TableDef Item(int index) const { return (*this)(index); }
    TableDef Item(std::string_view name) const { return (*this)(name); }
    // Makes the table in the file: 3010 when a table of that name exists (any case),
    // 3125 for an empty or reserved name, 3264 for a definition without fields.
    void Append(const TableDef& def);
    // Deletes the table of exactly this name (any case): 3265 when absent, 3211 while
    // a recordset of this database has it open.
    void Delete(std::string_view name);
    void Refresh() {}

private:
    friend class Database;
    std::shared_ptr<detail::DatabaseImpl> db_;
};

// A table-type recordset: the rows of one table in insertion order, with an exact
// record count. AddNew/Edit fill an edit buffer; Update writes it in one transaction
// (nothing is written on failure and the buffer stays, for a retry or CancelUpdate).
// After Update the record that was current before stays current. Moving while
// editing drops the edit buffer. A deleted record is no current record until moving.
class Recordset {
public:
    Recordset() = default;
    bool IsNothing() const noexcept { return !impl_; }

    const std::string& Name() const;
    dao::Fields Fields() const;
    Field Fields(int index) const;
    Field Fields(std::string_view name) const;
    Field operator()(std::string_view name) const { return Fields(name); }

    void MoveFirst();     // 3021 on an empty recordset
    void MoveLast();      // 3021 on an empty recordset
    void MoveNext();      // past the last: EOF; at EOF: 3021
    void MovePrevious();  // before the first: BOF; at BOF: 3021
    void Move(int32_t rows);  // relative to the current record; beyond an end: BOF/EOF
    bool Bof() const;
    bool Eof() const;
    int32_t RecordCount() const;
    int32_t AbsolutePosition() const;  // 0-based; -1 without a current record

    void AddNew();
    void Edit();          // 3021 without a current record
    void Update();        // 3020 without AddNew/Edit
    void CancelUpdate();  // 3020 without AddNew/Edit
    void Delete();        // 3021 without a current record
    EditModeEnum EditMode() const;
    void Close();         // a second Close does nothing

private:
    friend class Database;
    std::shared_ptr<detail::RecordsetImpl> impl_;
};

class Database {
public:
    Database() = default;
    bool IsNothing() const noexcept { return !impl_; }
    const std::string& Name() const;  // the file's path
    bool IsOpen() const noexcept;

    dao::TableDefs TableDefs() const;
    // A new, not yet appended table definition.
    TableDef CreateTableDef(std::string_view name) const;
    // A table-type recordset on the table of this name (any case): 3078 when absent.
    Recordset OpenRecordset(std::string_view name) const;
    // Runs a statement text. The only statement the system issues is the table drop
    // "Drop table [name];"; it drops the table of exactly the text between the outer
    // brackets. Any other text raises 3129 and runs nothing.
    void Execute(std::string_view statement) const;
    // Closes the database and its open recordsets; a second Close does nothing. A
    // transaction not committed is rolled back.
    void Close();

    // A transaction over the writes that follow (a new table and its first row, say):
    // CommitTrans makes them lasting together, Rollback undoes them, and so does closing
    // the database, or the program ending, before CommitTrans. Inside it each Update
    // stays all or nothing on its own. BeginTrans inside a transaction raises 3219;
    // CommitTrans or Rollback without one raises 3034.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

private:
    friend class Workspace;
    std::shared_ptr<detail::DatabaseImpl> impl_;
};

class Workspace {
public:
    const std::string& Name() const;
    // Opens an existing database, shared, for reading and writing (read-only when the
    // file is write-protected). A missing file raises 3024 and is not created; a file
    // that is no database raises 3343 (an Access file is named as such); a file locked
    // by another program raises 3356; one that cannot be read raises 3051. Its links are
    // followed for writing as the file layer follows them (platform/file/whole_file.h):
    // reached through a link of another user in a folder others may write, the database
    // is opened for reading only, and every write raises 3027 naming that link.
    Database OpenDatabase(const std::string& path) const;
    // Creates a new empty database file: 3204 when the path exists (left untouched),
    // 3044 when its folder does not, 3027 where a link of another user in a folder others
    // may write lies on its way. Locale and options are accepted without effect.
    Database CreateDatabase(const std::string& path, std::string_view locale = dbLangGeneral,
                            int32_t options = 0) const;
    void Close() const {}
};

class Engine {
public:
    Workspace Workspaces(int index) const;  // only the default workspace 0; else 3265
    // How long a locked file is retried before the lock error is raised (ms).
    void SetLockRetryMs(int ms);
    int LockRetryMs() const noexcept { return lockRetryMs_; }

private:
    int lockRetryMs_ = 2000;
};

// The engine object: DBEngine.Workspaces(0).OpenDatabase(path).
inline Engine DBEngine;

}  // namespace dao
