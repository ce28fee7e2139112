#pragma once
// The system's reason for a failed file access as a user reads it: the common reasons in
// German with the system's own text after it ("keine Berechtigung (Permission denied)"),
// in English (and for a rare reason) the system's text alone.
#include <string>

namespace whole_file {

// errno's text; in German for the common reasons, followed by the system's text.
std::string SystemReason(int error, bool german);

}  // namespace whole_file
