#include "platform/file/lock_call.h"

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

std::atomic<int (*)(int, int)> lockCallForTest{nullptr};

// Where the gate lies: past the content, which a bounded range must leave room for; far past
// the end of any file a program of ours writes.
constexpr off_t kGateAt = off_t{1} << 62;

// The part of the file operation's lock takes.
struct flock Part(int operation) {
    struct flock lock {};
    lock.l_whence = SEEK_SET;
    if (operation & kWriters) {
        lock.l_start = 0;
        lock.l_len = 1;
    } else if (operation & kContent) {
        lock.l_start = 1;
        lock.l_len = kGateAt - 1;
    } else if (operation & kGate) {
        lock.l_start = kGateAt;
        lock.l_len = 1;
    }  // else the whole file: from 0, length 0 (to the end, however the file grows)
    return lock;
}

}  // namespace

int FileLock(int fd, int operation) {
    struct flock lock = Part(operation);
    const int kind = operation & ~(LOCK_NB | kWriters | kContent | kGate);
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

Holder HolderOf(int fd, int part) {
    if (lockCallForTest.load()) return Holder::Unknown;
    // A reader's lock in the way of a reader's is a writer's; then one in the way of a writer's.
    struct flock shared = Part(part);
    shared.l_type = F_RDLCK;
    if (::fcntl(fd, F_OFD_GETLK, &shared) != 0) return Holder::Unknown;
    if (shared.l_type != F_UNLCK) return Holder::Writer;
    struct flock exclusive = Part(part);
    exclusive.l_type = F_WRLCK;
    if (::fcntl(fd, F_OFD_GETLK, &exclusive) != 0) return Holder::Unknown;
    return exclusive.l_type == F_UNLCK ? Holder::Nobody : Holder::Readers;
}

bool OnlyReadersInTheWay(int fd, int operation) { return HolderOf(fd, operation) == Holder::Readers; }

void SetLockCallForTest(int (*call)(int fd, int operation)) { lockCallForTest.store(call); }

}  // namespace whole_file
