#pragma once
// Access lists of files and folders for the tests, set and read through the system's library,
// and the rights a user really has to a file.
#include <string>

#include "support/as_user.h"

namespace testing_support {

// Gives path the access list in its text form ("u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--"),
// or a folder its default list; fails the test where the library refuses.
void SetAccess(const std::string& path, const std::string& text);
void SetDefaultAccess(const std::string& folder, const std::string& text);

// The access list of path in its short text form with numeric ids ("user::rw-,user:1002:rw-,...").
std::string AccessText(const std::string& path);

// What account may do with path: "rw", "r-", "-w" or "--" (-1 where it could not be found out).
std::string RightsAs(const Account& account, const std::string& path);

}  // namespace testing_support
