#include "platform/file/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "platform/file/access_list.h"
#include "platform/file/held_file.h"
#include "platform/file/lock_call.h"
#include "platform/file/lock_wait.h"
#include "platform/file/replace_if_still.h"
#include "platform/file/resolved_path.h"
#include "platform/file/system_reason.h"
#include "platform/file/save_journal.h"

namespace whole_file {

namespace {

std::atomic<void (*)(const std::string&)> beforeRenameHook{nullptr};
std::atomic<void (*)(Step, const std::string&)> stepHook{nullptr};
std::atomic<int> inPlaceFailure{0};
std::atomic<int> roomFailure{0};
std::atomic<int> copyFailure{0};
std::atomic<mode_t> modeDropForTest{0};

// A write in place goes in pieces of this size, so that a reader waiting for it sees the file
// change as it goes (tests: smaller ones, each followed by a pause, as a slow disk writes).
constexpr std::size_t kPiece = std::size_t{1} << 20;
std::atomic<std::size_t> slowPieceForTest{0};
std::atomic<std::chrono::milliseconds::rep> slowPauseForTest{0};
std::atomic<std::size_t> slowDiskForTest{0};
std::atomic<int> linkFailure{0};
std::atomic<int> renameFailure{0};

void At(Step step, const std::string& path) {
    if (auto hook = stepHook.load()) hook(step, path);
}

Result Failed(Fault f, int error, std::string target = {}) { return {f, error, std::move(target)}; }

// The copy beside a file: ".<name>.kyt-save." then a random part and a check code made
// from the file's name and that part. A user's file that merely looks alike (a backup
// named ".book.xlsx.kyt-save.backup") lacks the code. A file whose name leaves no room for
// that in the folder's longest name gets a copy without its name (".kyt-save." and the two
// parts); the code, made from the whole name all the same, still binds it to that file.
constexpr std::size_t kRandomChars = 10;
constexpr std::size_t kCheckChars = 6;
constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kShortPrefix[] = ".kyt-save.";

std::string CopyPrefix(const std::string& name) { return "." + name + ".kyt-save."; }

std::string CheckCode(const std::string& prefix, std::string_view random) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a, with a text of this helper's own
    auto mix = [&h](std::string_view s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;
    };
    mix("kyt whole-file copy");
    mix(prefix);
    mix(random);
    std::string code;
    for (std::size_t i = 0; i < kCheckChars; ++i, h /= 62) code.push_back(kAlphabet[h % 62]);
    return code;
}

bool IsOurCopyName(const std::string& name, const std::string& prefix) {
    for (const std::string_view start : {std::string_view(prefix), std::string_view(kShortPrefix)}) {
        if (name.size() != start.size() + kRandomChars + kCheckChars || name.compare(0, start.size(), start) != 0)
            continue;
        const std::string_view random(name.data() + start.size(), kRandomChars);
        if (name.compare(start.size() + kRandomChars, kCheckChars, CheckCode(prefix, random)) == 0) return true;
    }
    return false;
}

// The name of a new copy of the file named name.
std::string NewCopyName(const std::string& name, std::size_t name_max) {
    // Drawn afresh each time: forked workers must not repeat their parent's names.
    std::random_device rng;
    const std::string prefix = CopyPrefix(name);
    std::string random;
    for (std::size_t i = 0; i < kRandomChars; ++i) random.push_back(kAlphabet[rng() % 62]);
    const bool fits = prefix.size() + kRandomChars + kCheckChars <= name_max;
    return (fits ? prefix : kShortPrefix) + random + CheckCode(prefix, random);
}

// A regular file with no other name, belonging to this user.
bool OnlyOurs(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid(); }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The files this thread holds the lock of (a save's file and the one it put in its place):
// its own reads of them must not wait for that lock.
struct HeldFiles {
    static constexpr int kMax = 8;
    dev_t dev[kMax];
    ino_t ino[kMax];
    int n = 0;
};
thread_local HeldFiles tHeld;

void Remember(int fd) {
    struct stat st;
    if (fd < 0 || tHeld.n == HeldFiles::kMax || ::fstat(fd, &st) != 0) return;
    tHeld.dev[tHeld.n] = st.st_dev;
    tHeld.ino[tHeld.n++] = st.st_ino;
}

void Forget(int fd) {
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) return;
    for (int i = tHeld.n - 1; i >= 0; --i)
        if (tHeld.dev[i] == st.st_dev && tHeld.ino[i] == st.st_ino) {
            tHeld.dev[i] = tHeld.dev[tHeld.n - 1];
            tHeld.ino[i] = tHeld.ino[--tHeld.n];
            return;
        }
}

bool HeldHere(const struct stat& st) {
    for (int i = 0; i < tHeld.n; ++i)
        if (tHeld.dev[i] == st.st_dev && tHeld.ino[i] == st.st_ino) return true;
    return false;
}

// The longest name the held folder takes.
std::size_t NameMaxAt(int folder) {
    const long n = ::fpathconf(folder, _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : 255;
}

// Syncs the folder name (relative to at), so that a name made, renamed or removed in it lasts.
void SyncFolderAt(int at, const char* name) {
    const int dfd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// A new copy beside the held file, in its held folder, locked for as long as it is open (a
// cleaner keeps its hands off a locked copy, and a copy renamed over the file is the locked
// file under its name). A cleaner may take a copy away between its creation and the lock:
// then it is no longer linked and a new one is made. Where the file system has no lock to
// give, the copy is written unlocked: no cleaner can lock it there either. The copy of a new
// file gets what any program's file gets there (mode none: the mask or the folder's default
// access list); that of an existing file (mode 0600) is the user's alone until it has the
// file's rights.
int CreateCopy(const ResolvedPath& where, std::optional<mode_t> mode, std::string& name, int& error) {
    At(Step::Copying, where.path);
    if (const int e = copyFailure.load()) {
        error = e;
        return -1;
    }
    const std::size_t name_max = NameMaxAt(where.folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NewCopyName(where.name, name_max);
        const int fd = CreateFileIn(where.folder, name, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = errno;
            return -1;
        }
        struct stat st;
        const bool taken_by_cleaner = LockCall(fd, LOCK_EX | kWriters | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken_by_cleaner && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    error = EEXIST;
    return -1;
}

// The file at the end of the walk, and whether it may be written: a target that is no regular
// file, or that may not be written, is refused; a missing one is fine (exists false), and so is
// a folder missing on the way (the write then fails for it).
Result Examine(const ResolvedPath& where, bool& exists) {
    exists = false;
    if (!where.result) return where.result;
    // A name not there with "/" after it can only be a folder: no file is made for it, as the
    // system's own open refuses it.
    if (!where.exists) return where.slash ? Failed(Fault::System, EISDIR, where.path) : Result{Fault::None, 0, where.path};
    exists = true;
    if (!S_ISREG(where.st.st_mode)) return Failed(Fault::NotRegular, 0, where.path);
    // A file without any write bit (which binds the superuser too, as a read-only attribute
    // does) or one this user may not write stays as it is.
    if ((where.st.st_mode & 0222) == 0 ||
        ::faccessat(where.folder, where.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return Failed(Fault::ReadOnly, 0, where.path);
    return {Fault::None, 0, where.path};
}

// Whether a write of the held file (its status st) may replace it by a new file in its
// folder: this user may write and search the folder, and where the folder is sticky, the file
// or the folder is this user's (or the user is the superuser). A folder whose rights cannot be
// asked for is tried: the copy's creation then tells.
bool MayReplace(const ResolvedPath& where, const struct stat& st) {
    struct stat folder;
    if (::fstat(where.folder, &folder) != 0) return false;
    if (::faccessat(where.folder, "", W_OK | X_OK, AT_EACCESS | AT_EMPTY_PATH) != 0 && errno != EINVAL &&
        errno != ENOSYS)
        return false;
    const uid_t me = ::geteuid();
    return me == 0 || !(folder.st_mode & S_ISVTX) || st.st_uid == me || folder.st_uid == me;
}

// Gives the copy (fd) the held file's owner, group, mode and access list, read from the
// file as it was opened; false where the copy cannot have them all (then the file is
// written in place). The owner first: a change of owner clears the set-id bits the mode puts
// back. The access list before the mode: the copy, made the user's alone, holds the folder's
// default list under a mask that gives nothing, which the file's mode given first would open to
// the list's users until the file's own list takes its place. The mode is looked at again last:
// giving an access list may clear the set-group bit (and a file system may drop others), which
// the copy must keep too.
bool KeepIdentity(int fd, const Held& h) {
    if (h.st.st_uid != ::geteuid() || h.st.st_gid != ::getegid()) (void)::fchown(fd, h.st.st_uid, h.st.st_gid);
    struct stat now;
    if (::fstat(fd, &now) != 0 || now.st_uid != h.st.st_uid || now.st_gid != h.st.st_gid) return false;
    if (!CopyAccess(h.fd, fd)) return false;
    if (::fchmod(fd, h.st.st_mode & 07777) != 0) return false;
    if (const mode_t drop = modeDropForTest.load()) (void)::fchmod(fd, h.st.st_mode & 07777 & ~drop);
    return ::fstat(fd, &now) == 0 && (now.st_mode & 07777) == (h.st.st_mode & 07777);
}

// Reads the open file fd from its start into bytes, past max_bytes TooLarge (target names it).
Result ReadOpen(int fd, std::size_t max_bytes, std::string& bytes, const std::string& target) {
    bytes.clear();
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY) return Failed(Fault::System, EACCES, target);
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(Fault::System, errno, target);
        if (n == 0) return {Fault::None, 0, target};
        if (static_cast<std::size_t>(n) > max_bytes - bytes.size()) {
            bytes.clear();
            return Failed(Fault::TooLarge, 0, target);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

// Reads what fd holds from its start (for putting it back); false where it may not be read.
bool ReadAll(int fd, std::string& bytes) { return static_cast<bool>(ReadOpen(fd, bytes.max_size(), bytes, {})); }

bool WriteAt(int fd, const char* p, std::size_t n, off_t at) {
    while (n > 0) {
        const ssize_t k = ::pwrite(fd, p, n, at);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            if (k == 0) errno = EIO;
            return false;
        }
        p += k;
        at += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

// Writes n bytes at `at` in pieces: a reader waiting for the save sees the file change (its
// modification time, its size) as each piece goes in, and so knows that the save makes progress.
bool WriteInPieces(int fd, const char* p, std::size_t n, off_t at) {
    const std::size_t test = slowPieceForTest.load();
    const std::size_t piece = test > 0 ? test : kPiece;
    const std::size_t disk = slowDiskForTest.load();
    while (n > 0) {
        const std::size_t k = std::min(n, piece);
        if (!WriteAt(fd, p, k, at)) return false;
        p += k;
        at += static_cast<off_t>(k);
        n -= k;
        if (test > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slowPauseForTest.load()));
        else if (disk > 0) std::this_thread::sleep_for(std::chrono::microseconds(k * 1000000 / disk));
    }
    return true;
}

// Makes bytes the content of the open file in place, not yet synced, each write recorded in
// the save's journal (progress; the end of the last one SyncContent records); steps tells the
// test's hook when half of it is there (a test's step, and its failure).
bool WriteContent(int fd, std::string_view bytes, const std::string& target, bool steps, SaveProgress& progress) {
    const std::size_t half = bytes.size() / 2;
    progress.Writing();
    if (!WriteInPieces(fd, bytes.data(), half, 0)) return false;
    progress.Written();
    if (steps) {
        At(Step::HalfWritten, target);
        if (const int e = inPlaceFailure.load()) {
            errno = e;
            return false;
        }
    }
    progress.Writing();
    return WriteInPieces(fd, bytes.data() + half, bytes.size() - half, static_cast<off_t>(half)) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
}

// After WriteContent: the file's stamp set apart from the one the save found, the file synced,
// and the end of the last write recorded.
bool SyncContent(int fd, SaveProgress& progress) {
    progress.SetApart();
    if (::fsync(fd) != 0) return false;
    progress.Written();
    return true;
}

// WriteContent, synced.
bool PutContent(int fd, std::string_view bytes, const std::string& target, bool steps, SaveProgress& progress) {
    return WriteContent(fd, bytes, target, steps, progress) && SyncContent(fd, progress);
}

// Why a save was kept out: by readers only (they use the file), or by another writer.
Fault KeptOut(bool readers) { return readers ? Fault::InUse : Fault::Busy; }

// The content of the held file, a save's alone while it changes it in place. The gate first:
// readers coming now wait behind it, while the save waits for those reading already, so that
// readers one after another cannot keep it out. Readers that hold the content past the wait
// (or a program holding a reader's lock on the whole file) keep the change from starting
// (busy), and the gate is let go again. A file system without locks, or without the gate's far
// range, is changed without them.
struct ContentLock {
    int fd;
    bool busy = false;
    bool readers = false;  // busy, and only readers kept it out
    int held = 0;          // the parts held
    explicit ContentLock(int file) : fd(file) {
        const Clock::time_point until = Clock::now() + LockWait();
        int error = 0;
        for (const int part : {kGate, kContent}) {
            const LockFault f = TakeBy(fd, LOCK_EX | part, until, error);
            if (f == LockFault::None) held |= part;
            if (f != LockFault::Busy) continue;
            busy = true;
            readers = OnlyReadersInTheWay(fd, LOCK_EX | part);
            Release();
            return;
        }
    }
    Fault Kept() const { return KeptOut(readers); }
    void Release() {
        if (held & kContent) LockCall(fd, LOCK_UN | kContent);
        if (held & kGate) LockCall(fd, LOCK_UN | kGate);
        held = 0;
    }
    ~ContentLock() { Release(); }
    ContentLock(const ContentLock&) = delete;
    ContentLock& operator=(const ContentLock&) = delete;
};

// Gives the owner of the held file, written in place, back the set-user and set-group bits it
// had: the system clears them at a write by a process that may not keep them (only the
// superuser may), and only the owner may set them again.
void GiveModeBack(const Held& h) {
    struct stat now;
    if (::fstat(h.fd, &now) == 0 && (now.st_mode & 07777) != (h.st.st_mode & 07777) && now.st_uid == ::geteuid())
        (void)::fchmod(h.fd, h.st.st_mode & 07777);
}

// Completes a save of the held file in place that was cut off, where the file holds what that
// save left and nobody wrote it since (ToComplete). Anything else (another save since, even
// one that put the same bytes back; another file that got the number; the new content whole)
// keeps its content, and the journal goes; so does one of a file this user can no longer
// read, which cannot be judged. A completion cut off, or whose write fails, leaves the file
// fit for the journal, which stays.
void CompleteJournal(const Held& h) {
    Journal j;
    if (!JournalOf(h.fd, h.st, j)) return;
    const ContentLock lock(h.fd);
    if (lock.busy) return;
    std::string now;
    struct stat st;
    if (ReadAll(h.fd, now) && ::fstat(h.fd, &st) == 0 && ToComplete(j, st, now)) {
        SaveProgress progress(h.fd, j.file);
        const bool put = PutContent(h.fd, j.new_bytes, h.examined.target, false, progress);
        GiveModeBack(h);
        if (!put) return;
    }
    j.file.Remove();
}

// A save in place whose journal cannot be written (no state folder of the user's own, a link
// in its place, a full disk, or a file the user may write but not read, whose old content no
// journal could hold) goes ahead without one: refused, such a user could not save at all.
// Cut off, it stays as it stopped; the README says so among what the system does not do.
constexpr bool kSaveInPlaceWithoutJournal = true;

// Makes room in the held file for a content of size bytes, where the file system can say
// whether there is: false (errno set) where it has none. It changes the file's stamp (and
// drops its set-id bits), as a write does.
bool MakeRoom(const Held& h, std::size_t size, SaveProgress& progress) {
    if (size <= static_cast<std::size_t>(h.st.st_size)) return true;
    if (const int e = roomFailure.load()) {
        errno = e;
        return false;
    }
    progress.Writing();
    const bool room = ::fallocate(h.fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0 ||
                      (errno != ENOSPC && errno != EDQUOT && errno != EFBIG);
    const int e = errno;
    progress.Written();
    errno = e;
    return room;
}

// After the new content failed to go in (under the content lock): the old one is put back where
// it can be read, and the journal goes, its removal synced (a journal that outlived a crash
// would find the old content and complete the save the user was told failed); else the journal
// stays for the next save to complete the new one.
Result PutBack(const Held& h, bool have_old, const std::string& old, JournalFile& journal, int error,
               SaveProgress& progress) {
    if (have_old && PutContent(h.fd, old, h.examined.target, false, progress)) journal.Remove();
    return Failed(Fault::System, error ? error : EIO, h.examined.target);
}

// Writes the held file in place: its owner, group, mode, access list and identity stay as
// they are. The old and the new content go to the journal first (synced with its name): the
// file does not change meanwhile (this save holds the writers' lock), and readers go on
// reading it. Then room for the new content is made where the file system can say so: a full
// disk then leaves the file untouched, and the journal goes, as the save was refused. Only
// while the file itself changes are readers kept back (ContentLock); it is synced after they
// may read again (they read the new content from the cache meanwhile and never wait for the
// disk), and only then does the journal go; that removal needs no sync, as a journal that
// outlived a crash finds the new content and goes. A write that fails puts the old content
// back where it can be read, else leaves the journal for the next save.
Result InPlace(const Held& h, std::string_view bytes) {
    const std::string& target = h.examined.target;
    std::string old;
    const bool have_old = ReadAll(h.fd, old);
    JournalFile journal = have_old ? WriteJournal(target, h.fd, h.st, old, bytes) : JournalFile();
    if (!journal && !kSaveInPlaceWithoutJournal) return Failed(Fault::System, errno ? errno : EIO, target);
    At(Step::JournalWritten, journal.path);
    SaveProgress progress(h.fd, journal);
    if (!MakeRoom(h, bytes.size(), progress)) {
        const int e = errno;
        journal.Remove();
        return Failed(Fault::System, e, target);
    }
    {
        const ContentLock lock(h.fd);
        if (lock.busy) {
            journal.Remove();
            return Failed(lock.Kept(), 0, target);
        }
        if (!WriteContent(h.fd, bytes, target, true, progress))
            return PutBack(h, have_old, old, journal, errno, progress);
    }
    if (!SyncContent(h.fd, progress)) {
        const int e = errno;
        const ContentLock lock(h.fd);
        if (lock.busy) return Failed(Fault::System, e, target);  // the journal stays (see above)
        return PutBack(h, have_old, old, journal, e, progress);
    }
    At(Step::InPlaceWritten, journal.path);
    journal.Remove(false);
    return {Fault::None, 0, target};
}

// The copy's name given to the file in the held folder: as a second name, or by a rename (a
// test's failure in their place).
int Link(int dir, const std::string& copy, const std::string& name) {
    if (const int e = linkFailure.load()) {
        errno = e;
        return -1;
    }
    return ::linkat(dir, copy.c_str(), dir, name.c_str(), 0);
}

int Rename(int dir, const std::string& copy, const std::string& name) {
    if (const int e = renameFailure.load()) {
        errno = e;
        return -1;
    }
    return ::renameat(dir, copy.c_str(), dir, name.c_str());
}

// The copy put over the held file, only where the name still holds that file (the file the
// save locked, and read where it read one): another file there since (another program's save
// renamed over it, another user's file exchanged into its name) is never replaced. A test's
// failure of the rename in its place.
Placed PutOver(const Held& h, const std::string& copy) {
    if (const int e = renameFailure.load()) {
        errno = e;
        return Placed::Failed;
    }
    return ReplaceIfStill(h.where.folder, copy, h.where.name, h.st);
}

// Writes bytes to the new copy (fd, named copy in the held folder; a replace has written them),
// syncs it and puts it under the file's name: over the file that is there (replace: only where
// it is still the file held, else NotTheFileRead and nothing written), or as a
// second name where no file is there yet, so that one another program made meanwhile is not
// overwritten (raced: nothing written); a file system without second names takes it by a
// rename. The copy's lock lives in a duplicate that stays open: the file under the name is
// locked until the save ends (closed on exec as the copy's own descriptor).
Result PlaceCopy(Held& h, int fd, const std::string& copy, std::string_view bytes, bool replace, bool& raced) {
    const ResolvedPath& where = h.where;
    const std::string& target = h.examined.target;
    const int dir = where.folder;
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    auto fail = [&](int e) {
        ::unlinkat(dir, copy.c_str(), 0);
        if (lock >= 0) ::close(lock);
        return Failed(Fault::System, e ? e : EIO, target);
    };
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(e);
    }
    if (::close(fd) != 0) return fail(errno);
    const std::string copy_path = where.Beside(copy);
    At(Step::CopyWritten, copy_path);
    if (auto hook = beforeRenameHook.load()) hook(copy_path);
    if (replace) {
        const Placed placed = PutOver(h, copy);
        if (placed == Placed::Failed) return fail(errno);
        if (placed == Placed::NotThere) {
            // Another file took the name since the save held the file: it keeps the name, and
            // the copy goes (where it is still the copy).
            struct stat ours;
            if (lock >= 0 && ::fstat(lock, &ours) == 0) RemoveIfStill(dir, copy, ours);
            else ::unlinkat(dir, copy.c_str(), 0);
            if (lock >= 0) ::close(lock);
            return Failed(Fault::NotTheFileRead, 0, target);
        }
    } else if (Link(dir, copy, where.name) != 0) {
        if (errno == EEXIST) {
            raced = true;
            fail(EEXIST);
            return {Fault::None, 0, target};
        }
        const bool no_second_name = errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK;
        if (!no_second_name) return fail(errno);
        if (Rename(dir, copy, where.name) != 0) return fail(errno);
    } else {
        ::unlinkat(dir, copy.c_str(), 0);
    }
    h.new_lock = lock;
    Remember(lock);
    At(Step::FolderSyncing, target);
    SyncFolderAt(dir, ".");
    return {Fault::None, 0, target};
}

// Writes the held file in place, and gives its owner back the set-id bits (GiveModeBack).
Result InPlaceKeepingMode(const Held& h, std::string_view bytes) {
    const Result r = InPlace(h, bytes);
    GiveModeBack(h);
    return r;
}

// Replaces the held file by a copy that has its owner, group, mode and access list; where the
// folder does not let this user replace it, the copy cannot be made or cannot have them all,
// writes it in place. A file of more than one name is written in place as well: a copy would
// take only this name, and the others would keep the old content.
Result Replace(Held& h, std::string_view bytes) {
    const std::string& target = h.examined.target;
    if (!MayReplace(h.where, h.st) || h.st.st_nlink > 1) return InPlaceKeepingMode(h, bytes);
    std::string copy;
    int error = 0;
    const int fd = CreateCopy(h.where, 0600, copy, error);
    if (fd < 0) {
        if (error == EACCES || error == EPERM) return InPlaceKeepingMode(h, bytes);
        return Failed(Fault::System, error, target);
    }
    // The content before the mode: a write clears the set-id bits the mode gives.
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        const int e = errno ? errno : EIO;
        ::close(fd);
        ::unlinkat(h.where.folder, copy.c_str(), 0);
        return Failed(Fault::System, e, target);
    }
    if (!KeepIdentity(fd, h)) {
        ::close(fd);
        ::unlinkat(h.where.folder, copy.c_str(), 0);
        return InPlaceKeepingMode(h, bytes);
    }
    bool raced = false;
    return PlaceCopy(h, fd, copy, {}, true, raced);
}

// Makes the file that is not there yet, from a copy made as any program makes a file.
Result Create(Held& h, std::string_view bytes, bool& raced) {
    if (h.where.folder < 0) return Failed(Fault::System, h.where.missing ? h.where.missing : ENOENT, h.examined.target);
    std::string copy;
    int error = 0;
    const int fd = CreateCopy(h.where, std::nullopt, copy, error);
    if (fd < 0) return Failed(Fault::System, error, h.examined.target);
    return PlaceCopy(h, fd, copy, bytes, false, raced);
}

}  // namespace

void RemoveStaleCopiesOf(const ResolvedPath& where) {
    if (where.folder < 0 || where.name.empty()) return;
    const int dfd = OpenFolder(where.folder);
    if (dfd < 0) return;
    DIR* listing = ::fdopendir(dfd);
    if (!listing) {
        ::close(dfd);
        return;
    }
    const std::string prefix = CopyPrefix(where.name);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (!IsOurCopyName(name, prefix)) continue;
        const int fd = ::openat(dfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A write still running holds the copy's lock; one nobody holds was left by a write
        // that never finished. The name must still be the file opened.
        struct stat opened, named;
        if (::fstat(fd, &opened) == 0 && OnlyOurs(opened) && LockCall(fd, LOCK_SH | LOCK_NB) == 0 &&
            ::fstatat(dfd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
            ::unlinkat(dfd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(listing);
}

Held::~Held() {
    if (new_lock >= 0) {
        Forget(new_lock);
        ::close(new_lock);
    }
    if (fd >= 0) {
        Forget(fd);
        ::close(fd);
    }
}

namespace {

// Whether the walk reached the file read, in the folder it was read from.
bool IsTheFileRead(const ResolvedPath& where, const FileRead& read) {
    struct stat folder;
    return where.exists && SameFile(where.st, read.file) && ::fstat(where.folder, &folder) == 0 &&
           SameFile(folder, read.folder);
}

// One walk of path for a save (its links judged): the folder it ends in held, the file examined;
// the step told where the file may be written.
void Walk(const std::string& path, Held& h) {
    h.lock = {};
    if (path.empty()) {  // no file: nothing to lock, and nothing made where the program runs
        h.examined = Failed(Fault::System, ENOENT, path);
        h.lock.fault = LockFault::Unusable;
        h.lock.error = ENOENT;
        return;
    }
    Resolve(path, Links::Judged, h.where);
    h.examined = Examine(h.where, h.exists);
    // A file read to be written back is written only where the path still leads to it, in the
    // folder it was read from: never into another file, nor made anew where it is gone.
    if (h.examined && h.only && !IsTheFileRead(h.where, *h.only))
        h.examined = h.exists ? Failed(Fault::NotTheFileRead, 0, path) : Failed(Fault::System, ENOENT, path);
    h.lock.file = h.examined.target;
    if (h.examined) At(Step::Walked, h.examined.target);
}

// Hold, on the walk that h holds (Walk). A name found missing, made a link or another file
// since is walked again a hundred times. A file that another save replaced while this one
// waited for its lock is walked again however often that happens: each time a save went
// first, and among many users saving at once a count would refuse this one although every
// save goes on.
void HoldWalked(const std::string& path, Held& h) {
    for (int vanished = 0; vanished < 100; Walk(path, h)) {
        if (!h.examined || !h.exists) return;
        const std::string& target = h.examined.target;
        constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        const char* name = h.where.name.c_str();
        int fd = ::openat(h.where.folder, name, O_RDWR | kOpen);
        if (fd < 0 && errno == EACCES) fd = ::openat(h.where.folder, name, O_WRONLY | kOpen);  // may write, not read
        if (fd < 0) {
            // Removed or made a link meanwhile: walked again.
            if (errno == ENOENT || errno == ELOOP) {
                ++vanished;
                continue;
            }
            h.examined = Failed(errno == EACCES ? Fault::ReadOnly : Fault::System, errno == EACCES ? 0 : errno, target);
            return;
        }
        struct stat opened, named;
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            h.examined = Failed(S_ISREG(opened.st_mode) ? Fault::System : Fault::NotRegular, errno, target);
            ::close(fd);
            return;
        }
        // Another file put under the name since the walk looked at it: walked again.
        if (!SameFile(opened, h.where.st)) {
            ::close(fd);
            ++vanished;
            continue;
        }
        // Other writers saving one after another keep this one waiting as long as they go on.
        h.lock.fault = WhileSavesGoOn(fd, Waiter::Save, h.lock.error,
                                      [](int f, int& e) { return TryLock(f, LOCK_EX | kWriters, e); });
        if (h.lock.fault == LockFault::Busy) {
            h.lock.readers = OnlyReadersInTheWay(fd, LOCK_EX | kWriters);
            ::close(fd);
            return;
        }
        // Another save may have put a new file under the name while this one waited.
        if (::fstatat(h.where.folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(named, opened)) {
            ::close(fd);
            continue;
        }
        h.fd = fd;
        h.st = opened;
        Remember(fd);
        At(Step::Locked, target);
        CompleteJournal(h);
        if (::fstat(fd, &opened) == 0) h.st = opened;
        return;
    }
    h.examined = Failed(Fault::System, EAGAIN, h.examined.target);
}

}  // namespace

void Hold(const std::string& path, Held& h) {
    // The path is walked once; everything after works in the folder the walk holds.
    Walk(path, h);
    HoldWalked(path, h);
}

Result WriteHeld(Held& h, std::string_view bytes, bool& raced) {
    raced = false;
    if (!h.examined) return h.examined;
    if (h.lock.fault == LockFault::Busy) return Failed(KeptOut(h.lock.readers), 0, h.examined.target);
    if (!h.exists) return Create(h, bytes, raced);
    return Replace(h, bytes);
}

Result ReadHeld(const Held& h, std::size_t max_bytes, std::string& bytes) {
    bytes.clear();
    if (!h.examined) return h.examined;
    if (h.lock.fault == LockFault::Busy) return Failed(KeptOut(h.lock.readers), 0, h.examined.target);
    if (!h.exists) return Failed(Fault::Missing, ENOENT, h.examined.target);
    return ReadOpen(h.fd, max_bytes, bytes, h.examined.target);
}

Result ReadWritten(const Held& h, std::size_t max_bytes, std::string& bytes) {
    bytes.clear();
    const std::string& target = h.examined.target;
    if (h.where.folder < 0) return Failed(Fault::Missing, ENOENT, target);
    // The file the save left under the name: the copy put in its place, or the file itself.
    struct stat written;
    if (::fstat(h.new_lock >= 0 ? h.new_lock : h.fd, &written) != 0) return Failed(Fault::System, errno, target);
    // Another program that gave the file saved another name in the folder since: that name.
    auto moved = [&](Result other) {
        const std::string now = NameIn(h.where.folder, written);
        return now.empty() ? other : Failed(Fault::Moved, 0, h.where.Beside(now));
    };
    const int fd = ::openat(h.where.folder, h.where.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return moved(Failed(errno == ENOENT ? Fault::Missing : Fault::System, errno, target));
    struct stat opened;
    Result r = ::fstat(fd, &opened) != 0         ? Failed(Fault::System, errno, target)
               : !SameFile(opened, written) ? moved(Failed(Fault::Busy, 0, target))
                                            : ReadOpen(fd, max_bytes, bytes, target);
    ::close(fd);
    return r;
}

// The reason in English, from the one table of reasons in both languages.
std::string Result::Text() const { return fault == Fault::None ? std::string() : Reason(*this, false); }

Result LinkFree(const std::string& path) {
    ResolvedPath where;
    Resolve(path, Links::Judged, where);
    return where.result;
}

Result Target(const std::string& path) {
    ResolvedPath where;
    Resolve(path, Links::Judged, where);
    bool exists;
    const Result r = Examine(where, exists);
    if (r) At(Step::Walked, r.target);
    return r;
}

Result Write(const std::string& path, std::string_view bytes) {
    return WriteMade(path, [bytes] { return bytes; });
}

namespace {

// The file the held save left under the name, open O_PATH: -1 where another is there already.
int HoldWritten(const Held& h) {
    struct stat written, named;
    if (::fstat(h.new_lock >= 0 ? h.new_lock : h.fd, &written) != 0) return -1;
    const int fd = ::openat(h.where.folder, h.where.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && (::fstat(fd, &named) != 0 || !SameFile(named, written))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// WriteMade; where only is given, into that file alone (WriteBack).
Result WriteMadeInto(const std::string& path, const FileRead* only, const std::function<std::string_view()>& make,
                     int* left) {
    std::string_view bytes;
    bool made = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        Held h;
        h.only = only;
        Walk(path, h);
        if (!made) {
            // Made once, for the file the walk found fit, and written by that walk.
            if (!h.examined) return h.examined;
            bytes = make();
            made = true;
        }
        HoldWalked(path, h);
        bool raced = false;
        Result r = WriteHeld(h, bytes, raced);
        // Copies of killed writes go once this one is done, still under its lock.
        if (r && !raced) RemoveStaleCopiesOf(h.where);
        if (r && !raced && left) *left = HoldWritten(h);
        // A plain write read nothing: where another file took the name since it was held, the
        // path is walked again and what it leads to then is written (or refused).
        if (!only && r.fault == Fault::NotTheFileRead) continue;
        if (!raced) return r;
    }
    return Failed(Fault::System, EAGAIN, path);
}

}  // namespace

Result WriteMade(const std::string& path, const std::function<std::string_view()>& make) {
    return WriteMadeInto(path, nullptr, make, nullptr);
}

Result WriteBack(const std::string& path, const FileRead& read, const std::function<std::string_view()>& make,
                 int& left) {
    left = -1;
    return WriteMadeInto(path, &read, make, &left);
}

void RemoveStaleCopies(const std::string& path) {
    if (path.empty()) return;
    ResolvedPath where;
    Resolve(path, Links::Judged, where);
    if (!where.result) return;
    RemoveStaleCopiesOf(where);
    if (where.exists && S_ISREG(where.st.st_mode) && JournalLeft(where.st)) {
        Held h;
        Hold(path, h);  // completes the save the journal holds
    }
}

void RemoveStaleJournals() {
    for (const LeftJournal& left : LeftJournals()) {
        struct stat st;
        if (::stat(left.target.c_str(), &st) != 0 || st.st_dev != left.dev || st.st_ino != left.ino) {
            RemoveJournal(left.path);  // the file is gone, or another one has its name
            continue;
        }
        Held h;
        Hold(left.target, h);  // completes the save where the file holds what it left
        // A file this user may no longer write, or another one put in its place meanwhile;
        // one whose lock or content another program holds is seen to at the next start.
        const bool held = h.fd >= 0 && h.st.st_dev == left.dev && h.st.st_ino == left.ino;
        if (!held && h.lock.fault != LockFault::Busy) RemoveJournal(left.path);
    }
}

namespace {

// ReadLocked, of the file open as fd (opened without blocking).
Result ReadFrom(int fd, const std::string& path, std::size_t max_bytes, std::string& bytes, bool whole, bool wait) {
    bytes.clear();
    struct stat st;
    Result r{Fault::None, 0, path};
    if (::fstat(fd, &st) != 0) r = Failed(Fault::System, errno, path);
    else if (!S_ISREG(st.st_mode)) r = Failed(Fault::NotRegular, 0, path);
    if (r && !HeldHere(st)) {
        // A save writing the file in place holds its lock: the content is read once it is whole,
        // and never while half of it is: a save that holds it without progress past the wait,
        // or longer than a slow disk needs for it, makes the read fail. Only a file system
        // without locks is read as it is.
        int error = 0;
        const LockFault f = wait ? WhileSavesGoOn(fd, Waiter::Read, error, TryRead) : TryRead(fd, error);
        if (f == LockFault::Busy) r = Failed(Fault::Busy, 0, path);
        else if (::fstat(fd, &st) != 0) r = Failed(Fault::System, errno, path);
    }
    if (r && whole && static_cast<std::size_t>(st.st_size) > max_bytes) r = Failed(Fault::TooLarge, 0, path);
    if (r) {
        // Read to the end, whatever the size said, but never past the limit.
        char buffer[65536];
        while (true) {
            const std::size_t room = max_bytes - bytes.size();
            const std::size_t want = whole ? sizeof buffer : std::min(sizeof buffer, room);
            if (want == 0) break;
            const ssize_t n = ::read(fd, buffer, want);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r = Failed(Fault::System, errno, path);
                break;
            }
            if (n == 0) break;
            if (static_cast<std::size_t>(n) > room) {
                r = Failed(Fault::TooLarge, 0, path);
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (!r) bytes.clear();
    return r;
}

// Read, ReadStart and ReadNow: the file under its content lock, whole (a longer one is
// TooLarge) or its first max_bytes; waiting for a save in the way, or not (Busy at once).
Result ReadLocked(const std::string& path, std::size_t max_bytes, std::string& bytes, bool whole, bool wait) {
    bytes.clear();
    // Without blocking: a FIFO in the file's place would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Failed(errno == ENOENT ? Fault::Missing : Fault::System, errno, path);
    const Result r = ReadFrom(fd, path, max_bytes, bytes, whole, wait);
    ::close(fd);
    return r;
}

}  // namespace

Result Read(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    return ReadLocked(path, max_bytes, bytes, true, true);
}

Result ReadStart(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    return ReadLocked(path, max_bytes, bytes, false, true);
}

Result ReadNow(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    return ReadLocked(path, max_bytes, bytes, true, false);
}

Result ReadWhole(int fd, const std::string& path, std::size_t max_bytes, std::string& bytes) {
    return ReadFrom(fd, path, max_bytes, bytes, true, true);
}

void SyncFolder(const std::string& folder) { SyncFolderAt(AT_FDCWD, folder.c_str()); }

bool WriteAll(int fd, const void* data, std::size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return false;
        if (k == 0) {
            errno = EIO;
            return false;
        }
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

void Reached(Step step, const std::string& path) { At(step, path); }

void SetStepHookForTest(void (*hook)(Step step, const std::string& path)) { stepHook.store(hook); }

void SetBeforeRenameHookForTest(void (*hook)(const std::string& copy)) { beforeRenameHook.store(hook); }

void SetInPlaceFailureForTest(int error) { inPlaceFailure.store(error); }

void SetRoomFailureForTest(int error) { roomFailure.store(error); }

void SetCopyFailureForTest(int error) { copyFailure.store(error); }

void SetSlowDiskForTest(std::size_t bytes_per_second) { slowDiskForTest.store(bytes_per_second); }

void SetPlacementFailureForTest(int link_error, int rename_error) {
    linkFailure.store(link_error);
    renameFailure.store(rename_error);
}

void SetModeDropForTest(mode_t bits) { modeDropForTest.store(bits); }

void SetSlowWriteForTest(std::size_t piece, std::chrono::milliseconds pause) {
    slowPauseForTest.store(pause.count());
    slowPieceForTest.store(piece);
}

}  // namespace whole_file
