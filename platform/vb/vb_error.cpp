#include "platform/vb/vb_error.h"

namespace vb {

VbError::VbError(int32_t number, std::string description, int32_t line)
    : std::runtime_error(description.empty() ? ErrorText(number) : description),
      number_(number),
      description_(description.empty() ? ErrorText(number) : std::move(description)),
      line_(line) {}

}  // namespace vb

namespace vb {

std::string ErrorText(int32_t number) {
    switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    default: return "Application-defined or object-defined error";
    }
}

}  // namespace vb
