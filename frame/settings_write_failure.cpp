#include "frame/settings_write_failure.h"

#include "frame/settings_write_failure_texts.h"
#include "platform/file/system_reason.h"
#include "platform/vb/vb.h"

std::string INI_Schreibgrund(const ini::WriteResult& r, int16_t sprache) {
    switch (r.fault) {
        case ini::WriteFault::Busy: return INI_Schreibtext_von(INI_Schreibtext::Art::Belegt).Text(sprache);
        case ini::WriteFault::Unstorable:
            return INI_Schreibtext_von(INI_Schreibtext::Art::Nicht_speicherbar).Text(sprache);
        case ini::WriteFault::Failed: return whole_file::Reason(r.reason, sprache == 1);
        case ini::WriteFault::None: break;
    }
    return {};
}

std::string INI_Schreibfehler_Meldung(int16_t sprache, const std::string& schluessel, const std::string& datei,
                                      const ini::WriteResult& r) {
    std::string kopf = INI_Schreibtext_von(INI_Schreibtext::Art::Meldung).Text(sprache);
    kopf.replace(kopf.find("{K}"), 3, schluessel);
    // The file that failed is named too where it is another one: the end of the INI file's
    // links, or its lock file.
    const std::string& anderes = r.reason.target;
    const std::string wo = anderes.empty() || anderes == datei ? datei : datei + ": " + anderes;
    return kopf + vb::vbCrLf + wo + ": " + INI_Schreibgrund(r, sprache);
}
