#pragma once
// Files a user may read but not write, each with the reason a write of it is refused, and
// files a user may write but not replace, which a save writes in place. The superuser is
// bound only by a file without any write bit (which the writer honours as a read-only
// attribute); an ordinary user also by another user's file. A folder the user may not write,
// another user's folder (an administrator's data folder among them), and a sticky folder,
// where only a file's owner may replace it, do not let the user replace a file the user may
// write: it is written in place.
#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/file/whole_file.h"

namespace testing_support {

struct ReadOnlyPlace {
    const char* name;
    mode_t folder_mode;
    bool anothers_folder;  // else the user's
    mode_t file_mode;
    bool anothers_file;       // else the user's (another user's is of the user's group)
    whole_file::Fault fault;  // ReadOnly; None where the file is written in place
    int error;
    const char* en;  // the reason as the writer gives it ("{folder}" for the file's folder)
    const char* de;  // and in German, as the programs tell it
    // The reason for the file at that place, in English or German.
    std::string Reason(const std::string& file, bool german) const;
};

// The same for the places where the file is written in place (fault None, no reason).
void InEveryPlaceWrittenInPlace(const std::string& name, const std::function<void(const std::string& file)>& make,
                                const std::function<void(const ReadOnlyPlace& place, const std::string& file)>& check);

// For each of TestUsers() and each place that binds them (and that this process can make):
// make writes the file named name in a folder of its own, as this process's user; then the
// place gets its owners and modes, and check runs as that user with the file's path.
void InEveryReadOnlyPlace(const std::string& name, const std::function<void(const std::string& file)>& make,
                          const std::function<void(const ReadOnlyPlace& place, const std::string& file)>& check);

}  // namespace testing_support
