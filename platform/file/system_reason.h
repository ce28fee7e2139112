#pragma once
// The system's reason for a failed file access as a user reads it: the common reasons in
// German with the system's own text after it ("keine Berechtigung (Permission denied)"),
// in English (and for a rare reason) the system's text alone.
#include <string>

#include "platform/file/whole_file.h"

namespace whole_file {

// errno's text; in German for the common reasons, followed by the system's text.
std::string SystemReason(int error, bool german);

// Why a read or write failed (r.fault not None): the system's reason as above, the program's
// own reasons (not a regular file, read-only, ...) in the language.
std::string Reason(const Result& r, bool german);

// The same, naming what the reason is about where the file is not what is meant: the link of
// another user that refused a save ("\"team/sub\" is a link of another user in a shared
// folder"), the folder, program file or interpreter another user may change.
std::string ReasonNamed(const Result& r, bool german);

}  // namespace whole_file
