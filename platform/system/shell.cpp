#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/system/system.h"

namespace sys {

namespace {

using OpenHook = int (*)(const std::string&);
using StartHook = bool (*)(const std::string&);
std::atomic<OpenHook> openHook{nullptr};
std::atomic<StartHook> startHook{nullptr};

// ShellExecute-style result codes.
constexpr int kStarted = 42;
constexpr int kOutOfResources = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kNoAssociation = 31;

bool IsExecutableFile(const std::string& p) {
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

std::string FindOnPath(const std::string& name) {
    const char* env = std::getenv("PATH");
    std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path.size()) {
        size_t colon = path.find(':', start);
        std::string dir = path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            if (IsExecutableFile(candidate)) return candidate;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return "";
}

void WriteErrno(int fd, int e) {
    while (::write(fd, &e, sizeof e) < 0 && errno == EINTR) {
    }
}

// Starts program with args in a new session without a shell (the arguments are
// never interpreted) and without waiting for it. The grandchild is orphaned so no
// zombie is left. Returns 0 once the program runs, else the errno of the failure.
int SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
    // Everything the children need is prepared before fork: only async-signal-safe
    // calls may follow it in a multi-threaded program.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return errno;

    pid_t child = ::fork();
    if (child < 0) {
        int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return e;
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild < 0) {
            WriteErrno(report[1], errno);
            ::_exit(1);
        }
        if (grandchild > 0) ::_exit(0);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // An ignored signal outlives exec: the program started gets the usual file-size limit.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        ::sigaction(SIGXFSZ, &standard, nullptr);
        int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, STDIN_FILENO);
            ::dup2(devnull, STDOUT_FILENO);
            if (devnull > STDERR_FILENO) ::close(devnull);
        }
        ::execv(program.c_str(), argv.data());
        WriteErrno(report[1], errno);
        ::_exit(127);
    }
    ::close(report[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec (close-on-exec) or carries the errno.
    int e = 0;
    ssize_t n;
    while ((n = ::read(report[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return n == static_cast<ssize_t>(sizeof e) ? e : 0;
}

}  // namespace

int ShellOpen(const std::string& path) {
    if (OpenHook hook = openHook.load()) return hook(path);
    if (!PathFileExists(path)) {
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty() && !PathIsDirectory(parent.string())) return kPathNotFound;
        return kFileNotFound;
    }
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) return kNoAssociation;
    // A name starting with "-" would be read as an option by the opener.
    std::string arg = path.front() == '-' ? "./" + path : path;
    int e = SpawnDetached(opener, {"xdg-open", arg});
    if (e == 0) return kStarted;
    if (e == ENOMEM || e == EAGAIN) return kOutOfResources;
    return kNoAssociation;
}

bool StartProgram(const std::string& path) {
    if (StartHook hook = startHook.load()) return hook(path);
    if (!IsExecutableFile(path)) return false;
    return SpawnDetached(path, {path}) == 0;
}

void SetShellHookForTest(int (*open)(const std::string&), bool (*start)(const std::string&)) {
    openHook.store(open);
    startHook.store(start);
}

}  // namespace sys
