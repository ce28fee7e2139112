#include "platform/file/lock_call.h"

#include <sys/file.h>

#include <atomic>

namespace whole_file {

namespace {

std::atomic<int (*)(int, int)> lockCallForTest{nullptr};

}  // namespace

int LockCall(int fd, int operation) {
    if (auto call = lockCallForTest.load()) return call(fd, operation);
    return ::flock(fd, operation);
}

void SetLockCallForTest(int (*call)(int fd, int operation)) { lockCallForTest.store(call); }

}  // namespace whole_file
