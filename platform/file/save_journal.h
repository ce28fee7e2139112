#pragma once
// The journal of a save written in place: the file's old content and the new one, written
// whole and synced in a folder of this user's own before the file itself is touched, and
// removed once the file holds the new content synced. A save cut off meanwhile (a kill, a
// power cut) leaves it behind; the next save of that file, or the program's next start,
// finishes that save, but only on the file as that save left it: the same file (its device,
// its number and, where the file system keeps one, its birth time; never its path's text)
// holding the old content nobody wrote since, or the new one written partly over it and not
// written since. Anything else (another user's save since, even one that put the very same
// bytes back; another file that got the number; a file an administrator cut short or copied
// back) keeps its content, and the journal goes: a save that was cut off never told its user
// "saved", one that cannot be told apart from another's is lost rather than written over it.
// Whether the file was written since is told by its stamp (Stamp), which the journal keeps
// as the save found the file and, while the save writes, as each of its writes left it.
// The folder is the user's state folder ($XDG_STATE_HOME, else ~/.local/state), below it
// "kyt-saves": a folder no other user can make or take. It is reached by the walk
// (resolved_path.h) and used only where no one but the user and the superuser could change
// where its path leads (no folder on the way that another user owns, or may write, sticky
// folders aside where the name passed is the user's or the superuser's), and the state
// folder, the folders below it and the journals' folder are the user's own, no link; the
// journals are then made, synced, renamed and removed in that folder, held, never by their
// path. A folder so judged is taken again by later saves while its path leads to that very
// folder (its device and number) and it is still the user's alone: only the user and the
// superuser could have changed its way since. Where the user has no such folder, a save in
// place goes without a journal.
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace whole_file {

// The user's own folder of journals, made when missing where make says so; "" where there is
// none (no home folder of the user's own, a folder of that name that is not the user's alone,
// a folder on the way that someone else could swap). For tests: the journals' functions hold
// the folder themselves.
std::string JournalFolder(bool make);

// A journal in the journals' folder, which it holds (folder, open for reading and syncing):
// made, synced, renamed and removed there by its name, never by its path.
struct JournalFile {
    JournalFile() = default;
    ~JournalFile();
    JournalFile(JournalFile&& other) noexcept;
    JournalFile& operator=(JournalFile&& other) noexcept;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    explicit operator bool() const { return fd >= 0; }
    // Removes the journal where its name still holds it, the folder synced where sync says so.
    void Remove(bool sync = true);

    std::string path;  // its text, for tests and messages; "" for none
    int folder = -1;
    int fd = -1;       // the journal, open for writing the record of the save's writes
    std::string name;  // in the folder
    struct stat st {};
};

// What tells that a file was written: its change time, which every write sets and no user
// can set back, beside its modification time and size.
struct Stamp {
    long long ctime_sec = 0, ctime_nsec = 0, mtime_sec = 0, mtime_nsec = 0, size = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp StampOf(const struct stat& st);

// Writes the journal of a save in place of the open file fd (its status st, its path target)
// from old_bytes to new_bytes, with the file's stamp as it is now (read, not yet written);
// the journal, or none (no path) where none could be written (errno set; ENOENT: no folder for
// it). The journal's name and the identity it records are st's device and number.
JournalFile WriteJournal(const std::string& target, int fd, const struct stat& st, std::string_view old_bytes,
                         std::string_view new_bytes);

// A journal read back.
struct Journal {
    JournalFile file;       // the journal itself
    std::string target;     // the file's path as the save named it (to find the file at a start)
    std::string old_bytes;  // the file's content before the save
    std::string new_bytes;  // the content the save writes
    Stamp left;             // the file's stamp as the save last left it (as it found it, before writing)
    // Whether left is the file's stamp after the save's last write: false where the save was
    // cut off in the middle of a write (which may have changed the stamp after left was
    // taken) or the system was started again since (the record of the writes is not synced).
    bool left_known = false;
};

// The journal left for the open file fd (status st): true with journal filled where there is a
// whole one of this format written for that very file. Any other under its name (another
// file's, one of an older format, one cut off while it was written) is removed, and so are the
// parts of the file's journals whose writing was cut off. Called under the file's lock.
bool JournalOf(int fd, const struct stat& st, Journal& journal);

// What a file holds against a save's old and new content.
enum class SaveLeft {
    Old,     // the old content: the save had not touched it yet, or wrote the same bytes
    Partly,  // the new content written partly over the old (see PartlyWritten)
    New,     // the new content whole
    Other,   // anything else: someone else's content, the save's is not to go over it
};
SaveLeft WhatSaveLeft(std::string_view old_bytes, std::string_view new_bytes, std::string_view now);

// Whether now is the new content written partly over the old, as a kill at any point of the
// write or a power cut leaves it: each byte the old or the new one at its offset (past the old
// end a zero too, where the file grew but the page was never written), the length the old
// one's or the new one's, or between the two where the file grows.
bool PartlyWritten(std::string_view old_bytes, std::string_view new_bytes, std::string_view now);

// Whether the save journal holds is to be completed on the file of status st holding now:
// the old content with the stamp the save left, so that nobody wrote it since (another's
// saves may have put the very same bytes back, an administrator a copy); the new content
// written partly over the old, unless the file is known to have been written since the
// save's last write.
bool ToComplete(const Journal& journal, const struct stat& st, std::string_view now);

// The record in a save's journal of how far it wrote the open file fd: before each write the
// file's stamp with "a write follows", after it the stamp the write left. Not synced (a kill
// leaves it in the system's cache; a power cut starts the system again, and then it is not
// trusted). Without a journal nothing is recorded.
class SaveProgress {
public:
    SaveProgress(int fd, const JournalFile& journal);
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;
    void Writing();  // a write of the file follows
    void Written();  // it is done
    // After the last write, before the file is synced: sees to it that the writes left the
    // file a stamp other than the one they found. A file system that keeps times only as fine
    // as the system clock's tick gives a write within the tick of the one before the same
    // stamp: the file is marked written again once the tick has passed. So a save cut off
    // before these writes never takes the file for one nobody wrote since.
    void SetApart();

private:
    void Record(bool writing);
    int fd_;
    int out_ = -1;  // the journal, open for the record (the journal's own descriptor)
    Stamp found_;   // the file's stamp before the first write
    Stamp last_;    // and after the last one
};

// Whether a journal was left for the file of status st (looked for, not read).
bool JournalLeft(const struct stat& st);

// A journal in the user's folder and the file it was written for.
struct LeftJournal {
    std::string path;    // the journal
    std::string target;  // the file's path as the save named it
    dev_t dev;           // the file's device and number
    ino_t ino;
};

// The journals in the user's folder (none where there is no folder). Removed on the way:
// journals of an older format or cut off while they were written, and the parts of journals
// no running save is writing.
std::vector<LeftJournal> LeftJournals();

// Removes the journal at path (as LeftJournals gave it) from the journals' folder, held, and
// syncs the folder.
void RemoveJournal(const std::string& journal);

// Tests only: the system's start this process takes itself to run in ("" the real one), so
// that a test can complete a journal as a start after a power cut does.
void SetBootForTest(const std::string& boot);

// Tests only: called with the part of a journal being written, once its content is written,
// before it is synced and put under its name; nullptr removes it.
void SetJournalPartHookForTest(void (*hook)(const std::string& part));

// Tests only: called as the journals' folder is opened a second time for its names to be read,
// before they are; nullptr removes it.
void SetJournalNamesReadHookForTest(void (*hook)());

}  // namespace whole_file
