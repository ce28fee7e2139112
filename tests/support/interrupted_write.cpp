/*
 * Stops a whole-file write in a forked child at the hook that runs before its rename. The hook
 * sends the copy's name through a pipe and then either exits at once or blocks reading a second
 * pipe until the parent closes its end of it. Start forks the child and reads the reported name;
 * KilledWrite uses the exit variant, and RunningWrite holds the waiting one until Release closes
 * the pipe or Kill ends the child.
 */
#include "support/interrupted_write.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

#include "platform/file/save_journal.h"
#include "platform/file/whole_file.h"

namespace testing_support {

namespace {

int gReport = -1;  // the child sends its copy's name here
int gWait = -1;    // and then waits for this to close, or ends at once when -1

// The name goes out length-prefixed: four bytes of size, then the name bytes. With no wait pipe
// the hook calls _exit, so the rename never runs and the copy stays.
void Report(const std::string& copy) {
    const uint32_t n = static_cast<uint32_t>(copy.size());
    whole_file::WriteAll(gReport, &n, sizeof n);
    whole_file::WriteAll(gReport, copy.data(), n);
    if (gWait < 0) _exit(0);
    char c;
    // Reads until end of file, which comes when the parent closes go; the hook then returns and
    // the write goes on to its rename.
    while (::read(gWait, &c, 1) > 0) {
    }
}

// Forks a writer that reports its copy and then stops (wait < 0) or waits; the copy's name.
std::string Start(const std::string& path, const std::string& content, bool wait, pid_t& child, int& go) {
    int report[2], hold[2];
    if (::pipe(report) != 0 || ::pipe(hold) != 0) throw std::runtime_error("pipe");
    child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        ::close(report[0]);
        ::close(hold[1]);
        gReport = report[1];
        gWait = wait ? hold[0] : -1;
        whole_file::SetBeforeRenameHookForTest(Report);
        whole_file::Write(path, content);
        // _exit ends the child without running the parent's static destructors or atexit handlers.
        _exit(0);
    }
    ::close(report[1]);
    ::close(hold[0]);
    go = hold[1];
    uint32_t n = 0;
    std::string copy;
    // A missing length leaves copy empty, as when the child fails before the hook runs; if the
    // name is cut short, the bytes read so far are kept.
    if (::read(report[0], &n, sizeof n) == sizeof n) {
        copy.resize(n);
        std::size_t got = 0;
        while (got < n) {
            const ssize_t k = ::read(report[0], copy.data() + got, n - got);
            if (k <= 0) break;
            got += static_cast<std::size_t>(k);
        }
    }
    ::close(report[0]);
    return copy;
}

}  // namespace

std::string KilledWrite(const std::string& path, const std::string& content) {
    pid_t child;
    int go;
    const std::string copy = Start(path, content, false, child, go);
    ::close(go);
    int status;
    ::waitpid(child, &status, 0);
    return copy;
}

RunningWrite::RunningWrite(const std::string& path, const std::string& content)
    : copy_(Start(path, content, true, child_, go_)) {}

void RunningWrite::Release() {
    // go is closed before waitpid, so a waiting child can finish; after the first call, later
    // calls do nothing.
    if (go_ >= 0) ::close(go_);
    go_ = -1;
    if (child_ > 0) {
        int status;
        ::waitpid(child_, &status, 0);
    }
    child_ = -1;
}

void RunningWrite::Kill() {
    // SIGKILL is sent before Release waits, so a child held in the hook never reaches its rename.
    if (child_ > 0) ::kill(child_, SIGKILL);
    Release();
}

RunningWrite::~RunningWrite() { Release(); }

std::string JournalOfRemovedFile(const std::string& path) {
    // The file is truncated so that a journal can be written from its descriptor; the file is then
    // unlinked, leaving a journal whose file is gone.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) throw std::runtime_error("open " + path);
    const std::string journal = whole_file::WriteJournal(path, fd, st, "", "cut off\n").path;
    ::close(fd);
    ::unlink(path.c_str());
    if (journal.empty()) throw std::runtime_error("no journal for " + path);
    return journal;
}

}  // namespace testing_support
