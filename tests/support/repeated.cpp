#include "support/repeated.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <new>

namespace testing_support {

namespace {

struct Shared {
    std::atomic<int> stop{0};
    std::atomic<long> count{0};
};

constexpr long kMostSteps = 50'000'000;  // a bound should the test never stop it
constexpr int kFirstStepWaitMs = 120'000;

}  // namespace

Repeated::Repeated(const Account& account, const std::function<bool()>& step) {
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return;
    shared_ = memory;
    Shared* shared = new (memory) Shared;
    child_ = ::fork();
    if (child_ < 0) return;
    if (child_ > 0) {
        // The first step is done before the caller goes on: a busy machine may otherwise run this
        // process only once the caller's whole loop is over, and the race it stands for never
        // happens. A process that ended (it failed) is not waited for.
        for (int waited = 0; shared->count.load() == 0 && waited < kFirstStepWaitMs; ++waited) {
            siginfo_t ended{};
            if (::waitid(P_PID, static_cast<id_t>(child_), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0)
                break;
            ::usleep(1000);
        }
        return;
    }
    if (!Become(account)) ::_exit(2);
    while (!shared->stop.load() && shared->count.load() < kMostSteps) {
        if (!step()) ::_exit(3);
        ++shared->count;
    }
    ::_exit(0);
}

long Repeated::Stop() {
    if (child_ > 0) {
        auto* shared = static_cast<Shared*>(shared_);
        shared->stop = 1;
        int status = 0;
        const bool ended = ::waitpid(child_, &status, 0) == child_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        count_ = ended ? shared->count.load() : -1;
        child_ = -1;
    }
    return count_;
}

Repeated::~Repeated() {
    Stop();
    if (shared_) ::munmap(shared_, sizeof(Shared));
}

}  // namespace testing_support
