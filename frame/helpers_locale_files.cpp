#include <string>

#include "frame/modul_h.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

std::string H_GetLocaleInfo(int32_t locale, int32_t lctype) {
    // The platform knows the user's locale only, whatever identifier is passed; its
    // decimal separator is the only locale information the system asks for.
    if (lctype != LOCALE_SDECIMAL) return "";
    const char separator = vb::DecimalSeparator();
    if (separator == '\0') return "";
    return std::string(1, separator);
}

bool H_Datei_vorhanden(const std::string& pfad) {
    if (pfad.empty()) return false;
    return sys::PathFileExists(pfad) && !sys::PathIsDirectory(pfad);
}
