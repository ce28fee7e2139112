#pragma once
// The journal of a save written in place: the file's old content and the new one, written
// whole and synced in a folder of this user's own before the file itself is touched, and
// removed once the file holds the new content synced. A save cut off meanwhile (a kill, a
// power cut) leaves it behind; the next save of that file, or the program's next start,
// finishes that save, but only on the file as that save left it: the same file (its device,
// its number and, where the file system keeps one, its birth time; never its path's text)
// holding the old content, the new one written partly over it, or the new one. Anything else
// (another user's save since, another file that got the number, a file an administrator cut
// short) keeps its content, and the journal goes. The folder is the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state), below it "kyt-saves": a folder no other user can
// make or take. Where the user has none, a save in place goes without a journal.
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace whole_file {

// The user's own folder of journals, made when missing where make says so; "" where there is
// none (no home folder of the user's own, a folder of that name that is not the user's alone).
std::string JournalFolder(bool make);

// Writes the journal of a save in place of the open file fd (its status st, its path target)
// from old_bytes to new_bytes; the journal's path, or "" where none could be written (errno
// set; ENOENT: no folder for it). The journal's name and the identity it records are st's
// device and number.
std::string WriteJournal(const std::string& target, int fd, const struct stat& st, std::string_view old_bytes,
                         std::string_view new_bytes);

// A journal read back.
struct Journal {
    std::string path;       // the journal itself
    std::string target;     // the file's path as the save named it (to find the file at a start)
    std::string old_bytes;  // the file's content before the save
    std::string new_bytes;  // the content the save writes
};

// The journal left for the open file fd (status st): true with journal filled where there is a
// whole one of this format written for that very file. Any other under its name (another
// file's, one of an older format, one cut off while it was written) is removed, and so are the
// parts of the file's journals whose writing was cut off. Called under the file's lock.
bool JournalOf(int fd, const struct stat& st, Journal& journal);

// What a file holds against a save's old and new content.
enum class SaveLeft {
    Old,     // the old content: the save had not touched it yet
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

// Removes the journal at path and syncs its folder.
void RemoveJournal(const std::string& journal);

}  // namespace whole_file
