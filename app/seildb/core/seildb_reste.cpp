/*
 * At start, clears the leftovers of killed saves beside the three shared files and then the stale
 * journals; with no shared folder, nothing at all is removed.
 */
#include "app/seildb/core/seildb_reste.h"

#include "app/seildb/core/seildb_pfade.h"
#include "frame/settings.h"
#include "platform/file/whole_file.h"

namespace seildb {

void Reste_entfernen(const std::string& qlim_ordner, const std::string& austauschdatei) {
    if (qlim_ordner.empty()) return;
    for (const std::string& datei :
         {qlim_ordner + "/" + INI_Dateiname, qlim_ordner + "/" + Eigene_Listendatei_Name, austauschdatei})
        whole_file::RemoveStaleCopies(datei);
    whole_file::RemoveStaleJournals();
}

}  // namespace seildb
