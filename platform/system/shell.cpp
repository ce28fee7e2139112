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

#include "platform/file/program_file.h"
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
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;

// The desktop's opener: the first "xdg-open" on PATH that can be started, judged as any
// program started (program_file.h); -1 where there is none or one was refused (why tells it).
int HoldOpener(whole_file::Result& why) {
    const char* env = std::getenv("PATH");
    for (const std::string& dir : whole_file::FoldersOf(env ? env : "/usr/local/bin:/usr/bin:/bin")) {
        if (dir.empty()) continue;
        const int fd = whole_file::OpenProgram(dir + "/xdg-open", why);
        if (fd >= 0 || whole_file::ChosenByAnother(why)) return fd;
    }
    why = {};
    return -1;
}

void WriteErrno(int fd, int e) {
    while (::write(fd, &e, sizeof e) < 0 && errno == EINTR) {
    }
}

// The program held starts: a script's interpreter reads it through /dev/fd, so where the
// close-on-exec descriptor made that fail, it is kept open across the exec.
void ExecHeld(int program, char* const argv[], char* const envp[]) { ::fexecve(program, argv, envp); }

// The environment a program started gets: this process's, with the search path judged for the
// superuser (program_file.h), so that no program another user put on it runs by its name.
// The strings live in owned; the pointers stay valid while owned does.
std::vector<char*> StartEnvironment(std::vector<std::string>& owned) {
    for (char** e = environ; *e; ++e) owned.emplace_back(*e);
    for (std::string& e : owned)
        if (e.compare(0, 5, "PATH=") == 0) e = "PATH=" + whole_file::SearchPathFor(e.substr(5));
    std::vector<char*> envp;
    for (std::string& e : owned) envp.push_back(e.data());
    envp.push_back(nullptr);
    return envp;
}

// Starts the program file held open as program with args in a new session without a shell
// (the arguments are never interpreted) and without waiting for it. The grandchild is
// orphaned so no zombie is left. Returns 0 once the program runs, else the errno of the failure.
int SpawnDetached(int program, const std::vector<std::string>& args) {
    // Everything the children need is prepared before fork: only async-signal-safe
    // calls may follow it in a multi-threaded program.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    const std::vector<char*> envp = StartEnvironment(environment);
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
        ExecHeld(program, argv.data(), envp.data());
        if (errno == ENOENT && ::fcntl(program, F_SETFD, 0) == 0) ExecHeld(program, argv.data(), envp.data());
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
    whole_file::Result refused;
    return ShellOpen(path, refused);
}

int ShellOpen(const std::string& path, whole_file::Result& refused) {
    refused = {};
    if (OpenHook hook = openHook.load()) return hook(path);
    if (!PathFileExists(path)) {
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty() && !PathIsDirectory(parent.string())) return kPathNotFound;
        return kFileNotFound;
    }
    const int opener = HoldOpener(refused);
    if (opener < 0) return refused ? kNoAssociation : kAccessDenied;
    // A name starting with "-" would be read as an option by the opener.
    std::string arg = path.front() == '-' ? "./" + path : path;
    int e = SpawnDetached(opener, {"xdg-open", arg});
    ::close(opener);
    if (e == 0) return kStarted;
    if (e == ENOMEM || e == EAGAIN) return kOutOfResources;
    return kNoAssociation;
}

whole_file::Result StartProgram(const std::string& path) {
    if (StartHook hook = startHook.load())
        return hook(path) ? whole_file::Result{} : whole_file::Result{whole_file::Fault::System, ENOEXEC, path};
    whole_file::Result why;
    const int program = whole_file::OpenProgram(path, why);
    if (program < 0) return why;
    const int e = SpawnDetached(program, {path});
    ::close(program);
    if (e != 0) return {whole_file::Fault::System, e, path};
    return {};
}

void SetShellHookForTest(int (*open)(const std::string&), bool (*start)(const std::string&)) {
    openHook.store(open);
    startHook.store(start);
}

}  // namespace sys
