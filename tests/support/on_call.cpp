/*
 * Runs act in a forked child as another account, driven over two pipes. Each byte sent on ask runs
 * act once, and the child replies with one byte, 1 for true.
 */
#include "support/on_call.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testing_support {

OnCall::OnCall(const Account& account, const std::function<bool()>& act) {
    int ask[2], answer[2];
    // Where a pipe or the fork fails, child_ stays non-positive, so Running and Act report false
    // and the destructor does nothing.
    if (::pipe2(ask, O_CLOEXEC) != 0) return;
    if (::pipe2(answer, O_CLOEXEC) != 0) {
        ::close(ask[0]);
        ::close(ask[1]);
        return;
    }
    child_ = ::fork();
    if (child_ == 0) {
        ::close(ask[1]);
        ::close(answer[0]);
        if (!Become(account)) ::_exit(2);
        char c;
        // read returns 0 only once every write end of ask is closed, which ends the child with
        // exit 0.
        for (ssize_t n; (n = ::read(ask[0], &c, 1)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ::_exit(3);
            const char told = act() ? 1 : 0;
            if (::write(answer[1], &told, 1) != 1) ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(ask[0]);
    ::close(answer[1]);
    if (child_ < 0) {
        ::close(ask[1]);
        ::close(answer[0]);
        return;
    }
    ask_ = ask[1];
    answer_ = answer[0];
}

bool OnCall::Act() const {
    if (child_ <= 0) return false;
    const char c = 0;
    if (::write(ask_, &c, 1) != 1) return false;
    char told = 0;
    ssize_t n;
    while ((n = ::read(answer_, &told, 1)) < 0 && errno == EINTR) {
    }
    return n == 1 && told == 1;
}

OnCall::~OnCall() {
    if (child_ <= 0) return;
    ::close(ask_);
    ::close(answer_);
    int status;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace testing_support
