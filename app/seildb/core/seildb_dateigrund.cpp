#include "app/seildb/core/seildb_dateigrund.h"

#include <cerrno>

#include "app/seildb/core/seildb_texte.h"

namespace seildb {

namespace {

// The system's reasons a user meets with these files, in German.
struct Systemgrund {
    int fehler;
    const char* de;
};

const Systemgrund kSystemgruende[] = {
    {EACCES, "keine Berechtigung"},
    {EPERM, "keine Berechtigung"},
    {ENOENT, "nicht gefunden"},
    {ENOSPC, "kein Speicherplatz mehr"},
    {EDQUOT, "kein Speicherplatz mehr"},
    {EROFS, "schreibgeschütztes Dateisystem"},
    {ENAMETOOLONG, "Name zu lang"},
    {EFBIG, "Datei zu groß"},
};

}  // namespace

std::string Dateigrund(const whole_file::Result& r, int sprache) {
    switch (r.fault) {
        case whole_file::Fault::NotRegular: return Text_von(Text::Keine_Datei, sprache);
        case whole_file::Fault::ForeignLink: return Text_von(Text::Fremde_Verknuepfung, sprache);
        case whole_file::Fault::ReadOnly: return Text_von(Text::Schreibgeschuetzt, sprache);
        default: break;
    }
    const std::string system = r.Text();
    if (sprache != 1) return system;
    const int fehler = r.fault == whole_file::Fault::Missing ? ENOENT : r.error;
    for (const Systemgrund& g : kSystemgruende)
        if (g.fehler == fehler) return std::string(g.de) + " (" + system + ")";
    return system;
}

}  // namespace seildb
