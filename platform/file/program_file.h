#pragma once
// A program file to start, judged where it lies: its path walked as a save's is (links judged,
// resolved_path.h), the file opened in the folder the walk holds, never through a link, and
// judged by what that descriptor is. Starting that descriptor starts the very file judged.
#include <string>

#include "platform/file/whole_file.h"

namespace whole_file {

// The program file at path, open for starting only (O_PATH, close-on-exec): its descriptor,
// or -1 with why: ForeignLink (naming the link), System (missing: ENOENT; not executable:
// EACCES; a failing call), NotRegular (naming it). For the superuser also OthersFolder (naming
// a folder on the way another user could put another file into under a name passed there)
// and OthersFile (the file another user owns or may write: its group or all users may, which
// under an access list is its mask, the bound of every named entry).
int OpenProgram(const std::string& path, Result& why);

// Whether why tells a start refused because someone else could have chosen the program.
bool ChosenByAnother(const Result& why);

}  // namespace whole_file
