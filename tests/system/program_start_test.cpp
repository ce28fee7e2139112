// Both programs ignore the file-size signal from their own start, so that a save past a
// file-size limit fails with its message instead of ending the program. Each built program
// is started in a temporary environment without a display and watched while it runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::WriteFile;

// A started program, killed and reaped however the test ends.
class Started {
public:
    Started(const std::string& program, const std::map<std::string, std::string>& env, const std::string& log) {
        std::map<std::string, std::string> all;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const auto eq = entry.find('=');
            if (eq != std::string::npos) all[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        for (const auto& [name, value] : env) all[name] = value;
        std::vector<std::string> entries;
        for (const auto& [name, value] : all) entries.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& e : entries) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string name = program;
        char* argv[] = {name.data(), nullptr};

        // The signal at its default in the program, whatever this test process does with it:
        // only the program's own start can make it ignored.
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t standard, keine;
        sigemptyset(&standard);
        sigaddset(&standard, SIGXFSZ);
        sigemptyset(&keine);
        posix_spawnattr_setsigdefault(&attr, &standard);
        posix_spawnattr_setsigmask(&attr, &keine);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (::posix_spawn(&pid_, program.c_str(), &actions, &attr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    ~Started() {
        if (pid_ <= 0) return;
        if (!ended_) ::kill(pid_, SIGKILL);
        int status = 0;
        while (!ended_ && ::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t Pid() const { return pid_; }
    // Whether it has ended (and is reaped).
    bool Ended() {
        int status = 0;
        if (!ended_ && ::waitpid(pid_, &status, WNOHANG) == pid_) ended_ = true;
        return ended_;
    }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// The signals the process ignores (SigIgn of its status), nullopt when it cannot be read.
std::optional<unsigned long long> Ignored(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
    return std::nullopt;
}

// Starts program in a fresh environment and waits, up to a limit, until it ignores SIGXFSZ.
// Programs under a sanitizer or on a busy machine start slowly; a program that never does
// it fails at the limit.
void ExpectIgnoresFileSizeSignal(const std::string& program) {
    ASSERT_TRUE(fs::exists(program)) << program;
    TempDir tmp;
    const fs::path common = tmp.path() / "common";
    const fs::path qlim = common / "Q-LIM V.6.1";
    fs::create_directories(qlim);
    fs::create_directories(tmp.path() / "home");
    WriteFile((qlim / "vzm_8261.ini").string(), "[Seildatei]\r\nEinseil1_dat=" + (qlim / "einseil1.dat").string() +
                                                   "\r\nSeildatenbanknamepluspfad=" + program + "\r\n");
    WriteFile(tmp.file("user.ini"), "[KYT\\MultiLang]\nLangId=2\nShowDialog=0\n");
    const std::map<std::string, std::string> env{
        {"QT_QPA_PLATFORM", "offscreen"},
        {"KYT_COMMON_APPDATA", common.string()},
        {"KYT_USER_SETTINGS", tmp.file("user.ini")},
        {"KYT_PRINT_DIR", tmp.file("print")},
        {"KYT_APP_PATH", tmp.path().string()},
        {"HOME", tmp.file("home")},
        {"XDG_RUNTIME_DIR", tmp.file("home")},
    };
    const std::string log = tmp.file("program.log");
    Started p(program, env, log);
    ASSERT_GT(p.Pid(), 0) << "could not start " << program;
    const unsigned long long bit = 1ull << (SIGXFSZ - 1);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool ignored = false;
    while (!ignored && std::chrono::steady_clock::now() < limit) {
        const std::optional<unsigned long long> sigign = Ignored(p.Pid());
        if (sigign && (*sigign & bit)) ignored = true;
        else if (p.Ended()) break;
        else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(ignored) << program << (p.Ended() ? " ended early; its output:\n" : " still does not ignore it; output:\n")
                         << testing_support::ReadFile(log);
}

#if defined(KYT_PROGRAM) && defined(KYT_SEILDB_PROGRAM)

TEST(ProgramStart, TheMainProgramIgnoresTheFileSizeSignal) { ExpectIgnoresFileSizeSignal(KYT_PROGRAM); }

TEST(ProgramStart, TheConductorDatabaseProgramIgnoresTheFileSizeSignal) {
    ExpectIgnoresFileSizeSignal(KYT_SEILDB_PROGRAM);
}

#endif

}  // namespace
