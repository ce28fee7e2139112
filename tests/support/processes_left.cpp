#include "support/processes_left.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

namespace {

// Far beyond what any process a test starts needs to end, even on a busy machine.
constexpr std::chrono::seconds kLimit{300};

bool left = false;

// The children of this process as the system lists them (pid and command line).
std::vector<std::pair<pid_t, std::string>> Children() {
    std::vector<std::pair<pid_t, std::string>> found;
    DIR* proc = ::opendir("/proc");
    if (!proc) return found;
    const pid_t me = ::getpid();
    while (const dirent* e = ::readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        // "pid (command) state ppid ...": the command may hold blanks and brackets.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) != 2 || ppid != me || state == 'Z')
            continue;
        std::ifstream cmd("/proc/" + std::string(e->d_name) + "/cmdline");
        std::string args((std::istreambuf_iterator<char>(cmd)), std::istreambuf_iterator<char>());
        for (char& c : args)
            if (c == '\0') c = ' ';
        found.emplace_back(pid, args);
    }
    ::closedir(proc);
    return found;
}

class WaitAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        if (!NoProcessLeft(name.c_str())) left = true;
    }
};

}  // namespace

void WaitForEveryProcessLeft() {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    testing::UnitTest::GetInstance()->listeners().Append(new WaitAfterEachTest);
}

bool NoProcessLeft(const char* after) {
    const auto until = std::chrono::steady_clock::now() + kLimit;
    for (;;) {
        const pid_t pid = ::waitpid(-1, nullptr, WNOHANG);
        if (pid > 0) continue;
        if (pid < 0 && errno == EINTR) continue;
        if (pid < 0) return true;  // ECHILD: none left
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Ended, and so are the ones they leave in turn as they are taken in.
    for (;;) {
        for (const auto& [pid, cmd] : Children()) {
            std::fprintf(stderr, "%s left process %d running: %s\n", after, static_cast<int>(pid), cmd.c_str());
            ::kill(pid, SIGKILL);
        }
        const pid_t pid = ::waitpid(-1, nullptr, WNOHANG);
        if (pid < 0 && errno == ECHILD) return false;
        if (pid == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool ProcessesWereLeft() { return left; }

}  // namespace testing_support
