#pragma once
// The one call that takes, tries or gives back the lock on a file: a lock of the open file
// (an open-file-description lock over the whole file), so that it belongs to the descriptor
// that took it, whichever thread or forked child uses it. An exclusive lock wants a
// descriptor open for writing: only a user who may write the file can hold it. A shared one
// (a reader's) keeps exclusive ones out while it is held. File systems answer it differently:
// a network folder without a lock service has no lock at all (ENOLCK, EOPNOTSUPP, ...);
// tests give it those answers here.
namespace whole_file {

// What part of the file a lock takes: the whole file (as other programs lock it), the first
// byte only (the writers' lock, which keeps writers apart and readers out of nothing), the
// content after it (held by a write in place while it changes the file, and by readers while
// they read), or the gate beyond the content (a write in place holds it from before it waits
// for the content until it is done; readers pass it on their way to the content, so that a
// write waiting for its turn keeps new readers back). The content reaches far past the end of
// any file; the gate lies after it, where no file reaches.
constexpr int kWriters = 0x100;
constexpr int kContent = 0x200;
constexpr int kGate = 0x400;

// operation as flock's: LOCK_EX or LOCK_SH, with LOCK_NB (never waits: EWOULDBLOCK where
// another descriptor holds a lock in the way), or LOCK_UN; with kWriters, kContent or kGate
// for that part of the file. 0, or -1 with errno set.
int LockCall(int fd, int operation);

// Who holds a lock on a part of the file (kWriters, kContent or kGate) other than through fd.
enum class Holder {
    Nobody,
    Readers,  // shared locks only
    Writer,   // an exclusive lock
    Unknown,  // the system cannot say (a test's stand-in for the lock, a failing call)
};
Holder HolderOf(int fd, int part);

// Whether only readers' locks (shared ones) keep operation's lock (LOCK_EX, with kWriters,
// kContent or kGate) from fd now: false where a writer's lock is among them, where nothing is
// in the way, or where the system cannot say.
bool OnlyReadersInTheWay(int fd, int operation);

// The lock itself, without a test's stand-in (for a test's stand-in to call).
int FileLock(int fd, int operation);

// Tests only: the call that stands for the lock from now on; nullptr restores it.
void SetLockCallForTest(int (*call)(int fd, int operation));

}  // namespace whole_file
