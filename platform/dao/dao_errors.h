#pragma once
// The engine's error numbers, raised as vb::VbError so that the central error
// protocol sees the numbers it knows.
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
// write the database (ForeignLeftover) or no regular file at all (LeftoverNotRegular); or the
// database lies in a folder other users may write (folder() names it) and the system offers
// no safe way to write it there (SharedFolder: no view of a program's open files).
class ReadOnlyError : public vb::VbError {
public:
    enum class Reason { File, Folder, ForeignLink, ForeignLeftover, LeftoverNotRegular, SharedFolder };
    ReadOnlyError(Reason reason, std::string file, std::string folder, std::string by = {});
    Reason reason() const { return reason_; }
    const std::string& file() const { return file_; }
    const std::string& folder() const { return folder_; }
    const std::string& by() const { return by_; }

private:
    Reason reason_;
    std::string file_, folder_, by_;
};

// Raises 3027 for a write the database refused as read-only: by the file when it was opened
// read-only (file_read_only), by the folder when the engine said so (folder) or when this
// user may not create a file in the database's folder, else by the file.
[[noreturn]] void RaiseReadOnly(const std::string& file, bool file_read_only, bool folder);

// Raises 3027 for a write refused because the database's name leads through link, a link
// of another user in a folder others may write.
[[noreturn]] void RaiseForeignLink(const std::string& link);

// Raises 3027 for a write refused because user by left file beside the database, a regular
// file (regular) of a user who may not write the database, or no regular file.
[[noreturn]] void RaiseLeftover(const std::string& file, const std::string& by, bool regular);

// Raises 3027 for a write of the database file refused because it lies in, or is reached
// through, the folder others may write, where the system offers no safe way to write it.
[[noreturn]] void RaiseSharedFolder(const std::string& file, const std::string& folder);

}  // namespace dao
