#pragma once
// Makes a file refuse writes for the span of a test, also when the tests run as root
// (who ignores permission bits): then the file is made immutable, where the file system
// allows it. Usable() is false when neither works; the test then skips.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class WriteProtected {
public:
    explicit WriteProtected(std::string path) : path_(std::move(path)) {
        namespace fs = std::filesystem;
        if (::geteuid() != 0) {
            fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            usable_ = true;
            return;
        }
        usable_ = SetImmutable(true);
        immutable_ = usable_;
    }
    ~WriteProtected() {
        if (immutable_) SetImmutable(false);
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::perms eigene = fs::is_directory(path_, ec) ? fs::perms::owner_all
                                                             : fs::perms::owner_read | fs::perms::owner_write;
        fs::permissions(path_, eigene, fs::perm_options::add, ec);
    }
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;
    bool Usable() const { return usable_; }

private:
    bool SetImmutable(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::string path_;
    bool usable_ = false;
    bool immutable_ = false;
};

}  // namespace testing_support
