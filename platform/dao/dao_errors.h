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

}  // namespace dao
