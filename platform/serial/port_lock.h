#pragma once
// Keeping a serial port to one program: the lock file that serial programs on Linux
// share for a device ("LCK..ttyS0" in /var/lock, holding the owner's process id as ten
// characters and a line end), and finding the program that holds a device when it is
// in use. A lock folder that is missing or closed to this user keeps no lock: the
// port then works without one. Lock files are never waited on: only a regular file is
// looked into, never through a link, and without blocking. The lock folder's path is walked
// once, as a save walks it (another user's link in a folder others may write is not
// followed: no lock then), and the lock file is made, looked at and removed in the folder
// held, never by its path.
#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <string>

namespace serial {

// A program that holds a port: its process id and its name (/proc/<pid>/comm); pid 0
// and an empty name when the port is in use but by whom cannot be seen.
struct PortHolder {
    long pid = 0;
    std::string name;
    std::string lockFile;  // the lock file that told it, if one did
    // The lock file exists but this user may not read it: its program cannot be named,
    // and whether it still lives cannot be seen. Its owner (user name, or the number of a
    // user without one) and when it was last written tell a lock an ended program left
    // from a live one's.
    bool lockUnreadable = false;
    std::string lockOwner;
    std::time_t lockWritten = 0;
    // The terminal is in exclusive mode, yet no program was found that has it open (nor
    // a lock file of a live one): a program killed while it held the port left it so on
    // a terminal that outlived it. Reconnecting the device ends it.
    bool exclusiveWithoutProgram = false;
};

// The folder of the lock files: $KYT_LOCK_DIR when set and not empty, else /var/lock,
// else /run/lock; "" when none of them is a folder.
std::string LockDirectory();
// The lock file's name for a device: "LCK.." and the device's path below /dev with "/"
// as "_" ("/dev/ttyS0" -> "LCK..ttyS0", "/dev/pts/3" -> "LCK..pts_3"), or its last part
// for a device outside /dev. Links are followed first, so that every name of a device
// shares one lock.
std::string LockFileName(const std::string& device);

// The name of a running process ("" when it cannot be read).
std::string ProgramName(long pid);
// A user's name, or the number of a user who has none.
std::string UserName(uid_t uid);
// Another process of this system that has the device open, as far as this user may see.
bool FindHolder(const std::string& device, PortHolder& holder);

// Called with the lock file's path just before a stale lock is taken over (nullptr: none),
// so that a test can let another program take it away at that moment.
void SetBeforeRemovingStaleLockHookForTest(void (*hook)(const std::string& file));

class PortLock {
public:
    PortLock() = default;
    ~PortLock() { Release(); }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Takes the device's lock for this process. False only when a live process holds
    // it (holder says which; a fresh lock file that names no process, perhaps being
    // written this moment, and a lock file this user cannot read are taken as held by an
    // unknown one; the latter is never removed). A stale lock (its process id names no
    // live process, or this process though none of its locks wrote it, or it names none
    // and is older than a few seconds or dated ahead of now) and anything in its place
    // that is no regular file are removed and the lock taken; where this user may not
    // remove them the port is used without a lock and Note() says why. Where its own lock
    // cannot be written whole (a full disk), nothing of it is left, a stale lock stays as it
    // was, and the port is used without a lock, Note() saying why.
    bool Acquire(const std::string& device, PortHolder& holder);
    // Removes the lock file if it is still the one this process wrote, also where another
    // program's exchange of names gave it another name in the lock folder.
    void Release();
    // The lock file taken, or "" when none is held.
    const std::string& File() const { return file_; }
    // Why the last Acquire took no lock although a lock folder was there to take it in
    // ("" when it took one, or the folder is missing or closed to this user).
    const std::string& Note() const { return note_; }

private:
    // Keeps the lock file made (file, name and st) in the lock folder held, which it takes over.
    void Hold(const std::string& file, const std::string& name, int& folder, const struct stat& st);

    std::string file_;
    std::string name_;  // in the lock folder, held (folder_) from Acquire to Release
    int folder_ = -1;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    std::string note_;
};

}  // namespace serial
