#pragma once
// Why a file could not be read or written (platform/file/whole_file.h), as the user reads
// it: in German the common system reasons in German with the system's own text after it
// ("keine Berechtigung (Permission denied)"), in English the system's text.
#include <string>

#include "platform/file/whole_file.h"

namespace seildb {

// The reason of a failed read or write in the interface language (1 German, else English).
std::string Dateigrund(const whole_file::Result& r, int sprache);

}  // namespace seildb
