#pragma once
// An INI file that takes no write, and the messages of settings it refused, as the user reads
// them.
#include <sys/stat.h>

#include <string>

#include "support/temp_dir.h"

namespace testing_support {

// The file with content and no write bit for the life of this object: the writer refuses it
// also for the superuser.
class RefusedIni {
public:
    RefusedIni(std::string path, const std::string& content) : path_(std::move(path)) {
        WriteFile(path_, content);
        ::chmod(path_.c_str(), 0444);
    }
    ~RefusedIni() { ::chmod(path_.c_str(), 0644); }
    RefusedIni(const RefusedIni&) = delete;
    RefusedIni& operator=(const RefusedIni&) = delete;

private:
    std::string path_;
};

// The reason of a file without write bit in the language (1 German, 2 English).
inline std::string Schreibgeschuetzt(int sprache) { return sprache == 1 ? "schreibgeschützt" : "read-only"; }

// The message of an INI file datei that refused the settings for reason grund, told once
// per session: the settings chosen hold until the program ends.
inline std::string Nicht_geschrieben(int sprache, const std::string& datei, const std::string& grund) {
    const std::string kopf =
        sprache == 1 ? "Die gewählten Einstellungen gelten bis zum Ende des Programms, können aber nicht in die "
                       "Einstellungsdatei geschrieben werden:"
                     : "The settings chosen are used until the program ends but cannot be written to the settings "
                       "file:";
    return kopf + "\r\n" + datei + ": " + grund;
}

// The message of one value the INI file datei cannot take (a line break in it), told each time.
inline std::string Wert_nicht_geschrieben(int sprache, const std::string& datei) {
    return sprache == 1 ? "Die gewählte Einstellung gilt bis zum Ende des Programms, kann aber nicht in die "
                          "Einstellungsdatei geschrieben werden:\r\n" +
                              datei +
                              ": der Wert enthält einen Zeilenumbruch oder ein anderes Zeichen, das die Datei nicht "
                              "aufnehmen kann"
                        : "The setting chosen is used until the program ends but cannot be written to the settings "
                          "file:\r\n" +
                              datei + ": the value holds a line break or another character the file cannot take";
}

}  // namespace testing_support
