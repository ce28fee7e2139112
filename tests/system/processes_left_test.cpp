// The tests' own start waits for every process a test started, the ones orphaned on purpose
// too: a program started detached (as the conductor program and the desktop's opener are) and
// what such a program starts in turn have ended before the next test begins.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/processes_left.h"
#include "support/temp_dir.h"

TEST(ProcessesLeft, ADetachedGrandchildAndWhatItStartsAreWaitedFor) {
    testing_support::TempDir dir;
    const std::string marker = dir.file("ended");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setsid();
        if (::fork() != 0) ::_exit(0);
        // Orphaned: it starts another program, and ends before it, which leaves a trace last.
        ::execl("/bin/sh", "sh", "-c", ("(sleep 1; : > '" + marker + "') & exit 0").c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(testing_support::NoProcessLeft("ProcessesLeft"));
    EXPECT_TRUE(std::filesystem::exists(marker));
}
