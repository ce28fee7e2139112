#pragma once
// Access lists of files and folders for the tests, set and read through the system's library,
// and the rights a user really has to a file.
#include <functional>
#include <string>
#include <vector>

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

// A file's owner, group, mode and access list as text ("1001:1001 0644 user::rw-,group::r--,...").
std::string RightsText(const std::string& path);

// Two files of a folder that are to end with the same rights: one the program made, one made
// as before ("any": the file open(2) makes there with 0666).
struct SameRights {
    std::string made, before;
};

// For each test user, mask (022, 002, 077) and default access list of the folder (none, one
// naming a user, one naming a group under a narrow mask, one without named entries): in a fresh
// folder of the user's, prepare runs as this process, then make as the user under the mask;
// each pair of files named then has the same owner, group, mode and access list.
void ExpectRightsAsBefore(const std::function<void(const std::string& folder)>& prepare,
                          const std::function<void(const std::string& folder)>& make,
                          const std::vector<SameRights>& pairs);

}  // namespace testing_support
