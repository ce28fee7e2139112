#pragma once
// A zip archive with two entries of one name, as no zip library writes it.
#include <string>

namespace testing_support {

// Adds an entry named `name` to the zip at `path`, which holds one of that name already:
// added under another name of that length, then renamed in both of its headers.
void AddEntryTwice(const std::string& path, const std::string& name, const std::string& content);

}  // namespace testing_support
