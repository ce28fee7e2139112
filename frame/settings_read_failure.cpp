/*
 * Builds and shows the message for an INI file that could not be read whole, in German or English,
 * naming the file and the reason that whole_file::Reason gives.
 */
#include "frame/settings_read_failure.h"

#include "frame/mod01.h"
#include "frame/settings_write_failure.h"
#include "platform/file/system_reason.h"
#include "platform/ini/ini.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

struct Lesetext {
    const char* de;
    const char* en;
    const char* Text(int16_t sprache) const { return sprache == 1 ? de : en; }
};

constexpr Lesetext kKopf{"Die Einstellungsdatei kann nicht gelesen werden:", "The settings file cannot be read:"};
constexpr Lesetext kEnde{"Das Programm wird nun beendet.", "The program will be closed now."};

}  // namespace

std::string INI_Lesefehler_Meldung(int16_t sprache, const std::string& datei, const whole_file::Result& r,
                                   bool beim_Start) {
    // The heading, then on a new line the file (followed by the failing target after a colon when
    // that is another file) and the reason; at start-up a closing line follows.
    std::string text = std::string(kKopf.Text(sprache)) + vb::vbCrLf + INI_Datei_benennen(datei, r.target) + ": " +
                       whole_file::Reason(r, sprache == 1);
    if (beim_Start) text += vb::vbCrLf + kEnde.Text(sprache);
    return text;
}

bool INI_lesbar(const std::string& datei, bool beim_Start) {
    // A missing file passes too, so only a real read failure reaches the message box.
    const whole_file::Result r = ini::ProfileRead(datei);
    if (r) return true;
    sys::MsgBox(INI_Lesefehler_Meldung(LangId, datei, r, beim_Start), sys::vbExclamation, Programmname);
    return false;
}
