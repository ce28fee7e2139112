// The tests' own start: whatever the program keeps in the user's state folder (the journals of
// saves written in place) goes to a temporary folder of this run, never to the home folder of
// the user running the tests, and is removed at the end. A test binary started by a test
// (a death test run again, a program under test) uses the folder of the run that started it.
// Every test binary runs under the tests' own account database (support/own_accounts.h).
// Every process a test starts has ended before the next test begins (support/processes_left.h).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/own_accounts.h"
#include "support/processes_left.h"

int main(int argc, char** argv) {
    testing_support::UseOwnAccounts(argv);
    testing::InitGoogleTest(&argc, argv);
    testing_support::WaitForEveryProcessLeft();
    constexpr char kPrefix[] = "/tmp/kyt-test-state-";
    const char* inherited = std::getenv("XDG_STATE_HOME");
    char state[] = "/tmp/kyt-test-state-XXXXXX";
    const bool made = !(inherited && std::strncmp(inherited, kPrefix, sizeof kPrefix - 1) == 0) && ::mkdtemp(state);
    if (made) ::setenv("XDG_STATE_HOME", state, 1);
    const int result = RUN_ALL_TESTS() | (testing_support::ProcessesWereLeft() ? 1 : 0);
    std::error_code ec;
    if (made) std::filesystem::remove_all(state, ec);
    testing_support::ForgetOwnAccounts();
    return result;
}
