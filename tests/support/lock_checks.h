#pragma once
// Checks around the lock of shared files (platform/file/locked_update.h): an update that
// appends a line, whether a file's lock is free, and the lock answers of a network
// folder, given to the platform in place of the lock call.
#include <string>

#include "platform/file/locked_update.h"

namespace testing_support {

// Appends a line to the file as it is now, under its lock.
whole_file::UpdateResult AppendLine(const std::string& path, const std::string& line);

// Whether no writer holds the lock of the file at path now.
bool LockFree(const std::string& path);

// A network folder's flock: a lock on the whole file, which an exclusive lock takes only
// through a descriptor open for writing (EBADF otherwise), as NFS and CIFS emulate it.
int NetworkFolderLock(int fd, int operation);

// The given lock call for the lifetime of this object, flock again afterwards.
class LockCallForTest {
public:
    explicit LockCallForTest(int (*call)(int fd, int operation));
    ~LockCallForTest();
    LockCallForTest(const LockCallForTest&) = delete;
    LockCallForTest& operator=(const LockCallForTest&) = delete;
};

}  // namespace testing_support
