#pragma once
// Files a user may read but not replace, each with the reason a write of it is refused.
// The superuser is bound only by a file without any write bit (which the writer honours as
// a read-only attribute); an ordinary user also by another user's file, by a folder they
// may not write, and by a sticky folder, where only a file's owner may replace it: the
// folder does not let them replace a file they may write.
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
    whole_file::Fault fault;  // ReadOnly or FolderRefuses
    int error;
    const char* en;  // the reason as the writer gives it ("{folder}" for the file's folder)
    const char* de;  // and in German, as the programs tell it
    // The reason for the file at that place, in English or German.
    std::string Reason(const std::string& file, bool german) const;
};

// For each of TestUsers() and each place that binds them (and that this process can make):
// make writes the file named name in a folder of its own, as this process's user; then the
// place gets its owners and modes, and check runs as that user with the file's path.
void InEveryReadOnlyPlace(const std::string& name, const std::function<void(const std::string& file)>& make,
                          const std::function<void(const ReadOnlyPlace& place, const std::string& file)>& check);

}  // namespace testing_support
