#pragma once
// An INI file that takes no write, and the message a setting it refused gets, as the user
// reads it.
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

// The message of the setting key that the INI file datei refused for reason grund.
inline std::string Nicht_geschrieben(int sprache, const std::string& key, const std::string& datei,
                                     const std::string& grund) {
    const std::string kopf =
        sprache == 1 ? "Die Einstellung " + key +
                           " gilt für diese Sitzung, konnte aber nicht in die Einstellungsdatei geschrieben werden:"
                     : "The setting " + key + " is used for this session but could not be written to the settings file:";
    return kopf + "\r\n" + datei + ": " + grund;
}

}  // namespace testing_support
