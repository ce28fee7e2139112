/*
 * Reads and writes the per-user options LangId, LangId_print and ShowDialog through
 * sys::GetSetting and sys::SaveSetting, apart from the INI file. Each read falls back to a default
 * when the stored text is not an acceptable number.
 */
#include <string>

#include "frame/mod01.h"
#include "frame/settings.h"
#include "frame/settings_write_failure.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {

std::string Lesen(const char* schluessel, const std::string& vorgabe) {
    return sys::GetSetting(Einstellungen_Anwendung, Einstellungen_Abschnitt, schluessel, vorgabe);
}

// A stored setting as a 16-bit number; false when it is none (the caller's default then holds).
bool Als_Zahl(const std::string& text, int16_t& wert) {
    if (!vb::IsNumeric(text)) return false;
    try {
        wert = vb::CInt(text);
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

}  // namespace

void Einstellung_LangId_lesen() {
    int16_t wert = 0;
    const std::string text = Lesen("LangId", std::to_string(LangId_default));
    // Only 1 and 2 are taken; "3", "x" or a number beyond 16 bits all give LangId_default.
    if (!Als_Zahl(text, wert) || (wert != 1 && wert != 2)) wert = LangId_default;
    LangId = wert;
}

void Einstellung_ShowDialog_lesen() {
    const std::string text = vb::Trim(Lesen("ShowDialog", "-1"));
    int16_t wert = 0;
    if (Als_Zahl(text, wert)) {
        ShowDialog = (wert != 0) ? vbTrue : vbFalse;
    } else if (vb::LCase(text) == "false") {
        ShowDialog = vbFalse;
    } else {
        ShowDialog = vbTrue;  // "True", and anything unreadable: the default
    }
}

void Einstellung_LangId_print_lesen() {
    int16_t wert = 0;
    const std::string text = Lesen("LangId_print", std::to_string(LangId));
    // Accepts 1 to 4; anything else falls back to the current LangId, which is also the default
    // when nothing is stored.
    if (!Als_Zahl(text, wert) || wert < 1 || wert > 4) wert = LangId;
    LangId_print = wert;
}

void Einstellung_schreiben(const char* schluessel, const std::string& wert) {
    // A failure is reported against the user settings path, under the same once-per-file rule as
    // the INI file.
    INI_Schreibfehler_melden(sys::UserSettingsPath(),
                             sys::SaveSetting(Einstellungen_Anwendung, Einstellungen_Abschnitt, schluessel, wert));
}

void Einstellung_LangId_schreiben() { Einstellung_schreiben("LangId", std::to_string(LangId)); }
void Einstellung_LangId_print_schreiben() { Einstellung_schreiben("LangId_print", std::to_string(LangId_print)); }
void Einstellung_ShowDialog_schreiben() { Einstellung_schreiben("ShowDialog", ShowDialog ? "-1" : "0"); }
