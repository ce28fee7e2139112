#include "platform/file/exchange.h"

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <cerrno>

namespace whole_file {

namespace {

std::atomic<int> exchangeFailure{0};

}  // namespace

Exchanged ExchangeNames(int folder, const std::string& a, const std::string& b) {
    if (const int e = exchangeFailure.load()) {
        errno = e;
    } else if (::renameat2(folder, a.c_str(), folder, b.c_str(), RENAME_EXCHANGE) == 0) {
        return Exchanged::Done;
    }
    // EINVAL, EOPNOTSUPP: a file system that cannot exchange; ENOSYS: a kernel without the call.
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ? Exchanged::Unsupported : Exchanged::Failed;
}

void SetExchangeFailureForTest(int error) { exchangeFailure.store(error); }

}  // namespace whole_file
