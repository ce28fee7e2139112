#include "app/seildb/core/seildb_dateigrund.h"

#include <cerrno>

#include "app/seildb/core/seildb_texte.h"
#include "platform/file/system_reason.h"

namespace seildb {

std::string Dateigrund(const whole_file::Result& r, int sprache) {
    switch (r.fault) {
        case whole_file::Fault::NotRegular: return Text_von(Text::Keine_Datei, sprache);
        case whole_file::Fault::ForeignLink: return Text_von(Text::Fremde_Verknuepfung, sprache);
        case whole_file::Fault::ReadOnly: return Text_von(Text::Schreibgeschuetzt, sprache);
        default: break;
    }
    if (r.fault == whole_file::Fault::Missing) return whole_file::SystemReason(ENOENT, sprache == 1);
    if (r.fault == whole_file::Fault::System && r.error != 0) return whole_file::SystemReason(r.error, sprache == 1);
    return r.Text();
}

}  // namespace seildb
