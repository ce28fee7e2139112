#include "platform/dao/held_folder_vfs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/dao/held_files.h"
#include "platform/file/resolved_path.h"

// The layer's one rule for every file access of the engine, default deny: the data set itself
// (opened as the program asks), and its own journal, write-ahead log and shared-memory file in
// its held folder, judged (who_may_write.h); the engine's unnamed temporary files aside, any
// other name is refused to open, reported absent and never deleted. A data set opened by its
// path has its own folder as its held folder.

namespace dao::detail {

namespace {

sqlite3_vfs gHeld;
sqlite3_vfs* gUnix = nullptr;
std::atomic<bool> gNoProc{false};
void (*gBesideRace)(int, const char*) = nullptr;
void (*gEmptyRace)(int, const char*) = nullptr;

}  // namespace

State& TheState() {
    static State* const state = new State;
    return *state;
}

bool Split(const char* engine_name, int& folder, const char*& name) {
    if (std::strncmp(engine_name, kProcFolders, sizeof kProcFolders - 1) != 0) return false;
    const char* digits = engine_name + sizeof kProcFolders - 1;
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return false;
    char* end = nullptr;
    const long fd = std::strtol(digits, &end, 10);
    if (*end != '/' || fd > INT_MAX) return false;
    folder = static_cast<int>(fd);
    name = end + 1;
    return true;
}

DataSet DataSetOf(MainFile& main) {
    DataSet ds;
    sqlite3_file* engine = main.Engine();
    if (main.fd < 0 || ::fstat(main.fd, &ds.st) != 0) return ds;
    ds.known = true;
    ds.fd = main.fd;
    ds.sector = engine->pMethods->xSectorSize(engine);
    ds.device = engine->pMethods->xDeviceCharacteristics(engine);
    return ds;
}

MainFile* OpenAs(State& s, dev_t device, ino_t inode) {
    for (MainFile* m = s.open; m; m = m->next)
        if (m->fd >= 0 && m->device == device && m->inode == inode) return m;
    return nullptr;
}

MainFile* BesideOf(State& s, const char* engine_name, std::string_view& suffix, std::string& leaf) {
    if (!engine_name) return nullptr;
    const std::string_view name(engine_name);
    for (MainFile* m = s.open; m; m = m->next) {
        if (m->folder < 0) continue;
        const std::string_view data_set(m->engine_name);
        if (!name.starts_with(data_set)) continue;
        const std::string_view rest = name.substr(data_set.size());
        for (const std::string_view s : kBeside)
            if (rest == s) {
                suffix = s;
                leaf.assign(m->name).append(s);
                return m;
            }
    }
    return nullptr;
}

void KeepClosedJournal(MainFile& main, int fd) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (main.closed_journal >= 0) ::close(main.closed_journal);
    main.closed_journal = fd;
}

void Refuse(const char* data_set, const char* name, const struct stat& st, Why why) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.refused[data_set] = Refusal{name, st.st_uid, why, static_cast<mode_t>(st.st_mode & S_IFMT)};
}

int OpenAt(int folder, const char* name, int flags, mode_t mode) {
    int fd;
    do fd = ::openat(folder, name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

namespace {

Why WhyNot(Use use) {
    switch (use) {
    case Use::NotRegular: return Why::NotRegular;
    case Use::MoreNames: return Why::MoreNames;
    case Use::OthersMayWrite: return Why::OthersMayWrite;
    default: return Why::MayNotWrite;
    }
}

}  // namespace

int OpenBeside(int folder, const char* name, int flags, const DataSet& ds, const char* data_set, bool& made,
               bool& refused) {
    made = refused = false;
    const int how = (flags & O_ACCMODE) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    for (int tries = 0; tries < 3; ++tries) {
        if (flags & O_CREAT) {
            // Made closed: under the folder's default access list, the mask of a file of mode 0600
            // gives no named entry anything, so no one can open it before it has its rights.
            const int fd = OpenAt(folder, name, how | O_CREAT | O_EXCL, 0600);
            if (fd >= 0) {
                made = true;
                return fd;
            }
            if (errno != EEXIST || (flags & O_EXCL)) return -1;
        }
        // There already: only a regular file is opened at all, and what was opened is judged.
        struct stat there;
        if (::fstatat(folder, name, &there, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && (flags & O_CREAT)) continue;
            return -1;
        }
        if (S_ISLNK(there.st_mode)) {
            errno = ELOOP;  // judged by the link rule, as the engine's own open would fail
            return -1;
        }
        if (const Use use = Judge(there, ds); use != Use::Trusted) {
            Refuse(data_set, name, there, WhyNot(use));
            refused = true;
            errno = EACCES;
            return -1;
        }
        // What lies there now may differ from what was looked at: no link is followed, nothing
        // blocks, and the descriptor opened is judged again.
        if (gBesideRace) gBesideRace(folder, name);
        const int fd = OpenAt(folder, name, how, 0);
        if (gBesideRace) gBesideRace(folder, name);
        if (fd < 0) {
            if (errno == ENOENT && (flags & O_CREAT)) continue;
            return -1;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            const int e = errno;
            ::close(fd);
            errno = e;
            return -1;
        }
        if (const Use use = Judge(st, ds, fd); use != Use::Trusted) {
            ::close(fd);
            Refuse(data_set, name, st, WhyNot(use));
            refused = true;
            errno = EACCES;
            return -1;
        }
        return fd;
    }
    errno = ENOENT;
    return -1;
}

bool NamesSuperJournal(int fd, off_t size) {
    // The record ends the journal: the name's length and checksum (4 bytes each, big-endian) and
    // the journal's magic number (8 bytes). Judged as the engine reads it, less strictly: its
    // checksum is not needed for the record to count.
    static constexpr unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    unsigned char tail[16];
    if (size < static_cast<off_t>(sizeof tail)) return false;
    ssize_t got;
    do got = ::pread(fd, tail, sizeof tail, size - static_cast<off_t>(sizeof tail));
    while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof tail) || std::memcmp(tail + 8, kMagic, sizeof kMagic) != 0) return false;
    const std::uint32_t length = (std::uint32_t{tail[0]} << 24) | (std::uint32_t{tail[1]} << 16) |
                                 (std::uint32_t{tail[2]} << 8) | std::uint32_t{tail[3]};
    return length > 0 && length <= static_cast<std::uint64_t>(size) - sizeof tail;
}

namespace {

// Names in a held folder, and the link-free paths the walk gives, stand as they are: the
// engine looks up no link of its own in them. Any other name is made whole by the current
// folder's text alone.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    if (name[0] == '/') {
        if (static_cast<int>(std::strlen(name)) >= size) return SQLITE_CANTOPEN;
        sqlite3_snprintf(size, out, "%s", name);
        return SQLITE_OK;
    }
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here)) return SQLITE_CANTOPEN;
    if (std::strlen(here) + 1 + std::strlen(name) >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
    sqlite3_snprintf(size, out, "%s/%s", std::strcmp(here, "/") == 0 ? "" : here, name);
    return SQLITE_OK;
}

int Refused(sqlite3_file* file) {
    file->pMethods = nullptr;  // nothing for the engine to close
    return SQLITE_CANTOPEN;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    if (!name) return OpenTemporary(gUnix, file, flags, out_flags);
    if (flags & SQLITE_OPEN_MAIN_DB) return OpenMain(name, file, flags, out_flags);
    if (!(flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL))) return Refused(file);  // a super-journal too
    std::string_view suffix;
    std::string leaf;
    MainFile* main;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        main = BesideOf(s, name, suffix, leaf);
    }
    if (!main || suffix != ((flags & SQLITE_OPEN_WAL) ? "-wal" : "-journal")) return Refused(file);
    return OpenJournal(*main, leaf, file, flags, out_flags);
}

// A journal or write-ahead log beside a data set exists for the engine only where it may be
// used: else the engine reads the data set as it stands. A link there is none: no journal is
// opened through a link (one of another user is named where the engine would make its own). A
// journal naming a super-journal is none either: nothing it names is looked at. Any other name
// is absent.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    *out = 0;
    std::string_view suffix;
    std::string leaf, name_of_data_set;
    int folder;
    DataSet ds;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        MainFile* main = BesideOf(s, name, suffix, leaf);
        if (!main) return SQLITE_OK;
        folder = main->folder;
        ds = DataSetOf(*main);
        name_of_data_set = main->engine_name;
    }
    bool made, refused;
    const int fd = OpenBeside(folder, leaf.c_str(), O_RDONLY, ds, name_of_data_set.c_str(), made, refused);
    if (fd < 0) {
        // One that may be used but that this user may not read is there all the same: the data
        // set is not read past a save it may have to roll back.
        *out = !refused && errno == EACCES;
        return SQLITE_OK;
    }
    struct stat st;
    Why why;
    const bool usable = ::fstat(fd, &st) == 0 && st.st_size > 0 &&
                        (suffix == "-shm" || !NotUsed(fd, st, suffix == "-journal", ds, why));
    ::close(fd);
    if (!usable) return SQLITE_OK;
    const int mode = flags == SQLITE_ACCESS_READWRITE ? R_OK | W_OK : flags == SQLITE_ACCESS_READ ? R_OK : 0;
    *out = mode == 0 || ::faccessat(folder, leaf.c_str(), mode, AT_EACCESS) == 0;
    return SQLITE_OK;
}

// Empties the journal the engine has closed through its descriptor, the one judged when it was
// opened, and only while name in the held folder still leads to that file: a journal of no length
// is no hot one. Never by name: another user who may rename in the folder could have put any file
// there meanwhile.
bool Empty(int judged, int folder, const std::string& name) {
    if (judged < 0) return false;
    if (gEmptyRace) gEmptyRace(folder, name.c_str());
    struct stat held, there;
    if (::fstat(judged, &held) != 0 || ::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        held.st_dev != there.st_dev || held.st_ino != there.st_ino)
        return false;
    int r;
    do r = ::ftruncate(judged, 0);
    while (r != 0 && errno == EINTR);
    return r == 0 && ::fsync(judged) == 0;
}

// Closes a descriptor, if any, as its scope ends.
struct Closing {
    int fd;
    ~Closing() {
        if (fd >= 0) ::close(fd);
    }
};

// Only the data set's own journal and write-ahead log go, from its held folder.
int Delete(sqlite3_vfs*, const char* name, int sync_folder) {
    std::string_view suffix;
    std::string leaf;
    int folder;
    Closing judged{-1};
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        MainFile* main = BesideOf(s, name, suffix, leaf);
        if (!main || suffix == "-shm") return SQLITE_IOERR_DELETE;
        folder = main->folder;
        if (suffix == "-journal") std::swap(judged.fd, main->closed_journal);
    }
    if (::unlinkat(folder, leaf.c_str(), 0) != 0) {
        const int e = errno;
        if (e == ENOENT) return SQLITE_IOERR_DELETE_NOENT;
        // Another user's journal in a folder where only a file's owner may remove it (sticky),
        // or in one this user may not write, after its save was rolled back or committed: it is
        // emptied instead, as the engine's truncating journals are, and is then no hot journal;
        // through the descriptor judged, while the name still leads to it.
        if ((e == EPERM || e == EACCES) && suffix == "-journal" && Empty(judged.fd, folder, leaf))
            return SQLITE_OK;
        return SQLITE_IOERR_DELETE;
    }
    if (sync_folder) {
        const int dir = whole_file::OpenFolder(folder);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return SQLITE_OK;
}

}  // namespace

const char* HeldFolderVfs() {
    static const bool registered = [] {
        gUnix = sqlite3_vfs_find(nullptr);
        if (!gUnix || gUnix->iVersion < 3 || !WrapSystemCalls(gUnix)) return false;
        gHeld = *gUnix;
        gHeld.zName = "kyt-held";
        gHeld.pNext = nullptr;
        gHeld.szOsFile = std::max<int>(static_cast<int>(kEngineOffset) + gUnix->szOsFile,
                                       static_cast<int>(JournalFileSize()));
        gHeld.xFullPathname = FullPathname;
        gHeld.xOpen = Open;
        gHeld.xAccess = Access;
        gHeld.xDelete = Delete;
        // No library is loaded by name either.
        gHeld.xDlOpen = [](sqlite3_vfs*, const char*) -> void* { return nullptr; };
        gHeld.xDlError = [](sqlite3_vfs*, int size, char* out) {
            if (size > 0) sqlite3_snprintf(size, out, "no library is loaded through this layer");
        };
        return sqlite3_vfs_register(&gHeld, 0) == SQLITE_OK;
    }();
    return registered ? gHeld.zName : nullptr;
}

std::string EngineName(const whole_file::ResolvedPath& where) {
    if (where.folder < 0 || where.name.empty() || gNoProc.load() || !HeldFolderVfs()) return {};
    const std::string folder = whole_file::ThroughProc(where.folder);
    return folder.empty() ? folder : folder + "/" + where.name;
}

void SetNoProcForTest(bool no_proc) { gNoProc.store(no_proc); }

void SetBesideRaceForTest(void (*race)(int folder, const char* name)) { gBesideRace = race; }

void SetEmptyRaceForTest(void (*race)(int folder, const char* name)) { gEmptyRace = race; }

namespace {

// Reads up to n bytes from the start of the regular file open as fd.
ssize_t ReadStart(int fd, char* head, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, head + got, n - got, static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

ssize_t ReadDataSetStart(int folder, const std::string& name, struct stat& st, char* head, std::size_t size) {
    State& s = TheState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        struct stat there;
        if (::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0)
            if (const MainFile* m = OpenAs(s, there.st_dev, there.st_ino))
                return ::fstat(m->fd, &st) == 0 ? ReadStart(m->fd, head, size) : -1;
    }
    const int fd = OpenAt(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0);
    if (fd < 0) return -1;
    ssize_t got = 0;
    if (::fstat(fd, &st) != 0) got = -1;
    else if (S_ISREG(st.st_mode)) got = ReadStart(fd, head, size);
    const int e = errno;
    CloseDataSetFile(fd);
    errno = e;
    return got;
}

void CloseDataSetFile(int fd) {
    struct stat st;
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (::fstat(fd, &st) == 0 && OpenAs(s, st.st_dev, st.st_ino)) s.parked.push_back({st.st_dev, st.st_ino, fd});
    else ::close(fd);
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

}  // namespace dao::detail
