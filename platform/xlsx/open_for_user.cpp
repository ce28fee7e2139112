// Showing a workbook to the user: the desktop's associated program opens it.
// Kept apart so that programs which never show a workbook need no opener.
#include "platform/system/system.h"
#include "platform/xlsx/xlsx.h"

namespace xlsx {

int OpenForUser(const std::string& path) { return sys::ShellOpen(path); }

}  // namespace xlsx
