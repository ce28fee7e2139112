#pragma once
// The tests' own account database. What the program shows of a user (a name, else the number)
// and whom it counts as a member of a group come from the system's account database, and a
// machine may have real accounts at the ids the tests act as (a desktop with a second user, a
// CI runner whose user is 1001). Every test binary therefore runs under an account database of
// its own, through the system's NSS wrapper library (libnss-wrapper): these accounts and groups,
// the superuser and the user running the tests, and no others, whatever the machine has.
#include <sys/types.h>

namespace testing_support {

// The tests' accounts. The first three are members of the team's group 1100 (as kMember,
// kOtherMember and kTeamLeader act), the fourth of no group but its own.
inline constexpr char kFirstUserName[] = "erster";    // 1001
inline constexpr char kSecondUserName[] = "zweiter";  // 1002
inline constexpr char kThirdUserName[] = "dritter";   // 1003
inline constexpr char kFourthUserName[] = "vierter";  // 1004
inline constexpr char kTeamGroupName[] = "team";      // 1100
// An id with no account: shown by its number.
inline constexpr uid_t kNoAccount = 1009;

// First thing in main: where this process does not run under the tests' own account database
// yet, starts this program anew under it (and does not return); ends the process, saying why,
// where that cannot be had.
void UseOwnAccounts(char** argv);

// Last thing in main: removes the database's files where this process made them.
void ForgetOwnAccounts();

}  // namespace testing_support
