#pragma once
// Writes of a whole file (platform/file/whole_file.h) stopped where a kill would stop
// them: in a forked process, after the copy beside the file is written and synced, before
// it is renamed over the file.
#include <string>
#include <sys/types.h>

namespace testing_support {

// A write of content to path that was killed: the copy it leaves behind (its path).
std::string KilledWrite(const std::string& path, const std::string& content);

// The journal a save in place cut off left in this user's state folder for a file at path
// that has since been removed (path is made and removed): the journal's path.
std::string JournalOfRemovedFile(const std::string& path);

// A write of content to path that is still running (held before its rename) for the
// lifetime of this object; Copy() is its copy. Release() lets it finish.
class RunningWrite {
public:
    RunningWrite(const std::string& path, const std::string& content);
    ~RunningWrite();
    RunningWrite(const RunningWrite&) = delete;
    RunningWrite& operator=(const RunningWrite&) = delete;
    const std::string& Copy() const { return copy_; }
    void Release();  // the write goes on to its end
    void Kill();     // the writer is killed: its copy stays behind

private:
    pid_t child_ = -1;
    int go_ = -1;  // closing it lets the writer go on
    std::string copy_;
};

}  // namespace testing_support
