#include "platform/dao/held_folder_vfs.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <string_view>
#include <vector>

namespace dao::detail {

namespace {

constexpr char kProcFolders[] = "/proc/self/fd/";
constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};
constexpr int kSectorSize = 4096;  // the engine's own for files it knows nothing of

sqlite3_vfs gHeld;
sqlite3_vfs* gUnix = nullptr;
std::atomic<bool> gNoProc{false};

// The engine's own system calls, as its file access makes them.
using OpenCall = int (*)(const char*, int, int);
using FstatCall = int (*)(int, struct stat*);
OpenCall gOpen = nullptr;
FstatCall gFstat = nullptr;

// The held folder and the file's name in an engine name; false for any other name.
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

// The length of the data set's name in the name of its journal, write-ahead log or
// shared-memory file; 0 for any other name.
std::size_t DataSetPart(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return 0;
    for (const std::string_view suffix : kJournals)
        if (name.size() > suffix.size() && name.ends_with(suffix)) return name.size() - suffix.size();
    return 0;
}

// A name in a folder shown as text ("." for the current one).
std::string Join(const std::string& folder, const std::string& name) {
    return folder == "." ? name : (std::filesystem::path(folder) / name).string();
}

// ---- the data sets open ------------------------------------------------------------

// The database file of a data set, as the engine opened it: the engine's own file follows
// this one in the same memory.
struct MainFile {
    sqlite3_file base;
    int folder;        // the held folder; -1: opened by its path
    const char* name;  // in the folder; the engine keeps its name until the file is closed
    int fd;            // the engine's own descriptor: read here, never closed (closing any
                       // descriptor of a file would drop this process's locks on it)
    dev_t device;      // the file's, as the engine has it open
    ino_t inode;
    MainFile* next;
    MainFile* prev;
    sqlite3_file* Engine();
};

constexpr std::size_t kEngineOffset =
    (sizeof(MainFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_file* MainFile::Engine() { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + kEngineOffset); }

// A file beside a data set the engine was refused, for the message that follows.
struct Refusal {
    std::string name;
    uid_t owner = 0;
    bool regular = false;
};

// A descriptor of a data set file opened here while the engine had that file open: kept until
// the engine lets go of the file.
struct Parked {
    dev_t device;
    ino_t inode;
    int fd;
};

struct State {
    std::mutex mutex;
    std::map<int, std::string> folders;  // held folder: its text
    std::map<int, Refusal> refused;      // held folder: the last file refused there
    MainFile* open = nullptr;
    std::vector<Parked> parked;
};

// Never destroyed: data sets still open at the program's end close after static objects go.
State& TheState() {
    static State* const state = new State;
    return *state;
}

// The data set a file beside it belongs to, as the engine has it open.
struct DataSet {
    bool known = false;
    struct stat st {};
    int fd = -1;  // for its access list; -1: judged by its mode alone
    int sector = kSectorSize;
    int device = SQLITE_IOCAP_POWERSAFE_OVERWRITE;
};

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

// The engine's open data set file that is this file (device and inode), if any; s.mutex held.
MainFile* OpenAs(State& s, dev_t device, ino_t inode) {
    for (MainFile* m = s.open; m; m = m->next)
        if (m->fd >= 0 && m->device == device && m->inode == inode) return m;
    return nullptr;
}

DataSet DataSetOf(int folder, std::string_view name) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (MainFile* m = s.open; m; m = m->next)
        if (m->folder == folder && name == m->name) return DataSetOf(*m);
    return {};
}

// ---- who may have left a file -----------------------------------------------------

// The user's entry in the system's account database (its texts in buffer); nullptr for none.
struct passwd* AccountOf(uid_t user, struct passwd& entry, std::vector<char>& buffer) {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd* found = nullptr;
    while (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
    return found;
}

// The groups the user is a member of by the system's account database; false for a user
// without an entry there.
bool GroupsOf(uid_t user, std::vector<gid_t>& groups) {
    struct passwd entry;
    std::vector<char> buffer;
    const struct passwd* found = AccountOf(user, entry, buffer);
    if (!found) return false;
    int count = 32;
    groups.resize(static_cast<std::size_t>(count));
    while (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        if (count <= static_cast<int>(groups.size())) count = static_cast<int>(groups.size()) * 2;
        groups.resize(static_cast<std::size_t>(count));
    }
    groups.resize(static_cast<std::size_t>(count));
    return true;
}

bool MemberOfAny(uid_t user, const std::vector<gid_t>& writing) {
    if (writing.empty()) return false;
    std::vector<gid_t> groups;
    if (!GroupsOf(user, groups)) return false;
    for (const gid_t g : writing)
        if (std::find(groups.begin(), groups.end(), g) != groups.end()) return true;
    return false;
}

// Whether the user may write the data set: its owner, this process's user, the superuser, or
// one its mode and access list let write.
bool MayWrite(uid_t user, const DataSet& ds) {
    if (user == ::geteuid() || user == 0) return true;
    if (!ds.known) return false;
    if (user == ds.st.st_uid || (ds.st.st_mode & S_IWOTH)) return true;
    acl_t acl = ds.fd >= 0 ? acl_get_fd(ds.fd) : nullptr;
    if (!acl) return (ds.st.st_mode & S_IWGRP) && MemberOfAny(user, {ds.st.st_gid});
    // Under a list, its mask bounds the named entries and the owning group's.
    bool mask = true, named = false, named_writes = false;
    std::vector<gid_t> writing;
    acl_entry_t entry;
    for (int at = ACL_FIRST_ENTRY; acl_get_entry(acl, at, &entry) == 1; at = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t perms;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &perms) != 0) continue;
        const bool writes = acl_get_perm(perms, ACL_WRITE) == 1;
        if (tag == ACL_MASK) {
            mask = writes;
        } else if (tag == ACL_USER) {
            if (auto* who = static_cast<uid_t*>(acl_get_qualifier(entry))) {
                if (*who == user) {
                    named = true;
                    named_writes = writes;
                }
                acl_free(who);
            }
        } else if (tag == ACL_GROUP_OBJ && writes) {
            writing.push_back(ds.st.st_gid);
        } else if (tag == ACL_GROUP && writes) {
            if (auto* group = static_cast<gid_t*>(acl_get_qualifier(entry))) {
                writing.push_back(*group);
                acl_free(group);
            }
        }
    }
    acl_free(acl);
    if (named) return named_writes && mask;
    return mask && MemberOfAny(user, writing);
}

enum class Use { Trusted, NotRegular, MayNotWrite };

Use Judge(const struct stat& left, const DataSet& ds) {
    if (!S_ISREG(left.st_mode)) return Use::NotRegular;
    return MayWrite(left.st_uid, ds) ? Use::Trusted : Use::MayNotWrite;
}

void Refuse(int folder, const char* name, const struct stat& st) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.refused[folder] = Refusal{name, st.st_uid, S_ISREG(st.st_mode) != 0};
}

int OpenAt(int folder, const char* name, int flags, mode_t mode) {
    int fd;
    do fd = ::openat(folder, name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens name beside a data set in the held folder as the engine asks (flags: the access mode,
// O_CREAT, O_EXCL), never blocking and never through a link, where it may be used: made by
// this open (made), or a regular file whose owner may write the data set, as the descriptor
// opened says. Else -1 with errno; refused where what lies there may not be used (remembered
// for the message).
int OpenBeside(int folder, const char* name, int flags, mode_t mode, const DataSet& ds, bool& made, bool& refused) {
    made = refused = false;
    const int how = (flags & O_ACCMODE) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    for (int tries = 0; tries < 3; ++tries) {
        if (flags & O_CREAT) {
            const int fd = OpenAt(folder, name, how | O_CREAT | O_EXCL, mode);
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
        if (Judge(there, ds) != Use::Trusted) {
            Refuse(folder, name, there);
            refused = true;
            errno = EACCES;
            return -1;
        }
        const int fd = OpenAt(folder, name, how, 0);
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
        if (Judge(st, ds) != Use::Trusted) {
            ::close(fd);
            Refuse(folder, name, st);
            refused = true;
            errno = EACCES;
            return -1;
        }
        return fd;
    }
    errno = ENOENT;
    return -1;
}

// ---- journals and write-ahead logs, as opened here --------------------------------

// A journal or write-ahead log handed to the engine as opened here. The engine takes no locks
// on these: it locks the database file.
struct JournalFile {
    sqlite3_file base;
    int fd;
    int folder;
    bool sync_folder;  // made here: its name is synced with its first sync
    int sector;
    int device;
};

JournalFile& Journal(sqlite3_file* f) { return *reinterpret_cast<JournalFile*>(f); }

int JournalClose(sqlite3_file* f) {
    JournalFile& j = Journal(f);
    if (j.fd >= 0) ::close(j.fd);
    j.fd = -1;
    return SQLITE_OK;
}

int JournalRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    char* out = static_cast<char*>(buffer);
    int got = 0;
    while (got < amount) {
        const ssize_t n = ::pread(Journal(f).fd, out + got, static_cast<std::size_t>(amount - got), offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SQLITE_IOERR_READ;
        if (n == 0) break;
        got += static_cast<int>(n);
    }
    if (got == amount) return SQLITE_OK;
    // The engine reads past the end of a journal as zeros.
    std::memset(out + got, 0, static_cast<std::size_t>(amount - got));
    return SQLITE_IOERR_SHORT_READ;
}

int JournalWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    const char* in = static_cast<const char*>(buffer);
    int done = 0;
    while (done < amount) {
        const ssize_t n = ::pwrite(Journal(f).fd, in + done, static_cast<std::size_t>(amount - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 || errno == ENOSPC || errno == EDQUOT || errno == EFBIG ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        done += static_cast<int>(n);
    }
    return SQLITE_OK;
}

int JournalTruncate(sqlite3_file* f, sqlite3_int64 size) {
    int r;
    do r = ::ftruncate(Journal(f).fd, size);
    while (r != 0 && errno == EINTR);
    return r == 0 ? SQLITE_OK : SQLITE_IOERR_TRUNCATE;
}

int JournalSync(sqlite3_file* f, int flags) {
    JournalFile& j = Journal(f);
    if (((flags & SQLITE_SYNC_DATAONLY) ? ::fdatasync(j.fd) : ::fsync(j.fd)) != 0) return SQLITE_IOERR_FSYNC;
    if (j.sync_folder) {
        // As the engine's own file access does: a folder that cannot be synced is let be.
        j.sync_folder = false;
        const int dir = whole_file::OpenFolder(j.folder);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return SQLITE_OK;
}

int JournalFileSize(sqlite3_file* f, sqlite3_int64* size) {
    struct stat st;
    if (::fstat(Journal(f).fd, &st) != 0) return SQLITE_IOERR_FSTAT;
    *size = st.st_size;
    return SQLITE_OK;
}

int JournalLock(sqlite3_file*, int) { return SQLITE_OK; }
int JournalCheckReserved(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}
int JournalFileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int JournalSectorSize(sqlite3_file* f) { return Journal(f).sector; }
int JournalDevice(sqlite3_file* f) { return Journal(f).device; }

const sqlite3_io_methods kJournalMethods = {
    1,
    JournalClose,
    JournalRead,
    JournalWrite,
    JournalTruncate,
    JournalSync,
    JournalFileSize,
    JournalLock,
    JournalLock,
    JournalCheckReserved,
    JournalFileControl,
    JournalSectorSize,
    JournalDevice,
};

int OpenJournal(int folder, const char* name, std::size_t data_set, sqlite3_file* file, int flags, int* out_flags) {
    JournalFile& j = *new (file) JournalFile{};
    j.fd = -1;
    const DataSet ds = DataSetOf(folder, std::string_view(name, data_set));
    const bool write = flags & SQLITE_OPEN_READWRITE;
    int how = write ? O_RDWR : O_RDONLY;
    if (flags & SQLITE_OPEN_CREATE) how |= O_CREAT;
    if (flags & SQLITE_OPEN_EXCLUSIVE) how |= O_EXCL;
    // Made with the data set's mode, as the engine makes its journals.
    const mode_t mode = ds.known ? ds.st.st_mode & 0777 : 0644;
    bool made = false, refused = false;
    int fd = OpenBeside(folder, name, how, mode, ds, made, refused);
    if (fd < 0 && !refused) {
        const int e = errno;
        struct stat st;
        if ((how & O_CREAT) && e == EACCES && ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return SQLITE_READONLY_DIRECTORY;  // the folder is closed to new files
        // One this user may not write is read, as the engine's own open does.
        if (write && e != EISDIR && e != ELOOP) {
            fd = OpenBeside(folder, name, O_RDONLY, 0, ds, made, refused);
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
    }
    if (fd < 0) return SQLITE_CANTOPEN;
    if (made) {
        // The mode asked, not the mask's; the superuser's journal is the data set owner's.
        struct stat st;
        if (::fstat(fd, &st) == 0 && (st.st_mode & 0777) != mode) ::fchmod(fd, mode);
        if (::geteuid() == 0 && ds.known) {
            const int given = ::fchown(fd, ds.st.st_uid, ds.st.st_gid);  // else the superuser's, trusted as well
            (void)given;
        }
    }
    j.fd = fd;
    j.folder = folder;
    j.sync_folder = made;
    j.sector = ds.sector;
    j.device = ds.device;
    j.base.pMethods = &kJournalMethods;
    if (out_flags) *out_flags = flags;
    return SQLITE_OK;
}

// ---- the database file, wrapped --------------------------------------------------

// The engine's descriptor of the database file it is opening, and the data set whose
// shared-memory file it is opening, in this thread.
thread_local int* tEngineFd = nullptr;
thread_local MainFile* tSharedMemoryOf = nullptr;

sqlite3_file* EngineOf(sqlite3_file* f) { return reinterpret_cast<MainFile*>(f)->Engine(); }

int MainClose(sqlite3_file* f) {
    MainFile& m = *reinterpret_cast<MainFile*>(f);
    State& s = TheState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        (m.prev ? m.prev->next : s.open) = m.next;
        if (m.next) m.next->prev = m.prev;
    }
    sqlite3_file* e = m.Engine();
    const int rc = e->pMethods ? e->pMethods->xClose(e) : SQLITE_OK;
    // The engine's last hold on the file gone, so are its locks: what was kept for it is closed.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!OpenAs(s, m.device, m.inode))
        std::erase_if(s.parked, [&](const Parked& p) {
            if (p.device != m.device || p.inode != m.inode) return false;
            ::close(p.fd);
            return true;
        });
    return rc;
}

int MainShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    sqlite3_file* e = EngineOf(f);
    tSharedMemoryOf = reinterpret_cast<MainFile*>(f);
    const int rc = e->pMethods->xShmMap(e, page, size, extend, p);
    tSharedMemoryOf = nullptr;
    return rc;
}

const sqlite3_io_methods kMainMethods = {
    3,
    MainClose,
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return EngineOf(f)->pMethods->xRead(EngineOf(f), b, n, o); },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return EngineOf(f)->pMethods->xWrite(EngineOf(f), b, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return EngineOf(f)->pMethods->xTruncate(EngineOf(f), size); },
    [](sqlite3_file* f, int flags) { return EngineOf(f)->pMethods->xSync(EngineOf(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return EngineOf(f)->pMethods->xFileSize(EngineOf(f), size); },
    [](sqlite3_file* f, int lock) { return EngineOf(f)->pMethods->xLock(EngineOf(f), lock); },
    [](sqlite3_file* f, int lock) { return EngineOf(f)->pMethods->xUnlock(EngineOf(f), lock); },
    [](sqlite3_file* f, int* out) { return EngineOf(f)->pMethods->xCheckReservedLock(EngineOf(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return EngineOf(f)->pMethods->xFileControl(EngineOf(f), op, arg); },
    [](sqlite3_file* f) { return EngineOf(f)->pMethods->xSectorSize(EngineOf(f)); },
    [](sqlite3_file* f) { return EngineOf(f)->pMethods->xDeviceCharacteristics(EngineOf(f)); },
    MainShmMap,
    [](sqlite3_file* f, int offset, int n, int flags) {
        return EngineOf(f)->pMethods->xShmLock(EngineOf(f), offset, n, flags);
    },
    [](sqlite3_file* f) { EngineOf(f)->pMethods->xShmBarrier(EngineOf(f)); },
    [](sqlite3_file* f, int remove) { return EngineOf(f)->pMethods->xShmUnmap(EngineOf(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return EngineOf(f)->pMethods->xFetch(EngineOf(f), o, n, p); },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return EngineOf(f)->pMethods->xUnfetch(EngineOf(f), o, p); },
};

int OpenMain(sqlite3_filename name, int folder, const char* leaf, sqlite3_file* file, int flags, int* out_flags) {
    MainFile& m = *new (file) MainFile{};
    m.folder = folder;
    m.name = leaf;
    m.fd = -1;
    // The engine's file access reads the status of the descriptor it opened last of all: that
    // descriptor is the data set as the engine has it, however its name changes meanwhile.
    tEngineFd = &m.fd;
    const int rc = gUnix->xOpen(gUnix, name, m.Engine(), flags, out_flags);
    tEngineFd = nullptr;
    if (rc != SQLITE_OK) return rc;
    m.base.pMethods = &kMainMethods;
    struct stat st;
    if (m.fd >= 0 && ::fstat(m.fd, &st) == 0) {
        m.device = st.st_dev;
        m.inode = st.st_ino;
    } else {
        m.fd = -1;
    }
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    m.next = s.open;
    if (s.open) s.open->prev = &m;
    s.open = &m;
    return SQLITE_OK;
}

// The engine's system calls: its open of a data set's shared-memory file in a held folder is
// made here, as judged; the status of the database file it opens tells its descriptor.
int EngineOpen(const char* path, int flags, int mode) {
    if (tEngineFd) {
        // The data set itself, which may have been replaced since its kind was looked at: opened
        // without waiting, and only a regular file is one (a FIFO would hang the open or the
        // first read for good, a device is no data set).
        const int fd = gOpen(path, flags | O_NONBLOCK | O_NOCTTY, mode);
        if (fd < 0) return fd;
        struct stat st;
        if (gFstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            errno = ENXIO;
            return -1;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    MainFile* main = tSharedMemoryOf;
    int folder;
    const char* name;
    std::size_t part;
    if (!main || !Split(path, folder, name) || folder != main->folder || (part = DataSetPart(name)) == 0 ||
        std::string_view(name, part) != main->name)
        return gOpen(path, flags, mode);
    bool made, refused;
    return OpenBeside(folder, name, flags & (O_ACCMODE | O_CREAT | O_EXCL), static_cast<mode_t>(mode), DataSetOf(*main),
                      made, refused);
}

int EngineFstat(int fd, struct stat* st) {
    if (tEngineFd) *tEngineFd = fd;
    return gFstat(fd, st);
}

// ---- the layer itself --------------------------------------------------------------

// Names in a held folder stand as they are; any other name is made whole by the engine's own.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    if (std::strncmp(name, kProcFolders, sizeof kProcFolders - 1) == 0) {
        if (static_cast<int>(std::strlen(name)) >= size) return SQLITE_CANTOPEN;
        sqlite3_snprintf(size, out, "%s", name);
        return SQLITE_OK;
    }
    return gUnix->xFullPathname(gUnix, name, size, out);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    int folder;
    const char* leaf;
    const bool held = name && Split(name, folder, leaf);
    // A data set opened by its path is listed too: no descriptor of it is closed while it is open.
    if (name && !held && (flags & SQLITE_OPEN_MAIN_DB)) return OpenMain(name, -1, "", file, flags, out_flags);
    if (held) {
        if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) {
            if (const std::size_t part = DataSetPart(leaf)) return OpenJournal(folder, leaf, part, file, flags, out_flags);
        } else if (flags & SQLITE_OPEN_SUPER_JOURNAL) {
            // "<data set>-mj<digits>"
            const char* mj = std::strstr(leaf, "-mj");
            for (const char* next = mj; next; next = std::strstr(next + 1, "-mj")) mj = next;
            if (mj && mj != leaf && !std::strchr(leaf, '/'))
                return OpenJournal(folder, leaf, static_cast<std::size_t>(mj - leaf), file, flags, out_flags);
        } else if (flags & SQLITE_OPEN_MAIN_DB) {
            return OpenMain(name, folder, leaf, file, flags, out_flags);
        }
    }
    return gUnix->xOpen(gUnix, name, file, flags, out_flags);
}

// A journal or write-ahead log beside a data set exists for the engine only where it may be
// used: else the engine reads the data set as it stands. A link there is none: no journal is
// opened through a link (one of another user is named where the engine would make its own).
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int folder;
    const char* leaf;
    std::size_t part = 0;
    if (flags != SQLITE_ACCESS_EXISTS || !Split(name, folder, leaf) || (part = DataSetPart(leaf)) == 0)
        return gUnix->xAccess(gUnix, name, flags, out);
    struct stat st;
    *out = ::fstatat(folder, leaf, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
           Judge(st, DataSetOf(folder, std::string_view(leaf, part))) == Use::Trusted;
    return SQLITE_OK;
}

// The user's name, else the number.
std::string UserName(uid_t uid) {
    struct passwd entry;
    std::vector<char> buffer;
    const struct passwd* found = AccountOf(uid, entry, buffer);
    return found ? std::string(found->pw_name) : std::to_string(uid);
}

}  // namespace

const char* HeldFolderVfs() {
    static const bool registered = [] {
        gUnix = sqlite3_vfs_find(nullptr);
        if (!gUnix || gUnix->iVersion < 3 || !gUnix->xGetSystemCall || !gUnix->xSetSystemCall) return false;
        gOpen = reinterpret_cast<OpenCall>(gUnix->xGetSystemCall(gUnix, "open"));
        gFstat = reinterpret_cast<FstatCall>(gUnix->xGetSystemCall(gUnix, "fstat"));
        if (!gOpen || !gFstat ||
            gUnix->xSetSystemCall(gUnix, "open", reinterpret_cast<sqlite3_syscall_ptr>(EngineOpen)) != SQLITE_OK ||
            gUnix->xSetSystemCall(gUnix, "fstat", reinterpret_cast<sqlite3_syscall_ptr>(EngineFstat)) != SQLITE_OK)
            return false;
        gHeld = *gUnix;
        gHeld.zName = "kyt-held";
        gHeld.pNext = nullptr;
        gHeld.szOsFile = std::max<int>(static_cast<int>(kEngineOffset) + gUnix->szOsFile, sizeof(JournalFile));
        gHeld.xFullPathname = FullPathname;
        gHeld.xOpen = Open;
        gHeld.xAccess = Access;
        return sqlite3_vfs_register(&gHeld, 0) == SQLITE_OK;
    }();
    return registered ? gHeld.zName : nullptr;
}

std::string EngineName(const whole_file::ResolvedPath& where) {
    if (where.folder < 0 || where.name.empty() || gNoProc.load() || !HeldFolderVfs()) return {};
    const std::string folder = kProcFolders + std::to_string(where.folder);
    struct stat through, held;
    if (::stat(folder.c_str(), &through) != 0 || ::fstat(where.folder, &held) != 0 ||
        through.st_dev != held.st_dev || through.st_ino != held.st_ino)
        return {};
    return folder + "/" + where.name;
}

void SetNoProcForTest(bool no_proc) { gNoProc.store(no_proc); }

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

void ShowFolderAs(int folder, const std::string& text) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folders[folder] = text;
}

void ForgetFolder(int folder) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folders.erase(folder);
    s.refused.erase(folder);
}

std::string ShownName(const std::string& engine_name) {
    int folder;
    const char* name;
    if (!Split(engine_name.c_str(), folder, name)) return engine_name;
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.folders.find(folder);
    return it == s.folders.end() ? engine_name : Join(it->second, name);
}

namespace {

// The text of the folder db's data set lies in, as shown; "" where it is no held folder.
std::string ShownFolder(sqlite3* db, int& folder, std::string& name) {
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const char* leaf;
    if (!file || !Split(file, folder, leaf)) return {};
    name = leaf;
    const std::string shown = ShownName(file);
    const std::size_t slash = shown.rfind('/');
    return slash == std::string::npos ? "." : shown.substr(0, slash);
}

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
    int folder;
    std::string name;
    const std::string shown = ShownFolder(db, folder, name);
    return shown.empty() ? std::string() : PlantedIn(folder, name, shown);
}

std::string PlantedJournalLink(const whole_file::ResolvedPath& where) {
    return PlantedIn(where.folder, where.name, where.FolderText());
}

Leftover UnusedLeftover(const whole_file::ResolvedPath& where, sqlite3* db) {
    if (where.folder < 0 || where.name.empty()) return {};
    // The data set as the engine has it open; without this layer, as its name leads.
    DataSet ds;
    sqlite3_file* file = nullptr;
    if (db && sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
        file->pMethods == &kMainMethods)
        ds = DataSetOf(*reinterpret_cast<MainFile*>(file));
    else
        ds.known = ::fstatat(where.folder, where.name.c_str(), &ds.st, AT_SYMLINK_NOFOLLOW) == 0;
    for (const char* suffix : kJournals) {
        const std::string name = where.name + suffix;
        struct stat st;
        if (::fstatat(where.folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode)) continue;
        const Use use = Judge(st, ds);
        if (use != Use::Trusted) return {Join(where.FolderText(), name), UserName(st.st_uid), use == Use::MayNotWrite};
    }
    return {};
}

Leftover RefusedLeftover(sqlite3* db) {
    int folder;
    std::string name;
    const std::string shown = ShownFolder(db, folder, name);
    if (shown.empty()) return {};
    Refusal refusal;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        const auto it = s.refused.find(folder);
        if (it == s.refused.end()) return {};
        refusal = std::move(it->second);
        s.refused.erase(it);
    }
    return {Join(shown, refusal.name), UserName(refusal.owner), refusal.regular};
}

}  // namespace dao::detail
