#pragma once
// Another user's process doing one thing over and over until it is stopped: a member of a team
// who keeps changing a folder they share while another user saves, prints or makes folders there.
#include <sys/types.h>

#include <functional>

#include "support/as_user.h"

namespace testing_support {

class Repeated {
public:
    // step runs as account, in a process of its own, again and again; false ends that process
    // as failed.
    Repeated(const Account& account, const std::function<bool()>& step);
    ~Repeated();
    Repeated(const Repeated&) = delete;
    Repeated& operator=(const Repeated&) = delete;
    bool Running() const { return child_ > 0; }
    // Stops the process; how often step ran (-1 where the process failed).
    long Stop();

private:
    pid_t child_ = -1;
    void* shared_ = nullptr;
    long count_ = -1;
};

}  // namespace testing_support
