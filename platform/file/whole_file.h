#pragma once
// Files written and read whole: workbooks, the INI file, the conductor exchange record and
// the conductor lists. A write goes into a copy beside the file, is synced, and is renamed
// over the file, so that a reader (this program or another) sees the old content or the new
// one, never half of it, and a failure leaves the old file as it was. A symbolic link is
// written through to the file it leads to, unless it lies in a folder other users may write
// and belongs neither to this user nor to the folder's owner; a target that is no regular
// file, or that may not be written, is refused. The file keeps who may read and write it:
// its owner, group, mode and access list; where another user saves it and the system does
// not let the file go back to its owner or group, they keep their rights through entries of
// their own in its access list, and a file system that cannot take that refuses the save. A
// new file takes what its folder gives new files (the process's mask or the folder's default
// access list). A write that was killed leaves its copy behind: the next write of that file,
// or RemoveStaleCopies, takes it away. Only copies this helper made are ever removed.
#include <cstddef>
#include <string>
#include <string_view>

namespace whole_file {

enum class Fault {
    None,
    NotRegular,   // the file (after its links) is a folder, a FIFO, a device, ...
    ForeignLink,  // a link in a folder others may write, of neither this user nor its owner
    ReadOnly,     // no write bit at all, or not writable by this user
    FolderRefuses,  // the file's folder does not let this user replace it
    RightsNotKept,  // the file's access list could not be given to its new content (error)
    TooLarge,     // reading: larger than the caller's limit
    Missing,      // reading: there is no such file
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

// The file a write of path replaces (path itself, or the file its links lead to), refused
// when it exists and is no regular file, may not be written, or lies in a folder that does
// not let this user replace it. A missing file is fine.
Result Target(const std::string& path);

// The longest name (in bytes) the folder takes ("" for the current folder).
std::size_t NameMax(const std::string& folder);

// The end of path's chain of links, as far as it may be followed (path itself for a file).
std::string LinkEnd(const std::string& path);

// Makes bytes the whole content of path, all or nothing (see above).
Result Write(const std::string& path, std::string_view bytes);

// Removes copies that interrupted writes of path left beside it (none for ""). A copy counts
// as one of ours only when its name carries this helper's check code for that file, it is a
// regular file with no other link, it belongs to this user, and no running write holds it.
void RemoveStaleCopies(const std::string& path);

// Reads the regular file at path whole into bytes; refused when it holds more than
// max_bytes (TooLarge), is no regular file (NotRegular, never blocking on a FIFO) or is
// missing (Missing).
Result Read(const std::string& path, std::size_t max_bytes, std::string& bytes);

// Writes all n bytes to fd, again after an interruption; false on a failure (errno set).
bool WriteAll(int fd, const void* data, std::size_t n);

// Tests only: called with the copy's path once it is written and synced, before the rename
// (a test stops a forked writer there, as a kill would). nullptr removes it.
void SetBeforeRenameHookForTest(void (*hook)(const std::string& copy));

}  // namespace whole_file
