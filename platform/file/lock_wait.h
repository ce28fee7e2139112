#pragma once
// How long saves and reads wait for the locks of a file (lock_call.h). What keeps one waiting
// is what a save does to the file's content: its size and modification time. Which locks come
// and go is no progress, nor is a rename or a change of rights: readers and lock holders that
// do not write the file, however often they come and go or move the file, keep a save or a
// read out a few seconds at most. A read waits for a save
// that keeps writing only as long as a slow disk needs for the file (kReadMargin plus the
// file's size at kSlowDisk), so that a holder that keeps touching the file without saving
// cannot keep it waiting without end.
#include <sys/types.h>

#include <chrono>
#include <cstddef>

#include "platform/file/locked_update.h"

namespace whole_file {

using Clock = std::chrono::steady_clock;

// How long a holder that makes no progress keeps a save or a read waiting.
std::chrono::milliseconds LockWait();

// A read's bound: a margin for the save's journal and syncs, and the speed of a slow disk (a
// slow memory stick, a network folder over a slow line) at which the save writes the file.
inline constexpr std::chrono::seconds kReadMargin{10};
inline constexpr std::size_t kSlowDisk = std::size_t{1} << 20;  // bytes a second
std::chrono::milliseconds ReadBound(off_t size);

// The pauses between two tries of a lock: short at first (a save of a settings file holds it
// for a millisecond or two, and the next one in line should not idle longer), then longer.
class Pause {
public:
    void operator()();

private:
    std::chrono::microseconds next_{100};
};

// One try of the lock of fd (LOCK_EX or LOCK_SH with its part): Busy where another holder has
// it; any other answer (a file system without locks: ENOLCK, EOPNOTSUPP, ...) is a lock not to
// be had (Unusable, error set).
LockFault TryLock(int fd, int operation, int& error);

// Takes the lock of fd, polling so that the wait ends at until.
LockFault TakeBy(int fd, int operation, Clock::time_point until, int& error);

// One try of a reader: past the gate to a shared lock of the content, the gate let go at once.
// Where the file system gives no gate (its far range refused), the content alone.
LockFault TryRead(int fd, int& error);

// Who waits: a save for the writers' lock, or a reader for the content.
enum class Waiter { Save, Read };

// Tries attempt(error) (a lock of fd, LockFault as TryLock's) until no holder keeps it back.
// The wait counts from the last change a save made to the file: saves that keep writing keep
// it waiting; a holder that changes nothing for the wait makes it give up (Busy). A save
// ahead that holds the gate waits for readers within its own wait: one queued behind it
// allows for that twice over. A reader gives up past ReadBound of the file all the same.
LockFault WhileSavesGoOn(int fd, Waiter waiter, int& error, LockFault (*attempt)(int fd, int& error));

// Tests only: a read's margin instead of kReadMargin; zero restores it.
void SetReadMarginForTest(std::chrono::milliseconds margin);

}  // namespace whole_file
