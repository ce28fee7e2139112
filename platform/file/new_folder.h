#pragma once
// A folder the user makes from a file dialog, in the folder the dialog shows. The dialog lists
// that folder by the text of its path; the folder is made only where that path still leads to
// the folder held when the listing began, walked as a save walks (links judged, resolved_path.h),
// and it is made in that held folder, never by the path's text: a folder swapped for a link or
// moved away meanwhile gets nothing, nor does the folder the link leads to.
#include <string>

#include "platform/file/resolved_path.h"

namespace whole_file {

// Walks the folder path as a write does and holds that folder itself (held.folder is it,
// held.st its status); held.result tells a refusal (ForeignLink naming the link, System), and a
// folder missing on the way is one (System, ENOENT, naming path).
void HoldFolder(const std::string& path, ResolvedPath& held);

struct NewFolder {
    enum class Refused {
        No,
        NoName,         // the name is empty
        Separator,      // it holds "/" (or a NUL, which would cut it short)
        DotName,        // "." or "..": names of folders there already
        Exists,         // something of that name is there (a file, a folder, a link)
        NotShown,       // the shown folder's path leads to another folder than the one held, or none
        Walk,           // the walk refused (result): another user's link on the way, a failing call
    };
    Refused refused = Refused::No;
    Result result;     // Walk: why; also a folder that could not be made (System, naming it)
    std::string path;  // the new folder's path, as the dialog shows its folder
};

// Makes the folder name in held (HoldFolder of shown, when the dialog began listing shown), as
// mkdir would (0777 under the process's mask or the folder's default access list), where shown
// still leads to that very folder through a walk that may follow its links.
NewFolder MakeNewFolder(const std::string& shown, const ResolvedPath& held, const std::string& name);

// The refusal as the user reads it, in German or English, naming the folder (or the link
// on the way): "" where the folder was made.
std::string NewFolderRefusal(const NewFolder& made, const std::string& shown, const std::string& name, bool german);

}  // namespace whole_file
