#pragma once
// A step run as a user without privileges, so that file permissions bind also when the tests
// run as the superuser (as in CI, where EACCES never happens otherwise).
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// The user a superuser's child drops to: "nobody".
inline constexpr unsigned Unprivileged_id = 65534;

// Runs step in a forked child; when the tests run as the superuser the child first gives up
// its groups and becomes Unprivileged_id (user and group). step's text comes back; nullopt
// when the child could not drop its privileges or did not end normally.
std::optional<std::string> AsUnprivileged(const std::function<std::string()>& step);

}  // namespace testing_support
