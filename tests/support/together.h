#pragma once
// Processes that act at the same moment, as two instances of a program saving together,
// and a lock held by another process, as an instance that does not finish its save.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "support/as_user.h"

namespace testing_support {

// Forks n children that wait until all of them are ready and then run body(child) at once;
// each ends with body's result as its exit code (99 when body throws). The exit codes in
// child order (-1 for a child that did not end normally). In the children the lock's wait
// is a minute, so that a busy machine never turns a turn in the queue into a refusal.
std::vector<int> RunTogether(int n, const std::function<int(int child)>& body);

// The lock of the file at path (platform/file/lock_call.h) held by another process for the
// lifetime of this object (made when missing): a writer's, or a reader's where that process
// may only read it.
// Objects in memory that forked processes share, unmapped when this object goes.
class SharedMemory {
public:
    SharedMemory() = default;
    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    // A new T there; nullptr where no memory could be had.
    template <class T>
    T* Make() {
        void* memory = Map(sizeof(T));
        return memory ? new (memory) T : nullptr;
    }

private:
    void* Map(std::size_t size);
    std::vector<std::pair<void*, std::size_t>> mapped_;
};

class HeldLock {
public:
    explicit HeldLock(const std::string& path);
    // Held by a process of account.
    HeldLock(const std::string& path, const Account& account);
    // Only these parts of it (lock_call.h: kWriters, kContent, kGate, or'ed), held by a process
    // of account: a writer's where it may write the file, else a reader's.
    HeldLock(const std::string& path, const Account& account, int parts);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool Held() const { return held_; }

private:
    void Hold(const std::string& path, const Account* account, int parts = 0);
    pid_t child_ = -1;
    int release_ = -1;  // closing it lets the holder end
    bool held_ = false;
};

}  // namespace testing_support
