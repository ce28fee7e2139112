#pragma once
// Code run as an ordinary user, so that file permissions bind: the tests run as the
// superuser in CI, for whom a permission is never denied. A forked child gives up the
// superuser's rights for the account's user, group and supplementary groups; its failed
// expectations are printed by the child as usual and reported back through its exit code.
#include <sys/types.h>

#include <functional>
#include <vector>

namespace testing_support {

struct Account {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;  // supplementary groups
};

// Ordinary accounts for the tests (no such users need to exist).
inline const Account kFirstUser{1001, 1001, {1001}};
inline const Account kSecondUser{1002, 1002, {1002}};

// Makes this process account's (groups, group, user); false where that failed. For a forked
// child only: there is no way back.
bool Become(const Account& account);

// Whether this process can run code as account: as the superuser, or being that user.
bool CanRunAs(const Account& account);

// Runs body as account: in this process when it is that user, else in a forked child. False
// when an expectation in it failed, it threw, the child could not become account, or it did
// not end normally.
bool RunAs(const Account& account, const std::function<void()>& body);

// The users a permission test runs as: this process's user and, when that is the superuser,
// an ordinary one as well (whatever the test prepares for it, it prepares as the superuser).
std::vector<Account> TestUsers(const Account& ordinary = kFirstUser);

// The user whom permissions bind: this process's user, or an ordinary one under the
// superuser (for a test of what only binds those who are not the superuser).
Account BoundUser(const Account& ordinary = kFirstUser);

}  // namespace testing_support
