// The names the layer shows in messages: a held folder's text as the user gave it, and what
// lies beside a data set that is not used, with who left it and why.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/held_files.h"
#include "platform/dao/held_folder_vfs.h"

namespace dao::detail {

namespace {

// A name in a folder shown as text ("." for the current one).
std::string Join(const std::string& folder, const std::string& name) {
    // "." gives the bare name, so a data set in the current folder shows as "a.db" and not
    // "./a.db"; any other folder is joined, e.g. "data" and "a.db" give "data/a.db".
    return folder == "." ? name : (std::filesystem::path(folder) / name).string();
}

// The user's name, else the number.
std::string UserName(uid_t uid) {
    // sysconf gives -1 where the system sets no limit, so 16384 bytes are tried first, and the
    // buffer is doubled each time getpwuid_r answers ERANGE.
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    while (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
    // No entry, or a failed lookup, shows the number as text, e.g. uid 1001 gives "1001".
    return found ? std::string(found->pw_name) : std::to_string(uid);
}

// The text of the folder db's data set lies in, as shown, and the data set's engine name;
// "" where no data set is open.
std::string ShownFolder(sqlite3* db, std::string& engine_name) {
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    // No connection, or an empty main file name, gives "", and callers take that as no data set.
    if (!file || !*file) return {};
    engine_name = file;
    const std::string shown = ShownName(file);
    const std::size_t slash = shown.rfind('/');
    // The folder is the shown name up to its last slash: "data/a.db" gives "data", "/a.db" gives
    // "/", and "a.db" gives ".".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : shown.substr(0, slash);
}

// Returns the first name in kBeside order that is a symbolic link MayFollow refuses against this
// folder's status, shown under shown_folder; otherwise "".
std::string PlantedIn(int folder, const std::string& name, const std::string& shown_folder) {
    struct stat dir;
    if (folder < 0 || ::fstat(folder, &dir) != 0) return {};
    for (const char* suffix : kBeside) {
        const std::string journal = name + suffix;
        struct stat st;
        if (::fstatat(folder, journal.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode) &&
            !whole_file::MayFollow(st, dir))
            return Join(shown_folder, journal);
    }
    return {};
}

Leftover Shown(const std::string& folder, const std::string& name, const struct stat& st, Why why) {
    // Only the file type bits of the mode are kept, as the kind of what was found.
    return {Join(folder, name), UserName(st.st_uid), why, static_cast<mode_t>(st.st_mode & S_IFMT)};
}

}  // namespace

void ShowFolderAs(int folder, const std::string& text) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A later text for the same descriptor replaces the earlier one.
    s.folders[folder] = text;
}

void ForgetFolder(int folder) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folders.erase(folder);
}

std::string ShownName(const std::string& engine_name) {
    int folder;
    const char* name;
    // A name Split cannot take apart, or one whose folder has no recorded text, is shown as the
    // engine has it.
    if (!Split(engine_name.c_str(), folder, name)) return engine_name;
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.folders.find(folder);
    return it == s.folders.end() ? engine_name : Join(it->second, name);
}

std::string PlantedJournalLink(sqlite3* db) {
    std::string engine_name;
    const std::string shown = ShownFolder(db, engine_name);
    int folder;
    const char* name;
    // Returns "" when no data set is open or its name does not split.
    if (shown.empty() || !Split(engine_name.c_str(), folder, name)) return {};
    return PlantedIn(folder, name, shown);
}

std::string PlantedJournalLink(const whole_file::ResolvedPath& where) {
    return PlantedIn(where.folder, where.name, where.FolderText());
}

Leftover UnusedLeftover(const whole_file::ResolvedPath& where, sqlite3* db) {
    // Returns an empty Leftover when there is no folder or no name.
    if (where.folder < 0 || where.name.empty()) return {};
    // The data set as the engine has it open; without this layer, as its name leads.
    DataSet ds;
    sqlite3_file* file = nullptr;
    if (db && sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
        file->pMethods == &kMainMethods) {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        ds = DataSetOf(*reinterpret_cast<MainFile*>(file));
    } else {
        ds.known = ::fstatat(where.folder, where.name.c_str(), &ds.st, AT_SYMLINK_NOFOLLOW) == 0;
    }
    for (const char* suffix : kBeside) {
        const std::string name = where.name + suffix;
        struct stat st;
        // Missing names and symbolic links are skipped.
        if (::fstatat(where.folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode)) continue;
        // A regular file is judged by its descriptor: its access list, and what it holds.
        const int fd = S_ISREG(st.st_mode)
                           ? OpenAt(where.folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0)
                           : -1;
        // The status is taken again from the descriptor, so a file changed between fstatat and the
        // open is judged as opened, or skipped if no longer regular.
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            continue;
        }
        const Use use = Judge(st, ds, fd);
        Why why = Why::MayNotWrite;
        bool unused = use != Use::Trusted;
        switch (use) {
        case Use::NotRegular: why = Why::NotRegular; break;
        case Use::MoreNames: why = Why::MoreNames; break;
        case Use::MayNotWrite: why = Why::MayNotWrite; break;
        case Use::OthersMayWrite: why = Why::OthersMayWrite; break;
        case Use::Trusted:
            // A file that passes Judge is still unused when NotUsed rejects it; "-shm", an empty
            // file or no descriptor cannot be judged by content and stay in use.
            unused = fd >= 0 && std::string_view(suffix) != "-shm" && st.st_size > 0 &&
                     NotUsed(fd, st, std::string_view(suffix) == "-journal", ds, why);
            break;
        }
        if (fd >= 0) ::close(fd);
        // The first unused file in kBeside order is the one reported.
        if (unused) return Shown(where.FolderText(), name, st, why);
    }
    return {};
}

Leftover RefusedLeftover(sqlite3* db) {
    std::string engine_name;
    const std::string shown = ShownFolder(db, engine_name);
    if (shown.empty()) return {};
    Refusal refusal;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        const auto it = s.refused.find(engine_name);
        if (it == s.refused.end()) return {};
        // The refusal is taken out, so each one is reported once.
        refusal = std::move(it->second);
        s.refused.erase(it);
    }
    return {Join(shown, refusal.name), UserName(refusal.owner), refusal.why, refusal.kind};
}

Leftover HotJournal(sqlite3* db) {
    std::string engine_name;
    const std::string shown = ShownFolder(db, engine_name);
    if (shown.empty()) return {};
    int folder = -1;
    std::string name;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Takes the first open data set with the same engine name and looks for its "-journal"
        // beside it.
        for (const MainFile* m = s.open; m; m = m->next)
            if (engine_name == m->engine_name) {
                folder = m->folder;
                name = std::string(m->name) + "-journal";
                break;
            }
    }
    struct stat st;
    // Returns an empty Leftover when no such data set is open or no journal exists; anything found
    // is reported as CannotRollBack, whatever its kind.
    if (folder < 0 || ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return Shown(shown, name, st, Why::CannotRollBack);
}

}  // namespace dao::detail
