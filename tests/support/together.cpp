#include "support/together.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "platform/file/lock_call.h"
#include "platform/file/locked_update.h"

namespace testing_support {

namespace {

// Blocks until the other end of the pipe is closed by every process holding it.
void WaitForClose(int fd) {
    char c;
    while (::read(fd, &c, 1) > 0) {
    }
}

int ExitCode(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::vector<int> RunTogether(int n, const std::function<int(int child)>& body) {
    int ready[2], go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) throw std::runtime_error("pipe");
    std::vector<pid_t> children;
    for (int i = 0; i < n; ++i) {
        const pid_t child = ::fork();
        if (child < 0) throw std::runtime_error("fork");
        if (child == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            const char c = 'r';
            if (::write(ready[1], &c, 1) != 1) ::_exit(98);
            ::close(ready[1]);
            WaitForClose(go[0]);
            // Each waits its turn for the lock however slow the others' synced saves are
            // on a busy machine: these tests are about what is kept, not how long a turn
            // takes (a lock held by another process is still given up on, later).
            whole_file::SetLockWaitForTest(std::chrono::seconds(60));
            int code = 99;
            try {
                code = body(i);
            } catch (...) {
            }
            ::_exit(code);
        }
        children.push_back(child);
    }
    ::close(ready[1]);
    ::close(go[0]);
    // Every child at the barrier, then all let go at once.
    char c;
    for (int i = 0; i < n && ::read(ready[0], &c, 1) == 1; ++i) {
    }
    ::close(ready[0]);
    ::close(go[1]);
    std::vector<int> codes;
    for (pid_t child : children) codes.push_back(ExitCode(child));
    return codes;
}

HeldLock::HeldLock(const std::string& path) { Hold(path, nullptr); }

HeldLock::HeldLock(const std::string& path, const Account& account) { Hold(path, &account); }

HeldLock::HeldLock(const std::string& path, const Account& account, int parts) { Hold(path, &account, parts); }

void HeldLock::Hold(const std::string& path, const Account* account, int parts) {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
    child_ = ::fork();
    if (child_ < 0) throw std::runtime_error("fork");
    if (child_ == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        // A writer's lock where the user may write the file, else a reader's.
        int fd = account && !Become(*account) ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        const bool writer = fd >= 0;
        if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const int kind = writer ? LOCK_EX : LOCK_SH;
        bool locked = fd >= 0;
        if (parts == 0) locked = locked && whole_file::FileLock(fd, kind) == 0;
        for (const int part : {whole_file::kWriters, whole_file::kContent, whole_file::kGate})
            if (parts & part) locked = locked && whole_file::FileLock(fd, kind | part) == 0;
        const char c = locked ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        WaitForClose(release[0]);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char c = 'n';
    held_ = ::read(ready[0], &c, 1) == 1 && c == 'y';
    ::close(ready[0]);
}

HeldLock::~HeldLock() {
    if (release_ >= 0) ::close(release_);
    if (child_ > 0) ExitCode(child_);
}

void* SharedMemory::Map(std::size_t size) {
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    mapped_.push_back({memory, size});
    return memory;
}

SharedMemory::~SharedMemory() {
    for (const auto& [memory, size] : mapped_) ::munmap(memory, size);
}

}  // namespace testing_support
