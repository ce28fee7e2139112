#pragma once
// Qt's own settings file (QtProject.conf: the file dialogs' state, which Qt writes by its path
// at every close of one) goes into the user's configuration folder only where that folder is
// the user's own, held by the walk (platform/file/own_folder.h): Qt is given the held folder
// as /proc/self/fd/<n>, so that nothing swapped on the way later changes where it writes, and
// no one else can put a link under the file's name there. Where no such folder can be had (or
// without /proc), Qt is given a place where no file can be made: it keeps nothing.
#include <string>

namespace qtview {

// Sets Qt's user settings to the configuration folder ($XDG_CONFIG_HOME where absolute, made
// when missing; else ~/.config, made when missing), held for the rest of the program; a later
// call holds it anew. Called once at the start, before any dialog. The folder's text, or ""
// where Qt keeps nothing.
std::string KeepQtSettingsInOwnFolder();

}  // namespace qtview
