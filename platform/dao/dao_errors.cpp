/*
 * Builds the user-facing error messages and throws them as `vb::VbError` or its subclasses
 * `ReadOnlyError` and `UnfinishedSaveError`. `Raise` turns an error number into a fixed text. The
 * other `Raise*` helpers first work out a reason, folder or file kind and then throw a specific
 * exception. Every `Raise*` function here ends by throwing and never returns normally. The two
 * exception classes keep their reason, file, folder, user and kind as fields, and they build the
 * message text from those same values when they are constructed.
 */
#include "platform/dao/dao_errors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/file/system_reason.h"

namespace dao {

namespace {
// Puts the name between single quotes as it stands. Quotes already inside the name are not
// escaped.
std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }
}  // namespace

// Always throws a `VbError` that carries the given number unchanged. Most texts quote the name,
// and `q` is built even for texts that do not use it.
void Raise(int32_t number, std::string_view name) {
    std::string text;
    const std::string q = Quoted(name);
    switch (number) {
    case errTableLocked:
        text = "The table " + q + " is already opened exclusively by another user, or it is already open "
               "through the user interface and cannot be manipulated programmatically.";
        break;
    case errTableExists: text = "Table " + q + " already exists."; break;
    case errUpdateWithoutEdit: text = "Update or CancelUpdate without AddNew or Edit."; break;
    case errNoCurrentRecord: text = "No current record."; break;
    case errFileNotFound: text = "Could not find file " + q + "."; break;
    case errDiskFull: text = "Not enough space on disk."; break;
    case errReadOnly: text = "Cannot update. Database or object is read-only."; break;
    case errNoTransaction:
        text = "You tried to commit or roll back a transaction without first beginning a transaction.";
        break;
    case errDiskOrNetwork: text = "Disk or network error."; break;
    case errInvalidPath:
        text = q + " isn't a valid path. Make sure that the path name is spelled correctly and that you are "
                   "connected to the server on which the file resides.";
        break;
    case errCorrupt:
        text = "Cannot open database " + q + ". It may not be a database that your application recognizes, "
               "or the file may be corrupt.";
        break;
    case errCannotOpenFile:
        text = "The database engine cannot open the file " + q + ". It is already opened exclusively by "
               "another user, or you need permission to view its data.";
        break;
    case errTableNotFound:
        text = "The database engine cannot find the input table or query " + q +
               ". Make sure it exists and that its name is spelled correctly.";
        break;
    case errInvalidName:
        text = q + " isn't a valid name. Make sure that it doesn't include invalid characters or punctuation "
                   "and that it isn't too long.";
        break;
    // The message states the only statement form the program runs, so the user knows what is
    // accepted.
    case errInvalidStatement: text = "Invalid SQL statement: this program runs only \"Drop table [name];\"."; break;
    case errFieldTooSmall:
        text = "The field is too small to accept the amount of data you attempted to add. "
               "Try inserting or pasting less data.";
        break;
    case errRecordDeleted: text = "Record is deleted."; break;
    case errFieldDefinedTwice: text = "Cannot define field " + q + " more than once."; break;
    case errDatabaseExists: text = "Database already exists."; break;
    case errTableInUse:
        text = "The database engine could not lock table " + q +
               " because it is already in use by another person or process.";
        break;
    case errInvalidOperation: text = "Invalid operation."; break;
    case errInvalidFieldType: text = "Invalid field data type."; break;
    case errNoFieldDefined: text = "No field defined--cannot append TableDef or Index."; break;
    case errItemNotFound: text = "Item not found in this collection."; break;
    case errZeroLengthText: text = "Field " + q + " cannot be a zero-length string."; break;
    case errUnrecognizedFormat: text = "Unrecognized database format " + q + "."; break;
    // Unlike the other cases, this one appends the name without quotes, inside parentheses at the
    // end of the sentence.
    case errDatabaseLocked:
        text = "You attempted to open a database that is already opened exclusively by another user. "
               "Try again when the database is available (" + std::string(name) + ").";
        break;
    case errObjectClosed: text = "Object invalid or no longer set."; break;
    case errConversion: text = "Data type conversion error."; break;
    case vb::errObjectNotSet: text = "Object variable or With block variable not set"; break;
    // For any number without a case of its own, the name becomes the whole message. For example,
    // `Raise(n, "Disk busy")` throws "Disk busy" with number `n`.
    default: text = std::string(name); break;
    }
    throw vb::VbError(number, text);
}

namespace {

// Picks the text through a chain of reason tests. `folder` is used only by `SharedFolder` and the
// final fallback, `by` only by the leftover and journal reasons, and `kind` only by
// `LeftoverNotRegular`.
std::string ReadOnlyText(ReadOnlyError::Reason reason, const std::string& file, const std::string& folder,
                         const std::string& by, mode_t kind) {
    if (reason == ReadOnlyError::Reason::File)
        return "Cannot update. Database or object is read-only: the file " + Quoted(file) + " is write-protected.";
    if (reason == ReadOnlyError::Reason::ForeignLink)
        return "Cannot update. Database or object is read-only: " + Quoted(file) + " is " +
               whole_file::Reason({whole_file::Fault::ForeignLink}, false) + ".";
    if (reason == ReadOnlyError::Reason::ForeignLeftover)
        return "Cannot update. Database or object is read-only: " + Quoted(file) + " beside it was left by the user " +
               Quoted(by) + ", who may not write the database.";
    if (reason == ReadOnlyError::Reason::LeftoverNotRegular)
        return "Cannot update. Database or object is read-only: " + Quoted(file) + " beside it, left by the user " +
               Quoted(by) + ", is " + KindText(kind, false) + ".";
    if (reason == ReadOnlyError::Reason::LeftoverMoreNames)
        return "Cannot update. Database or object is read-only: " + Quoted(file) + " beside it, left by the user " +
               Quoted(by) + ", has more than one name, and whoever may write any of them could have chosen its "
               "content.";
    if (reason == ReadOnlyError::Reason::SuperJournal)
        return "Cannot update. Database or object is read-only: the journal " + Quoted(file) +
               " beside it, left by the user " + Quoted(by) +
               ", names a super-journal, which this program never makes: it is not played back, and nothing it "
               "names is opened or removed.";
    if (reason == ReadOnlyError::Reason::LeftoverOthersMayWrite)
        return "Cannot update. Database or object is read-only: " + Quoted(file) + " beside it, left by the user " +
               Quoted(by) + ", may be written by users who may not write the database, and any of them could have "
               "chosen its content.";
    if (reason == ReadOnlyError::Reason::JournalNotItsOwn)
        return "Cannot update. Database or object is read-only: the journal " + Quoted(file) +
               " beside it, left by the user " + Quoted(by) +
               ", is not this database's own (it was written for another database, or moved here): it is not played "
               "back.";
    if (reason == ReadOnlyError::Reason::WalNotItsOwn)
        return "Cannot update. Database or object is read-only: the write-ahead log " + Quoted(file) +
               " beside it, left by the user " + Quoted(by) +
               ", is not this database's own, which keeps a rollback journal: it is not read.";
    if (reason == ReadOnlyError::Reason::SharedFolder)
        return "Cannot update. Database or object is read-only: " + Quoted(file) + " lies in the folder " +
               Quoted(folder) + ", which other users may write, and this system offers no safe way to write it there.";
    // Reached by every reason not tested above, including `Reason::Folder` as thrown by
    // `RaiseReadOnly`. It blames the folder where the journal must be created.
    return "Cannot update. The database " + Quoted(file) + " writes a journal file beside itself while it saves, "
           "and this user may not create files in its folder " + Quoted(folder) + ".";
}

}  // namespace

// The base class is initialised before the members, so `ReadOnlyText` still sees the arguments
// before they are moved into the fields.
ReadOnlyError::ReadOnlyError(Reason reason, std::string file, std::string folder, std::string by, mode_t kind)
    : vb::VbError(errReadOnly, ReadOnlyText(reason, file, folder, by, kind)),
      reason_(reason),
      file_(std::move(file)),
      folder_(std::move(folder)),
      by_(std::move(by)),
      kind_(kind) {}

// Only the type bits are examined. Character and block devices share the same wording. A regular
// file or an unknown type falls back to the file layer's not-regular reason. `german` selects the
// German wording.
std::string KindText(mode_t kind, bool german) {
    switch (kind & S_IFMT) {
    case S_IFIFO: return german ? "ein FIFO" : "a FIFO";
    case S_IFCHR:
    case S_IFBLK: return german ? "ein Gerät" : "a device";
    case S_IFSOCK: return german ? "ein Socket" : "a socket";
    case S_IFDIR: return german ? "ein Ordner" : "a folder";
    case S_IFLNK: return german ? "eine Verknüpfung" : "a link";
    default: return whole_file::Reason({whole_file::Fault::NotRegular}, german);
    }
}

namespace {

// Both endings share the opening that names the file, the user and the journal. A user who may
// write the database is told that only the journal's writers can roll it back. Otherwise the text
// asks for a user who may write the database.
std::string UnfinishedSaveText(const std::string& file, const std::string& journal, const std::string& by,
                               bool may_write_database) {
    const std::string cut_off = "The database engine cannot open the file " + Quoted(file) + ": a save of the user " +
                                Quoted(by) + " was cut off, and its journal " + Quoted(journal);
    if (may_write_database)
        return cut_off + " must be rolled back first. This user may write the database, but not that journal: the "
                         "user " + Quoted(by) + ", or another user who may write the journal, must open the database "
                         "first.";
    return cut_off + " must be rolled back by a user who may write the database. Such a user must open the database "
                     "first.";
}

}  // namespace

// As with `ReadOnlyError`, the message is built from the arguments before they are moved into the
// fields.
UnfinishedSaveError::UnfinishedSaveError(std::string file, std::string journal, std::string by,
                                         bool may_write_database)
    : vb::VbError(errCannotOpenFile, UnfinishedSaveText(file, journal, by, may_write_database)),
      file_(std::move(file)),
      journal_(std::move(journal)),
      by_(std::move(by)),
      may_write_database_(may_write_database) {}

// The folder is the file's parent, or the current directory when the name has no folder part. It
// is made absolute and normalised, and any filesystem errors are swallowed through `ec`. For
// example, take a writable file "/data/a.db" whose folder "/data" lacks write rights: the result
// is `Reason::Folder` naming "/data". A write-protected file with `folder` false gives
// `Reason::File`.
void RaiseReadOnly(const std::string& file, bool file_read_only, bool folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::path(file).parent_path();
    if (dir.empty()) dir = fs::current_path(ec);
    const std::string ordner = fs::absolute(dir, ec).lexically_normal().string();
    // Creating the journal needs write and search rights on the folder.
    const bool folder_closed = folder || (!file_read_only && ::access(ordner.c_str(), W_OK | X_OK) != 0);
    throw ReadOnlyError(folder_closed ? ReadOnlyError::Reason::Folder : ReadOnlyError::Reason::File, file, ordner);
}

// The folder recorded with the error is the link's parent path, taken lexically.
void RaiseForeignLink(const std::string& link) {
    // `ReadOnlyText` uses only the link here. The folder is carried as a field for callers that
    // catch the error.
    throw ReadOnlyError(ReadOnlyError::Reason::ForeignLink, link, std::filesystem::path(link).parent_path().string());
}

// Used by `RaiseUnused` in dao_database.cpp for every leftover reason. The folder is derived from
// the leftover's path, and `kind` matters only for `LeftoverNotRegular`.
void RaiseLeftover(const std::string& file, const std::string& by, ReadOnlyError::Reason reason, mode_t kind) {
    throw ReadOnlyError(reason, file, std::filesystem::path(file).parent_path().string(), by, kind);
}

// A nonzero `kind` takes precedence over `error`. For example, `RaiseCannotOpen(path, 0, S_IFDIR)`
// yields "...: it is a folder." With `kind` zero, the system's text for `error` is used.
void RaiseCannotOpen(const std::string& path, int error, mode_t kind) {
    const std::string why = kind != 0 ? "it is " + KindText(kind, false) : whole_file::SystemReason(error, false);
    throw vb::VbError(errCannotOpenFile, "The database engine cannot open the file " + Quoted(path) + ": " + why + ".");
}

// Names what stands in the database's place by its type bits. For example, a FIFO gives "... It is
// a FIFO, not a database."
void RaiseNotADatabase(const std::string& path, mode_t kind) {
    throw vb::VbError(errUnrecognizedFormat, "Unrecognized database format " + Quoted(path) + ". It is " +
                                                 KindText(kind, false) + ", not a database.");
}

// `error` is an errno value explained by the file layer. `CreateDatabase` passes `ENOTDIR` when a
// file stands where a trailing slash asks for a folder, and `EISDIR` otherwise.
void RaiseInvalidPath(const std::string& path, int error) {
    throw vb::VbError(errInvalidPath,
                      Quoted(path) + " isn't a valid path for a database: " + whole_file::SystemReason(error, false) + ".");
}

// Thrown when the engine would reach the database through a folder others may write and no
// held-folder path exists. The message names both the file and that folder.
void RaiseSharedFolder(const std::string& file, const std::string& folder) {
    throw ReadOnlyError(ReadOnlyError::Reason::SharedFolder, file, folder);
}

}  // namespace dao
