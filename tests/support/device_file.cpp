/*
 * Makes a file that is not a regular one at path: a character device through mknod when running as
 * root, otherwise a Unix socket bound at path, whose bind creates the file. The returned file type
 * tells which kind was made, or not_found when neither could be.
 */
#include "support/device_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace testing_support {

std::filesystem::file_type MakeDeviceOrSocket(const std::string& path, bool endless) {
    if (::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, endless ? 5 : 3)) == 0)
        return std::filesystem::file_type::character;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating zero, so a path as long as the field or
    // longer is refused.
    if (path.size() >= sizeof address.sun_path) return std::filesystem::file_type::not_found;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return std::filesystem::file_type::not_found;
    const bool bound = ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return bound ? std::filesystem::file_type::socket : std::filesystem::file_type::not_found;
}

}  // namespace testing_support
