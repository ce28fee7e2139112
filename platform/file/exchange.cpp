#include "platform/file/exchange.h"

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

std::atomic<int> exchangeFailure{0};
std::atomic<void (*)(int, const char*, const char*)> afterExchangeHook{nullptr};

}  // namespace

Exchanged ExchangeNames(int folder, const std::string& a, const std::string& b) {
    if (const int e = exchangeFailure.load()) {
        errno = e;
    } else if (::renameat2(folder, a.c_str(), folder, b.c_str(), RENAME_EXCHANGE) == 0) {
        if (auto hook = afterExchangeHook.load()) hook(folder, a.c_str(), b.c_str());
        return Exchanged::Done;
    }
    // EINVAL, EOPNOTSUPP: a file system that cannot exchange; ENOSYS: a kernel without the call.
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ? Exchanged::Unsupported : Exchanged::Failed;
}

void SetExchangeFailureForTest(int error) { exchangeFailure.store(error); }

void SetAfterExchangeHookForTest(void (*hook)(int folder, const char* a, const char* b)) {
    afterExchangeHook.store(hook);
}

}  // namespace whole_file
