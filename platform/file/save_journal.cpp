#include "platform/file/save_journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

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

// Whether the folder is this user's alone to change: a folder (no link) of this user that no
// one else may write; made when missing where make says so. The journals' own folder is kept
// closed to everyone else (ours).
bool OwnFolder(const std::string& folder, bool make, bool ours = false) {
    if (make && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if (ours && (st.st_mode & 077) != 0) return make && ::chmod(folder.c_str(), 0700) == 0;
    return (st.st_mode & 022) == 0;
}

std::string StateHome(bool& own_base) {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
        own_base = true;
        return state;
    }
    own_base = false;
    const char* home = std::getenv("HOME");
    std::string h = home && home[0] == '/' ? home : "";
    if (h.empty())
        if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) h = pw->pw_dir;
    return h;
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

// Opens a journal of this user's (a regular file of no other name) for reading; -1 else.
int OpenOurs(const std::string& path, struct stat& st) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes a part of a journal that no running save is writing (a writer holds its lock).
void RemoveUnwrittenPart(const std::string& path) {
    struct stat st;
    const int fd = OpenOurs(path, st);
    if (fd < 0) return;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
}

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

Stamp StampOf(const struct stat& st) {
    return {st.st_ctim.tv_sec, st.st_ctim.tv_nsec, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size};
}

std::string JournalFolder(bool make) {
    bool own_base = false;
    const std::string base = StateHome(own_base);
    // The home folder must be the user's; ~/.local/state and the journal folder are made
    // when missing (XDG_STATE_HOME itself too).
    if (base.empty() || !OwnFolder(base, own_base && make)) return {};
    std::string folder = base;
    if (!own_base) {
        for (const char* part : {"/.local", "/.local/state"}) {
            folder = base + part;
            if (!OwnFolder(folder, make)) return {};
        }
    }
    folder += "/kyt-saves";
    return OwnFolder(folder, make, true) ? folder : std::string();
}

std::string WriteJournal(const std::string& target, int fd, const struct stat& st, std::string_view old_bytes,
                         std::string_view new_bytes) {
    const std::string folder = JournalFolder(true);
    if (folder.empty()) {
        errno = ENOENT;
        return {};
    }
    const std::string journal = folder + "/" + JournalName(st);
    std::random_device rng;
    const std::string part = journal + ".part" + std::to_string(rng());
    const int out = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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
    bool ok = path.size() <= kMaxPath && WriteAll(out, head.data(), head.size()) &&
              WriteAll(out, old_bytes.data(), old_bytes.size()) && WriteAll(out, new_bytes.data(), new_bytes.size());
    if (auto hook = journalPartHook.load(); ok && hook) hook(part);
    ok = ok && ::fsync(out) == 0;
    int e = ok ? 0 : (errno ? errno : ENAMETOOLONG);
    // Whole under its name, or not there at all.
    if (ok && ::rename(part.c_str(), journal.c_str()) != 0) e = errno;
    ::close(out);
    if (e != 0) {
        ::unlink(part.c_str());
        errno = e;
        return {};
    }
    SyncFolder(folder);
    return journal;
}

bool JournalOf(int fd, const struct stat& st, Journal& journal) {
    journal = {};
    const std::string folder = JournalFolder(false);
    if (folder.empty()) return false;
    const std::string name = JournalName(st);
    // Parts of this file's journals a killed save left.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(name + ".part", 0) == 0) RemoveUnwrittenPart(it->path().string());
    const std::string path = folder + "/" + name;
    struct stat js;
    if (::lstat(path.c_str(), &js) != 0) return false;
    const int in = OpenOurs(path, js);
    Head h;
    const Birth b = BirthOf(fd);
    // Of this format, whole, and written for this very file; the contents read whole.
    const bool ours =
        in >= 0 && ReadHead(in, js.st_size, h) && h.dev == static_cast<unsigned long long>(st.st_dev) &&
        h.ino == static_cast<unsigned long long>(st.st_ino) &&
        !(h.birth.known && b.known && (h.birth.sec != b.sec || h.birth.nsec != b.nsec)) &&
        ReadAt(in, h.old_size, static_cast<off_t>(h.body + h.path_size), journal.old_bytes) &&
        ReadAt(in, h.new_size, static_cast<off_t>(h.body + h.path_size + h.old_size), journal.new_bytes);
    if (in >= 0) ::close(in);
    if (!ours) {
        journal = {};
        RemoveJournal(path);
        return false;
    }
    journal.path = path;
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

SaveProgress::SaveProgress(int fd, const std::string& journal) : fd_(fd) {
    struct stat st;
    if (::fstat(fd, &st) == 0) found_ = last_ = StampOf(st);
    if (!journal.empty()) out_ = ::open(journal.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
}

SaveProgress::~SaveProgress() {
    if (out_ >= 0) ::close(out_);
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
    const std::string folder = JournalFolder(false);
    struct stat js;
    return !folder.empty() && ::lstat((folder + "/" + JournalName(st)).c_str(), &js) == 0;
}

std::vector<LeftJournal> LeftJournals() {
    std::vector<LeftJournal> left;
    const std::string folder = JournalFolder(false);
    if (folder.empty()) return left;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string path = it->path().string();
        if (name.find(kPart) != std::string::npos) {
            RemoveUnwrittenPart(path);
            continue;
        }
        if (!EndsWith(name, kSuffix)) continue;  // not the journals' own
        struct stat js;
        const int in = OpenOurs(path, js);
        if (in < 0) continue;
        Head h;
        const bool whole = ReadHead(in, js.st_size, h);
        ::close(in);
        if (!whole) {
            RemoveJournal(path);
            continue;
        }
        left.push_back({path, std::move(h.target), static_cast<dev_t>(h.dev), static_cast<ino_t>(h.ino)});
    }
    return left;
}

void RemoveJournal(const std::string& journal) {
    if (journal.empty()) return;
    ::unlink(journal.c_str());
    const std::size_t slash = journal.rfind('/');
    if (slash != std::string::npos) SyncFolder(journal.substr(0, slash));
}

void SetBootForTest(const std::string& boot) { BootForTest() = boot; }

void SetJournalPartHookForTest(void (*hook)(const std::string& part)) { journalPartHook.store(hook); }

}  // namespace whole_file
