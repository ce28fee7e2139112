#pragma once
// A folder whose file system takes every write and tells a full disk only as a file that holds
// bytes is closed, as a network folder may: a FUSE file system of its own, served by a thread of
// this process, mounted in a mount namespace of this process's own (no other process sees it).
// Only the superuser may mount it; the process must have a single thread when it is made (a
// test's child process). It serves one flat folder and lives as long as the process.
#include <string>
#include <vector>

namespace testing_support {

class FullAtCloseDisk {
public:
    // Mounts it at folder; Mounted() says whether the system allowed it.
    explicit FullAtCloseDisk(const std::string& folder);
    FullAtCloseDisk(const FullAtCloseDisk&) = delete;
    FullAtCloseDisk& operator=(const FullAtCloseDisk&) = delete;

    bool Mounted() const { return mounted_; }
    // The names its folder holds now.
    std::vector<std::string> Names() const;
    // How many closes it told a full disk.
    int FullCloses() const;

private:
    bool mounted_ = false;
};

}  // namespace testing_support
