/*
 * Test helpers around the platform's whole-file lock. AppendLine rewrites a file through
 * whole_file::Update, LockFree probes the lock from a fresh descriptor, and NetworkFolderLock with
 * LockCallForTest stands in for the platform's lock call.
 */
#include "support/lock_checks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file/lock_call.h"

namespace testing_support {

whole_file::UpdateResult AppendLine(const std::string& path, const std::string& line) {
    // The file as the update read it, under its lock (a missing file reads as empty).
    return whole_file::Update(path, 1 << 20, [&](const whole_file::Result&, std::string& content) {
        content += line + "\n";
        return true;
    });
}

bool LockFree(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A non-blocking shared lock succeeds unless some other descriptor holds the lock exclusively;
    // closing fd drops the probe's own lock.
    const bool free = whole_file::FileLock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

int NetworkFolderLock(int fd, int operation) {
    // O_ACCMODE isolates the access mode, so LOCK_EX on an O_RDONLY descriptor fails with EBADF,
    // while shared locks and unlocks pass straight through.
    if ((operation & LOCK_EX) && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return whole_file::FileLock(fd, operation);
}

LockCallForTest::LockCallForTest(int (*call)(int fd, int operation)) { whole_file::SetLockCallForTest(call); }

LockCallForTest::~LockCallForTest() { whole_file::SetLockCallForTest(nullptr); }

}  // namespace testing_support
