#pragma once
// For the tests of another user's link in a folder all users write: the victim's folder and
// file, which the user a test runs as may write, and the shared folder beside it, where the
// link is planted. Made by the superuser: no one else can plant another user's link.
#include <filesystem>
#include <functional>
#include <string>

#include "support/as_user.h"

namespace testing_support {

// The folder victim with what make puts in it, all of it user's (and user's way into it), and
// the folder shared, sticky and writable by all users, the superuser's (as the common
// application-data folder is).
void VictimAndSharedFolders(const std::filesystem::path& victim, const std::filesystem::path& shared,
                            const Account& user, const std::function<void()>& make);

// A link at link leading to target, of another user than the one a test runs as and than
// the shared folder's owner.
void PlantLink(const std::string& target, const std::string& link);

}  // namespace testing_support
