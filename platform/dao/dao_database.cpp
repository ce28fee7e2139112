// Engine, workspace, database and table definitions.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/dao/dao_impl.h"
#include "platform/dao/held_folder_vfs.h"
#include "platform/file/whole_file.h"

namespace dao {

namespace detail {

namespace {

// The refusal of what lies beside db's data set, named with who left it and why.
[[noreturn]] void RaiseUnused(sqlite3* db, const Leftover& left) {
    using Reason = ReadOnlyError::Reason;
    switch (left.why) {
    case Why::NotRegular: RaiseLeftover(left.file, left.by, Reason::LeftoverNotRegular, left.kind);
    case Why::MoreNames: RaiseLeftover(left.file, left.by, Reason::LeftoverMoreNames);
    case Why::MayNotWrite: RaiseLeftover(left.file, left.by, Reason::ForeignLeftover);
    case Why::SuperJournal: RaiseLeftover(left.file, left.by, Reason::SuperJournal);
    case Why::OthersMayWrite: RaiseLeftover(left.file, left.by, Reason::LeftoverOthersMayWrite);
    case Why::NotItsOwn: RaiseLeftover(left.file, left.by, Reason::JournalNotItsOwn);
    case Why::NoLogKept: RaiseLeftover(left.file, left.by, Reason::WalNotItsOwn);
    case Why::CannotRollBack: break;
    }
    // One who may write the data set (the engine opened it for writing) is stopped by the journal.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    throw UnfinishedSaveError(file ? ShownName(file) : std::string(), left.file, left.by,
                              db && sqlite3_db_readonly(db, "main") == 0);
}

}  // namespace

void RaiseSqlite(sqlite3* db, int rc, Doing doing, std::string_view name) {
    // The engine was refused a file another user left beside the data set, or a hot journal this
    // user cannot roll back awaits: named.
    if ((rc & 0xFF) == SQLITE_CANTOPEN)
        if (const Leftover left = RefusedLeftover(db)) RaiseUnused(db, left);
    if (rc == SQLITE_READONLY_ROLLBACK)
        if (const Leftover left = HotJournal(db)) RaiseUnused(db, left);
    // The engine follows no link where it keeps the journals: one another user planted there is
    // why it failed, and is named.
    if (const std::string link = PlantedJournalLink(db); !link.empty()) RaiseForeignLink(link);
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
        // A database another program holds locked: while opening or reading it is
        // the database that is unavailable, while writing the table.
        Raise(doing == Doing::Write ? errTableLocked : errDatabaseLocked, name);
    case SQLITE_LOCKED: Raise(errTableLocked, name);
    case SQLITE_READONLY: {
        // A write the database refused: its file, or the folder its journal goes to.
        const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
        if (!file || !*file) Raise(errReadOnly);
        RaiseReadOnly(ShownName(file), sqlite3_db_readonly(db, "main") == 1, rc == SQLITE_READONLY_DIRECTORY);
    }
    case SQLITE_NOTADB: Raise(errUnrecognizedFormat, name);
    case SQLITE_CORRUPT: Raise(errCorrupt, name);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: Raise(errCannotOpenFile, name);
    case SQLITE_FULL: Raise(errDiskFull);
    case SQLITE_IOERR: Raise(errDiskOrNetwork);
    case SQLITE_TOOBIG: Raise(errFieldTooSmall, name);
    default: break;
    }
    std::string text = "Database error: ";
    text += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw vb::VbError(3000, text);
}

void DatabaseImpl::RequireOpen() const {
    if (!db) Raise(errObjectClosed);
}

void DatabaseImpl::RequireWritable() const {
    if (!foreignLink.empty()) RaiseForeignLink(foreignLink);
    if (!sharedFolder.empty()) RaiseSharedFolder(path, sharedFolder);
    if (db && sqlite3_get_autocommit(db))
        if (const Leftover left = UnusedLeftover(where, db)) RaiseUnused(db, left);
}

void DatabaseImpl::Close() noexcept {
    for (auto& w : recordsets)
        if (auto rs = w.lock()) rs->Close();
    recordsets.clear();
    // What a transaction left uncommitted goes: the file keeps only committed writes.
    if (db && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The folder is given back only once the engine has let go of it: a connection that
    // statements still keep alive may yet open its journal there.
    bool let_go = true;
    if (db && sqlite3_close(db) != SQLITE_OK) {
        sqlite3_close_v2(db);
        let_go = false;
    }
    db = nullptr;
    if (where.folder >= 0) {
        ForgetFolder(where.folder);
        if (!let_go) where.folder = -1;  // kept open for the engine
    }
    where = whole_file::ResolvedPath();
    tables.clear();
    schemaVersion = -1;
}

void DatabaseImpl::Exec(const char* sql, Doing doing, std::string_view name) {
    if (doing == Doing::Write) RequireWritable();
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    sqlite3_free(msg);
    if (rc != SQLITE_OK) RaiseSqlite(db, rc, doing, name);
}

const std::vector<TableEntry>& DatabaseImpl::Tables() {
    RequireOpen();
    Stmt v;
    int rc = sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &v.s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(v.s);
    if (rc != SQLITE_ROW) RaiseSqlite(db, rc, Doing::Read, path);
    const int version = sqlite3_column_int(v.s, 0);
    if (version == schemaVersion) return tables;

    Stmt st;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &st.s,
                            nullptr);
    if (rc != SQLITE_OK) RaiseSqlite(db, rc, Doing::Read, path);
    std::vector<TableEntry> list;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        TableEntry e;
        e.name.assign(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
        e.attributes = NamesEqual(std::string_view(e.name).substr(0, 7), "sqlite_") ? kInternalTableAttributes : 0;
        list.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) RaiseSqlite(db, rc, Doing::Read, path);
    tables = std::move(list);
    schemaVersion = version;
    return tables;
}

const TableEntry* DatabaseImpl::FindTable(std::string_view name) {
    const auto& list = Tables();
    for (const auto& t : list)
        if (t.name == name) return &t;
    for (const auto& t : list)
        if (NamesEqual(t.name, name)) return &t;
    return nullptr;
}

std::vector<FieldDef> DatabaseImpl::Columns(const std::string& table) {
    RequireOpen();
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) RaiseSqlite(db, rc, Doing::Read, table);
    sqlite3_bind_text(st.s, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    std::vector<FieldDef> cols;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        FieldDef f;
        const auto* n = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1));
        f.name = n ? n : "";
        TypeFromDeclared(t ? t : "", f.type, f.size);
        cols.push_back(std::move(f));
    }
    if (rc != SQLITE_DONE) RaiseSqlite(db, rc, Doing::Read, table);
    return cols;
}

bool DatabaseImpl::HasOpenRecordset(std::string_view table) {
    bool found = false;
    std::erase_if(recordsets, [&](const std::weak_ptr<RecordsetImpl>& w) {
        auto rs = w.lock();
        if (!rs || rs->closed) return true;
        if (rs->table == table) found = true;
        return false;
    });
    return found;
}

void DatabaseImpl::DropTable(std::string_view name) {
    const TableEntry* t = FindTable(name);
    if (!t) Raise(errItemNotFound);
    const std::string exact = t->name;
    if (HasOpenRecordset(exact)) Raise(errTableInUse, exact);
    const std::string sql = "DROP TABLE " + QuoteIdentifier(exact);
    Exec(sql.c_str(), Doing::Write, exact);
    ++writeCount;
}

void TableDefImpl::LoadFields() {
    if (fieldsLoaded) return;
    fields.clear();
    for (auto& c : db->Columns(name)) fields.push_back(std::make_shared<FieldDef>(std::move(c)));
    fieldsLoaded = true;
}

namespace {

enum class FileKind { Missing, Directory, Unreadable, Empty, SQLite, Access, Other, NotRegular };

// What lies at the walk's name (kind: its type bits where it is no regular file).
FileKind Inspect(const whole_file::ResolvedPath& where, mode_t& kind) {
    kind = 0;
    if (!where.exists) return FileKind::Missing;
    if (where.name.empty()) return FileKind::Directory;
    // Read without blocking, before the engine opens it: a FIFO or device named as a database
    // would otherwise hang the open (or the read) forever.
    struct stat sb {};
    char head[32] = {};
    const ssize_t got = ReadDataSetStart(where.folder, where.name, sb, head, sizeof head);
    if (got < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return FileKind::Missing;
        // A socket cannot be opened at all: its kind is told all the same.
        if (errno == ENXIO && ::fstatat(where.folder, where.name.c_str(), &sb, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISSOCK(sb.st_mode)) {
            kind = S_IFSOCK;
            return FileKind::NotRegular;
        }
        return FileKind::Unreadable;
    }
    if (S_ISDIR(sb.st_mode)) return FileKind::Directory;
    if (!S_ISREG(sb.st_mode)) {
        kind = sb.st_mode & S_IFMT;
        return FileKind::NotRegular;  // no database
    }
    if (got == 0) return FileKind::Empty;
    if (got >= 16 && std::memcmp(head, "SQLite format 3\0", 16) == 0) return FileKind::SQLite;
    if (got >= 19 && (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 ||
                      std::memcmp(head + 4, "Standard ACE DB", 15) == 0))
        return FileKind::Access;
    return FileKind::Other;
}

}  // namespace
}  // namespace detail

using namespace detail;

// ---- Engine / Workspace -------------------------------------------------------------

Workspace Engine::Workspaces(int index) const {
    if (index != 0) Raise(errItemNotFound);
    return Workspace();
}

void Engine::SetLockRetryMs(int ms) { lockRetryMs_ = std::max(0, ms); }

const std::string& Workspace::Name() const {
    static const std::string name = "#Default Workspace#";
    return name;
}

namespace {

// The engine's connection to the database the walk reached (where, in the held folder by the
// name engine, else by its link-free path; as_it_stands: for reading only, as the file stands),
// or an error number.
sqlite3* ConnectAt(whole_file::ResolvedPath& where, const std::string& engine, bool as_it_stands, int& error) {
    whole_file::Reached(whole_file::Step::DataSetOpening, where.path);
    // Never SQLITE_OPEN_CREATE: a missing file must not be made by opening it. Without a way
    // into the held folder, the link-free name, with no link followed.
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = engine.empty() ? where.path : engine;
    if (as_it_stands) {
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = ReadOnlyUri(name);
    } else {
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, HeldFolderVfs());
    if (rc == SQLITE_OK) {
        if (!engine.empty()) ShowFolderAs(where.folder, where.FolderText());
        return db;
    }
    error = db ? sqlite3_extended_errcode(db) : rc;
    if (db) sqlite3_close(db);
    return nullptr;
}

// Opens the database at path in the folder the file layer's walk holds (held_folder_vfs.h):
// links on the way are judged as a write judges them, and the engine works in that folder
// alone, however its path is changed meanwhile. Reached through a link of another user in a
// folder others may write, the database is opened for reading only, as the file stands (no
// journal of it rolled back, nothing made beside it), and its writes are refused naming the
// link; where what it leads to cannot be read, the link is named too. A link another user
// planted where its journals go refuses it, named. Without a way into the held folder (no
// /proc), a database in or reached through a folder others may write is opened for reading
// only, as it stands, and its writes are refused naming that folder: the engine would open it
// and its journals by a path others may change. Where the file is made a link meanwhile,
// the path is walked again. check tells what the file holds (an error raised), before the
// engine opens it. walked, where given, is the walk already made (the first try takes it).
std::shared_ptr<DatabaseImpl> Connect(const std::string& path, void (*check)(FileKind, mode_t, const std::string&),
                                      whole_file::ResolvedPath* walked = nullptr) {
    auto impl = std::make_shared<DatabaseImpl>();
    impl->path = path;
    int error = SQLITE_CANTOPEN;
    for (int attempt = 0; attempt < 10 && !impl->db; ++attempt) {
        whole_file::ResolvedPath fresh;
        whole_file::ResolvedPath& where = attempt == 0 && walked ? *walked : fresh;
        if (&where == &fresh) whole_file::Resolve(path, whole_file::Links::Judged, where);
        const bool foreign = where.result.fault == whole_file::Fault::ForeignLink;
        // A loop of links, a file where a folder is meant ("d.mdb/"): the system's reason.
        if (!where.result && !foreign) RaiseCannotOpen(path, where.result.error);
        impl->foreignLink = foreign ? where.result.target : std::string();
        mode_t type = 0;
        if (foreign) {
            whole_file::Resolve(path, whole_file::Links::Followed, where);
            const FileKind kind = where.result ? Inspect(where, type) : FileKind::Unreadable;
            if (kind == FileKind::Missing || kind == FileKind::Unreadable || kind == FileKind::Directory)
                RaiseForeignLink(impl->foreignLink);
            check(kind, type, path);
        } else {
            const FileKind kind = Inspect(where, type);
            check(kind, type, path);
            if (const std::string link = PlantedJournalLink(where); !link.empty()) RaiseForeignLink(link);
        }
        const std::string engine = EngineName(where);
        impl->sharedFolder = engine.empty() && !foreign ? where.shared_folder : std::string();
        if (sqlite3* db = ConnectAt(where, engine, foreign || !impl->sharedFolder.empty(), error)) {
            impl->db = db;
            impl->where = std::move(where);
            break;
        }
        // Made a link since the walk: walked again.
        struct stat st;
        const bool link_now = where.folder >= 0 &&
                              ::fstatat(where.folder, where.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISLNK(st.st_mode);
        // What was put in the data set's place since its kind was looked at is named by its kind.
        if ((error & 0xFF) == SQLITE_CANTOPEN && where.folder >= 0 &&
            ::fstatat(where.folder, where.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode) &&
            !S_ISLNK(st.st_mode)) {
            if (S_ISDIR(st.st_mode)) RaiseCannotOpen(path, 0, S_IFDIR);
            RaiseNotADatabase(path, st.st_mode & S_IFMT);
        }
        if (error != SQLITE_CANTOPEN_SYMLINK && !link_now) break;
    }
    if (!impl->db) RaiseSqlite(nullptr, error, Doing::Open, path);
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, DBEngine.LockRetryMs());
    // Files come from elsewhere too: no schema tricks that could damage them.
    sqlite3_db_config(impl->db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(impl->db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return impl;
}

std::string Message3343Access(const std::string& path) {
    return "Unrecognized database format '" + path +
           "'. The file is an Access (Jet) database, which this program cannot read: its data sets are "
           "SQLite 3 files.";
}

// A database file, or the error of what stands there instead (type: the type bits of what is
// no regular file).
void RequireDatabase(FileKind kind, mode_t type, const std::string& path) {
    switch (kind) {
    case FileKind::Missing: Raise(errFileNotFound, path);
    case FileKind::Directory: RaiseCannotOpen(path, 0, S_IFDIR);
    case FileKind::NotRegular: RaiseNotADatabase(path, type);
    case FileKind::Unreadable: Raise(errCannotOpenFile, path);
    case FileKind::Access: throw vb::VbError(errUnrecognizedFormat, Message3343Access(path));
    case FileKind::Empty:
    case FileKind::Other:
        throw vb::VbError(errUnrecognizedFormat,
                          "Unrecognized database format '" + path + "'. The file is not a database.");
    case FileKind::SQLite: break;
    }
}

// A file just made, empty: the engine writes its header.
void RequireMade(FileKind kind, mode_t, const std::string& path) {
    if (kind == FileKind::Missing) Raise(errFileNotFound, path);
}

}  // namespace

Database Workspace::OpenDatabase(const std::string& path) const {
    Database d;
    d.impl_ = Connect(path, RequireDatabase);
    d.impl_->Tables();  // reads the schema: a damaged or locked file fails here, not later
    return d;
}

Database Workspace::CreateDatabase(const std::string& path, std::string_view, int32_t) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!path.empty() && path.back() == '/') {
        // A folder is meant: no file is made there; what lies at the name tells the reason.
        struct stat st;
        const bool there = ::stat(path.substr(0, path.find_last_not_of('/') + 1).c_str(), &st) == 0;
        RaiseInvalidPath(path, there && !S_ISDIR(st.st_mode) ? ENOTDIR : EISDIR);
    }
    if (fs::exists(fs::symlink_status(path, ec))) Raise(errDatabaseExists);
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) Raise(errInvalidPath, parent.string());
    // Made where the file layer would make it, in the folder its walk holds: never in a folder
    // a link of another user leads to.
    whole_file::ResolvedPath where;
    whole_file::Resolve(path, whole_file::Links::Judged, where);
    if (where.result.fault == whole_file::Fault::ForeignLink) RaiseForeignLink(where.result.target);
    if (!where.result || where.folder < 0 || where.name.empty() || where.slash) Raise(errInvalidPath, path);
    if (where.exists) Raise(errDatabaseExists);
    if (!where.shared_folder.empty() && EngineName(where).empty()) RaiseSharedFolder(path, where.shared_folder);
    whole_file::Reached(whole_file::Step::Walked, where.path);
    // O_EXCL: a file that appears meanwhile is still never overwritten.
    const int fd = whole_file::CreateFileIn(where.folder, where.name);
    if (fd < 0) {
        if (errno == EEXIST || errno == ELOOP) Raise(errDatabaseExists);
        if (errno == EACCES || errno == EPERM || errno == EROFS) Raise(errCannotOpenFile, path);
        Raise(errInvalidPath, path);
    }
    struct stat made;
    const bool have = ::fstat(fd, &made) == 0;
    CloseDataSetFile(fd);
    // The engine opens the file just made in the folder already held: no second walk.
    where.exists = have;
    where.st = made;
    Database d;
    try {
        d.impl_ = Connect(path, RequireMade, &where);
        // Writes the file header, so that the new file is a database from the start.
        d.impl_->Exec("PRAGMA user_version = 0", Doing::Write, path);
        d.impl_->Tables();
        return d;
    } catch (...) {
        // Only the file made here goes.
        const whole_file::ResolvedPath& at = d.impl_ ? d.impl_->where : where;
        if (have && at.folder >= 0) whole_file::RemoveIfStill(at.folder, at.name, made);
        throw;
    }
}

}  // namespace dao
