#pragma once
// The engine's error numbers, raised as vb::VbError so that the central error
// protocol sees the numbers it knows.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/vb_error.h"

namespace dao {

inline constexpr int32_t errTableLocked = 3008;         // table in use elsewhere / locked
inline constexpr int32_t errTableExists = 3010;
inline constexpr int32_t errUpdateWithoutEdit = 3020;
inline constexpr int32_t errNoCurrentRecord = 3021;
inline constexpr int32_t errFileNotFound = 3024;
inline constexpr int32_t errDiskFull = 3026;
inline constexpr int32_t errReadOnly = 3027;
inline constexpr int32_t errNoTransaction = 3034;
inline constexpr int32_t errDiskOrNetwork = 3043;
inline constexpr int32_t errInvalidPath = 3044;
inline constexpr int32_t errCorrupt = 3049;
inline constexpr int32_t errCannotOpenFile = 3051;
inline constexpr int32_t errTableNotFound = 3078;
inline constexpr int32_t errInvalidName = 3125;
inline constexpr int32_t errInvalidStatement = 3129;
inline constexpr int32_t errFieldTooSmall = 3163;
inline constexpr int32_t errRecordDeleted = 3167;
inline constexpr int32_t errFieldDefinedTwice = 3191;
inline constexpr int32_t errDatabaseExists = 3204;
inline constexpr int32_t errTableInUse = 3211;
inline constexpr int32_t errInvalidOperation = 3219;
inline constexpr int32_t errInvalidFieldType = 3259;
inline constexpr int32_t errNoFieldDefined = 3264;
inline constexpr int32_t errItemNotFound = 3265;
inline constexpr int32_t errZeroLengthText = 3315;
inline constexpr int32_t errUnrecognizedFormat = 3343;
inline constexpr int32_t errDatabaseLocked = 3356;
inline constexpr int32_t errObjectClosed = 3420;
inline constexpr int32_t errConversion = 3421;

// Throws the error with the engine's text for the number; `name` fills the place
// where the text names a table, field or file.
[[noreturn]] void Raise(int32_t number, std::string_view name = {});

// Error 3027 with its reason, so that a window can tell it in the user's language: the
// database file itself is write-protected, or its folder is closed to this user, while
// every write needs a journal file beside the database for as long as it lasts, or its
// name leads through a link of another user in a folder others may write (file() names
// that link), which nothing is written through; or another user left a file beside it
// under the name of its journal, write-ahead log or shared-memory file (file() names it,
// by() who left it: the user's name, else the number), a regular file of a user who may not
// write the database (ForeignLeftover), no regular file at all (LeftoverNotRegular, kind() its
// type bits where known), a regular file with more than one name, whose content whoever may
// write any of its names could have chosen (LeftoverMoreNames), or a journal that names a
// super-journal, which this program never makes (SuperJournal), a file of a user who may write the
// database that users who may not write it may write (LeftoverOthersMayWrite), a journal made for
// another database or moved beside it (JournalNotItsOwn), or a write-ahead log beside a database
// that keeps a rollback journal (WalNotItsOwn); or the
// database lies in a folder other users may write (folder() names it) and the system offers
// no safe way to write it there (SharedFolder: no view of a program's open files).
class ReadOnlyError : public vb::VbError {
public:
    enum class Reason {
        File,
        Folder,
        ForeignLink,
        ForeignLeftover,
        LeftoverNotRegular,
        SharedFolder,
        LeftoverMoreNames,
        SuperJournal,
        LeftoverOthersMayWrite,
        JournalNotItsOwn,
        WalNotItsOwn,
    };
    ReadOnlyError(Reason reason, std::string file, std::string folder, std::string by = {}, mode_t kind = 0);
    Reason reason() const { return reason_; }
    const std::string& file() const { return file_; }
    const std::string& folder() const { return folder_; }
    const std::string& by() const { return by_; }
    mode_t kind() const { return kind_; }

private:
    Reason reason_;
    std::string file_, folder_, by_;
    mode_t kind_;
};

// What a file that is no regular file is, by its type bits: "a FIFO", "a device", "a socket",
// "a folder", "a link"; "not a regular file" where the kind is not known (0).
std::string KindText(mode_t kind, bool german);

// Error 3051 for a data set that a save cut off awaits: its journal, left by a user who may
// write the data set, must be rolled back before anyone reads it, and this user may not write
// the data set or the journal. file() names the data set, journal() the journal, by() whose it
// is: a user who may write the data set must open it first. A user who may write the data set
// but not the journal (may_write_database()) is told that the journal is what stops them: its
// owner, or another who may write it, must open it first.
class UnfinishedSaveError : public vb::VbError {
public:
    UnfinishedSaveError(std::string file, std::string journal, std::string by, bool may_write_database = false);
    const std::string& file() const { return file_; }
    const std::string& journal() const { return journal_; }
    const std::string& by() const { return by_; }
    bool may_write_database() const { return may_write_database_; }

private:
    std::string file_, journal_, by_;
    bool may_write_database_;
};

// Raises 3027 for a write the database refused as read-only: by the file when it was opened
// read-only (file_read_only), by the folder when the engine said so (folder) or when this
// user may not create a file in the database's folder, else by the file.
[[noreturn]] void RaiseReadOnly(const std::string& file, bool file_read_only, bool folder);

// Raises 3027 for a write refused because the database's name leads through link, a link
// of another user in a folder others may write.
[[noreturn]] void RaiseForeignLink(const std::string& link);

// Raises 3027 for a write refused because user by left file beside the database, for reason
// (one of the leftovers' reasons above; kind: the type bits of what is no regular file).
[[noreturn]] void RaiseLeftover(const std::string& file, const std::string& by, ReadOnlyError::Reason reason,
                                mode_t kind = 0);

// Raises 3051 for a file the system refused the database: its path as given, the system's reason
// (error), or, for what is no regular file, its kind (kind: its type bits).
[[noreturn]] void RaiseCannotOpen(const std::string& path, int error, mode_t kind = 0);

// Raises 3343 for what is no regular file at a database's name, named by its kind (type bits).
[[noreturn]] void RaiseNotADatabase(const std::string& path, mode_t kind);

// Raises 3044 for a path on which no database can be made: as given, with the system's reason.
[[noreturn]] void RaiseInvalidPath(const std::string& path, int error);

// Raises 3027 for a write of the database file refused because it lies in, or is reached
// through, the folder others may write, where the system offers no safe way to write it.
[[noreturn]] void RaiseSharedFolder(const std::string& file, const std::string& folder);

}  // namespace dao
