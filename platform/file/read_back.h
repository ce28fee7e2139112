#pragma once
// A file read to be written back (a workbook a batch fills) is written back only into the file
// that was read. The read walks the path as any read does, every link followed, and holds what
// it found: the folder the file lies in and the file itself, open (no lock is kept), so that
// their identities (device and inode) stay theirs until the write. The write walks the path as
// any write does, its links judged, and writes only where that walk reaches the very file read,
// in the folder it was read from; anywhere else (the path swapped meanwhile to lead to another
// file, the file replaced by another program) it refuses (NotTheFileRead, naming the path), and
// where the file is gone it makes none (System, ENOENT), before the new content is made. A copy
// takes the name only where the name still holds the file read when it does (whole_file.h):
// another file put there after the walk (another user's exchange of two names, another
// program's save) keeps it, and the write is refused as well. A write that put a new file in
// the old one's place (a copy put over it) holds that one from then on.
#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file/held_file.h"
#include "platform/file/resolved_path.h"
#include "platform/file/whole_file.h"

namespace whole_file {

class ReadBack {
public:
    ReadBack() = default;
    ~ReadBack();
    ReadBack(ReadBack&& other) noexcept;
    ReadBack& operator=(ReadBack&& other) noexcept;
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;

    // Reads path whole, as Read does (a save in place waited for, none past max_bytes, only a
    // regular file, never blocking), and holds the file read in place of any held before.
    Result Read(const std::string& path, std::size_t max_bytes, std::string& bytes);

    // Writes as WriteMade does, into the file read alone (see above): make is asked only for it.
    Result Write(const std::string& path, const std::function<std::string_view()>& make);

    // Lets go of the file held: a later write is refused.
    void Release();

private:
    ResolvedPath where_;  // the read's walk: the folder the file was read from, held
    int file_ = -1;       // the file read (or written since), held open
    FileRead read_;       // their identities
};

}  // namespace whole_file
