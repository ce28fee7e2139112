/*
 * Maps the window's port indexes 1 to 4 to an environment variable and a default device file, and
 * tells whether two paths reach one device.
 */
#include "platform/serial/port_names.h"

#include <sys/stat.h>

#include <cstdlib>

namespace serial {

namespace {
struct PortName {
    const char* variable;
    const char* device;
};
constexpr PortName kPorts[4] = {
    {"KYT_PORT_USB", "/dev/ttyUSB0"},
    {"KYT_PORT_COM1", "/dev/ttyS0"},
    {"KYT_PORT_COM2", "/dev/ttyS1"},
    {"KYT_PORT_COM3", "/dev/ttyS2"},
};
}  // namespace

const char* PortVariable(int index) { return index >= 1 && index <= 4 ? kPorts[index - 1].variable : nullptr; }

std::string DevicePath(int index) {
    if (index < 1 || index > 4) return {};
    const char* set = std::getenv(kPorts[index - 1].variable);
    return set && *set ? std::string(set) : std::string(kPorts[index - 1].device);
}

bool SameDevice(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat sa{}, sb{};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    // stat follows links, so a link and its target match. Two nodes of one character device match
    // by device number; other files match by device and inode.
    if (S_ISCHR(sa.st_mode) && S_ISCHR(sb.st_mode)) return sa.st_rdev == sb.st_rdev;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace serial
