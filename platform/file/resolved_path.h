#pragma once
// A path walked once, name by name, from folders held open: each link on the way is judged
// where it lies, as the link it is (its owner, the folder's owner and mode, what it leads
// to, all read through what was opened, never looked up by name again), and the walk ends
// in the folder the last name lies in, held open. Whatever a save does after that (open the
// file, make and rename its copy, sync the folder, clean left copies, open a data set and
// its journals) it does relative to that folder: another user who swaps a folder on the way
// for a link meanwhile changes nothing the save reaches. A folder renamed away while it is
// held is still the folder that was judged.
//
// The rule for links: a link is followed where it belongs to this user or to the owner of
// the folder it lies in, or where no one but that folder's owner may write the folder; a
// folder counts as one others may write where its group may write it (even a group of its
// owner alone), all users may, it is sticky, or its access list lets another user or group
// write. Reads follow every link.
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/file/whole_file.h"

namespace whole_file {

// Whether links are judged (a write's walk) or all followed (a read's).
enum class Links { Judged, Followed };

class ResolvedPath {
public:
    ResolvedPath() = default;
    ~ResolvedPath();
    ResolvedPath(ResolvedPath&& other) noexcept;
    ResolvedPath& operator=(ResolvedPath&& other) noexcept;
    ResolvedPath(const ResolvedPath&) = delete;
    ResolvedPath& operator=(const ResolvedPath&) = delete;

    // None; ForeignLink naming the link; System (a loop of links, a folder that cannot be
    // searched, a failing call), naming the path.
    Result result;
    // The folder the last name lies in, open for use relative to it (O_PATH); -1 where the
    // walk failed or a folder on the way is missing (missing: ENOENT).
    int folder = -1;
    int missing = 0;
    // The last name in that folder; "" where the path ends at a folder (".", "dir/").
    std::string name;
    // The path reached, free of links, as text: for messages, journals and tests only.
    std::string path;
    // Whether the last name was there (and no link) as the walk found it, and its status then.
    bool exists = false;
    // The path names the last name with "/" after it: only a folder is meant (a name not there
    // cannot be made a file; one there that is no folder refuses the walk: ENOTDIR).
    bool slash = false;
    struct stat st {};
    // The last folder the walk passed through or ended in (links' folders too) that users other
    // than its owner may write (OthersMayWrite), as text; "" for none.
    std::string shared_folder;
    // The last folder the walk passed a name in (links' folders too) where a user other than
    // this one and the superuser could put something else under that name: a folder of such a
    // user, one its group or all users may write that is not sticky, or a sticky one where the
    // name is such a user's; "" for none: then no one else can change where the path leads.
    std::string swappable;

    // The text of another name in the same folder (a copy beside the file).
    std::string Beside(const std::string& other) const;
    // The folder's text.
    std::string FolderText() const;
};

// Walks path from the folder it starts in (the root or the current one). A ".." above the
// current folder leads to the folder that one lies in now: taken only where no user other than
// this one and the superuser could have moved it there (a move asks for the right to write both
// the folder left and the one reached: refused where each is another user's, or its group or
// all users may write it, sticky or not), else refused (OthersFolder, naming the folder
// reached).
void Resolve(const std::string& path, Links links, ResolvedPath& out);

// Walks path as a write does and makes every folder missing on it, the last name's too: each
// made by mkdirat in the folder the walk holds, with mode (0777: what the process's mask or the
// folder's default access list gives; 0700: the user's alone), then walked into and judged as
// any name is, so that a folder or link another program put there meanwhile is taken as it
// stands. A link that may not be followed refuses (ForeignLink, naming it) and nothing is made
// past it; a name on the way that is no folder refuses (System, ENOTDIR, naming it), as does a
// folder that cannot be made (naming it). out ends in the last folder, held (name ""; exists).
void MakeFolders(const std::string& path, mode_t mode, ResolvedPath& out);

// Tests only: called in MakeFolders with the held folder and the name just made there (or
// found made), before the walk enters it; nullptr removes it.
void SetFolderMadeHookForTest(void (*hook)(int folder, const char* name));

// Makes the new file name in the held folder, open for reading and writing, never through a link
// nor over a name already there (EEXIST); its descriptor, or -1 with errno. Its rights: where
// mode is given, that mode (as chmod gives it: entries of the folder's default access list stay,
// under its mask); else those of a file any program makes there (0666 under the mask or the
// folder's default access list). It is made the user's alone and given them through its
// descriptor: nobody who watches the folder and opens each new name has more right to it
// meanwhile than it has when done.
int CreateFileIn(int folder, const std::string& name, std::optional<mode_t> mode = std::nullopt);

// Removes name from the held folder where it is still the file (device and inode of) file:
// whatever another program put under the name meanwhile stays, also one exchanged into it at
// the last moment (RemoveMovedAside: the name is free for that moment). True where removed.
// Where a name must never be free, TakeOverIfStill takes it over.
bool RemoveIfStill(int folder, const std::string& name, const struct stat& file);

enum class TakeOver {
    Done,     // fresh lies under name; old is removed
    Other,    // nothing, or another file, lay under name: left there, fresh under its own name
    Refused,  // the exchange was refused (errno): all as it was
};

// Puts fresh (a file of the held folder) under name in place of the file old, in one step, and
// removes old (ReplaceIfStill): only where what lies there is old (device and inode; a regular
// file also not written since: its size and modification time); anything else another program
// put there meanwhile is left, or put back. On a file system without the exchange of names, the
// name is looked at just before fresh is renamed over it.
TakeOver TakeOverIfStill(int folder, const std::string& name, const struct stat& old, const std::string& fresh);

// Tests only: called with the held folder and a name at the last moment before RemoveIfStill
// removes it (once found to be still the file) or TakeOverIfStill exchanges it; nullptr removes
// it. A test puts another file there at that moment.
void SetBeforeNameTakenHookForTest(void (*hook)(int folder, const char* name));

// Whether users other than the folder's owner may put names into the folder (its status):
// its group may write it, all may, or it is sticky. Under an access list the group bits are
// its mask, which bounds every named entry.
bool OthersMayWrite(const struct stat& folder);

// Whether a user other than this one and the superuser could put something else under the
// name of status name in the folder (its status): the folder is such a user's, or its group or
// all users may write it and it is not sticky, or it is sticky and the name is such a user's.
bool OthersMaySwap(const struct stat& folder, const struct stat& name);

// Whether a user other than this one and the superuser may write the file or folder of status
// st, or give itself the right to: it is such a user's, or its group or all users may write it.
// Under an access list the group bits are its mask, which bounds every named entry.
bool OthersMayChange(const struct stat& st);

// Whether a link (its own status) in the folder (its status) may be followed by a write.
bool MayFollow(const struct stat& link, const struct stat& folder);

// The folder's descriptor for reading and syncing (a real one, O_RDONLY), opened from the held
// one: -1 with errno where the folder may not be read.
int OpenFolder(int folder);

// The name of the held folder through the system's view of this process's open files
// ("/proc/self/fd/<folder>"), for a library that opens by name: "" where that name does not
// lead to that very folder (no /proc).
std::string ThroughProc(int folder);

}  // namespace whole_file
