/*
 * Reports INI write failures to the user. A failing file is shown once per session, tracked in a
 * mutex-guarded set of file names, while a value the file cannot store is shown every time. The
 * message joins a heading, the file name (with the failing target when it differs) and a reason
 * chosen by the kind of fault.
 */
#include "frame/settings_write_failure.h"

#include <mutex>
#include <set>

#include "frame/mod01.h"
#include "frame/settings_write_failure_texts.h"
#include "platform/file/system_reason.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

// The INI files whose failure the user has been told of in this session.
struct Gemeldet {
    std::mutex mutex;
    std::set<std::string> dateien;
};

Gemeldet& Gemeldete() {
    // A function-local static, so the set is created at first use and shared by every caller.
    static Gemeldet g;
    return g;
}

// True the first time a file is named.
bool Zum_ersten_Mal(const std::string& datei) {
    Gemeldet& g = Gemeldete();
    std::lock_guard<std::mutex> lock(g.mutex);
    // insert().second is true only when the name was not there yet, so naming "a.ini" twice gives
    // true, then false.
    return g.dateien.insert(datei).second;
}

}  // namespace

std::string INI_Datei_benennen(const std::string& datei, const std::string& ziel) {
    // Example: datei "x.ini" with ziel "y.ini" gives "x.ini: y.ini"; an empty ziel or the same
    // name gives just "x.ini".
    return ziel.empty() || ziel == datei ? datei : datei + ": " + ziel;
}

std::string INI_Schreibgrund(const ini::WriteResult& r, int16_t sprache) {
    switch (r.fault) {
        case ini::WriteFault::Busy: return INI_Schreibtext_von(INI_Schreibtext::Art::Belegt).Text(sprache);
        case ini::WriteFault::Unstorable:
            return INI_Schreibtext_von(INI_Schreibtext::Art::Nicht_speicherbar).Text(sprache);
        case ini::WriteFault::Failed: return whole_file::Reason(r.reason, sprache == 1);
        case ini::WriteFault::None: break;
    }
    // A successful write has no reason, so the text is empty.
    return {};
}

std::string INI_Schreibfehler_Meldung(int16_t sprache, const std::string& datei, const ini::WriteResult& r) {
    const auto kopf = r.fault == ini::WriteFault::Unstorable ? INI_Schreibtext::Art::Meldung_Wert
                                                             : INI_Schreibtext::Art::Meldung;
    return INI_Schreibtext_von(kopf).Text(sprache) + vb::vbCrLf + INI_Datei_benennen(datei, r.reason.target) + ": " +
           INI_Schreibgrund(r, sprache);
}

void INI_Schreibfehler_melden(const std::string& datei, const ini::WriteResult& r) {
    if (r) return;
    // A value the file cannot store bypasses the once-per-file set and is not entered into it.
    if (r.fault != ini::WriteFault::Unstorable && !Zum_ersten_Mal(datei)) return;
    sys::MsgBox(INI_Schreibfehler_Meldung(LangId, datei, r), sys::vbExclamation, Programmname);
}

void INI_Schreibfehler_vergessen() {
    Gemeldet& g = Gemeldete();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.dateien.clear();
}
