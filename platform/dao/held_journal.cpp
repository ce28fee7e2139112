// The journals and write-ahead logs handed to the engine: opened here, beside the data set in
// its held folder, as judged (held_files.h), and read and written through these descriptors.
#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

#include "platform/dao/held_files.h"
#include "platform/file/resolved_path.h"

namespace dao::detail {

namespace {

// A journal or write-ahead log handed to the engine as opened here. The engine takes no locks
// on these: it locks the database file.
struct JournalFile {
    sqlite3_file base;
    MainFile* main;  // the data set's, open as long as its journal is
    int fd;
    int folder;
    bool sync_folder;  // made here: its name is synced with its first sync
    int sector;
    int device;
    bool stamps;  // a rollback journal: its first header carries its data set's identity
    unsigned char stamp[kStampSize];
};

JournalFile& Journal(sqlite3_file* f) { return *reinterpret_cast<JournalFile*>(f); }

int JournalClose(sqlite3_file* f) {
    JournalFile& j = Journal(f);
    // The engine removes a rollback journal by name once it has closed it: its descriptor, the
    // one judged, is kept for that (held_folder_vfs.cpp, Delete).
    if (j.fd >= 0 && j.stamps) KeepClosedJournal(*j.main, j.fd);
    else if (j.fd >= 0) ::close(j.fd);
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

int WriteAll(int fd, const char* in, int amount, sqlite3_int64 offset) {
    int done = 0;
    while (done < amount) {
        const ssize_t n = ::pwrite(fd, in + done, static_cast<std::size_t>(amount - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 || errno == ENOSPC || errno == EDQUOT || errno == EFBIG ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        done += static_cast<int>(n);
    }
    return SQLITE_OK;
}

int JournalWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    JournalFile& j = Journal(f);
    const int rc = WriteAll(j.fd, static_cast<const char*>(buffer), amount, offset);
    // The first header, as the engine writes it whole, is followed by the stamp in its unused bytes.
    if (rc != SQLITE_OK || !j.stamps || offset != 0 || amount < kStampOffset + kStampSize) return rc;
    return WriteAll(j.fd, reinterpret_cast<const char*>(j.stamp), kStampSize, kStampOffset);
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

// A journal made here (closed, mode 0600) gets the data set's rights: its mode (not the mask's),
// its group where this user may give it, and its access list, so that whoever may write the data
// set may finish a save cut off, and no one else may write the journal. The superuser's journal is
// the data set owner's. An access list is set whole, mode bits with it: a mode set first would
// open the mask to the entries the folder's default list gave it.
void GiveTheDataSetsRights(int fd, mode_t mode, const DataSet& ds) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return;
    if (ds.known && (st.st_uid != ds.st.st_uid || st.st_gid != ds.st.st_gid)) {
        const uid_t owner = ::geteuid() == 0 ? ds.st.st_uid : static_cast<uid_t>(-1);
        if (::fchown(fd, owner, ds.st.st_gid) == 0) ::fstat(fd, &st);
    }
    // A group that is not the data set's may not write it.
    if (!ds.known || st.st_gid != ds.st.st_gid) mode &= ~static_cast<mode_t>(S_IWGRP);
    // An access list the folder's default gave it, or the data set's own, is the data set's.
    acl_t own = acl_get_fd(fd);
    const bool extended = own && acl_equiv_mode(own, nullptr) != 0;
    if (own) acl_free(own);
    acl_t theirs = ds.known && ds.fd >= 0 && st.st_gid == ds.st.st_gid ? acl_get_fd(ds.fd) : nullptr;
    acl_t list = theirs && acl_equiv_mode(theirs, nullptr) != 0 ? theirs : extended ? acl_from_mode(mode) : nullptr;
    const bool listed = list && acl_set_fd(fd, list) == 0;
    if (!listed && (st.st_mode & 0777) != mode) ::fchmod(fd, mode);
    if (list && list != theirs) acl_free(list);
    if (theirs) acl_free(theirs);
}

}  // namespace

bool NotUsed(int fd, const struct stat& st, bool journal, const DataSet& ds, Why& why) {
    if (!journal) {
        why = Why::NoLogKept;
        return KeepsRollbackJournal(ds);
    }
    why = Why::SuperJournal;
    if (NamesSuperJournal(fd, st.st_size)) return true;
    why = Why::NotItsOwn;
    return !OwnJournal(fd, st, ds);
}

std::size_t JournalFileSize() { return sizeof(JournalFile); }

int OpenJournal(MainFile& main, const std::string& leaf, sqlite3_file* file, int flags, int* out_flags) {
    JournalFile& j = *new (file) JournalFile{};
    j.fd = -1;
    DataSet ds;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        ds = DataSetOf(main);
    }
    const int folder = main.folder;
    const char* data_set = main.engine_name;
    const char* name = leaf.c_str();
    const bool write = flags & SQLITE_OPEN_READWRITE;
    int how = write ? O_RDWR : O_RDONLY;
    if (flags & SQLITE_OPEN_CREATE) how |= O_CREAT;
    if (flags & SQLITE_OPEN_EXCLUSIVE) how |= O_EXCL;
    // Given the data set's mode once made, as the engine makes its journals: whoever may write the
    // data set may then finish a save cut off.
    const mode_t mode = ds.known ? ds.st.st_mode & 0777 : 0644;
    bool made = false, refused = false;
    int fd = OpenBeside(folder, name, how, ds, data_set, made, refused);
    if (fd < 0 && !refused) {
        const int e = errno;
        struct stat st;
        if ((how & O_CREAT) && e == EACCES && ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return SQLITE_READONLY_DIRECTORY;  // the folder is closed to new files
        // One this user may not write is read, as the engine's own open does; a hot journal
        // read only cannot be rolled back, which the engine then says.
        int last = e;
        if (write && e != EISDIR && e != ELOOP) {
            const bool hot = !(flags & SQLITE_OPEN_CREATE);  // opened to be rolled back
            fd = OpenBeside(folder, name, O_RDONLY, ds, data_set, made, refused);
            last = errno;
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            if (hot && fd >= 0 && ::fstat(fd, &st) == 0) Refuse(data_set, name, st, Why::CannotRollBack);
        }
        // One this user may not even read cannot be rolled back either.
        if (fd < 0 && !refused && last == EACCES && ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            Refuse(data_set, name, st, Why::CannotRollBack);
    }
    if (fd < 0) return SQLITE_CANTOPEN;
    const bool journal = std::string_view(leaf).ends_with("-journal");
    struct stat st;
    if (!made && ::fstat(fd, &st) == 0) {
        // Nothing a super-journal names is opened, read, waited on or removed, and it is never
        // played; nor is a journal of another data set, nor a write-ahead log beside a data set
        // that keeps none.
        Why why;
        if (NotUsed(fd, st, journal, ds, why)) {
            ::close(fd);
            Refuse(data_set, name, st, why);
            return SQLITE_CANTOPEN;
        }
    }
    if (made) GiveTheDataSetsRights(fd, mode, ds);
    j.stamps = journal;
    if (journal) JournalStamp(ds, j.stamp);
    j.main = &main;
    j.fd = fd;
    j.folder = folder;
    j.sync_folder = made;
    j.sector = ds.sector;
    j.device = ds.device;
    j.base.pMethods = &kJournalMethods;
    if (out_flags) *out_flags = flags;
    return SQLITE_OK;
}

}  // namespace dao::detail
