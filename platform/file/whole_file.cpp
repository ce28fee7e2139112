#include "platform/file/whole_file.h"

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
#include <filesystem>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file/access_list.h"
#include "platform/file/held_file.h"
#include "platform/file/lock_call.h"
#include "platform/file/save_journal.h"

namespace whole_file {

namespace fs = std::filesystem;

namespace {

std::atomic<void (*)(const std::string&)> beforeRenameHook{nullptr};
std::atomic<void (*)(Step, const std::string&)> stepHook{nullptr};
std::atomic<int> inPlaceFailure{0};
std::atomic<int> roomFailure{0};
std::atomic<int> copyFailure{0};
std::atomic<mode_t> modeDropForTest{0};

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kLockWait{3000};
std::atomic<std::chrono::milliseconds::rep> lockWaitForTest{0};

// A write in place goes in pieces of this size, so that a reader waiting for it sees the file
// change as it goes (tests: smaller ones, each followed by a pause, as a slow disk writes).
constexpr std::size_t kPiece = std::size_t{1} << 20;
std::atomic<std::size_t> slowPieceForTest{0};
std::atomic<std::chrono::milliseconds::rep> slowPauseForTest{0};

std::chrono::milliseconds LockWait() {
    const auto test = lockWaitForTest.load();
    return test > 0 ? std::chrono::milliseconds(test) : kLockWait;
}

void At(Step step, const std::string& path) {
    if (auto hook = stepHook.load()) hook(step, path);
}

Result Failed(Fault f, int error, std::string target = {}) { return {f, error, std::move(target)}; }

fs::path Folder(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The copy beside a file: ".<name>.kyt-save." then a random part and a check code made
// from the file's name and that part. A user's file that merely looks alike (a backup
// named ".book.xlsx.kyt-save.backup") lacks the code. A file whose name leaves no room for
// that in the folder's longest name gets a copy without its name (".kyt-save." and the two
// parts); the code, made from the whole name all the same, still binds it to that file.
constexpr std::size_t kRandomChars = 10;
constexpr std::size_t kCheckChars = 6;
constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kShortPrefix[] = ".kyt-save.";

std::string CopyPrefix(const fs::path& target) { return "." + target.filename().string() + ".kyt-save."; }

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

std::string NewCopyName(const fs::path& target, std::size_t name_max) {
    // Drawn afresh each time: forked workers must not repeat their parent's names.
    std::random_device rng;
    const std::string prefix = CopyPrefix(target);
    std::string random;
    for (std::size_t i = 0; i < kRandomChars; ++i) random.push_back(kAlphabet[rng() % 62]);
    const bool fits = prefix.size() + kRandomChars + kCheckChars <= name_max;
    return (Folder(target) / ((fits ? prefix : kShortPrefix) + random + CheckCode(prefix, random))).string();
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

// The pauses between two tries of a lock: short at first (a save of a settings file holds it
// for a millisecond or two, and the next one in line should not idle longer), then longer.
class Pause {
public:
    void operator()() {
        std::this_thread::sleep_for(next_);
        next_ = std::min(next_ * 2, kLongest);
    }

private:
    static constexpr std::chrono::microseconds kLongest{2000};
    std::chrono::microseconds next_{100};
};

// One try of the lock of fd (LOCK_EX or LOCK_SH with its part): Busy where another holder
// has it; any other answer (a file system without locks: ENOLCK, EOPNOTSUPP, ...) is a lock
// not to be had (Unusable, error set).
LockFault TryLock(int fd, int operation, int& error) {
    while (LockCall(fd, operation | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return LockFault::Busy;
        error = errno;
        return LockFault::Unusable;
    }
    return LockFault::None;
}

// Takes the lock of fd, polling so that the wait ends at until.
LockFault TakeBy(int fd, int operation, Clock::time_point until, int& error) {
    Pause pause;
    LockFault f;
    while ((f = TryLock(fd, operation, error)) == LockFault::Busy && Clock::now() < until) pause();
    return f;
}

// What one waiting for a save sees of it: the file's size and times, which change as a save in
// place writes it piece by piece, and who holds the content (the save; or readers, which the
// save waits for within its own wait).
struct SaveSeen {
    off_t size = 0;
    struct timespec mtime {}, ctime {};
    Holder content = Holder::Unknown;
    bool operator==(const SaveSeen& o) const {
        return size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
               ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec && content == o.content;
    }
};

SaveSeen Look(int fd) {
    SaveSeen seen;
    struct stat st;
    if (::fstat(fd, &st) == 0) {
        seen.size = st.st_size;
        seen.mtime = st.st_mtim;
        seen.ctime = st.st_ctim;
    }
    seen.content = HolderOf(fd, kContent);
    return seen;
}

// Tries attempt (a lock of fd, LockFault as TryLock's) until another holder no longer keeps it
// back. The wait counts from the last progress seen of the saves in the way, not from its
// start: saves that keep writing the file keep it waiting however long they take; a save that
// holds the file without progress for the wait makes it give up (Busy). A save waiting for
// readers inside gives up or goes on within its own wait, which is allowed for twice over.
template <class Attempt>
LockFault WhileSavesGoOn(int fd, int& error, Attempt attempt) {
    LockFault f = attempt(error);
    if (f != LockFault::Busy) return f;
    const std::chrono::milliseconds wait = LockWait();
    SaveSeen seen = Look(fd);
    Clock::time_point since = Clock::now();
    Pause pause;
    while ((f = attempt(error)) == LockFault::Busy) {
        const SaveSeen now = Look(fd);
        const Clock::time_point t = Clock::now();
        if (!(now == seen)) {
            seen = now;
            since = t;
        }
        if (t - since >= (now.content == Holder::Readers ? 2 * wait : wait)) return LockFault::Busy;
        pause();
    }
    return f;
}

// One try of a reader: past the gate to a shared lock of the content, the gate let go at once.
// Where the file system gives no gate (its far range refused), the content alone.
LockFault TryRead(int fd, int& error) {
    int gate_error = 0;
    const LockFault gate = TryLock(fd, LOCK_SH | kGate, gate_error);
    if (gate == LockFault::Busy) return gate;
    const LockFault content = TryLock(fd, LOCK_SH | kContent, error);
    if (gate == LockFault::None) LockCall(fd, LOCK_UN | kGate);
    return content;
}

// A new copy beside the file, locked for as long as it is open (a cleaner keeps its hands off
// a locked copy, and a copy renamed over the file is the locked file under its name). A
// cleaner may take a copy away between its creation and the lock: then it is no longer linked
// and a new one is made. Where the file system has no lock to give, the copy is written
// unlocked: no cleaner can lock it there either. The copy of a new file is made as any
// program makes a file (0666), so that it takes the mask or the folder's default access list;
// that of an existing file is the user's alone until it has the file's rights.
int CreateCopy(const fs::path& target, mode_t mode, std::string& name, int& error) {
    const std::size_t name_max = NameMax(Folder(target).string());
    if (const int e = copyFailure.load()) {
        error = e;
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NewCopyName(target, name_max);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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

// Whether users other than the folder's owner may put names into the folder (its status st):
// its group may write it, all users may, or it is sticky (made to be shared). Under an access
// list the group bits are the list's mask, which bounds every named user's and group's entry:
// a list that lets another user or group write shows as a group that may write. A group that
// may write counts whoever is in it (the owner alone, maybe): who is cannot be known for sure.
bool OthersMayWrite(const struct stat& folder) { return (folder.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0; }

// Whether the link (its own status in st) may be followed. In a folder other users may
// write, only a link of this user or of the folder's owner is, as the kernel rules for links
// in sticky folders: we follow links ourselves, so its rule never applies, and a link another
// member planted there would lead our write to any file we may write (the superuser's too).
bool MayFollow(const fs::path& link, const struct stat& st) {
    if (st.st_uid == ::geteuid()) return true;
    struct stat folder;
    if (::stat(Folder(link).c_str(), &folder) != 0) return false;
    return !OthersMayWrite(folder) || st.st_uid == folder.st_uid;
}

// Walks path name by name as the system does, following each link MayFollow allows, the
// links among its folders too: in done the path reached, free of links (from the first name
// that is not there on, the rest as it stands). Fails on a loop (System) or on a link that
// may not be followed (ForeignLink, naming it).
Result WalkLinks(const fs::path& path, fs::path& done) {
    std::vector<fs::path> rest;  // the names still to walk, the next one last
    auto push = [&rest](const fs::path& names) {
        const std::vector<fs::path> in_order(names.begin(), names.end());
        rest.insert(rest.end(), in_order.rbegin(), in_order.rend());
    };
    done = path.is_absolute() ? fs::path("/") : fs::path();
    push(path.relative_path());
    for (int links = 0; !rest.empty();) {
        const fs::path name = std::move(rest.back());
        rest.pop_back();
        if (name.empty() || name == ".") continue;
        const fs::path next = done / name;
        struct stat st;
        if (name != ".." && ::lstat(next.c_str(), &st) != 0) {
            for (done = next; !rest.empty(); rest.pop_back()) done /= rest.back();
            break;
        }
        if (name == ".." || !S_ISLNK(st.st_mode)) {
            done = next;
            continue;
        }
        if (!MayFollow(next, st)) return Failed(Fault::ForeignLink, 0, next.string());
        std::error_code ec;
        const fs::path to = fs::read_symlink(next, ec);
        if (ec) return Failed(Fault::System, ec.value(), path.string());
        if (++links > 40) return Failed(Fault::System, ELOOP, path.string());
        if (to.is_absolute()) done = "/";
        push(to.relative_path());
    }
    return {Fault::None, 0, done.string()};
}

// The end of path's chain of links in target (a missing file there is fine). Fails on a
// loop (System) or on a link that may not be followed (ForeignLink, naming that link), at
// any hop of the chain or among the folders on the way.
Result FollowLinks(fs::path& target) {
    const std::string path = target.string();
    fs::path link_free;
    if (Result r = WalkLinks(target, link_free); !r) return r;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {Fault::None, 0, target.string()};
        if (!MayFollow(target, st)) return Failed(Fault::ForeignLink, 0, target.string());
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return Failed(Fault::System, ec.value(), path);
        target = next.is_absolute() ? next : Folder(target) / next;
    }
    return Failed(Fault::System, ELOOP, path);
}

// Target, and the file's status when there is one (exists false for a missing file).
Result Examine(const std::string& path, struct stat& st, bool& exists) {
    exists = false;
    if (path.empty()) return Failed(Fault::System, ENOENT, path);
    fs::path target = path;
    // Renaming over the link would leave the file it leads to unchanged.
    if (Result r = FollowLinks(target); !r) return r;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return {Fault::None, 0, target.string()};
        return Failed(Fault::System, errno, target.string());
    }
    exists = true;
    if (!S_ISREG(st.st_mode)) return Failed(Fault::NotRegular, 0, target.string());
    // A file without any write bit (which binds the superuser too, as a read-only attribute
    // does) or one this user may not write stays as it is.
    if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return Failed(Fault::ReadOnly, 0, target.string());
    return {Fault::None, 0, target.string()};
}

// Gives the copy (fd) the held file's owner, group, mode and access list, read from the
// file as it was opened; false where the copy cannot have them all (then the file is
// written in place). The owner first: a change of owner clears the set-id bits the mode puts
// back. The mode is looked at again last: giving an access list may clear the set-group
// bit (and a file system may drop others), which the copy must keep too.
bool KeepIdentity(int fd, const Held& h) {
    if (h.st.st_uid != ::geteuid() || h.st.st_gid != ::getegid()) (void)::fchown(fd, h.st.st_uid, h.st.st_gid);
    struct stat now;
    if (::fstat(fd, &now) != 0 || now.st_uid != h.st.st_uid || now.st_gid != h.st.st_gid) return false;
    if (::fchmod(fd, h.st.st_mode & 07777) != 0) return false;
    if (!CopyAccess(h.fd, fd)) return false;
    if (const mode_t drop = modeDropForTest.load()) (void)::fchmod(fd, h.st.st_mode & 07777 & ~drop);
    return ::fstat(fd, &now) == 0 && (now.st_mode & 07777) == (h.st.st_mode & 07777);
}

// Reads what fd holds from its start (for putting it back); false where it may not be read.
bool ReadAll(int fd, std::string& bytes) {
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDWR) return false;
    bytes.clear();
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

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
// times, its size) as each piece goes in, and so knows that the save makes progress.
bool WriteInPieces(int fd, const char* p, std::size_t n, off_t at) {
    const std::size_t test = slowPieceForTest.load();
    const std::size_t piece = test > 0 ? test : kPiece;
    while (n > 0) {
        const std::size_t k = std::min(n, piece);
        if (!WriteAt(fd, p, k, at)) return false;
        p += k;
        at += static_cast<off_t>(k);
        n -= k;
        if (test > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slowPauseForTest.load()));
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
        SaveProgress progress(h.fd, j.path);
        const bool put = PutContent(h.fd, j.new_bytes, h.examined.target, false, progress);
        GiveModeBack(h);
        if (!put) return;
    }
    RemoveJournal(j.path);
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
Result PutBack(const Held& h, bool have_old, const std::string& old, const std::string& journal, int error,
               SaveProgress& progress) {
    if (have_old && PutContent(h.fd, old, h.examined.target, false, progress)) RemoveJournal(journal);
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
    const std::string journal = have_old ? WriteJournal(target, h.fd, h.st, old, bytes) : std::string();
    if (journal.empty() && !kSaveInPlaceWithoutJournal) return Failed(Fault::System, errno ? errno : EIO, target);
    At(Step::JournalWritten, journal);
    SaveProgress progress(h.fd, journal);
    if (!MakeRoom(h, bytes.size(), progress)) {
        const int e = errno;
        RemoveJournal(journal);
        return Failed(Fault::System, e, target);
    }
    {
        const ContentLock lock(h.fd);
        if (lock.busy) {
            RemoveJournal(journal);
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
    At(Step::InPlaceWritten, journal);
    if (!journal.empty()) ::unlink(journal.c_str());
    return {Fault::None, 0, target};
}

// Writes bytes to the new copy (fd, named copy; a replace has written them), syncs it and puts
// it under the file's name: over the file that is there (replace), or as a second name where
// no file is there yet, so that one another program made meanwhile is not overwritten (raced:
// nothing written); a file system without second names takes it by a rename. The copy's lock
// lives in a duplicate that stays open: the file under the name is locked until the save ends
// (closed on exec as the copy's own descriptor).
Result PlaceCopy(Held& h, int fd, const std::string& copy, std::string_view bytes, bool replace, bool& raced) {
    const std::string& target = h.examined.target;
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    auto fail = [&](int e) {
        ::unlink(copy.c_str());
        if (lock >= 0) ::close(lock);
        return Failed(Fault::System, e ? e : EIO, target);
    };
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(e);
    }
    if (::close(fd) != 0) return fail(errno);
    At(Step::CopyWritten, copy);
    if (auto hook = beforeRenameHook.load()) hook(copy);
    if (replace || ::link(copy.c_str(), target.c_str()) != 0) {
        if (!replace && errno == EEXIST) {
            raced = true;
            fail(EEXIST);
            return {Fault::None, 0, target};
        }
        const bool no_second_name = errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK;
        if (!replace && !no_second_name) return fail(errno);
        if (::rename(copy.c_str(), target.c_str()) != 0) return fail(errno);
    } else {
        ::unlink(copy.c_str());
    }
    h.new_lock = lock;
    Remember(lock);
    SyncFolder(Folder(target).string());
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
    if (!MayReplace(target, h.st) || h.st.st_nlink > 1) return InPlaceKeepingMode(h, bytes);
    std::string copy;
    int error = 0;
    const int fd = CreateCopy(target, 0600, copy, error);
    if (fd < 0) {
        if (error == EACCES || error == EPERM) return InPlaceKeepingMode(h, bytes);
        return Failed(Fault::System, error, target);
    }
    // The content before the mode: a write clears the set-id bits the mode gives.
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        const int e = errno ? errno : EIO;
        ::close(fd);
        ::unlink(copy.c_str());
        return Failed(Fault::System, e, target);
    }
    if (!KeepIdentity(fd, h)) {
        ::close(fd);
        ::unlink(copy.c_str());
        return InPlaceKeepingMode(h, bytes);
    }
    bool raced = false;
    return PlaceCopy(h, fd, copy, {}, true, raced);
}

// Makes the file that is not there yet, from a copy made as any program makes a file.
Result Create(Held& h, std::string_view bytes, bool& raced) {
    std::string copy;
    int error = 0;
    const int fd = CreateCopy(h.examined.target, 0666, copy, error);
    if (fd < 0) return Failed(Fault::System, error, h.examined.target);
    return PlaceCopy(h, fd, copy, bytes, false, raced);
}

// RemoveStaleCopies for the file its links lead to.
void RemoveStaleCopiesOf(const fs::path& target) {
    std::error_code ec;
    const std::string prefix = CopyPrefix(target);
    for (fs::directory_iterator it(Folder(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsOurCopyName(name, prefix)) continue;
        struct stat st;
        if (::lstat(it->path().c_str(), &st) != 0 || !OnlyOurs(st)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A write still running holds the copy's lock; one nobody holds was left by a write
        // that never finished. The file opened must be the one looked at.
        struct stat opened;
        if (::fstat(fd, &opened) == 0 && SameFile(opened, st) && OnlyOurs(opened) &&
            LockCall(fd, LOCK_SH | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

}  // namespace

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

void Hold(const std::string& path, Held& h) {
    if (path.empty()) {  // no file: nothing to lock, and nothing made where the program runs
        h.examined = Failed(Fault::System, ENOENT, path);
        h.lock.fault = LockFault::Unusable;
        h.lock.error = ENOENT;
        return;
    }
    // A name found missing or made a link meanwhile is looked at again a hundred times. A file
    // that another save replaced while this one waited for its lock is looked at again however
    // often that happens: each time a save went first, and among many users saving at once a
    // count would refuse this one although every save goes on.
    for (int vanished = 0; vanished < 100;) {
        h.examined = Examine(path, h.st, h.exists);
        h.lock = {};
        h.lock.file = h.examined.target;
        if (!h.examined || !h.exists) return;
        const std::string& target = h.examined.target;
        constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(target.c_str(), O_RDWR | kOpen);
        if (fd < 0 && errno == EACCES) fd = ::open(target.c_str(), O_WRONLY | kOpen);  // may write, not read
        if (fd < 0) {
            // Replaced or made a link meanwhile: looked at again.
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
        // Other writers saving one after another keep this one waiting as long as they go on.
        h.lock.fault =
            WhileSavesGoOn(fd, h.lock.error, [fd](int& e) { return TryLock(fd, LOCK_EX | kWriters, e); });
        if (h.lock.fault == LockFault::Busy) {
            h.lock.readers = OnlyReadersInTheWay(fd, LOCK_EX | kWriters);
            ::close(fd);
            return;
        }
        // Another save may have put a new file under the name while this one waited.
        if (::lstat(target.c_str(), &named) != 0 || !SameFile(named, opened)) {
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

Result WriteHeld(Held& h, std::string_view bytes, bool& raced) {
    raced = false;
    if (!h.examined) return h.examined;
    if (h.lock.fault == LockFault::Busy) return Failed(KeptOut(h.lock.readers), 0, h.examined.target);
    if (!h.exists) return Create(h, bytes, raced);
    return Replace(h, bytes);
}

std::string Result::Text() const {
    switch (fault) {
        case Fault::None: return {};
        case Fault::NotRegular: return "not a regular file";
        case Fault::ForeignLink: return "a link of another user in a shared folder";
        case Fault::ReadOnly: return "read-only";
        case Fault::Busy: return "another program is saving the file";
        case Fault::InUse: return "another program is using the file";
        case Fault::TooLarge: return "too large";
        case Fault::Missing: return std::strerror(ENOENT);
        case Fault::System: return std::strerror(error ? error : EIO);
    }
    return {};
}

std::size_t NameMax(const std::string& folder) {
    const long n = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : 255;
}

std::string LinkEnd(const std::string& path) {
    fs::path target = path;
    return FollowLinks(target) ? target.string() : path;
}

Result LinkFree(const std::string& path) {
    if (path.empty()) return Failed(Fault::System, ENOENT, path);
    fs::path done;
    return WalkLinks(path, done);
}

bool MayReplace(const std::string& target, const struct stat& st) {
    const fs::path folder = Folder(target);
    struct stat fst;
    if (::stat(folder.c_str(), &fst) != 0) return false;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    const uid_t me = ::geteuid();
    return me == 0 || !(fst.st_mode & S_ISVTX) || st.st_uid == me || fst.st_uid == me;
}

Result Target(const std::string& path) {
    struct stat st;
    bool exists;
    return Examine(path, st, exists);
}

Result Write(const std::string& path, std::string_view bytes) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Held h;
        Hold(path, h);
        bool raced = false;
        Result r = WriteHeld(h, bytes, raced);
        // Copies of killed writes go once this one is done, still under its lock.
        if (r && !raced) RemoveStaleCopiesOf(r.target);
        if (!raced) return r;
    }
    return Failed(Fault::System, EAGAIN, path);
}

void RemoveStaleCopies(const std::string& path) {
    if (path.empty()) return;
    fs::path target(path);
    if (!FollowLinks(target)) return;
    RemoveStaleCopiesOf(target);
    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && JournalLeft(st)) {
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

// Read and ReadStart: the file under its content lock, whole (a longer one is TooLarge) or its
// first max_bytes.
Result ReadLocked(const std::string& path, std::size_t max_bytes, std::string& bytes, bool whole) {
    bytes.clear();
    // Without blocking: a FIFO in the file's place would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Failed(errno == ENOENT ? Fault::Missing : Fault::System, errno, path);
    struct stat st;
    Result r{Fault::None, 0, path};
    if (::fstat(fd, &st) != 0) r = Failed(Fault::System, errno, path);
    else if (!S_ISREG(st.st_mode)) r = Failed(Fault::NotRegular, 0, path);
    if (r && !HeldHere(st)) {
        // A save writing the file in place holds its lock: the content is read once it is whole,
        // and never while half of it is: a save that holds it without progress past the wait
        // makes the read fail. Only a file system without locks is read as it is.
        int error = 0;
        if (WhileSavesGoOn(fd, error, [fd](int& e) { return TryRead(fd, e); }) == LockFault::Busy)
            r = Failed(Fault::Busy, 0, path);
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
    ::close(fd);
    if (!r) bytes.clear();
    return r;
}

}  // namespace

Result Read(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    return ReadLocked(path, max_bytes, bytes, true);
}

Result ReadStart(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    return ReadLocked(path, max_bytes, bytes, false);
}

void SyncFolder(const std::string& folder) {
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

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

void SetStepHookForTest(void (*hook)(Step step, const std::string& path)) { stepHook.store(hook); }

void SetBeforeRenameHookForTest(void (*hook)(const std::string& copy)) { beforeRenameHook.store(hook); }

void SetInPlaceFailureForTest(int error) { inPlaceFailure.store(error); }

void SetRoomFailureForTest(int error) { roomFailure.store(error); }

void SetCopyFailureForTest(int error) { copyFailure.store(error); }

void SetModeDropForTest(mode_t bits) { modeDropForTest.store(bits); }

void SetLockWaitForTest(std::chrono::milliseconds wait) { lockWaitForTest.store(wait.count()); }

void SetSlowWriteForTest(std::size_t piece, std::chrono::milliseconds pause) {
    slowPauseForTest.store(pause.count());
    slowPieceForTest.store(piece);
}

}  // namespace whole_file
