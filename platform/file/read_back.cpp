#include "platform/file/read_back.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file/lock_call.h"

namespace whole_file {

ReadBack::~ReadBack() { Release(); }

ReadBack::ReadBack(ReadBack&& other) noexcept { *this = std::move(other); }

ReadBack& ReadBack::operator=(ReadBack&& other) noexcept {
    if (this == &other) return *this;
    Release();
    where_ = std::move(other.where_);
    file_ = std::exchange(other.file_, -1);
    read_ = other.read_;
    return *this;
}

void ReadBack::Release() {
    if (file_ >= 0) ::close(file_);
    file_ = -1;
    where_ = ResolvedPath();
}

Result ReadBack::Read(const std::string& path, std::size_t max_bytes, std::string& bytes) {
    Release();
    bytes.clear();
    // A name removed or made a link between the walk and the open is walked again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        ResolvedPath where;
        Resolve(path, Links::Followed, where);
        if (!where.result) return where.result;
        if (!where.exists) return {Fault::Missing, ENOENT, path};
        if (where.name.empty()) return {Fault::NotRegular, 0, path};
        Reached(Step::ReadWalked, where.path);
        // Without blocking: a FIFO in the file's place would wait for a writer.
        const int fd =
            ::openat(where.folder, where.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0 && (errno == ENOENT || errno == ELOOP)) continue;
        if (fd < 0) return {Fault::System, errno, path};
        const Result r = ReadWhole(fd, path, max_bytes, bytes);
        // The read's lock goes; the file stays held.
        if (r) LockCall(fd, LOCK_UN | kContent);
        if (!r || ::fstat(fd, &read_.file) != 0 || ::fstat(where.folder, &read_.folder) != 0) {
            const int e = errno;
            ::close(fd);
            if (r) bytes.clear();
            return r ? Result{Fault::System, e, path} : r;
        }
        where_ = std::move(where);
        file_ = fd;
        return r;
    }
    return {Fault::System, EAGAIN, path};
}

Result ReadBack::Write(const std::string& path, const std::function<std::string_view()>& make) {
    if (file_ < 0) return {Fault::NotTheFileRead, 0, path};
    int left = -1;
    const Result r = WriteBack(path, read_, make, left);
    if (!r) return r;
    // The file the write left (a copy renamed over the one read has a new identity), or none:
    // another program put another file there at once, which no later write may reach.
    ::close(std::exchange(file_, left));
    if (file_ >= 0 && ::fstat(file_, &read_.file) != 0) Release();
    return r;
}

}  // namespace whole_file
