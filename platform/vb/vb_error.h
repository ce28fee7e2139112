#pragma once
// Run-time errors with the numbers the VB run time uses, so that the central
// error protocol and the callers can react to the same numbers.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vb {

class VbError : public std::runtime_error {
public:
    explicit VbError(int32_t number, std::string description = {}, int32_t line = 0);
    int32_t number() const { return number_; }
    const std::string& description() const { return description_; }
    int32_t line() const { return line_; }   // VB's Erl: last numbered line, 0 if none
    void setLine(int32_t line) { line_ = line; }

private:
    int32_t number_;
    std::string description_;
    int32_t line_;
};

// The run time's standard description of an error number (VB's Error$(n)),
// "Application-defined or object-defined error" for numbers it does not know.
std::string ErrorText(int32_t number);

// Throws VbError(number) with the standard description. Kept out of line so that
// the checked arithmetic in vb_math.h stays small where it is inlined.
[[noreturn, gnu::cold]] void RaiseError(int32_t number);

// Well-known numbers.
inline constexpr int32_t errInvalidCall = 5;
inline constexpr int32_t errOverflow = 6;
inline constexpr int32_t errSubscript = 9;
inline constexpr int32_t errDivByZero = 11;
inline constexpr int32_t errTypeMismatch = 13;
inline constexpr int32_t errOutOfMemory = 7;
inline constexpr int32_t errBadFileNameOrNumber = 52;
inline constexpr int32_t errFileNotFound = 53;
inline constexpr int32_t errBadFileMode = 54;
inline constexpr int32_t errFileAlreadyOpen = 55;
inline constexpr int32_t errDeviceIo = 57;
inline constexpr int32_t errFileAlreadyExists = 58;
inline constexpr int32_t errInputPastEnd = 62;
inline constexpr int32_t errPathFileAccess = 75;
inline constexpr int32_t errPathNotFound = 76;
inline constexpr int32_t errPermissionDenied = 70;
inline constexpr int32_t errObjectNotSet = 91;
inline constexpr int32_t errInvalidUseOfNull = 94;
inline constexpr int32_t errComponentMissing = 339;
inline constexpr int32_t errObjectUnloaded = 364;
inline constexpr int32_t errInvalidPropertyValue = 380;
inline constexpr int32_t errObjectRequired = 424;
inline constexpr int32_t errNoSuchMember = 438;
inline constexpr int32_t errAutomation = 440;
inline constexpr int32_t errRemoteServer = 462;
inline constexpr int32_t errPrinter = 482;
inline constexpr int32_t errPrinterInfo = 484;
inline constexpr int32_t errServerDisconnected = -2147417848;
inline constexpr int32_t errCancel = 32755;
inline constexpr int32_t errTableLockedExclusive = 3008;
inline constexpr int32_t errTableExists = 3010;
inline constexpr int32_t errNoCurrentRecord = 3021;
inline constexpr int32_t errDatabaseFileNotFound = 3024;
inline constexpr int32_t errDiskOrNetwork = 3043;
inline constexpr int32_t errNotAValidPath = 3044;
inline constexpr int32_t errFileInUse = 3045;
inline constexpr int32_t errCannotOpenDatabaseFile = 3051;
inline constexpr int32_t errDatabaseExists = 3204;
inline constexpr int32_t errItemNotFound = 3265;
inline constexpr int32_t errDatabaseLockedExclusive = 3356;

}  // namespace vb
