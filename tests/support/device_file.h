#pragma once
// A device (or a socket) made in a test's own folder, where a test needs a file that is not
// a regular one: the test never names a real device of the machine, which a fault in the
// code under test could replace.
#include <filesystem>
#include <string>

namespace testing_support {

// Makes a character device at path when the tests run as root (the null device's numbers,
// or the zero device's, which never runs short, when endless), else a socket; the kind
// made, or not_found when neither could be made.
std::filesystem::file_type MakeDeviceOrSocket(const std::string& path, bool endless = false);

}  // namespace testing_support
