#pragma once
// A special file made in a test's own folder, where a test needs something that is no
// regular file, such as a device: the test never names a real one of the machine, which a
// fault in the code under test could replace.
#include <filesystem>
#include <string>

namespace testing_support {

// Makes a character device (the null device's numbers) at path when the tests run as root,
// else a socket; the kind made, or not_found when neither could be made.
std::filesystem::file_type MakeSpecialFile(const std::string& path);

}  // namespace testing_support
