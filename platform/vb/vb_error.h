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

// Well-known numbers.
inline constexpr int32_t errInvalidCall = 5;
inline constexpr int32_t errOverflow = 6;
inline constexpr int32_t errSubscript = 9;
inline constexpr int32_t errDivByZero = 11;
inline constexpr int32_t errTypeMismatch = 13;
inline constexpr int32_t errFileNotFound = 53;
inline constexpr int32_t errPermissionDenied = 70;
inline constexpr int32_t errObjectNotSet = 91;
inline constexpr int32_t errInvalidPropertyValue = 380;
inline constexpr int32_t errCancel = 32755;
inline constexpr int32_t errNoCurrentRecord = 3021;
inline constexpr int32_t errItemNotFound = 3265;

}  // namespace vb
