#include "platform/file/lock_call.h"

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

std::atomic<int (*)(int, int)> lockCallForTest{nullptr};

}  // namespace

int FileLock(int fd, int operation) {
    struct flock lock {};
    lock.l_whence = SEEK_SET;  // length 0: to the end, however the file grows
    lock.l_start = (operation & kContent) ? 1 : 0;
    lock.l_len = (operation & kWriters) ? 1 : 0;
    const int kind = operation & ~(LOCK_NB | kWriters | kContent);
    lock.l_type = kind == LOCK_UN ? F_UNLCK : kind == LOCK_SH ? F_RDLCK : F_WRLCK;
    const int command = (operation & LOCK_NB) || kind == LOCK_UN ? F_OFD_SETLK : F_OFD_SETLKW;
    if (::fcntl(fd, command, &lock) == 0) return 0;
    if (errno == EAGAIN || errno == EACCES) errno = EWOULDBLOCK;  // held by another descriptor
    return -1;
}

int LockCall(int fd, int operation) {
    if (auto call = lockCallForTest.load()) return call(fd, operation);
    return FileLock(fd, operation);
}

void SetLockCallForTest(int (*call)(int fd, int operation)) { lockCallForTest.store(call); }

}  // namespace whole_file
