/*
 * Runs test code under another account: in place when this process already is that user, otherwise
 * in a forked child that switches to the account. The child's result comes back only through its
 * exit code. That code is found by counting failed gtest parts: the count is taken in the parent
 * before the fork and compared with the count after the body, in the child or in place.
 */
#include "support/as_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>

namespace testing_support {

namespace {

// The number of failed parts the running test has recorded so far.
int FailedParts() {
    // Counts every recorded part that failed, fatal or not; comparing two counts tells whether a
    // body added failures.
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < r->total_part_count(); ++i) failed += r->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

}  // namespace

bool Become(const Account& account) {
    // When this process already is the user, nothing changes and setgroups, which an unprivileged
    // process could not call, is skipped.
    if (::geteuid() == account.uid) return true;
    // Groups come first, then the group, then the user, because after setuid gives up the
    // superuser the group calls are no longer allowed; the final geteuid confirms the switch.
    return ::setgroups(account.groups.size(), account.groups.data()) == 0 && ::setgid(account.gid) == 0 &&
           ::setuid(account.uid) == 0 && ::geteuid() == account.uid;
}

bool CanRunAs(const Account& account) { return ::geteuid() == 0 || ::geteuid() == account.uid; }

bool RunAs(const Account& account, const std::function<void()>& body) {
    const int failed_before = FailedParts();
    if (::geteuid() == account.uid) {
        body();
        return FailedParts() == failed_before;
    }
    // Flushed so that the child does not print a second copy of output still buffered in the
    // parent.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        int code = 0;
        if (!Become(account)) {
            std::printf("could not become user %u\n", static_cast<unsigned>(account.uid));
            code = 2;
        } else {
            try {
                body();
                // Exit code 1 means new failures, 2 that the switch failed, and 3 that the body
                // threw.
                code = FailedParts() > failed_before ? 1 : 0;
            } catch (const std::exception& e) {
                std::printf("threw: %s\n", e.what());
                code = 3;
            } catch (...) {
                code = 3;
            }
        }
        std::fflush(stdout);
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<Account> TestUsers(const Account& ordinary) {
    // The effective user, with no supplementary groups, always comes first, so back() is the
    // ordinary account under the superuser and the current user otherwise.
    std::vector<Account> users{{::geteuid(), ::getegid(), {}}};
    if (::geteuid() == 0) users.push_back(ordinary);
    return users;
}

Account BoundUser(const Account& ordinary) { return TestUsers(ordinary).back(); }

}  // namespace testing_support
