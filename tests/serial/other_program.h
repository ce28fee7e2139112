#pragma once
// Another program that holds a serial port: a child process with a name of its own that
// opens the device (plainly or in exclusive mode) and/or keeps its lock file, until the
// test lets it go. It keeps no other descriptor of the test, so that it holds only
// what it is told to.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace testing_support {

class OtherProgram {
public:
    static constexpr const char* kName = "fremdes-prog";
    enum Hold { kOpen = 1, kExclusive = 2, kLockFile = 4 };

    // hold: a combination of Hold; lock_file: the lock file to write (kLockFile).
    OtherProgram(const std::string& device, int hold, const std::string& lock_file = {}) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != ready[1] && fd != release[0]) ::close(fd);
            ::prctl(PR_SET_NAME, kName);
            // A program started by the user may be inspected by the user's other programs.
            ::prctl(PR_SET_DUMPABLE, 1);
            char ok = 1;
            int fd = -1;
            if (hold & (kOpen | kExclusive)) {
                fd = ::open(device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
                if (fd < 0 || ((hold & kExclusive) && ::ioctl(fd, TIOCEXCL) != 0)) ok = 0;
            }
            if (hold & kLockFile) {
                const int fd = ::open(lock_file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                char text[24];
                const int n = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(::getpid()));
                if (fd < 0 || ::write(fd, text, n) != n) ok = 0;
            }
            (void)!::write(ready[1], &ok, 1);
            char c;
            (void)!::read(release[0], &c, 1);  // until the test closes its end
            if (hold & kLockFile) ::unlink(lock_file.c_str());
            // The exclusive mode stays with the terminal while the test keeps it open.
            if (fd >= 0 && (hold & kExclusive)) ::ioctl(fd, TIOCNXCL);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = 0;
        const bool answered = ::read(ready[0], &ok, 1) == 1;
        ::close(ready[0]);
        if (!answered || !ok) {
            Stop();
            throw std::runtime_error("the other program could not hold " + device);
        }
    }
    ~OtherProgram() { Stop(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    long pid() const { return pid_; }
    // Kills it (SIGKILL) and waits for it: what it held is left as a killed program leaves
    // it (its lock file stays; the exclusive mode stays with a terminal that outlives it).
    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        Stop();
    }
    // Lets it end (its descriptors close, its lock file goes) and waits for it.
    void Stop() {
        if (release_ >= 0) ::close(release_);
        release_ = -1;
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

// The process id of a process that has ended (for a lock file left behind).
inline long EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

}  // namespace testing_support
