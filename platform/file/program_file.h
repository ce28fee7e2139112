#pragma once
// A program file to start, judged where it lies: its path walked as a save's is (links judged,
// resolved_path.h), the file opened in the folder the walk holds, never through a link, and
// judged by what that descriptor is. Starting that descriptor starts the very file judged.
#include <string>
#include <vector>

#include "platform/file/whole_file.h"

namespace whole_file {

// The program file at path, open for starting only (O_PATH, close-on-exec): its descriptor,
// or -1 with why: ForeignLink (naming the link), System (missing: ENOENT; not executable:
// EACCES; a failing call), NotRegular (naming it). For the superuser also OthersFolder (naming
// a folder on the way another user could put another file into under a name passed there)
// and OthersFile (the file another user owns or may write: its group or all users may, which
// under an access list is its mask, the bound of every named entry). A script the superuser
// would start has its "#!" interpreter judged the same way, one level only: OthersInterpreter
// where another user could have chosen it, ScriptInterpreter where it is a script itself
// (both naming the interpreter; a link on its way is ForeignLink, naming the link).
int OpenProgram(const std::string& path, Result& why);

// The search path (PATH's value) a program the superuser starts gets: only the folders that
// pass the rule for a program file (named by their full path, reached through no folder another
// user could swap, the superuser's own, written by no one else), in their order; the others
// are dropped. For an ordinary user path as it is.
std::string SearchPathFor(const std::string& path);

// The folders of a search path, in their order ("" for an empty one: the working folder).
std::vector<std::string> FoldersOf(const std::string& path);

// Whether why tells a start refused because someone else could have chosen the program or
// what runs it.
bool ChosenByAnother(const Result& why);

}  // namespace whole_file
