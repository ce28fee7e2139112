/*
 * Answers questions about the environment: the shared data folder, the program's folder, the OS
 * major version, and whether a path exists or is a folder. Each query first checks a KYT_
 * environment variable and uses it when set. Only then does it ask the system (XDG_DATA_DIRS,
 * /proc/self/exe, uname). The OS version also has a test override that comes before the
 * environment.
 */
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "platform/system/system.h"

namespace sys {

namespace {

// Test override for OsMajorVersion; 0 means none.
std::atomic<int> osMajorOverride{0};

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// stat follows links, so a link to a folder counts as a folder; an empty path is never a folder.
bool IsDir(const std::string& p) {
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A lone "/" is kept, so "///" becomes "/" rather than "".
std::string WithoutTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Leading decimal digits of text; -1 when there are none.
int LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    long n = -1;
    // Digits stop being read once n reaches 100000, so the int cast cannot overflow; " 6.8.0-45"
    // gives 6.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 100000; ++i)
        n = (n < 0 ? 0 : n * 10) + (text[i] - '0');
    return static_cast<int>(n);
}

}  // namespace

std::string CommonAppDataFolder() {
    std::string forced = Env("KYT_COMMON_APPDATA");
    if (!forced.empty()) return forced;
    // The first entry of the shared data search path, else the usual shared folders.
    std::string dirs = Env("XDG_DATA_DIRS");
    size_t start = 0;
    // Relative and empty entries are skipped: "share::/opt/data/:/usr/share" gives "/opt/data".
    while (start <= dirs.size() && !dirs.empty()) {
        size_t colon = dirs.find(':', start);
        std::string d = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!d.empty() && d.front() == '/') return WithoutTrailingSlash(d);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // Falls back to the first of these folders that exists.
    for (const char* d : {"/usr/local/share", "/usr/share"})
        if (IsDir(d)) return d;
    return "";
}

std::string AppPath() {
    std::string forced = Env("KYT_APP_PATH");
    if (!forced.empty()) return WithoutTrailingSlash(forced);
    std::error_code ec;
    // Gives "" where the link cannot be read, as on systems without /proc.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    return WithoutTrailingSlash(exe.parent_path().string());
}

int OsMajorVersion() {
    // Order: test override, then KYT_OS_MAJOR (where "0" counts and gives 0), then the kernel
    // release ("6.8.0" gives 6); 0 when uname fails or the release has no leading digits.
    if (int forced = osMajorOverride.load(); forced > 0) return forced;
    int fromEnv = LeadingNumber(Env("KYT_OS_MAJOR"));
    if (fromEnv >= 0) return fromEnv;
    utsname u {};
    if (::uname(&u) != 0) return 0;
    int major = LeadingNumber(u.release);
    return major < 0 ? 0 : major;
}

// Zero or negative values clear the override.
void SetOsMajorVersionForTest(int major) { osMajorOverride.store(major > 0 ? major : 0); }

// stat follows links, so a dangling link counts as missing.
bool PathFileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool PathIsDirectory(const std::string& path) { return IsDir(path); }

}  // namespace sys
