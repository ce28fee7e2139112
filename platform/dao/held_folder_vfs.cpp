#include "platform/dao/held_folder_vfs.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace dao::detail {

namespace {

constexpr char kProcFolders[] = "/proc/self/fd/";
constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};

sqlite3_vfs gHeld;
sqlite3_vfs* gUnix = nullptr;

// Names in a held folder stand as they are; any other name is made whole by the engine's own.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    if (std::strncmp(name, kProcFolders, sizeof kProcFolders - 1) == 0) {
        if (static_cast<int>(std::strlen(name)) >= size) return SQLITE_CANTOPEN;
        sqlite3_snprintf(size, out, "%s", name);
        return SQLITE_OK;
    }
    return gUnix->xFullPathname(gUnix, name, size, out);
}

struct Shown {
    std::mutex mutex;
    std::map<int, std::string> folders;
};

// Never destroyed: data sets still open at the program's end close after static objects go.
Shown& Folders() {
    static Shown* const shown = new Shown;
    return *shown;
}

// The held folder and the file's name in an engine name; false for any other name.
bool Split(const std::string& engine_name, int& folder, std::string& name) {
    if (engine_name.compare(0, sizeof kProcFolders - 1, kProcFolders) != 0) return false;
    const char* digits = engine_name.c_str() + sizeof kProcFolders - 1;
    char* end = nullptr;
    const long fd = std::strtol(digits, &end, 10);
    if (end == digits || *end != '/' || fd < 0) return false;
    folder = static_cast<int>(fd);
    name = end + 1;
    return true;
}

// A name in a folder shown as text ("." for the current one).
std::string Join(const std::string& folder, const std::string& name) {
    return folder == "." ? name : (std::filesystem::path(folder) / name).string();
}

}  // namespace

const char* HeldFolderVfs() {
    static const bool registered = [] {
        gUnix = sqlite3_vfs_find(nullptr);
        if (!gUnix) return false;
        gHeld = *gUnix;
        gHeld.zName = "kyt-held";
        gHeld.pNext = nullptr;
        gHeld.xFullPathname = FullPathname;
        return sqlite3_vfs_register(&gHeld, 0) == SQLITE_OK;
    }();
    return registered ? gHeld.zName : nullptr;
}

std::string EngineName(const whole_file::ResolvedPath& where) {
    if (where.folder < 0 || where.name.empty() || !HeldFolderVfs()) return {};
    const std::string folder = kProcFolders + std::to_string(where.folder);
    struct stat through, held;
    if (::stat(folder.c_str(), &through) != 0 || ::fstat(where.folder, &held) != 0 ||
        through.st_dev != held.st_dev || through.st_ino != held.st_ino)
        return {};
    return folder + "/" + where.name;
}

std::string ReadOnlyUri(const std::string& engine_name) {
    std::string uri = "file:";
    for (const unsigned char c : engine_name) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?immutable=1";
}

void ShowFolderAs(int folder, const std::string& text) {
    Shown& s = Folders();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folders[folder] = text;
}

void ForgetFolder(int folder) {
    Shown& s = Folders();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folders.erase(folder);
}

std::string ShownName(const std::string& engine_name) {
    int folder;
    std::string name;
    if (!Split(engine_name, folder, name)) return engine_name;
    Shown& s = Folders();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.folders.find(folder);
    return it == s.folders.end() ? engine_name : Join(it->second, name);
}

namespace {

std::string PlantedIn(int folder, const std::string& name, const std::string& shown_folder) {
    struct stat dir;
    if (folder < 0 || ::fstat(folder, &dir) != 0) return {};
    for (const char* suffix : kJournals) {
        const std::string journal = name + suffix;
        struct stat st;
        if (::fstatat(folder, journal.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode) &&
            !whole_file::MayFollow(st, dir))
            return Join(shown_folder, journal);
    }
    return {};
}

}  // namespace

std::string PlantedJournalLink(sqlite3* db) {
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    int folder;
    std::string name;
    if (!file || !Split(file, folder, name)) return {};
    const std::string shown = ShownName(file);
    const std::size_t slash = shown.rfind('/');
    return PlantedIn(folder, name, slash == std::string::npos ? "." : shown.substr(0, slash));
}

std::string PlantedJournalLink(const whole_file::ResolvedPath& where) {
    return PlantedIn(where.folder, where.name, where.FolderText());
}

}  // namespace dao::detail
