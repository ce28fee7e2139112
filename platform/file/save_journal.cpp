#include "platform/file/save_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <utility>

#include "platform/file/own_folder.h"
#include "platform/file/resolved_path.h"
#include "platform/file/whole_file.h"

namespace whole_file {

namespace {

// The format of the journal: this line; the record of the save's writes (a line of fixed
// length, rewritten in place as the save goes on: the system's start it was written in, "w"
// where a write of the file follows or "d" where none does, and the file's stamp, each number
// of 20 digits); a line of numbers (the file's device, number, whether its birth time is
// known, that time's seconds and nanoseconds, and the sizes of the path, the old content and
// the new one); then the path and the two contents. Journals of an older format cannot tell
// whether the file was written since: they are removed unread.
constexpr char kMagic[] = "kyt save journal 3\n";
constexpr std::size_t kMagicSize = sizeof kMagic - 1;
constexpr std::size_t kBootSize = 36;  // a start's id, as the system gives it
constexpr std::size_t kStampFields = 5;
constexpr std::size_t kRecordSize = kBootSize + 2 + kStampFields * 21 + 1;
constexpr std::size_t kMaxPath = 1 << 16;
constexpr char kSuffix[] = ".kyt-journal";
constexpr char kPart[] = ".kyt-journal.part";

int OpenAt(int at, const char* name, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::openat(at, name, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

using Held = OwnFolder;

// The journals' folder as this process last judged it, for the saves that follow: whether no
// one else could swap a name on its way can be changed only by the user or the superuser (the
// folders' owners), so the folder the path leads to now is taken where it is that very folder
// (its device and number) and still the user's alone; else the path is walked anew. A save
// then looks the path up once instead of walking it name by name from the root, and no
// descriptor is kept between saves. Each thread keeps its own: no lock that a fork could
// leave held. Its texts are kept in place: the record needs no destruction, so a save may run
// as the program or a thread ends, and nothing is left behind when a thread ends.
struct LastJudged {
    uid_t uid;
    bool own_base;
    char base[PATH_MAX];
    char path[PATH_MAX];  // "" for none
    dev_t dev;
    ino_t ino;
};

LastJudged& Last() {
    thread_local LastJudged last{};
    return last;
}

// Keeps text in to (of PATH_MAX); false where it is too long to keep.
bool Keep(char* to, const std::string& text) {
    if (text.size() >= PATH_MAX) return false;
    std::memcpy(to, text.c_str(), text.size() + 1);
    return true;
}

// The folder the last judged one's path leads to now, where it is that folder, the user's alone.
bool Again(const LastJudged& last, uid_t me, Held& out) {
    const int fd = ::open(last.path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat held;
    if (fd < 0) return false;
    if (::fstat(fd, &held) != 0 || held.st_dev != last.dev || held.st_ino != last.ino || held.st_uid != me ||
        (held.st_mode & 077) != 0) {
        ::close(fd);
        return false;
    }
    Held folder;
    folder.fd = fd;
    folder.path = last.path;
    out = std::move(folder);
    return true;
}

// Holds the user's folder of journals, made when missing where make says so (below
// XDG_STATE_HOME that folder too; below the home folder ~/.local/state), closed to everyone
// else (made so where make says so).
bool HoldJournalFolder(bool make, Held& out) {
    UserFolder state = UserFolderOf("XDG_STATE_HOME", {".local", "state"});
    const std::string& base = state.base;
    const bool own_base = state.own_base;
    state.below.push_back("kyt-saves");
    const uid_t me = ::geteuid();
    LastJudged& last = Last();
    if (last.path[0] && last.uid == me && last.own_base == own_base && base == last.base && Again(last, me, out))
        return true;
    last.path[0] = '\0';
    // Where nothing is to be made, a folder the path does not lead to is not walked to: a look
    // for journals finds none (only the user and the superuser could hide a folder on a way
    // that is taken).
    struct stat there;
    if (!make && !base.empty()) {
        std::string path = base;
        for (const std::string& name : state.below) path += "/" + name;
        if (::stat(path.c_str(), &there) != 0 && errno == ENOENT) return false;
    }
    Held folder;
    struct stat st;
    if (!HoldOwnFolder(base, own_base, state.below, make, 077, make, folder) ||
        ::fstat(folder.fd, &st) != 0)
        return false;
    if (Keep(last.base, base) && Keep(last.path, folder.path)) {
        last.uid = me;
        last.own_base = own_base;
        last.dev = st.st_dev;
        last.ino = st.st_ino;
    } else {
        last.path[0] = '\0';
    }
    out = std::move(folder);
    return true;
}

// Named by the file's device and number: two files of one number on two file systems keep
// their journals apart.
std::string JournalName(const struct stat& st) {
    char name[96];
    std::snprintf(name, sizeof name, "%llx.%llx%s", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino), kSuffix);
    return name;
}

// The system's start this process runs in ("" where it does not say).
std::string& BootForTest() {
    static std::string boot;
    return boot;
}

std::string Boot() {
    if (!BootForTest().empty()) return BootForTest();
    static const std::string boot = [] {
        std::ifstream in("/proc/sys/kernel/random/boot_id");
        std::string id;
        std::getline(in, id);
        return id.size() == kBootSize ? id : std::string();
    }();
    return boot;
}

// The record's line: the start, whether a write follows, the stamp.
std::string RecordLine(const Stamp& stamp, bool writing) {
    std::string boot = Boot();
    if (boot.size() != kBootSize) boot.assign(kBootSize, '-');
    char line[kRecordSize + 1];
    std::snprintf(line, sizeof line, "%s %c %020llu %020llu %020llu %020llu %020llu\n", boot.c_str(), writing ? 'w' : 'd',
                  static_cast<unsigned long long>(stamp.ctime_sec), static_cast<unsigned long long>(stamp.ctime_nsec),
                  static_cast<unsigned long long>(stamp.mtime_sec), static_cast<unsigned long long>(stamp.mtime_nsec),
                  static_cast<unsigned long long>(stamp.size));
    return line;
}

// Reads the numbers at p, n of them, apart by one blank (p then stands after the last).
bool ReadNumbers(const char*& p, unsigned long long* const* fields, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && *p++ != ' ') return false;
        if (*p < '0' || *p > '9') return false;
        char* end = nullptr;
        errno = 0;
        *fields[i] = std::strtoull(p, &end, 10);
        if (errno != 0) return false;
        p = end;
    }
    return true;
}

std::atomic<void (*)(const std::string&)> journalPartHook{nullptr};
std::atomic<void (*)()> namesReadHook{nullptr};

// The file's birth time where its file system keeps one: a file that got the number of a
// removed one again is told apart by it.
struct Birth {
    unsigned long long known = 0, sec = 0, nsec = 0;
};

Birth BirthOf(int fd) {
    struct statx sx;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME)) return {};
    return {1, static_cast<unsigned long long>(sx.stx_btime.tv_sec), sx.stx_btime.tv_nsec};
}

// A journal's record, its line of numbers and its path.
struct Head {
    std::string boot;
    bool writing = false;
    Stamp left;
    unsigned long long dev = 0, ino = 0;
    Birth birth;
    unsigned long long path_size = 0, old_size = 0, new_size = 0;
    std::size_t body = 0;  // where the path starts
    std::string target;
};

bool ReadAt(int fd, std::size_t n, off_t at, std::string& bytes) {
    bytes.resize(n);
    for (std::size_t done = 0; done < n;) {
        const ssize_t k = ::pread(fd, bytes.data() + done, n - done, at + static_cast<off_t>(done));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        done += static_cast<std::size_t>(k);
    }
    return true;
}

// The head of the open journal (of size bytes): false where it is of another format or not
// whole (longer or shorter than its sizes say).
bool ReadHead(int fd, off_t size, Head& h) {
    std::string start;
    const std::size_t first = static_cast<std::size_t>(std::min<off_t>(size, 768));
    if (!ReadAt(fd, first, 0, start) || start.compare(0, kMagicSize, kMagic) != 0) return false;
    // The record: of its fixed length, its numbers where they belong.
    const std::size_t numbers = kMagicSize + kRecordSize;
    if (start.size() < numbers || start[numbers - 1] != '\n' || start[kMagicSize + kBootSize] != ' ') return false;
    h.boot = start.substr(kMagicSize, kBootSize);
    const char state = start[kMagicSize + kBootSize + 1];
    if (state != 'w' && state != 'd') return false;
    h.writing = state == 'w';
    unsigned long long stamp[kStampFields];
    unsigned long long* const stamp_fields[] = {&stamp[0], &stamp[1], &stamp[2], &stamp[3], &stamp[4]};
    const char* p = start.c_str() + kMagicSize + kBootSize + 2;
    if (*p++ != ' ' || !ReadNumbers(p, stamp_fields, kStampFields) || p != start.c_str() + numbers - 1) return false;
    h.left = {static_cast<long long>(stamp[0]), static_cast<long long>(stamp[1]), static_cast<long long>(stamp[2]),
              static_cast<long long>(stamp[3]), static_cast<long long>(stamp[4])};
    const std::size_t eol = start.find('\n', numbers);
    if (eol == std::string::npos) return false;
    unsigned long long* const fields[] = {&h.dev,        &h.ino,       &h.birth.known, &h.birth.sec, &h.birth.nsec,
                                          &h.path_size, &h.old_size, &h.new_size};
    p = start.c_str() + numbers;
    if (!ReadNumbers(p, fields, std::size(fields))) return false;
    if (p != start.c_str() + eol || h.path_size > kMaxPath || h.old_size > static_cast<unsigned long long>(size) ||
        h.new_size > static_cast<unsigned long long>(size))
        return false;
    h.body = eol + 1;
    if (h.body + h.path_size + h.old_size + h.new_size != static_cast<unsigned long long>(size)) return false;
    return ReadAt(fd, h.path_size, static_cast<off_t>(h.body), h.target);
}

// Opens a journal of this user's (a regular file of no other name) in the held folder; -1 else.
int OpenOurs(int folder, const std::string& name, int flags, struct stat& st) {
    const int fd = OpenAt(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

// Removes a part of a journal that no running save is writing (a writer holds its lock).
void RemoveUnwrittenPart(int folder, const std::string& name) {
    struct stat st;
    const int fd = OpenOurs(folder, name, O_RDONLY, st);
    if (fd < 0) return;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) RemoveIfStill(folder, name, st);
    ::close(fd);
}

// The names in the held folder. Its second descriptor, read from, is closed on exec: a program
// another thread starts meanwhile gets no hold of the user's journals.
std::vector<std::string> Names(int folder) {
    std::vector<std::string> names;
    const int fd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return names;
    if (auto hook = namesReadHook.load()) hook();
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return names;
    }
    ::rewinddir(d);
    while (const dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

// Syncs the held folder, so that a name made, renamed or removed in it lasts.
void Sync(int folder) {
    while (::fsync(folder) != 0 && errno == EINTR) {
    }
}

std::string Text(const Held& folder, const std::string& name) { return folder.path + "/" + name; }

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

Stamp StampOf(const struct stat& st) {
    return {st.st_ctim.tv_sec, st.st_ctim.tv_nsec, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size};
}

std::string JournalFolder(bool make) {
    Held folder;
    return HoldJournalFolder(make, folder) ? folder.path : std::string();
}

JournalFile::~JournalFile() {
    if (fd >= 0) ::close(fd);
    if (folder >= 0) ::close(folder);
}

JournalFile::JournalFile(JournalFile&& other) noexcept { *this = std::move(other); }

JournalFile& JournalFile::operator=(JournalFile&& other) noexcept {
    if (this == &other) return *this;
    if (fd >= 0) ::close(fd);
    if (folder >= 0) ::close(folder);
    path = std::move(other.path);
    folder = std::exchange(other.folder, -1);
    fd = std::exchange(other.fd, -1);
    name = std::move(other.name);
    st = other.st;
    return *this;
}

void JournalFile::Remove(bool sync) {
    if (folder < 0) return;
    RemoveIfStill(folder, name, st);
    if (sync) Sync(folder);
}

JournalFile WriteJournal(const std::string& target, int fd, const struct stat& st, std::string_view old_bytes,
                         std::string_view new_bytes) {
    Held folder;
    if (!HoldJournalFolder(true, folder)) {
        errno = ENOENT;
        return {};
    }
    const std::string journal = JournalName(st);
    std::random_device rng;
    const std::string part = journal + ".part" + std::to_string(rng());
    const int out = CreateFileIn(folder.fd, part, 0600);
    if (out < 0) return {};
    // Locked while it is written: a start removes only parts nobody writes.
    (void)::flock(out, LOCK_EX | LOCK_NB);
    // The path as it is meant wherever the program runs from at its next start.
    std::error_code ec;
    std::string path = std::filesystem::absolute(target, ec).string();
    if (ec) path = target;
    const Birth b = BirthOf(fd);
    struct stat now;
    const Stamp found = StampOf(::fstat(fd, &now) == 0 ? now : st);
    char numbers[256];
    std::snprintf(numbers, sizeof numbers, "%llu %llu %llu %llu %llu %zu %zu %zu\n",
                  static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino), b.known,
                  b.sec, b.nsec, path.size(), old_bytes.size(), new_bytes.size());
    const std::string head = kMagic + RecordLine(found, false) + numbers + path;
    JournalFile j;
    bool ok = path.size() <= kMaxPath && ::fstat(out, &j.st) == 0 && WriteAll(out, head.data(), head.size()) &&
              WriteAll(out, old_bytes.data(), old_bytes.size()) && WriteAll(out, new_bytes.data(), new_bytes.size());
    if (auto hook = journalPartHook.load(); ok && hook) hook(Text(folder, part));
    ok = ok && ::fsync(out) == 0;
    int e = ok ? 0 : (errno ? errno : ENAMETOOLONG);
    // Whole under its name, or not there at all.
    if (ok && ::renameat(folder.fd, part.c_str(), folder.fd, journal.c_str()) != 0) e = errno;
    if (e != 0) {
        RemoveIfStill(folder.fd, part, j.st);
        ::close(out);
        errno = e;
        return {};
    }
    Sync(folder.fd);
    j.path = Text(folder, journal);
    j.name = journal;
    j.fd = out;
    j.folder = std::exchange(folder.fd, -1);
    return j;
}

bool JournalOf(int fd, const struct stat& st, Journal& journal) {
    journal = {};
    Held folder;
    if (!HoldJournalFolder(false, folder)) return false;
    const std::string name = JournalName(st);
    // Parts of this file's journals a killed save left.
    for (const std::string& n : Names(folder.fd))
        if (n.rfind(name + ".part", 0) == 0) RemoveUnwrittenPart(folder.fd, n);
    JournalFile& file = journal.file;
    const int in = OpenOurs(folder.fd, name, O_RDWR, file.st);
    if (in < 0 && errno == ENOENT) return false;
    Head h;
    const Birth b = BirthOf(fd);
    // Of this format, whole, and written for this very file; the contents read whole.
    const bool ours =
        in >= 0 && ReadHead(in, file.st.st_size, h) && h.dev == static_cast<unsigned long long>(st.st_dev) &&
        h.ino == static_cast<unsigned long long>(st.st_ino) &&
        !(h.birth.known && b.known && (h.birth.sec != b.sec || h.birth.nsec != b.nsec)) &&
        ReadAt(in, h.old_size, static_cast<off_t>(h.body + h.path_size), journal.old_bytes) &&
        ReadAt(in, h.new_size, static_cast<off_t>(h.body + h.path_size + h.old_size), journal.new_bytes);
    file.fd = in;
    file.name = name;
    file.path = Text(folder, name);
    file.folder = std::exchange(folder.fd, -1);
    if (!ours) {
        // Not ours to read (another's file under its name, a link): removed as no journal.
        if (in < 0) ::fstatat(file.folder, name.c_str(), &file.st, AT_SYMLINK_NOFOLLOW);
        file.Remove();
        journal = {};
        return false;
    }
    journal.target = std::move(h.target);
    journal.left = h.left;
    journal.left_known = !h.writing && h.boot == Boot() && !Boot().empty();
    return true;
}

bool PartlyWritten(std::string_view old_bytes, std::string_view new_bytes, std::string_view now) {
    const std::size_t o = old_bytes.size(), n = new_bytes.size(), m = now.size();
    // A growing file grows as the write goes on; a shrinking one is cut to its new end last.
    if (n >= o ? (m < o || m > n) : (m != o && m != n)) return false;
    for (std::size_t i = 0; i < m; ++i) {
        const char c = now[i];
        if ((i < o && c == old_bytes[i]) || (i < n && c == new_bytes[i]) || (i >= o && c == '\0')) continue;
        return false;
    }
    return true;
}

SaveLeft WhatSaveLeft(std::string_view old_bytes, std::string_view new_bytes, std::string_view now) {
    if (now == new_bytes) return SaveLeft::New;
    if (now == old_bytes) return SaveLeft::Old;
    return PartlyWritten(old_bytes, new_bytes, now) ? SaveLeft::Partly : SaveLeft::Other;
}

bool ToComplete(const Journal& journal, const struct stat& st, std::string_view now) {
    const bool unchanged = StampOf(st) == journal.left;
    switch (WhatSaveLeft(journal.old_bytes, journal.new_bytes, now)) {
        // The save's own write may have left the old bytes too (a new content that begins as
        // the old one, killed halfway): where the stamp does not say so, it cannot be told
        // from another's save putting them back.
        case SaveLeft::Old: return unchanged;
        // Nobody but the save writes a mix of its two contents, unless another's save wrote
        // the file as it found it, half-written, again.
        case SaveLeft::Partly: return unchanged || !journal.left_known;
        case SaveLeft::New:
        case SaveLeft::Other: return false;
    }
    return false;
}

SaveProgress::SaveProgress(int fd, const JournalFile& journal) : fd_(fd), out_(journal.fd) {
    struct stat st;
    if (::fstat(fd, &st) == 0) found_ = last_ = StampOf(st);
}

void SaveProgress::Record(bool writing) {
    if (out_ < 0) return;
    const std::string line = RecordLine(last_, writing);
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t k = ::pwrite(out_, line.data() + done, line.size() - done, static_cast<off_t>(kMagicSize + done));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return;
        done += static_cast<std::size_t>(k);
    }
}

void SaveProgress::Writing() { Record(true); }

void SaveProgress::Written() {
    struct stat st;
    if (::fstat(fd_, &st) == 0) last_ = StampOf(st);
    Record(false);
}

void SaveProgress::SetApart() {
    // Where the system gives finer stamps to a file whose stamp was asked for, as ours was,
    // the writes have one of their own already; else a few ticks of the coarsest clocks.
    constexpr int kTries = 25;
    struct stat st;
    for (int i = 0; i < kTries && ::fstat(fd_, &st) == 0 && StampOf(st) == found_; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (::ftruncate(fd_, st.st_size) != 0) break;
    }
}

bool JournalLeft(const struct stat& st) {
    Held folder;
    struct stat js;
    return HoldJournalFolder(false, folder) &&
           ::fstatat(folder.fd, JournalName(st).c_str(), &js, AT_SYMLINK_NOFOLLOW) == 0;
}

std::vector<LeftJournal> LeftJournals() {
    std::vector<LeftJournal> left;
    Held folder;
    if (!HoldJournalFolder(false, folder)) return left;
    for (const std::string& name : Names(folder.fd)) {
        if (name.find(kPart) != std::string::npos) {
            RemoveUnwrittenPart(folder.fd, name);
            continue;
        }
        if (!EndsWith(name, kSuffix)) continue;  // not the journals' own
        struct stat js;
        const int in = OpenOurs(folder.fd, name, O_RDONLY, js);
        if (in < 0) continue;
        Head h;
        const bool whole = ReadHead(in, js.st_size, h);
        ::close(in);
        if (!whole) {
            RemoveIfStill(folder.fd, name, js);
            Sync(folder.fd);
            continue;
        }
        left.push_back({Text(folder, name), std::move(h.target), static_cast<dev_t>(h.dev), static_cast<ino_t>(h.ino)});
    }
    return left;
}

void RemoveJournal(const std::string& journal) {
    const std::size_t slash = journal.rfind('/');
    Held folder;
    if (slash == std::string::npos || !HoldJournalFolder(false, folder) || journal.compare(0, slash, folder.path) != 0 ||
        slash != folder.path.size())
        return;
    const std::string name = journal.substr(slash + 1);
    struct stat js;
    if (::fstatat(folder.fd, name.c_str(), &js, AT_SYMLINK_NOFOLLOW) != 0) return;
    RemoveIfStill(folder.fd, name, js);
    Sync(folder.fd);
}

void SetBootForTest(const std::string& boot) { BootForTest() = boot; }

void SetJournalPartHookForTest(void (*hook)(const std::string& part)) { journalPartHook.store(hook); }

void SetJournalNamesReadHookForTest(void (*hook)()) { namesReadHook.store(hook); }

}  // namespace whole_file
