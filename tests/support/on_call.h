#pragma once
// Another user's process that does one thing each time it is asked and tells how it went: a
// member who acts at the very moment another user's save stands at a chosen step (the asking
// process waits for the act to be done, so the moment is the same in every run).
#include <sys/types.h>

#include <functional>

#include "support/as_user.h"

namespace testing_support {

class OnCall {
public:
    // act runs as account, in a process of its own, once for each Act.
    OnCall(const Account& account, const std::function<bool()>& act);
    ~OnCall();
    OnCall(const OnCall&) = delete;
    OnCall& operator=(const OnCall&) = delete;
    bool Running() const { return child_ > 0; }
    // Has act run once and waits for it: its result (false where the process is gone). Callable
    // from this process and from children forked since (a save run as another user).
    bool Act() const;

private:
    pid_t child_ = -1;
    int ask_ = -1;     // a byte written asks for the act
    int answer_ = -1;  // a byte read tells its result
};

}  // namespace testing_support
