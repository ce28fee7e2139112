#include "support/stopped_save.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"

namespace testing_support {

namespace {

// The stopped child's ends of its pipes (one child per process: these are its globals).
int gStoppedAt = -1;
int gGoOn = -1;

void StopHalfway(whole_file::Step step, const std::string&) {
    if (step != whole_file::Step::HalfWritten || gStoppedAt < 0) return;
    const char c = 's';
    if (::write(gStoppedAt, &c, 1) != 1) ::_exit(3);
    ::close(gStoppedAt);
    gStoppedAt = -1;
    char any;
    while (::read(gGoOn, &any, 1) > 0) {
    }
}

// The reader child's end of its pipe: told once the reader finds the save's lock (the content's or
// its gate's) held.
int gWaiting = -1;

int TellingLock(int fd, int operation) {
    const int result = whole_file::FileLock(fd, operation);
    if (result != 0 && errno == EWOULDBLOCK && (operation & (whole_file::kContent | whole_file::kGate)) &&
        gWaiting >= 0) {
        const char c = 'w';
        if (::write(gWaiting, &c, 1) != 1) ::_exit(3);
        gWaiting = -1;
        errno = EWOULDBLOCK;
    }
    return result;
}

int ExitCode(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string InPlaceSavesIn(const std::string& folder, const Account& writer) {
    const std::string state = folder + "/state";
    if (::chmod(folder.c_str(), 0755) != 0 || ::mkdir(state.c_str(), 0700) != 0 ||
        ::chown(state.c_str(), writer.uid, writer.gid) != 0)
        return {};
    return state;
}

StateHome::StateHome(const std::string& state) {
    if (const char* before = std::getenv("XDG_STATE_HOME")) {
        had_ = true;
        was_ = before;
    }
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
}

StateHome::~StateHome() {
    if (had_) ::setenv("XDG_STATE_HOME", was_.c_str(), 1);
    else ::unsetenv("XDG_STATE_HOME");
}

StoppedSave::StoppedSave(const Account& account, const std::string& state, const std::function<bool()>& save) {
    int stopped[2], go_on[2];
    if (::pipe(stopped) != 0 || ::pipe(go_on) != 0) throw std::runtime_error("pipe");
    child_ = ::fork();
    if (child_ < 0) throw std::runtime_error("fork");
    if (child_ == 0) {
        ::close(stopped[0]);
        ::close(go_on[1]);
        if (!Become(account)) ::_exit(2);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        gStoppedAt = stopped[1];
        gGoOn = go_on[0];
        whole_file::SetStepHookForTest(StopHalfway);
        ::_exit(save() ? 0 : 1);
    }
    ::close(stopped[1]);
    ::close(go_on[0]);
    release_ = go_on[1];
    char c = 0;
    stopped_ = ::read(stopped[0], &c, 1) == 1 && c == 's';
    ::close(stopped[0]);
}

bool StoppedSave::Release() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (child_ > 0) saved_ = ExitCode(child_) == 0;
    child_ = -1;
    return saved_;
}

StoppedSave::~StoppedSave() { Release(); }

StoppedRead ReadAgainst(StoppedSave& save, const Account& account, const std::function<std::string()>& read) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        ::close(out[0]);
        ::close(save.release_);  // the save goes on once the parent lets it go, whatever this child does
        if (!Become(account)) ::_exit(2);
        // However slow the machine, the reader waits for the save rather than reading past it.
        whole_file::SetLockWaitForTest(std::chrono::seconds(60));
        gWaiting = out[1];
        whole_file::SetLockCallForTest(TellingLock);
        const std::string value = "=" + read();
        ::_exit(::write(out[1], value.data(), value.size()) == static_cast<ssize_t>(value.size()) ? 0 : 1);
    }
    ::close(out[1]);
    StoppedRead r;
    char c = 0;
    if (::read(out[0], &c, 1) == 1 && c == 'w') {
        r.waited = true;
        save.Release();
        if (::read(out[0], &c, 1) != 1) c = 0;
    }
    // The value, after its mark.
    if (c == '=') {
        char buffer[4096];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) r.value.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (ExitCode(child) != 0) r.value = "<reader failed>";
    return r;
}

}  // namespace testing_support
