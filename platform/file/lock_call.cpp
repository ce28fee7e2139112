#include "platform/file/lock_call.h"

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

std::atomic<int (*)(int, int)> lockCallForTest{nullptr};

// The part of the file operation's lock takes.
struct flock Part(int operation) {
    struct flock lock {};
    lock.l_whence = SEEK_SET;  // length 0: to the end, however the file grows
    lock.l_start = (operation & kContent) ? 1 : 0;
    lock.l_len = (operation & kWriters) ? 1 : 0;
    return lock;
}

}  // namespace

int FileLock(int fd, int operation) {
    struct flock lock = Part(operation);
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

bool OnlyReadersInTheWay(int fd, int operation) {
    if (lockCallForTest.load()) return false;
    // A reader's lock in the way of a reader's is a writer's; then one in the way of a writer's.
    struct flock shared = Part(operation);
    shared.l_type = F_RDLCK;
    if (::fcntl(fd, F_OFD_GETLK, &shared) != 0 || shared.l_type != F_UNLCK) return false;
    struct flock exclusive = Part(operation);
    exclusive.l_type = F_WRLCK;
    return ::fcntl(fd, F_OFD_GETLK, &exclusive) == 0 && exclusive.l_type == F_RDLCK;
}

void SetLockCallForTest(int (*call)(int fd, int operation)) { lockCallForTest.store(call); }

}  // namespace whole_file
