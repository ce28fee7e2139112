#pragma once
// The journal of a save written in place: the new content, written whole and synced in a
// folder of this user's own before the file itself is touched, and removed once the file
// holds it synced. A save cut off meanwhile (a kill, a power cut) leaves it behind; the next
// save of that file, or the program's next start, writes the file from it, so that the file
// ends with the old content or the new one whole. The folder is the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state), below it "kyt-saves": a folder no other user can
// make or take. Where the user has none, a save in place goes without a journal.
#include <sys/stat.h>

#include <string>
#include <string_view>

namespace whole_file {

// The user's own folder of journals, made when missing where make says so; "" where there is
// none (no home folder of the user's own, a folder of that name that is not the user's alone).
std::string JournalFolder(bool make);

// Writes the journal of the file (target, with its status st) that is to hold bytes; the
// journal's path, or "" where none could be written (errno set; ENOENT: no folder for it).
std::string WriteJournal(const std::string& target, const struct stat& st, std::string_view bytes);

// What a journal left for the file (target, st) holds: true with bytes set where there is a
// whole one for that very file. A journal of another file or a cut-off one is removed, and
// so are the parts of journals whose writing was cut off. Called under the file's lock.
bool JournalOf(const std::string& target, const struct stat& st, std::string& bytes, std::string& journal);

// Whether a journal was left for the file of status st (looked for, not read).
bool JournalLeft(const struct stat& st);

// Removes the journal at path and syncs its folder.
void RemoveJournal(const std::string& journal);

}  // namespace whole_file
