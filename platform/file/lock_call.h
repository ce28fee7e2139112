#pragma once
// The one call that takes or tries a file lock (flock), for the lock of a shared file's
// update and for the copies of whole-file writes. File systems answer it differently: a
// network folder emulates it as a lock on the whole file, which wants a descriptor open for
// writing (EBADF otherwise), or may have no lock at all (ENOLCK, EOPNOTSUPP, ...); tests give
// it those answers here.
namespace whole_file {

// flock(fd, operation), or the call a test put in its place; errno as flock sets it.
int LockCall(int fd, int operation);

// Tests only: the call that stands for flock from now on; nullptr restores flock.
void SetLockCallForTest(int (*call)(int fd, int operation));

}  // namespace whole_file
