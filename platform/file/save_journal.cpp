#include "platform/file/save_journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/file/whole_file.h"

namespace whole_file {

namespace {

constexpr char kMagic[] = "kyt save journal 1\n";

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

std::string JournalName(const struct stat& st) {
    char name[96];
    std::snprintf(name, sizeof name, "%llx.%llx.kyt-journal", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return name;
}

}  // namespace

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

std::string WriteJournal(const std::string& target, const struct stat& st, std::string_view bytes) {
    const std::string folder = JournalFolder(true);
    if (folder.empty()) {
        errno = ENOENT;
        return {};
    }
    const std::string journal = folder + "/" + JournalName(st);
    std::random_device rng;
    const std::string part = journal + ".part" + std::to_string(rng());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    const std::string head = kMagic + target + "\n" + std::to_string(bytes.size()) + "\n";
    const bool ok = WriteAll(fd, head.data(), head.size()) && WriteAll(fd, bytes.data(), bytes.size()) &&
                    ::fsync(fd) == 0;
    const int e = errno;
    ::close(fd);
    // Whole under its name, or not there at all.
    if (!ok || ::rename(part.c_str(), journal.c_str()) != 0) {
        const int e2 = ok ? errno : e;
        ::unlink(part.c_str());
        errno = e2;
        return {};
    }
    SyncFolder(folder);
    return journal;
}

bool JournalOf(const std::string& target, const struct stat& st, std::string& bytes, std::string& journal) {
    bytes.clear();
    const std::string folder = JournalFolder(false);
    if (folder.empty()) return false;
    journal = folder + "/" + JournalName(st);
    // Parts of this file's journals a killed save left: no other save of it writes one now.
    std::error_code ec;
    const std::string part = JournalName(st) + ".part";
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(part, 0) == 0) ::unlink(it->path().c_str());
    struct stat js;
    if (::lstat(journal.c_str(), &js) != 0) return false;
    std::string text;
    if (!S_ISREG(js.st_mode) || js.st_nlink != 1 || !Read(journal, static_cast<std::size_t>(js.st_size), text)) {
        ::unlink(journal.c_str());
        return false;
    }
    const std::string head = kMagic + target + "\n";
    const std::size_t eol = text.find('\n', head.size());
    std::size_t size = 0;
    bool whole = text.compare(0, head.size(), head) == 0 && eol != std::string::npos;
    if (whole) {
        char* end = nullptr;
        const std::string number = text.substr(head.size(), eol - head.size());
        size = std::strtoull(number.c_str(), &end, 10);
        whole = !number.empty() && *end == '\0' && text.size() - eol - 1 == size;
    }
    // Another file that now has that number, or a journal that was not finished.
    if (!whole) {
        ::unlink(journal.c_str());
        return false;
    }
    bytes = text.substr(eol + 1);
    return true;
}

bool JournalLeft(const struct stat& st) {
    const std::string folder = JournalFolder(false);
    struct stat js;
    return !folder.empty() && ::lstat((folder + "/" + JournalName(st)).c_str(), &js) == 0;
}

void RemoveJournal(const std::string& journal) {
    if (journal.empty()) return;
    ::unlink(journal.c_str());
    const std::size_t slash = journal.rfind('/');
    if (slash != std::string::npos) SyncFolder(journal.substr(0, slash));
}

}  // namespace whole_file
