// The tests' own start: whatever the program keeps in the user's state folder (the journals of
// saves written in place) goes to a temporary folder of this run, never to the home folder of
// the user running the tests, and is removed at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    char state[] = "/tmp/kyt-test-state-XXXXXX";
    const bool made = ::mkdtemp(state) != nullptr;
    if (made) ::setenv("XDG_STATE_HOME", state, 1);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    if (made) std::filesystem::remove_all(state, ec);
    return result;
}
