// The engine's own file of a data set, wrapped: its descriptor known here, and every system
// call that names a path, made by the engine's file access on the layer's behalf, answered by
// the layer's rule (held_folder_vfs.cpp): the data set's own name, its shared-memory file as
// judged, the engine's unnamed temporary files; nothing else is opened, looked at, or removed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "platform/dao/held_files.h"

namespace dao::detail {

namespace {

// The engine's own system calls, as its file access makes them.
using OpenCall = int (*)(const char*, int, int);
using FstatCall = int (*)(int, struct stat*);
using StatCall = int (*)(const char*, struct stat*);
using AccessCall = int (*)(const char*, int);
using UnlinkCall = int (*)(const char*);
OpenCall gOpen = nullptr;
FstatCall gFstat = nullptr;
StatCall gStat = nullptr;
StatCall gLstat = nullptr;
AccessCall gAccess = nullptr;
UnlinkCall gUnlink = nullptr;
sqlite3_vfs* gEngine = nullptr;

// In this thread: how deep the engine's file access is called on the layer's behalf; the
// engine's descriptor of the data set file it is opening and that file's name; the data set
// whose shared-memory file it maps or unmaps; whether it makes an unnamed temporary file.
thread_local int tThrough = 0;
thread_local int* tEngineFd = nullptr;
thread_local const char* tOpening = nullptr;
thread_local MainFile* tSharedMemoryOf = nullptr;
thread_local bool tTemporary = false;

// The engine's file access called on the layer's behalf for as long as it lives.
struct Through {
    Through() { ++tThrough; }
    ~Through() { --tThrough; }
    Through(const Through&) = delete;
    Through& operator=(const Through&) = delete;
};

sqlite3_file* EngineOf(sqlite3_file* f) { return reinterpret_cast<MainFile*>(f)->Engine(); }

int MainClose(sqlite3_file* f) {
    Through through;
    MainFile& m = *reinterpret_cast<MainFile*>(f);
    State& s = TheState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        (m.prev ? m.prev->next : s.open) = m.next;
        if (m.next) m.next->prev = m.prev;
        if (m.closed_journal >= 0) ::close(m.closed_journal);
        m.closed_journal = -1;
    }
    sqlite3_file* e = m.Engine();
    const int rc = e->pMethods ? e->pMethods->xClose(e) : SQLITE_OK;
    if (m.own_folder) ::close(m.folder);
    // The engine's last hold on the file gone, so are its locks: what was kept for it is closed.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!OpenAs(s, m.device, m.inode))
        std::erase_if(s.parked, [&](const Parked& p) {
            if (p.device != m.device || p.inode != m.inode) return false;
            ::close(p.fd);
            return true;
        });
    s.refused.erase(m.engine_name);
    return rc;
}

int MainShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    Through through;
    sqlite3_file* e = EngineOf(f);
    tSharedMemoryOf = reinterpret_cast<MainFile*>(f);
    const int rc = e->pMethods->xShmMap(e, page, size, extend, p);
    tSharedMemoryOf = nullptr;
    return rc;
}

int MainShmUnmap(sqlite3_file* f, int remove) {
    Through through;
    sqlite3_file* e = EngineOf(f);
    tSharedMemoryOf = reinterpret_cast<MainFile*>(f);
    const int rc = e->pMethods->xShmUnmap(e, remove);
    tSharedMemoryOf = nullptr;
    return rc;
}

// The engine's method of its own file, called on the layer's behalf.
template <auto Method, typename... Args>
auto Call(sqlite3_file* f, Args... args) {
    Through through;
    sqlite3_file* e = EngineOf(f);
    return (e->pMethods->*Method)(e, args...);
}

}  // namespace

const sqlite3_io_methods kMainMethods = {
    3,
    MainClose,
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Call<&sqlite3_io_methods::xRead>(f, b, n, o); },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return Call<&sqlite3_io_methods::xWrite>(f, b, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return Call<&sqlite3_io_methods::xTruncate>(f, size); },
    [](sqlite3_file* f, int flags) { return Call<&sqlite3_io_methods::xSync>(f, flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return Call<&sqlite3_io_methods::xFileSize>(f, size); },
    [](sqlite3_file* f, int lock) { return Call<&sqlite3_io_methods::xLock>(f, lock); },
    [](sqlite3_file* f, int lock) { return Call<&sqlite3_io_methods::xUnlock>(f, lock); },
    [](sqlite3_file* f, int* out) { return Call<&sqlite3_io_methods::xCheckReservedLock>(f, out); },
    [](sqlite3_file* f, int op, void* arg) { return Call<&sqlite3_io_methods::xFileControl>(f, op, arg); },
    [](sqlite3_file* f) { return Call<&sqlite3_io_methods::xSectorSize>(f); },
    [](sqlite3_file* f) { return Call<&sqlite3_io_methods::xDeviceCharacteristics>(f); },
    MainShmMap,
    [](sqlite3_file* f, int offset, int n, int flags) { return Call<&sqlite3_io_methods::xShmLock>(f, offset, n, flags); },
    [](sqlite3_file* f) { Call<&sqlite3_io_methods::xShmBarrier>(f); },
    MainShmUnmap,
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Call<&sqlite3_io_methods::xFetch>(f, o, n, p); },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Call<&sqlite3_io_methods::xUnfetch>(f, o, p); },
};

int OpenMain(sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    Through through;
    MainFile& m = *new (file) MainFile{};
    m.engine_name = name;
    m.folder = -1;
    m.fd = -1;
    m.closed_journal = -1;
    int held;
    const char* leaf;
    const bool in_held = Split(name, held, leaf);
    if (!in_held) {
        const char* slash = std::strrchr(name, '/');
        leaf = slash ? slash + 1 : name;
    }
    m.name = leaf;
    // The engine's file access reads the status of the descriptor it opened last of all: that
    // descriptor is the data set as the engine has it, however its name changes meanwhile.
    tEngineFd = &m.fd;
    tOpening = name;
    const int rc = gEngine->xOpen(gEngine, name, m.Engine(), flags, out_flags);
    tEngineFd = nullptr;
    tOpening = nullptr;
    if (rc != SQLITE_OK) return rc;
    m.base.pMethods = &kMainMethods;
    if (in_held) {
        m.folder = held;
    } else {
        // Opened by its path: its folder as it is now, held for what lies beside it.
        const std::string folder = leaf == name ? std::string(".") : leaf - 1 == name ? std::string("/")
                                                                    : std::string(name, leaf - 1);
        int fd;
        do fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        m.folder = fd;
        m.own_folder = fd >= 0;
    }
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

int OpenTemporary(sqlite3_vfs* engine, sqlite3_file* file, int flags, int* out_flags) {
    Through through;
    tTemporary = true;
    const int rc = engine->xOpen(engine, nullptr, file, flags, out_flags);
    tTemporary = false;
    return rc;
}

namespace {

// Whether the engine's call names what the layer's rule lets it reach by name: any name where
// it works for another caller, the temporary folder while it makes an unnamed temporary file.
bool Free() { return tThrough == 0 || tTemporary; }

// Whether path is the name of a data set the engine has open or is opening.
bool DataSetName(const char* path) {
    if (tOpening && std::strcmp(path, tOpening) == 0) return true;
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const MainFile* m = s.open; m; m = m->next)
        if (std::strcmp(m->engine_name, path) == 0) return true;
    return false;
}

// The data set's shared-memory file the engine maps or unmaps now, as named: its folder and
// its name there; false for any other name.
bool SharedMemory(const char* path, int& folder, std::string& leaf, DataSet& ds) {
    MainFile* main = tSharedMemoryOf;
    if (!main) return false;
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string_view suffix;
    if (BesideOf(s, path, suffix, leaf) != main || suffix != "-shm") return false;
    folder = main->folder;
    ds = DataSetOf(*main);
    return true;
}

int Deny(int error) {
    errno = error;
    return -1;
}

int EngineOpen(const char* path, int flags, int mode) {
    if (Free()) return gOpen(path, flags, mode);
    if (tEngineFd && tOpening && std::strcmp(path, tOpening) == 0) {
        // The data set itself, which may have been replaced since its kind was looked at: opened
        // without waiting, and only a regular file is one (a FIFO would hang the open or the
        // first read for good, a device is no data set).
        const int fd = gOpen(path, flags | O_NONBLOCK | O_NOCTTY, mode);
        if (fd < 0) return fd;
        struct stat st;
        if (gFstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return Deny(ENXIO);
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    // The engine keeps the standard descriptors' numbers, where free, from its files by the
    // null device opened for reading: nothing is read from or written to it.
    if (std::strcmp(path, "/dev/null") == 0 && (flags & (O_ACCMODE | O_CREAT)) == O_RDONLY)
        return gOpen(path, flags, mode);
    int folder;
    std::string leaf;
    DataSet ds;
    if (!SharedMemory(path, folder, leaf, ds)) return Deny(EACCES);
    bool made, refused;
    const int fd = OpenBeside(folder, leaf.c_str(), flags & (O_ACCMODE | O_CREAT | O_EXCL), ds,
                              tSharedMemoryOf->engine_name, made, refused);
    if (fd >= 0 && made) {
        // Made closed, then given what the engine gives it, in the order that never opens it
        // wider meanwhile: the superuser's goes to the data set's owner and group, then its mode
        // (under the folder's default access list, the mask of that mode).
        if (::geteuid() == 0 && ds.known) ::fchown(fd, ds.st.st_uid, ds.st.st_gid);
        ::fchmod(fd, static_cast<mode_t>(mode) & 0777);
    }
    return fd;
}

int EngineFstat(int fd, struct stat* st) {
    if (tEngineFd) *tEngineFd = fd;
    return gFstat(fd, st);
}

// The data set's own name is looked at: whether it was moved since the engine opened it.
int EngineStat(const char* path, struct stat* st) {
    return Free() || DataSetName(path) ? gStat(path, st) : Deny(ENOENT);
}

int EngineLstat(const char* path, struct stat* st) { return Free() ? gLstat(path, st) : Deny(ENOENT); }

int EngineAccess(const char* path, int mode) { return Free() ? gAccess(path, mode) : Deny(ENOENT); }

// The data set's shared-memory file goes when the engine is done with it; nothing else.
int EngineUnlink(const char* path) {
    if (Free()) return gUnlink(path);
    int folder;
    std::string leaf;
    DataSet ds;
    if (!SharedMemory(path, folder, leaf, ds)) return Deny(EACCES);
    return ::unlinkat(folder, leaf.c_str(), 0);
}

// Calls the layer never lets the engine make on its behalf: its names stand as they are (no
// link of them read), it makes and removes no folder, and it syncs no folder by name (the
// folders of the journals made here are synced through the held folder).
template <typename Result, typename... Args>
struct Refused;
template <typename Result, typename... Args>
struct Refused<Result (*)(Args...)> {
    static Result (*engine)(Args...);
    static Result Call(Args... args) { return Free() ? engine(args...) : Deny(EACCES); }
};
template <typename Result, typename... Args>
Result (*Refused<Result (*)(Args...)>::engine)(Args...) = nullptr;

using ReadlinkCall = ssize_t (*)(const char*, char*, size_t);
using MkdirCall = int (*)(const char*, mode_t);
using RmdirCall = int (*)(const char*);

using OpenDirectoryCall = int (*)(const char*, int*);
OpenDirectoryCall gOpenDirectory = nullptr;
int EngineOpenDirectory(const char* path, int* fd) {
    if (Free()) return gOpenDirectory(path, fd);
    *fd = -1;
    return SQLITE_CANTOPEN;
}

template <typename Call>
bool Wrap(sqlite3_vfs* engine, const char* name, Call& original, Call wrapper) {
    original = reinterpret_cast<Call>(engine->xGetSystemCall(engine, name));
    return original && engine->xSetSystemCall(engine, name, reinterpret_cast<sqlite3_syscall_ptr>(wrapper)) == SQLITE_OK;
}

}  // namespace

bool WrapSystemCalls(sqlite3_vfs* engine) {
    if (!engine->xGetSystemCall || !engine->xSetSystemCall) return false;
    gEngine = engine;
    return Wrap(engine, "open", gOpen, EngineOpen) && Wrap(engine, "fstat", gFstat, EngineFstat) &&
           Wrap(engine, "stat", gStat, EngineStat) && Wrap(engine, "lstat", gLstat, EngineLstat) &&
           Wrap(engine, "access", gAccess, EngineAccess) && Wrap(engine, "unlink", gUnlink, EngineUnlink) &&
           Wrap(engine, "readlink", Refused<ReadlinkCall>::engine, &Refused<ReadlinkCall>::Call) &&
           Wrap(engine, "mkdir", Refused<MkdirCall>::engine, &Refused<MkdirCall>::Call) &&
           Wrap(engine, "rmdir", Refused<RmdirCall>::engine, &Refused<RmdirCall>::Call) &&
           Wrap(engine, "openDirectory", gOpenDirectory, EngineOpenDirectory);
}

}  // namespace dao::detail
