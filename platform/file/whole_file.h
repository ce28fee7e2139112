#pragma once
// Files written and read whole: workbooks, the INI file, the conductor exchange record and
// the conductor lists. A write walks its path once, from folders held open (resolved_path.h),
// and does all that follows in the folder it walked to, never looking the path up again.
// A write of an existing file first takes the lock on the file itself
// (lock_call.h), which every user who may write the file can take and nobody else can hold,
// and checks that the file's name still leads to the file it locked. Then, where this user
// may replace the file in its folder and a new file can have the old one's owner, group,
// mode and access list, the new content goes into a copy beside the file, which gets all of
// those, is synced, locked, and put in the file's place: a reader sees the old content or the
// new one, never half of it, and a failure leaves the old file as it was. The copy takes the
// name only where the name still holds the file locked (replace_if_still.h): another file put
// under it meanwhile (another program's save renamed over it, another user's file exchanged
// into its name) keeps it, and the save is refused (NotTheFileRead; a plain Write, which read
// nothing, walks the path again and writes what it leads to then). Elsewhere (another
// user's file, a group the user cannot give, a folder the user may not write, as an
// administrator's data folder, a file of more than one name) the file is written in place,
// so that its owner, group, mode, access list and identity stay exactly as they were: the
// old and the new content are first written whole to a journal of the user's own
// (save_journal.h), from which the next save or start completes a save that was cut off,
// only on the file as that save left it and nobody wrote since; a write that fails puts the
// old content back. While it changes the file, readers wait for it (Read): none reads half of
// it. Saves and reads wait for what a save does to the file's content, never for locks that
// come and go nor for renames (lock_wait.h). A new file is made from a copy too and takes what
// its folder gives new files (the process's mask or the folder's default access list); two
// programs making it at once do not overwrite each other (on a file system that gives no second
// names the copy is renamed into the name, and the later one stays). A symbolic link, at any
// hop of a chain and among the folders on the way, is written through only where it belongs to
// this user or to the owner of the folder it lies in, or where only that folder's owner may
// write the folder; a folder counts as one other users may write where its group may write it
// (even a group of its owner alone), all users may, it is sticky, or its access list lets
// another user or group write. Any other link refuses the write (Fault::ForeignLink, naming
// the link), and the link and the file it leads to stay as they were; the superuser's writes
// are no exception. Reads follow every link. A target that is no regular file, or that may not
// be written, is refused. Only copies and journals this helper made are ever removed.
#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace whole_file {

enum class Fault {
    None,
    NotRegular,   // the file (after its links) is a folder, a FIFO, a device, ...
    ForeignLink,  // a link in a folder others may write, of neither this user nor the folder's owner
    ReadOnly,     // no write bit at all, or not writable by this user
    Busy,         // another program saving the file held its lock for longer than the wait
                  // (reading: a save in place held the content that long without progress)
    InUse,        // only readers held the file (no writer) for longer than the wait
    TooLarge,     // reading: larger than the caller's limit
    Missing,      // reading: there is no such file
    NotTheFileRead,  // writing back a file read (read_back.h, an update): its path leads to another file now
    Moved,        // reading back what a save wrote: another program gave that file another name since
                  // (target: that name's path)
    OthersFile,   // a program file the superuser would start that another user owns or may write
    OthersFolder,  // a folder another user may change, where a name passed there must be no one else's choice
    OthersInterpreter,  // the interpreter of a script the superuser would start: another user's choice (file or folder)
    ScriptInterpreter,  // the interpreter of a script the superuser would start is a script itself
    System,       // a system call failed; the error number is in Result::error
};

struct Result {
    Fault fault = Fault::None;
    int error = 0;       // errno of a System fault
    std::string target;  // the file meant: the end of the path's chain of links (or the ForeignLink)
    explicit operator bool() const { return fault == Fault::None; }
    // The reason in English ("not a regular file", "read-only", the system's text).
    std::string Text() const;
};

// The file a write of path writes (path itself, or the file its links lead to), refused when
// it exists and is no regular file or may not be written. A missing file is fine.
Result Target(const std::string& path);

// The name, free of links, of the file a write of path reaches (every link on its way followed
// as a write follows it), in target; refused as a write is (ForeignLink, naming the link)
// where a link may not be followed. For messages and tests: a write walks the path itself.
Result LinkFree(const std::string& path);

// Makes bytes the whole content of path, all or nothing (see above).
Result Write(const std::string& path, std::string_view bytes);

// Write, for a content made only once the file is known to be fit for it: the path is walked
// and the file examined as Target does, a refusal returned before make is asked; then make
// gives the content (a view that stays valid until WriteMade returns), and the write goes on
// from that walk: one walk judges the file and writes it, not one to judge it and another to
// write it. Nothing is locked while make runs. What make throws passes through, and nothing is
// written then.
Result WriteMade(const std::string& path, const std::function<std::string_view()>& make);

// Removes copies that interrupted writes of path left beside it (none for ""), and completes
// a save of it in place that was cut off. A copy counts as one of ours only when its name
// carries this helper's check code for that file, it is a regular file with no other link, it
// belongs to this user, and no running write holds it.
void RemoveStaleCopies(const std::string& path);

// At a start: completes the saves in place cut off that this user's journals hold, where the
// file is still the one the journal was written for, holds what that save left and was not
// written since, and removes every other journal (its file gone, another file in its place,
// written since, even back to the very same bytes).
void RemoveStaleJournals();

// Reads the regular file at path whole into bytes; refused when it holds more than
// max_bytes (TooLarge), is no regular file (NotRegular, never blocking on a FIFO) or is
// missing (Missing). A save in place running meanwhile is waited for as long as it makes
// progress, and a save in place waiting for its turn goes first; one that holds the file
// without progress for a few seconds, or longer than a slow disk needs for the file, makes the
// read fail (Busy): a read never gives half a save. Only where the file system gives no lock at all is the file read as it stands.
Result Read(const std::string& path, std::size_t max_bytes, std::string& bytes);

// Reads the first max_bytes of the regular file at path (all of a shorter one), as Read does
// otherwise: a longer file is no fault.
Result ReadStart(const std::string& path, std::size_t max_bytes, std::string& bytes);

// Reads as Read does, but never waits: where a save holds the file's content or waits for its
// turn, Busy at once (for a look that may do without the file, as before a save that reads it
// under its own lock anyway).
Result ReadNow(const std::string& path, std::size_t max_bytes, std::string& bytes);

// Writes all n bytes to fd, again after an interruption; false on a failure (errno set).
bool WriteAll(int fd, const void* data, std::size_t n);

// Syncs a folder, so that a name made, renamed or removed in it lasts.
void SyncFolder(const std::string& folder);

// The steps of a save, for tests that stop a writer where a kill would.
enum class Step {
    Walked,          // the path is walked and its last folder held; the file not opened yet
                     // (also each Target, whose walk is a write's)
    Locked,          // the file's lock is had on the file the name leads to, nothing read yet
    Copying,         // a copy is about to be made beside the file
    CopyWritten,     // a copy is written and synced, before it is renamed over the file
    FolderSyncing,   // the copy has the file's name, the folder is about to be synced
    JournalWritten,  // in place: the journal is written and synced, the file not yet touched
    HalfWritten,     // in place: the first half of the new content is in the file
    InPlaceWritten,  // in place: the file holds the new content synced, the journal not removed
    DataSetOpening,  // a data set's folder is held, the database engine not yet opened on it
    ReadWalked,      // a file read to be written back (read_back.h): its path walked, the file
                     // not opened yet
};

// Tells the tests' hook that a step is reached (for the data sets, whose steps the database
// layer takes).
void Reached(Step step, const std::string& path);

// Tests only: called at each step with the copy's or journal's path (the file's at the other
// steps). nullptr removes it.
void SetStepHookForTest(void (*hook)(Step step, const std::string& path));

// Tests only: called with the copy's path once it is written and synced, before the rename.
void SetBeforeRenameHookForTest(void (*hook)(const std::string& copy));

// Tests only: the write in place of the second half of the content fails with error (a full
// disk, an I/O error); 0 lets it go through again.
void SetInPlaceFailureForTest(int error);

// Tests only: making room in the file for a longer content in place fails with error (a full
// disk: ENOSPC); 0 lets it go through again.
void SetRoomFailureForTest(int error);

// Tests only: a write in place goes in pieces of piece bytes, each followed by pause (a slow
// disk that makes progress all the while); a piece of 0 restores the usual writes.
void SetSlowWriteForTest(std::size_t piece, std::chrono::milliseconds pause);

// Tests only: a write in place goes in its usual pieces, each followed by the time a disk that
// writes bytes_per_second needs for it (a slow disk, whose writes the system holds back once
// its cache is full); 0 restores the usual writes.
void SetSlowDiskForTest(std::size_t bytes_per_second);

// Tests only: putting the copy under the file's name fails: as a second name (a new file) with
// link_error (a file system without second names: EPERM, EOPNOTSUPP; a failing disk: EIO), by
// a rename or over the file with rename_error; 0 lets each go through again.
void SetPlacementFailureForTest(int link_error, int rename_error);

// Tests only: making the copy beside the file fails with error (a folder that refuses new
// files: EACCES, EPERM); 0 makes copies again.
void SetCopyFailureForTest(int error);

// Tests only: giving a copy the file's access list clears these mode bits (as the system does
// to the set-group bit where the user is not in the file's group); 0 clears none.
void SetModeDropForTest(mode_t bits);

}  // namespace whole_file
