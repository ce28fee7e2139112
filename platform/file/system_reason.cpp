#include "platform/file/system_reason.h"

#include <cerrno>
#include <cstring>

namespace whole_file {

namespace {

// The reasons a user meets with the files of the program, in German.
struct German_reason {
    int error;
    const char* text;
};

constexpr German_reason kGerman[] = {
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

std::string SystemReason(int error, bool german) {
    const std::string system = std::strerror(error);
    if (german)
        for (const German_reason& g : kGerman)
            if (g.error == error) return std::string(g.text) + " (" + system + ")";
    return system;
}

}  // namespace whole_file
