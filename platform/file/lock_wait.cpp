#include "platform/file/lock_wait.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

#include "platform/file/lock_call.h"

namespace whole_file {

namespace {

constexpr std::chrono::milliseconds kLockWait{3000};
std::atomic<std::chrono::milliseconds::rep> lockWaitForTest{0};
std::atomic<std::chrono::milliseconds::rep> readMarginForTest{0};

// What one waiting sees of the saves in the way: the file's size and modification time, which a
// save changes as it writes (a save in place piece by piece) and only a user who may write the
// file (or its owner) can change. Not its change time: a rename, a change of rights or a second
// name sets it too, and a user who may only read the file could keep a wait going by renaming
// it back and forth in a folder that lets it.
struct Written {
    off_t size = 0;
    struct timespec mtime {};
    bool operator==(const Written& o) const {
        return size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

Written Look(int fd) {
    Written seen;
    struct stat st;
    if (::fstat(fd, &st) == 0) {
        seen.size = st.st_size;
        seen.mtime = st.st_mtim;
    }
    return seen;
}

}  // namespace

std::chrono::milliseconds LockWait() {
    const auto test = lockWaitForTest.load();
    return test > 0 ? std::chrono::milliseconds(test) : kLockWait;
}

std::chrono::milliseconds ReadBound(off_t size) {
    const auto test = readMarginForTest.load();
    const std::chrono::milliseconds margin = test > 0 ? std::chrono::milliseconds(test) : kReadMargin;
    const auto bytes = static_cast<unsigned long long>(std::max<off_t>(size, 0));
    return margin + std::chrono::milliseconds(bytes * 1000 / kSlowDisk);
}

void Pause::operator()() {
    static constexpr std::chrono::microseconds kLongest{2000};
    std::this_thread::sleep_for(next_);
    next_ = std::min(next_ * 2, kLongest);
}

LockFault TryLock(int fd, int operation, int& error) {
    while (LockCall(fd, operation | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return LockFault::Busy;
        error = errno;
        return LockFault::Unusable;
    }
    return LockFault::None;
}

LockFault TakeBy(int fd, int operation, Clock::time_point until, int& error) {
    Pause pause;
    LockFault f;
    while ((f = TryLock(fd, operation, error)) == LockFault::Busy && Clock::now() < until) pause();
    return f;
}

LockFault TryRead(int fd, int& error) {
    int gate_error = 0;
    const LockFault gate = TryLock(fd, LOCK_SH | kGate, gate_error);
    if (gate == LockFault::Busy) return gate;
    const LockFault content = TryLock(fd, LOCK_SH | kContent, error);
    if (gate == LockFault::None) LockCall(fd, LOCK_UN | kGate);
    return content;
}

LockFault WhileSavesGoOn(int fd, Waiter waiter, int& error, LockFault (*attempt)(int fd, int& error)) {
    LockFault f = attempt(fd, error);
    if (f != LockFault::Busy) return f;
    const std::chrono::milliseconds wait = LockWait();
    Written seen = Look(fd);
    const Clock::time_point start = Clock::now();
    Clock::time_point since = start;
    off_t largest = seen.size;
    Pause pause;
    while ((f = attempt(fd, error)) == LockFault::Busy) {
        const Written now = Look(fd);
        const Clock::time_point t = Clock::now();
        if (!(now == seen)) {
            seen = now;
            since = t;
        }
        largest = std::max(largest, now.size);
        // Only a writer can hold the gate: a save ahead waiting for readers, within its wait.
        const bool save_waits = HolderOf(fd, kGate) == Holder::Writer;
        if (t - since >= (save_waits ? 2 * wait : wait)) return LockFault::Busy;
        if (waiter == Waiter::Read && t - start >= ReadBound(largest)) return LockFault::Busy;
        pause();
    }
    return f;
}

void SetLockWaitForTest(std::chrono::milliseconds wait) { lockWaitForTest.store(wait.count()); }

void SetReadMarginForTest(std::chrono::milliseconds margin) { readMarginForTest.store(margin.count()); }

}  // namespace whole_file
