#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/file/resolved_path.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"

namespace sys {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}

// The home folder the user's configuration folder lies in, where it lies there: "" where
// XDG_CONFIG_HOME names it.
std::string HomeBelowWhich() {
    const std::string config = Env("XDG_CONFIG_HOME");
    return !config.empty() && config.front() == '/' ? std::string() : HomeFolder();
}

// One section per application and registry section, as "appName\section", so
// that several programs (or test runs) can share one store without clashing.
std::string StoreSection(const std::string& appName, const std::string& section) {
    return appName + "\\" + section;
}

bool NeedsQuotes(const std::string& v) {
    if (v.empty()) return false;
    auto special = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    return special(v.front()) || special(v.back());
}

}  // namespace

std::string UserSettingsPath() {
    std::string path = Env("KYT_USER_SETTINGS");
    if (!path.empty()) return path;
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {
        std::string home = HomeFolder();
        if (home.empty()) return "";
        config = home + "/.config";
    }
    return config + "/kyt/settings.ini";
}

std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
    std::string path = UserSettingsPath();
    if (path.empty()) return defaultValue;
    std::optional<std::string> v = ini::GetProfileValue(StoreSection(appName, section), key, path);
    return v ? *v : defaultValue;
}

ini::WriteResult SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                             const std::string& value) {
    std::string path = UserSettingsPath();
    if (path.empty()) return {};
    // The store's folder, made where missing as a save walks: never in a folder another
    // user's link leads to. In the user's configuration folder the folders made are the
    // user's alone, and only below a home folder that is there: the home itself is never made.
    if (const std::string parent = std::filesystem::path(path).parent_path().string(); !parent.empty()) {
        const bool own = Env("KYT_USER_SETTINGS").empty();
        if (const std::string home = own ? HomeBelowWhich() : std::string(); !home.empty() && !PathIsDirectory(home))
            return {ini::WriteFault::Failed, {whole_file::Fault::System, ENOENT, home}};
        whole_file::ResolvedPath folder;
        whole_file::MakeFolders(parent, own ? 0700 : 0777, folder);
        if (!folder.result) return {ini::WriteFault::Failed, folder.result};
    }
    // The store gives back a text exactly as saved: blanks or quotes at its ends
    // would be taken off by the INI reader, so such a text is written in quotes.
    std::string stored = NeedsQuotes(value) ? "\"" + value + "\"" : value;
    return ini::WriteProfileString(StoreSection(appName, section), key, stored, path);
}

}  // namespace sys
